#pragma once
// Continued-fraction texts of the task window: the expansion of a number with its
// convergents and errors, and the convergents of sqrt(d) with the Pell form a^2 - d*b^2.
#include <string>

#include "engine/real.h"

// Convergent lines, the term list "q=[...]" and the Bezout identity of x > 0.
std::string Kettenbruchtext(Real x);
// d below 2^63: the exact integers of the expansion hold d and its recurrence.
inline constexpr Real PellGrenze = 9223372036854775808.0L;
// Convergent lines "P-D*Q=..." of sqrt(d), 0 < d < PellGrenze ("" above), exact for integral d; for an integral d
// that is no square it goes on until the fundamental solution of a^2 - d*b^2 = 1.
std::string Pelltext(Real d);
