/*
 * Approximates a Real by a fraction and writes it as text. Kettenbruch builds the fraction term by
 * term, with Summe stopping growth and Kuerzen reducing through GgT; BruchOderGemischt formats the
 * result, and the text functions fall back to decimals. Failure travels as infinity or NaN, which
 * the callers test with isfinite.
 */
#include "brueche.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "gleitkommaformat.h"

namespace {
constexpr Real unendlich = std::numeric_limits<Real>::infinity();

// Sums of convergent terms beyond the signed 64-bit range count as infinite, so that
// the expansion stops instead of working on numbers that have lost their last digits.
Real Summe(Real a, Real b) {
  Real s = a + b;
  if (std::isinf(a) || std::isinf(b) || std::fabs(s) > 9223372036854775807.5L) return unendlich;
  return s;
}

std::string GanzText(Real x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.0Lf", std::round(x));
  std::string s = puffer;
  // Rounding -0.3 prints "-0", which must not show.
  return s == "-0" ? "0" : s;
}
}  // namespace

bool GleichGanz(Real a, Real b) { return std::fabs(a - b) < 0.5L; }

bool IstUngerade(Real v) { return std::fabs(std::fmod(std::fabs(v), 2.0L) - 1) < 0.5L; }

Real GgT(Real a, Real b) {
  if (std::isinf(a) || std::isinf(b)) return unendlich;
  // Iterative form of GgT(a, b) = |GgT(b mod a, a)|; Real Euclid can take many steps
  // for values far apart in magnitude, so no recursion.
  bool betrag = false;
  for (int schritt = 0; schritt < 100000; ++schritt) {
    if (std::isnan(a) || std::isnan(b)) break;
    // If a is 0 at the start, b comes back with its sign; after a division step the result is
    // positive.
    if (a == 0) return betrag ? std::fabs(b) : b;
    Real r = b - a * std::trunc(b / a);
    if (!std::isfinite(r)) break;
    b = a;
    a = r;
    betrag = true;
  }
  return std::numeric_limits<Real>::quiet_NaN();
}

long long GgTGanz(long long a, long long b) {
  bool betrag = false;
  while (b != 0) {
    // The smallest long long modulo -1 overflows, so the remainder 0 is set directly.
    long long r = (b == -1) ? 0 : a % b;
    a = b;
    b = r;
    betrag = true;
  }
  if (betrag && a < 0 && a != std::numeric_limits<long long>::min()) a = -a;
  return a;
}

Real KgV(Real a, Real b) {
  if (a == 0 || b == 0) return 0;
  Real g = GgT(a, b);
  if (!std::isfinite(g) || g == 0) return std::numeric_limits<Real>::quiet_NaN();
  // Dividing first keeps the intermediate value small: 4 and 6 give 4 / 2 * 6 = 12.
  return std::fabs(a / g * b);
}

void Kuerzen(Real& z, Real& n) {
  Real g = GgT(n, z);
  z = std::trunc(z / g);
  n = std::trunc(n / g);
}

bool Kettenbruch(Real& z, Real& n, Real eps, Real x) {
  z = 1;
  n = 0;
  Real z1 = 0, n1 = 1;
  const Real c = std::fabs(x);
  Real f = c;
  for (int k = 0; k < 50; ++k) {
    // eps lifts a quotient just below an integer onto it. For 2.25 the quotients 2 and 4 give 2/1,
    // then (1 + 4*2) / (0 + 4*1) = 9/4.
    Real g = std::trunc(eps + f);
    Real zAlt = z, nAlt = n;
    z = Summe(z1, g * zAlt);
    n = Summe(n1, g * nAlt);
    Kuerzen(z, n);
    if (!std::isfinite(z) || !std::isfinite(n)) break;
    // Nothing is left to expand, and the division below would be by almost zero.
    if (f - g < eps) break;
    f = 1 / (f - g);
    if (!std::isfinite(f)) break;
    if (std::fabs(c - z / n) < eps) break;
    z1 = zAlt;
    n1 = nAlt;
  }
  // The loop also ends on overflow or after 50 steps, so the result is tested again.
  bool ok = std::isfinite(z) && std::isfinite(n) && n != 0 && std::fabs(c - z / n) < eps;
  if (x < 0) z = -z;
  return ok;
}

std::string BruchOderGemischt(bool gemischt, Real eps, Real x) {
  Real z, n;
  if (!Kettenbruch(z, n, eps, x) || std::fabs(z * n) > 1e12L) return "";
  if (std::fabs(n - 1) < eps) return GanzText(z);
  if (gemischt && std::fabs(x) > 1) {
    // Splits the absolute value and puts the sign in front: -7/3 gives 2 and remainder 1, written
    // "-2'1/3".
    Real b = std::fabs(z);
    Real ganz = std::trunc(b / n);
    return std::string(z < 0 ? "-" : "") + GanzText(ganz) + "'" + GanzText(b - ganz * n) + "/" + GanzText(n);
  }
  return GanzText(z) + "/" + GanzText(n);
}

std::string BruchText(Real x) {
  std::string t = BruchOderGemischt(false, 1e-15L, x);
  return t.empty() ? PlattformText(x) : t;
}

std::string GemischtText(Real x) {
  std::string t = BruchOderGemischt(true, 1e-15L, x);
  return t.empty() ? PlattformText(x) : t;
}

std::string BruchZusatz(Real x) {
  std::string t = BruchText(x);
  return t.find('/') != std::string::npos ? "=" + t : "";
}
