/*
 * Checks the prime table, nth-prime lookup, primality test and factorisation of the engine against
 * known values and against each other. The fixture gives every test a reset prime state and a
 * recording user interface, so that window output and reports can be compared as lists. Tests of
 * long calculations set the window delay to 0 and act from inside the refresh callback, either
 * cancelling or asking for more primes. The factorisation tests compare the engine with a slow
 * reference that divides by the table's primes one after another.
 */
#include "engine/primzahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

namespace {
// Records the cancel window and presses its button after `abbrechenNach` refreshes.
struct AbbruchOberflaeche : ProtokollOberflaeche {
  // Opening, closing and text updates share one list, so their order can be checked as well as
  // their number.
  std::vector<std::string> Fenster;
  int Nachrichtenzahl = 0;
  // The counter is incremented before the comparison and starts at 1, so -1 means that no refresh
  // cancels.
  int abbrechenNach = -1;
  void AbbruchfensterZeigen(bool zeigen) override { Fenster.push_back(zeigen ? "auf" : "zu"); }
  void AbbruchfensterText(const std::string& text) override { Fenster.push_back(text); }
  void Nachrichten() override {
    // Equality makes the button fire at a single refresh; later refreshes of the same or another
    // run leave the flag alone until the counter is reset.
    if (++Nachrichtenzahl == abbrechenNach) primZustand().AbbruchAngefordert = true;
  }
};

class Primzahlen : public ::testing::Test {
protected:
  void SetUp() override {
    PrimZustandZuruecksetzen();
    primZustand().AbbruchfensterTakt = 0;
    DezimalzeichenSetzen(',');
    OberflaecheSetzen(&ui);
  }
  void TearDown() override {
    // The engine was given a pointer to the member ui, so it is detached before the fixture is
    // destroyed.
    OberflaecheSetzen(nullptr);
    PrimZustandZuruecksetzen();
  }
  AbbruchOberflaeche ui;
};

TEST_F(Primzahlen, PrZ) {
  const struct {
    Real v, p;
  } faelle[] = {
      {1, 2},
      {2, 3},
      {6, 13},
      {1.4L, 2},
      {1000, 7919},
      {65536, 821641},
      {1000000, 15485863},
      {10000000, 179424673},
      // Outside 1 ... 2147483647 there is no prime to give.
      {0, 0},
      {0.6L, 0},
      {-5, 0},
      {1e300L, 0},
      {2147483648.0L, 0},
      {std::numeric_limits<Real>::quiet_NaN(), 0},
      {std::numeric_limits<Real>::infinity(), 0},
  };
  for (const auto& f : faelle) EXPECT_EQ(PrZ(f.v), f.p) << static_cast<double>(f.v);
  // Primzahl counts from 0 and PrZ from 1: Primzahl(0) and PrZ(1) are both 2. A negative index
  // gives 0.
  EXPECT_EQ(Primzahl(-1), 0u);
  EXPECT_EQ(Primzahl(0), 2u);
  EXPECT_GE(primZustand().Primanzahl(), 10000000 - 1);
}

TEST_F(Primzahlen, TabelleStimmtMitMillerRabin) {
  PrZ(100000);
  const auto& t = primZustand().Primtabelle;
  std::size_t i = 0;
  // The index i moves on only when n equals t[i]. A composite entry, a missing prime or a
  // duplicate therefore makes the two sides disagree at some n.
  for (std::uint64_t n = 0; n <= t[99999]; ++n) {
    const bool prim = i < t.size() && t[i] == n;
    ASSERT_EQ(IstPrimzahl64(n), prim) << n;
    if (prim) ++i;
  }
}

TEST_F(Primzahlen, ZaehlenJenseitsDerTabelle) {
  // With the table capped at 1000 entries, larger requests must be counted. The order below
  // matters: first forwards, then back behind the position reached, and finally the last entry the
  // table itself holds.
  primZustand().TabelleMax = 1000;
  EXPECT_EQ(PrZ(65536), 821641);
  EXPECT_EQ(PrZ(1000000), 15485863);
  EXPECT_EQ(PrZ(999999), 15485857);  // one segment back: counts anew from the table
  EXPECT_EQ(PrZ(2000), 17389);            // behind the counting position: counts anew
  EXPECT_EQ(PrZ(1000), 7919);
  EXPECT_EQ(primZustand().Primtabelle.size(), 1000u);
}

TEST_F(Primzahlen, AbbruchfensterNurBeiLangerRechnung) {
  EXPECT_EQ(PrZ(20000), 224737);
  EXPECT_TRUE(ui.Fenster.empty());

  // The first 20000 primes are already in the table, so the next request has to be larger for a
  // calculation to run at all.
  primZustand().AbbruchfensterNachSekunden = 0;
  EXPECT_EQ(PrZ(2000000), 32452843);
  ASSERT_GE(ui.Fenster.size(), 3u);
  EXPECT_EQ(ui.Fenster.front(), "auf");
  EXPECT_EQ(ui.Fenster.back(), "zu");
  EXPECT_FALSE(primZustand().AbbruchfensterOffen);
}

TEST_F(Primzahlen, AbbruchLiefertNullUndBehaeltTabelle) {
  primZustand().AbbruchfensterNachSekunden = 0;
  ui.abbrechenNach = 1;
  EXPECT_EQ(PrZ(5000000), 0);
  ASSERT_EQ(ui.Fenster.size(), 3u);
  EXPECT_EQ(ui.Fenster[0], "auf");
  EXPECT_EQ(ui.Fenster[2], "zu");
  const long gefunden = primZustand().Primanzahl();
  EXPECT_GT(gefunden, 1);
  EXPECT_LT(gefunden, 5000000 - 1);
  // The number shown at the cancelling refresh equals the final table size, so no prime is added
  // after the button is pressed.
  EXPECT_EQ(ui.Fenster[1], std::to_string(gefunden));
  // Primes found so far answer without a window; a new run starts with a fresh flag.
  EXPECT_EQ(PrZ(6), 13);
  // The refresh counter has already passed 1, so this run is not cancelled and continues to the
  // end.
  EXPECT_EQ(PrZ(5000000), 86028121);

  // Cancelling while counting beyond the table.
  PrimZustandZuruecksetzen();
  primZustand().AbbruchfensterTakt = 0;
  primZustand().TabelleMax = 100;
  primZustand().AbbruchfensterNachSekunden = 0;
  // Without this reset the counter would go on from the previous run and miss the value 2.
  ui.Nachrichtenzahl = 0;
  ui.abbrechenNach = 2;
  ui.Fenster.clear();
  EXPECT_EQ(PrZ(5000000), 0);
  EXPECT_EQ(ui.Fenster.size(), 4u);  // open, two refreshes, close
  EXPECT_EQ(PrZ(5000000), 86028121);
}

// Window events during a refresh may come from another module asking for primes.
struct VerschachtelteOberflaeche : ProtokollOberflaeche {
  std::vector<Real> innen;
  // Calls PrZ again while the outer PrZ is still running. Each refresh appends two results: index
  // 6 is already in the table and gives 13, while 3000000 would need a nested calculation and
  // gives 0.
  void Nachrichten() override {
    innen.push_back(PrZ(6));
    innen.push_back(PrZ(3000000));
  }
};

TEST_F(Primzahlen, AnfrageWaehrendDerRechnung) {
  VerschachtelteOberflaeche verschachtelt;
  OberflaecheSetzen(&verschachtelt);
  primZustand().AbbruchfensterNachSekunden = 0;
  EXPECT_EQ(PrZ(2000000), 32452843);
  ASSERT_GE(verschachtelt.innen.size(), 2u);
  EXPECT_EQ(verschachtelt.innen[0], 13);
  EXPECT_EQ(verschachtelt.innen[1], 0);
  const auto& t = primZustand().Primtabelle;
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
  // is_sorted accepts equal neighbours, so this second check is needed to show that the nested
  // requests left no prime in the table twice.
  EXPECT_EQ(std::adjacent_find(t.begin(), t.end()), t.end());
  EXPECT_EQ(PrZ(3000000), 49979687);
}

TEST_F(Primzahlen, IstPrimzahl64) {
  const struct {
    std::uint64_t n;
    bool prim;
  } faelle[] = {
      {0, false},
      {1, false},
      {2, true},
      {4, false},
      {9409, false},  // 97^2, the end of the small-prime shortcut
      {561, false},   // Carmichael
      {3215031751ULL, false},  // strong pseudoprime to bases 2, 3, 5, 7
      {3825123056546413051ULL, false},  // strong pseudoprime to every base up to 37
      {2305843009213693951ULL, true},   // 2^61 - 1
      {18446744073709551557ULL, true},  // largest prime below 2^64
      {18446744073709551615ULL, false},
      {998244359987710471ULL, false},
  };
  // The last case is 998244353*1000000007, a composite without any small factor.
  for (const auto& f : faelle) EXPECT_EQ(IstPrimzahl64(f.n), f.prim) << f.n;
}

TEST_F(Primzahlen, Primfaktoren64ZufallszahlenUndSemiprimzahlen) {
  std::mt19937_64 zufall(20261215);
  for (int k = 0; k < 300; ++k) {
    // The shift varies the size: k = 0 keeps all 64 bits, k = 39 leaves at most 25.
    std::uint64_t n = zufall() >> (k % 40);
    if (n < 2) continue;
    auto f = Primfaktoren64(n);
    // In 64 bits a wrong product could wrap around and still equal n.
    unsigned __int128 produkt = 1;
    for (std::size_t i = 0; i < f.size(); ++i) {
      ASSERT_TRUE(IstPrimzahl64(f[i])) << n;
      if (i) {
        ASSERT_LE(f[i - 1], f[i]);
      }
      produkt *= f[i];
    }
    ASSERT_EQ(produkt, n);
  }
  // Both primes lie just below 2^32, so there is no small factor to find first, and the result
  // must be ascending although the larger one is written first here.
  EXPECT_EQ(Primfaktoren64(4294967291ULL * 4294967279ULL), (std::vector<std::uint64_t>{4294967279ULL, 4294967291ULL}));
  EXPECT_EQ(Primfaktoren64(9223372036854775807ULL),
            (std::vector<std::uint64_t>{7, 7, 73, 127, 337, 92737, 649657}));
}

TEST_F(Primzahlen, KleinsterPrimteiler) {
  const struct {
    Real x, p;
  } faelle[] = {
      {91, 7},
      {97, 97},
      {1, 1},
      {-91, 7},
      {998244359987710471.0L, 998244353},
      {1e20L, 2},
      {6.2L, 2},    // divisible within 0.5
      {2.5L, 2.5L},  // no prime leaves a remainder below 0.5
      {7.3L, 7},    // index of 7 = 3 <= round(sqrt(7.3))
      {11.3L, 11.3L},
  };
  // For 11.3 the limit is round(3.36) = 3, so the primes 2, 3, 5 and 7 are tried. They leave 1.3,
  // 2.3, 1.3 and 4.3; 11 has index 4 and is not reached, so x itself comes back.
  for (const auto& f : faelle) EXPECT_EQ(KleinsterPrimteiler(f.x), f.p) << static_cast<double>(f.x);
  EXPECT_TRUE(std::isinf(KleinsterPrimteiler(std::numeric_limits<Real>::infinity())));
}

TEST_F(Primzahlen, PFZText) {
  const struct {
    Real x;
    const char* text;
  } faelle[] = {
      {360, "2*2*2*3*3*5"},
      {-12, "-2*2*3"},
      {524287, "524287(PZ)"},
      {2, "2(PZ)"},
      {-7, "-7(PZ)"},
      {12.0000000000001L, "2*2*3"},
      {1, ""},
      {-1, ""},
      {0, ""},
      {0.5L, ""},
      {2305843009213693951.0L, "2305843009213693951(PZ)"},
      {998244359987710471.0L, "998244353*1000000007"},
      {9223372036854775807.0L, "7*7*73*127*337*92737*649657"},
      {4294967291.0L * 4294967, "4294967*4294967291"},
      {6.2L, "2*3"},
      {2.5L, "2,5(PZ)"},
  };
  for (const auto& f : faelle) EXPECT_EQ(PFZText(f.x), f.text) << static_cast<double>(f.x);
  EXPECT_TRUE(ui.Protokoll.empty());
}

// The factorisation by plain trial division against the table, step by step as the
// workbench always did it: the fast path must give the very same texts.
Real KleinsterPrimteilerDurchProbieren(Real x) {
  // The limit applies to the index of the prime, not to its value, so primes above the square root
  // are tried too.
  const long long grenze = std::llround(std::sqrt(x));
  for (long long i = 0; i <= grenze; ++i) {
    const Real p = static_cast<Real>(Primzahl(i));
    // Only an excess over a multiple counts as divisible, not a shortfall: 6.2 leaves 0.2 for 2,
    // but 5.9 leaves 1.9.
    if (std::fabs(x - p * std::trunc(x / p)) < 0.5L) return p;
  }
  return x;
}

std::string PFZDurchProbieren(Real x) {
  // The leading blank keeps the first factor from getting a "*" and is removed after the loop.
  std::string t = " ";
  Real v = x, p;
  do {
    p = KleinsterPrimteilerDurchProbieren(v);
    // The fraction is carried along: 6.2 gives 2, then 3.1 gives 3, and the remaining 1.03 ends
    // the loop.
    v /= p;
    if (t.size() > 1) t += "*";
    t += PlattformText(p);
  } while (v > 1.5L);
  t.erase(0, 1);
  // Here p is the last factor; it is close to x only if it was the only one.
  if (std::fabs(p - x) < 0.5L) t += "(PZ)";
  return t;
}

TEST_F(Primzahlen, PFZTextWieProbedivision) {
  // Starts at 2 because the reference would give "1(PZ)" for 1, where PFZText returns an empty
  // text.
  for (int k = 2; k <= 30000; ++k) ASSERT_EQ(PFZText(k), PFZDurchProbieren(k)) << k;
  for (int k = 1; k <= 3000; ++k)
    for (Real f : {0.1L, 0.3L, 0.49L, 0.5L, 0.7L}) {
      const Real x = k + f;
      ASSERT_EQ(PFZText(x), PFZDurchProbieren(x)) << static_cast<double>(x);
      ASSERT_EQ(KleinsterPrimteiler(x), KleinsterPrimteilerDurchProbieren(x)) << static_cast<double>(x);
    }
}

TEST_F(Primzahlen, PFZTextUeber1e19MitWarnung) {
  EXPECT_EQ(PFZText(18446744073709551557.0L), "18446744073709551557(PZ)");
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_EQ(ui.Protokoll[0],
            std::string("Hinweis: ") + "Durch Rundungsfehler der Fließkommazahl ist PFZ möglicherweise nicht korrekt!"_cp);
  EXPECT_EQ(PFZText(4294967291.0L * 4294967279.0L), "4294967279*4294967291");

  // Beyond 2^64 a Real is m * 2^k: the factors of exactly that value, in bounded time.
  const auto start = std::chrono::steady_clock::now();
  for (Real x : {1e30L, 1e300L, -1e4000L}) {
    const std::string t = PFZText(x);
    ASSERT_FALSE(t.empty());
    Real produkt = 1;
    std::size_t pos = (t[0] == '-') ? 1 : 0;
    while (pos < t.size()) {
      std::size_t ende = t.find('*', pos);
      if (ende == std::string::npos) ende = t.size();
      produkt *= std::stold(t.substr(pos, ende - pos));
      pos = ende + 1;
    }
    // Exact comparison is possible because each partial product is a divisor of m times a power of
    // two and so fits the mantissa without rounding.
    EXPECT_EQ(produkt, std::fabs(x));
    EXPECT_TRUE(t.rfind("2*2*", 0) == 0 || t.rfind("-2*2*", 0) == 0) << t.substr(0, 20);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(PFZText(std::numeric_limits<Real>::infinity()), "");
  // One report for each PFZText call in this test, including infinity, whose text is empty.
  EXPECT_EQ(ui.Protokoll.size(), 6u);
}
}  // namespace
