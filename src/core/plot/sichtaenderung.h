#pragma once
// Interactive changes of the plot view: wheel zoom about a point, drag pan, key steps. They
// change the texts of the input window's fields LEx, LEy, Ex0 and Ey0, so the view one sees is
// the one that is saved, printed and exported. Also the world point under a picture pixel.
#include <string>

#include "plot/kurvenliste.h"
#include "plot/massstab.h"

struct Weltpunkt {
  Real x = 0, y = 0;
};

// The world point under the (fractional) pixel of a full-size frame of W x H pixels.
Weltpunkt PixelZuWelt(const Massstab& m, int W, int H, Real px, Real py);
// The size of one pixel in world units of x and of y (positive).
Real PixelbreiteX(const Massstab& m, int W, int H);
Real PixelhoeheY(const Massstab& m, int W, int H);
// Decimals that tell neighbouring pixels apart: ceil(-log10(pixel)), 0 to 12.
int PixelStellen(Real pixelgroesse);
// v with at most `stellen` decimals, trailing zeros dropped, the system's decimal sign; never "-0".
std::string SichtZahl(Real v, int stellen);
// "(x|y)" of the pixel, each to its pixel's precision.
std::string KoordinatenText(const Massstab& m, int W, int H, Real px, Real py);

// Smallest and largest unit length the view changes produce (cm per unit).
inline constexpr Real KleinsteEinheit = 1e-4L;
inline constexpr Real GroessteEinheit = 1e5L;

// Multiplies LEx by fx and LEy by fy (a factor of 1 leaves that field's text alone) and moves
// M so that the world point under (px, py) stays under it.
void UmPunktZoomen(SchaubildEingabe& e, int W, int H, Real px, Real py, Real fx, Real fy);
// The picture follows the mouse by (dx, dy) pixels: M moves the other way.
void Verschieben(SchaubildEingabe& e, int W, int H, Real dx, Real dy);
