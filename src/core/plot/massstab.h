#pragma once
// Scale of a picture laid out in centimetres on a frame 16 cm wide and 12 cm high, and the
// mapping of centimetres to pixels of a target of W x H pixels.
#include <string>

#include "engine/real.h"

struct Massstab {
  Real LEx = 1, LEy = 1;  // cm per unit of x and y
  Real ox = 0, oy = 0;    // origin in cm from the frame centre
  Real Ex0 = 0, Ey0 = 0;  // world point in the frame centre

  Real XCm(Real x) const { return x * LEx + ox; }
  Real YCm(Real y) const { return y * LEy + oy; }
  Real XWelt(Real xcm) const { return (xcm - ox) / LEx; }
  Real YWelt(Real ycm) const { return (ycm - oy) / LEy; }
};

// Evaluates the four field texts with the engine; a unit of 0 (also a failing one) becomes 1
// after the offsets were computed with it, a failing centre counts 0.
Massstab MassstabBerechnen(const std::string& ELEx, const std::string& ELEy, const std::string& Ex0,
                           const std::string& Ey0);

// Largest pixel coordinate handed to a canvas: far-off points are saturated to it, so no
// integer overflows and no canvas is asked to draw a kilometre-long line.
inline constexpr int PixelGrenze = 1000000;

// round(v) as an int, saturated to +-PixelGrenze; NaN gives 0 (callers skip non-finite points).
int PixelRunden(Real v);
// round(xcm * W/16 + W/2) div verkleinerung (truncating); the caller adds its x offset.
int PixelX(int W, Real xcm, int verkleinerung = 1);
// round(H/2 - ycm * H/12) div verkleinerung.
int PixelY(int H, Real ycm, int verkleinerung = 1);

// The inverse of PixelX and PixelY on a full-size target of W x H pixels, without rounding:
// the centimetres from the frame centre that a (fractional) pixel position stands for. Zoom,
// pan and the read-out of the graph window rest on these, so they must follow PixelX/PixelY.
Real XCmAusPixel(int W, int H, Real px);
Real YCmAusPixel(int W, int H, Real py);
