#pragma once
// A recorded 3D picture and an oracle for its pixels, computed from the projection formulas
// in double precision, independent of the code under test.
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

  // Pixel of (x1, x2, x3): W and H are the screen size minus one, the origin 100 pixels left
  // of the centre.
  Pix Oracle(double x1, double x2, double x3, const Ansicht& a = Ansicht{}) const {
    const double W = lw.Breite() - 1, H = lw.Hoehe() - 1;
    const double al = a.al * std::numbers::pi / 180;
    const double X = a.k * std::cos(al) * x1 + a.LEy * (x2 + a.waagrecht);
    const double Y = -a.k * std::sin(al) * x1 + a.LEz * (x3 + a.senkrecht);
    return {static_cast<int>(std::nearbyint(X * W / 16 + W / 2)) - 100,
            static_cast<int>(std::nearbyint(H / 2 - Y * H / 12))};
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
