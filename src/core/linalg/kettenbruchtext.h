#pragma once
// Continued-fraction texts of the task window: the expansion of a number with its
// convergents and errors, and the convergents of sqrt(d) with the Pell form a^2 - d*b^2.
#include <string>

#include "engine/real.h"

// Convergent lines, the term list "q=[...]" and the Bezout identity of x > 0.
std::string Kettenbruchtext(Real x);
// Convergent lines "P-D*Q=..." of sqrt(d), d > 0, exact for integral d; for an integral d
// that is no square it goes on until the fundamental solution of a^2 - d*b^2 = 1.
std::string Pelltext(Real d);
