#pragma once
// A recorded 3D picture and an oracle for its pixels, computed from the projection formulas
// in double precision, independent of the code under test.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "draw3d/zeichne3d.h"
#include "plot/aufzeichnung.h"
#include "support/motor.h"

struct Pix {
  int x, y;
  bool operator==(const Pix&) const = default;
};

class Zeichne3DTest : public MotorTest {
protected:
  Aufzeichnung lw{1366, 768};

  // Pixel of (x1, x2, x3): W and H are the screen size minus one, one scale
  // s = min(W/16, H/12) pixels per cm in both directions (W/16 and H/12 apart only on a 4:3
  // screen), x = round(X*s + W/2) - 100, y = round(H/2 - Y*s).
  Pix Oracle(double x1, double x2, double x3, const Ansicht& a = Ansicht{}) const {
    const double W = lw.Breite() - 1, H = lw.Hoehe() - 1;
    const bool vierDrittel = 3 * lw.Breite() == 4 * lw.Hoehe();
    const double sx = vierDrittel ? W / 16 : std::min(W / 16, H / 12);
    const double sy = vierDrittel ? H / 12 : sx;
    const double al = a.al * std::numbers::pi / 180;
    const double X = a.k * std::cos(al) * x1 + a.LEy * (x2 + a.waagrecht);
    const double Y = -a.k * std::sin(al) * x1 + a.LEz * (x3 + a.senkrecht);
    return {static_cast<int>(std::nearbyint(X * sx + W / 2)) - 100, static_cast<int>(std::nearbyint(H / 2 - Y * sy))};
  }

  std::vector<Grundelement> Linien(Farbe farbe) const {
    std::vector<Grundelement> r;
    for (const auto& g : lw.elemente)
      if (g.art == Grundelement::Art::LineTo && g.stift.farbe == farbe) r.push_back(g);
    return r;
  }
  bool HatLinie(Farbe farbe, Stiftart art, Pix a, Pix b) const {
    for (const auto& g : Linien(farbe))
      if (g.stift.art == art && g.x1 == a.x && g.y1 == a.y && g.x2 == b.x && g.y2 == b.y) return true;
    return false;
  }
  std::vector<Grundelement> Texte() const { return lw.Alle(Grundelement::Art::Text); }
  // Draws the lines as "Zeichne" does with the default view; returns the script after it.
  std::vector<std::string> Zeichne(std::vector<std::string> skript, Ansicht a = Ansicht{}) {
    lw.Leeren();
    Zeichne3D(lw, a, skript);
    return skript;
  }
};
