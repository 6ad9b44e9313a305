#pragma once
// Closed forms behind Real values: root terms, multiples of Pi, (j +- sqrt(d))/i,
// and the exact texts built from them.
#include <string>

#include "real.h"

// General format with 4 significant digits; the full float text where that needs an exponent.
std::string KompaktZahlText(Real x);
// The text for |x| = a/n * sqrt(r) with the sign of x ("2/3*sqrt(3)", "-sqrt(2)").
std::string WurzelForm(Real r, Real n, Real a, Real x);
// Root form, else a multiple of Pi, else (j +- sqrt(d))/i, else "".
std::string WurzelText(Real x);
// "=" + WurzelText(x) if that holds a fraction or a root, else "".
std::string WurzelZusatz(Real x);
// "Pi", "-Pi", "k*Pi", "z/n*Pi" or "".
std::string PiText(Real x);
// "(j+sqrt(d))/i" style texts for i = 1 ... 10, j = -10 ... 10, or "".
std::string SummenWurzelText(Real x);
// sqrt(y) with square factors taken out: "a*sqrt(y')" or "sqrt(y')".
std::string WurzelPrimText(Real y);
// Integer, fraction or mixed number; else root form "=" 12-digit value; else the value.
std::string ExaktText(Real x);
// ExaktText, followed by " = " and the value with 3 decimals where the text shows no decimals.
std::string ExaktText3(Real x);
