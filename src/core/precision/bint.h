#pragma once
// Decimal fixed-point numbers of any length. A bint is an array of 32-bit integers:
// element 0 the sign (+1 or -1), then base-10000 limbs, least significant first.
// A value v is stored as the integer v * 10^Nachkommastellen.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/real.h"

using bint = std::vector<std::int32_t>;

// Division by zero, malformed number texts, non-integral or too large exponents,
// values beyond MaxStellen. The sheet catches it per line.
struct BintFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct GenauZustand {
  // Working precision in decimal places; the sheet keeps it a multiple of 4.
  int Nachkommastellen = 24;
  // Set by the sheet's "Stop"; long loops poll it after letting window events run.
  bool AbbruchGewuenscht = false;
  // Upper bound for the integer digits of a product or power; beyond it
  // BintFehler("Wert zu groß"). Bounds the work of a single line (fuzzing lowers it).
  long MaxStellen = 4'000'000;
  // The sheet's modulus for its Real run (0: none); keeps its last value.
  long ModulN = 0;
  // Variables of one sheet run, entries "  name=value  " by name length 1, 2, more.
  std::string Namen1, Namen2, NamenLang;
};
GenauZustand& genauZustand();
void GenauZustandZuruecksetzen();

// Integer level (raw integers, no scaling).
bint GanzzahlZuBint(long long n);
bint ZiffernZuBint(const std::string& text);
std::string BintZiffern(const bint& b);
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
bint FestMultiplizieren(const bint& a, const bint& b);
void Divisiondurch10hochFestkommaMitRunden(bint& b);
bint FestDividieren(const bint& a, const bint& b);
bint FestPotenz(const bint& b, const bint& e);
bint FestWurzel(const bint& b);
// n! (1 for n < 2), exactly as multiplying 2, 3, ..., n in turn with FestMultiplizieren.
bint FestFakultaet(long long n);
bint Betrag(const bint& b);
