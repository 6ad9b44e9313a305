#include "primzahlen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <sys/mman.h>

#include "oberflaeche.h"
#include "primsieb.h"

PrimZustand& primZustand() {
  static PrimZustand z;
  return z;
}

void PrimZustandZuruecksetzen() { primZustand() = PrimZustand{}; }

// Filling a large table touches tens of megabytes for the first time; with 4 KiB pages
// the page faults took three times as long as the sieve itself (above all in virtual
// machines), so the kernel is asked for 2 MiB pages where the block covers whole ones.
void* TabellenspeicherHolen(std::size_t bytes) {
  void* block = ::operator new(bytes);
  constexpr std::uintptr_t seite = std::uintptr_t{1} << 21;
  const auto anfang = (reinterpret_cast<std::uintptr_t>(block) + seite - 1) & ~(seite - 1);
  const auto ende = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(seite - 1);
  if (ende > anfang) madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
  return block;
}

namespace {
using u64 = std::uint64_t;

// The cancel window of one long computation: opened only once the computation has run
// for a while, refreshed at a fixed pace, closed when the computation ends.
class Abbruchkontrolle {
public:
  Abbruchkontrolle() : start_(Uhr::now()) {}
  ~Abbruchkontrolle() {
    if (offen_) {
      primZustand().AbbruchfensterOffen = false;
      oberflaeche().AbbruchfensterZeigen(false);
    }
  }
  // False once the user has cancelled.
  bool Weitermachen(u64 primanzahl) {
    PrimZustand& z = primZustand();
    const auto jetzt = Uhr::now();
    if (!offen_) {
      if (std::chrono::duration<double>(jetzt - start_).count() < z.AbbruchfensterNachSekunden) return true;
      offen_ = true;
      z.AbbruchAngefordert = false;
      z.AbbruchfensterOffen = true;
      oberflaeche().AbbruchfensterZeigen(true);
    } else if (std::chrono::duration<double>(jetzt - letzte_).count() < z.AbbruchfensterTakt) {
      return !z.AbbruchAngefordert;
    }
    letzte_ = jetzt;
    oberflaeche().AbbruchfensterText(std::to_string(primanzahl));
    oberflaeche().Nachrichten();
    return !z.AbbruchAngefordert;
  }

private:
  using Uhr = std::chrono::steady_clock;
  Uhr::time_point start_, letzte_;
  bool offen_ = false;
};

// The table fill sieves first-level-cache segments; counting, which keeps nothing but a
// count, takes larger ones so that the base primes beyond the segment cost less.
constexpr std::size_t tabellenSegment = Primsieb::StandardSegment;
constexpr std::size_t zaehlSegment = 8 * Primsieb::StandardSegment;

// Grows the table until it has index i or reaches TabelleMax; false if cancelled.
bool TabelleErweitern(u64 i, Abbruchkontrolle& kontrolle) {
  PrimZustand& z = primZustand();
  auto& t = z.Primtabelle;
  const std::size_t grenze = std::min<std::size_t>(z.TabelleMax, i + 1);
  Primsieb sieb(t.back() + 1, tabellenSegment);
  // Geometric growth (callers often ask for one prime after the other), with room for
  // the rest of the last segment, so that the table is never copied on the way.
  const std::size_t platz = grenze + sieb.Platzbedarf();
  if (platz > t.capacity()) t.reserve(std::max(platz, std::min(2 * t.capacity(), z.TabelleMax + sieb.Platzbedarf())));
  while (t.size() < grenze) {
    sieb.Sieben();
    // The table holds 32-bit entries: it ends below 2^32.
    if (sieb.Ende() - 1 > std::numeric_limits<uint32_t>::max()) {
      z.TabelleMax = t.size();
      break;
    }
    const std::size_t alt = t.size();
    t.resize(alt + sieb.Platzbedarf());
    const std::size_t n = sieb.Schreiben(t.data() + alt);
    t.resize(std::min(alt + n, z.TabelleMax));
    if (t.size() < grenze && !kontrolle.Weitermachen(t.size() - 1)) return false;
  }
  return true;
}

// The prime with index i beyond the table, by counting; 0 if cancelled.
u64 Zaehlen(u64 i, Abbruchkontrolle& kontrolle) {
  PrimZustand& z = primZustand();
  if (z.ZaehlPosition == 0 || i <= z.ZaehlIndex) {
    z.ZaehlPosition = z.Primtabelle.back() + 1;
    z.ZaehlIndex = z.Primtabelle.size() - 1;
  }
  Primsieb sieb(z.ZaehlPosition, zaehlSegment);
  for (;;) {
    sieb.Sieben();
    const std::size_t n = sieb.Anzahl();
    if (z.ZaehlIndex + n >= i) return sieb.Kte(i - z.ZaehlIndex - 1);
    z.ZaehlIndex += n;
    z.ZaehlPosition = sieb.Ende();
    if (!kontrolle.Weitermachen(z.ZaehlIndex)) return 0;
  }
}
}  // namespace

std::uint64_t Primzahl(long long i) {
  if (i < 0) return 0;
  PrimZustand& z = primZustand();
  const u64 index = static_cast<u64>(i);
  if (index < z.Primtabelle.size()) return z.Primtabelle[index];
  // A window event during a refresh must not grow the table under the running sieve.
  if (z.Rechnet) return 0;
  struct Markierung {
    bool& m;
    explicit Markierung(bool& b) : m(b) { m = true; }
    ~Markierung() { m = false; }
  } rechnet(z.Rechnet);
  Abbruchkontrolle kontrolle;
  if (!TabelleErweitern(index, kontrolle)) return 0;
  if (index < z.Primtabelle.size()) return z.Primtabelle[index];
  return Zaehlen(index, kontrolle);
}

Real PrZ(Real v) {
  if (!(v >= 1 && v <= 2147483647.0L)) return 0;
  return static_cast<Real>(Primzahl(std::llround(v) - 1));
}
