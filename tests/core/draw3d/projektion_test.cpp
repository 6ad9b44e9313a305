#include <gtest/gtest.h>

#include <chrono>

#include "draw3d/projektion.h"
#include "draw3d/skript3d.h"
#include "zeichne3d_fixture.h"

namespace {

using Art = Grundelement::Art;

TEST_F(Zeichne3DTest, StandardansichtPixelWieDieFormeln) {
  Zeichne({"PUNKT(7 4 3)", "Punkt(7 2 3)"});
  const auto t = Texte();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0].text, "al=135 k=0,707 LEy=1 LEz=1");
  EXPECT_EQ(t[1].text, Utf8ZuCp1252Test("Ändern: Rechte Maustaste"));
  EXPECT_EQ(t[0].x1, 30);
  EXPECT_EQ(t[1].y1, 50);
  EXPECT_EQ(t[0].schrift.groesse, 10);

  const Pix o = Oracle(0, 0, 0);
  EXPECT_EQ(o, (Pix{582, 384}));  // 682,5 and 383,5 round to even
  // The axes end at (12,0,0), (0,13,0) and (0,0,6): x2 reaches round(W/2 / s + 2) = 13 units
  // (W/2 / s = 682/63,92 cm is half the frame width), past the right edge of the picture.
  EXPECT_TRUE(HatLinie(farben::Weiss, Stiftart::Durchgezogen, Oracle(12, 0, 0), o));
  const Pix x2Ende = Oracle(0, 13, 0);
  ASSERT_GT(x2Ende.x, 1365);
  EXPECT_TRUE(HatLinie(farben::Weiss, Stiftart::Durchgezogen, Pix{1365, o.y}, o));
  EXPECT_TRUE(HatLinie(farben::Weiss, Stiftart::Durchgezogen, Oracle(0, 0, 6), o));

  // PUNKT(7 4 3): cross, dotted yellow foot line, ticks at the heights 1 to 3, label "kt".
  const Pix p = Oracle(7, 4, 3), f = Oracle(7, 4, 0);
  EXPECT_EQ(p, (Pix{614, 415}));  // s = 767/12: X = 0,5 cm, Y = -0,5 cm
  EXPECT_TRUE(HatLinie(farben3d::Gelb, Stiftart::Gepunktet, p, f));
  EXPECT_TRUE(HatLinie(farben::Weiss, Stiftart::Durchgezogen, Oracle(7, 4.05, 3.05), Oracle(7, 3.95, 2.95)));
  EXPECT_TRUE(HatLinie(farben::Weiss, Stiftart::Durchgezogen, Oracle(7, 3.95, 3.05), Oracle(7, 4.05, 2.95)));
  for (int h = 1; h <= 3; ++h)
    EXPECT_TRUE(HatLinie(farben3d::Gelb, Stiftart::Durchgezogen, Oracle(7, 3.97, h), Oracle(7, 4.03, h))) << h;
  EXPECT_EQ(Linien(farben3d::Gelb).size(), 4u);  // nothing for the lower-case point
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[2].text, "T");
  EXPECT_EQ((Pix{t[2].x1, t[2].y1}), p);
  EXPECT_EQ(t[3].text, "K");
  EXPECT_EQ((Pix{t[3].x1, t[3].y1}), Oracle(7, 3.8, 3));
  EXPECT_EQ(t[4].text, "t");
  EXPECT_EQ((Pix{t[4].x1, t[4].y1}), Oracle(7, 2, 3));
  // Every line stays inside the picture.
  for (const auto& g : lw.Alle(Art::LineTo)) {
    EXPECT_TRUE(g.x1 >= 0 && g.x1 <= 1365 && g.x2 >= 0 && g.x2 <= 1365) << g.x1 << " " << g.x2;
    EXPECT_TRUE(g.y1 >= 0 && g.y1 <= 767 && g.y2 >= 0 && g.y2 <= 767) << g.y1 << " " << g.y2;
  }
}

TEST_F(Zeichne3DTest, BreiteLeinwandDesSchaubildfensters) {
  // The graph window's canvas is one and a half screens wide; the picture keeps the screen's layout.
  Zeichnung3D z;
  z.skript = {"PUNKT(7 4 3)"};
  SkriptZeichnen(z, lw);
  Aufzeichnung breit(2049, 768);
  Zeichnung3D b;
  b.skript = z.skript;
  b.bildschirmBreite = 1366;
  b.bildschirmHoehe = 768;
  SkriptZeichnen(b, breit);
  ASSERT_EQ(breit.elemente.size(), lw.elemente.size());
  for (size_t i = 1; i < lw.elemente.size(); ++i) {
    EXPECT_EQ(breit.elemente[i].x1, lw.elemente[i].x1) << i;
    EXPECT_EQ(breit.elemente[i].y2, lw.elemente[i].y2) << i;
  }
}

TEST_F(Zeichne3DTest, FusspunktBeiNegativenKoordinaten) {
  Zeichne({});
  const size_t fest = lw.elemente.size();
  Zeichne({"PUNKT(-2 3 1)"});
  std::vector<Grundelement> oliv, x1Striche;
  for (size_t i = fest; i < lw.elemente.size(); ++i) {
    const auto& g = lw.elemente[i];
    if (g.art == Art::LineTo && g.stift.farbe == farben3d::Oliv) oliv.push_back(g);
  }
  ASSERT_EQ(oliv.size(), 3u);
  const auto gleich = [&](const Grundelement& g, Pix a, Pix b) {
    return g.stift.art == Stiftart::Gepunktet && Pix{g.x1, g.y1} == a && Pix{g.x2, g.y2} == b;
  };
  EXPECT_TRUE(gleich(oliv[0], Oracle(0, 0, 0), Oracle(-2, 0, 0)));
  EXPECT_TRUE(gleich(oliv[1], Oracle(0, 3, 0), Oracle(-2, 3, 0)));
  EXPECT_TRUE(gleich(oliv[2], Oracle(-2, 0, 0), Oracle(-2, 3, 0)));
  // Ticks across x1 at (x1, 1..3, 0) besides the one height tick.
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(HatLinie(farben3d::Gelb, Stiftart::Durchgezogen, Oracle(-2.03, i, 0), Oracle(-1.97, i, 0))) << i;
}

TEST(Abschneiden, GanzzahligGegenDenRand) {
  struct Fall {
    long long xa, ya, xb, yb;
    bool bleibt;
    long long exa, eya, exb, eyb;
  } faelle[] = {
      {10, 10, 90, 50, true, 10, 10, 90, 50},
      // Left: y moves by (yb - ya) * (0 - xa) / (xb - xa), truncating: 10 + 30*10/40 = 17.
      {-10, 10, 30, 40, true, 0, 17, 30, 40},
      {30, 40, -10, 10, true, 30, 40, 0, 17},
      {50, 50, 150, 70, true, 50, 50, 100, 60},
      {50, -50, 50, 50, true, 50, 0, 50, 50},
      {20, 60, 60, 300, true, 20, 60, 27, 100},  // 60 + (-40)(-200)/(-240) truncates to 27
      // Parallel to a border it has to cross: nothing.
      {-5, 10, -5, 90, false, 0, 0, 0, 0},
      {10, 120, 90, 120, false, 0, 0, 0, 0},
      // Both ends outside on one side: pulled onto the border, a point, nothing drawn.
      {-20, 10, -10, 30, false, 0, 0, 0, 0},
      // Through a corner region outside the picture.
      {-10, 5, 5, -10, false, 0, 0, 0, 0},
      // Saturated far ends do not overflow.
      {-1000000, -1000000, 1000000, 1000000, true, 0, 0, 100, 100},
      {-1000000, 1000050, 1000000, -999950, true, 0, 50, 50, 0},
      // Only touching the corner leaves a point.
      {-1000000, 999999, 1000000, -1000000, false, 0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    long long xa = f.xa, ya = f.ya, xb = f.xb, yb = f.yb;
    const bool bleibt = Abschneiden(xa, ya, xb, yb, 100, 100);
    EXPECT_EQ(bleibt, f.bleibt) << f.xa << " " << f.ya << " " << f.xb << " " << f.yb;
    if (bleibt && f.bleibt) {
      EXPECT_EQ(xa, f.exa);
      EXPECT_EQ(ya, f.eya);
      EXPECT_EQ(xb, f.exb);
      EXPECT_EQ(yb, f.eyb);
    }
  }
}

TEST_F(Zeichne3DTest, UngueltigeEingabenBleibenBegrenzt) {
  // Non-finite and huge points, huge radii, a foot with 10^9 ticks: each line costs a bounded
  // number of primitives, the rest of the scene is still drawn, all inside the picture.
  const char* zeilen[] = {
      "PUNKT(10^40|0|0)",     "PUNKT(1/0|2|3)",
      "PUNKT(1|2|10^9)",      "PUNKT(-10^9|-10^9|-10^9)",
      "KREIS M(0|0|0) r=10^9 n=(0 0 1)", "KUGEL M(1|1|1) r=10^20",
      "kreis M(0|0|0) r=10^-30 n=(10^4000 0 0)", "STRECKE A(10^30|1|1) B(-10^30|1|1)",
      "GERADE A(1|2|3) u(10^-30|10^30|1)", "SPAT A(1e30|0|0) B(0|1e30|0) D(0|0|1e30) E(1|1|1)",
  };
  for (const char* z : zeilen) {
    Zeichne({z, "PUNKT(7 4 3)"});
    EXPECT_LT(lw.elemente.size(), 400000u) << z;
    EXPECT_TRUE(HatLinie(farben3d::Gelb, Stiftart::Gepunktet, Oracle(7, 4, 3), Oracle(7, 4, 0))) << z;
    for (const auto& g : lw.Alle(Art::LineTo))
      ASSERT_TRUE(g.x1 >= 0 && g.x1 <= 1365 && g.x2 >= 0 && g.x2 <= 1365 && g.y1 >= 0 && g.y1 <= 767 &&
                  g.y2 >= 0 && g.y2 <= 767)
          << z;
  }
}

}  // namespace
