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
  // Half to even, as the x87 unit rounds by default. fistp rounds in that mode; nearbyintl and
  // a cast each switch the control word, which stalls longer than the curve's evaluation.
  int r;
  asm("fistpl %0" : "=m"(r) : "t"(v) : "st");
  return r;
}

// Sampling calls these twice per value: the common full-size case skips the integer division.
int PixelX(int W, Real xcm, int verkleinerung) {
  const int p = PixelRunden(xcm * W / 16 + static_cast<Real>(W) / 2);
  return verkleinerung > 1 ? p / verkleinerung : p;
}

int PixelY(int H, Real ycm, int verkleinerung) {
  const int p = PixelRunden(static_cast<Real>(H) / 2 - ycm * H / 12);
  return verkleinerung > 1 ? p / verkleinerung : p;
}

Real XCmAusPixel(int W, int H, Real px) {
  (void)H;
  const Real w = W > 0 ? W : 1;
  return (px - w / 2) * 16 / w;
}

Real YCmAusPixel(int W, int H, Real py) {
  (void)W;
  const Real h = H > 0 ? H : 1;
  return (h / 2 - py) * 12 / h;
}
