#pragma once
// Decimal fixed-point numbers of any length on GMP integers. A value v is stored as the
// integer v * 10^Nachkommastellen (the "raw" integer); that integer is kept as m * 10^d, so
// that short numbers at a million places (7, 0,5) stay short and divide as fast as they are.
#include <gmpxx.h>

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/real.h"

namespace bintintern {
struct Quotient;
}

class bint {
  mpz_class m_;
  // A rounded quotient of two short integers keeps itself instead of m_: its digits come
  // straight from long division, and GMP's integer (which needs 10^places) is made only
  // when arithmetic reads it.
  std::shared_ptr<const bintintern::Quotient> quelle_;

public:
  bint() = default;
  // The documented layout: a sign element, then base-10000 limbs, least significant
  // first. Any limb values are accepted; the value is sign * sum limb_i * 10000^(i-1).
  bint(std::initializer_list<long long> zeichenUndLimbs);
  bint(mpz_class mantisse, long zehner) : m_(std::move(mantisse)), d(sgn(m_) == 0 ? 0 : zehner) {}
  // A nonzero quotient (bintquotient.h); its exponent d is 0.
  explicit bint(std::shared_ptr<const bintintern::Quotient> q) : quelle_(std::move(q)) {}

  // The mantissa; a kept quotient computes it on first use.
  const mpz_class& m() const;
  // The sign of the mantissa, without computing a kept quotient.
  int Vorzeichen() const;
  // The kept quotient, or null.
  const bintintern::Quotient* Quelle() const { return quelle_.get(); }

  // Equal values, however they are stored.
  bool operator==(const bint& o) const;

  long d = 0;
};
void PrintTo(const bint& b, std::ostream* os);

// Division by zero, malformed number texts, non-integral or too large exponents,
// values beyond MaxStellen. The sheet catches it per line.
struct BintFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// "Wert zu groß: ... Stellen ...": the integer part outgrows MaxStellen.
struct BintZuGross : BintFehler {
  using BintFehler::BintFehler;
};

struct BintHerkunft;

struct GenauZustand {
  // Working precision in decimal places; the sheet keeps it a multiple of 4.
  int Nachkommastellen = 24;
  // Places the sheet drops when it shows a value (rounding it again); the functions
  // choose their last digits so that this second rounding shows the exact value's digits.
  int Schutzstellen = 0;
  // Set by the sheet's "Stop"; long loops poll it after letting window events run.
  bool AbbruchGewuenscht = false;
  // Upper bound for the integer digits of a product or power; beyond it
  // BintFehler("Wert zu groß ..."). Bounds the work of a single line (fuzzing lowers it).
  long MaxStellen = 4'000'000;
  // The sheet's modulus for its Real run (0: none); keeps its last value.
  long ModulN = 0;
  // Variables of one sheet run, entries "  name=value  " by name length 1, 2, more.
  std::string Namen1, Namen2, NamenLang;
  // Whether BintWertMitSchranke computes error bounds; the sheet turns them off for a line
  // that cannot hold a function value.
  bool Schranken = true;
  // The variables among them that hold a function value, with how they came about
  // (genauherkunft.h); the others hold their text exactly.
  std::map<std::string, std::shared_ptr<BintHerkunft>> Herkuenfte;
};
GenauZustand& genauZustand();
void GenauZustandZuruecksetzen();

// Integer level (raw integers, no scaling).
bint GanzzahlZuBint(long long n);
bint ZiffernZuBint(const std::string& text);
std::string BintZiffern(const bint& b);
// The value is always canonical; kept for the callers of the limb layout.
void Normalisieren(bint& b);
bool BetragKleiner(const bint& a, const bint& b);
bool Gleich(const bint& a, const bint& b);
bool IstNull(const bint& b);
bint BintAddieren(const bint& a, const bint& b);
bint BintSubtrahieren(const bint& a, const bint& b);
// b * n * 10000^k.
bint MalZahlVerschoben(long long n, const bint& b, long k);
bint GanzMultiplizieren(const bint& a, const bint& b);
// b^n for n >= 0, 1 for n <= 0.
bint GanzPotenz(const bint& b, long long n);
// Truncated division: q rounded toward zero, r = a - q*b with the sign of a.
void DivMitRest(const bint& a, const bint& b, bint& q, bint& r);
bint GanzDividieren(const bint& a, const bint& b);

// Fixed point (scaled by 10^Nachkommastellen).
bint RealZuBint(Real x);
bint TextZuBint(const std::string& text);
std::string BintText(const bint& b);
// From one conversion to decimal: BintText(b) and the text of b rounded half away from
// zero to `weniger` places fewer, as BintText at that precision writes it.
void BintTexte(const bint& b, std::size_t weniger, std::string& voll, std::string& gerundet);
bint FestMultiplizieren(const bint& a, const bint& b);
void Divisiondurch10hochFestkommaMitRunden(bint& b);
bint FestDividieren(const bint& a, const bint& b);
bint FestPotenz(const bint& b, const bint& e);
bint FestWurzel(const bint& b);
// n! (1 for n < 2), exactly as multiplying 2, 3, ..., n in turn with FestMultiplizieren.
bint FestFakultaet(long long n);
bint Betrag(const bint& b);
bint Negiert(const bint& b);
