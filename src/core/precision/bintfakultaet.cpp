// Factorials. Multiplying 2, 3, ..., n in turn at the working precision gives the exact
// integer n!, since the places of an integer are zero. A product tree reaches it with a
// few long products; "Stop" is polled once per leaf.
#include <cmath>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"

using namespace bintintern;

namespace {
constexpr long long kBlatt = 256;

// lo * (lo+1) * ... * hi for 2 <= lo <= hi.
mpz_class Bereich(long long lo, long long hi) {
  if (genauZustand().AbbruchGewuenscht) return 1;
  if (hi - lo < kBlatt) {
    mpz_class m = 1;
    for (long long i = lo; i <= hi; ++i) m *= static_cast<unsigned long>(i);
    Unterbrechen();
    return m;
  }
  const long long mitte = lo + (hi - lo) / 2;
  mpz_class a = Bereich(lo, mitte);
  return a * Bereich(mitte + 1, hi);
}
}  // namespace

bint FestFakultaet(long long n) {
  const long skala = static_cast<long>(Skala());
  if (n < 2) return bint(mpz_class(1), skala);
  // The last product in turn, (n-1)! * n, is the largest and the one the digit bound
  // refuses first. Refuse at once what it would refuse after the whole product.
  const double ziffern = std::lgamma(static_cast<double>(n)) / std::log(10.0);
  if (ziffern > ErlaubteStellen() + 16) ZuGross(std::floor(ziffern) + 1);
  if (Unterbrechen()) return {};
  // GMP's own factorial takes a few milliseconds below this; beyond it the tree polls "Stop".
  mpz_class f;
  if (n < 20000) mpz_fac_ui(f.get_mpz_t(), static_cast<unsigned long>(n - 1));
  else f = Bereich(2, n - 1);
  if (Unterbrechen()) return {};
  return FestMultiplizieren(bint(std::move(f), skala), bint(mpz_class(static_cast<long>(n)), skala));
}
