// Any Real, including NaN, infinities and denormals, through the fraction, root and
// factorisation texts: no crash, no hang, and factorisations that multiply back.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/brueche.h"
#include "engine/primzahlen.h"
#include "engine/termzustand.h"
#include "engine/wurzeltext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 10) return 0;
  Real x;
  std::memcpy(&x, daten, 10);
  DezimalzeichenSetzen(groesse > 10 && (daten[10] & 1) ? '.' : ',');

  BruchText(x);
  GemischtText(x);
  BruchZusatz(x);
  WurzelZusatz(x);
  ExaktText3(x);
  Real z, n;
  Kettenbruch(z, n, 1e-12L, x);
  GgT(x, 12);
  KleinsterPrimteiler(x);

  const std::string t = PFZText(x);
  // For integers below 2^64 the factors must give the number back exactly.
  const Real a = std::fabs(x);
  if (std::isfinite(a) && a >= 2 && a < 18446744073709551616.0L && a == std::floor(a)) {
    Real produkt = 1;
    std::size_t pos = t[0] == '-' ? 1 : 0;
    while (pos < t.size() && t[pos] != '(') {
      std::size_t ende = t.find_first_of("*(", pos);
      if (ende == std::string::npos) ende = t.size();
      produkt *= static_cast<Real>(std::stoull(t.substr(pos, ende - pos)));
      pos = ende < t.size() && t[ende] == '*' ? ende + 1 : ende;
    }
    if (produkt != a) __builtin_trap();
  }
  if (x >= 1 && x <= 100000) PrZ(x);
  return 0;
}
