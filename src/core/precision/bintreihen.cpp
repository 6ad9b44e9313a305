// Constants by binary splitting: pi (Chudnovsky), e (sum of 1/n!), ln 2 and ln 10 (atanh
// series of Machin type). The products of a binary splitting grow from the leaves to the
// root; "Stop" is polled between them, and the caption shows how much is done.
#include "bintreihen.h"

#include <cmath>

#include "bint.h"
#include "bintintern.h"
#include "engine/oberflaeche.h"

namespace bintreihen {

namespace {

// Leaves between two polls of "Stop".
constexpr long kTakt = 512;

struct Zaehler {
  std::string was;
  long fertig = 0, ganz = 0;
  void Blaetter(long n) {
    const long vorher = fertig / kTakt;
    fertig += n;
    if (fertig / kTakt != vorher) Fortschritt(was, static_cast<double>(fertig), static_cast<double>(ganz));
  }
};

// Chudnovsky: P, Q, T of the terms [a, b).
struct Pqt {
  mpz_class P, Q, T;
};

void Chudnovsky(long a, long b, Pqt& r, Zaehler& z) {
  if (b - a == 1) {
    if (a == 0) {
      r.P = 1;
      r.Q = 1;
    } else {
      r.P = mpz_class(6 * a - 5) * (2 * a - 1) * (6 * a - 1);
      r.P = -r.P;
      r.Q = mpz_class(a) * a * a * mpz_class("10939058860032000");
    }
    r.T = r.P * (mpz_class(13591409) + mpz_class(545140134) * a);
    z.Blaetter(1);
    return;
  }
  const long m = a + (b - a) / 2;
  Pqt rechts;
  Chudnovsky(a, m, r, z);
  Chudnovsky(m, b, rechts, z);
  r.T = r.T * rechts.Q + r.P * rechts.T;
  r.P *= rechts.P;
  r.Q *= rechts.Q;
  if (b - a >= kTakt) Fortschritt(z.was, static_cast<double>(z.fertig), static_cast<double>(z.ganz));
}

// T/Q = sum over k in [a, b) of 1/(q(a) ... q(k)), q(0) = 1, q(j) = j: from a = 0 the sum of 1/k!.
void Euler(long a, long b, mpz_class& Q, mpz_class& T, Zaehler& z) {
  if (b - a == 1) {
    Q = a == 0 ? 1 : a;
    T = 1;
    z.Blaetter(1);
    return;
  }
  const long m = a + (b - a) / 2;
  mpz_class Q2, T2;
  Euler(a, m, Q, T, z);
  Euler(m, b, Q2, T2, z);
  T = T * Q2 + T2;
  Q *= Q2;
  if (b - a >= kTakt) Fortschritt(z.was, static_cast<double>(z.fertig), static_cast<double>(z.ganz));
}

// sum (+-1)^n / ((2n+1) x^(2n+1)) for n in [a, b): P = sign, Q = powers, B = odd numbers.
struct Pqbt {
  int P = 1;
  mpz_class Q, B, T;
};

void Atanh(long a, long b, unsigned long x, bool alternierend, Pqbt& r, Zaehler& z) {
  if (b - a == 1) {
    r.P = (alternierend && a > 0) ? -1 : 1;
    r.Q = a == 0 ? mpz_class(x) : mpz_class(x) * x;
    r.B = 2 * a + 1;
    r.T = r.P;
    z.Blaetter(1);
    return;
  }
  const long m = a + (b - a) / 2;
  Pqbt rechts;
  Atanh(a, m, x, alternierend, r, z);
  Atanh(m, b, x, alternierend, rechts, z);
  r.T = rechts.B * rechts.Q * r.T + r.P * r.B * rechts.T;
  r.P *= rechts.P;
  r.Q *= rechts.Q;
  r.B *= rechts.B;
  if (b - a >= kTakt) Fortschritt(z.was, static_cast<double>(z.fertig), static_cast<double>(z.ganz));
}

struct Vorrat {
  long bits = -1;
  mpz_class wert;
};

// The kept value when it is fine enough, cut to the asked bits; else computed anew.
template <class F>
mpz_class Gemerkt(Vorrat& v, long bits, F rechnen) {
  if (v.bits >= bits) {
    mpz_class r;
    mpz_fdiv_q_2exp(r.get_mpz_t(), v.wert.get_mpz_t(), static_cast<mp_bitcnt_t>(v.bits - bits));
    return r;
  }
  mpz_class w = rechnen();
  v.bits = bits;
  v.wert = w;
  return w;
}

Vorrat gPi, gE, gLn2, gLn10;

}  // namespace

void VorratLeeren() { gPi = gE = gLn2 = gLn10 = Vorrat{}; }

void Fortschritt(const std::string& was, double teil, double ganz) {
  std::string titel = "Rechenblatt rechnet " + was;
  if (ganz > 0) titel += " (" + std::to_string(static_cast<int>(std::min(99.0, 100.0 * teil / ganz))) + " %)";
  oberflaeche().FensterTitel(titel);
  if (bintintern::Unterbrechen()) throw Abgebrochen{};
}

mpz_class Pi(long bits) {
  return Gemerkt(gPi, bits, [bits] {
    const long n = static_cast<long>(static_cast<double>(bits) / 47.11) + 2;
    Zaehler z{"Pi", 0, n};
    Pqt r;
    Chudnovsky(0, n, r, z);
    Fortschritt(z.was, static_cast<double>(n), static_cast<double>(n));
    mpz_class w = 10005;
    w <<= static_cast<mp_bitcnt_t>(2 * bits);
    mpz_sqrt(w.get_mpz_t(), w.get_mpz_t());
    Fortschritt(z.was, static_cast<double>(n), static_cast<double>(n));
    mpz_class x = w * r.Q * 426880;
    mpz_tdiv_q(x.get_mpz_t(), x.get_mpz_t(), r.T.get_mpz_t());
    return x;
  });
}

mpz_class E(long bits) {
  return Gemerkt(gE, bits, [bits] {
    // Enough terms that the rest of the series lies below 2^-bits.
    long n = 2;
    while (std::lgamma(static_cast<double>(n) + 1) / std::log(2.0) < static_cast<double>(bits) + 4) n += n / 8 + 1;
    Zaehler z{"e", 0, n};
    mpz_class Q, T;
    Euler(0, n, Q, T, z);
    Fortschritt(z.was, static_cast<double>(n), static_cast<double>(n));
    T <<= static_cast<mp_bitcnt_t>(bits);
    mpz_tdiv_q(T.get_mpz_t(), T.get_mpz_t(), Q.get_mpz_t());
    return T;
  });
}

mpz_class AtanhKehrwert(unsigned long x, long bits, bool alternierend) {
  const long n = static_cast<long>(static_cast<double>(bits) / (2 * std::log2(static_cast<double>(x)))) + 2;
  Zaehler z{"ln", 0, n};
  Pqbt r;
  Atanh(0, n, x, alternierend, r, z);
  mpz_class t = r.T << static_cast<mp_bitcnt_t>(bits), nenner = r.B * r.Q;
  mpz_tdiv_q(t.get_mpz_t(), t.get_mpz_t(), nenner.get_mpz_t());
  return t;
}

mpz_class Ln2(long bits) {
  return Gemerkt(gLn2, bits, [bits] {
    const long b = bits + 8;
    mpz_class s = 18 * AtanhKehrwert(26, b, false) - 2 * AtanhKehrwert(4801, b, false) + 8 * AtanhKehrwert(8749, b, false);
    return mpz_class(s >> 8);
  });
}

mpz_class Ln10(long bits) {
  return Gemerkt(gLn10, bits, [bits] {
    const long b = bits + 8;
    mpz_class s = 3 * Ln2(b) + 2 * AtanhKehrwert(9, b, false);
    return mpz_class(s >> 8);
  });
}

}  // namespace bintreihen
