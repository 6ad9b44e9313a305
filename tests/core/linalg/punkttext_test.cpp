#include "linalg/punkttext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/termzustand.h"
#include "engine/wurzeltext.h"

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
  EXPECT_EQ(Punkttext4(1.0L / 3, 2, -0.5L), "(0,333 3|2|-0,5)");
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
  const Real w = std::sqrt(2.0L);
  EXPECT_EQ(VorzeichenExaktText(w), "+" + ExaktText(w));
  EXPECT_EQ(VorzeichenExaktText(-w), ExaktText(-w));
  EXPECT_EQ(ExaktText(-w)[0], '-');
}

TEST_F(PunkttextTest, SpurdreieckExakt) {
  struct Fall {
    Real n1, n2, n3, d;
    const char* text;
  };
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
