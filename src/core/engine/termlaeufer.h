#pragma once
// Runs a bound program: the values and reports of the evaluator.
#include "termeintrag.h"

namespace termintern {
// Program [nr] of g for the variable x.
Real ProgrammLaufen(const Eintrag& e, const Gebunden& g, Real x, int nr = 0);
}  // namespace termintern
