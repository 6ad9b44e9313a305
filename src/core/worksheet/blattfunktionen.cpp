/*
 * Computes the operators and functions that the worksheet evaluator calls with arguments it has
 * already evaluated. Errors take two paths: BlattFehler reports and the function returns a
 * substitute value, so the evaluation goes on, while MathFehler leaves the function unless it is
 * caught here. The functions with long loops charge their steps to BlattAufwand, which ends a
 * runaway evaluation. The binomial, Bernoulli and power functions build on each other, and some
 * take further parameters from the sheet's variables.
 */
#include "blattfunktionen.h"

#include <cmath>
#include <random>
#include <vector>

#include "blatttermwert.h"
#include "blattzustand.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "primzahlliste.h"

namespace {

// The sheet's tolerance, read anew on each call; smaller magnitudes count as zero in division,
// logarithm and roots.
Real Eps() { return blattZustand().maxFehler; }
std::string Text15(Real v) { return AllgemeinText(v, 15); }
constexpr Real GradFaktor = 0.017453292519943295769L;

// Positive powers by repeated squaring, without a last squaring nobody needs.
Real GanzePotenz(Real a, std::uint64_t n) {
  Real r = 1;
  for (;;) {
    if (n & 1) r = Pruefen(r * a);
    n >>= 1;
    // For n = 5, r becomes a, then a * a^4. Leaving before the next squaring matters because a^8
    // could overflow although a^5 fits.
    if (n == 0) return r;
    a = Pruefen(a * a);
  }
}

// Halves go up, 2.5 to 3, where nearbyint would give 2; the callers here pass positive values.
Real Runden(Real v) { return std::trunc(v + 0.5L); }

// c(k, n) rows for integer n: zeile[k] = c(k, n) for 0 <= k < n, infinity where the
// recursion behind an entry overflows.
void NaechsteZeile(std::vector<Real>& zeile, long n) {
  // On entry zeile must hold the row for n - 1, so calls have to follow each other with n rising
  // by one: {1} becomes {1, 2} for n = 2 and {1, 3, 3} for n = 3. An infinite entry passes its
  // infinity on to the entry that depends on it.
  std::vector<Real> neu(static_cast<size_t>(n), 1);
  for (long k = 1; k < n; ++k) {
    Real vorher = k - 1 < n - 1 ? zeile[static_cast<size_t>(k - 1)] : 1;
    Real v = vorher * n / k;
    neu[static_cast<size_t>(k)] = std::isfinite(vorher) && std::isfinite(v) ? Runden(v) : INFINITY;
  }
  BlattAufwand(n);
  zeile.swap(neu);
}

void NUeberKFehler(Real n, Real k) { BlattFehler("n_ueber_k(" + Text15(n) + " " + Text15(k) + ")"); }

Real Binomialwahrscheinlichkeit(Real k, Real n, Real p) {
  Real c = BlattNUeberK(k, n);
  // An impossible outcome: its powers (a negative exponent of 1-p) do not matter.
  if (c == 0) return 0;
  // BlattPotenz gives 1 for exponent 0 whatever the base, so p = 0 with k = 0 yields the certain
  // outcome 1.
  Real a = BlattPotenz(p, k);
  Real b = BlattPotenz(Pruefen(1 - p), Pruefen(n - k));
  return Pruefen(Pruefen(c * a) * b);
}

// tan and cot: a zero divisor or a quotient out of range is the error named after the function.
Real WinkelQuotient(Real zaehler, Real nenner, const char* funktion) {
  const Real t = nenner == 0 ? INFINITY : zaehler / nenner;
  if (!std::isfinite(t)) {
    BlattFehler(funktion);
    return 0;
  }
  return t;
}

// atan2 needs no division, so a = 1 gives Pi/2 directly. The callers must have ruled out |a| > 1,
// or the root would be NaN.
Real Arcsin(Real a) { return std::atan2(a, std::sqrt(1 - a * a)); }
Real Arccos(Real a) { return std::atan2(std::sqrt(1 - a * a), a); }

}  // namespace

Real BlattDivision(Real a, Real b) {
  if (std::fabs(b) < Eps()) {
    BlattFehler("Division durch Null nicht möglich"_cp);
    return 0;
  }
  return Pruefen(a / b);
}

Real BlattPotenz(Real a, Real b) {
  try {
    // Exponent 0 comes first, which makes 0^0 equal 1; base 0 must be settled before the logarithm
    // below.
    if (b == 0) return 1;
    if (a == 0 && b > 0) return 0;
    // Only this branch accepts a negative base: (-2)^3 is -8, while (-8)^0.5 ends in the report
    // below. The bound on b also keeps the cast to an integer in range.
    if (IstGanzzahl(Eps(), b) && std::fabs(b) <= 2147483647.0L) {
      Real n = std::nearbyint(b);
      Real r = GanzePotenz(a, static_cast<std::uint64_t>(std::fabs(n)));
      return n < 0 ? Pruefen(1 / r) : r;
    }
    if (a > 0) return Pruefen(std::exp(Pruefen(b * std::log(a))));
    BlattFehler("Potenzieren \"" + Text15(a) + "^" + Text15(b) + "\" nicht möglich"_cp);
    return 0;
  } catch (const MathFehler&) {
    // An arithmetic error on the way becomes a report with value 0 instead of leaving the
    // evaluator as an exception.
    BlattFehler("Potenzieren");
    return 0;
  }
}

Real BlattNUeberK(Real k, Real n) {
  // No k-subset of fewer than k elements; else Bin and BiS add up to more than 1.
  if (k > n || k < 0) return 0;
  if (k >= n || k <= 0) return 1;
  // The recursion descends ceil(k) levels to k <= 0 (or stops early at k >= n);
  // computed from the bottom up.
  Real stufen = std::ceil(k);
  // Charged before the loop, so a huge k is refused at once; the cap keeps the cast within 64
  // bits.
  BlattAufwand(stufen > 1e15L ? static_cast<std::int64_t>(1e15) : static_cast<std::int64_t>(stufen));
  try {
    Real c = 1;
    // c(2, 5): j = 1 gives 1 * 4 / 1 = 4, then j = 0 gives 4 * 5 / 2 = 10.
    for (Real j = stufen - 1; j >= 0; j -= 1) {
      Real kj = k - j, nj = n - j;
      if (kj >= nj || kj <= 0) {
        c = 1;
        continue;
      }
      c = Pruefen(Runden(Pruefen(Pruefen(c * nj) / kj)));
    }
    return c;
  } catch (const MathFehler&) {
    NUeberKFehler(n, k);
    return 1;
  }
}

Real BlattBernoulli(Real m) {
  const Real eps = Eps();
  if (m <= eps) return 1;
  if (std::fabs(m - 1) < eps) return 0.5L;
  // B(j) for the integers j below round(m), each from the ones before it, with the
  // binomial coefficients c(i-1, j) taken row by row.
  const Real mr = std::nearbyint(m);
  // Long before 1e7 the numbers leave the Real range and the loop ends in MathFehler.
  const long oben = mr > 1e7L ? 10000000L : static_cast<long>(mr);
  // B[j] is the number with index j, so the loop below must append in order without gaps; zeile
  // starts as the row for n = 1.
  std::vector<Real> B{1, 0.5L};
  std::vector<Real> zeile{1};  // c(k, 1)
  auto summe = [&](long grenze, auto koeffizient) {
    Real s = 0;
    for (long j = 2; j < grenze; ++j) {
      Real c = koeffizient(j);
      s = Pruefen(s + Pruefen(Pruefen(c * B[static_cast<size_t>(j)]) / j));
    }
    return s;
  };
  for (long j = 2; j < oben; ++j) {
    NaechsteZeile(zeile, j);
    Real s = summe(j, [&](long i) {
      // An overflowed coefficient is reported only when the sum needs it, and 1 stands in, as in
      // BlattNUeberK.
      Real c = zeile[static_cast<size_t>(i - 1)];
      if (std::isfinite(c)) return c;
      NUeberKFehler(j, i - 1);
      return Real(1);
    });
    B.push_back(Pruefen(0.5L - 1.0L / (j + 1) - s));
  }
  // The last step uses m itself, not its rounded value. For m = 4 the sum is 4 * (1/6) / 2 = 1/3,
  // and 0.5 - 1/5 - 1/3 = -1/30.
  Real s = summe(oben, [&](long i) { return BlattNUeberK(i - 1, m); });
  return Pruefen(0.5L - Pruefen(1 / Pruefen(m + 1)) - s);
}

Real BlattLn(Real a) {
  if (a < Eps()) {
    BlattFehler("Logarithmus von \"" + Text15(a) + "\" nicht möglich"_cp);
    return 0;
  }
  return std::log(a);
}
// Arguments below the tolerance go to BlattLn just for its report and its 0.
Real BlattLg(Real a) { return a < Eps() ? BlattLn(a) : std::log(a) / std::log(10.0L); }
Real BlattLb(Real a) { return a < Eps() ? BlattLn(a) : std::log(a) / std::log(2.0L); }

Real BlattSin(Real a) { return std::sin(a); }
Real BlattCos(Real a) { return std::cos(a); }
Real BlattTan(Real a) { return WinkelQuotient(std::sin(a), std::cos(a), "tan"); }
Real BlattCot(Real a) { return WinkelQuotient(std::cos(a), std::sin(a), "cot"); }
Real BlattLam(Real a) { return Pruefen(LambertWHaupt(a)); }
Real BlattLamUnten(Real a) { return Pruefen(LambertWUnten(a)); }
Real BlattArctan(Real a) { return std::atan(a); }
Real BlattArcsin(Real a) {
  if (std::fabs(a) > 1) {
    BlattFehler("arcsin");
    return 0;
  }
  return Arcsin(a);
}
Real BlattArccos(Real a) {
  if (std::fabs(a) > 1) {
    BlattFehler("arccos");
    return 0;
  }
  return Arccos(a);
}
Real BlattSinGrad(Real a) { return std::sin(a * GradFaktor); }
Real BlattCosGrad(Real a) { return std::cos(a * GradFaktor); }
Real BlattTanGrad(Real a) { return BlattTan(Pruefen(a * GradFaktor)); }
Real BlattArctanGrad(Real a) { return std::atan(a) * 180 / Pi; }
Real BlattArcsinGrad(Real a) { return BlattArcsin(a) * 180 / Pi; }
Real BlattArccosGrad(Real a) { return BlattArccos(a) * 180 / Pi; }
Real BlattAbs(Real a) { return std::fabs(a); }
Real BlattExp(Real a) { return Pruefen(std::exp(a)); }

Real BlattFak(Real a) {
  // Beyond 1755 the product leaves the Real range anyway.
  if (a > 1800) throw MathFehler("Gleitkommaüberlauf"_cp);
  if (a <= 1) return 1;
  // a*(a-1)*...: the recursion multiplies from its innermost factor outwards.
  long stufen = static_cast<long>(std::ceil(a - 1));
  Real r = 1;
  for (long j = stufen - 1; j >= 0; --j) r = Pruefen(r * (a - j));
  return r;
}

Real BlattBer(Real a) { return BlattBernoulli(a); }

Real BlattNue(Real k) {
  // A missing n is reported through BlattFehler and replaced by 49 for this call.
  Real n = VariableOderVorgabe("n", "49");
  return BlattNUeberK(k, n);
}

Real BlattBin(Real k) {
  Real n = VariableOderVorgabe("n", "49");
  Real p = VariableOderVorgabe("p", "1/6");
  return Binomialwahrscheinlichkeit(k, n, p);
}

Real BlattBiS(Real k) {
  Real n = VariableOderVorgabe("n", "50");
  Real p = VariableOderVorgabe("p", "1/6");
  Real oben = std::nearbyint(k);
  Real s = 0;
  // Negative k leaves the sum at 0, and terms with i > n add 0.
  for (Real i = 0; i <= oben; i += 1) {
    BlattAufwand(1);
    s = Pruefen(s + Binomialwahrscheinlichkeit(i, n, p));
  }
  return s;
}

// For j from 1 to n + 1 this is the coefficient of N^j in 1^n + ... + N^n: n = 2 gives 1/6, 1/2,
// 1/3. The middle one relies on B(1) = +1/2.
Real BlattFau(Real j) {
  Real n = VariableOderVorgabe("n", "10");
  Real c = BlattNUeberK(j, Pruefen(n + 1));
  return Pruefen(Pruefen(c / Pruefen(n + 1)) * BlattBernoulli(Pruefen(n + 1 - j)));
}

Real BlattInt(Real a) { return std::floor(a); }

Real BlattRnd(Real a) {
  Real n = std::nearbyint(a);
  // Without this, n - 1 would wrap around in the unsigned range below.
  if (n <= 0) return 0;
  if (n >= 9.2e18L) throw MathFehler("Ungültige Gleitkommaoperation"_cp);
  std::uniform_int_distribution<std::uint64_t> verteilung(0, static_cast<std::uint64_t>(n) - 1);
  return static_cast<Real>(verteilung(termZustand().Zufall));
}

Real BlattPrZ(Real a) {
  Real i = std::nearbyint(a - 1);
  // a counts from 1, the lookup from 0. The negated condition also rejects NaN.
  if (!(i >= 0 && i <= PrimzahlNrGrenze)) {
    BlattFehler("PrZ(" + Text15(a) + ") nicht möglich"_cp);
    return 0;
  }
  return static_cast<Real>(PrimzahlNr(static_cast<std::int64_t>(i)));
}

Real BlattSqrt(Real a) {
  // Must precede the sign test, so that a tiny negative rounding residue gives 0 and no report.
  if (std::fabs(a) < Eps()) return 0;
  if (a < 0) {
    BlattFehler("neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\"");
    return 0;
  }
  return std::sqrt(a);
}

Real BlattSign(Real a) { return a == 0 ? 0 : (a > 0 ? 1 : -1); }

Real BlattCbrt(Real a) {
  if (std::fabs(a) < Eps()) return 0;
  // The logarithm needs a positive argument, so the sign is put back at the end: -8 gives 2, then
  // -2.
  Real v = std::exp(std::log(std::fabs(a)) / 3);
  if (!std::isfinite(v)) {
    BlattFehler("sqrt");
    return 0;
  }
  return a < 0 ? -v : v;
}

// Ties go to even in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
Real BlattRound(Real a) { return std::nearbyint(a); }
