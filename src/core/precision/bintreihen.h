#pragma once
// Binary fixed point for the functions: an mpz X stands for X / 2^bits. Series by binary
// splitting give the constants; every routine is exact to a few units of the last bit.
#include <gmpxx.h>

#include <string>

namespace bintreihen {

// Thrown out of long loops once "Stop" is pressed; the callers turn it into 0.
struct Abgebrochen {};

// Polls "Stop" (throws Abgebrochen) and shows the operation in the caption, with the
// percentage of its work done when `ganz` > 0.
void Fortschritt(const std::string& was, double teil, double ganz);

// pi, e, ln 2 and ln 10 at 2^-bits, each within 4 units; the last result of each is kept.
mpz_class Pi(long bits);
mpz_class E(long bits);
mpz_class Ln2(long bits);
mpz_class Ln10(long bits);
// Forgets the kept constants (a reset of the sheet's state).
void VorratLeeren();
// atanh(1/x) (alternierend: arctan(1/x)) at 2^-bits within 2 units, x >= 2.
mpz_class AtanhKehrwert(unsigned long x, long bits, bool alternierend);

// a*b at 2^-bits, truncated toward zero (so that a series of shrinking terms reaches 0).
inline mpz_class Mal(const mpz_class& a, const mpz_class& b, long bits) {
  mpz_class r = a * b;
  mpz_tdiv_q_2exp(r.get_mpz_t(), r.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
  return r;
}

}  // namespace bintreihen
