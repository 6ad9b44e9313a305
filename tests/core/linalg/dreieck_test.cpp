/*
 * Runs the triangle, sphere and vector tasks as a user would, from typed lines through "Rechnen"
 * to the text in the field, and searches that text for result lines. The first test covers regular
 * input and the second degenerate input, which must lead to a message or a marked gap. Rechne
 * builds a new window for each case, so no output carries over, while the recorder o stays and has
 * to be cleared where its entries are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

class DreieckTest : public AufgabenTest {};

// Reference values worked out with exact fractions: U solves the two bisector planes and the
// triangle's plane; area = |AB x AC|/2 = sqrt(297)/2.
TEST_F(DreieckTest, AufgabenSchreibenDieErwartetenErgebniszeilen) {
  // The sphere can be checked by hand: subtracting the equations of A and B gives 4a+b = 45-68 =
  // -23, the expected row. The centre is (-a/2, -b/2, -c/2) = (2, 3 1/2, 3), and r² = 25.25-12 =
  // 13.25 = 53/4.
  struct Fall {
    std::vector<std::string> feld;
    std::vector<std::string> erwartet;
  } faelle[] = {
      {{"Dreieck A(6|4|4) B(2|6|5) C(3|4|1)"},
       {"auf Ebene: 2*x1+5*x2-2*x3=24", " a=sqrt(21)", " b=3*sqrt(2)", " c=sqrt(21)", "alpha=62,424 952",
        "beta=55,150 095", "gamma=62,424 952", "Strecke A(6|4|4) Ma(2'1/2|5|3)", "Umkreis U(3'13/22|4'8/11|3'9/22)",
        "SCHWERPUNKT(3'2/3|4'2/3|3'1/3)", "Hb(4'1/2|4|2'1/2)", "hb=1/2*sqrt(66)", "Dreiecksfläche=3/2*sqrt(33)"}},
      // Right angle at C: the circumcentre is the midpoint of AB.
      {{"Dreieck A(4|0|0) B(0|4|0) C(0|0|0)"}, {"gamma=90°", "Umkreis U(2|2|0) r=2*sqrt(2)", "Dreiecksfläche=8"}},
      {{"Kugel durch A(4|4|6) B(0|3|6) C(5|4|5) D(-1|3|1)"},
       {"4     1     0    |-23", "Lösung: a=-4 b=-7 c=-6", "in (1) => d=-12", "KUGEL M(2|3'1/2|3) r=3,64",
        "Radius r=1/2*sqrt(53)", "STRECKE M(2|3'1/2|3)D(-1|3|1)"}},
      {{"Zwei Vektoren  u=(1 -2 2) v=(1 -1 1/2)"},
       {"|u| = 3 |v| = 1'1/2 = 1,5 u*v = 4", "cos phi = 8/9 = 0,889", "phi = 27,266°",
        "Vektorprodukt = (x,y,z) mit x=1 y=1'1/2 = 1,5 z=1"}},
      // Equal directions: the cosine may round above 1, the angle is still 0.
      {{"Zwei Vektoren u=(0,1 0,2 0,3) v=(0,3 0,6 0,9)"}, {"phi = 0°"}},
  };
  for (const Fall& fall : faelle) {
    Rechne(fall.feld);
    // Searches the joined text, so an expected string need not be a full line and may span
    // several.
    for (const std::string& e : fall.erwartet)
      EXPECT_NE(Feldtext().find(e), std::string::npos) << e << "\n" << Feldtext();
    EXPECT_EQ(Feldtext().find("nan"), std::string::npos) << Feldtext();
  }
  // Compared as a whole, so any extra line would fail too.
  Rechne({"Vektor u=(1/2 1 -1)"});
  EXPECT_EQ(Feldtext(), "Vektor u=(1/2 1 -1)\r\n|u| = 1'1/2 = 1,5");
}

TEST_F(DreieckTest, EntarteteEingabenGebenMeldungenStattUnsinn) {
  // In both collinear triangles B lies between A and C, hence 180° at B. The sphere points all
  // have x3=0, so no single sphere is determined by them.
  struct Fall {
    std::vector<std::string> feld;
    std::vector<std::string> erwartet;
  } faelle[] = {
      // Collinear points: the angles are exactly 0 and 180 degrees.
      {{"Dreieck A(1|2|3) B(2|4|6) C(3|6|9)"},
       {"(Umkreis nicht berechnet)", "alpha=0°\r\nbeta=180°\r\ngamma=0°\r\n"}},
      {{"Dreieck A(0,1|0,2|0,3) B(0,2|0,4|0,6) C(0,7|1,4|2,1)"},
       {"(Umkreis nicht berechnet)", "alpha=0°\r\nbeta=180°\r\ngamma=0°\r\n"}},
      {{"Dreieck A(1|1|1) B(1|1|1) C(3|6|9)"}, {"(Umkreis nicht berechnet)", "Hc ???"}},
      {{"Kugel durch A(0|0|0) B(1|0|0) C(0|1|0) D(1|1|0)"}, {"Nicht oder nicht eindeutig lösbar."}},
      {{"Kugel durch A(0,1|0,2|0) B(1,3|0,1|0) C(0,7|1,9|0) D(2,3|1,1|0)"}, {"Nicht oder nicht eindeutig lösbar."}},
      {{"Zwei Vektoren u=(1 2 3) v=(0 0 0)"}, {"Nullvektor"}},
      {{"Zwei Vektoren u=(0 0 0) v=(1 2 3)"}, {"Nullvektor"}},
  };
  for (const Fall& fall : faelle) {
    Rechne(fall.feld);
    for (const std::string& e : fall.erwartet)
      EXPECT_NE(Feldtext().find(e), std::string::npos) << e << "\n" << Feldtext();
    EXPECT_EQ(Feldtext().find("nan"), std::string::npos) << Feldtext();
    // A solution line must not appear beside the message.
    EXPECT_EQ(Feldtext().find("Lösung:"), std::string::npos) << Feldtext();
  }
  for (const char* menue : {"Rechne1", "KugeldurchABCD1", "Vektor1"}) {
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    const std::vector<std::string> feld = {"1 2 3", "4 5 6"};
    f.Feld = feld;
    // The field is filled, so the item is stopped by the guard and writes no example.
    Abgesichert([&] { MenuepunktKlick(f, menue); });
    ASSERT_EQ(o.Protokoll.size(), 1u) << menue;  // the guard
    Abgesichert([&] { RechnenKlick(f); });
    EXPECT_EQ(f.Feld, feld) << menue;
    // The guard's message plus one more from "Rechnen", which leaves the foreign lines alone.
    EXPECT_EQ(o.Protokoll.size(), 2u) << menue;
  }
}

}  // namespace
