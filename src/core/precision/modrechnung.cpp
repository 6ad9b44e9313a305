/*
 * Evaluates an integer term modulo n by recursive descent directly over its text. ModWert creates
 * one Leser per term; control passes from sums through products, signs and powers down to
 * operands, and each level hands back a number already reduced. Exponents run through the same
 * methods with modulo false, so they stay exact. Variables are looked up in the parameter list of
 * termZustand(), which must be set beforehand. Text that does not fit is thrown as Unpassend and
 * reaches the caller as false.
 */
#include "modrechnung.h"

#include <gmpxx.h>

#include "engine/parameter.h"
#include "engine/termzustand.h"

namespace {

// Exact values (exponents) stay below this many bits; larger ones leave the term to Real.
constexpr std::size_t kHoechstBits = 1 << 20;

struct Unpassend {};

// Keeps references to the term and the modulus, so both must outlive it. The position only moves
// forward, so one object reads one term.
class Leser {
public:
  Leser(const std::string& t, const mpz_class& n) : t_(t), n_(n) {}

  mpz_class Ganz(bool modulo) {
    mpz_class r = Summe(modulo);
    Leer();
    // Text left over, such as the "/2" of "6/2", rejects the whole term instead of yielding the
    // value of its beginning.
    if (p_ != t_.size()) throw Unpassend{};
    return r;
  }

private:
  const std::string& t_;
  const mpz_class& n_;
  std::size_t p_ = 0;
  int tiefe_ = 0;

  void Leer() {
    while (p_ < t_.size() && t_[p_] == ' ') ++p_;
  }
  bool Nimm(char c) {
    Leer();
    if (p_ < t_.size() && t_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }
  // mpz_mod never gives a negative result, so after a subtraction 3-5 with n=7 becomes 5.
  void Fertig(mpz_class& v, bool modulo) const {
    if (modulo) mpz_mod(v.get_mpz_t(), v.get_mpz_t(), n_.get_mpz_t());
    else if (mpz_sizeinbase(v.get_mpz_t(), 2) > kHoechstBits) throw Unpassend{};
  }
  static bool Buchstabe(char c) {
    // The cast matters where char is signed: bytes from 0xC0 up would compare as negative.
    // XErsetzen turns x into 0xFE, which has to count as a letter here.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0xC0;
  }
  static bool Ziffer(char c) { return c >= '0' && c <= '9'; }

  mpz_class Summe(bool modulo) {
    mpz_class r = Produkt(modulo);
    for (;;) {
      if (Nimm('+')) r += Produkt(modulo);
      else if (Nimm('-')) r -= Produkt(modulo);
      else return r;
      Fertig(r, modulo);
    }
  }

  mpz_class Produkt(bool modulo) {
    mpz_class r = Vorzeichen(modulo);
    for (;;) {
      Leer();
      const bool mal = Nimm('*');
      // Implicit product: 2a, 2(3), (1+2)(3).
      const bool angrenzend = !mal && p_ < t_.size() && (t_[p_] == '(' || Buchstabe(t_[p_]));
      if (!mal && !angrenzend) return r;
      // After "*" a sign may follow, as in 2*-3. An adjacent factor starts with a bracket or
      // letter and takes its powers first, so 2a^2 is 2*(a^2).
      r *= mal ? Vorzeichen(modulo) : Potenz(modulo);
      Fertig(r, modulo);
    }
  }

  // A sign before an operand binds weaker than its powers: -2^2 = -4.
  mpz_class Vorzeichen(bool modulo) {
    if (Nimm('-')) {
      mpz_class r = -Vorzeichen(modulo);
      Fertig(r, modulo);
      return r;
    }
    if (Nimm('+')) return Vorzeichen(modulo);
    return Potenz(modulo);
  }

  // Powers from the left: 2^3^2 = 64. The exponents are exact.
  mpz_class Potenz(bool modulo) {
    mpz_class r = Operand(modulo);
    while (Nimm('^')) {
      // Reducing the exponent by n would change the result: modulo 7, 2^10 is 2, but 2^3 is 1.
      const mpz_class e = Vorzeichen(false);
      if (sgn(e) < 0) throw Unpassend{};
      if (modulo) {
        mpz_powm(r.get_mpz_t(), r.get_mpz_t(), e.get_mpz_t(), n_.get_mpz_t());
      } else {
        // Base bits times exponent bounds the size of the power from above, so the limit applies
        // before anything large is computed.
        if (!e.fits_ulong_p() || static_cast<double>(mpz_sizeinbase(r.get_mpz_t(), 2)) * e.get_d() > kHoechstBits)
          throw Unpassend{};
        mpz_pow_ui(r.get_mpz_t(), r.get_mpz_t(), e.get_ui());
      }
    }
    return r;
  }

  mpz_class Operand(bool modulo) {
    Leer();
    if (p_ >= t_.size()) throw Unpassend{};
    if (t_[p_] == '(') {
      if (++tiefe_ > 200) throw Unpassend{};
      ++p_;
      mpz_class r = Summe(modulo);
      if (!Nimm(')')) throw Unpassend{};
      --tiefe_;
      return r;
    }
    const std::size_t a = p_;
    if (Ziffer(t_[p_])) {
      while (p_ < t_.size() && Ziffer(t_[p_])) ++p_;
      // Checked before the implicit product can see the letter, so 2e5 is not read as 2 times a
      // variable.
      if (p_ < t_.size() && (t_[p_] == ',' || t_[p_] == '.' || t_[p_] == 'E' || t_[p_] == 'e')) throw Unpassend{};
      mpz_class r(t_.substr(a, p_ - a), 10);
      Fertig(r, modulo);
      return r;
    }
    if (!Buchstabe(t_[p_])) throw Unpassend{};
    while (p_ < t_.size() && (Buchstabe(t_[p_]) || Ziffer(t_[p_]))) ++p_;
    const std::string name = t_.substr(a, p_ - a);
    Leer();
    // A name before a bracket counts as a function call, so a(3) is refused although 2(3) is a
    // product.
    if ((p_ < t_.size() && t_[p_] == '(') || !IstParameter(name)) throw Unpassend{};
    // The sheet stores its values as integer texts in the modulo run.
    const std::string& liste = termZustand().Parameterliste();
    // The leading blank keeps "a=" from matching inside "ba=". In "  a=12  " the match is at 1,
    // the value starts at 1+1+2=4 and ends before the next blank.
    const std::size_t q = liste.find(" " + name + "=");
    const std::size_t anfang = q + name.size() + 2;
    const std::string wert = liste.substr(anfang, liste.find(' ', anfang) - anfang);
    std::size_t i = !wert.empty() && wert[0] == '-' ? 1 : 0;
    if (i == wert.size()) throw Unpassend{};
    for (; i < wert.size(); ++i)
      if (!Ziffer(wert[i])) throw Unpassend{};
    mpz_class r(wert, 10);
    Fertig(r, modulo);
    return r;
  }
};

}  // namespace

// Writes ergebnis only on success; on false it keeps its old value, and ModOderReal goes on to the
// Real engine.
bool ModWert(const std::string& term, long n, long& ergebnis) {
  if (n < 2) return false;
  const mpz_class modul(n);
  try {
    Leser l(term, modul);
    mpz_class r = l.Ganz(true);
    mpz_mod(r.get_mpz_t(), r.get_mpz_t(), modul.get_mpz_t());
    ergebnis = r.get_si();
    return true;
  } catch (const Unpassend&) {
    return false;
  } catch (const std::invalid_argument&) {
    return false;
  }
}
