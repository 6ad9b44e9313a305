/*
 * Checks zooming, panning and the coordinate readout against the mapping the renderer uses. The
 * view lives in four field texts, units and centre, which UmPunktZoomen and Verschieben rewrite in
 * place. Each check parses those texts into a Massstab again, so rounding in the written numbers
 * is part of what is measured. Pixel positions are converted back to centimetres or world values
 * to compare the view before and after.
 */
#include "plot/sichtaenderung.h"

#include <cmath>

#include "support/motor.h"

namespace {

class SichtTest : public MotorTest {
protected:
  static SchaubildEingabe Felder(const char* lex, const char* ley, const char* x0, const char* y0) {
    SchaubildEingabe e;
    e.ELEx = lex;
    e.ELEy = ley;
    e.Ex0 = x0;
    e.Ey0 = y0;
    return e;
  }
  // The result is a snapshot: after a zoom or pan has changed the texts, M must be called again.
  static Massstab M(const SchaubildEingabe& e) { return MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0); }
};

// Zoom and pan stand on the inverse mapping: if the renderer's pixels change, this must follow.
TEST_F(SichtTest, UmkehrungTrifftDieGezeichnetenPixel) {
  for (const auto& [W, H] : {std::pair{1600, 1200}, {1366, 768}, {1920, 1080}, {801, 601}}) {
    SCOPED_TRACE(W);
    // The last x position lies beyond the screen's W, as the drawing canvas is 3W/2 wide. At 801 x
    // 601 the centre falls on half a pixel, which exercises the rounding.
    for (int p : {0, 1, W / 3, W / 2, W - 1, 3 * W / 2}) EXPECT_EQ(PixelX(Bildrahmen(W, H), XCmAusPixel(W, H, p)), p);
    for (int p : {0, 1, H / 3, H / 2, H - 1}) EXPECT_EQ(PixelY(Bildrahmen(W, H), YCmAusPixel(W, H, p)), p);
  }
}

TEST_F(SichtTest, ZoomHaeltDenPunktUnterDerMaus) {
  struct Fall {
    const char *lex, *ley, *x0, *y0;
    Real px, py, fx, fy;
    const char *neuLex, *neuLey;
  };
  // World x is centre + cm / unit. In the first row pixel 1200 is 4 cm right of the centre, so x =
  // 4 must stay put; with unit 1,1 the centre has to move to 4 - 4/1,1 = 0,3636.
  const Fall faelle[] = {
      {"1", "1", "0", "0", 1200, 300, 1.1L, 1.1L, "1,1", "1,1"},
      {"1", "1", "0", "0", 1200, 300, 1 / 1.1L, 1 / 1.1L, "0,909091", "0,909091"},
      {"1/2", "2", "3", "-1", 77, 1111, 1.1L, 1, "0,55", "2"},  // Shift: y untouched, its text too
      {"2", "1/3", "-7", "6", 1599, 0, 1, 1.1L, "2", "0,366667"},
      {"1000", "0,001", "123,456", "-9", 810, 590, 1.1L, 1 / 1.1L, "1100", "0,000909091"},
  };
  const int W = 1600, H = 1200;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.lex);
    SchaubildEingabe e = Felder(f.lex, f.ley, f.x0, f.y0);
    // Must be taken before the zoom, which overwrites the fields in e.
    const Weltpunkt vorher = PixelZuWelt(M(e), W, H, f.px, f.py);
    UmPunktZoomen(e, W, H, f.px, f.py, f.fx, f.fy);
    EXPECT_EQ(e.ELEx, f.neuLex);
    EXPECT_EQ(e.ELEy, f.neuLey);
    const Massstab n = M(e);
    // The fields are texts: the world point may move, but by less than a pixel.
    const Weltpunkt nachher = PixelZuWelt(n, W, H, f.px, f.py);
    EXPECT_LT(std::fabs(nachher.x - vorher.x), PixelbreiteX(n, W, H) / 2) << e.Ex0;
    EXPECT_LT(std::fabs(nachher.y - vorher.y), PixelhoeheY(n, W, H) / 2) << e.Ey0;
  }
}

TEST_F(SichtTest, ZoomAmMittelpunktBehaeltMUndBleibtInDenGrenzen) {
  SchaubildEingabe e = Felder("1", "1", "2", "-3");
  // Pixel (800, 600) is the centre itself, so its distance is 0 cm and no change of unit may shift
  // the centre.
  UmPunktZoomen(e, 1600, 1200, 800, 600, 1.1L, 1.1L);
  EXPECT_EQ(e.Ex0, "2");
  EXPECT_EQ(e.Ey0, "-3");
  // Without limits, 300 steps of 1,1 would multiply the x unit by about 2,6e12 and divide the y
  // unit by as much.
  for (int i = 0; i < 300; ++i) UmPunktZoomen(e, 1600, 1200, 100, 100, 1.1L, 1 / 1.1L);
  const Massstab m = M(e);
  EXPECT_LE(m.LEx, GroessteEinheit * 1.000001L);
  EXPECT_GE(m.LEy, KleinsteEinheit * 0.999999L);
  EXPECT_TRUE(std::isfinite(m.Ex0) && std::isfinite(m.Ey0));
  // Each field still reads back as a plain number (no exponent, no "-0").
  for (const std::string& t : {e.ELEx, e.ELEy, e.Ex0, e.Ey0}) {
    EXPECT_EQ(t.find('E'), std::string::npos) << t;
    EXPECT_NE(t, "-0");
  }
}

TEST_F(SichtTest, VerschiebenFolgtDerMaus) {
  struct Fall {
    const char *lex, *ley, *x0, *y0;
    Real dx, dy;
    const char *neuX0, *neuY0;
  };
  // W = 1600, H = 1200: 100 pixels per cm both ways.
  const Fall faelle[] = {
      {"1", "1", "0", "0", 100, 0, "-1", "0"},         // picture right by 1 cm: M 1 unit left
      {"2", "1/2", "0", "0", 100, 100, "-0,5", "2"},   // down by 1 cm = 2 units of 1/2 cm
      {"1", "1", "7", "6", -33, 17, "7,33", "6,17"},
      {"1", "1", "0,5", "0", 0, -250, "0,5", "-2,5"},  // dx 0 leaves Ex0's text alone
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.x0);
    SchaubildEingabe e = Felder(f.lex, f.ley, f.x0, f.y0);
    // The centre moves against the mouse in x but with it in y, because pixel rows count
    // downwards: x0 - dx/(100*LEx) and y0 + dy/(100*LEy). The third row gives 7 + 0,33 and 6 +
    // 0,17.
    Verschieben(e, 1600, 1200, f.dx, f.dy);
    EXPECT_EQ(e.Ex0, f.neuX0);
    EXPECT_EQ(e.Ey0, f.neuY0);
  }
}

TEST_F(SichtTest, AblesungMitPixelgenauenStellen) {
  struct Fall {
    const char *lex, *ley, *x0, *y0;
    int W, H;
    Real px, py;
    const char* text;
  };
  // Each axis takes its decimals from its own pixel size: units 1/10 and 100 make a pixel 0,1 wide
  // and 0,0001 high, hence one decimal and four. Trailing zeros are dropped.
  const Fall faelle[] = {
      {"1", "1", "0", "0", 1600, 1200, 800, 600, "(0|0)"},
      {"1", "1", "0", "0", 1600, 1200, 850, 575, "(0,5|0,25)"},     // 0,01 per pixel: 2 decimals
      {"1", "1", "0", "0", 1600, 1200, 801, 601, "(0,01|-0,01)"},
      {"1/10", "100", "0", "0", 1600, 1200, 801, 601, "(0,1|-0,0001)"},
      {"1", "1", "0", "0", 1366, 768, 685, 384, "(0,03|0)"},  // 2 px at s = min(1366/16, 768/12) = 64 px/cm: 0,03125
      {"1", "1", "1/3", "0", 1600, 1200, 800, 600, "(0,33|0)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(KoordinatenText(M(Felder(f.lex, f.ley, f.x0, f.y0)), f.W, f.H, f.px, f.py), f.text);
  }
  // Switched only after the table, whose expected texts use the comma.
  DezimalzeichenSetzen('.');
  EXPECT_EQ(KoordinatenText(M(Felder("1", "1", "0", "0")), 1600, 1200, 850, 575), "(0.5|0.25)");
}

}  // namespace
