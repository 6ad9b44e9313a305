#pragma once
// Limb-level helpers shared by the bint files. A magnitude is a vector of base-10000
// limbs (least significant first) without the sign element.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bint.h"

namespace bintintern {

constexpr std::int32_t kBasis = 10000;
using Mag = std::vector<std::int32_t>;

inline std::size_t OhneNullen(const std::int32_t* a, std::size_t n) {
  while (n > 0 && a[n - 1] == 0) --n;
  return n;
}
inline void Kuerzen(Mag& m) { m.resize(OhneNullen(m.data(), m.size())); }

// Magnitude of a normalised bint (empty for zero).
Mag Betragsteil(const bint& b);
// Sign and magnitude back to a normalised bint; zero always gets the sign +1.
bint AusBetrag(int vorzeichen, Mag m);
inline int Vorzeichen(const bint& b) { return (!b.empty() && b[0] < 0) ? -1 : 1; }

// -1, 0, 1.
int Vergleich(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb);
Mag Summe(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb);
// a - b for a >= b.
Mag Differenz(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb);
// Exact product, trimmed.
Mag Produkt(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb);
// Truncated quotient and remainder of magnitudes; either pointer may be null.
void Teilen(const Mag& u, const Mag& v, Mag* q, Mag* r);
// The limbs x[0 .. n) with `nullen` zero limbs below them, divided by one limb d (1 ..
// 9999): q[0 .. n + nullen) gets the quotient, the remainder is returned. Polls "Stop"
// on long runs and leaves the rest of q as it was once it is pressed.
std::uint32_t DurchLimb(const std::int32_t* x, std::size_t n, std::size_t nullen, std::uint32_t d, std::int32_t* q);
// m *= w for 0 < w <= kWortGrenze.
constexpr std::uint64_t kWortGrenze = 100'000'000'000'000ULL;
void MalWort(Mag& m, std::uint64_t w);

// Decimal digits of the magnitude m[0 .. n) (n trimmed; "0" for n == 0) appended to s.
void ZiffernAnhaengen(std::string& s, const std::int32_t* m, std::size_t n);

// Lets window events run and reports whether the user asked to stop.
bool Unterbrechen();
// Throws BintFehler("Wert zu groß") if a result of that many limbs exceeds MaxStellen.
void Groessepruefen(std::size_t limbs);
// The digits Groessepruefen lets a result have.
double ErlaubteStellen();

}  // namespace bintintern
