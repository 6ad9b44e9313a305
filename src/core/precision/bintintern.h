#pragma once
// Helpers shared by the bint files.
#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>

#include "bint.h"

namespace bintintern {

// 10^n, the few exponents of a run kept ready (a million places make 10^n a long number).
const mpz_class& Zehnhoch(unsigned long n);
// The raw integer m * 10^d.
mpz_class Roh(const bint& b);
// The decimal exponent of the arithmetic: the places rounded down to whole limbs.
unsigned long Skala();
// Both raw integers at the smaller exponent of the two, which is returned.
long Angleichen(const bint& a, const bint& b, mpz_class& x, mpz_class& y);
// q := n / t rounded half away from zero.
void RundTeilen(mpz_class& q, const mpz_class& n, const mpz_class& t);
// b rounded to a multiple of 10^s and divided by it (half away from zero).
mpz_class OhneStellen(const bint& b, unsigned long s);
// "1" added to a digit text.
void Erhoehen(std::string& z);
// Decimal digits of |m| (no sign), "0" for zero. Very long numbers are split so that
// "Stop" is felt while they are written; after a stop the text is incomplete. The text has
// room for `platz` characters.
std::string Dezimal(const mpz_class& m, std::size_t platz = 0);
// Digits of the raw integer (mantissa digits and d zeros), without the sign; GMP's count,
// which may be one too large.
double Stellenzahl(const bint& b);

// Lets window events run and reports whether the user asked to stop.
bool Unterbrechen();
// Lets window events run before work on numbers of that many bits, so that "Stop" lands
// between the long steps; true if the user asked to stop.
bool VorLangerArbeit(std::size_t bits);
// Throws BintZuGross if the raw product of a and b may exceed the digits the sheet holds.
void Groessepruefen(const bint& a, const bint& b);
// The exact digit count of the raw integer.
double GenaueStellenzahl(const bint& b);
// BintFehler("Wert zu groß") naming the integer digits of the refused value.
[[noreturn]] void ZuGross(double vorKommaStellen);
// The digits Groessepruefen lets a result have.
double ErlaubteStellen();
// The integer a value's text shows (BintText) when it is a 32-bit one; nothing for any other text.
std::optional<long long> Int32AusText(const std::string& text);

}  // namespace bintintern
