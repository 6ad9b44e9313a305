#pragma once
// Constants and elementary functions at the working precision: each result is the exact
// value rounded half away from zero to Nachkommastellen places. With Schutzstellen set, a
// result whose guard digits would read 50..0 while the exact value lies below that half
// is one unit nearer zero instead, so that the sheet's display shows the exact digits.
// Arguments are the exact decimal values the bints hold. After "Stop" the result is 0
// (and its text "Abbruch!").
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
