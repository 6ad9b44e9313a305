/*
 * Checks the conversion of floating-point values back into exact notation: fractions, square
 * roots, multiples of Pi and sums with a root. Each test passes computed values to a converter and
 * compares the text, where an empty text means that no such form was found. The decimal sign is
 * shared state that outlives a test, so each test sets it before converting.
 */
#include "engine/wurzeltext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/primzahlen.h"
#include "engine/termzustand.h"

namespace {
// Computed rather than written as text, so the converters must recognise a root from a rounded
// value.
const Real w2 = std::sqrt(2.0L), w3 = std::sqrt(3.0L), w5 = std::sqrt(5.0L);

struct Fall {
  Real x;
  const char* text;
};

TEST(Wurzeltext, WurzelText) {
  DezimalzeichenSetzen(',');
  // Square factors leave the root and denominators become rational: sqrt(32/225)*sqrt(21) is
  // sqrt(672)/15, and 672 = 16*42 gives 4/15*sqrt(42).
  const Fall faelle[] = {
      {w2 / 2, "1/2*sqrt(2)"},
      {1 / w2, "1/2*sqrt(2)"},
      {std::sqrt(12.0L), "2*sqrt(3)"},
      {std::sqrt(32.0L / 225) * std::sqrt(21.0L), "4/15*sqrt(42)"},
      {-w2, "-sqrt(2)"},
      {2 * w3 / 3, "2/3*sqrt(3)"},
      {std::sqrt(999999.0L), "3*sqrt(111111)"},
      {std::sqrt(9973.0L), "sqrt(9973)"},
      {std::sqrt(98.0L), "7*sqrt(2)"},
      {0, "0"},
      {0.75L, "3/4"},
      {-4, "-4"},
      {1, "1"},
      {-1, "-1"},
      // Irrational squares: a multiple of Pi, then (j +- sqrt(d))/i.
      {Pi / 4, "1/4*Pi"},
      {-2 * Pi, "-2*Pi"},
      {std::tan(Pi / 12), "(2-sqrt(3))"},
      {(1 + w5) / 2, "(1+sqrt(5))/2"},
      {(3 - 2 * w2) / 7, "(3-2*sqrt(2))/7"},
      {std::exp(1.0L), ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(WurzelText(f.x), f.text) << static_cast<double>(f.x);
}

TEST(Wurzeltext, PiTextUndSummen) {
  DezimalzeichenSetzen(',');
  const Fall pi[] = {
      {Pi, "Pi"},          {-Pi, "-Pi"},       {2 * Pi, "2*Pi"},      {3 * Pi / 4, "3/4*Pi"},
      {-Pi / 6, "-1/6*Pi"}, {Pi * 1e9L, ""},    {std::exp(1.0L), ""},  {-Pi * 1e9L, "-1000000000*Pi"},
  };
  for (const auto& f : pi) EXPECT_EQ(PiText(f.x), f.text) << static_cast<double>(f.x);
  EXPECT_EQ(SummenWurzelText(std::tan(Pi / 12)), "(2-sqrt(3))");
  EXPECT_EQ(SummenWurzelText(2 + w3), "(2+sqrt(3))");
  // Pi is no sum of a rational number and a root, so this converter finds nothing, although PiText
  // would.
  EXPECT_EQ(SummenWurzelText(Pi), "");
  // The argument here is the number under the root, not the root's value: 72 = 36*2 gives
  // 6*sqrt(2).
  EXPECT_EQ(WurzelPrimText(12), "2*sqrt(3)");
  EXPECT_EQ(WurzelPrimText(72), "6*sqrt(2)");
  EXPECT_EQ(WurzelPrimText(7), "sqrt(7)");
}

TEST(Wurzeltext, ZusatzUndKompakt) {
  DezimalzeichenSetzen(',');
  // The addition brings its own "=" so that it can follow a decimal number. Whole numbers and Pi
  // itself get none.
  EXPECT_EQ(WurzelZusatz(w2), "=sqrt(2)");
  EXPECT_EQ(WurzelZusatz(Pi / 4), "=1/4*Pi");
  EXPECT_EQ(WurzelZusatz(Pi), "");
  EXPECT_EQ(WurzelZusatz(2), "");
  EXPECT_EQ(WurzelZusatz(0.5L), "=1/2");
  EXPECT_EQ(KompaktZahlText(2), "2");
  EXPECT_EQ(KompaktZahlText(12345), "12345");
  EXPECT_EQ(KompaktZahlText(1.23456L), "1,235");
  EXPECT_EQ(KompaktZahlText(1e-20L), "1E-20");
  // 2 and 6 reduce to 1/3 and -1 supplies the sign, but 12 stays under the root despite its factor
  // 4.
  EXPECT_EQ(WurzelForm(12, 6, 2, -1), "-1/3*sqrt(12)");
}

TEST(Wurzeltext, ExaktText) {
  // Roots and Pi multiples are followed by a decimal value of 12 significant digits, while
  // fractions stand alone. An apostrophe joins the whole part to the fraction: -7/3 is -2'1/3.
  // Deviations around 1e-13 vanish.
  struct ExaktFall {
    char dezimal;
    Real x;
    const char* text;
  } faelle[] = {
      {'.', std::sqrt(8.0L), "2*sqrt(2)=2.82842712475"},
      {',', std::sqrt(8.0L), "2*sqrt(2)=2,82842712475"},
      {',', 0.75L, "3/4"},
      {',', -7.0L / 3, "-2'1/3"},
      {',', 5, "5"},
      {',', -5.0000000000001L, "-5"},
      {',', 1e-13L, "0"},
      {',', 123456789012.0L, "123456789012"},
      {'.', Pi, "Pi=3.14159265359"},
      {'.', Pi / 4, "1/4*Pi=0.785398163397"},
      {',', std::exp(1.0L), "2,71828182846"},
      {',', 3.3e18L, "3300000000000000000"},
      {'.', 1e25L, "1E25"},
  };
  for (const auto& f : faelle) {
    // The table mixes both decimal signs, so the sign has to be set for each case.
    DezimalzeichenSetzen(f.dezimal);
    EXPECT_EQ(ExaktText(f.x), f.text) << static_cast<double>(f.x);
  }
}

TEST(Wurzeltext, ExaktText3) {
  DezimalzeichenSetzen(',');
  EXPECT_EQ(ExaktText3(1.5L), "1'1/2 = 1,5");
  // A fraction gets a decimal value rounded to three places, 0.888... becoming 0,889; a root keeps
  // the longer form of ExaktText.
  EXPECT_EQ(ExaktText3(8.0L / 9), "8/9 = 0,889");
  EXPECT_EQ(ExaktText3(3), "3");
  EXPECT_EQ(ExaktText3(std::sqrt(8.0L)), "2*sqrt(2)=2,82842712475");
}
}  // namespace
