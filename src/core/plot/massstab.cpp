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
int PixelX(const Bildrahmen& r, Real xcm, int verkleinerung) {
  const int p = PixelRunden(r.XPixel(xcm) + static_cast<Real>(r.W) / 2);
  return verkleinerung > 1 ? p / verkleinerung : p;
}

int PixelY(const Bildrahmen& r, Real ycm, int verkleinerung) {
  const int p = PixelRunden(static_cast<Real>(r.H) / 2 - r.YPixel(ycm));
  return verkleinerung > 1 ? p / verkleinerung : p;
}

Real XCmAusPixel(int W, int H, Real px) { return Bildrahmen(W > 0 ? W : 1, H > 0 ? H : 1).XCm(px); }

Real YCmAusPixel(int W, int H, Real py) { return Bildrahmen(W > 0 ? W : 1, H > 0 ? H : 1).YCm(py); }
