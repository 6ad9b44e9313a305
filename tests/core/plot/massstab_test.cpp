/*
 * Checks how world coordinates become centimetres and then pixels, how the recording canvas stores
 * what is drawn, and how a colour value splits into red, green and blue. MassstabBerechnen reads
 * its units and centre as terms, so the scale tests run on the engine fixture; the canvas and
 * colour tests need none. Expected values are worked out by hand from the picture size.
 */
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

TEST_F(MassstabTest, PixelMitVerkleinerungUndSaettigung) {
  // W = 1600: 100 pixels per cm, centre at 800.
  EXPECT_EQ(PixelX(1600, 0), 800);
  EXPECT_EQ(PixelX(1600, -8), 0);
  EXPECT_EQ(PixelX(1600, 16), 2400);
  // Pixel rows count downwards, so 6 cm above the centre is row 0 and 6 cm below it is row 1200.
  EXPECT_EQ(PixelY(1200, 0), 600);
  EXPECT_EQ(PixelY(1200, 6), 0);
  EXPECT_EQ(PixelY(1200, -6), 1200);
  EXPECT_EQ(PixelX(1366, 1), 768);        // round(85,375 + 683)
  EXPECT_EQ(PixelX(1600, 0, 2), 400);     // x = 0 at W/4
  EXPECT_EQ(PixelX(1601, 0, 2), 400);     // round(800,5) = 800 (half to even), div 2
  EXPECT_EQ(PixelY(1200, -1, 2), 350);    // 700 div 2
  EXPECT_EQ(PixelX(1603, 0), 802);       // round(801,5) = 802
  // -803 + 800 gives pixel -3 before the reduction; rounding down instead would end at -2.
  EXPECT_EQ(PixelX(1600, -8.03L, 2), -1);  // -3 div 2 truncates towards 0
}

TEST_F(MassstabTest, RiesigeUndNichtEndlicheWerte) {
  const Real inf = std::numeric_limits<Real>::infinity();
  EXPECT_EQ(PixelX(1600, 1e300L), PixelGrenze);
  EXPECT_EQ(PixelX(1600, -1e4000L), -PixelGrenze);
  // Up is towards smaller rows, so plus infinity ends at the negative bound.
  EXPECT_EQ(PixelY(1200, inf), -PixelGrenze);
  EXPECT_EQ(PixelY(1200, std::numeric_limits<Real>::quiet_NaN()), 0);
  // 2^31 is one above the largest 32-bit int, so the bound must be applied before the conversion.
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
