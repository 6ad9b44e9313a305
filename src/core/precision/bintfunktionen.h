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
// grad: x in degrees.
bint FestSin(const bint& x, bool grad = false);
bint FestCos(const bint& x, bool grad = false);
bint FestTan(const bint& x, bool grad = false);
bint FestArctan(const bint& x);
