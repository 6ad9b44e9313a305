#pragma once
// Constants and elementary functions at the working precision: each result is the exact
// value rounded half away from zero to Nachkommastellen places. Arguments are the exact
// decimal values the bints hold. After "Stop" the result is 0 (and its text "Abbruch!").
#include "bint.h"

bint FestPi();
bint FestE();
bint FestExp(const bint& x);
// BintFehler for x <= 0.
bint FestLn(const bint& x);
bint FestSin(const bint& x);
bint FestCos(const bint& x);
bint FestTan(const bint& x);
bint FestArctan(const bint& x);
