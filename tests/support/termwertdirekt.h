#pragma once
// The evaluator exactly as written for text: split, recurse, re-prepare every sub-term.
// Slow and recursive; the tests and the fuzzer compare the translated evaluator with it.
#include <string>

#include "engine/real.h"

Real TermWertDirekt(const std::string& term, Real x);
