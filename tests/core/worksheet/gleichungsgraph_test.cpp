// The solver's graph on the recording canvas: scale, axes, both sides, poles kept in range.
#include "worksheet/gleichungsgraph.h"

#include "blatttest.h"
#include "plot/aufzeichnung.h"

namespace {

using Art = Grundelement::Art;
class Gleichungsgraph : public BlattTest {};

// On 400 x 400 over [-10; 10]: x maps to 20*(x+10), y to 200 - 20*y.
TEST_F(Gleichungsgraph, AchsenUndBeideSeitenImMassstab) {
  Aufzeichnung l(400, 400);
  GleichungsgraphZeichnen(l, "x", "x^2/10", -10, 10, 1);
  ASSERT_FALSE(l.elemente.empty());
  EXPECT_EQ(l.elemente[0].art, Art::Fuellen);
  EXPECT_EQ(l.elemente[0].fuellfarbe, farben::Weiss);
  const auto linien = l.Alle(Art::LineTo);
  ASSERT_EQ(linien.size(), 2u + 20u + 20u);
  auto ist = [](const Grundelement& e, int x1, int y1, int x2, int y2) {
    return e.x1 == x1 && e.y1 == y1 && e.x2 == x2 && e.y2 == y2;
  };
  EXPECT_TRUE(ist(linien[0], 0, 200, 400, 200));  // x axis
  EXPECT_TRUE(ist(linien[1], 200, 0, 200, 400));  // y axis
  EXPECT_EQ(linien[0].stift.farbe, farben::Schwarz);
  // y = x from (-10|-10) to (10|10), blue; y = x^2/10 from (-10|10) over (0|0), red.
  EXPECT_TRUE(ist(linien[2], 0, 400, 20, 380));
  EXPECT_TRUE(ist(linien[21], 380, 20, 400, 0));
  EXPECT_EQ(linien[2].stift.farbe, 0xFF0000u);
  EXPECT_TRUE(ist(linien[22], 0, 0, 20, 38));
  EXPECT_EQ(linien[31].x2, 200);
  EXPECT_EQ(linien[31].y2, 200);
  EXPECT_EQ(linien[22].stift.farbe, farben::Rot);
  EXPECT_EQ(l.Stuecke(), 4);
}

TEST_F(Gleichungsgraph, RechteSeiteNullUndUndefinierteStelleFehlen) {
  Aufzeichnung l(200, 100);
  GleichungsgraphZeichnen(l, "1/x", "0", -1, 1, Real(0.5));
  // x = 0 is undefined and left out; the other four samples form one blue run, no red.
  const auto linien = l.Alle(Art::LineTo);
  ASSERT_EQ(linien.size(), 2u + 3u);
  for (size_t i = 2; i < linien.size(); ++i) EXPECT_EQ(linien[i].stift.farbe, 0xFF0000u);
  EXPECT_EQ(linien[2].y1, 55);  // 1/(-1) = -1: 50 + 5
  EXPECT_EQ(linien[2].y2, 60);  // 1/(-0,5) = -2
  EXPECT_EQ(linien[3].y2, 40);  // 1/0,5 = 2
  EXPECT_EQ(linien[4].y2, 45);  // 1/1 = 1
}

}  // namespace
