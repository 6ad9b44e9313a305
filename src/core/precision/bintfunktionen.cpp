// Elementary functions. Each is computed in binary fixed point with guard bits and an
// error bound; the result is rounded to the places only when the whole error interval
// rounds to the same number, otherwise it is computed again with more bits.
#include "bintfunktionen.h"

#include <cmath>

#include "bintintern.h"
#include "bintreihen.h"
#include "engine/cp1252.h"

using namespace bintintern;
using namespace bintreihen;

namespace {

constexpr double kBitsJeStelle = 3.3219280948873623;

long Stellen() { return std::max(0, genauZustand().Nachkommastellen); }

// The value is Y / 2^bits within fehler units of 2^-bits.
struct Naeherung {
  mpz_class Y;
  long bits;
  mpz_class fehler;
};

mpz_class Eins(long bits) { return mpz_class(1) << static_cast<mp_bitcnt_t>(bits); }

// v / 2^bits rounded half away from zero.
mpz_class RundSchieben(mpz_class v, long bits) {
  const bool negativ = sgn(v) < 0;
  if (negativ) v = -v;
  if (bits > 0) {
    v += mpz_class(1) << static_cast<mp_bitcnt_t>(bits - 1);
    v >>= static_cast<mp_bitcnt_t>(bits);
  } else {
    v <<= static_cast<mp_bitcnt_t>(-bits);
  }
  return negativ ? mpz_class(-v) : v;
}

// Sign of v / 2^bits - w.
int Vergleich(const mpz_class& v, long bits, const mpz_class& w) {
  if (bits >= 0) return cmp(v, mpz_class(w << static_cast<mp_bitcnt_t>(bits)));
  return cmp(mpz_class(v << static_cast<mp_bitcnt_t>(-bits)), w);
}

bool Runden(const Naeherung& n, bint& r) {
  const long p = Stellen();
  const mpz_class& zehn = Zehnhoch(static_cast<unsigned long>(p));
  const mpz_class a = (n.Y - n.fehler) * zehn, b = (n.Y + n.fehler) * zehn;
  const mpz_class unten = RundSchieben(a, n.bits);
  const mpz_class oben = RundSchieben(b, n.bits);
  r = bint(unten, 0);
  if (unten != oben) return false;
  // The sheet rounds again to g places fewer. A result ending in 50..0 there would show
  // its last digit one too high when the exact value lies below that half (in magnitude):
  // the neighbour toward zero shows the exact value's digits and still lies within a unit.
  const long g = genauZustand().Schutzstellen;
  if (g <= 0 || g > p) return true;
  const mpz_class halb = 5 * Zehnhoch(static_cast<unsigned long>(g - 1));
  mpz_class rest = abs(unten);
  mpz_tdiv_r(rest.get_mpz_t(), rest.get_mpz_t(), Zehnhoch(static_cast<unsigned long>(g)).get_mpz_t());
  if (rest != halb) return true;
  const int vu = Vergleich(a, n.bits, unten), vo = Vergleich(b, n.bits, unten);
  const bool innen = sgn(unten) > 0 ? vo < 0 : vu > 0;
  const bool aussen = sgn(unten) > 0 ? vu >= 0 : vo <= 0;
  if (innen) r = bint(unten - sgn(unten), 0);
  // Undecided: more bits. An exact half (sin 30° at 0 places) never decides and keeps
  // the value itself after the last round.
  return innen || aussen;
}

// The places in bits, with room for the guard digits the caller asks for.
long Zielbits(long extra) { return static_cast<long>(std::ceil((Stellen() + 6) * kBitsJeStelle)) + 16 + extra; }

template <class F>
bint Genau(F naeherung, long extra = 0) {
  try {
    long bits = Zielbits(extra);
    bint r;
    // A decimal argument gives a transcendental value, never one on a rounding
    // boundary: the loop ends after one or two rounds.
    for (int versuch = 0; versuch < 8; ++versuch) {
      if (Runden(naeherung(bits), r)) return r;
      bits += bits / 2 + 64;
    }
    return r;
  } catch (const Abgebrochen&) {
    return {};
  }
}

// x at 2^-bits, rounded (half a unit).
mpz_class Binaer(const bint& x, long bits) {
  const long p = Stellen();
  mpz_class y = x.m() << static_cast<mp_bitcnt_t>(bits), q;
  if (x.d >= p) return y * Zehnhoch(static_cast<unsigned long>(x.d - p));
  RundTeilen(q, y, Zehnhoch(static_cast<unsigned long>(p - x.d)));
  return q;
}

// log10 |x| of the value, roughly (x != 0).
double Groesse(const bint& x) {
  long e2 = 0;
  const double m = mpz_get_d_2exp(&e2, x.m().get_mpz_t());
  return std::log10(std::fabs(m)) + static_cast<double>(e2) * std::log10(2.0) + static_cast<double>(x.d - Stellen());
}

long Bitlaenge(const mpz_class& v) { return sgn(v) == 0 ? 0 : static_cast<long>(mpz_sizeinbase(v.get_mpz_t(), 2)); }

// Halvings before a series: about the square root of the bits balances the two.
long Halbierungen(long bits) { return std::max(4L, static_cast<long>(std::sqrt(static_cast<double>(bits)) / 2)); }

void Takt(const char* was, long n) {
  if (n % 32 == 0) Fortschritt(was, 0, 0);
}

Naeherung ExpNaeherung(const bint& x, long k, long bits) {
  const long s = Halbierungen(bits);
  const long b = bits + std::max(k, 0L) + 2 * s + 64 + Bitlaenge(mpz_class(std::labs(k)));
  // r = x - k ln 2, |r| <= 0.35, then exp(r / 2^s) by its series and s squarings.
  mpz_class r = Binaer(x, b) - k * Ln2(b);
  r >>= static_cast<mp_bitcnt_t>(s);
  mpz_class summe = Eins(b), t = Eins(b);
  long n = 1;
  for (; sgn(t) != 0; ++n) {
    t = Mal(t, r, b);
    mpz_tdiv_q_ui(t.get_mpz_t(), t.get_mpz_t(), static_cast<unsigned long>(n));
    summe += t;
    Takt("exp", n);
  }
  for (long i = 0; i < s; ++i) {
    summe = Mal(summe, summe, b);
    if (i % 8 == 0) Fortschritt("exp", 0, 0);
  }
  Naeherung e;
  e.Y = summe;
  e.bits = b - k;
  e.fehler = mpz_class(4 * std::labs(k) + n + 16) << static_cast<mp_bitcnt_t>(s + 2);
  return e;
}

// Sine and cosine of x at 2^-b within fehler units, b chosen from bits.
void SinCos(const bint& x, bool grad, long bits, mpz_class& sinus, mpz_class& kosinus, long& b, mpz_class& fehler) {
  const long s = Halbierungen(bits);
  const double g = Groesse(x);
  b = bits + 2 * s + 64 + static_cast<long>(std::max(0.0, g) * kBitsJeStelle);
  const mpz_class H = bintreihen::Pi(b + 2) >> 3;
  // Degrees: x pi/180 from the exact x, so that sin(30°) is exactly 1/2.
  mpz_class X = grad ? mpz_class(Mal(Binaer(x, b), H, b) / 90) : Binaer(x, b);
  // x = k pi/2 + r, |r| <= pi/4 (H is pi/2 at 2^-b, within one unit).
  mpz_class k;
  RundTeilen(k, X, H);
  mpz_class r = X - k * H;
  const mpz_class rfehler = abs(k) + 2 + (grad ? mpz_class(std::max(1.0, std::pow(10.0, std::min(g, 300.0)))) : mpz_class(0));
  r >>= static_cast<mp_bitcnt_t>(s);
  const mpz_class r2 = Mal(r, r, b);
  mpz_class S = r, t = r;
  long n = 1;
  for (; sgn(t) != 0; ++n) {
    t = -Mal(t, r2, b);
    mpz_tdiv_q_ui(t.get_mpz_t(), t.get_mpz_t(), static_cast<unsigned long>((2 * n) * (2 * n + 1)));
    S += t;
    Takt("sin", n);
  }
  mpz_class C = Eins(2 * b) - S * S;
  mpz_sqrt(C.get_mpz_t(), C.get_mpz_t());
  for (long i = 0; i < s; ++i) {
    const mpz_class S2 = 2 * Mal(S, C, b);
    C = Eins(b) - 2 * Mal(S, S, b);
    S = S2;
    if (i % 8 == 0) Fortschritt("sin", 0, 0);
  }
  fehler = ((rfehler >> static_cast<mp_bitcnt_t>(s)) + n + 16) << static_cast<mp_bitcnt_t>(2 * s + 2);
  switch (mpz_fdiv_ui(k.get_mpz_t(), 4)) {
    case 0: sinus = S; kosinus = C; break;
    case 1: sinus = C; kosinus = -S; break;
    case 2: sinus = -S; kosinus = -C; break;
    default: sinus = -C; kosinus = S; break;
  }
}

// arctan of w / 2^b for |w| <= 2^b, within fehler units.
mpz_class ArctanKlein(mpz_class w, long b, long s, mpz_class& fehler) {
  const mpz_class eins = Eins(b);
  // arctan w = 2 arctan(w / (1 + sqrt(1 + w^2))), s times.
  for (long i = 0; i < s; ++i) {
    mpz_class q = eins * eins + w * w;
    mpz_sqrt(q.get_mpz_t(), q.get_mpz_t());
    q += eins;
    w <<= static_cast<mp_bitcnt_t>(b);
    mpz_tdiv_q(w.get_mpz_t(), w.get_mpz_t(), q.get_mpz_t());
    if (i % 8 == 0) Fortschritt("arctan", 0, 0);
  }
  const mpz_class w2 = Mal(w, w, b);
  mpz_class summe = w, t = w;
  long n = 1;
  for (; sgn(t) != 0; ++n) {
    t = -Mal(t, w2, b);
    summe += t / (2 * n + 1);
    Takt("arctan", n);
  }
  fehler = mpz_class(2 * s + n + 16) << static_cast<mp_bitcnt_t>(s);
  return summe << static_cast<mp_bitcnt_t>(s);
}

bint Ganz(long i) { return bint(mpz_class(i), Stellen()); }

}  // namespace

bint FestPi() {
  return Genau([](long bits) { return Naeherung{bintreihen::Pi(bits), bits, 4}; });
}

bint FestE() {
  return Genau([](long bits) { return Naeherung{bintreihen::E(bits), bits, 4}; });
}

bint FestExp(const bint& x) {
  if (IstNull(x)) return Ganz(1);
  const double g = Groesse(x);
  const double wert = g > 15 ? (sgn(x.m()) > 0 ? 1e16 : -1e16) : std::pow(10.0, g) * sgn(x.m());
  // e^x below half a unit of the last place is 0; above the sheet's digits it is refused.
  if (wert < -(static_cast<double>(Stellen()) + 2) * std::log(10.0)) return {};
  const double ziffern = wert / std::log(10.0);
  if (ziffern > static_cast<double>(genauZustand().MaxStellen)) ZuGross(std::floor(ziffern) + 1);
  const long k = std::lround(wert / std::log(2.0));
  return Genau([&x, k](long bits) { return ExpNaeherung(x, k, bits); });
}

bint FestLn(const bint& x) {
  if (sgn(x.m()) <= 0) throw BintFehler("Fehler ln von " + BintText(x));
  const long p = Stellen();
  if (x.d == p && x.m() == 1) return {};
  // x = 2^a 5^b 10^c (2, 0,5, 1000, 0,008) is a sum of the constants ln 2 and ln 10.
  {
    mpz_class rest = x.m();
    const long a = static_cast<long>(mpz_scan1(rest.get_mpz_t(), 0));
    rest >>= static_cast<mp_bitcnt_t>(a);
    const long b = static_cast<long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t()));
    if (rest == 1) {
      const long c = x.d - p;
      return Genau([a, b, c](long bits) {
        const long g = bits + 64;
        Naeherung e;
        e.Y = 0;
        if (a != b) e.Y += (a - b) * Ln2(g);
        if (b + c != 0) e.Y += (b + c) * Ln10(g);
        e.bits = g;
        e.fehler = 4 * (std::labs(a - b) + std::labs(b + c)) + 4;
        return e;
      });
    }
  }
  const mpz_class t = Roh(x);
  const long L = Bitlaenge(t);
  return Genau([&t, L, p](long bits) {
    const long s = Halbierungen(bits);
    const long b = bits + 2 * s + 64 + Bitlaenge(mpz_class(L + p));
    // x = y 2^L / 10^p with y in [1/2, 1); ln y = 2^(s+1) atanh(z), z from the 2^s-th root.
    mpz_class y = L >= b ? mpz_class(t >> static_cast<mp_bitcnt_t>(L - b)) : mpz_class(t << static_cast<mp_bitcnt_t>(b - L));
    for (long i = 0; i < s; ++i) {
      y <<= static_cast<mp_bitcnt_t>(b);
      mpz_sqrt(y.get_mpz_t(), y.get_mpz_t());
      if (i % 8 == 0) Fortschritt("ln", 0, 0);
    }
    const mpz_class eins = Eins(b);
    mpz_class z = (y - eins) << static_cast<mp_bitcnt_t>(b), nenner = y + eins;
    mpz_tdiv_q(z.get_mpz_t(), z.get_mpz_t(), nenner.get_mpz_t());
    const mpz_class z2 = Mal(z, z, b);
    mpz_class summe = z, u = z;
    long n = 1;
    for (; sgn(u) != 0; ++n) {
      u = Mal(u, z2, b);
      summe += u / (2 * n + 1);
      Takt("ln", n);
    }
    Naeherung e;
    e.Y = (summe << static_cast<mp_bitcnt_t>(s + 1)) + L * Ln2(b) - p * Ln10(b);
    e.bits = b;
    e.fehler = (mpz_class(n + 2 * s + 16) << static_cast<mp_bitcnt_t>(s + 2)) + 4 * (L + p);
    return e;
  });
}

bint FestSin(const bint& x, bool grad) {
  if (IstNull(x)) return {};
  return Genau([&x, grad](long bits) {
    Naeherung e;
    mpz_class c;
    SinCos(x, grad, bits, e.Y, c, e.bits, e.fehler);
    return e;
  });
}

bint FestCos(const bint& x, bool grad) {
  if (IstNull(x)) return Ganz(1);
  return Genau([&x, grad](long bits) {
    Naeherung e;
    mpz_class s;
    SinCos(x, grad, bits, s, e.Y, e.bits, e.fehler);
    return e;
  });
}

bint FestTan(const bint& x, bool grad) {
  if (IstNull(x)) return {};
  return Genau([&x, grad](long bits) {
    Naeherung e;
    mpz_class s, c, f;
    SinCos(x, grad, bits, s, c, e.bits, f);
    if (sgn(c) == 0 || mpz_cmpabs(c.get_mpz_t(), f.get_mpz_t()) <= 0) {
      // cos x lies within its error of 0: more bits.
      e.Y = 0;
      e.fehler = Eins(e.bits + 8);
      return e;
    }
    e.Y = s << static_cast<mp_bitcnt_t>(e.bits);
    mpz_tdiv_q(e.Y.get_mpz_t(), e.Y.get_mpz_t(), c.get_mpz_t());
    // |d(s/c)| <= (ds + |s/c| dc) / (|c| - dc).
    mpz_class zaehler = f * (Eins(e.bits) + abs(e.Y)), rest = abs(c) - f;
    mpz_tdiv_q(e.fehler.get_mpz_t(), zaehler.get_mpz_t(), rest.get_mpz_t());
    e.fehler += 2;
    return e;
  });
}

bint FestArctan(const bint& x) {
  if (IstNull(x)) return {};
  const bool gross = Groesse(x) > 0;
  const mpz_class t = Roh(x);
  const long p = Stellen();
  return Genau([&x, &t, gross, p](long bits) {
    const long s = Halbierungen(bits);
    const long b = bits + 2 * s + 64;
    Naeherung e;
    e.bits = b;
    if (!gross) {
      e.Y = ArctanKlein(Binaer(x, b), b, s, e.fehler);
      e.fehler += 1;
      return e;
    }
    // arctan x = sign(x) pi/2 - arctan(1/x) for |x| > 1.
    mpz_class w = Zehnhoch(static_cast<unsigned long>(p)) << static_cast<mp_bitcnt_t>(b), q;
    RundTeilen(q, w, t);
    e.Y = ArctanKlein(q, b, s, e.fehler);
    const mpz_class halbPi = bintreihen::Pi(b) >> 1;
    e.Y = (sgn(t) > 0 ? halbPi : mpz_class(-halbPi)) - e.Y;
    e.fehler += 4;
    return e;
  });
}
