// Screenshot rules on any input: a rectangle that passes the check lies on the screen, and a
// resize either ends within 1..16384 pixels per side or leaves the size alone with a reason.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/termzustand.h"
#include "screenshot/aufnahmebereich.h"
#include "screenshot/bildgroesse.h"
#include "screenshot/rueckwaertszaehler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::int32_t z[10];
  if (groesse < sizeof z) return 0;
  std::memcpy(z, daten, sizeof z);
  const std::string text(reinterpret_cast<const char*>(daten) + sizeof z, groesse - sizeof z);

  const int breite = static_cast<int>(static_cast<std::uint32_t>(z[8]) % 20000);
  const int hoehe = static_cast<int>(static_cast<std::uint32_t>(z[9]) % 20000);
  const Aufnahmebereich b = AufnahmebereichBestimmen({z[0], z[1], z[2], z[3]}, {z[4], z[5], z[6], z[7]}, breite, hoehe);
  if (b.Gueltig() && (b.links < 0 || b.oben < 0 || b.rechts > breite || b.unten > hoehe)) std::abort();

  DezimalzeichenSetzen(z[0] & 1 ? '.' : ',');
  const int w = 1 + static_cast<int>(static_cast<std::uint32_t>(z[2]) % 16384);
  const int h = 1 + static_cast<int>(static_cast<std::uint32_t>(z[3]) % 16384);
  const Bildgroesse g = NeueBildgroesse(w, h, text);
  if (g.ok && (g.breite < 1 || g.breite > GroessteBildseite || g.hoehe < 1 || g.hoehe > GroessteBildseite))
    std::abort();
  if (!g.ok && (g.breite != w || g.hoehe != h || g.meldung.empty())) std::abort();

  const TimerSchritt s = TimerTick(text);
  if (s.aufnehmen && !s.anhalten) std::abort();
  (void)TimerKlick(text);
  return 0;
}
