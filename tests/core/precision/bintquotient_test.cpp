// Quotients of short integers kept as such: their digits from long division against
// schoolbook division on digit texts and against GMP's integer quotient; their texts and
// their arithmetic against the same values held as GMP integers.
#include "precision/bintquotient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "genautest.h"
#include "precision/bint.h"
#include "precision/bintwert.h"
#include "precision/rechenblattgenau.h"
#include "support/ziffernrechnung.h"

namespace {

using bintintern::QuotientZiffern;

// round(z * 10^e / n) half up, by GMP.
std::string GmpZiffern(std::uint64_t z, std::uint64_t n, unsigned long e) {
  mpz_class zaehler, nenner, q, r;
  mpz_set_ui(zaehler.get_mpz_t(), z);
  mpz_set_ui(nenner.get_mpz_t(), n);
  mpz_class zehn;
  mpz_ui_pow_ui(zehn.get_mpz_t(), 10, e);
  zaehler *= zehn;
  mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
  if (2 * r >= nenner) q += 1;
  return q.get_str();
}

// round(z * 10^e / n) half up, by schoolbook division (n < 10^8).
std::string SchulZiffern(std::uint64_t z, std::uint64_t n, unsigned long e) {
  unsigned rest;
  std::string q = ZiffernDurch(std::to_string(z) + std::string(e, '0'), static_cast<unsigned>(n), rest);
  if (2ull * rest >= n) q = PlusEins(q);
  return OhneFuehrendeNullen(q);
}

// Places around the steps of 19 digits, the four steps before the remainders are checked
// for a cycle, and long texts that copy a period many times.
const unsigned long kStellen[] = {0, 1, 18, 19, 20, 37, 38, 75, 76, 77, 95, 96, 1000, 10007, 70001};

TEST(QuotientZiffernTest, ShortDivisorsAgainstSchoolDivision) {
  struct Fall {
    std::uint64_t z, n;
  };
  // Periods of 1, 6, 2, many (9973 is prime with period 9972); terminating ones (8, 2^26,
  // 5^11); factors 2 and 5 before a period; numerators above the divisor; the last digit
  // rounded up (2/3) and not (1/3).
  const Fall faelle[] = {{1, 7},    {2, 3},         {1, 3},        {22, 7},     {1, 8},     {1, 67108864},
                         {3, 48828125}, {1, 9973},  {9972, 9973},  {7, 11000},  {99999999, 99999989},
                         {1, 1},    {123456789, 1}, {5, 2},        {1, 99999999}, {17, 12800000}};
  for (const Fall& f : faelle) {
    for (unsigned long e : kStellen) {
      ASSERT_EQ(QuotientZiffern(f.z, f.n, e), SchulZiffern(f.z, f.n, e)) << f.z << "/" << f.n << " at " << e;
    }
  }
}

TEST(QuotientZiffernTest, WordSizedDivisorsAgainstGmp) {
  struct Fall {
    std::uint64_t z, n;
  };
  const std::uint64_t groesst = ~std::uint64_t{0};
  // A prime just below 2^64 (no period within any text here), the largest word, 2^63 (63
  // digits before the expansion ends), 5^27, numerators of a full word.
  const Fall faelle[] = {{1, 18446744073709551557ull}, {groesst - 1, groesst},      {1, 9223372036854775808ull},
                         {3, 7450580596923828125ull},  {groesst, 3},                 {groesst, 18446744073709551557ull},
                         {1, 4294967311ull},           {10000000000000000000ull, 7}, {1, 1ull << 32}};
  for (const Fall& f : faelle)
    for (unsigned long e : kStellen) ASSERT_EQ(QuotientZiffern(f.z, f.n, e), GmpZiffern(f.z, f.n, e)) << f.z << "/" << f.n << " at " << e;
}

class KeptQuotientTest : public GenauTest {
protected:
  // The same value as a GMP integer, written by GMP's conversion.
  static bint AlsGmp(const bint& b) { return bint(mpz_class(b.m()), b.d); }
};

// Terms whose quotient is kept at these places: signs, numerators and divisors with
// trailing zeros (the decimal exponent moves), integer parts, a divisor of a full word.
const char* const kTerme[] = {"1/7",       "-1/7",       "22/(-7)", "-5/(-3)",   "2/3",           "1/70",
                              "1000/77",   "1/0,0007",   "0,5/3",   "123456/7",  "1/18446744073709551557",
                              "-4/9973",   "1E30/7",     "3/7E40"};

TEST_F(KeptQuotientTest, TextsEqualThoseOfGmpIntegers) {
  // 1002 places: a scale below them (whole limbs), so the general layout.
  for (int stellen : {64, 100, 1000, 1002, 10004}) {
    genauZustand().Nachkommastellen = stellen;
    for (const char* term : kTerme) {
      const bint q = BintWert(term);
      // Below, a divisor's trailing zeros may leave too few places for a kept quotient.
      if (stellen >= 1000) {
        ASSERT_NE(q.Quelle(), nullptr) << term << " at " << stellen;
      }
      const bint g = AlsGmp(q);
      ASSERT_EQ(g.Quelle(), nullptr);
      EXPECT_EQ(BintZiffern(q), BintZiffern(g)) << term << " at " << stellen;
      EXPECT_EQ(BintText(q), BintText(g)) << term << " at " << stellen;
      // The sheet's pair: the value and the value rounded to four places fewer.
      std::string qv, qg, gv, gg;
      BintTexte(q, 4, qv, qg);
      BintTexte(g, 4, gv, gg);
      EXPECT_EQ(qv, gv) << term << " at " << stellen;
      EXPECT_EQ(qg, gg) << term << " at " << stellen;
    }
  }
}

TEST_F(KeptQuotientTest, KnownTextsAtTheLastPlace) {
  genauZustand().Nachkommastellen = 64;
  // 1/7 = 0,142857...1428|57...: the 65th digit rounds the 64th up; 2/3 ends in 7.
  EXPECT_EQ(BintText(BintWert("1/7")), "0," + SchulZiffern(1, 7, 64));
  EXPECT_EQ(SchulZiffern(1, 7, 64).back(), '9');
  EXPECT_EQ(BintText(BintWert("-2/3")), "-0," + std::string(63, '6') + "7");
  EXPECT_EQ(BintText(BintWert("1/8")), "0,125");
  std::string v, g;
  BintTexte(BintWert("-1/7"), 4, v, g);
  EXPECT_EQ(v, "-0," + SchulZiffern(1, 7, 64));
  EXPECT_EQ(g, "-0," + SchulZiffern(1, 7, 60));
}

TEST_F(KeptQuotientTest, ArithmeticEqualsThatOfGmpIntegers) {
  genauZustand().Nachkommastellen = 400;
  using Op = bint (*)(const bint&, const bint&);
  const std::vector<std::pair<const char*, Op>> ops = {
      {"+", BintAddieren},        {"-", BintSubtrahieren},        {"*", FestMultiplizieren},
      {"/", FestDividieren},      {"ganz", GanzMultiplizieren},
  };
  const bint drei = BintWert("3");
  for (const char* ta : kTerme) {
    const bint a = BintWert(ta), ag = AlsGmp(a);
    EXPECT_EQ(BintText(Negiert(a)), BintText(Negiert(ag))) << ta;
    EXPECT_EQ(BintText(Betrag(a)), BintText(Betrag(ag))) << ta;
    EXPECT_EQ(BintText(FestWurzel(Betrag(a))), BintText(FestWurzel(Betrag(ag)))) << ta;
    EXPECT_FALSE(IstNull(a)) << ta;
    for (const char* tb : kTerme) {
      const bint b = BintWert(tb), bg = AlsGmp(b);
      EXPECT_EQ(Gleich(a, b), Gleich(ag, bg)) << ta << " = " << tb;
      EXPECT_EQ(BetragKleiner(a, b), BetragKleiner(ag, bg)) << ta << " < " << tb;
      for (const auto& [name, op] : ops)
        EXPECT_EQ(BintZiffern(op(a, b)), BintZiffern(op(ag, bg))) << ta << " " << name << " " << tb;
    }
    EXPECT_TRUE(Gleich(a, ag)) << ta;
    EXPECT_EQ(BintZiffern(FestDividieren(a, drei)), BintZiffern(FestDividieren(ag, drei))) << ta;
  }
}

TEST_F(KeptQuotientTest, SignsAndPowersOfTenOfAKeptQuotient) {
  // A kept quotient divided by 0,001 keeps itself and carries the power of ten; its text,
  // sign and magnitude must keep it too. The products make GMP's integer of the quotient.
  for (int stellen : {100, 1000}) {
    genauZustand().Nachkommastellen = stellen;
    const std::pair<const char*, const char*> gleich[] = {
        {"(1/7)/0,001", "1000*(1/7)"},       {"-(1/7)/0,001", "-1000*(1/7)"},  {"0-(1/7)/0,001", "0-1000*(1/7)"},
        {"abs((-1/7)/0,001)", "1000*(1/7)"}, {"(1/7)/(-0,001)", "-1000*(1/7)"}, {"3-(2/3)/0,01", "3-100*(2/3)"},
    };
    for (const auto& [term, wert] : gleich) EXPECT_EQ(BintText(BintWert(term)), BintText(BintWert(wert))) << term << " at " << stellen;
  }
}

TEST_F(KeptQuotientTest, OnlyLongQuotientsOfShortIntegersAreKept) {
  genauZustand().Nachkommastellen = 400;
  EXPECT_NE(BintWert("1/7").Quelle(), nullptr);
  // A long numerator, a long divisor, a quotient of a kept quotient, few places.
  EXPECT_EQ(BintWert("123456789012345678901/7").Quelle(), nullptr);
  EXPECT_EQ(BintWert("1/123456789012345678901").Quelle(), nullptr);
  EXPECT_EQ(BintWert("(1/7)/3").Quelle(), nullptr);
  EXPECT_EQ(BintText(BintWert("(1/7)/3")), BintText(BintWert("1/21")));
  genauZustand().Nachkommastellen = 36;
  EXPECT_EQ(BintWert("1/7").Quelle(), nullptr);
}

TEST_F(KeptQuotientTest, SheetLinesOfQuotients) {
  int stellen = 1000;
  std::vector<std::string> zeilen = {"a=1/7", "a*7", "-22/7", "b=2/3", "b-a"};
  ASSERT_FALSE(GenauLauf(zeilen, stellen).abgebrochen);
  // The sheet computes four places finer and shows 1000, rounded.
  const auto ergebnis = [&](std::size_t i) { return zeilen[i].substr(zeilen[i].rfind("  ") + 2); };
  EXPECT_EQ(ergebnis(0), "0," + SchulZiffern(1, 7, 1000));
  // a*7 = 0,999...9998 at 1004 places, which the shown places round to 1.
  EXPECT_EQ(ergebnis(1), "1");
  EXPECT_EQ(ergebnis(2), "-3," + SchulZiffern(22, 7, 1000).substr(1));
  EXPECT_EQ(ergebnis(3), "0," + SchulZiffern(2, 3, 1000));
  EXPECT_EQ(ergebnis(4), "0," + SchulZiffern(11, 21, 1000));
}

}  // namespace
