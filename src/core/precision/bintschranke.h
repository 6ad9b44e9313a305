#pragma once
// Error bounds of the precision sheet's values. A line that uses a constant or function
// value (Pi, e, exp, ln, sin, cos, tan, arctan) is meant as the exact real value of its
// term; every operation of such a line rounds at the working places, and the bound says
// how far the computed value may lie from that exact value. Lines of plain arithmetic
// keep the rounding rules of the sheet and need no bound; theirs is still carried, since
// such a sub-term may meet a function value later in the line.
#include <cmath>

#include "bint.h"

struct Schranke {
  // The value depends on a constant or function value, or on a variable that holds one.
  bool ungenau = false;
  // |computed - exact| <= 2^log2 in units of the value; -inf: exact, +inf: no usable bound
  // (an inexact value went through an integer conversion, a divisor near its own error).
  double log2 = -HUGE_VAL;
};

namespace schranke {

// log2 of one unit of the last place at the working precision.
double Einheit();
// log2(2^a + 2^b), rounded up.
double Plus(double a, double b);
// An upper and a lower bound of log2 |v| (-inf for 0).
double Oben(const bint& v);
double Unten(const bint& v);

Schranke Summe(const Schranke& a, const Schranke& b);
// a*b rounded to the places.
Schranke Produkt(const bint& a, const Schranke& sa, const bint& b, const Schranke& sb);
// q = a/b rounded to the places.
Schranke Quotient(const Schranke& sa, const bint& b, const Schranke& sb, const bint& q);
// b^n as the sheet's binary exponentiation computes it (exact integer n).
Schranke Potenz(const bint& b, const Schranke& sb, long long n);
Schranke Wurzel(const bint& x, const Schranke& sx);

enum class Art { Konstante, Exp, Ln, SinCos, Tan, Arctan };
// A function value f(x) within one unit of f at the computed argument; r is that value.
Schranke Funktion(Art art, const bint& x, const Schranke& sx, const bint& r);
// An inexact value through an integer conversion (fak, nue, Bin's n, an exponent).
Schranke Ganzzahlig(const Schranke& s);

// Whether every value within the bound around v (at `stellen` places) rounds half away from
// zero to the same number at `gezeigt` places. einheitenLog10: log10 of the bound in units
// of the last place, for the choice of the next precision.
bool Entschieden(const bint& v, const Schranke& s, long stellen, long gezeigt, double& einheitenLog10);

}  // namespace schranke
