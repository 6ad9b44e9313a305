/*
 * Fills value tables and compares their text lines. The arguments are term, start, end and step as
 * texts, the places, then switches for the derivative column and for fractions; two heading lines
 * come before the rows. A refused table has an error text and no lines, while a stopped one keeps
 * the rows made so far.
 */
#include <gtest/gtest.h>

#include "plot/wertetafel.h"
#include "support/motor.h"

namespace {

class WertetafelTest : public MotorTest {};

TEST_F(WertetafelTest, ZeilenUndSpalten) {
  const auto q = WertetafelFuellen("x^2", "-8", "8", "1/2", 3, false, false);
  ASSERT_TRUE(q.fehler.empty());
  // From -8 to 8 in halves makes 16 / 0,5 + 1 = 33 rows.
  ASSERT_EQ(q.zeilen.size(), 2u + 33u);
  EXPECT_EQ(q.zeilen[0], "f(x)=x^2");
  EXPECT_EQ(q.zeilen[1], " x       f(x)");
  EXPECT_EQ(q.zeilen[2], "-8      64 ");
  EXPECT_EQ(q.zeilen[3], "-7,5    56,25 ");
  EXPECT_EQ(q.zeilen.back(), "8       64 ");

  const auto b = WertetafelFuellen("x/3 [0;5]", "0", "2", "1", 3, false, true);
  ASSERT_EQ(b.zeilen.size(), 5u);
  // The interval in brackets is left out of the heading.
  EXPECT_EQ(b.zeilen[0], "f(x)=x/3");
  EXPECT_EQ(b.zeilen[3], "1       0,333=1/3 ");

  const auto a = WertetafelFuellen("1/x", "-1", "1", "1", 2, true, false);
  ASSERT_EQ(a.zeilen.size(), 5u);
  EXPECT_EQ(a.zeilen[1], " x       f(x)           f'(x)");
  EXPECT_EQ(a.zeilen[2], "-1      -1               -1");
  // 1/x has no value at 0: the row stays, with a dash and no derivative.
  EXPECT_EQ(a.zeilen[3], "0       -");
  EXPECT_EQ(a.zeilen[4], "1       1                -1");

  // Rows are a + k*s: no drift past the end value.
  const auto z = WertetafelFuellen("x", "0", "1", "0,1", 3, false, false);
  ASSERT_EQ(z.zeilen.size(), 2u + 11u);
  EXPECT_EQ(z.zeilen.back(), "1       1 ");
  const auto n = WertetafelFuellen("x", "", "1", "1", 0, false, false);  // empty start counts 0
  ASSERT_EQ(n.zeilen.size(), 4u);
  EXPECT_EQ(n.zeilen[2], "0       0 ");
}

TEST_F(WertetafelTest, GrenzenUndAblehnung) {
  const auto r = WertetafelFuellen("x", "5", "1", "1", 3, false, false);
  EXPECT_TRUE(r.fehler.empty());
  EXPECT_EQ(r.zeilen.size(), 2u);
  for (const char* s : {"0", "-1", "", "1E-300"}) {
    const auto e = WertetafelFuellen("x", "-8", "8", s, 3, false, false);
    EXPECT_FALSE(e.fehler.empty()) << s;
    EXPECT_TRUE(e.zeilen.empty()) << s;
  }
  // Step 1 up to 100000 needs 100001 rows and is refused; the 99999 rows below are accepted.
  EXPECT_FALSE(WertetafelFuellen("x", "0", "100000", "1", 3, false, false).fehler.empty());
  // Just below the row limit is still filled (its speed is a bench matter, not a unit test's).
  const auto v = WertetafelFuellen("x^2", "0", "99998", "1", 3, false, false);
  EXPECT_EQ(v.zeilen.size(), 2u + 99999u);
  int zeilen = 0;
  // The callback agrees three times and then refuses, which leaves two heading lines and three
  // rows.
  const auto stop = WertetafelFuellen("x", "0", "100", "1", 3, false, false, [&] { return ++zeilen <= 3; });
  EXPECT_TRUE(stop.abgebrochen);
  EXPECT_EQ(stop.zeilen.size(), 5u);
}

}  // namespace
