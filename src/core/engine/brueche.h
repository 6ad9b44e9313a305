#pragma once
// Fractions behind Real values: continued fractions, fraction and mixed-number texts,
// greatest common divisors. IstGanzzahl lives with the evaluator (termwert.h).
#include <string>

#include "real.h"

// |a - b| < 0.5.
bool GleichGanz(Real a, Real b);
// |v| mod 2 = 1 within 0.5.
bool IstUngerade(Real v);

// Continued-fraction approximation z/n of x within eps (at most 50 partial quotients).
// The sign of x goes to z. False if no finite convergent lies within eps.
bool Kettenbruch(Real& z, Real& n, Real eps, Real x);

// "z/n", "z" for an integer, with `gemischt` and |x| > 1 the mixed number "a'b/c";
// "" if no fraction within eps with |z*n| <= 1e12 exists.
std::string BruchOderGemischt(bool gemischt, Real eps, Real x);
// Fraction text within 1e-15, else the 18-digit decimal text.
std::string BruchText(Real x);
// As BruchText, but mixed numbers ("-2'1/3") for |x| > 1.
std::string GemischtText(Real x);
// "=" + BruchText(x) if that is a fraction, else "".
std::string BruchZusatz(Real x);

// Euclid on Real values: +infinity if a or b is infinite, NaN if it cannot finish.
Real GgT(Real a, Real b);
long long GgTGanz(long long a, long long b);
// Least common multiple of two integral values, 0 if one of them is 0.
Real KgV(Real a, Real b);
// Divides z and n by GgT(n, z) (truncating the quotients).
void Kuerzen(Real& z, Real& n);
