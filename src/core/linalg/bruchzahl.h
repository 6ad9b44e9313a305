#pragma once
// Exact rational numbers on GMP for the tasks that must not round: a system typed with
// integers and fractions is eliminated without a single rounding step.
#include <gmp.h>

#include <optional>
#include <string>

#include "engine/real.h"

class Bruchzahl {
public:
  Bruchzahl() { mpq_init(q_); }
  Bruchzahl(long zaehler, unsigned long nenner = 1) {
    mpq_init(q_);
    mpq_set_si(q_, zaehler, nenner);
    mpq_canonicalize(q_);
  }
  Bruchzahl(const Bruchzahl& b) {
    mpq_init(q_);
    mpq_set(q_, b.q_);
  }
  Bruchzahl(Bruchzahl&& b) noexcept {
    mpq_init(q_);
    mpq_swap(q_, b.q_);
  }
  Bruchzahl& operator=(const Bruchzahl& b) {
    mpq_set(q_, b.q_);
    return *this;
  }
  Bruchzahl& operator=(Bruchzahl&& b) noexcept {
    mpq_swap(q_, b.q_);
    return *this;
  }
  ~Bruchzahl() { mpq_clear(q_); }

  friend Bruchzahl operator+(const Bruchzahl& a, const Bruchzahl& b) { return Verknuepft(mpq_add, a, b); }
  friend Bruchzahl operator-(const Bruchzahl& a, const Bruchzahl& b) { return Verknuepft(mpq_sub, a, b); }
  friend Bruchzahl operator*(const Bruchzahl& a, const Bruchzahl& b) { return Verknuepft(mpq_mul, a, b); }
  // The caller makes sure that b is not 0.
  friend Bruchzahl operator/(const Bruchzahl& a, const Bruchzahl& b) { return Verknuepft(mpq_div, a, b); }
  Bruchzahl operator-() const {
    Bruchzahl r;
    mpq_neg(r.q_, q_);
    return r;
  }
  Bruchzahl& operator+=(const Bruchzahl& b) { return *this = *this + b; }
  Bruchzahl& operator-=(const Bruchzahl& b) { return *this = *this - b; }
  Bruchzahl& operator*=(const Bruchzahl& b) { return *this = *this * b; }
  Bruchzahl& operator/=(const Bruchzahl& b) { return *this = *this / b; }
  friend bool operator==(const Bruchzahl& a, const Bruchzahl& b) { return mpq_equal(a.q_, b.q_) != 0; }
  friend bool operator<(const Bruchzahl& a, const Bruchzahl& b) { return mpq_cmp(a.q_, b.q_) < 0; }

  int Vorzeichen() const { return mpq_sgn(q_); }
  bool IstNull() const { return Vorzeichen() == 0; }
  bool IstGanz() const { return mpz_cmp_ui(mpq_denref(q_), 1) == 0; }
  Bruchzahl Betrag() const { return Vorzeichen() < 0 ? -*this : *this; }
  const mpz_t& Zaehler() const { return reinterpret_cast<const mpz_t&>(*mpq_numref(q_)); }
  const mpz_t& Nenner() const { return reinterpret_cast<const mpz_t&>(*mpq_denref(q_)); }
  // The nearest long double below or at the value's magnitude (off by at most one unit in the
  // last place), for decimal texts and the engine.
  Real ZuReal() const;
  // "-46/11", "7928": numerator and denominator without digit groups.
  std::string Text() const;
  // Multiplies by an integer given as mpz.
  Bruchzahl MalGanz(const mpz_t g) const;
  Bruchzahl DurchGanz(const mpz_t g) const;

private:
  mpq_t q_;
  static Bruchzahl Verknuepft(void (*op)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Bruchzahl& a, const Bruchzahl& b) {
    Bruchzahl r;
    op(r.q_, a.q_, b.q_);
    return r;
  }
};

// The exact value of a term made of integers, "+", "-", "*", "/", brackets and mixed numbers
// ("1'1/2"); nothing for anything else (a decimal, a function, a name, a division by 0).
std::optional<Bruchzahl> BruchzahlLesen(const std::string& term);
