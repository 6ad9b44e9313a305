// libFuzzer target: any bytes as the task field. The first byte picks the mode and the
// decimal separator, the second "Rechnen" or one of the task menu items; the rest is the
// field. The task, "Zeichne" and both kinds of sub-task on the same text must neither
// crash nor hang, and the sub-tasks must hand back the field as their contract says.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "linalg/aufgabenfenster.h"
#include "linalg/aufgabenmenue.h"
#include "shell/modulkennung.h"

namespace {
// Every question is answered No, so lists that ask "Weitermachen?" end.
struct Antwortet_Nein : ProtokollOberflaeche {
  Antwortet_Nein() { StandardAntwort = false; }
};

std::vector<const Menuepunkt*> alleMenuepunkte() {
  std::vector<const Menuepunkt*> punkte;
  for (const Aufgabenmenue& m : Aufgabenmenues())
    for (const Menuepunkt& p : m.punkte)
      if (*p.name) punkte.push_back(&p);
  return punkte;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static Antwortet_Nein ui;
  static const std::vector<const Menuepunkt*> punkte = alleMenuepunkte();
  static bool bereit = [] {
    OberflaecheSetzen(&ui);
    // Nothing a task does may reach the user's state files.
    const std::string ordner = "/tmp/quorbel-fuzz-aufgabe-" + std::to_string(::getpid());
    ::setenv("QUORBEL_ZUSTAND", ordner.c_str(), 1);
    return true;
  }();
  (void)bereit;
  if (groesse < 2) return 0;
  const uint8_t wahl = daten[0], aktion = daten[1];
  const std::string text(reinterpret_cast<const char*>(daten + 2), groesse - 2);

  TermZustandZuruecksetzen();
  termZustand().Zufall.seed(7);
  DezimalzeichenSetzen((wahl & 8) ? '.' : ',');
  const char modus = "lqgka"[(wahl & 7) % 5];
  Modulkennung() = modus;

  Aufgabenfenster f;
  f.Modus = modus;
  f.Rundengrenze = 2000;
  f.Feld = ZeilenTeilen(text);
  f.Aufgabencode = AufgabencodeBeimOeffnen(f.Feld, modus == 'k' ? 62 : 0);
  std::vector<std::string> gezeichnet;
  f.ZeichnenUebergeben = [&](const std::vector<std::string>& z) { gezeichnet = z; };

  Abgesichert([&] {
    if (aktion < 128)
      RechnenKlick(f);
    else
      MenuepunktKlick(f, punkte[(aktion - 128u) % punkte.size()]->name);
  });
  Abgesichert([&] { ZeichneKlick(f); });
  if (gezeichnet.size() > f.Feld.size()) std::abort();

  const std::vector<std::string> vorher = f.Feld;
  const int code = f.Aufgabencode;
  bool ganz = false;
  Abgesichert([&] {
    TeilaufgabeAnhaengen(f, text, code);
    ganz = true;
  });
  if (f.Aufgabencode != code || !f.Zeilenwerte.empty()) std::abort();
  if (f.Feld.size() < vorher.size() || !std::equal(vorher.begin(), vorher.end(), f.Feld.begin())) std::abort();
  if (!ganz && f.Feld != vorher) std::abort();

  const std::vector<std::string> davor = f.Feld;
  Abgesichert([&] { TeilaufgabeRechnen(f, text, code, {{1, {1, 2, 3}}}); });
  if (f.Feld != davor || !f.Zeilenwerte.empty()) std::abort();
  ui.Protokoll.clear();
  return 0;
}
