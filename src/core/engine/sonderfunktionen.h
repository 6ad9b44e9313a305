#pragma once
// Special functions of the term engine (factorial, binomial coefficient and
// distribution, probability integral, AGM, Lambert W), Simpson integration and
// the small numeric helpers other modules call directly.
//
// The functions named after a term function take the argument value the
// evaluator delivers and read their second argument from the parameter list,
// creating it with its default when it is missing.
#include <cmath>
#include <string>

#include "real.h"
#include "termwert.h"

// ---- term functions ------------------------------------------------------

// "fak": x! as the product x*(x-1)*... of all factors above 1; above 1754.5 the
// value is reported with its size (StirlingText) and 0 is returned.
Real Fakultaet(Real x);
// "nue": n über k with n = parameter "n" (default 49).
Real NUeberKParameter(Real k);
// "Bin": (n über k)*p^k*(1-p)^(n-k), parameters n (default 49) and p (default 1/6).
Real Binomial(Real k);
// "BiS": sum of the binomial probabilities for i = 0 .. k rounded, parameters
// n (default 50) and p (default 1/6).
Real BinomialSumme(Real k);
// "Phi": (2/sqrt(2*Pi)) * integral of exp(-t^2/2) from 0 to v.
Real Phi(Real v);
// "GSU": Gaussian distribution function, 1/2 + Phi(v)/2 computed directly.
Real GSU(Real v);
// "AGM": arithmetic-geometric mean of x and parameter "a" (default 1).
Real AGM(Real x);

enum class LambertZweig { Haupt, Unten };
// w with w*e^w = x: w >= -1 on the principal branch, w <= -1 on the lower one.
Real LambertW(LambertZweig zweig, Real x);
// "lam" and "Lam".
inline Real LambertWHaupt(Real x) { return LambertW(LambertZweig::Haupt, x); }
inline Real LambertWUnten(Real x) { return LambertW(LambertZweig::Unten, x); }

// ---- further operations ----------------------------------------------------

// Binomial coefficient n über k, rounded to an integer at every step of the
// recursion c(k, n) = c(k-1, n-1)*n/k. An overflow ends in FehlerAusloesen
// with "n_ueber_k(n k)".
Real NUeberK(Real k, Real n);
// Simpson's rule for the term in x from u to o with n intervals (n should be
// even); 0 for n < 0. A failure shows "Integral kann nicht berechnet werden!"
// and gives 0.
Real Integral(const std::string& term, long n, Real u, Real o);
// x! as "mantissa E exponent" from Stirling's series, for values beyond Real.
std::string StirlingText(Real x);
// Natural logarithm; below 1e-15 reports "Logarithmus von " + v and gives 0.
Real Ln(Real v);

// Sets v to 0 if |v| < 1e-12, then tells whether v < 0.
inline bool IstNegativ(Real& v) {
  if (std::fabs(v) < 1e-12L) v = 0;
  return v < 0;
}

// 0 if |v| <= 1e-12, else sqrt(v); a clearly negative v is an invalid operation.
inline Real WurzelOderNull(Real v) {
  if (std::fabs(v) <= 1e-12L) return 0;
  return Pruefen(std::sqrt(v));
}

// An integer within eps becomes exactly that integer.
inline void GanzzahlRunden(Real& v, Real eps) {
  if (IstGanzzahl(eps, v)) {
    Real s = v > 0 ? 1 : (v < 0 ? -1 : 0);
    v = s * std::trunc(eps + std::fabs(v));
  }
}

// Largest integer <= v.
inline Real GaussKlammer(Real v) { return std::floor(v); }

// No domain check: |v| > 1 is an invalid operation, as for the square root.
inline Real ArcCos(Real v) {
  return std::atan2(Pruefen(std::sqrt(1 - v * v)), v);
}

// KgV (least common multiple) lives with GgT in the fractions module.

// c = a x b.
inline void Kreuzprodukt(Real& c1, Real& c2, Real& c3, Real a1, Real a2, Real a3, Real b1, Real b2, Real b3) {
  c1 = a2 * b3 - a3 * b2;
  c2 = a3 * b1 - a1 * b3;
  c3 = a1 * b2 - a2 * b1;
}

inline Real Maximum(Real a, Real b) { return a > b ? a : b; }
// +1 for v >= 0 (also for 0), else -1.
inline Real Signum(Real v) { return v >= 0 ? 1 : -1; }
