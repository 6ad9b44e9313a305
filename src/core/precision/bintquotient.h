#pragma once
// A quotient of two short integers at many places, round(zaehler * 10^e / nenner) half away
// from zero, kept as that. Its decimal digits come from long division in O(e), where GMP
// would first build 10^e and then convert the binary quotient back to decimal; the binary
// mantissa is made only when arithmetic asks for it.
#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace bintintern {

struct Quotient {
  bool negativ = false;
  std::uint64_t zaehler = 0;  // > 0
  std::uint64_t nenner = 1;   // > 0
  unsigned long e = 0;        // large enough that the quotient is not zero

  // GMP's integer of the quotient, made on first use.
  const mpz_class& Mantisse() const;
  // The same quotient with the given sign (its integer made again when asked for).
  Quotient MitVorzeichen(bool n) const {
    Quotient q;
    q.negativ = n;
    q.zaehler = zaehler;
    q.nenner = nenner;
    q.e = e;
    return q;
  }

private:
  mutable mpz_class mantisse_;
  mutable bool gemacht_ = false;
};

// Below this many places the quotient is made by GMP at once: it is cheap there, and a
// kept quotient needs at least 20 places to be nonzero for any 64-bit divisor.
constexpr unsigned long kQuotientAbStellen = 64;

// Decimal digits of round(zaehler * 10^e / nenner), half up, without leading zeros ("0" for
// zero); nenner > 0. The text has room for `platz` characters.
std::string QuotientZiffern(std::uint64_t zaehler, std::uint64_t nenner, unsigned long e, std::size_t platz = 0);

// The sheet's layout of the quotient at e places, before it drops trailing zeros: sign,
// integer digits ("0" for none), the point `komma`, the e places. Empty where the rounding
// carries into the integer digits.
std::string QuotientText(const Quotient& q, char komma);

}  // namespace bintintern
