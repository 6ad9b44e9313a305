// libFuzzer target: any bytes as a complex worksheet. The first byte picks the settings,
// the rest is split into lines at line breaks. Neither the whole sheet nor the text as
// one term may crash or hang; the guards must leave the evaluation depth at zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "worksheet/blattziel.h"
#include "worksheet/blattzustand.h"
#include "worksheet/komplex.h"
#include "worksheet/komplexblatt.h"
#include "worksheet/komplextermwert.h"
#include "worksheet/rechenblatt.h"
#include "fuzzprotokoll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 1) return 0;
  const uint8_t wahl = daten[0];
  std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

  auto primzahlen = std::move(blattZustand().Primzahlen);
  BlattZustandZuruecksetzen();
  if (primzahlen.size() > 2) blattZustand().Primzahlen = std::move(primzahlen);
  TermZustandZuruecksetzen();
  termZustand().Zufall.seed(7);
  KomplexVariablenLeeren();
  DezimalzeichenSetzen((wahl & 1) ? '.' : ',');
  auto& z = blattZustand();
  const Real toleranzen[] = {1e-15L, 1e-18L, 1e-9L, 1e-3L};
  z.maxFehler = toleranzen[(wahl >> 1) & 3];
  z.Ergebnisformat = (wahl & 8) ? "0.####################" : "0.#########";
  ui.StandardAntwort = (wahl & 16) != 0;

  Komplexblatt blatt;
  blatt.eingabe = ZeilenTeilen(text);
  const size_t zeilen = blatt.eingabe.size();
  KomplexblattBerechnen(blatt);
  if (z.tiefe != 0 || BlattzielLaeuft()) std::abort();
  if (blatt.werte.size() > zeilen + 1 || blatt.terme.size() > zeilen) std::abort();

  // The whole text as one prepared term: only arithmetic errors and the guards may throw.
  std::vector<std::string> werte, terme;
  {
    const Blattziel ziel{&werte, &terme, {}};
    BlattzielAktiv aktiv(ziel);
    try {
      Komplex w = KomplexTermWert(KomplexVorbereitung(text));
      (void)KomplexText(w);
      (void)KomplexTermZumWert(w);
    } catch (const std::exception&) {
    }
  }
  if (z.tiefe != 0) std::abort();
  ui.Protokoll.clear();
  return 0;
}
