#include <limits>

#include "plot/aufzeichnung.h"
#include "plot/massstab.h"
#include "support/motor.h"

namespace {

class MassstabTest : public MotorTest {};

TEST_F(MassstabTest, FelderAlsTermeUndNullEinheit) {
  struct Fall {
    const char *lex, *ley, *x0, *y0;
    Real LEx, LEy, ox, oy;
  };
  // Unless the unit is 0, an offset is minus the centre times the unit: 3 at unit 1/2 gives -1,5,
  // and 6 at unit 1/2 gives -3.
  const Fall faelle[] = {
      {"1", "1", "0", "0", 1, 1, 0, 0},
      {"1/2", "2", "3", "-1", 0.5L, 2, -1.5L, 2},
      {"1", "1/2", "7", "6", 1, 0.5L, -7, -3},
      {"0", "0", "5", "5", 1, 1, 0, 0},          // unit 0 -> 1, offset stays 0
      {"3^2", "Pi", "0,5", "0", 9, Pi, -4.5L, 0},
      {"1", "1", "(", "", 1, 1, 0, 0},           // failing centre counts 0
  };
  for (const Fall& f : faelle) {
    Massstab m = MassstabBerechnen(f.lex, f.ley, f.x0, f.y0);
    EXPECT_NEAR(static_cast<double>(m.LEx), static_cast<double>(f.LEx), 1e-15) << f.lex;
    EXPECT_NEAR(static_cast<double>(m.LEy), static_cast<double>(f.LEy), 1e-15) << f.ley;
    EXPECT_NEAR(static_cast<double>(m.ox), static_cast<double>(f.ox), 1e-15) << f.x0;
    EXPECT_NEAR(static_cast<double>(m.oy), static_cast<double>(f.oy), 1e-15) << f.y0;
  }
  Massstab m = MassstabBerechnen("1/2", "2", "3", "-1");
  EXPECT_NEAR(static_cast<double>(m.XCm(5)), 1.0, 1e-15);  // (5-3)*1/2
  // Back from centimetres: 1 / (1/2) + 3 = 5.
  EXPECT_NEAR(static_cast<double>(m.XWelt(1)), 5.0, 1e-15);
}

// PixelX = round(W/2 + xcm * s) div Verkleinerung and PixelY = round(H/2 - ycm * s) div
// Verkleinerung with one scale s = min(W/16, H/12) pixels per cm for both directions.
TEST_F(MassstabTest, PixelMitVerkleinerungUndSaettigung) {
  const Bildrahmen r(1600, 1200);  // 4:3, s = 100
  EXPECT_EQ(PixelX(r, 0), 800);
  EXPECT_EQ(PixelX(r, -8), 0);
  EXPECT_EQ(PixelX(r, 16), 2400);
  EXPECT_EQ(PixelY(r, 0), 600);
  EXPECT_EQ(PixelY(r, 6), 0);
  EXPECT_EQ(PixelY(r, -6), 1200);
  EXPECT_EQ(PixelX(r, 0, 2), 400);                        // x = 0 at W/4
  EXPECT_EQ(PixelX(Bildrahmen(1601, 1200), 0, 2), 400);   // round(800,5) = 800 (half to even), div 2
  EXPECT_EQ(PixelY(r, -1, 2), 350);                       // 700 div 2
  EXPECT_EQ(PixelX(Bildrahmen(1603, 1200), 0), 802);      // round(801,5) = 802
  EXPECT_EQ(PixelX(r, -8.03L, 2), -1);                    // -3 div 2 truncates towards 0
}

TEST_F(MassstabTest, QuadratischeZentimeterAufJedemSchirm) {
  struct Fall {
    int W, H;
    Real s;            // min(W/16, H/12)
    Real halbeBreite;  // W/2 / s
    Real halbeHoehe;   // H/2 / s
  };
  const Fall faelle[] = {
      {1024, 768, 64, 8, 6},
      {1366, 768, 64, 10.671875L, 6},     // 16:9: the height decides, more of the plane shows
      {1920, 1080, 90, 10.6666666666666666667L, 6},
      {1280, 1024, 80, 8, 6.4L},          // 5:4: the width decides
      {1600, 1200, 100, 8, 6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.W) + "x" + std::to_string(f.H));
    const Bildrahmen r(f.W, f.H);
    EXPECT_NEAR(static_cast<double>(r.ProCm()), static_cast<double>(f.s), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.XPixel(1)), static_cast<double>(f.s), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.YPixel(1)), static_cast<double>(f.s), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.HalbeBreiteCm()), static_cast<double>(f.halbeBreite), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.HalbeHoeheCm()), static_cast<double>(f.halbeHoehe), 1e-12);
    // One centimetre is as many pixels across as up, around the centre.
    EXPECT_EQ(PixelX(r, 1) - PixelX(r, 0), PixelY(r, 0) - PixelY(r, 1));
    EXPECT_EQ(PixelX(r, 3) - PixelX(r, -3), PixelY(r, -3) - PixelY(r, 3));
    // Pixel to cm is the inverse.
    EXPECT_NEAR(static_cast<double>(r.XCm(PixelX(r, 2.5L))), 2.5, 1.0 / static_cast<double>(f.s));
    EXPECT_NEAR(static_cast<double>(r.YCm(PixelY(r, -1.5L))), -1.5, 1.0 / static_cast<double>(f.s));
  }
  EXPECT_EQ(PixelX(Bildrahmen(1366, 768), 1), 747);  // round(683 + 64), not 768 of W/16 = 85,375
  EXPECT_EQ(PixelY(Bildrahmen(1920, 1080), 1), 450);  // 540 - 90
  // The per-axis frame of a 4:3 screen less one pixel keeps W/16 and H/12.
  const Bildrahmen je(1023, 767, true);
  EXPECT_EQ(static_cast<double>(je.XPixel(16)), 1023.0);
  EXPECT_EQ(static_cast<double>(je.YPixel(12)), 767.0);
}

TEST_F(MassstabTest, RiesigeUndNichtEndlicheWerte) {
  const Real inf = std::numeric_limits<Real>::infinity();
  const Bildrahmen r(1600, 1200);
  EXPECT_EQ(PixelX(r, 1e300L), PixelGrenze);
  EXPECT_EQ(PixelX(r, -1e4000L), -PixelGrenze);
  EXPECT_EQ(PixelY(r, inf), -PixelGrenze);
  EXPECT_EQ(PixelY(r, std::numeric_limits<Real>::quiet_NaN()), 0);
  EXPECT_EQ(PixelRunden(2147483648.0L), PixelGrenze);
}

TEST(AufzeichnungTest, ZustandJeGrundelementUndStuecke) {
  Aufzeichnung a(800, 600);
  a.stift = {farben::Rot, 2, Stiftart::Gepunktet};
  a.MoveTo(1, 2);
  a.LineTo(3, 4);
  a.LineTo(5, 6);
  a.MoveTo(7, 8);  // a move with no line is no piece
  a.MoveTo(9, 9);
  a.pinsel = {farben::Schwarz, Pinselart::Voll};
  a.Ellipse(0, 0, 10, 10);
  a.LineTo(1, 1);
  a.schrift = {14, farben::Weiss, true};
  a.Text(5, 6, "abc");
  a.Fuellen(farben::Schwarz);
  ASSERT_EQ(a.elemente.size(), 9u);
  // The first piece has the two lines from (1,2); the second is the one line that starts at the
  // last MoveTo, with an ellipse in between.
  EXPECT_EQ(a.Stuecke(), 2);
  const auto linien = a.Alle(Grundelement::Art::LineTo);
  ASSERT_EQ(linien.size(), 3u);
  EXPECT_EQ(linien[1].x1, 3);
  EXPECT_EQ(linien[1].y1, 4);
  EXPECT_EQ(linien[1].x2, 5);
  EXPECT_EQ(linien[2].x1, 9);  // from the last MoveTo
  EXPECT_EQ(linien[0].stift, (Stift{farben::Rot, 2, Stiftart::Gepunktet}));
  EXPECT_EQ(a.elemente[5].pinsel.farbe, farben::Schwarz);
  EXPECT_EQ(a.elemente[7].schrift, (Schrift{14, farben::Weiss, true}));
  EXPECT_EQ(a.Texte(), std::vector<std::string>{"abc"});
  EXPECT_EQ(a.elemente[8].x2, 800);
}

TEST(FarbeTest, WindowsWerteInRotGruenBlau) {
  EXPECT_EQ(FarbeZuRgb(farben::Rot), (Rgb{255, 0, 0}));
  EXPECT_EQ(FarbeZuRgb(farben::Hellrot), (Rgb{0xFF, 0x88, 0x88}));
  EXPECT_EQ(FarbeZuRgb(farben::Gitterdunkel), (Rgb{133, 133, 133}));
  // The lowest byte is red, so 0x123456 has red 0x56.
  EXPECT_EQ(FarbeZuRgb(0x00123456), (Rgb{0x56, 0x34, 0x12}));
}

}  // namespace
