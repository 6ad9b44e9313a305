// What "Zeichne" hands to the 3D script must read back there as the points the task shows:
// every coordinate one number, no digit group split into two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aufgabentest.h"
#include "engine/cp1252.h"
#include "engine/termwert.h"
#include "engine/zahltext.h"
#include "linalg/aufgabenfenster.h"

namespace {

class ZeichnenTest : public AufgabenTest {
protected:
  // The coordinates of the "(a|b|c)" groups of a line, in order, as a pupil reads them.
  static std::vector<std::string> Koordinaten(const std::string& zeile) {
    std::vector<std::string> k;
    // The innermost brackets: "(Punkt P(-1|2|1))" holds the point (-1|2|1).
    for (size_t zu = zeile.find(')'); zu != std::string::npos; zu = zeile.find(')', zu + 1)) {
      const size_t auf = zeile.rfind('(', zu);
      if (auf == std::string::npos) continue;
      const std::string inhalt = zeile.substr(auf + 1, zu - auf - 1);
      if (inhalt.find('|') == std::string::npos || inhalt.find(')') != std::string::npos) continue;
      size_t p = 0;
      for (size_t strich; (strich = inhalt.find('|', p)) != std::string::npos; p = strich + 1)
        k.push_back(inhalt.substr(p, strich - p));
      k.push_back(inhalt.substr(p));
    }
    return k;
  }
  // Every drawing line of the field: its coordinates stand, in order, as consecutive numbers
  // of the 3D reader. Returns the points the reader gets, three numbers each.
  std::vector<std::vector<Real>> Rundreise() {
    std::vector<std::vector<Real>> punkte;
    const std::vector<std::string> zeilen = Zeichenzeilen(f.Feld);
    EXPECT_FALSE(zeilen.empty()) << Feldtext();
    for (const std::string& zeile : zeilen) {
      SCOPED_TRACE(Cp1252ZuUtf8(zeile));
      const std::vector<std::string> koordinaten = Koordinaten(zeile);
      const std::vector<std::string> teile = ZahlAusTextTeile(zeile);
      size_t ab = 0;
      while (ab + koordinaten.size() <= teile.size() &&
             !std::equal(koordinaten.begin(), koordinaten.end(), teile.begin() + static_cast<long>(ab)))
        ++ab;
      EXPECT_LE(ab + koordinaten.size(), teile.size()) << "Koordinaten nicht als Zahlen des Skripts lesbar";
      if (ab + koordinaten.size() > teile.size()) continue;
      for (size_t i = 0; i < koordinaten.size(); ++i) {
        EXPECT_EQ(koordinaten[i].find(' '), std::string::npos) << koordinaten[i];
        if (i % 3 == 0) punkte.emplace_back();
        punkte.back().push_back(ZahlElementWert(teile[ab + i]));
      }
    }
    return punkte;
  }
};

TEST_F(ZeichnenTest, JedeAufgabeMitZeichnenLiestSichImSkriptZurueck) {
  struct Fall {
    const char* menue;
    std::vector<std::string> eingabe;  // empty: the menu's example
  };
  const Fall faelle[] = {
      {"RechneEbene1", {}},
      {"RechneEbeneABC1", {}},
      {"Ebeneax1bx2cx3d1", {}},
      {"Ebeneax1bx2cx3d1", {"3 7 -11 23456   (Ebene E)"}},
      {"AbstandPunktEbene1", {}},
      {"AbstandPunktEbene1", {"Abstand Punkt Ebene", "2 -1 -5 30000   (Ebene)", "-1 2 1"}},
      {"AbstandPunktGerade1", {}},
      {"AbstandPunktGerade1", {"Abstand Punkt Gerade", "Punkt P(4|6|2) Gerade mit Aufpunkt(4|2|1) Richtungsvektor(3 7 0)"}},
      {"GeradeEbene1", {}},
      {"zweiGeraden1", {}},
      {"zweiGeraden1", {"Gerade P(1 0 0)  u(1 2 3)  Gerade g: x=p+s*u", "Gerade Q(-1 2 5) v(2 0 -1)  Gerade h: x=q+t*v"}},
      {"zweiGeraden1", {"Gerade P(12345 0 0)  u(1 2 3)", "Gerade Q(-1 2 5) v(2 0 -1)"}},
      {"GeradeKugel1", {}},
      {"KugeldurchABCD1", {}},
      {"KugeldurchABCD1", {"Kugel durch A(4000|4|6) B(0|3|6) C(5|4|5) D(-1|3|1)"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.menue);
    f = Aufgabenfenster();
    Menue(fall.menue);
    if (!fall.eingabe.empty()) f.Feld = fall.eingabe;
    Abgesichert([&] { RechnenKlick(f); });
    Rundreise();
  }
}

TEST_F(ZeichnenTest, GemeinsamesLotWindschieferGeradenTrifftBeideGeraden) {
  // G on g, H on h, GH perpendicular to both: read back from the lines the script gets.
  const Real p[3] = {1, 0, 0}, u[3] = {1, 2, 3}, q[3] = {-1, 2, 5}, v[3] = {2, 0, -1};
  f.Feld = {"Gerade P(1 0 0)  u(1 2 3)  Gerade g: x=p+s*u", "Gerade Q(-1 2 5) v(2 0 -1)  Gerade h: x=q+t*v"};
  f.Aufgabencode = 410;
  Abgesichert([&] { RechnenKlick(f); });
  std::vector<std::vector<Real>> punkte;
  for (const std::string& z : f.Feld)
    if (z.rfind("STRECKE G", 0) == 0) {
      f.Feld = {z};
      punkte = Rundreise();
    }
  ASSERT_EQ(punkte.size(), 2u) << Feldtext();
  const std::vector<Real>&g = punkte[0], &h = punkte[1];
  Real gh[3], ug = 0, vh = 0, ghu = 0, ghv = 0;
  for (int i = 0; i < 3; ++i) gh[i] = h[i] - g[i];
  // Points written with four decimals: 1e-3 covers their rounding.
  auto kreuzNull = [](const Real a[3], const std::vector<Real>& x, const Real r[3]) {
    const Real d[3] = {x[0] - a[0], x[1] - a[1], x[2] - a[2]};
    return std::fabs(d[1] * r[2] - d[2] * r[1]) + std::fabs(d[2] * r[0] - d[0] * r[2]) +
           std::fabs(d[0] * r[1] - d[1] * r[0]);
  };
  ug = kreuzNull(p, g, u);
  vh = kreuzNull(q, h, v);
  for (int i = 0; i < 3; ++i) {
    ghu += gh[i] * u[i];
    ghv += gh[i] * v[i];
  }
  EXPECT_LT(ug, 1e-3);
  EXPECT_LT(vh, 1e-3);
  EXPECT_LT(std::fabs(ghu), 1e-3);
  EXPECT_LT(std::fabs(ghv), 1e-3);
}

}  // namespace
