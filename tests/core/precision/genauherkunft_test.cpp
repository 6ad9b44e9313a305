// Function values inside further arithmetic, shown by the precision sheet. The references
// come from series in integers computed here (Machin's formula, Taylor series, atanh),
// not from the sheet's own functions.
#include "precision/rechenblattgenau.h"

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "genautest.h"

namespace {

mpz_class Zehn(long n) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return z;
}

// The references are floor(v * 10^n) within a few units; every one is computed with twenty
// more digits, which are then dropped.
constexpr long kReserve = 20;

// sum_j (p/q)^(2j+1) / (2j+1) * s, alternating for arctan: atanh and arctan of p/q.
mpz_class Reihe(const mpz_class& s, long p, long q, bool wechselnd) {
  mpz_class t = s * p / q, summe = t;
  const long qq = q * q, pp = p * p;
  for (long j = 1; sgn(t) != 0; ++j) {
    t = t * pp / qq;
    const mpz_class glied = t / (2 * j + 1);
    if (wechselnd && j % 2 == 1) summe -= glied;
    else summe += glied;
  }
  return summe;
}

mpz_class Pi(long n) {
  const mpz_class s = Zehn(n + kReserve);
  return (16 * Reihe(s, 1, 5, true) - 4 * Reihe(s, 1, 239, true)) / Zehn(kReserve);
}

mpz_class E(long n) {
  mpz_class t = Zehn(n + kReserve), summe = t;
  for (long k = 1; sgn(t) != 0; ++k) {
    t /= k;
    summe += t;
  }
  return summe / Zehn(kReserve);
}

// ln k = m ln 2 + 2 atanh((k - 2^m) / (k + 2^m)), 2^m the power of two nearest to k.
mpz_class Ln(long k, long n) {
  long m = 0;
  while ((2L << m) <= k + k / 3) ++m;
  const mpz_class s = Zehn(n + kReserve);
  const mpz_class ln2 = 2 * Reihe(s, 1, 3, false);
  const long zwei = 1L << m;
  return (m * ln2 + 2 * Reihe(s, k - zwei, k + zwei, false)) / Zehn(kReserve);
}

// sin k = sum (-1)^j k^(2j+1) / (2j+1)!.
mpz_class Sin(long k, long n) {
  mpz_class t = Zehn(n + kReserve) * k, summe = t;
  for (long j = 1; sgn(t) != 0; ++j) {
    t = t * (k * k) / ((2 * j) * (2 * j + 1));
    if (j % 2 == 1) summe -= t;
    else summe += t;
  }
  return summe / Zehn(kReserve);
}

// x^k at n places for x at n places.
mpz_class Hoch(const mpz_class& x, long k, long n) {
  mpz_class r = x;
  for (long i = 1; i < k; ++i) r = r * x / Zehn(n);
  return r;
}

mpz_class Wurzel(long k, long n) {
  mpz_class r = k * Zehn(2 * n);
  mpz_sqrt(r.get_mpz_t(), r.get_mpz_t());
  return r;
}

struct Fall {
  const char* formel;
  int stellen;
  // floor(value * 10^n) for any n.
  std::function<mpz_class(long)> wert;
};

// Places where each value's digits after the shown ones begin with 4999 and a digit of 5
// or more, or with 5000 and one below 5: the working places (four more) hold 5000 there,
// one unit away from either side of the display's half.
const std::vector<Fall>& Faelle() {
  static const std::vector<Fall> f = {
      {"Pi/16", 764, [](long n) { return mpz_class(Pi(n) / 16); }},
      {"Pi/39", 1456, [](long n) { return mpz_class(Pi(n) / 39); }},
      {"sqrt(21)*Pi", 472, [](long n) { return mpz_class(Wurzel(21, n + 5) * Pi(n + 5) / Zehn(n + 10)); }},
      {"11*e", 1268, [](long n) { return mpz_class(11 * E(n)); }},
      {"e^25", 72, [](long n) { return mpz_class(Hoch(E(n + 40), 25, n + 40) / Zehn(40)); }},
      {"e^28", 2824, [](long n) { return mpz_class(Hoch(E(n + 40), 28, n + 40) / Zehn(40)); }},
      {"ln(38)*1000", 304, [](long n) { return Ln(38, n + 3); }},
      {"ln(25)*1000", 2148, [](long n) { return Ln(25, n + 3); }},
      {"sin(28)+1", 160, [](long n) { return mpz_class(Sin(28, n) + Zehn(n)); }},
  };
  return f;
}

class FunktionswertImBlattTest : public GenauTest {
protected:
  // v = floor(x * 10^n) rounded half away from zero to p places, as the sheet writes it.
  static std::string Text(const mpz_class& v, long n, long p) {
    mpz_class gerundet = v / Zehn(n - p);
    if (v / Zehn(n - p - 1) % 10 >= 5) gerundet += 1;
    const GenauZustand vorher = genauZustand();
    genauZustand().Nachkommastellen = static_cast<int>(p);
    const std::string t = BintText(bint(gerundet, 0));
    genauZustand() = vorher;
    return t;
  }
  // The exact value at the shown places; asserts first that the fixture strikes the pattern.
  static std::string Erwartet(const Fall& fall) {
    const long p = fall.stellen, n = p + 30;
    const mpz_class v = fall.wert(n);
    const std::string ziffern = v.get_str();
    const std::string danach = ziffern.substr(ziffern.size() - static_cast<std::size_t>(n - p), 5);
    const bool muster = (danach.starts_with("4999") && danach[4] >= '5') || (danach.starts_with("5000") && danach[4] < '5');
    EXPECT_TRUE(muster) << fall.formel << ": " << danach;
    return Text(v, n, p);
  }
  std::vector<std::string> Rechnen(std::vector<std::string> zeilen, int stellen) {
    GenauLauf(zeilen, stellen);
    std::vector<std::string> werte;
    for (const std::string& z : zeilen) werte.push_back(z.size() > 32 ? z.substr(32) : "");
    return werte;
  }
};

// Each value directly, through a variable used on later lines, and after the variable
// was given another value: every line shows the exact value's digits.
TEST_F(FunktionswertImBlattTest, ShownDigitsAreTheExactValuesAlsoThroughVariables) {
  for (const Fall& fall : Faelle()) {
    const std::string erwartet = Erwartet(fall);
    const std::string f = fall.formel;
    const auto werte = Rechnen({"v=" + f, f, "w=v+0", "2*v-(" + f + ")", "v=1", "w/1", "w*1"}, fall.stellen);
    const std::size_t zeilen[] = {0, 1, 2, 3, 5, 6};
    for (std::size_t i : zeilen) EXPECT_EQ(werte[i], erwartet) << f << " at " << fall.stellen << ", line " << i;
    EXPECT_EQ(werte[4], "1");
  }
}

// A chain of assignments, each rounding again: far more of them than a variable is followed
// back through, and the last still shows the exact value's digits.
TEST_F(FunktionswertImBlattTest, LongChainsKeepTheExactDigits) {
  const Fall& fall = Faelle().front();
  std::vector<std::string> zeilen = {"s=Pi/16"};
  for (int i = 0; i < 300; ++i) zeilen.push_back(i % 2 ? "s=s*3/3" : "s=s+e-e");
  zeilen.push_back("s/1");
  const auto werte = Rechnen(zeilen, fall.stellen);
  EXPECT_EQ(werte.back(), Erwartet(fall));
  EXPECT_EQ(werte[299], werte.back());
}

// A function value multiplied by a large number: the working places alone would show
// wrong last digits; the line is computed with as many more as it needs. A variable
// stands for the exact value, not for its stored digits.
TEST_F(FunktionswertImBlattTest, LargeFactorsKeepEveryShownDigit) {
  const auto werte = Rechnen({"p=Pi", "p*1234567", "Pi*1234567", "q=p*1000000", "q/1000000", "e*10^30"}, 8);
  const mpz_class pi = Pi(40);
  EXPECT_EQ(werte[0], Text(pi, 40, 8));
  EXPECT_EQ(werte[1], Text(pi * 1234567, 40, 8));
  EXPECT_EQ(werte[2], werte[1]);
  EXPECT_EQ(werte[3], Text(pi * 1000000, 40, 8));
  EXPECT_EQ(werte[4], werte[0]);
  EXPECT_EQ(werte[5], Text(E(40) * Zehn(30), 40, 8));
  EXPECT_EQ(werte[3], "3141592,65358979");
}

// Hints of a line appear once, although the line is computed again at more places; plain
// arithmetic keeps the sheet's rounding rules.
TEST_F(FunktionswertImBlattTest, RepeatsShowNoHintsAndPlainLinesKeepTheirRules) {
  const Fall& fall = Faelle().front();
  const std::string erwartet = Erwartet(fall);
  // nue(0) is 1 and makes the sheet create n with a hint; "4 a" is a syntax report and 0.
  const auto werte = Rechnen({"v=Pi/16+nue(0)-1+0*(4 a)", "2/3"}, fall.stellen);
  EXPECT_EQ(werte[0], erwartet);
  EXPECT_EQ(werte[1], "0," + std::string(static_cast<std::size_t>(fall.stellen) - 1, '6') + "7");
  EXPECT_EQ(ui.Protokoll, (std::vector<std::string>{"Hinweis: Syntaxf. in 4 a", "Hinweis: Neuen Parameter gesetzt:n=49"}));
}

}  // namespace
