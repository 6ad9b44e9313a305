// libFuzzer target: any bytes as a worksheet. The first byte picks the settings, the
// rest is split into a preset and an input column at the first NUL byte and into lines
// at line breaks. Neither the whole sheet nor the text as one term may crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattziel.h"
#include "worksheet/blattzustand.h"
#include "worksheet/rechenblatt.h"
#include "fuzzprotokoll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 1) return 0;
  const uint8_t wahl = daten[0];
  std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

  // Keep the primes between runs: building them is the one slow step, and it is bounded.
  auto primzahlen = std::move(blattZustand().Primzahlen);
  BlattZustandZuruecksetzen();
  if (primzahlen.size() > 2) blattZustand().Primzahlen = std::move(primzahlen);
  TermZustandZuruecksetzen();
  termZustand().Zufall.seed(7);
  DezimalzeichenSetzen((wahl & 1) ? '.' : ',');
  auto& z = blattZustand();
  z.gemischt = (wahl & 2) != 0;
  const Real toleranzen[] = {1e-15L, 1e-18L, 1e-9L, 1e-3L};
  z.maxFehler = toleranzen[(wahl >> 2) & 3];
  z.Ergebnisformat = (wahl & 16) ? "0.####################" : "0.#########";

  Rechenblatt blatt;
  size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    blatt.vorgabe = ZeilenTeilen(text.substr(0, nul));
    blatt.eingabe = ZeilenTeilen(text.substr(nul + 1));
  } else {
    blatt.eingabe = ZeilenTeilen(text);
  }
  BlattBerechnen(blatt);
  if (z.tiefe != 0 || BlattzielLaeuft() || z.fehlerStumm != 0) std::abort();
  if (blatt.werte.size() > blatt.eingabe.size() + 1) std::abort();

  // The whole text as one term: only the sheet's guards may throw.
  {
    const Blattziel ziel{&blatt.werte, &blatt.terme, {}};
    BlattzielAktiv aktiv(ziel);
    try {
      (void)BlattTermWert(text);
    } catch (const std::exception&) {
    }
  }
  if (z.tiefe != 0) std::abort();
  ui.Protokoll.clear();
  return 0;
}
