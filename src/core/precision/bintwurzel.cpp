// Square root. The result is the limit of Heron's rounded iteration x := (b/x + x)/2 at
// the working precision; a Newton integer root gives a start next to that limit, so only
// the last one or two full-precision steps remain.
#include <cmath>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"

using namespace bintintern;

namespace {

Mag Halbe(const Mag& a) {
  Mag q;
  Mag zwei{2};
  Teilen(a, zwei, &q, nullptr);
  return q;
}

// An integer within a few units of sqrt(n) (never zero for n > 0).
Mag Naeherung(const Mag& n) {
  const std::size_t len = n.size();
  if (len <= 4) {
    unsigned long long v = 0;
    for (std::size_t i = len; i-- > 0;) v = v * kBasis + static_cast<unsigned long long>(n[i]);
    auto y = static_cast<unsigned long long>(std::sqrt(static_cast<long double>(v)));
    if (y == 0) y = 1;
    Mag r;
    while (y > 0) {
      r.push_back(static_cast<std::int32_t>(y % kBasis));
      y /= kBasis;
    }
    return r;
  }
  // The root of the upper half, shifted, is off by about 10000^h; one Newton step
  // squares that relative error, which then lies far below one unit.
  std::size_t h = len / 4 > 1 ? len / 4 - 1 : 1;
  Mag oben(n.begin() + static_cast<long>(2 * h), n.end());
  Mag y = Naeherung(oben);
  if (genauZustand().AbbruchGewuenscht) return y;
  y.insert(y.begin(), h, 0);
  Mag q;
  Teilen(n, y, &q, nullptr);
  Mag s = Summe(y.data(), y.size(), q.data(), q.size());
  Mag r = Halbe(s);
  if (r.empty()) r.push_back(1);
  return r;
}

}  // namespace

bint FestWurzel(const bint& b) {
  GenauZustand& z = genauZustand();
  if (Vorzeichen(b) < 0 && !IstNull(b)) {
    oberflaeche().Hinweis("Fehler Sqrt von " + BintText(b));
    return RealZuBint(1);
  }
  const std::size_t k = static_cast<std::size_t>(std::max(0, z.Nachkommastellen)) / 4;
  // Heron from 1 ends at one unit of the last place for 0 (half a unit rounds up).
  if (IstNull(b)) return GanzzahlZuBint(1);
  Mag n = Betragsteil(b);
  n.insert(n.begin(), k, 0);
  // Heron's iterates from 1 come down from above and stop at the first limit they meet
  // (there can be two neighbouring ones). The first step is taken as written; later
  // ones start from a point a little above the root unless the iteration is already
  // below it.
  const bint zwei = RealZuBint(2), eins = RealZuBint(1);
  bint x = FestDividieren(BintAddieren(FestDividieren(b, eins), eins), zwei);
  if (Gleich(x, eins)) return x;
  Mag start = Naeherung(n), zwei_einheiten{2};
  bint oben = AusBetrag(1, Summe(start.data(), start.size(), zwei_einheiten.data(), 1));
  if (BetragKleiner(oben, x)) x = oben;
  bint vorher, vorvorher;
  for (int schritt = 0;; ++schritt) {
    oberflaeche().FensterTitel("Rechenblatt rechnet eine Quadratwurzel");
    if (Unterbrechen()) return RealZuBint(0);
    vorvorher = std::move(vorher);
    vorher = x;
    x = FestDividieren(BintAddieren(FestDividieren(b, x), x), zwei);
    if (Gleich(x, vorher)) return x;
    // The rounded iteration may alternate between two neighbours: take the smaller.
    // Longer cycles are not known to occur; should one, it must not hang the sheet.
    if ((!vorvorher.empty() && Gleich(x, vorvorher)) || schritt > 1000) return BetragKleiner(x, vorher) ? x : vorher;
  }
}
