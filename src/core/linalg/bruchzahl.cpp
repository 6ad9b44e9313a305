/*
 * Turns exact fractions into floating-point values and decimal text, and reads typed terms back
 * into fractions. The reader descends from sums through products to factors, with brackets leading
 * back to sums, and computes while it reads. A failure at one level passes up as nullopt through
 * its callers, so a term gives its full value or nothing.
 */
#include "bruchzahl.h"

#include <cmath>
#include <cstdint>

Real Bruchzahl::ZuReal() const {
  // Zero has no leading bit to scale by: ueberschuss would become 1 - 65 = -64, which is no shift
  // count.
  if (IstNull()) return 0;
  mpz_t z, n;
  mpz_init_set(z, mpq_numref(q_));
  mpz_init_set(n, mpq_denref(q_));
  mpz_abs(z, z);
  // Scale so that the quotient has at least 66 bits; its top 65 rounded to 64 are the significand.
  const long verschiebung = 67 - (static_cast<long>(mpz_sizeinbase(z, 2)) - static_cast<long>(mpz_sizeinbase(n, 2)));
  // For 1/3 the bit lengths 1 and 2 give verschiebung 68, so 2^68/3 has 67 bits, ueberschuss is 2
  // and the final exponent 2 + 1 - 68 = -65.
  if (verschiebung >= 0)
    mpz_mul_2exp(z, z, static_cast<mp_bitcnt_t>(verschiebung));
  else
    mpz_mul_2exp(n, n, static_cast<mp_bitcnt_t>(-verschiebung));
  mpz_tdiv_q(z, z, n);
  const long ueberschuss = static_cast<long>(mpz_sizeinbase(z, 2)) - 65;
  mpz_tdiv_q_2exp(z, z, static_cast<mp_bitcnt_t>(ueberschuss));
  // Wider than 64 bits because 65 one bits round up to 2^64.
  unsigned __int128 oben = 0;
  mpz_export(&oben, nullptr, -1, sizeof oben, 0, 0, z);
  oben = (oben + 1) >> 1;
  const Real v = std::ldexp(static_cast<Real>(oben), static_cast<int>(ueberschuss + 1 - verschiebung));
  mpz_clear(z);
  mpz_clear(n);
  return Vorzeichen() < 0 ? -v : v;
}

std::string Bruchzahl::Text() const {
  // The 3 extra characters are for sign, slash and closing NUL; the digit counts can be one too
  // high, so the text is cut at the NUL.
  std::string t(mpz_sizeinbase(mpq_numref(q_), 10) + mpz_sizeinbase(mpq_denref(q_), 10) + 3, '\0');
  mpq_get_str(t.data(), 10, q_);
  t.resize(t.find('\0'));
  return t;
}

Bruchzahl Bruchzahl::MalGanz(const mpz_t g) const {
  Bruchzahl f;
  mpq_set_z(f.q_, g);
  return *this * f;
}

// g must not be 0, as for operator/.
Bruchzahl Bruchzahl::DurchGanz(const mpz_t g) const {
  Bruchzahl f;
  mpq_set_z(f.q_, g);
  return *this / f;
}

namespace {

// Recursive descent over the characters of one entry; any character outside the grammar
// makes the whole entry inexact.
class Leser {
public:
  explicit Leser(const std::string& t) : t_(t) {}
  std::optional<Bruchzahl> Ganz() {
    auto v = Summe();
    // Leftover characters fail the term: "1.5" stops after the 1.
    if (!v || i_ != t_.size()) return std::nullopt;
    return v;
  }

private:
  const std::string& t_;
  size_t i_ = 0;
  int tiefe_ = 0;

  bool Ist(char c) {
    if (i_ < t_.size() && t_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  // One precedence level, left to right: operands read by `operand`, joined by `verknuepfen` for
  // the operator found; false from it (a zero divisor) fails the whole term.
  template <class Verknuepfung>
  std::optional<Bruchzahl> Stufe(const char (&zeichen)[3], std::optional<Bruchzahl> (Leser::*operand)(),
                                 Verknuepfung verknuepfen) {
    // v collects the result from the left, so 8/4/2 is (8/4)/2 = 1.
    auto v = (this->*operand)();
    while (v) {
      const char op = Ist(zeichen[0]) ? zeichen[0] : Ist(zeichen[1]) ? zeichen[1] : 0;
      if (!op) break;
      auto w = (this->*operand)();
      if (!w || !verknuepfen(*v, *w, op)) return std::nullopt;
    }
    return v;
  }
  std::optional<Bruchzahl> Summe() {
    return Stufe("+-", &Leser::Produkt, [](Bruchzahl& a, const Bruchzahl& b, char op) {
      if (op == '+')
        a += b;
      else
        a -= b;
      return true;
    });
  }
  std::optional<Bruchzahl> Produkt() {
    return Stufe("*/", &Leser::Faktor, [](Bruchzahl& a, const Bruchzahl& b, char op) {
      if (op == '/' && b.IstNull()) return false;
      if (op == '*')
        a *= b;
      else
        a /= b;
      return true;
    });
  }
  std::optional<Bruchzahl> Faktor() {
    if (Ist('+')) return Faktor();
    if (Ist('-')) {
      auto v = Faktor();
      if (v) *v = -*v;
      return v;
    }
    if (Ist('(')) {
      // Bounds the recursion through nested brackets: the 201st open level fails the term.
      if (++tiefe_ > 200) return std::nullopt;
      auto v = Summe();
      --tiefe_;
      if (!v || !Ist(')')) return std::nullopt;
      return v;
    }
    auto ganz = Ziffern();
    if (!ganz) return std::nullopt;
    // A mixed number 1'1/2 is 1 + 1/2 (the sign of a preceding "-" covers both parts).
    if (Ist('\'')) {
      auto z = Ziffern();
      if (!z || !Ist('/')) return std::nullopt;
      auto n = Ziffern();
      // This division bypasses Produkt(), so it needs its own check for 0.
      if (!n || n->IstNull()) return std::nullopt;
      return *ganz + *z / *n;
    }
    return ganz;
  }
  std::optional<Bruchzahl> Ziffern() {
    const size_t anfang = i_;
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
    if (i_ == anfang) return std::nullopt;
    mpz_t z;
    mpz_init_set_str(z, t_.substr(anfang, i_ - anfang).c_str(), 10);
    Bruchzahl eins(1);
    Bruchzahl r = eins.MalGanz(z);
    mpz_clear(z);
    return r;
  }
};

}  // namespace

std::optional<Bruchzahl> BruchzahlLesen(const std::string& term) {
  // The length limit also bounds sign chains such as "--1", which recurse without counting in
  // tiefe_.
  if (term.empty() || term.size() > 4000) return std::nullopt;
  return Leser(term).Ganz();
}
