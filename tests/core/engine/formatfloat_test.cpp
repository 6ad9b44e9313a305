#include <gtest/gtest.h>

#include <string>

#include "engine/gleitkommaformat.h"
#include "engine/termzustand.h"

namespace {

struct MusterFall {
  const char* muster;
  Real x;
  const char* text;  // with the decimal comma; for "." comma and point swap
};

std::string mitTrenner(std::string s, char trenner) {
  if (trenner == '.')
    for (char& c : s) c = c == ',' ? '.' : (c == '.' ? ',' : c);
  return s;
}

constexpr const char* kRechner = "### ### ### ### ##0.### ### ### ### ### ###";

// The patterns the workbench formats with, and the texts they must give.
const MusterFall kFaelle[] = {
    // Digits beyond 18 significant ones never show; ties round away from zero.
    {"0.###", 0.0625L, "0,063"},
    {"0.###", -0.0625L, "-0,063"},
    {"0.###", 2, "2"},
    {"0.###", -1.5L, "-1,5"},
    {"0.###", -1234.5678L, "-1234,568"},
    {"0.###", -0.0001L, "0"},  // rounded to zero: no minus sign
    {"0", 2.5L, "3"},
    {"0", -2.5L, "-3"},
    {"0.##", 3.14159L, "3,14"},
    {"0.##", 1.005L, "1,01"},
    {"0.######", 1.0L / 3, "0,333333"},
    {"0.#########", 1.0L / 3, "0,333333333"},
    {"0.#########", -0.5L, "-0,5"},
    {"0.", 1.5L, "2"},
    // Ties of large values: the product with the places must not decide them in binary.
    {"0.###", 123456789012.0625L, "123456789012,063"},
    {"0", 12345678901234567.5L, "12345678901234568"},
    {"0.##", 1e14L + 0.125L, "100000000000000,13"},
    {"0.##", -99999999999.995L, "-100000000000"},  // 18 digits end in ...99,9950000
    {"0.####################", 1.0L / 3, "0,333333333333333333"},
    {"0.####################", 1e-5L / 3, "0,00000333333333333333"},
    {"0.##################", 123456789.125L, "123456789,125"},
    {"#.######", 1.979262468L, "1,979262"},
    {"#########", 12345.6L, "12346"},
    {"#.##", 0, ""},
    {"#.##", 0.5L, ",5"},
    {"00.0", 5, "05,0"},
    // The calculator's grouped pattern: blanks only between digits actually written.
    {kRechner, 1234567.125L, "1 234 567,125"},
    {kRechner, 1.0L / 3, "0,333 333 333 333 333 333"},
    {kRechner, 0.5L, "0,5"},
    {kRechner, 123.456L, "123,456"},
    {kRechner, 1.000001L, "1,000 001"},
    {kRechner, 1.1e-18L, "0,000 000 000 000 000 001"},
    {kRechner, -12345678901234567.0L, "-12 345 678 901 234 567"},
    {kRechner, 123456789012345678.0L, "123 456 789 012 345 678"},
    {kRechner, 0, "0"},
    {kRechner, 1e20L, "1E20"},  // more than 18 integer digits: general format
    // Exponents.
    {"#.###E+00", 1.234e-16L, "1,234E-16"},
    {"#.###E+00", 5e-18L, "5E-18"},
    {"#.###E+00", 0.00098765L, "9,877E-04"},
    {"#.###E+00", 9.9996e-16L, "1E-15"},
    {"#.###E+00", 1234, "1,234E+03"},
    {"#.###E+00", 0, "0E+00"},
    {"#E-0", 0.00123L, "1E-3"},
    {"#E-0", -0.0000456L, "-5E-5"},
    {"#E-0", 12345, "1E4"},
    {"#E-0", 0, "0E0"},
    {"0.000E+00", 0.5L, "5,000E-01"},
    // Quoted literals and sections positive;negative;zero.
    {"0.0' cm'", 2.25L, "2,3 cm"},
    {"'x='0.##", 1.5L, "x=1,5"},
    {"0.00;(0.00);'Null'", -3.14159L, "(3,14)"},
    {"0.00;(0.00);'Null'", 0.001L, "Null"},
    {"0.00;(0.00);'Null'", 2, "2,00"},
    {"0.0;;'Null'", -2, "-2,0"},
    // "," asks for thousands separators (the other one of comma and point).
    {"#,##0.00", 1234567.891L, "1.234.567,89"},
    {"#,##0", 999, "999"},
};

TEST(FormatFloat, MusterDesSystems) {
  for (char t : {',', '.'}) {
    DezimalzeichenSetzen(t);
    for (const MusterFall& f : kFaelle)
      EXPECT_EQ(FormatFloat(f.muster, f.x), mitTrenner(f.text, t))
          << "Muster \"" << f.muster << "\" x=" << static_cast<double>(f.x) << " Dezimalzeichen " << t;
  }
  DezimalzeichenSetzen(',');
}

TEST(FormatFloat, NichtEndlicheWerteUndLeeresMuster) {
  DezimalzeichenSetzen(',');
  EXPECT_EQ(FormatFloat("0.###", static_cast<Real>(INFINITY)), PlattformText(static_cast<Real>(INFINITY)));
  EXPECT_EQ(FormatFloat("0.###", static_cast<Real>(NAN)), PlattformText(static_cast<Real>(NAN)));
  EXPECT_EQ(FormatFloat("", 1.0L / 3), "0,333333333333333");
}

}  // namespace
