#include "plot/massstab.h"

#include <cmath>

#include "engine/termwert.h"

namespace {

Real FeldWert(const std::string& text) {
  try {
    Real v = Wert(text);
    return std::isfinite(v) ? v : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

Massstab MassstabBerechnen(const std::string& ELEx, const std::string& ELEy, const std::string& Ex0,
                           const std::string& Ey0) {
  Massstab m;
  m.LEx = FeldWert(ELEx);
  m.LEy = FeldWert(ELEy);
  m.Ex0 = FeldWert(Ex0);
  m.Ey0 = FeldWert(Ey0);
  m.ox = -m.Ex0 * m.LEx;
  m.oy = -m.Ey0 * m.LEy;
  if (m.LEx == 0) m.LEx = 1;
  if (m.LEy == 0) m.LEy = 1;
  return m;
}

int PixelRunden(Real v) {
  if (std::isnan(v)) return 0;
  if (v >= PixelGrenze) return PixelGrenze;
  if (v <= -PixelGrenze) return -PixelGrenze;
  // Half to even, as the x87 unit rounds by default.
  return static_cast<int>(std::nearbyint(v));
}

int PixelX(int W, Real xcm, int verkleinerung) {
  if (verkleinerung < 1) verkleinerung = 1;
  return PixelRunden(xcm * W / 16 + static_cast<Real>(W) / 2) / verkleinerung;
}

int PixelY(int H, Real ycm, int verkleinerung) {
  if (verkleinerung < 1) verkleinerung = 1;
  return PixelRunden(static_cast<Real>(H) / 2 - ycm * H / 12) / verkleinerung;
}
