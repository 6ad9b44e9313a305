#pragma once
// Points of space to pixels in the oblique projection, the integer clipping of segments and
// the primitives that 3D scenes are made of (segments, crosses, ticks, labels, circles and
// the foot construction that shows a point's position above the x1-x2 plane).
#include <functional>
#include <string>

#include "draw3d/ansicht.h"
#include "engine/real.h"
#include "plot/leinwand.h"
#include "plot/massstab.h"

struct Punkt3 {
  Real x1 = 0, x2 = 0, x3 = 0;
  Punkt3 operator+(const Punkt3& p) const { return {x1 + p.x1, x2 + p.x2, x3 + p.x3}; }
  Punkt3 operator-(const Punkt3& p) const { return {x1 - p.x1, x2 - p.x2, x3 - p.x3}; }
  Punkt3 operator*(Real s) const { return {x1 * s, x2 * s, x3 * s}; }
};

namespace farben3d {
// Windows colour values of the named colours the 3D picture uses.
inline constexpr Farbe Gelb = 0x00FFFF;
inline constexpr Farbe Oliv = 0x008080;
inline constexpr Farbe Fuchsie = 0xFF00FF;
inline constexpr Farbe Aqua = 0xFFFF00;
inline constexpr Farbe Purpur = 8388736;
inline constexpr Farbe Gruen = 32768;
inline constexpr Farbe Blau = 16711680;
}  // namespace farben3d

// Clips the segment (xa, ya)-(xb, yb) to 0..W x 0..H in integer arithmetic: left, right,
// top, bottom border in turn, end a before end b, products before truncating divisions.
// False when nothing is left to draw (a segment parallel to a border it must be moved across,
// or one that shrank to a single point).
bool Abschneiden(long long& xa, long long& ya, long long& xb, long long& yb, int W, int H);

// Two vectors of length r perpendicular to n and to each other (v = n x u), as a circle in
// the plane with normal n is drawn; a normal 0 counts as (0, 0, 1). False when they cannot be
// scaled (r not finite, or a normal too far off to give finite vectors).
bool KreisAchsen(Real r, const Punkt3& n, Punkt3& u, Punkt3& v);

class Projektion {
public:
  // breite x hoehe: the screen; the picture spans W = breite - 1 by H = hoehe - 1, with one
  // scale in both directions (square centimetres, so the oblique axis keeps its angle).
  Projektion(const Ansicht& ansicht, int breite, int hoehe);

  const Ansicht& ansicht() const { return ansicht_; }
  int W() const { return W_; }
  int H() const { return H_; }
  const Bildrahmen& Rahmen() const { return rahmen_; }
  // Centimetres of the picture frame (origin in its centre), as 32-bit inputs enter the formula.
  void Cm(const Punkt3& p, Real& X, Real& Y) const;
  // Pixel position before rounding (x already 100 pixels left of the centre).
  void PixelReal(const Punkt3& p, Real& x, Real& y) const;
  // The pixel of a point; false for a point that is not finite.
  bool Pixel(const Punkt3& p, int& x, int& y) const;

private:
  Ansicht ansicht_;
  int W_, H_;
  Bildrahmen rahmen_;
  Real cosAl_, sinAl_;
};

class Raumzeichner {
public:
  Raumzeichner(Leinwand& leinwand, const Projektion& projektion) : lw_(leinwand), pr_(projektion) {}

  Leinwand& leinwand() { return lw_; }
  const Projektion& projektion() const { return pr_; }

  void Strecke(Farbe farbe, const Punkt3& p, const Punkt3& q);
  void Gepunktet(Farbe farbe, const Punkt3& p, const Punkt3& q);
  // A small white x in the drawing plane.
  void Kreuz(const Punkt3& p);
  // Yellow ticks of 0.06 units across x2 or across x1.
  void StrichX2(const Punkt3& p);
  void StrichX1(const Punkt3& p);
  // erstes at p, zweites 0.2 cm further left; a blank is not written.
  void Beschriftung(char erstes, char zweites, const Punkt3& p);
  // Dotted line down to the ground plane with height ticks, and for negative x1 or x2 the
  // lines to the axes.
  void Fusspunkt(const Punkt3& p);
  // Circle of radius r around m in the plane with normal n; the half behind m is dashed.
  // Nothing for r <= 0.
  void Kreis(Farbe farbe, const Punkt3& m, Real r, const Punkt3& n);

  // Calls zeichne(i, a + d*i, b + d*i) for the i in [von, bis] whose segment can reach the
  // picture, and for no more than a bounded number of them (a denser family fills its area
  // anyway); returns without calls when the family lies outside.
  void Reihe(const Punkt3& a, const Punkt3& b, const Punkt3& d, long long von, long long bis,
             const std::function<void(long long, const Punkt3&, const Punkt3&)>& zeichne) const;
  // The visible range of such a family (von > bis when empty) and the step that bounds it.
  void Sichtbar(const Punkt3& a, const Punkt3& b, const Punkt3& d, long long& von, long long& bis,
                long long& schritt) const;

private:
  Leinwand& lw_;
  const Projektion& pr_;
  void Linie(Farbe farbe, Stiftart art, const Punkt3& p, const Punkt3& q);
};
