#include "engine/primsieb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/primzahlen.h"

namespace {
using u64 = std::uint64_t;

// The plain sieve of Eratosthenes: the primes below bis, ascending.
std::vector<std::uint32_t> Referenzsieb(std::uint32_t bis) {
  std::vector<std::uint8_t> zusammengesetzt(bis, 0);
  std::uint8_t* z = zusammengesetzt.data();
  for (u64 i = 2; i * i < bis; ++i)
    if (!z[i])
      for (u64 j = i * i; j < bis; j += i) z[j] = 1;
  std::vector<std::uint32_t> p;
  for (std::uint32_t n = 2; n < bis; ++n)
    if (!z[n]) p.push_back(n);
  return p;
}

struct Segment {
  std::vector<u64> primzahlen;
  std::size_t anzahl;
  u64 ende;
};

// Sieves `segmente` segments from von; checks the 32-bit writer and Kte against the
// handed-out primes on the way (Kte for all of them in small segments, a spread in large ones).
std::vector<Segment> Sieben(u64 von, std::size_t segmentBytes, int segmente) {
  Primsieb sieb(von, segmentBytes);
  std::vector<Segment> ergebnis;
  for (int i = 0; i < segmente; ++i) {
    sieb.Sieben();
    Segment s{{}, sieb.Anzahl(), sieb.Ende()};
    sieb.JedePrimzahl([&](u64 p) { s.primzahlen.push_back(p); });
    if (s.ende <= (u64{1} << 32)) {
      std::vector<std::uint32_t> tabelle(sieb.Platzbedarf());
      tabelle.resize(sieb.Schreiben(tabelle.data()));
      EXPECT_TRUE(std::equal(tabelle.begin(), tabelle.end(), s.primzahlen.begin(), s.primzahlen.end())) << von;
    }
    const std::size_t schritt = 1 + s.primzahlen.size() / 200;
    for (std::size_t k = 0; k < s.primzahlen.size(); k += (k + 1 == s.primzahlen.size() || k < 3) ? 1 : schritt)
      EXPECT_EQ(sieb.Kte(k), s.primzahlen[k]) << "von " << von << " Segment " << i << " k " << k;
    ergebnis.push_back(std::move(s));
  }
  return ergebnis;
}

// Every prime in [von, end of the last segment), segment by segment without gaps, as the
// oracle says; segment ends at whole bytes of 30 numbers.
template <class Orakel>
void Vergleichen(u64 von, std::size_t segmentBytes, int segmente, Orakel istPrim) {
  const auto segs = Sieben(von, segmentBytes, segmente);
  u64 anfang = von;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    const Segment& s = segs[i];
    ASSERT_EQ(s.ende, 30 * (von / 30 + (i + 1) * segmentBytes)) << von;
    std::vector<u64> erwartet;
    for (u64 n = anfang; n < s.ende; ++n)
      if (istPrim(n)) erwartet.push_back(n);
    ASSERT_EQ(s.primzahlen, erwartet) << "von " << von << " Segmentbytes " << segmentBytes << " Segment " << i;
    ASSERT_EQ(s.anzahl, erwartet.size()) << von;
    anfang = s.ende;
  }
}

TEST(Primsieb, WieDasEinfacheSieb) {
  const u64 bis = 4000000;
  std::vector<std::uint8_t> prim(bis, 0);
  for (std::uint32_t p : Referenzsieb(bis)) prim[p] = 1;
  auto istPrim = [&](u64 n) {
    EXPECT_LT(n, bis);
    return n < bis && prim[n];
  };
  // Every start below 100: 2, 3, 5 outside the wheel, 7 ... 17 in the pattern, 1 and 0.
  for (u64 von = 0; von < 100; ++von) Vergleichen(von, 8, 3, istPrim);

  const std::size_t L = Primsieb::StandardSegment;
  const std::size_t muster = 7 * 11 * 13 * 17;
  const struct {
    u64 von;
    std::size_t segmentBytes;
    int segmente;
  } faelle[] = {
      {0, L, 4},             // the table's case from the start, across segment edges
      {30 * L - 1, 64, 3},   // starts right at a segment edge of the table's segments
      {30 * L, 64, 3},
      {30 * L + 1, 64, 3},
      {30 * muster - 7, 16, 4},  // across the end of the pattern's period
      {30 * muster + 1, 16, 4},
      {360, 8, 2},             // 19^2 = 361 is the first multiple of a crossed-off prime
      {529 - 30, 8, 2},        // 23^2
      {1018081 - 31, 8, 4},    // 1009^2: a base prime far larger than the segment
      {2999999, 8, 40},
      {12345, 24, 30},         // segments of 24 bytes: words end inside a turn of the wheel
      {0, 8, 200},             // tiny segments from 0: base primes come in one by one
      {100, 4096, 32},         // past 3 900 000, every base prime up to 1973
  };
  for (const auto& f : faelle) Vergleichen(f.von, f.segmentBytes, f.segmente, istPrim);
}

TEST(Primsieb, GrosseZahlenWieMillerRabin) {
  // Around 2^32 (end of the table's 32-bit entries) and further up, where base primes
  // exceed 2^16 and counting beyond the table goes.
  const u64 starts[] = {4294967296ULL - 3000, 4294967296ULL, 53687091200ULL - 17, 1000000000000ULL + 1};
  for (u64 von : starts) Vergleichen(von, 64, 3, IstPrimzahl64);
}

// Appends to the table and counts beyond it from wherever the last query left off:
// every answer must be the prime the plain sieve finds.
TEST(Primsieb, TabelleUndZaehlenWieDasEinfacheSieb) {
  PrimZustandZuruecksetzen();
  ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  const auto p = Referenzsieb(179424674);  // up to the ten millionth prime
  ASSERT_EQ(p.size(), 10000000u);

  // Table grown in uneven steps, then in one go to the ten millionth prime.
  for (long long i : {0LL, 1LL, 2LL, 3LL, 7LL, 500LL, 65537LL, 300000LL, 9999999LL}) ASSERT_EQ(Primzahl(i), p[i]) << i;
  const auto& t = primZustand().Primtabelle;
  ASSERT_GE(t.size(), p.size());
  EXPECT_TRUE(std::equal(p.begin(), p.end(), t.begin()));
  for (std::size_t i = p.size(); i < t.size(); ++i) ASSERT_TRUE(IstPrimzahl64(t[i]) && t[i] > t[i - 1]) << i;

  // Counting beyond a small table, forwards in leaps and backwards.
  for (std::size_t max : {std::size_t{3}, std::size_t{1000}, std::size_t{54321}}) {
    PrimZustandZuruecksetzen();
    primZustand().TabelleMax = max;
    for (long long i : {5LL, 999LL, 1000LL, 54320LL, 54321LL, 700001LL, 700000LL, 2999999LL, 3000000LL, 1234567LL, 10LL})
      ASSERT_EQ(Primzahl(i), p[i]) << "TabelleMax " << max << " Index " << i;
    if (max == 1000) {
      EXPECT_EQ(Primzahl(9999999), p[9999999]);
    }
    EXPECT_EQ(primZustand().Primtabelle.size(), max);
    EXPECT_TRUE(std::equal(t.begin(), t.end(), p.begin()));
  }
  OberflaecheSetzen(nullptr);
  PrimZustandZuruecksetzen();
}
}  // namespace
