#include "plot/sichtaenderung.h"

#include <algorithm>
#include <cmath>

#include "engine/gleitkommaformat.h"

namespace {

Massstab Feldmassstab(const SchaubildEingabe& e) { return MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0); }

// The world point in the frame centre as the renderer draws it (a unit of 0 drawn as 1 keeps
// its offset 0, so this is not always Ex0).
Real MitteX(const Massstab& m) { return m.XWelt(0); }
Real MitteY(const Massstab& m) { return m.YWelt(0); }

// Six significant digits: enough for a unit length, short enough to read in the field.
std::string EinheitText(Real v) {
  const int vor = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  return SichtZahl(v, std::clamp(5 - vor, 0, 12));
}

Real EinheitBegrenzt(Real v) {
  const Real betrag = std::clamp(std::fabs(v), KleinsteEinheit, GroessteEinheit);
  return v < 0 ? -betrag : betrag;
}

}  // namespace

Weltpunkt PixelZuWelt(const Massstab& m, int W, int H, Real px, Real py) {
  return {m.XWelt(XCmAusPixel(W, H, px)), m.YWelt(YCmAusPixel(W, H, py))};
}

Real PixelbreiteX(const Massstab& m, int W, int H) {
  return std::fabs((XCmAusPixel(W, H, 1) - XCmAusPixel(W, H, 0)) / m.LEx);
}

Real PixelhoeheY(const Massstab& m, int W, int H) {
  return std::fabs((YCmAusPixel(W, H, 1) - YCmAusPixel(W, H, 0)) / m.LEy);
}

int PixelStellen(Real pixelgroesse) {
  if (!(pixelgroesse > 0) || !std::isfinite(pixelgroesse)) return 0;
  return std::clamp(static_cast<int>(std::ceil(-std::log10(pixelgroesse))), 0, 12);
}

std::string SichtZahl(Real v, int stellen) {
  if (!std::isfinite(v)) return "0";
  std::string muster = "0";
  if (stellen > 0) muster += "." + std::string(static_cast<size_t>(stellen), '#');
  std::string t = FormatFloat(muster, v);
  if (t == "-0") t = "0";
  return t;
}

std::string KoordinatenText(const Massstab& m, int W, int H, Real px, Real py) {
  const Weltpunkt w = PixelZuWelt(m, W, H, px, py);
  return "(" + SichtZahl(w.x, PixelStellen(PixelbreiteX(m, W, H))) + "|" +
         SichtZahl(w.y, PixelStellen(PixelhoeheY(m, W, H))) + ")";
}

void UmPunktZoomen(SchaubildEingabe& e, int W, int H, Real px, Real py, Real fx, Real fy) {
  const Massstab alt = Feldmassstab(e);
  const Weltpunkt fest = PixelZuWelt(alt, W, H, px, py);
  Massstab neu = alt;
  if (fx != 1) {
    neu.LEx = EinheitBegrenzt(alt.LEx * fx);
    e.ELEx = EinheitText(neu.LEx);
    neu.LEx = Feldmassstab(e).LEx;  // the unit as the field now reads
  }
  if (fy != 1) {
    neu.LEy = EinheitBegrenzt(alt.LEy * fy);
    e.ELEy = EinheitText(neu.LEy);
    neu.LEy = Feldmassstab(e).LEy;
  }
  // One decimal finer than a pixel: the fixed point moves by less than a pixel.
  const Real mx = fest.x - XCmAusPixel(W, H, px) / neu.LEx;
  const Real my = fest.y - YCmAusPixel(W, H, py) / neu.LEy;
  e.Ex0 = SichtZahl(mx, PixelStellen(PixelbreiteX(neu, W, H)) + 1);
  e.Ey0 = SichtZahl(my, PixelStellen(PixelhoeheY(neu, W, H)) + 1);
}

void Verschieben(SchaubildEingabe& e, int W, int H, Real dx, Real dy) {
  const Massstab m = Feldmassstab(e);
  const Real mx = MitteX(m) - (XCmAusPixel(W, H, dx) - XCmAusPixel(W, H, 0)) / m.LEx;
  const Real my = MitteY(m) - (YCmAusPixel(W, H, dy) - YCmAusPixel(W, H, 0)) / m.LEy;
  if (dx != 0) e.Ex0 = SichtZahl(mx, PixelStellen(PixelbreiteX(m, W, H)) + 1);
  if (dy != 0) e.Ey0 = SichtZahl(my, PixelStellen(PixelhoeheY(m, W, H)) + 1);
}
