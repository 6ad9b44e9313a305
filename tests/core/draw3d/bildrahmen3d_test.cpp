// The oblique picture on square centimetres: s = min(W/16, H/12) pixels per cm with W and H
// the screen size less one, x = round(X*s + W/2) - 100, y = round(H/2 - Y*s).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

#include "draw3d/skript3d.h"
#include "draw3d/zeichne3d.h"
#include "plot/aufzeichnung.h"
#include "support/motor.h"

namespace {

using Art = Grundelement::Art;

class Bildrahmen3DTest : public MotorTest {};

TEST_F(Bildrahmen3DTest, PunktUndSchraegeAchseAufBreitenSchirmen) {
  struct Fall {
    int breite, hoehe;
    int x, y;  // PUNKT(7 4 3): X = 0,5 cm, Y = -0,5 cm
  };
  // 1365 x 767: s = 767/12 = 63,917, x = round(31,96 + 682,5) - 100, y = round(383,5 + 31,96).
  // 1919 x 1079: s = 1079/12 = 89,917, x = round(44,96 + 959,5) - 100, y = round(539,5 + 44,96).
  for (const Fall f : {Fall{1366, 768, 614, 415}, Fall{1920, 1080, 904, 584}}) {
    SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
    Aufzeichnung lw(f.breite, f.hoehe);
    Ansicht a;
    std::vector<std::string> skript{"PUNKT(7 4 3)"};
    Zeichne3D(lw, a, skript);
    const auto texte = lw.Alle(Art::Text);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[2].text, "T");
    EXPECT_EQ(texte[2].x1, f.x);
    EXPECT_EQ(texte[2].y1, f.y);

    // The x1 axis: the white segment into the origin that goes down and to the left.
    const int ox = static_cast<int>(std::nearbyint((f.breite - 1) / 2.0)) - 100;
    const int oy = static_cast<int>(std::nearbyint((f.hoehe - 1) / 2.0));
    bool gefunden = false;
    for (const auto& g : lw.Alle(Art::LineTo)) {
      if (g.stift.farbe != farben::Weiss || std::abs(g.x2 - ox) > 1 || std::abs(g.y2 - oy) > 1) continue;
      const double dx = g.x1 - g.x2, dy = g.y1 - g.y2;  // pixel y points down
      if (!(dx < -100 && dy > 100)) continue;
      gefunden = true;
      const double winkel = std::acos(dx / std::hypot(dx, dy)) * 180 / std::numbers::pi;
      EXPECT_NEAR(winkel, 135.0, 0.5);
      EXPECT_NEAR(-dx, dy, 1.0);  // one unit of x1 is as far left as down
    }
    EXPECT_TRUE(gefunden);
  }
}

std::uint64_t Fingerabdruck(const Aufzeichnung& a) {
  std::ostringstream o;
  for (const Grundelement& g : a.elemente)
    o << static_cast<int>(g.art) << ' ' << g.x1 << ' ' << g.y1 << ' ' << g.x2 << ' ' << g.y2 << ' ' << g.text << ' '
      << g.stift.farbe << ' ' << static_cast<int>(g.stift.art) << ' ' << g.schrift.pixelhoehe << '\n';
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : o.str()) h = (h ^ c) * 1099511628211ULL;
  return h;
}

// A 4:3 screen keeps every pixel of the picture the per-axis scales W/16 and H/12 gave.
TEST_F(Bildrahmen3DTest, VierDrittelPixelgleichWieZuvor) {
  Aufzeichnung lw(1024, 768);
  Ansicht a;
  std::vector<std::string> skript = BeispielMitErklaerungZeilen();
  skript.push_back(KreisBeispielzeile());
  skript.push_back("PUNKT(-3 -2 4)");
  Zeichne3D(lw, a, skript);
  a.al = 120;
  a.k = 0.5f;
  a.waagrecht = 2;
  Zeichne3D(lw, a, skript);
  EXPECT_EQ(Fingerabdruck(lw), 0x9e46ef05ea3abd9eULL) << lw.elemente.size();  // 6010 primitives
}

}  // namespace
