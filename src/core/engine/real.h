#pragma once
// The number type of the whole workbench: x87 80-bit extended precision.
#include <limits>

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "Real must be the 80-bit extended type");

inline constexpr Real Pi = 3.14159265358979323846264338327950288L;
// Euler's number, the constant "e" of terms.
inline constexpr Real kEuler = 2.71828182845904523536028747135266250L;
