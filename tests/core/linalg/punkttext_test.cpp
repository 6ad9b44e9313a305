#include "linalg/punkttext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/termzustand.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"

namespace {

class PunkttextTest : public ::testing::Test {
protected:
  void SetUp() override { DezimalzeichenSetzen(','); }
};

TEST_F(PunkttextTest, PunkteMitGemischtenZahlen) {
  EXPECT_EQ(Punkttext(1.5L, 0, -2), "(1'1/2|0|-2)");
  EXPECT_EQ(Punkttext(-1.5L, 1.0L / 3, 7, " "), "(-1'1/2 1/3 7)");
  // A coordinate computed as 0 * (-1) shows as 0.
  EXPECT_EQ(Punkttext(-0.0L, 0, -0.0L), "(0|0|0)");
  // No digit-group blanks: the 3D script would read "0,333 3" as two numbers.
  EXPECT_EQ(Punkttext4(1.0L / 3, 2, -0.5L), "(0,3333|2|-0,5)");
  EXPECT_EQ(Punkttext(12345, -1234567.25L, 1.0L / 7), "(12345|-1234567'1/4|1/7)");
}

// Huge coordinates are written in E notation and must read back as the written number:
// exactly the value when its digits fit the text, else the text's 18 digits.
TEST_F(PunkttextTest, RiesigeKoordinatenLesenSichZurueck) {
  // gelesen is kept apart from x because a long number loses digits in the text:
  // 123456789012345678901 has 21 digits, of which 18 are written.
  struct Fall {
    Real x;
    const char* text;
    Real gelesen;
  };
  const Fall faelle[] = {
      {1e18L, "1E18", 1e18L},
      {1.5e20L, "1,5E20", 1.5e20L},
      {-7.25e19L, "-7,25E19", -7.25e19L},
      {-2.5e25L, "-2,5E25", -2.5e25L},
      {1e300L, "1E300", 1e300L},
      {-1e4000L, "-1E4000", -1e4000L},
      {123456789012345678901.0L, "1,23456789012345679E20", 1.23456789012345679e20L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const std::string p = Punkttext(f.x, 1, -f.x);
    // The third coordinate is -x, so its text is the first one without its minus, or with one put
    // in front.
    ASSERT_EQ(p, "(" + std::string(f.text) + "|1|" + (f.text[0] == '-' ? f.text + 1 : "-" + std::string(f.text)) + ")");
    // The index counts coordinates from 1; the digit in the name "S1" must not be taken for the
    // first of them.
    EXPECT_EQ(ZahlAusText("S1" + p, 1), f.gelesen);
    EXPECT_EQ(ZahlAusText("S1" + p, 2), 1);
    EXPECT_EQ(ZahlAusText("S1" + p, 3), -f.gelesen);
    // The last case is off by about 99 in 1.2E20, a relative error near 8E-19.
    EXPECT_LE(std::fabs(ZahlAusText("S1" + p, 1) - f.x), 1e-17L * std::fabs(f.x));
  }
}

TEST_F(PunkttextTest, KlammerUndVorzeichen) {
  struct Fall {
    Real x;
    const char* klammer;
  };
  const Fall faelle[] = {{2, "2"}, {-3, "-3"}, {0.5L, "(1/2)"}, {-1.5L, "(-1'1/2)"}, {4 + 1e-13L, "4,0000000000001"}};  // integral within 1e-12: no brackets
  for (const Fall& c : faelle) EXPECT_EQ(Klammertext(c.x), c.klammer) << static_cast<double>(c.x);

  EXPECT_EQ(VorzeichenExaktText(2), "+2");
  EXPECT_EQ(VorzeichenExaktText(0), "+0");
  EXPECT_EQ(VorzeichenExaktText(-3), "-3");
  EXPECT_EQ(VorzeichenExaktText(1.0L / 3), "+1/3");
  EXPECT_EQ(VorzeichenExaktText(-2.5L), "-2'1/2");
  // Inside a polynomial a root form stands without its decimal, which would read as the
  // value of the whole polynomial.
  const Real w = std::sqrt(2.0L);
  EXPECT_EQ(VorzeichenExaktText(w), "+sqrt(2)");
  EXPECT_EQ(VorzeichenExaktText(-w), "-sqrt(2)");
  EXPECT_EQ(ExaktTerm(3 * w / 7), "3/7*sqrt(2)");
  EXPECT_EQ(ExaktText(-w)[0], '-');
}

TEST_F(PunkttextTest, SpurdreieckExakt) {
  struct Fall {
    Real n1, n2, n3, d;
    const char* text;
  };
  // The plane n1*x1+n2*x2+n3*x3=d meets axis i at d/ni: 24/5 gives 4'4/5. A zero coefficient drops
  // its point while the others keep their numbers, and with d=0 the point is 0, not -0.
  const Fall faelle[] = {
      {1, -1, 1, 5, "DREIECK der Spurpunkte  S1(5|0|0) S2(0|-5|0) S3(0|0|5)"},
      {2, 5, -2, 24, "DREIECK der Spurpunkte  S1(12|0|0) S2(0|4'4/5|0) S3(0|0|-12)"},
      {3, 0, 0, 1, "DREIECK der Spurpunkte  S1(1/3|0|0)"},
      {0, -4, 0, 0, "DREIECK der Spurpunkte  S2(0|0|0)"},
      {2, 0, 7, -1, "DREIECK der Spurpunkte  S1(-1/2|0|0) S3(0|0|-1/7)"},
      {0, 0, 0, 5, "DREIECK der Spurpunkte "},
  };
  for (const Fall& c : faelle) EXPECT_EQ(Spurdreieck(c.n1, c.n2, c.n3, c.d), c.text);
}

}  // namespace
