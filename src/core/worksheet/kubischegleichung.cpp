// Real solutions of a monic cubic, for the example that hands one of them back to the sheet.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "blattbeispiele.h"

namespace {
Real Wert(Real x, Real b1, Real b2, Real b3) { return ((x + b1) * x + b2) * x + b3; }

// The closed forms lose digits when roots lie close together; Newton steps win them back.
Real Nachbessern(Real x, Real b1, Real b2, Real b3) {
  for (int i = 0; i < 4; ++i) {
    const Real f = Wert(x, b1, b2, b3), a = (3 * x + 2 * b1) * x + b2;
    if (f == 0 || a == 0) break;
    const Real neu = x - f / a;
    if (!std::isfinite(neu) || std::fabs(Wert(neu, b1, b2, b3)) >= std::fabs(f)) break;
    x = neu;
  }
  return x;
}
}  // namespace

std::vector<Real> KubischeLoesungen(Real b1, Real b2, Real b3) {
  if (!std::isfinite(b1) || !std::isfinite(b2) || !std::isfinite(b3)) return {};
  // x = t - b1/3 gives t^3 + p*t + q = 0.
  const Real p = b2 - b1 * b1 / 3, q = 2 * b1 * b1 * b1 / 27 - b1 * b2 / 3 + b3;
  const Real diskriminante = q * q / 4 + p * p * p / 27;
  std::vector<Real> t;
  if (p == 0 && q == 0) {
    t = {0};
  } else if (diskriminante == 0) {
    t = {3 * q / p, -3 * q / (2 * p)};
  } else if (diskriminante > 0) {
    const Real w = std::sqrt(diskriminante);
    t = {std::cbrt(-q / 2 + w) + std::cbrt(-q / 2 - w)};
  } else {
    // Three real solutions (p < 0 here).
    const Real r = 2 * std::sqrt(-p / 3);
    const Real phi = std::acos(std::clamp<Real>(3 * q / (p * r), -1, 1)) / 3;
    for (int k = 0; k < 3; ++k) t.push_back(r * std::cos(phi - 2 * std::numbers::pi_v<Real> * k / 3));
  }
  std::vector<Real> x;
  for (Real ti : t) x.push_back(Nachbessern(ti - b1 / 3, b1, b2, b3));
  std::sort(x.begin(), x.end());
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return x;
}
