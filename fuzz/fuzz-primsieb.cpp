// The wheel sieve from any start and with any segment length against Miller-Rabin: every
// number of the sieved segments, the count, the k-th prime and the 32-bit writer.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/primsieb.h"
#include "engine/primzahlen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 10) return 0;
  std::uint64_t von;
  std::memcpy(&von, daten, 8);
  von &= (std::uint64_t{1} << 40) - 1;
  const std::size_t segmentBytes = 8 * (1 + daten[8] % 64);
  const int segmente = 1 + daten[9] % 3;

  Primsieb sieb(von, segmentBytes);
  std::uint64_t anfang = von;
  std::vector<std::uint64_t> primzahlen;
  for (int s = 0; s < segmente; ++s) {
    sieb.Sieben();
    primzahlen.clear();
    sieb.JedePrimzahl([&](std::uint64_t p) { primzahlen.push_back(p); });
    std::size_t k = 0;
    for (std::uint64_t n = anfang; n < sieb.Ende(); ++n)
      if (IstPrimzahl64(n) && (k >= primzahlen.size() || primzahlen[k++] != n)) __builtin_trap();
    if (k != primzahlen.size() || sieb.Anzahl() != k) __builtin_trap();
    if (k && (sieb.Kte(0) != primzahlen[0] || sieb.Kte(k - 1) != primzahlen[k - 1] || sieb.Kte(k / 2) != primzahlen[k / 2]))
      __builtin_trap();
    if (sieb.Ende() <= (std::uint64_t{1} << 32)) {
      std::vector<std::uint32_t> tabelle(sieb.Platzbedarf());
      if (sieb.Schreiben(tabelle.data()) != k) __builtin_trap();
      for (std::size_t i = 0; i < k; ++i)
        if (tabelle[i] != primzahlen[i]) __builtin_trap();
    }
    anfang = sieb.Ende();
  }
  return 0;
}
