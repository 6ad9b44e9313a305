// libFuzzer target: list lines and settings through the plot model and renderer. No crash, no
// hang, no pixel beyond the saturation bound, and an SVG document whatever the lines hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "plot/aufzeichnung.h"
#include "plot/kurvenliste.h"
#include "plot/massstab.h"
#include "plot/schaubild.h"
#include "plot/svgleinwand.h"
#include "fuzzprotokoll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 2 || groesse > 4000) return 0;
  ui.Protokoll.clear();
  TermZustandZuruecksetzen();
  // Two bytes of settings; the rest is a list file (five fields, then the list).
  const uint8_t a = daten[0], b = daten[1];
  SchaubildEinstellungen s;
  s.Dicke = 1 + (a & 1);
  s.Millimeterlinien = a & 2;
  s.Verkleinerung = (a & 4) ? 2 : 1;
  DezimalzeichenSetzen((a & 8) ? '.' : ',');
  SchaubildEingabe e;
  e.CBAlle = a & 16;
  e.CBAbleitung = a & 32;
  const std::vector<std::string> zeilen =
      ZeilenTeilen(std::string(reinterpret_cast<const char*>(daten + 2), groesse - 2));
  if (!ListeAusZeilen(zeilen, e)) {
    e.ETerm = zeilen.empty() ? "" : zeilen[0];
  }
  if (e.Liste.size() > 8) e.Liste.resize(8);
  std::string hinweis;
  // Few samples keep runs fast; the refusal of values below 1 is checked here too.
  if (WerteProCmSetzen(static_cast<Real>(b & 7) - 1, s.WerteProCm, hinweis) != ((b & 7) >= 2)) std::abort();
  if ((b & 7) < 2) s.WerteProCm = 1 + (b & 1);

  (void)ListeAnzeigen(e.Liste, e.ETerm);
  for (const std::string& z : e.Liste) (void)IntervallBerechnen(KurvenzeileLesen(z));

  const int W = 160 + (b >> 3) * 8, H = 120 + (b >> 3) * 6;
  Aufzeichnung lw(3 * W / 2, H);
  const Zeichenziel ziel = (b & 0x40) ? ZielBild(W, H) : (b & 0x80) ? ZielDrucker(W, H) : ZielBildschirm(W, H, s);
  // The samples span the canvas: from the whole cm at or left of its left edge to the one at or
  // right of its right edge, on the frame's square scale.
  const Bildrahmen rahmen(ziel.W, ziel.H);
  const long spalten = static_cast<long>(std::ceil(rahmen.HalbeBreiteCm()) + std::ceil(2 * rahmen.HalbeBreiteCm()));
  s.KurvenFarbig = b & 1;
  s.Legende = a & 64;
  for (const GezeichneteZeile& g : SchaubildZeichnen(lw, ziel, e, s)) {
    if (g.ergebnis.werte > spalten * ziel.werteProCm + 1 || g.ergebnis.stuecke > g.ergebnis.werte + 1) std::abort();
  }
  for (const Grundelement& g : lw.elemente)
    for (int v : {g.x1, g.y1, g.x2, g.y2})
      if (v > PixelGrenze + 4 * W || v < -PixelGrenze - 4 * W) std::abort();

  SvgLeinwand svg(3 * W / 2, H);
  SchaubildZeichnen(svg, ziel, e, s, true);
  const std::string dok = svg.Dokument();
  if (dok.find("</svg>") == std::string::npos) std::abort();
  return 0;
}
