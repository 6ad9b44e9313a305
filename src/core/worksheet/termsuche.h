#pragma once
// Closed forms of a value: fraction, roots, root sums, sine/tangent radicals, logarithms, Pi.
#include <string>

#include "engine/real.h"

// The quick search behind column 3; empty when nothing is found.
std::string TermZumWert(Real x, bool gemischt);
