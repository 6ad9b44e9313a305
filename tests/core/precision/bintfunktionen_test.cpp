// The sheet's constants and functions against values computed here by other methods:
// pi by Machin's formula, e and ln 2 by their plain series, and identities between the
// functions to every place.
#include "precision/bintfunktionen.h"

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "genautest.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "precision/bintwert.h"
#include "precision/rechenblattgenau.h"

namespace {

class BintFunktionenTest : public GenauTest {
protected:
  static void Stellen(int n) { genauZustand().Nachkommastellen = n; }
};

// Decimal fixed point with `g` guard digits: X stands for X / 10^(stellen + g).
struct Fest {
  int stellen, g = 30;
  mpz_class Eins() const {
    mpz_class e;
    mpz_ui_pow_ui(e.get_mpz_t(), 10, static_cast<unsigned long>(stellen + g));
    return e;
  }
  // The raw integer at 10^stellen, rounded half up (the values here are positive).
  bint Runden(const mpz_class& x) const {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(g));
    mpz_class r = (x + z / 2) / z;
    return bint(r, 0);
  }
  // sum of (+-1)^k / ((2k+1) q^(2k+1)), term by term.
  mpz_class ArctanKehrwert(unsigned long q, bool alternierend = true) const {
    mpz_class t = Eins() / q, s = 0;
    const mpz_class q2 = mpz_class(q) * q;
    for (unsigned long k = 0; t != 0; ++k, t /= q2) s += ((alternierend && k % 2) ? -1 : 1) * (t / (2 * k + 1));
    return s;
  }
};

TEST_F(BintFunktionenTest, PiAgainstMachin) {
  for (int n : {36, 1000, 10000}) {
    Stellen(n);
    Fest f{n};
    const mpz_class machin = 16 * f.ArctanKehrwert(5) - 4 * f.ArctanKehrwert(239);
    EXPECT_EQ(BintZiffern(FestPi()), BintZiffern(f.Runden(machin))) << n;
  }
  Stellen(36);
  EXPECT_EQ(BintText(FestPi()), "3,141592653589793238462643383279502884");
}

TEST_F(BintFunktionenTest, EAndLn2AgainstTheirSeries) {
  for (int n : {8, 100, 1000, 3000}) {
    Stellen(n);
    Fest f{n};
    mpz_class e = 0, t = f.Eins();
    for (unsigned long k = 1; t != 0; ++k) {
      e += t;
      t /= k;
    }
    EXPECT_EQ(BintZiffern(FestE()), BintZiffern(f.Runden(e))) << n;
    // ln 2 = sum 1 / (k 2^k).
    mpz_class l = 0, p = f.Eins() / 2;
    for (unsigned long k = 1; p != 0; ++k, p /= 2) l += p / k;
    EXPECT_EQ(BintZiffern(FestLn(TextZuBint("2"))), BintZiffern(f.Runden(l))) << n;
    // ln 10 = ln 2 + 2 atanh(1/9) + 2 ln 2 ... through ln(1,25) = 2 atanh(1/9).
    const mpz_class ln10 = 3 * l + 2 * f.ArctanKehrwert(9, false);
    EXPECT_EQ(BintZiffern(FestLn(TextZuBint("10"))), BintZiffern(f.Runden(ln10))) << n;
    // arctan 1 = pi/4 by Machin's formula again.
    EXPECT_EQ(BintZiffern(FestArctan(TextZuBint("1"))),
              BintZiffern(f.Runden(4 * f.ArctanKehrwert(5) - f.ArctanKehrwert(239)))) << n;
  }
}

// |a - b| in units of the last place.
long Abstand(const bint& a, const bint& b) {
  bint d = Betrag(BintSubtrahieren(a, b));
  return std::stol(BintZiffern(d).substr(0, 18));
}

TEST_F(BintFunktionenTest, IdentitiesToEveryPlace) {
  const char* argumente[] = {"0,5", "1", "2", "-3,25", "0,000001", "7,7", "100", "-0,9999", "123456,789"};
  for (int n : {36, 400, 1200}) {
    Stellen(n);
    for (const char* a : argumente) {
      const bint x = TextZuBint(a);
      const bint s = FestSin(x), c = FestCos(x);
      // Each value is within half a unit; their products add at most a few units.
      const bint eins = TextZuBint("1");
      EXPECT_LE(Abstand(BintAddieren(FestMultiplizieren(s, s), FestMultiplizieren(c, c)), eins), 3) << a << " " << n;
      // s/c from the rounded s and c is off by up to (1 + |tan|) / |cos| halves of a unit.
      const auto zahl = [](const bint& b) {
        std::string t = BintText(b).substr(0, 30);
        if (auto k = t.find(','); k != std::string::npos) t[k] = '.';
        return std::fabs(std::stold(t));
      };
      const long quotient = static_cast<long>((1 + zahl(FestTan(x))) / zahl(c)) + 3;
      EXPECT_LE(Abstand(FestTan(x), FestDividieren(s, c)), quotient) << a << " " << n;
      const bint ax = Betrag(x);
      if (!BetragKleiner(TextZuBint("1000"), ax)) {
        // exp(ln |x|) = |x| up to the rounding of ln, |x| units at most.
        const long erlaubt = 2 + std::stol(BintZiffern(GanzDividieren(ax, eins)));
        EXPECT_LE(Abstand(FestExp(FestLn(ax)), ax), erlaubt) << a << " " << n;
      }
      if (BetragKleiner(x, TextZuBint("1,5"))) {
        EXPECT_LE(Abstand(FestArctan(FestTan(x)), x), 3) << a << " " << n;
      }
    }
    // exp(a) exp(-a) = 1 and exp(a+b) = exp(a) exp(b).
    const bint a = TextZuBint("2,5"), b = TextZuBint("-0,75");
    EXPECT_LE(Abstand(FestMultiplizieren(FestExp(a), FestExp(BintSubtrahieren(TextZuBint("0"), a))), TextZuBint("1")), 30);
    EXPECT_LE(Abstand(FestExp(BintAddieren(a, b)), FestMultiplizieren(FestExp(a), FestExp(b))), 30);
    // sin(pi/6) = 1/2, cos(pi) = -1 within the rounding of pi.
    EXPECT_LE(Abstand(FestSin(FestDividieren(FestPi(), TextZuBint("6"))), TextZuBint("0,5")), 2);
    EXPECT_LE(Abstand(FestCos(FestPi()), TextZuBint("-1")), 1);
  }
}

TEST_F(BintFunktionenTest, ExactCasesLimitsAndFailures) {
  Stellen(36);
  EXPECT_EQ(BintText(FestExp(TextZuBint("0"))), "1");
  EXPECT_EQ(BintText(FestLn(TextZuBint("1"))), "0");
  EXPECT_EQ(BintText(FestSin(TextZuBint("0"))), "0");
  EXPECT_EQ(BintText(FestCos(TextZuBint("0"))), "1");
  EXPECT_EQ(BintText(FestArctan(TextZuBint("0"))), "0");
  EXPECT_EQ(BintText(FestLn(TextZuBint("0,001"))), "-6,907755278982137052053974364053092623");
  EXPECT_EQ(BintText(FestExp(TextZuBint("-100"))), "0");  // 3,7E-44 rounds to 0
  EXPECT_EQ(BintText(FestExp(TextZuBint("-1000"))), "0");
  EXPECT_EQ(BintText(FestExp(TextZuBint("100"))), "26881171418161354484126255515800135873611118,773741922415191608615280287034909565");
  EXPECT_THROW(FestLn(TextZuBint("0")), BintFehler);
  EXPECT_THROW(FestLn(TextZuBint("-2")), BintFehler);
  EXPECT_THROW(FestExp(TextZuBint("100000000")), BintZuGross);
  // Arguments far from zero keep every digit: sin(10^30) needs 30 more digits of pi.
  Stellen(20);
  EXPECT_EQ(BintText(FestSin(TextZuBint("1000000000000000000000000000000"))), "-0,09011690191213805803");
  EXPECT_EQ(BintText(FestArctan(TextZuBint("-1000000"))), "-1,57079532679489661956");
}

// The user presses "Stop" 50 ms into a million places; the run ends within 0,2 s.
class UhrStop : public ProtokollOberflaeche {
public:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now(), gesetzt;
  void Nachrichten() override {
    if (!genauZustand().AbbruchGewuenscht && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(50)) {
      genauZustand().AbbruchGewuenscht = true;
      gesetzt = std::chrono::steady_clock::now();
    }
  }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr double kReaktion = 2.0;
#else
constexpr double kReaktion = 0.2;
#endif

TEST_F(BintFunktionenTest, StopEndsAMillionPlaces) {
  const std::pair<const char*, std::function<bint()>> faelle[] = {
      {"Pi", [] { return FestPi(); }},
      {"e", [] { return FestE(); }},
      {"ln 2", [] { return FestLn(TextZuBint("2")); }},
      {"exp", [] { return FestExp(TextZuBint("0,3")); }},
  };
  for (const auto& [wer, rechnung] : faelle) {
    UhrStop stop;
    OberflaecheSetzen(&stop);
    GenauZustandZuruecksetzen();
    Stellen(1000000);
    const bint r = rechnung();
    const auto ende = std::chrono::steady_clock::now();
    ASSERT_TRUE(genauZustand().AbbruchGewuenscht) << wer;
    EXPECT_TRUE(IstNull(r)) << wer;
    EXPECT_EQ(BintText(r), "Abbruch!") << wer;
    EXPECT_LT(std::chrono::duration<double>(ende - stop.gesetzt).count(), kReaktion) << wer;
    EXPECT_NE(stop.Titel.find("Rechenblatt rechnet"), std::string::npos) << wer;
  }
}

}  // namespace

namespace {

// The sheet computes four places finer than it shows and rounds again for the display.
// Each case's exact value has 4999 and then a digit of 5 or more after the last shown
// place: rounded to the finer places it ends in 5000 and would show its last digit one
// too high. Pi at 760 places is the run of nines at digit 762.
TEST_F(BintFunktionenTest, SheetShowsTheExactValuesDigitsNotARoundedRounding) {
  const struct {
    const char* formel;
    int stellen;
  } faelle[] = {
      {"Pi", 760},          {"arctan(14,1)", 0},   {"exp(11,14)", 68}, {"sin(1,4)", 84},
      {"sin(-27,7)", 112}, {"cos(18,5)", 156}, {"ln(9,6)", 164},
  };
  for (const auto& fall : faelle) {
    // The reference: the same value at 40 more places, with no second rounding.
    GenauZustandZuruecksetzen();
    Stellen(fall.stellen + 44);
    const std::string genau = BintText(BintWert(fall.formel));
    const std::size_t komma = genau.find(',');
    ASSERT_NE(komma, std::string::npos) << fall.formel;
    const std::string danach = genau.substr(komma + 1 + static_cast<std::size_t>(fall.stellen), 5);
    ASSERT_TRUE(danach.starts_with("4999") && danach[4] >= '5') << fall.formel << ": " << danach;
    // Correctly rounded to the shown places that is the cut value, shown by the sheet's rule.
    Stellen(fall.stellen);
    std::string gekuerzt = genau.substr(0, komma + 1 + static_cast<std::size_t>(fall.stellen));
    if (gekuerzt.back() == ',') gekuerzt.pop_back();
    const std::string erwartet = BintText(TextZuBint(gekuerzt));

    GenauZustandZuruecksetzen();
    std::vector<std::string> blatt = {std::string("wert=") + fall.formel, "wert"};
    int stellen = fall.stellen;
    GenauLauf(blatt, stellen);
    for (const std::string& zeile : blatt) {
      ASSERT_GT(zeile.size(), 32u) << zeile;
      EXPECT_EQ(zeile.substr(32), erwartet) << fall.formel << " at " << fall.stellen;
    }
  }
}

}  // namespace
