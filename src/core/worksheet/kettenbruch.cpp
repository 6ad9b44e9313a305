#include "kettenbruch.h"

#include <cmath>
#include <cstdio>

#include "blattzustand.h"
#include "primzahlliste.h"

namespace {
constexpr Real kZwei62 = 4611686018427387904.0L;
constexpr Real kZwei63 = 9223372036854775808.0L;

// Shared body of the square and cube parts; potenz is 2 or 3.
void Anteil(Real v, int potenz, Real& f, Real& r) {
  const Real tol = blattZustand().maxFehler * 1000;
  r = v;
  f = 1;
  for (int i = 0; i <= 1000; ++i) {
    Real P = static_cast<Real>(PrimzahlNr(i));
    Real Pk = potenz == 2 ? P * P : P * P * P;
    while (GanzBis(tol, r / Pk)) {
      Real neu = r / Pk;
      // r = 0 would divide for ever; it has no square part to take out.
      if (neu == r) break;
      f *= P;
      r = neu;
    }
    if (!(Pk <= r)) break;
  }
}
}  // namespace

Real Ganzteil(Real v) {
  // Adding 2^63 rounds to an integer without switching the x87 rounding mode (which a
  // conversion to long long does and which costs more than the rest of a CF step).
  Real a = std::fabs(v);
  if (!(a < kZwei62)) return a < kZwei63 ? std::trunc(v) : v;  // from 2^63 on all are integers
  Real r = (a + kZwei63) - kZwei63;
  if (r > a) r -= 1;
  return v < 0 ? -r : r;
}

bool GanzBis(Real tol, Real v) {
  Real s = std::fabs(v) + tol;
  return s - Ganzteil(s) < 2 * tol;
}

Real GgTSuche(Real a, Real b, Real tol) {
  a = std::fabs(a);
  b = std::fabs(b);
  for (int i = 0; i < 20000 && b >= tol && std::isfinite(b); ++i) {
    Real t = std::fmod(a, b);
    a = b;
    b = t;
  }
  return a;
}

std::string GanzText(Real v) {
  if (v == 0) return "0";
  if (std::fabs(v) < kZwei63) return std::to_string(static_cast<long long>(std::nearbyint(v)));
  char puffer[5000];
  std::snprintf(puffer, sizeof puffer, "%.0Lf", v);
  return puffer;
}

Real Endlich(Real v) {
  if (!std::isfinite(v)) throw SuchRechenfehler{};
  return v;
}

bool KettenbruchNaeherungBis(Real a, Real b, Real& pAus, Real& qAus, Real pAb, Real qAb) {
  const Real eps = blattZustand().maxFehler;
  const Real c = std::fabs(b);
  Real p = 1, q = 0, pv = 0, qv = 1;
  Real f = c;
  // While every p, q so far is an exact integer below 2^62, consecutive convergents have
  // p*qv - pv*q = +-1, so their greatest common divisor is 1 and dividing by it is void.
  bool exakt = true;
  // Giving up early (p >= pAb or q >= qAb) must not change the answer. While every partial
  // quotient is >= 0, p and q only grow. Later they could shrink only after a partial
  // quotient rounded up by the factor 1.00000000001 that is followed by one of magnitude
  // <= 1, which needs a partial quotient above 3e10. Such a quotient means |c - p/q| below
  // 1/(q*q*3e10); once q*q*a >= 1e-9 that is below a/15, and the loop stops before it, as
  // long as the rounding of the computed quotients (below 2e-19 in all) and of the test
  // |c - p/q| (c*2^-64) stays well below a.
  const bool fruehErlaubt = std::isfinite(c) && a >= 2 * (5.5e-20L * c + 2e-19L);
  bool monoton = true;
  for (int runde = 0; runde < 50; ++runde) {
    Real g = Ganzteil(f * 1.00000000001L);
    Real gp = g * p, gq = g * q;
    Real pn = pv + gp, qn = qv + gq;
    if (!std::isfinite(pn) || !std::isfinite(qn)) break;  // overflow ends the loop
    pv = p;
    qv = q;
    p = pn;
    q = qn;
    if (std::fabs(q) < eps) break;
    if (!(exakt && std::fabs(gp) < kZwei62 && std::fabs(gq) < kZwei62 && std::fabs(p) < kZwei62 &&
          std::fabs(q) < kZwei62)) {
      exakt = false;
      Real t = GgTSuche(p, q, eps);
      if (t >= eps && std::isfinite(t)) {
        p = Ganzteil(p / t);
        q = Ganzteil(q / t);
      }
    }
    if (g < 0) monoton = false;
    if (fruehErlaubt && monoton && exakt && (q >= qAb || p >= pAb) && q * q * a >= 1e-9L) return false;
    Real d = f - g;
    if (std::fabs(d) < a) break;
    f = 1 / d;
    if (!std::isfinite(f)) break;
    if (std::fabs(c - p / q) < a) break;
  }
  // A denominator turned negative by a partial quotient rounded up stands for the same fraction.
  if (q < 0) {
    p = -p;
    q = -q;
  }
  bool gefunden = std::fabs(q) > eps && std::fabs(c - p / q) < 10 * a;
  if (b < 0) p = -p;
  pAus = p;
  qAus = q;
  return gefunden;
}

bool KettenbruchNaeherung(Real a, Real b, Real& p, Real& q) {
  return KettenbruchNaeherungBis(a, b, p, q, INFINITY, INFINITY);
}

void Quadratanteil(Real v, Real& f, Real& r) { Anteil(v, 2, f, r); }
void Kubikanteil(Real v, Real& f, Real& r) { Anteil(v, 3, f, r); }
