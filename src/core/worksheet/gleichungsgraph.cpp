/*
 * Draws the axes, then each side as one polyline through the points SeitenPunkte could evaluate.
 * That sampling overwrites the sheet variable x.
 */
#include "gleichungsgraph.h"

#include <algorithm>
#include <cmath>

#include "gleichungsloeser.h"

namespace {
// Far-off values (a pole) stay far off the picture without overflowing int.
int Pixel(Real v) { return static_cast<int>(std::lround(std::clamp<Real>(v, -1e6L, 1e6L))); }
constexpr Farbe kBlau = 0xFF0000;  // 0x00BBGGRR
}  // namespace

void GleichungsgraphZeichnen(Leinwand& l, const std::string& links, const std::string& rechts, Real a, Real b,
                             Real s) {
  const Real W = l.Breite(), H = l.Hoehe();
  // Needs a < b, as b - a divides: a = -20, b = 20, W = 400 put x = 0 at pixel 200.
  auto px = [&](Real x) { return Pixel(W / (b - a) * (x - a)); };
  // Pixel rows grow downwards, so y is subtracted: with H = 200, y = 10 gives row 0.
  auto py = [&](Real y) { return Pixel(H / 2 - y * H / 20); };
  l.Fuellen(farben::Weiss);
  l.stift = Stift{};
  l.Linie(px(a), py(0), px(b), py(0));
  l.Linie(px(0), py(10), px(0), py(-10));
  auto seite = [&](const std::string& term, Farbe farbe) {
    l.stift.farbe = farbe;
    const auto punkte = SeitenPunkte(term, a, b, s);
    for (size_t i = 0; i < punkte.size(); ++i) {
      if (i == 0)
        l.MoveTo(px(punkte[i].first), py(punkte[i].second));
      else
        l.LineTo(px(punkte[i].first), py(punkte[i].second));
    }
  };
  seite(links, kBlau);
  if (rechts != "0") seite(rechts, farben::Rot);
}
