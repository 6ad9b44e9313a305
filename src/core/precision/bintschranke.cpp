// Bounds are kept as base-2 logarithms in doubles: cheap for every node of a line, and
// a value of a million digits needs no more. Every step rounds the logarithm up a little,
// so that the double arithmetic never makes a bound too small.
#include "bintschranke.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "bintquotient.h"

namespace schranke {

namespace {

constexpr double kLog2Zehn = 3.3219280948873623;
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

long Stellen() { return std::max(0, genauZustand().Nachkommastellen); }

// A slack far above the double rounding of the magnitudes involved.
double Aufrunden(double x) { return x + 1e-9 + 1e-12 * std::fabs(x); }

// log2(x * y); a product with an exact zero is zero, whatever the other factor's bound.
double Mal(double x, double y) {
  if (x == -kUnendlich || y == -kUnendlich) return -kUnendlich;
  return x + y;
}

Schranke Ungenau(double log2) { return {true, log2}; }

Schranke Gerundet(bool ungenau, double log2) { return {ungenau, Plus(log2, Einheit() - 1)}; }

// A lower bound of log2 |exact| for a value within 2^fehler of v, -inf if it may be 0.
double UntenGenau(const bint& v, double fehler) {
  const double u = Unten(v);
  if (!(fehler < u - 1)) return -kUnendlich;
  return u + std::log1p(-std::exp2(fehler - u)) / std::log(2.0) - 1e-9;
}

}  // namespace

double Einheit() { return -static_cast<double>(Stellen()) * kLog2Zehn; }

double Plus(double a, double b) {
  if (a == -kUnendlich) return b;
  if (b == -kUnendlich) return a;
  if (std::isnan(a) || std::isnan(b) || a == kUnendlich || b == kUnendlich) return kUnendlich;
  const double hoch = std::max(a, b), tief = std::min(a, b);
  return Aufrunden(hoch + std::log2(1.0 + std::exp2(tief - hoch)));
}

namespace {
// log2 of the raw integer's magnitude within one: a kept quotient answers from its numbers
// without making its integer.
double RohBits(const bint& v, bool oben) {
  if (const bintintern::Quotient* q = v.Quelle()) {
    const double l = std::log2(static_cast<double>(q->zaehler)) - std::log2(static_cast<double>(q->nenner)) +
                     static_cast<double>(q->e) * kLog2Zehn;
    return oben ? l + 1 : l - 1;
  }
  const double bits = static_cast<double>(mpz_sizeinbase(v.m().get_mpz_t(), 2));
  return oben ? bits : bits - 1;
}
}  // namespace

double Oben(const bint& v) {
  if (IstNull(v)) return -kUnendlich;
  return Aufrunden(RohBits(v, true) + static_cast<double>(v.d - Stellen()) * kLog2Zehn);
}

double Unten(const bint& v) {
  if (IstNull(v)) return -kUnendlich;
  const double u = RohBits(v, false) + static_cast<double>(v.d - Stellen()) * kLog2Zehn;
  return u - 1e-9 - 1e-12 * std::fabs(u);
}

Schranke Summe(const Schranke& a, const Schranke& b) { return {a.ungenau || b.ungenau, Plus(a.log2, b.log2)}; }

Schranke Produkt(const bint& a, const Schranke& sa, const bint& b, const Schranke& sb) {
  // ab - a'b' = (a - a')b' + a'(b - b') + (a - a')(b - b').
  const double e = Plus(Plus(Mal(Oben(a), sb.log2), Mal(Oben(b), sa.log2)), Mal(sa.log2, sb.log2));
  return Gerundet(sa.ungenau || sb.ungenau, e);
}

Schranke Quotient(const Schranke& sa, const bint& b, const Schranke& sb, const bint& q) {
  const bool ungenau = sa.ungenau || sb.ungenau;
  // |a/b - a'/b'| <= (|a - a'| + |a'/b'| |b - b'|) / |b|.
  const double nenner = UntenGenau(b, sb.log2);
  if (nenner == -kUnendlich) return {ungenau, kUnendlich};
  const double zaehler = Plus(sa.log2, Mal(Plus(Oben(q), Einheit() - 1), sb.log2));
  return Gerundet(ungenau, zaehler == -kUnendlich ? -kUnendlich : zaehler - nenner);
}

Schranke Potenz(const bint& b, const Schranke& sb, long long n) {
  if (n == 0) return {sb.ungenau, -kUnendlich};
  const long long m = n < 0 ? -n : n;
  // The steps of the binary exponentiation, each a rounded product; o: upper bounds of
  // the exact factors' magnitudes.
  const double halb = Einheit() - 1;
  double oR = 0, eR = -kUnendlich, oX = Plus(Oben(b), sb.log2), eX = sb.log2;
  for (long long k = m; k > 0;) {
    if (k % 2 == 1) {
      eR = Plus(Plus(Plus(Mal(oR, eX), Mal(oX, eR)), Mal(eR, eX)), halb);
      oR += oX;
      k -= 1;
    } else {
      eX = Plus(Plus(Mal(oX + 1, eX), Mal(eX, eX)), halb);
      oX *= 2;
      k /= 2;
    }
  }
  if (n > 0) return {sb.ungenau, eR};
  // 1 / b^m: |1/P - 1/P'| <= |P - P'| / (|P| |P'|), and |P'| >= |P| / 2.
  const double u = UntenGenau(b, sb.log2);
  if (u == -kUnendlich) return {sb.ungenau, kUnendlich};
  const double unten = static_cast<double>(m) * u - 1e-9 * static_cast<double>(m);
  if (!(eR < unten - 1)) return {sb.ungenau, kUnendlich};
  return Gerundet(sb.ungenau, eR == -kUnendlich ? -kUnendlich : eR - 2 * unten + 1);
}

Schranke Wurzel(const bint& x, const Schranke& sx) {
  if (x.Vorzeichen() < 0) return {sx.ungenau, kUnendlich};
  // |sqrt x - sqrt x'| <= min(sqrt |x - x'|, |x - x'| / sqrt x'); the sheet's root lies
  // within two units of sqrt x'.
  double e = sx.log2 / 2;
  if (!IstNull(x)) e = std::min(e, sx.log2 - Unten(x) / 2);
  return {sx.ungenau, Plus(e, Einheit() + 1)};
}

Schranke Funktion(Art art, const bint& x, const Schranke& sx, const bint& r) {
  const double ex = sx.log2;
  double e = -kUnendlich;
  switch (art) {
    case Art::Konstante: break;
    case Art::Exp:
      // e^x - e^x' = e^x' (e^(x - x') - 1), and e^d - 1 <= 2^1.5 d for d <= 1.
      if (!(ex < 0)) return Ungenau(kUnendlich);
      e = Mal(Plus(Oben(r), Einheit()), ex + 1.5);
      break;
    case Art::Ln: {
      const double u = UntenGenau(x, ex);
      if (u == -kUnendlich) return Ungenau(kUnendlich);
      e = Mal(ex, -u);
      break;
    }
    case Art::SinCos:
    case Art::Arctan: e = ex; break;
    case Art::Tan: {
      // tan' = 1 + tan^2; within a quarter of |cos x'| of x' it grows at most by 16/9.
      const double q = Plus(0, 2 * Plus(Oben(r), Einheit()));
      if (!(ex + q / 2 < -2)) return Ungenau(kUnendlich);
      e = Mal(ex, q + 1);
      break;
    }
  }
  return Ungenau(Plus(e, Einheit()));
}

Schranke Ganzzahlig(const Schranke& s) { return s.ungenau ? Ungenau(kUnendlich) : Schranke{}; }

bool Entschieden(const bint& v, const Schranke& s, long stellen, long gezeigt, double& einheitenLog10) {
  const long k = stellen - gezeigt;
  const double einheiten = s.log2 + static_cast<double>(stellen) * kLog2Zehn;
  einheitenLog10 = std::max(0.0, einheiten / kLog2Zehn);
  if (k <= 0 || !(einheiten < static_cast<double>(k) * kLog2Zehn - 2)) return false;
  // E >= the bound in units of the last place, a whole number.
  mpz_class E;
  if (einheiten < 60) {
    E = static_cast<unsigned long>(std::ceil(std::exp2(einheiten) * (1 + 1e-9))) + 1;
  } else {
    E = mpz_class(1) << static_cast<mp_bitcnt_t>(std::ceil(einheiten) + 1);
  }
  // r: the raw value modulo G = 10^k, in [0, G). Decided when no half of G lies in
  // [r - E, r + E]; with E < G/4 only the one at G/2 can.
  mpz_class r, G;
  mpz_ui_pow_ui(G.get_mpz_t(), 10, static_cast<unsigned long>(k));
  if (v.d < k) {
    mpz_class teiler;
    mpz_ui_pow_ui(teiler.get_mpz_t(), 10, static_cast<unsigned long>(k - v.d));
    mpz_fdiv_r(r.get_mpz_t(), v.m().get_mpz_t(), teiler.get_mpz_t());
    if (v.d > 0) {
      mpz_class zehner;
      mpz_ui_pow_ui(zehner.get_mpz_t(), 10, static_cast<unsigned long>(v.d));
      r *= zehner;
    }
  }
  const mpz_class H = G / 2;
  return r + E < H || r - E > H;
}

}  // namespace schranke
