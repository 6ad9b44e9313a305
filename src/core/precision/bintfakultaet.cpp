// Factorials. Multiplying 2, 3, ..., n in turn at the working precision gives the exact
// integer n!, since the places of an integer are zero. A product tree of word-sized
// partial products reaches it with a few long products instead of n short ones.
#include <cmath>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"

using namespace bintintern;

namespace {

// Numbers per leaf of the tree; "Stop" is polled once per leaf.
constexpr long long kBlatt = 64;

// lo * (lo+1) * ... * hi for 2 <= lo <= hi.
Mag Bereich(long long lo, long long hi) {
  if (genauZustand().AbbruchGewuenscht) return {1};
  if (hi - lo < kBlatt) {
    Mag m{1};
    std::uint64_t w = 1;
    for (long long i = lo; i <= hi; ++i) {
      const auto f = static_cast<std::uint64_t>(i);
      if (w > kWortGrenze / f) {
        MalWort(m, w);
        w = 1;
      }
      w *= f;
    }
    MalWort(m, w);
    Unterbrechen();
    return m;
  }
  const long long mitte = lo + (hi - lo) / 2;
  Mag a = Bereich(lo, mitte), b = Bereich(mitte + 1, hi);
  return Produkt(a.data(), a.size(), b.data(), b.size());
}

std::size_t Limbs(long long n) {
  std::size_t l = 0;
  for (; n > 0; n /= kBasis) ++l;
  return l;
}

}  // namespace

bint FestFakultaet(long long n) {
  const std::size_t k = static_cast<std::size_t>(std::max(0, genauZustand().Nachkommastellen)) / 4;
  bint r = GanzzahlZuBint(1);
  r.insert(r.begin() + 1, k, 0);
  if (n < 2) return r;
  // Multiplying in turn, the last product (n-1)! * n is the largest and the one the digit
  // bound refuses first. Refuse at once what it would refuse after the whole tree.
  const double ziffern = std::lgamma(static_cast<double>(n)) / std::log(10.0);
  if (ziffern - 1 + 4.0 * static_cast<double>(Limbs(n) + 2 * k) > ErlaubteStellen()) throw BintFehler("Wert zu groß"_cp);
  if (n > 2) {
    Mag p = Bereich(2, n - 1);
    p.insert(p.begin(), k, 0);
    r = AusBetrag(1, std::move(p));
  }
  bint faktor = GanzzahlZuBint(n);
  faktor.insert(faktor.begin() + 1, k, 0);
  return FestMultiplizieren(r, faktor);
}
