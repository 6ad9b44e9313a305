/*
 * Runs the tasks on straight lines as a user would and reads the answers back as text. A test
 * hands input lines to the inherited Rechne, which leaves the result in the window f, and then
 * searches Feldtext() for fragments of the expected answer. Messages to the user are read from
 * o.Protokoll. Valid input must give the worked results, zero vectors must lead to a message, and
 * lines without the expected headings must leave the field as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

class GeradenTest : public AufgabenTest {};

// Expected texts worked out by hand with exact fractions.
TEST_F(GeradenTest, AufgabenSchreibenDieErwartetenErgebniszeilen) {
  // feld holds the input lines, erwartet the fragments that must all occur in the result. Example
  // for the plane -x1+7x2+2x3=16: n*p = -2+14+2 = 14 and n*u = -1-7+2 = -6, so -6*s+14=16 gives
  // s=-1/3 and S = p+s*u = (5/3, 7/3, 2/3), expected as mixed fractions.
  struct Fall {
    std::vector<std::string> feld;
    std::vector<std::string> erwartet;
  } faelle[] = {
      {{"Abstand Punkt Gerade", "Punkt P(4|6|2) Gerade mit Aufpunkt(4|2|1) Richtungsvektor(1 1 0)"},
       {"PUNKT F(6|4|1) (s=2)", "STRECKE P(4|6|2) F(6|4|1) ergibt Abstand:\r\nd=3"}},
      {{"Abstand Punkt Gerade", "Punkt P(0|0|0) Gerade mit Aufpunkt(1|0|0) Richtungsvektor(1 1 0)"},
       {"PUNKT F(1/2|-1/2|0)=F(0,5|-0,5|0) (s=-1/2)", "=0,707106781"}},
      {{"p(2 2 1)  u(1 -1 1)  Gerade g: x=p+s*u", "-1 7 2 16            Ebene  E: -x1+7x2+2x3=16"},
       {"hier: -6*s+14=16", "Schnittpunkt S(1'2/3|2'1/3|2/3)  s=-1/3"}},
      {{"Gerade p(0 0 1) u(1 1 0)", "1 -1 0 5 Ebene"}, {"g parallel zu E"}},
      {{"Gerade p(1 1 0) u(1 1 0)", "1 -1 0 0 Ebene"}, {"g liegt in E"}},
      {{"Gerade p(0,1 0,2 0) u(0,7 0,1 0,3)", "1 -1 -2 -0,1 Ebene"}, {"g liegt in E"}},
      {{"Gerade P(9 10 -2)  u(-2 1 0)  Gerade g: x=p+s*u", "Gerade Q(1 -3 -4) v(0 1 3)  Gerade h: x=q+t*v"},
       {"-5*s+1*t=-3", "-1*s+10*t=19", "s=1 t=2 G(7|11|-2) H(1|-1|2)", "Abstand d(g,h)=g(G,H)=14",
        "cos(phi)=1/(sqrt(5)*sqrt(10))=0,14142135", "STRECKE G(7|11|-2) H(1|-1|2)"}},
      {{"Gerade P(2 -6 -2)  u(0 1 1) und", "Gerade Q(5 -4 0)   v(1 0 -1)"},
       {"s=3 t=-2 G(2|-3|1) H(3|-4|2)", "sqrt(3)", "phi=120°(phi'=60°)"}},
      // Intersecting lines: G = H, distance 0.
      {{"Gerade P(0 0 0) u(1 0 0)", "Gerade Q(1 1 0) v(0 1 0)"}, {"G(1|0|0) H(1|0|0)", "g(G,H)=0", "phi=90°"}},
      // Parallel lines: w = (0,1,-1) is perpendicular to u, so the distance is |w| = sqrt(2).
      {{"Gerade P(0 0 0) u(1 2 2)", "Gerade Q(0 1 -1) v(-2 -4 -4)"},
       {"g und h sind parallel!", "t=0 G(0|0|0) H(0|1|-1)", "g(G,H)=sqrt(2)", "phi=180°"}},
      {{"Gerade p(-8 8 14) u(4 0 -3)", "Kugel M(3 8 4) r=5"},
       {"25*s^2-148*s+196=0", "Lsg.: s1=3'23/25 s2=2", "STRECKE S1(7'17/25|8|2'6/25)S2(0|8|8)"}},
      // Tangent: s^2 - 6s + 9 = 0.
      {{"Gerade p(-3 0 5) u(1 0 0)", "Kugel M(0 0 0) r=5"}, {"Lsg.: s1=3 s2=3", "S1(0|0|5)S2(0|0|5)"}},
      {{"Gerade p(0 0 6) u(1 0 0)", "Kugel M(0 0 0) r=5"}, {"Keine Schnittpunkte"}},
  };
  for (const Fall& fall : faelle) {
    Rechne(fall.feld);
    // Each fragment is searched from the start of the text, so the order of the fragments is not
    // checked.
    for (const std::string& e : fall.erwartet)
      EXPECT_NE(Feldtext().find(e), std::string::npos) << e << "\n" << Feldtext();
  }
}

// Decimal directions whose cross product is not exactly zero are still parallel; the
// distance is |w x u|/|u| = sqrt(0.1/0.59).
TEST_F(GeradenTest, ParalleleDezimalrichtungenGebenDenRichtigenAbstand) {
  // v is 3*u, but these decimals have no exact binary form, so the products in the cross product
  // need not cancel to 0. With w=(1,0,0), |w x u|^2 = 0.09+0.01 = 0.1 and |u|^2 = 0.59, a distance
  // of about 0.41.
  Rechne({"Gerade P(0 0 0) u(0,7 0,1 0,3)", "Gerade Q(1 0 0) v(2,1 0,3 0,9)"});
  const std::string t = Feldtext();
  EXPECT_NE(t.find("g und h sind parallel!"), std::string::npos) << t;
  const size_t p = t.find("g(G,H)=");
  ASSERT_NE(p, std::string::npos) << t;
  // The marker is 7 characters long and the value ends at the '\r' of its line. An exact form may
  // stand before the decimal number, so the part after the last '=' is the one compared.
  std::string zahl = t.substr(p + 7, t.find('\r', p) - p - 7);
  const size_t gleich = zahl.rfind('=');
  if (gleich != std::string::npos) zahl = zahl.substr(gleich + 1);
  EXPECT_NEAR(static_cast<double>(StrToFloat(zahl)), std::sqrt(0.1 / 0.59), 1e-6) << t;
}

TEST_F(GeradenTest, NullvektorenUndFalscheUeberschriftenGebenMeldungen) {
  struct Fall {
    std::vector<std::string> feld;
    std::string erwartet;
  } faelle[] = {
      {{"Abstand Punkt Gerade", "Punkt P(4|6|2) Gerade mit Aufpunkt(4|2|1) Richtungsvektor(0 0 0)"}, "Nullvektor"},
      {{"Gerade p(1 2 3) u(0 0 0)", "1 1 1 1 Ebene"}, "Nullvektor"},
      {{"Gerade p(1 2 3) u(1 0 0)", "0 0 0 1 Ebene"}, "Nullvektor"},
      {{"Gerade P(1 2 3) u(0 0 0)", "Gerade Q(1 1 1) v(1 0 0)"}, "Nullvektor"},
  };
  for (const Fall& fall : faelle) {
    Rechne(fall.feld);
    EXPECT_NE(Feldtext().find(fall.erwartet), std::string::npos) << Feldtext();
    // A division by the zero length of a vector would show up as nan in the text.
    EXPECT_EQ(Feldtext().find("nan"), std::string::npos) << Feldtext();
  }
  // Line and sphere with a zero direction: no quadratic equation, a message, no points.
  Rechne({"Gerade p(1 2 3) u(0 0 0)", "Kugel M(0 0 0) r=5"});
  EXPECT_NE(Feldtext().find("Keine Schnittpunkte"), std::string::npos) << Feldtext();
  ASSERT_FALSE(o.Protokoll.empty());
  EXPECT_NE(o.Protokoll.back().find("Keine quadratische Gleichung"), std::string::npos);

  for (const char* menue : {"AbstandPunktGerade1", "GeradeEbene1", "zweiGeraden1", "GeradeKugel1"}) {
    // A new window and an empty log for each menu item make the counts 1 and 2 below belong to
    // this round alone.
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    const std::vector<std::string> feld = {"1 2 3", "4 5 6"};
    f.Feld = feld;
    Abgesichert([&] { MenuepunktKlick(f, menue); });
    ASSERT_EQ(o.Protokoll.size(), 1u) << menue;  // the guard
    Abgesichert([&] { RechnenKlick(f); });
    // The menu click and the calculation add one message each, and neither may touch the two input
    // lines.
    EXPECT_EQ(f.Feld, feld) << menue;
    EXPECT_EQ(o.Protokoll.size(), 2u) << menue;
  }
}

}  // namespace
