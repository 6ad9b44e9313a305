#pragma once
// Polynomials with Real coefficients, the coefficient of x^k at index k (constant first).
#include <string>
#include <vector>

#include "engine/real.h"

using Polynom = std::vector<Real>;

// Highest degree a typed polynomial may have.
inline constexpr long PolynomGradGrenze = 10000;

// |c| < 1e-12 becomes 0, zero leading coefficients go (the constant always stays).
void PolynomKuerzen(Polynom& p);
// A term ("1/2x^2+5/3x+7") or a coefficient list, highest power first ("1/2 5/3 7").
// False with a message text for a degree beyond PolynomGradGrenze.
bool PolynomAusText(const std::string& text, Polynom& p, std::string& fehler);
// "(c_n ... c_0)" with fraction texts.
std::string KoeffizientenText(const Polynom& p);
// "1/4x^3+7/6x^2-x+1", "0" for the zero polynomial.
std::string PolynomText(const Polynom& p);
Polynom PolynomProdukt(const Polynom& a, const Polynom& b);

struct Polynomdivision {
  Polynom quotient, rest;
  // The subtraction steps of the long division, each ending with CR LF.
  std::string schritte;
};
// b must not be the zero polynomial.
Polynomdivision PolynomDividieren(const Polynom& a, const Polynom& b);
