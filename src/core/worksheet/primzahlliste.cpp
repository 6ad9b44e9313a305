#include "primzahlliste.h"

#include <stdexcept>

#include "blattzustand.h"

std::int64_t PrimzahlNr(std::int64_t i) {
  if (i < 0 || i > PrimzahlNrGrenze) throw std::out_of_range("PrimzahlNr");
  auto& p = blattZustand().Primzahlen;
  while (static_cast<std::int64_t>(p.size()) <= i) {
    if (p.size() == p.capacity()) p.reserve(p.size() + 500);
    std::int64_t c = p.back() + 2;
    for (;; c += 2) {
      bool prim = true;
      // Odd candidates only, so the stored 2 is never needed as a divisor.
      for (size_t j = 1; j < p.size() && p[j] * p[j] <= c; ++j) {
        if (c % p[j] == 0) {
          prim = false;
          break;
        }
      }
      if (prim) break;
    }
    p.push_back(c);
  }
  return p[static_cast<size_t>(i)];
}
