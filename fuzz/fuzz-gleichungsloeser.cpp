// libFuzzer target: the equation solver on any equation, interval and step. The first byte
// picks the settings, the rest holds equation, minimum, maximum and step separated by NUL
// bytes. No crash, no hang (a run is stopped after a bounded number of steps, as the
// window's "Stop" does), output only in the shape the sheet expects, and solutions that
// lie in the scanned interval.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattziel.h"
#include "worksheet/blattzustand.h"
#include "worksheet/gleichungsloeser.h"
#include "fuzzprotokoll.h"

namespace {

std::vector<std::string> Felder(const std::string& text) {
  std::vector<std::string> f;
  size_t anfang = 0;
  for (;;) {
    const size_t nul = text.find('\0', anfang);
    f.push_back(text.substr(anfang, nul - anfang));
    if (nul == std::string::npos) break;
    anfang = nul + 1;
  }
  return f;
}

// The value a solution line "x=..." or "x7=..." stands for; false when its text is not a
// plain term (mixed numbers, warnings are cut off first).
bool LoesungsWert(const std::string& zeile, Real& x) {
  const size_t gleich = zeile.find('=');
  if (gleich == std::string::npos) return false;
  std::string term = zeile.substr(gleich + 1);
  term = term.substr(0, term.find("  "));
  if (term.find(' ') != std::string::npos) return false;
  try {
    x = BlattTermWert(term);
  } catch (const std::exception&) {
    return false;
  }
  return std::isfinite(x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 1 || groesse > 600) return 0;
  const uint8_t wahl = daten[0];
  const std::vector<std::string> f =
      Felder(std::string(reinterpret_cast<const char*>(daten + 1), groesse - 1));

  // Keep the primes between runs: building them is the one slow step, and it is bounded.
  auto primzahlen = std::move(blattZustand().Primzahlen);
  BlattZustandZuruecksetzen();
  if (primzahlen.size() > 2) blattZustand().Primzahlen = std::move(primzahlen);
  BlattVariablenLeeren();
  TermZustandZuruecksetzen();
  termZustand().Zufall.seed(7);
  DezimalzeichenSetzen((wahl & 1) ? '.' : ',');
  auto& z = blattZustand();
  z.gemischt = (wahl & 2) != 0;
  const Real toleranzen[] = {1e-15L, 1e-18L, 1e-9L, 1e-3L};
  z.maxFehler = toleranzen[(wahl >> 2) & 3];

  Gleichungsloeser g;
  g.gleichung = f[0];
  if (f.size() > 1) g.minimum = f[1];
  if (f.size() > 2) g.maximum = f[2];
  if (f.size() > 3) g.schritt = f[3];
  // A scan takes one step per grid point: one whose grid fits the budget must end by itself.
  Gleichungsloeser vorab = g;
  Real a = 0, b = 0, s = 0;
  std::string meldung;
  const bool gueltig = GleichungsIntervall(vorab, a, b, s, meldung);
  const int schritte = 60 + 60 * (wahl >> 4);
  const bool passt = gueltig && (b - a) / s + 3 < schritte;
  int gegangen = 0;
  std::vector<std::string> ziel{"a=1"};
  ui.Protokoll.clear();
  const Loeserlauf lauf = GleichungLoesen(g, ziel, [&] { return ++gegangen <= schritte; });

  if (z.tiefe != 0 || BlattzielLaeuft() || z.fehlerStumm != 0) std::abort();
  if (ziel.front() != "a=1") std::abort();
  switch (lauf) {
    case Loeserlauf::Abgelehnt:
      if (ziel.size() != 1 || ui.Protokoll.size() != 1) std::abort();
      return 0;
    case Loeserlauf::Abgebrochen:
      if (ziel.size() != 1 || passt) std::abort();
      return 0;
    case Loeserlauf::Fertig:
      break;
  }
  if (g.bemerkungen.empty()) std::abort();
  if (ziel.size() < 2 && g.bemerkungen.front() != "Die Gleichung ist f\xFCr alle x erf\xFCllt.") std::abort();
  if (ziel.size() < 2) return 0;
  if (ziel[1] != "  " + g.gleichung + " hat die L\xF6sungen:") std::abort();
  if (ziel.size() > 2 + static_cast<size_t>(GleichungsHoechstLoesungen)) std::abort();

  // Every solution lies in the scanned interval, give or take the steps the search may
  // look beyond its ends.
  if (!gueltig) std::abort();
  BlattVariablenLeeren();
  for (size_t i = 2; i < ziel.size(); ++i) {
    const std::string& zeile = ziel[i];
    const std::string kopf = ziel.size() == 3 ? "x=" : "x" + std::to_string(i - 1) + "=";
    if (zeile.rfind(kopf, 0) != 0 || zeile.size() == kopf.size()) std::abort();
    Real x;
    if (z.gemischt || !LoesungsWert(zeile, x)) continue;
    const Real rand = 2 * s + 1e-6L * std::max({Real(1), std::fabs(a), std::fabs(b)});
    if (x < a - rand || x > b + rand) std::abort();
  }
  return 0;
}
