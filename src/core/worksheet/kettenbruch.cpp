#include "kettenbruch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "blattzustand.h"
#include "primzahlliste.h"

namespace {
constexpr Real kZwei62 = 4611686018427387904.0L;
constexpr Real kZwei63 = 9223372036854775808.0L;

// Shared body of the square and cube parts; potenz is 2 or 3.
// The powers P^2 and P^3 of the first 1001 primes and their reciprocals.
struct Potenzen {
  Real p[1001], pk[2][1001];
  double kehrwert[2][1001];
  Potenzen() {
    PrimzahlNr(1000);  // the list grows in one step, not prime by prime
    for (int i = 0; i <= 1000; ++i) {
      p[i] = static_cast<Real>(PrimzahlNr(i));
      pk[0][i] = p[i] * p[i];
      pk[1][i] = p[i] * p[i] * p[i];
      kehrwert[0][i] = static_cast<double>(1 / pk[0][i]);
      kehrwert[1][i] = static_cast<double>(1 / pk[1][i]);
    }
  }
};

// The primes i..1000 are tried in order while Pk <= r; with r unchanged the run ends at
// the first prime j with Pk > r (tried as well). Most primes do not divide: a double
// product with the reciprocal shows that, for all of them in one pass, whenever r/Pk lies
// below 2.5e8 and more than 2e-7 from an integer (its error stays below 1e-7 there), so
// only the others take the Real division. After a division r is smaller: start again.
void Anteil(Real v, int potenz, Real& f, Real& r) {
  static const Potenzen tabelle;
  const Real tol = blattZustand().maxFehler * 1000;
  const Real* pk = tabelle.pk[potenz - 2];
  const double* kehrwert = tabelle.kehrwert[potenz - 2];
  const bool vorpruefen = tol <= 1e-10L;
  bool vielleicht[1001];
  r = v;
  f = 1;
  int i = 0;
  while (i <= 1000) {
    int j = i;
    while (j < 1000 && pk[j] <= r) ++j;
    const double rd = static_cast<double>(r);
    for (int m = i; m <= j; ++m) {
      const double x = std::fabs(rd * kehrwert[m]);
      const double xs = x < 2.5e8 ? x : 0;
      const double bruchteil = xs - static_cast<double>(static_cast<int>(xs));
      vielleicht[m] = !(vorpruefen && x < 2.5e8 && bruchteil > 2e-7 && bruchteil < 1 - 2e-7);
    }
    int m = i;
    for (; m <= j; ++m) {
      if (!vielleicht[m]) continue;
      const Real Pk = pk[m];
      bool geteilt = false;
      while (GanzBis(tol, r / Pk)) {
        Real neu = r / Pk;
        // r = 0 would divide for ever; it has no square part to take out.
        if (neu == r) break;
        f *= tabelle.p[m];
        r = neu;
        geteilt = true;
      }
      if (geteilt) break;
    }
    if (m > j) return;  // the run ended at j (or at the last prime)
    if (!(pk[m] <= r)) return;
    i = m + 1;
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

namespace {
// The same partial quotients in double precision (a shorter dependency chain than the x87
// one), as long as every decision provably matches the Real run: e bounds the distance
// between the two runs' complete quotients f. The first partial quotient g0 is taken in
// Real, so only the fractional part of c enters the double run, and p is followed as
// p - g0*q. True when the Real run would certainly give up early; false when that is not
// proven (the caller then runs it in full).
bool DoppeltAufgegeben(Real aReal, Real c, Real pAb, Real qAb, Real abstand) {
  const Real g0 = Ganzteil(c * 1.00000000001L);
  if (!(g0 >= 0)) return false;
  if (g0 >= pAb && abstand >= 1e-9L) return true;
  const Real rest = c - g0;  // exact
  if (!(rest >= aReal)) return false;
  const double a = static_cast<double>(aReal), K = 1.00000000001;
  // The Real run's test |c - p/q| < a also carries the rounding of p/q near c.
  const double schwelle = static_cast<double>(aReal + c * 1.1e-19L) + 4e-16;
  constexpr double kGrenze = 4503599627370496.0;  // 2^52: integers stay exact below it
  double f = static_cast<double>(1 / rest), e = std::fabs(f) * 1.2e-16;
  const double restD = static_cast<double>(rest);
  double p = 0, q = 1, pv = 1, qv = 0;  // p stands for p - g0*q
  for (int runde = 1; runde < 50; ++runde) {
    // h differs from the Real run's f*1.00000000001 by at most hFehler.
    const double h = f * K, hFehler = e * K + std::fabs(f) * 3e-16;
    if (!(h >= 0 && h < kGrenze)) return false;  // negative quotients never give up early
    const double g = static_cast<double>(static_cast<long long>(h));
    if (h - g <= hFehler || g + 1 - h <= hFehler) return false;
    const double pn = pv + g * p, qn = qv + g * q;
    if (!(pn < kGrenze && qn < kGrenze)) return false;
    pv = p;
    qv = q;
    p = pn;
    q = qn;
    if ((q >= qAb || g0 * q + p >= pAb) && static_cast<Real>(q) * q * abstand >= 1e-9L) return true;
    const double d = f - g;
    if (!(std::fabs(d) - e > a * (1 + 1e-15)) || e > std::fabs(d) * 1e-3) return false;
    f = 1 / d;
    e = e * f * f * 1.0011 + std::fabs(f) * 1.2e-16;
    if (!(std::fabs(restD * q - p) * (1 - 1e-15) > q * schwelle)) return false;
  }
  return false;
}
}  // namespace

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
  // <= 1, which needs a partial quotient above 3e10, that is |c - p/q| below 1/(q*q*3e10).
  // While the loop goes on, |c - p/q| is at least `abstand`: the test against a passed, and
  // p/q did not round to c; the quotients computed so far stand for a number within 2e-19
  // of c. So once q*q*abstand >= 1e-9 no such partial quotient can come.
  const Real ulpViertel = c > 0 && std::isfinite(c) ? std::ldexp(1.0L, std::ilogb(c) - 65) : 0;
  const Real abstand = std::max(a - c * 1.1e-19L, ulpViertel) - 2e-19L;
  const bool fruehErlaubt = std::isfinite(c) && abstand > 0;
  if (fruehErlaubt && (pAb < 1e15L || qAb < 1e15L) && DoppeltAufgegeben(a, c, pAb, qAb, abstand)) return false;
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
    if (fruehErlaubt && monoton && exakt && (q >= qAb || p >= pAb) && q * q * abstand >= 1e-9L) return false;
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
