/*
 * Compares the fraction texts and the arithmetic beneath them with exact expected results, from
 * whole texts down to the continued fraction, gcd, lcm and reduction. Numerator and denominator
 * come back through reference parameters, while the return value tells whether a fraction was
 * found. The decimal character is state shared by the tests: a test that expects a decimal text
 * sets it first, because an earlier one may have left the point in force.
 */
#include "engine/brueche.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/termzustand.h"

namespace {
const Real nan = std::numeric_limits<Real>::quiet_NaN();
const Real inf = std::numeric_limits<Real>::infinity();

struct TextFall {
  Real x;
  const char* bruch;
  const char* gemischt;
};

// The mixed form puts the sign in front of the whole part and splits the magnitude: -7/3 is -(2 +
// 1/3), so "-2'1/3". Below one there is no whole part and both texts agree.
TEST(Brueche, BruchUndGemischtText) {
  DezimalzeichenSetzen(',');
  const TextFall faelle[] = {
      {0.1L, "1/10", "1/10"},
      {1.0L / 3, "1/3", "1/3"},
      {2, "2", "2"},
      {0, "0", "0"},
      {-5, "-5", "-5"},
      {0.75L, "3/4", "3/4"},
      {0.5L, "1/2", "1/2"},
      {7.0L / 3, "7/3", "2'1/3"},
      {-7.0L / 3, "-7/3", "-2'1/3"},
      {-1.5L, "-3/2", "-1'1/2"},
      {-0.25L, "-1/4", "-1/4"},
      {1000001.0L / 1000, "1000001/1000", "1000'1/1000"},
      {1000001.0L / 1000000, "1,000001", "1,000001"},  // |z*n| just above 1e12
      // |z*n| above 1e12 or no convergent within 1e-15: the 18-digit decimal text.
      {1e13L + 0.5L, "10000000000000,5", "10000000000000,5"},
      {Pi, "3,14159265358979324", "3,14159265358979324"},
      {1e-20L, "0", "0"},  // within 1e-15 of 0/1
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(BruchText(f.x), f.bruch) << static_cast<double>(f.x);
    EXPECT_EQ(GemischtText(f.x), f.gemischt) << static_cast<double>(f.x);
  }
  // The fallback text must follow a change of the decimal character at once; NaN and infinity
  // become words instead.
  DezimalzeichenSetzen('.');
  EXPECT_EQ(BruchText(Pi), "3.14159265358979324");
  EXPECT_EQ(BruchText(nan), "NAN");
  EXPECT_EQ(GemischtText(inf), "INF");
}

// An empty result means "no fraction", so the caller can choose its own fallback. With tolerance
// 1e-2, 3/1 misses Pi by 0.14 and 22/7 by 0.0013; 1e-6 leads on to 355/113 = 3 + 16/113.
TEST(Brueche, BruchOderGemischtLeerOhneBruch) {
  EXPECT_EQ(BruchOderGemischt(false, 1e-15L, Pi), "");
  EXPECT_EQ(BruchOderGemischt(true, 1e-15L, std::sqrt(2.0L)), "");
  // A coarser tolerance finds the classic convergents.
  EXPECT_EQ(BruchOderGemischt(false, 1e-2L, Pi), "22/7");
  EXPECT_EQ(BruchOderGemischt(true, 1e-6L, Pi), "3'16/113");
}

// Whole numbers also give an empty suffix, since "=4" would add nothing.
TEST(Brueche, BruchZusatzNurBeiBruch) {
  DezimalzeichenSetzen(',');
  EXPECT_EQ(BruchZusatz(0.75L), "=3/4");
  EXPECT_EQ(BruchZusatz(-7.0L / 3), "=-7/3");
  EXPECT_EQ(BruchZusatz(4), "");
  EXPECT_EQ(BruchZusatz(Pi), "");
}

TEST(Brueche, Kettenbruch) {
  struct Fall {
    Real x, eps;
    bool ok;
    Real z, n;
  } faelle[] = {
      {0.75L, 1e-15L, true, 3, 4},
      {-0.75L, 1e-15L, true, -3, 4},
      {Pi, 1e-2L, true, 22, 7},
      {Pi, 1e-6L, true, 355, 113},
      {-Pi, 1e-6L, true, -355, 113},
      {5, 1e-15L, true, 5, 1},
      {0, 1e-15L, true, 0, 1},
      {1e-30L, 1e-15L, true, 0, 1},
  };
  for (const auto& f : faelle) {
    // Values no case expects, so an output left unwritten shows up.
    Real z = -99, n = -99;
    EXPECT_EQ(Kettenbruch(z, n, f.eps, f.x), f.ok) << static_cast<double>(f.x);
    EXPECT_EQ(z, f.z) << static_cast<double>(f.x);
    EXPECT_EQ(n, f.n) << static_cast<double>(f.x);
  }
  Real z, n;
  EXPECT_FALSE(Kettenbruch(z, n, 1e-15L, nan));
  EXPECT_FALSE(Kettenbruch(z, n, 1e-15L, inf));
  EXPECT_FALSE(Kettenbruch(z, n, 1e-15L, 1e300L));  // terms beyond the 64-bit range
  // Pi within 1e-15 needs a convergent of the expansion, found before 50 terms.
  EXPECT_TRUE(Kettenbruch(z, n, 1e-15L, Pi));
  EXPECT_LT(std::fabs(z / n - Pi), 1e-15L);
  // This product is why BruchText(Pi) gives decimals although a convergent exists.
  EXPECT_GT(z * n, 1e12L);
}

TEST(Brueche, GgTKgVKuerzen) {
  EXPECT_EQ(GgT(12, 18), 6);
  EXPECT_EQ(GgT(-12, 18), 6);
  EXPECT_EQ(GgT(18, -12), 6);
  EXPECT_EQ(GgT(0, 5), 5);
  EXPECT_EQ(GgT(0, -5), -5);  // no Euclid step, b as it is
  EXPECT_EQ(GgT(0.5L, 1.5L), 0.5L);
  EXPECT_EQ(GgT(1071, 462), 21);
  EXPECT_EQ(GgT(inf, 3), inf);
  EXPECT_EQ(GgT(3, -inf), inf);
  EXPECT_TRUE(std::isnan(GgT(nan, 4)));
  EXPECT_TRUE(std::isnan(GgT(1e-4000L, 1e4000L)));  // the quotient overflows

  EXPECT_EQ(GgTGanz(12, 18), 6);
  EXPECT_EQ(GgTGanz(-4, 6), 2);
  EXPECT_EQ(GgTGanz(7, 0), 7);
  EXPECT_EQ(GgTGanz(0, -7), 7);
  // LLONG_MIN % -1 is undefined in C++ because the quotient does not fit, yet the answer has to be
  // 1.
  EXPECT_EQ(GgTGanz(LLONG_MIN, -1), 1);

  EXPECT_EQ(KgV(4, 6), 12);
  EXPECT_EQ(KgV(-4, 6), 12);
  EXPECT_EQ(KgV(0, 5), 0);
  // The factors are coprime, so the result is their full product, an odd number above 2^53 that a
  // double could not hold exactly.
  EXPECT_EQ(KgV(1000000007, 998244353), 998244359987710471.0L);

  Real z = 6, n = 8;
  Kuerzen(z, n);
  EXPECT_EQ(z, 3);
  EXPECT_EQ(n, 4);
  // The sign stays with the numerator.
  z = -6, n = 8;
  Kuerzen(z, n);
  EXPECT_EQ(z, -3);
  EXPECT_EQ(n, 4);
}

// Both helpers round first: 1.4 becomes 1 but 1.5 becomes 2, and 2.6 counts as the odd 3.
TEST(Brueche, GleichGanzUndIstUngerade) {
  EXPECT_TRUE(GleichGanz(1, 1.4L));
  EXPECT_FALSE(GleichGanz(1, 1.5L));
  EXPECT_TRUE(IstUngerade(3));
  EXPECT_TRUE(IstUngerade(-3));
  EXPECT_TRUE(IstUngerade(2.6L));
  EXPECT_FALSE(IstUngerade(4));
  EXPECT_FALSE(IstUngerade(0));
  EXPECT_FALSE(IstUngerade(nan));
}
}  // namespace
