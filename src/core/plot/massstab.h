#pragma once
// Scale of a picture laid out in centimetres on a frame at least 16 cm wide and 12 cm high,
// and the mapping of centimetres to pixels of a target of W x H pixels.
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

// The frame of a target of W x H pixels: one scale s = min(W/16, H/12) pixels per centimetre
// in both directions, the centre at (W/2, H/2). On a 4:3 target s = W/16 = H/12, so nothing
// moves there; a wider target shows more of the plane instead of stretching it.
struct Bildrahmen {
  int W = 1600, H = 1200;
  // Per-axis scales W/16 and H/12 (used for a 4:3 screen's frame one pixel smaller than the
  // screen, where the two differ by a fiftieth of a pixel per cm and must not move a pixel).
  bool jeAchse = false;

  Bildrahmen() = default;
  Bildrahmen(int w, int h, bool je = false) : W(w), H(h), jeAchse(je) {}

  // cm to pixels along x and y, computed in the order the formula has always had
  // (cm * W / 16 or cm * H / 12), so a 4:3 picture stays bit for bit as it was.
  Real XPixel(Real cm) const { return HoeheBestimmt(false) ? cm * H / 12 : cm * W / 16; }
  Real YPixel(Real cm) const { return HoeheBestimmt(true) ? cm * H / 12 : cm * W / 16; }
  Real ProCm() const { return HoeheBestimmt(false) ? static_cast<Real>(H) / 12 : static_cast<Real>(W) / 16; }
  // Centimetres from the centre to the left (and right) and to the top (and bottom) edge.
  Real HalbeBreiteCm() const { return static_cast<Real>(W) / 2 / (W > 0 ? XPixel(1) : 1); }
  Real HalbeHoeheCm() const { return static_cast<Real>(H) / 2 / (H > 0 ? YPixel(1) : 1); }
  // Pixel (before Verkleinerung) to centimetres, the inverse of PixelX and PixelY.
  Real XCm(Real pixel) const { return (pixel - static_cast<Real>(W) / 2) / XPixel(1); }
  Real YCm(Real pixel) const { return (static_cast<Real>(H) / 2 - pixel) / YPixel(1); }

private:
  // Whether the height limits the scale of the given axis: H/12 <= W/16 is 16 H <= 12 W.
  bool HoeheBestimmt(bool yAchse) const {
    if (jeAchse) return yAchse;
    const long long hoch = 16LL * H, breit = 12LL * W;
    return hoch == breit ? yAchse : hoch < breit;
  }
};

// round(W/2 + xcm * s) div verkleinerung (truncating); the caller adds its x offset.
int PixelX(const Bildrahmen& r, Real xcm, int verkleinerung = 1);
// round(H/2 - ycm * s) div verkleinerung.
int PixelY(const Bildrahmen& r, Real ycm, int verkleinerung = 1);

// The inverse of PixelX and PixelY on a full-size target of W x H pixels, without rounding:
// the centimetres from the frame centre that a (fractional) pixel position stands for. Zoom,
// pan and the read-out of the graph window rest on these, so they must follow PixelX/PixelY.
Real XCmAusPixel(int W, int H, Real px);
Real YCmAusPixel(int W, int H, Real py);
