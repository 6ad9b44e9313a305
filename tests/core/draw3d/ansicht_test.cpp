#include <gtest/gtest.h>

#include "draw3d/ansicht.h"
#include "draw3d/projektion.h"
#include "zeichne3d_fixture.h"

namespace {

using Art = Grundelement::Art;

const std::string kAlphaPlus = Utf8ZuCp1252Test("Alpha vergrößern");

std::string Status(const Aufzeichnung& lw) { return lw.Texte().at(0); }

TEST_F(Zeichne3DTest, MenueBrauchtEinBild) {
  Zeichnung3D z;
  z.skript = {"Punkt(1 2 3)"};
  EXPECT_FALSE(AnsichtMenueKlick(z, lw, kAlphaPlus));
  EXPECT_TRUE(lw.elemente.empty());
  EXPECT_FALSE(z.ansicht.has_value());
  SkriptZeichnen(z, lw);
  EXPECT_TRUE(AnsichtMenueKlick(z, lw, kAlphaPlus));
  EXPECT_EQ(z.ansicht->al, 140);
  EXPECT_FALSE(AnsichtMenueKlick(z, lw, "Alpha"));
  EXPECT_EQ(z.ansicht->al, 140);
}

TEST_F(Zeichne3DTest, AlphaWirdNormalisiert) {
  Zeichnung3D z;
  z.skript = {"Punkt(1 2 3)"};
  SkriptZeichnen(z, lw);
  for (int i = 0; i < 28; ++i) {
    lw.Leeren();
    AnsichtMenueKlick(z, lw, kAlphaPlus);
  }
  EXPECT_EQ(z.ansicht->al, -85);
  EXPECT_EQ(Status(lw), "al=-85 k=0,707 LEy=1 LEz=1");
  // Below -90 one turn is added.
  Ansicht a;
  a.al = -95;
  AnsichtNormalisieren(a);
  EXPECT_EQ(a.al, 265);
  a.al = 270;
  AnsichtNormalisieren(a);
  EXPECT_EQ(a.al, 270);
  a.al = 1e30f;
  AnsichtNormalisieren(a);
  EXPECT_TRUE(a.al > -90 && a.al <= 270);
}

TEST_F(Zeichne3DTest, EinheitenUndVerschiebungen) {
  // Green x1 grid lines of the x1-x3 plane are vertical on the screen: one per x1 unit.
  const auto x1Gitter = [&] {
    int n = 0;
    for (const auto& g : lw.Alle(Art::LineTo))
      if ((g.stift.farbe == farben3d::Gruen || g.stift.farbe == farben3d::Gruen + 12800) && g.x1 == g.x2) ++n;
    return n;
  };
  Zeichnung3D z;
  z.skript = {"Punkt(1 2 3)"};
  SkriptZeichnen(z, lw);
  EXPECT_EQ(x1Gitter(), 12);
  const std::string xKleiner = "Einheit x-Achse verkleineren";
  for (int i = 0; i < 2; ++i) {
    lw.Leeren();
    AnsichtMenueKlick(z, lw, xKleiner);
  }
  EXPECT_EQ(Status(lw), "al=135 k=0,354 LEy=1 LEz=1");
  EXPECT_EQ(x1Gitter(), 24);

  // Colours of neighbouring grid lines alternate: odd i the plain colour, even i shifted.
  std::vector<Farbe> gruen;
  for (const auto& g : lw.Alle(Art::LineTo))
    if ((g.stift.farbe & 0xFF00FF) == 0 && g.x1 == g.x2) gruen.push_back(g.stift.farbe);
  ASSERT_GE(gruen.size(), 2u);
  EXPECT_EQ(gruen[0], 0x008000u);
  EXPECT_EQ(gruen[1], 0x00B200u);

  // "Nach rechts" moves the origin one x2 unit to the right, "Nach oben" one x3 unit up.
  Zeichnung3D v;
  v.skript = {"Punkt(0 0 0)"};
  SkriptZeichnen(v, lw);
  lw.Leeren();
  AnsichtMenueKlick(v, lw, "Nach rechts");
  lw.Leeren();
  AnsichtMenueKlick(v, lw, "Nach oben");
  const Projektion pr(*v.ansicht, lw.Breite(), lw.Hoehe());
  int x, y;
  pr.Pixel({}, x, y);
  EXPECT_EQ((Pix{x, y}), Oracle(0, 1, 1));
  // The cross of the point follows the origin; labels keep their height.
  EXPECT_TRUE(HatLinie(farben::Weiss, Stiftart::Durchgezogen, Oracle(0, 1.05, 1.05), Oracle(0, 0.95, 0.95)));

  // Unit lengths stay within 2^-20 .. 2^20 however often they are shrunk.
  Zeichnung3D s;
  s.skript = {"PUNKT(7 4 3)"};
  SkriptZeichnen(s, lw);
  for (int i = 0; i < 60; ++i) {
    lw.Leeren();
    AnsichtMenueKlick(s, lw, "Einheit y-Achse verkleinern");
    ASSERT_LT(lw.elemente.size(), 400000u) << i;
  }
  EXPECT_EQ(s.ansicht->LEy, 1.0f / 1048576);
  EXPECT_EQ(Status(lw), "al=135 k=0,707 LEy=0 LEz=1");
}

TEST_F(Zeichne3DTest, ZuruecksetzenAufStandardeinheiten) {
  Zeichnung3D z;
  EXPECT_FALSE(StandardeinheitenZeichnen(z, lw));
  EXPECT_EQ(z.skript.size(), 1u);
  EXPECT_TRUE(lw.elemente.empty());
  SkriptZeichnen(z, lw);
  AnsichtMenueKlick(z, lw, "Nach links");
  EXPECT_EQ(z.ansicht->waagrecht, -1);
  lw.Leeren();
  EXPECT_TRUE(StandardeinheitenZeichnen(z, lw));
  EXPECT_EQ(*z.ansicht, Ansicht{});
  // Later drawings keep the current view.
  AnsichtMenueKlick(z, lw, "Nach unten");
  SkriptZeichnen(z, lw);
  EXPECT_EQ(z.ansicht->senkrecht, -1);
}

}  // namespace
