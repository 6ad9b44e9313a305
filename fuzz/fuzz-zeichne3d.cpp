// libFuzzer target: any bytes as a 3D script. The first byte picks up to three pop-up items
// (two bits each) and whether a view of far-off values is used; the rest are the script
// lines. Drawing must neither crash nor hang, every segment must lie inside the picture,
// and each line may only cost a bounded number of primitives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw3d/zeichne3d.h"
#include "engine/textdatei.h"
#include "plot/aufzeichnung.h"
#include "fuzzprotokoll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 1 || groesse > 4096) return 0;
  ui.Protokoll.clear();
  const uint8_t wahl = daten[0];
  const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

  Zeichnung3D z;
  z.skript = ZeilenTeilen(text);
  if (z.skript.size() > 64) z.skript.resize(64);
  if (wahl & 0x80) z.ansicht = Ansicht{-1e30f, 1e-30f, 3e38f, 0, 1e20f, -1e20f};
  Aufzeichnung lw(640, 480);
  SkriptZeichnen(z, lw);
  const std::vector<std::string>& menue = AnsichtMenuepunkte();
  for (int i = 0; i < 3; ++i) {
    const size_t punkt = static_cast<size_t>((wahl >> (2 * i)) & 3) * 3 + static_cast<size_t>(i);
    lw.Leeren();
    AnsichtMenueKlick(z, lw, menue[punkt % menue.size()]);
  }
  for (const Grundelement& g : lw.elemente) {
    if (g.art != Grundelement::Art::LineTo) continue;
    if (g.x1 < 0 || g.x1 > 639 || g.x2 < 0 || g.x2 > 639 || g.y1 < 0 || g.y1 > 479 || g.y2 < 0 || g.y2 > 479)
      std::abort();
    if (g.x1 == g.x2 && g.y1 == g.y2) std::abort();
  }
  if (lw.elemente.size() > 200000 + 200000 * z.skript.size()) std::abort();
  return 0;
}
