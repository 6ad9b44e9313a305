#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "linalg/raumgeometrie.h"
#include "aufgabentest.h"

namespace {

class EbenenTest : public AufgabenTest {};

// Expected lines worked out by hand with exact fractions (cross products, Cramer, foot of
// the perpendicular s = (d - n.P)/|n|^2).
TEST_F(EbenenTest, AufgabenSchreibenDieErwartetenErgebniszeilen) {
  struct Fall {
    std::vector<std::string> feld;
    std::vector<std::string> erwartet;
  } faelle[] = {
      {{"Ebene Parameterform  p(4 2 3)    u(-3 -1 2)   v(-5 -4 1)"},
       {"         1*x1-1*x2+1*x3=5", "DREIECK der Spurpunkte  S1(5|0|0) S2(0|-5|0) S3(0|0|5)", "(1|1|5)"}},
      {{"Ebene Dreieck A(4 2 3)B(1 1 5)C(-1 -2 4)"},
       {"Ebene DREIECK  A(4|2|3)B(1|1|5)C(-1|-2|4)", "1*x1-1*x2+1*x3=5"}},
      // The three coordinate planes have one sign rule, whatever the orientation of u x v.
      {{"Ebene Parameterform p(0 0 0) u(1 0 0) v(0 1 0)"}, {"0*x1+0*x2+1*x3=0"}},
      {{"Ebene Parameterform p(0 0 0) u(0 1 0) v(1 0 0)"}, {"0*x1+0*x2+1*x3=0"}},
      {{"Ebene Parameterform p(0 0 0) u(1 0 0) v(0 0 1)"}, {"0*x1+1*x2+0*x3=0"}},
      {{"Ebene Parameterform p(0 0 0) u(0 0 1) v(1 0 0)"}, {"0*x1+1*x2+0*x3=0"}},
      {{"Ebene Parameterform p(0 0 0) u(0 1 0) v(0 0 1)"}, {"1*x1+0*x2+0*x3=0"}},
      {{"Ebene Parameterform p(0 0 0) u(0 0 1) v(0 1 0)"}, {"1*x1+0*x2+0*x3=0"}},
      // Elsewhere more than two numbers <= 0 turn the sign.
      {{"Ebene Parameterform p(0 0 -5) u(1 0 0) v(0 1 0)"}, {"0*x1+0*x2-1*x3=5"}},
      // Scaling to integers: n = (1/2, -1/3, 0), d = 1/6 becomes 3x1 - 2x2 = 1.
      {{"Ebene Parameterform p(1 1 0) u(2 3 0) v(0 0 1/2)"}, {"3*x1-2*x2+0*x3=1", "(1|1|beliebig)"}},
      {{"2 -1 -2 3   (Ebene E: 2x1-x2-2x3=3)"},
       {"(Ebene E: 2*x1-1*x2-2*x3=3)", "DREIECK der Spurpunkte  S1(1'1/2|0|0) S2(0|-3|0) S3(0|0|-1'1/2)"}},
      {{"2 2 -1 7   (Ebene E1: 2x1+2x2-x3=7)", "2 3 -2 10  (Ebene E2: 2x1+3x2-2x3=10)", "-1/2 5 2"},
       {"Ein Richtungsvektor der Schnittgeraden ist (-1;2;2) (Vektorprodukt der Normalenvektoren)",
        "Schnittpunkt der Schnittgeraden mit x1=0 (0,4,1)", "Schnittpunkt der Schnittgeraden mit x2=0 (2,0,-3)",
        "Schnittpunkt der Schnittgeraden mit x3=0 (1/2,3,0)", "P(-1/2|5|2) ist Punkt der Schnittgeraden"}},
      // Points and planes typed with fractions or decimals are rounded numbers: the trace point
      // of the line is on it, decimal multiples of a plane are that plane.
      {{"2 1 1 1 (Ebene E1", "1 -1 3 13/5 (Ebene E2", "6/5 -7/5 0"},
       {"Schnittpunkt der Schnittgeraden mit x3=0 (1'1/5,-1'2/5,0)", "P(1'1/5|-1'2/5|0) ist Punkt der Schnittgeraden"}},
      {{"0,1 0,2 0,3 0,7 (Ebene", "0,3 0,6 0,9 2,1 (Ebene"}, {"Die Ebenen sind identisch"}},
      {{"1 1 1 1 (Ebene", "2 2 2 2 (Ebene"}, {"Die Ebenen sind identisch"}},
      {{"1 1 1 1 (Ebene", "2 2 2 3 (Ebene"}, {"Die Ebenen sind parallel (aber nicht identisch)"}},
      {{"Abstand Punkt Ebene", "2 -1 -5 3   (Ebene E: 2x1-x2-5x3=3)", "-1 2 1      (Punkt P(-1 2 1))"},
       {"+/-Abstand=-2/5*sqrt(30)=-2,19", "Fußpunkt=F(-1/5|1'3/5|-1)=F(-0,2|1,6|-1) s=2/5",
        "STRECKE P(-1|2|1) F(-1/5|1'3/5|-1)"}},
      // A point in the plane is its own foot.
      {{"Abstand Punkt Ebene", "1 2 2 9 (Ebene", "1 2 2"}, {"+/-Abstand=0", "Fußpunkt=F(1|2|2)", " s=0"}},
  };
  for (const Fall& fall : faelle) {
    Rechne(fall.feld);
    for (const std::string& e : fall.erwartet) EXPECT_TRUE(Zeigt(e)) << e << "\n" << Feldtext();
  }
}

TEST_F(EbenenTest, EntarteteEingabenGebenEineMeldungStattUnsinn) {
  // One message per case is enough here, since a degenerate plane has no further results worth
  // comparing.
  struct Fall {
    std::vector<std::string> feld;
    std::string erwartet;
  } faelle[] = {
      {{"Ebene Parameterform p(1 2 3) u(1 2 3) v(-2 -4 -6)"}, "Keine Ebene! (Richtungsvektoren parallel)"},
      // Decimal directions that are parallel but whose cross product is not exactly zero.
      {{"Ebene Parameterform p(1 2 3) u(0,7 0,1 0,3) v(2,1 0,3 0,9)"}, "Keine Ebene! (Richtungsvektoren parallel)"},
      {{"Ebene Dreieck A(0,1 0,2 0,3) B(0,2 0,4 0,6) C(0,3 0,6 0,9)"}, "Keine Ebene! (Richtungsvektoren parallel)"},
      {{"Abstand Punkt Ebene", "0 0 0 3 (Ebene", "1 2 3"}, "keine Ebene"},
      {{"0 0 0 1 (Ebene", "1 1 1 1 (Ebene"}, "keine Ebene"},
  };
  for (const Fall& fall : faelle) {
    Rechne(fall.feld);
    EXPECT_TRUE(Zeigt(fall.erwartet)) << Feldtext();
    // A normal vector of length zero leads to divisions by zero; their results would appear as
    // "nan" or "inf". The search covers the input lines too, so new cases must not contain these
    // letters.
    EXPECT_EQ(Feldtext().find("nan"), std::string::npos) << Feldtext();
    EXPECT_EQ(Feldtext().find("inf"), std::string::npos) << Feldtext();
  }
}

TEST_F(EbenenTest, FalscheUeberschriftMeldetUndLaesstDasFeld) {
  for (const char* menue : {"RechneEbene1", "Ebeneax1bx2cx3d1", "ZweiEbenen1", "AbstandPunktEbene1"}) {
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    f.Feld = {"1 2 3 4", "5 6 7 8", "9 10 11"};
    Abgesichert([&] { MenuepunktKlick(f, menue); });  // guard: the field is not empty
    ASSERT_EQ(o.Protokoll.size(), 1u) << menue;
    // Read before "Rechnen" and used only in the failure text, to show which task the menu item
    // had selected.
    const int code = f.Aufgabencode;
    Abgesichert([&] { RechnenKlick(f); });
    EXPECT_EQ(f.Feld, (std::vector<std::string>{"1 2 3 4", "5 6 7 8", "9 10 11"})) << menue << " " << code;
    EXPECT_EQ(o.Protokoll.size(), 2u) << menue;
  }
}

// Random integer systems: a solved system satisfies every row, an unsolved one is singular.
TEST(LGS3, LoesungErfuelltAlleZeilenOderDeterminanteIstNull) {
  // The fixed seed repeats the same systems on every run, so a reported case number can be
  // reproduced.
  std::mt19937 zufall(20);
  std::uniform_int_distribution<int> w(-4, 4);
  int geloest = 0;
  for (int fall = 0; fall < 500; ++fall) {
    std::array<std::array<Real, 4>, 3> z;
    for (auto& r : z)
      for (Real& x : r) x = w(zufall);
    // With integers from -4 to 4 the determinant is a small integer (at most 6*64 in magnitude)
    // and is computed without rounding. That is why the comparison with 0 below can be exact.
    const Real det = z[0][0] * (z[1][1] * z[2][2] - z[1][2] * z[2][1]) -
                     z[0][1] * (z[1][0] * z[2][2] - z[1][2] * z[2][0]) +
                     z[0][2] * (z[1][0] * z[2][1] - z[1][1] * z[2][0]);
    Vektor3 x;
    const bool ok = LGS3Loesen(z, x);
    EXPECT_EQ(ok, det != 0) << fall;
    // x is checked only after success; for a singular system there is no unique solution to test.
    if (!ok) continue;
    ++geloest;
    for (const auto& r : z) EXPECT_NEAR(r[0] * x[0] + r[1] * x[1] + r[2] * x[2], r[3], 1e-9) << fall;
  }
  // Keeps the test from passing with hardly any solved systems, in which case the row check above
  // would have said little.
  EXPECT_GT(geloest, 300);
}

}  // namespace
