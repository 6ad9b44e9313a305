#include "primzahlliste.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "blattzustand.h"

// The list grows by sieving the numbers above its last prime p up to at most p²: the
// stored primes then decide every candidate, so the list is the same as candidate-by-
// candidate trial division would give, only without a division per candidate and prime.
std::int64_t PrimzahlNr(std::int64_t i) {
  if (i < 0 || i > PrimzahlNrGrenze) throw std::out_of_range("PrimzahlNr");
  auto& p = blattZustand().Primzahlen;
  std::vector<char> zusammengesetzt;
  while (static_cast<std::int64_t>(p.size()) <= i) {
    const std::int64_t letzte = p.back();
    const std::int64_t von = letzte + 1;
    const std::int64_t bis = std::min(letzte * letzte, letzte + std::max<std::int64_t>(letzte, 65536));
    zusammengesetzt.assign(static_cast<size_t>(bis - von + 1), 0);
    for (size_t j = 0; j < p.size() && p[j] * p[j] <= bis; ++j) {
      const std::int64_t q = p[j];
      for (std::int64_t m = std::max(q * q, (von + q - 1) / q * q); m <= bis; m += q)
        zusammengesetzt[static_cast<size_t>(m - von)] = 1;
    }
    for (std::int64_t v = von; v <= bis && static_cast<std::int64_t>(p.size()) <= i; ++v) {
      if (zusammengesetzt[static_cast<size_t>(v - von)]) continue;
      // Storage grows in whole steps of 500 entries, doubling, so that a long list is
      // not copied once per step.
      if (p.size() == p.capacity()) p.reserve((p.size() * 2 / 500 + 1) * 500);
      p.push_back(v);
    }
  }
  return p[static_cast<size_t>(i)];
}
