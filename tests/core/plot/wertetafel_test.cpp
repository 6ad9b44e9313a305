/*
 * Fills value tables from a term, bounds and a step given as text, and compares the finished rows.
 * A filled table starts with two heading rows, followed by one row per argument. Refused input
 * comes back as a message in fehler without rows, while a stop through the callback keeps the rows
 * made so far.
 */
#include <gtest/gtest.h>

#include "plot/wertetafel.h"
#include "support/motor.h"

namespace {

class WertetafelTest : public MotorTest {};

TEST_F(WertetafelTest, ZeilenUndSpalten) {
  const auto q = WertetafelFuellen("x^2", "-8", "8", "1/2", 3, false, false);
  ASSERT_TRUE(q.fehler.empty());
  // From -8 to 8 in halves is 16 / 0,5 + 1 = 33 rows, both ends included.
  ASSERT_EQ(q.zeilen.size(), 2u + 33u);
  EXPECT_EQ(q.zeilen[0], "f(x)=x^2");
  EXPECT_EQ(q.zeilen[1], " x       f(x)");
  EXPECT_EQ(q.zeilen[2], "-8      64 ");
  EXPECT_EQ(q.zeilen[3], "-7,5    56,25 ");
  EXPECT_EQ(q.zeilen.back(), "8       64 ");

  // The interval is missing from the heading, and the last flag appends the fraction to the
  // rounded value.
  const auto b = WertetafelFuellen("x/3 [0;5]", "0", "2", "1", 3, false, true);
  ASSERT_EQ(b.zeilen.size(), 5u);
  EXPECT_EQ(b.zeilen[0], "f(x)=x/3");
  EXPECT_EQ(b.zeilen[3], "1       0,333=1/3 ");

  const auto a = WertetafelFuellen("1/x", "-1", "1", "1", 2, true, false);
  ASSERT_EQ(a.zeilen.size(), 5u);
  EXPECT_EQ(a.zeilen[1], " x       f(x)           f'(x)");
  EXPECT_EQ(a.zeilen[2], "-1      -1               -1");
  // 1/x fails at 0: the row shows a dash, has no derivative, and the table goes on.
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
  // Reversed bounds are no error; they leave just the headings.
  const auto r = WertetafelFuellen("x", "5", "1", "1", 3, false, false);
  EXPECT_TRUE(r.fehler.empty());
  EXPECT_EQ(r.zeilen.size(), 2u);
  // These steps are refused, and then even the headings are missing.
  for (const char* s : {"0", "-1", "", "1E-300"}) {
    const auto e = WertetafelFuellen("x", "-8", "8", s, 3, false, false);
    EXPECT_FALSE(e.fehler.empty()) << s;
    EXPECT_TRUE(e.zeilen.empty()) << s;
  }
  // Step 1 up to 100000 would need 100001 rows.
  EXPECT_FALSE(WertetafelFuellen("x", "0", "100000", "1", 3, false, false).fehler.empty());
  // Just below the row limit is still filled (its speed is a bench matter, not a unit test's).
  const auto v = WertetafelFuellen("x^2", "0", "99998", "1", 3, false, false);
  EXPECT_EQ(v.zeilen.size(), 2u + 99999u);
  int zeilen = 0;
  // The fourth call returns false, so three value rows stand below the two headings.
  const auto stop = WertetafelFuellen("x", "0", "100", "1", 3, false, false, [&] { return ++zeilen <= 3; });
  EXPECT_TRUE(stop.abgebrochen);
  EXPECT_EQ(stop.zeilen.size(), 5u);
}

// The term's parameters hold before the bounds are read; the derivative column has the
// digits that are right.
TEST_F(WertetafelTest, ParameterVorDenGrenzenUndAbleitung) {
  const auto a = WertetafelFuellen("x^2  a=2", "-a", "a", "1", 3, false, false);
  ASSERT_TRUE(a.fehler.empty());
  EXPECT_EQ(a.zeilen, (std::vector<std::string>{"f(x)=x^2  a=2", " x       f(x)", "-2      4 ", "-1      1 ",
                                                "0       0 ", "1       1 ", "2       4 "}));
  // The step and the end also use k: 0 to 1 in halves gives three rows.
  const auto k = WertetafelFuellen("x*k  k=1/2", "0", "2*k", "k", 3, false, false);
  ASSERT_TRUE(k.fehler.empty()) << k.fehler;
  EXPECT_EQ(k.zeilen.size(), 5u);
  EXPECT_EQ(k.zeilen.back(), "1       0,5 ");
  // Equal bounds give a single row; the derivative must come out as exactly 2000000 beside a value
  // of 1e12.
  const auto d = WertetafelFuellen("x^2", "1000000", "1000000", "1", 3, true, false);
  ASSERT_EQ(d.zeilen.size(), 3u);
  EXPECT_EQ(d.zeilen[2], "1000000 1000000000000    2000000");
  // At -3 the derivative is 3*9 - 3 = 24, and asking for nine digits must not bring out stray
  // decimals.
  const auto s = WertetafelFuellen("x^3-3*x", "-3", "-1", "1", 9, true, false);
  ASSERT_EQ(s.zeilen.size(), 5u);
  EXPECT_EQ(s.zeilen[2], "-3      -18              24");
}

}  // namespace
