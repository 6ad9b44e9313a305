#include "precision/bint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "support/ziffernrechnung.h"

namespace {

class BintTest : public ::testing::Test {
protected:
  ProtokollOberflaeche ui;
  // The state is global, so every test starts from a reset, a decimal comma and 36 places.
  void SetUp() override {
    OberflaecheSetzen(&ui);
    GenauZustandZuruecksetzen();
    DezimalzeichenSetzen(',');
    genauZustand().Nachkommastellen = 36;
  }
  void TearDown() override {
    // ui dies with the fixture; the engine must not keep a pointer to it.
    OberflaecheSetzen(nullptr);
    GenauZustandZuruecksetzen();
  }
  static bint T(const std::string& s) { return TextZuBint(s); }
};

TEST_F(BintTest, RawIntegersNormaliseAndDivideTruncated) {
  bint s = BintAddieren(GanzzahlZuBint(9999), GanzzahlZuBint(1));
  // A bint is a sign followed by base-10000 limbs, lowest first, so 10000 is {1, 0, 1}.
  EXPECT_EQ(s, (bint{1, 0, 1}));
  bint q, r;
  // Division truncates towards 0 and the remainder takes the sign of the dividend: -7 = -3 * 2 -
  // 1.
  DivMitRest(GanzzahlZuBint(-7), GanzzahlZuBint(2), q, r);
  EXPECT_EQ(BintZiffern(q), "-3");
  EXPECT_EQ(BintZiffern(r), "-1");
  DivMitRest(GanzzahlZuBint(7), GanzzahlZuBint(-2), q, r);
  EXPECT_EQ(BintZiffern(q), "-3");
  EXPECT_EQ(BintZiffern(r), "1");
  EXPECT_THROW(DivMitRest(GanzzahlZuBint(7), GanzzahlZuBint(0), q, r), BintFehler);

  // Limbs out of range and of mixed sign settle; a negative top flips the sign.
  bint b{1, 12345, -1, 0, 0};
  // 12345 - 1 * 10000 = 2345, and the empty limbs on top are dropped.
  Normalisieren(b);
  EXPECT_EQ(b, (bint{1, 2345}));
  // 5 - 1 * 10000: the sign moves out of the limbs into the first entry.
  b = {1, 5, -1};
  Normalisieren(b);
  EXPECT_EQ(BintZiffern(b), "-9995");
  b = {};
  Normalisieren(b);
  EXPECT_EQ(b, (bint{1, 0}));
  EXPECT_EQ(BintZiffern(ZiffernZuBint("-000123456789")), "-123456789");
  EXPECT_THROW(ZiffernZuBint("12a4"), BintFehler);
  EXPECT_TRUE(Gleich(BintSubtrahieren(GanzzahlZuBint(-5), GanzzahlZuBint(-5)), GanzzahlZuBint(0)));
  EXPECT_TRUE(BetragKleiner(GanzzahlZuBint(-9999), GanzzahlZuBint(10000)));
  EXPECT_EQ(BintZiffern(GanzPotenz(GanzzahlZuBint(-3), 5)), "-243");
  EXPECT_EQ(BintZiffern(GanzPotenz(GanzzahlZuBint(7), 0)), "1");
  // The shift counts limbs: -15 times 10000^2.
  EXPECT_EQ(BintZiffern(MalZahlVerschoben(-3, GanzzahlZuBint(5), 2)), "-1500000000");
}

// Products and quotients of long random numbers against schoolbook digit arithmetic.
TEST_F(BintTest, LongProductsAndQuotientsAreExact) {
  std::mt19937 zufall(11);
  auto ziffern = [&](size_t n) {
    // The first digit is never 0, so the number really has n digits.
    std::string s(1, char('1' + zufall() % 9));
    for (size_t i = 1; i < n; ++i) s += char('0' + zufall() % 10);
    // Runs of zeros and nines stress carries and the quotient estimate.
    if (n > 20) s.replace(n / 3, n / 5, std::string(n / 5, zufall() % 2 ? '0' : '9'));
    return s;
  };
  for (auto [la, lb] : {std::pair{7, 5}, {300, 280}, {1200, 170}, {2500, 2300}, {900, 901}}) {
    std::string a = ziffern(la), b = ziffern(lb);
    bint x = ZiffernZuBint(a), y = ZiffernZuBint("-" + b);
    bint p = GanzMultiplizieren(x, y);
    EXPECT_EQ(BintZiffern(p), "-" + ZiffernProdukt(a, b)) << la << "x" << lb;
    // Adds a positive number smaller than |y| to the negative product, so dividing by the negative
    // y lands just below x and truncation gives x - 1. With x = 10 and y = -3: -30 + 2 = -28, and
    // -28 / -3 gives 9, remainder -1.
    bint summe = BintAddieren(p, ZiffernZuBint(b.substr(0, lb / 2)));
    bint q, r;
    DivMitRest(summe, y, q, r);
    EXPECT_EQ(BintZiffern(BintAddieren(GanzMultiplizieren(q, y), r)), BintZiffern(summe));
    EXPECT_TRUE(BetragKleiner(r, y));
    EXPECT_EQ(BintZiffern(q), BintZiffern(BintSubtrahieren(x, GanzzahlZuBint(1))));
  }
}

struct FestFall {
  const char* wer;
  int stellen;
  // A function and not a value, because its numbers may only be read after the loop has set the
  // places for the case.
  std::function<bint()> rechnung;
  const char* text;
};

TEST_F(BintTest, FixedPointCasesWithTheirTexts) {
  // Reading drops surplus digits, arithmetic rounds: at 4 places 1,23456789 reads as 1,2345, but
  // 0,0005 * 0,5 = 0,00025 becomes 0,0003. The finished text also smooths a long run of zeros or
  // nines after the comma: 1/3*3 works out as 0,999...9 and prints as 1, while 4,499999999998
  // keeps its digits.
  const FestFall faelle[] = {
      {"1/3*3", 36, [] { return FestMultiplizieren(FestDividieren(T("1"), T("3")), T("3")); }, "1"},
      {"1/3", 36, [] { return FestDividieren(T("1"), T("3")); }, "0,333333333333333333333333333333333333"},
      {"2/3", 36, [] { return FestDividieren(T("2"), T("3")); }, "0,666666666666666666666666666666666667"},
      {"-2/3", 36, [] { return FestDividieren(T("-2"), T("3")); }, "-0,666666666666666666666666666666666667"},
      {"sqrt 2", 36, [] { return FestWurzel(T("2")); }, "1,414213562373095048801688724209698079"},
      {"2^-2", 36, [] { return FestPotenz(T("2"), T("-2")); }, "0,25"},
      {"2^10", 36, [] { return FestPotenz(T("2"), T("10")); }, "1024"},
      {"(-1,5)^3", 8, [] { return FestPotenz(T("-1,5"), T("3")); }, "-3,375"},
      {"0,5", 36, [] { return T("0.5"); }, "0,5"},
      {"2", 36, [] { return RealZuBint(2); }, "2"},
      {"-0,125 from Real", 8, [] { return RealZuBint(-0.125L); }, "-0,125"},
      {"surplus digits dropped", 4, [] { return T("1,23456789"); }, "1,2345"},
      {"-,5", 8, [] { return T("-,5"); }, "-0,5"},
      {"noise digit after zeros", 36, [] { return T("7,000000000000000000000000000000000001"); }, "7"},
      {"short zero run kept", 16, [] { return T("7,0000000001"); }, "7,0000000001"},
      {"nines round up", 12, [] { return T("-4,999999999998"); }, "-5"},
      {"nines inside stay", 12, [] { return T("4,499999999998"); }, "4,499999999998"},
      {"product rounds half up", 4, [] { return FestMultiplizieren(T("0,0005"), T("0,5")); }, "0,0003"},
      {"product rounds below half down", 4, [] { return FestMultiplizieren(T("0,0009"), T("0,5")); }, "0,0005"},
      {"zero places", 0, [] { return FestDividieren(T("7"), T("2")); }, "4"},
      {"sqrt 0", 36, [] { return FestWurzel(T("0")); }, "0"},
      {"sqrt 1e-8", 8, [] { return FestWurzel(T("0,00000001")); }, "0,0001"},
      {"sqrt 10^40", 4, [] { return FestWurzel(T("1" + std::string(40, '0'))); }, "100000000000000000000"},
  };
  for (const auto& f : faelle) {
    genauZustand().Nachkommastellen = f.stellen;
    EXPECT_EQ(BintText(f.rechnung()), f.text) << f.wer;
  }
}

TEST_F(BintTest, FailuresThrowOrHint) {
  EXPECT_THROW(FestPotenz(T("2"), T("0,5")), BintFehler);
  EXPECT_THROW(FestPotenz(T("2"), T("3000000000")), BintFehler);
  EXPECT_THROW(FestPotenz(T("2"), T("2000000000")), BintFehler);  // beyond MaxStellen, refused at once
  EXPECT_THROW(FestDividieren(T("2"), T("0")), BintFehler);
  EXPECT_THROW(T("1,2,3"), BintFehler);
  EXPECT_THROW(T("4 a"), BintFehler);
  // The root of a negative number does not throw: it leaves a hint and goes on with 1.
  EXPECT_EQ(BintText(FestWurzel(T("-4"))), "1");
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_EQ(ui.Protokoll[0], "Hinweis: Fehler Sqrt von -4");
  genauZustand().MaxStellen = 100;
  // The product has 120 digits before the comma, above the bound of 100.
  EXPECT_THROW(FestMultiplizieren(T(std::string(60, '9')), T(std::string(60, '9'))), BintFehler);
  // The places do not count against the bound.
  genauZustand().Nachkommastellen = 400;
  EXPECT_EQ(BintText(FestMultiplizieren(T("0," + std::string(400, '3')), T("2"))), "0," + std::string(400, '6'));
  genauZustand().Nachkommastellen = 36;
  genauZustand().AbbruchGewuenscht = true;
  // While the stop flag is set, even the plain number 2 prints as stopped.
  EXPECT_EQ(BintText(T("2")), "Abbruch!");
}

// Heron's rounded iteration exactly as written, from 1; the fast root must end where it ends.
bint HeronWieBeschrieben(const bint& b) {
  bint x = RealZuBint(1), zwei = RealZuBint(2);
  std::vector<bint> gesehen;
  // From 1 the first step jumps to about b/2 and later ones halve it until the root is near: about
  // 50 steps for a 30-digit number, far below 400.
  for (int i = 0; i < 400; ++i) {
    bint neu = FestDividieren(BintAddieren(FestDividieren(b, x), x), zwei);
    if (Gleich(neu, x)) return x;
    // Rounding can make the iteration swap between two neighbouring values for good.
    // gesehen.back() is the value before x, so meeting it again proves the cycle, and the smaller
    // of the two counts as the limit.
    if (gesehen.size() >= 1 && Gleich(neu, gesehen.back())) return BetragKleiner(neu, x) ? neu : x;
    gesehen.push_back(x);
    x = neu;
  }
  ADD_FAILURE() << "no limit";
  return x;
}

TEST_F(BintTest, FastRootEqualsTheRoundedHeronLimit) {
  std::mt19937 zufall(5);
  for (int stellen : {0, 4, 8, 20, 36, 60}) {
    genauZustand().Nachkommastellen = stellen;
    for (int i = 0; i < 60; ++i) {
      std::string t = std::to_string(zufall() % 100000);
      if (i % 3 == 0) t += "," + std::to_string(zufall() % 1000);
      if (i % 7 == 0) t = "0," + std::string(i % 13, '0') + std::to_string(zufall() % 97 + 1);
      if (i % 11 == 0) t = std::to_string(zufall()) + std::to_string(zufall()) + std::to_string(zufall());
      bint b = T(t);
      // A value too small for the places reads as 0 and is left out.
      if (IstNull(b)) continue;
      EXPECT_EQ(BintZiffern(FestWurzel(b)), BintZiffern(HeronWieBeschrieben(b))) << t << " " << stellen;
    }
  }
}

// Stops a run after a number of window-event rounds, as the sheet's "Stop" does.
class StopOberflaeche : public ProtokollOberflaeche {
public:
  int nachRunden = 0;
  int runden = 0;
  void Nachrichten() override {
    if (++runden >= nachRunden) genauZustand().AbbruchGewuenscht = true;
  }
};

TEST_F(BintTest, StopEndsLongOperations) {
  StopOberflaeche stop;
  stop.nachRunden = 3;
  OberflaecheSetzen(&stop);
  // So many places that the root cannot finish within three rounds of window events.
  genauZustand().Nachkommastellen = 400000;
  bint w = FestWurzel(T("2"));
  // A stopped operation returns 0; the flag is what tells it from a real 0.
  EXPECT_TRUE(IstNull(w));
  EXPECT_EQ(BintText(w), "Abbruch!");
  EXPECT_EQ(stop.Titel, "Rechenblatt rechnet eine Quadratwurzel");
  EXPECT_GE(stop.runden, 3);
  EXPECT_LE(stop.runden, 8);
}

}  // namespace

namespace {
// The user presses "Stop" 50 ms into the computation; the flag is seen at the next
// window-event round after that.
class UhrStop : public ProtokollOberflaeche {
public:
  int runden = 0;
  // Timing starts when the object is built, so it must be made right before the computation it
  // watches.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now(), gesetzt;
  void Nachrichten() override {
    ++runden;
    // Tests the flag first, so gesetzt keeps the moment of the first press.
    if (!genauZustand().AbbruchGewuenscht && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(50)) {
      genauZustand().AbbruchGewuenscht = true;
      gesetzt = std::chrono::steady_clock::now();
    }
  }
};

// A fraction of a second in the program; sanitizer builds run several times slower, so
// there the bound only separates polling from not polling (which takes tens of seconds).
#if defined(__SANITIZE_ADDRESS__)
constexpr double kReaktionszeit = 2.0;
#else
constexpr double kReaktionszeit = 0.3;
#endif

TEST_F(BintTest, StopIsFelt) {
  struct Fall {
    const char* wer;
    int stellen;
    std::function<bint()> rechnung;
  } faelle[] = {
      {"power of 3 million digits", 36, [] { return FestPotenz(T("7"), T("3500000")); }},
      {"product of 2 million digits", 0, [] {
         bint a = ZiffernZuBint(std::string(2000000, '7'));
         return GanzMultiplizieren(a, a);
       }},
      // A long divisor: a short one, or one of 2000 digits, divides 2 million places in a
      // few milliseconds, before "Stop" is pressed on a quiet machine.
      {"quotient of 2 million digits", 2000000,
       [] { return FestDividieren(T("1"), T("7," + std::string(1000000, '3'))); }},
      // 400000 places take the GMP root less than the 50 ms before the press.
      {"root of 2 million digits", 2000000, [] { return FestWurzel(T("3")); }},
  };
  for (const auto& f : faelle) {
    UhrStop stop;
    OberflaecheSetzen(&stop);
    genauZustand().AbbruchGewuenscht = false;
    genauZustand().Nachkommastellen = f.stellen;
    bint r = f.rechnung();
    auto ende = std::chrono::steady_clock::now();
    double danach = std::chrono::duration<double>(ende - stop.gesetzt).count();
    EXPECT_TRUE(BintText(r) == "Abbruch!") << f.wer;
    ASSERT_TRUE(genauZustand().AbbruchGewuenscht) << f.wer;
    EXPECT_LT(danach, kReaktionszeit) << f.wer;
  }
}
}  // namespace

namespace {
// Random digits with runs of nines or zeros, which carry through whole limbs.
std::string Zufallsziffern(std::mt19937& zufall, size_t n) {
  std::string s(1, char('1' + zufall() % 9));
  for (size_t i = 1; i < n; ++i) s += char('0' + zufall() % 10);
  if (n > 12) s.replace(n / 4, n / 3, std::string(n / 3, zufall() % 2 ? '0' : '9'));
  return s;
}

TEST_F(BintTest, ShortDivisorsAgainstDigitDivision) {
  std::mt19937 zufall(23);
  // 70000 digits pass the point where a long division lets window events run.
  const size_t laengen[] = {1, 3, 4, 5, 8, 9, 57, 400, 70000};
  // One limb, and two (the long division's shortest divisor); 0 draws one of each.
  const unsigned teiler[] = {1, 2, 3, 7, 10, 999, 1000, 4999, 9999, 0, 10000, 10001, 99990000, 99999999, 50000000, 0};
  for (size_t la : laengen) {
    for (unsigned d : teiler) {
      if (d == 0) d = 1 + zufall() % (zufall() % 2 ? 9999 : 99999999);
      // Bit 0 makes the dividend negative, bit 1 the divisor, which gives the four sign pairs.
      for (int vorzeichen = 0; vorzeichen < 4; ++vorzeichen) {
        std::string a = la == 1 && vorzeichen == 0 ? "0" : Zufallsziffern(zufall, la);
        bool na = vorzeichen & 1, nb = vorzeichen & 2;
        bint q, r;
        DivMitRest(ZiffernZuBint(MitVorzeichen(na, a)), ZiffernZuBint(MitVorzeichen(nb, std::to_string(d))), q, r);
        unsigned rest;
        std::string erwartet = ZiffernDurch(a, d, rest);
        EXPECT_EQ(BintZiffern(q), MitVorzeichen(na != nb, erwartet)) << a.substr(0, 40) << " / " << d;
        EXPECT_EQ(BintZiffern(r), MitVorzeichen(na, std::to_string(rest))) << a.substr(0, 40) << " / " << d;
      }
    }
  }
}

TEST_F(BintTest, FixedPointQuotientsByOneLimbAgainstDigitDivision) {
  std::mt19937 zufall(29);
  // Divisors whose scaled value has one nonzero limb, some far above the dividend's places.
  const char* teiler[] = {"7", "-3", "9999", "0,0007", "0,5", "70000", "-2" "00000000000000000000000000000000000000000000",
                          "0,0001", "1"};
  // All multiples of 4, so scaling a divisor shifts it by whole limbs: 7 stays one limb 7 with
  // zeros below.
  for (int stellen : {0, 4, 12, 36, 400}) {
    genauZustand().Nachkommastellen = stellen;
    for (const char* b : teiler) {
      for (int i = 0; i < 12; ++i) {
        std::string a = Zufallsziffern(zufall, 1 + zufall() % 30);
        if (i % 3 == 0) a += "," + Zufallsziffern(zufall, 1 + zufall() % 50);
        if (i % 4 == 1) a = "-" + a;
        if (i == 11) a = "0,0003";
        bint x = T(a), y = T(b);
        // At 0 places 0,0007 reads as 0 and cannot divide.
        if (IstNull(y)) continue;
        std::string nenner = BintZiffern(Betrag(y));
        // Makes sure that the divisor has the form under test: without its trailing zeros it must
        // be below 10000.
        ASSERT_LT(std::stoul(nenner.substr(0, nenner.find_last_not_of('0') + 1)), 10000u) << b;
        std::string q = FestQuotientZiffern(BintZiffern(Betrag(x)), nenner, stellen);
        bool negativ = (a[0] == '-') != (b[0] == '-');
        EXPECT_EQ(BintZiffern(FestDividieren(x, y)), MitVorzeichen(negativ, q)) << a << " / " << b << " at " << stellen;
      }
    }
  }
}

TEST_F(BintTest, ShortFactorsAgainstDigitProducts) {
  std::mt19937 zufall(31);
  // One-limb factors (zero, one, the largest limb) and the sizes around the switch to
  // Karatsuba, against the schoolbook on digits.
  const std::pair<size_t, size_t> laengen[] = {{1, 1}, {5000, 1}, {5000, 4}, {200, 3}, {37, 150}, {160, 157}, {159, 161}};
  for (auto [la, lb] : laengen) {
    for (int fall = 0; fall < 6; ++fall) {
      std::string a = Zufallsziffern(zufall, la), b = Zufallsziffern(zufall, lb);
      // For short factors the six cases replace the random b by 0, 1 and the largest limb among
      // others; at length 1 only the first digit is kept, so 9999 becomes 9.
      if (lb <= 4) b = std::vector<std::string>{"0", "1", "9999", b, "9", b}[fall].substr(0, lb > 1 ? 4 : 1);
      bool na = fall & 1, nb = fall & 2;
      bint p = GanzMultiplizieren(ZiffernZuBint(MitVorzeichen(na, a)), ZiffernZuBint(MitVorzeichen(nb, b)));
      std::string erwartet = ZiffernProdukt(a, b);
      EXPECT_EQ(BintZiffern(p), MitVorzeichen(na != nb, erwartet)) << la << "x" << b;
    }
  }
  bint x = ZiffernZuBint(std::string(3000, '9'));
  // The largest limb times a row of largest limbs: 9999 * (10^3000 - 1) = 9999 * 10^3000 - 9999,
  // which is 9998, 2996 nines and 0001.
  EXPECT_EQ(BintZiffern(MalZahlVerschoben(9999, x, 0)), "9998" + std::string(2996, '9') + "0001");
}

TEST_F(BintTest, PowersOfIntegersAgainstDigitProducts) {
  // Integer bases (negative ones, trailing zeros that move into the decimal exponent, one
  // above a limb) at places that are and are not whole limbs.
  const char* basen[] = {"3", "-7", "12", "300", "-1000000", "99999", "123456789012345678901"};
  for (int stellen : {0, 4, 8, 36, 40}) {
    genauZustand().Nachkommastellen = stellen;
    for (const char* basis : basen) {
      const bool negativ = basis[0] == '-';
      const std::string betrag = negativ ? basis + 1 : basis;
      std::string erwartet = "1";
      for (int n = 1; n <= 40; ++n) {
        erwartet = ZiffernProdukt(erwartet, betrag);
        const bint p = FestPotenz(T(basis), T(std::to_string(n)));
        const std::string text = MitVorzeichen(negativ && n % 2 == 1, erwartet);
        ASSERT_EQ(BintText(p), text) << basis << "^" << n << " at " << stellen;
        ASSERT_EQ(BintZiffern(p), text + std::string(static_cast<size_t>(stellen), '0')) << basis << "^" << n;
      }
    }
  }
}

// n! as the worksheet defined it: 2, 3, ..., n multiplied in turn at the working precision.
bint FakultaetNacheinander(long long n) {
  // Below 2 the loop does not run, so 0, 1 and negative n give 1.
  bint r = TextZuBint("1");
  for (long long i = 2; i <= n; ++i) r = FestMultiplizieren(r, TextZuBint(std::to_string(i)));
  return r;
}

TEST_F(BintTest, FactorialsAsMultipliedInTurn) {
  for (int stellen : {0, 4, 36, 100}) {
    genauZustand().Nachkommastellen = stellen;
    for (long long n : {-5LL, 0LL, 1LL, 2LL, 3LL, 63LL, 64LL, 65LL, 129LL, 1000LL, 1500LL})
      EXPECT_EQ(BintZiffern(FestFakultaet(n)), BintZiffern(FakultaetNacheinander(n))) << n << " at " << stellen;
  }
  // The digit bound refuses exactly the same factorials: those whose product in turn
  // is refused at some step, and every one after them.
  for (long grenze : {40L, 100L, 333L}) {
    genauZustand().MaxStellen = grenze;
    for (int stellen : {0, 8, 36}) {
      genauZustand().Nachkommastellen = stellen;
      // r carries the product from n to n + 1, so each n costs one multiplication here. After the
      // first refusal it stays as it was, and FestFakultaet must throw for the rest.
      bint r = TextZuBint("1");
      bool abgelehnt = false;
      for (long long n = 2; n <= 200; ++n) {
        try {
          if (!abgelehnt) r = FestMultiplizieren(r, TextZuBint(std::to_string(n)));
        } catch (const BintFehler&) {
          abgelehnt = true;
        }
        if (abgelehnt) {
          EXPECT_THROW(FestFakultaet(n), BintFehler) << n << " bound " << grenze << " at " << stellen;
        } else {
          EXPECT_EQ(BintZiffern(FestFakultaet(n)), BintZiffern(r)) << n << " bound " << grenze;
        }
      }
      // 200! has 375 digits, so even the bound of 333 is passed; without this check a bound never
      // reached would go unnoticed.
      EXPECT_TRUE(abgelehnt) << grenze;
    }
  }
  // Far beyond the bound: refused at once, not after building the product.
  genauZustand().MaxStellen = 4'000'000;
  EXPECT_THROW(FestFakultaet(2147483647LL), BintFehler);
}

// The digits of a repeating decimal, rounded half up at `stellen` places.
std::string Periodisch(const std::string& ganz, const std::string& periode, size_t stellen) {
  // Collects at least four digits more than needed, so the digit after the last place exists to
  // decide the rounding. For 1/7 at 1000 places the last four digits are 1428 and the next is 5,
  // so they become 1429.
  std::string z;
  while (z.size() < stellen + 4) z += periode;
  std::string n = z.substr(0, stellen);
  if (z[stellen] >= '5') n = PlusEins(n);
  n.erase(n.find_last_not_of('0') + 1);
  return ganz + "," + n;
}

TEST_F(BintTest, LongQuotientsAndTextsKeepEveryDigit) {
  for (int stellen : {36, 1000, 100000}) {
    genauZustand().Nachkommastellen = stellen;
    const size_t s = static_cast<size_t>(stellen);
    EXPECT_EQ(BintText(FestDividieren(T("1"), T("7"))), Periodisch("0", "142857", s)) << stellen;
    EXPECT_EQ(BintText(FestDividieren(T("-22"), T("7"))), "-" + Periodisch("3", "142857", s)) << stellen;
    EXPECT_EQ(BintText(FestDividieren(T("1"), T("-9999"))), "-" + Periodisch("0", "0001", s)) << stellen;
  }
  // Texts in and out again, with the places in whole limbs and not.
  std::mt19937 zufall(37);
  for (int stellen : {4000, 4001, 4003}) {
    genauZustand().Nachkommastellen = stellen;
    for (int i = 0; i < 6; ++i) {
      std::string ganz = i == 0 ? "0" : Zufallsziffern(zufall, 1 + zufall() % 3000);
      std::string nach = Zufallsziffern(zufall, static_cast<size_t>(stellen));
      // A 0 at the end would be dropped in the text and the round trip would differ.
      nach.back() = '3';
      std::string text = (i % 2 ? "-" : "") + ganz + "," + nach;
      EXPECT_EQ(BintText(T(text)), text) << stellen;
      EXPECT_EQ(BintText(T(text + "987")), text) << "places beyond the precision are dropped";
      // Leading zeros are read but do not come back; the sign before them does.
      EXPECT_EQ(BintText(T((i % 2 ? "-000" : "000") + ganz)), (i % 2 && ganz != "0" ? "-" : "") + ganz);
    }
  }
}
}  // namespace
