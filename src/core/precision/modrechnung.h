#pragma once
// Exact integer terms modulo n for the modulo-n sheet: + - * ^, brackets, signs, implicit
// products and the sheet's integer variables. Powers go through modular exponentiation,
// so 9002^887 needs no splitting of the computation.
#include <string>

// The value of `term` in [0, n) for n >= 2; false for every term outside these rules
// (division, decimals, functions, negative exponents), which the Real run computes.
bool ModWert(const std::string& term, long n, long& ergebnis);
