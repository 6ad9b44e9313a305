#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

using Tupel = std::vector<long>;

// Every "(...)" of the field below the three header lines, as numbers.
std::vector<Tupel> TupelImFeld(const Aufgabenfenster& f) {
  std::vector<Tupel> r;
  for (size_t i = 3; i < f.Feld.size(); ++i) {
    const std::string& z = f.Feld[i];
    // Looks for the next bracket behind the current one, so several tuples in one line are found.
    for (size_t p = z.find('('); p != std::string::npos; p = z.find('(', p + 1)) {
      Tupel t;
      const char* s = z.c_str() + p + 1;
      for (;;) {
        char* ende = nullptr;
        // strtol skips the padding blank in "( 5,12,13)" and leaves ende on the character after
        // the number: a comma means another number follows, anything else ends the tuple.
        t.push_back(std::strtol(s, &ende, 10));
        if (*ende != ',') break;
        s = ende + 1;
      }
      r.push_back(t);
    }
  }
  return r;
}

// Oracle: brute force over all candidates with exact integers (Python), stopped at the
// first "Weitermachen?".
TEST(PythagorasTest, ListenBisZurErstenFrage) {
  struct Fall {
    const char* menue;
    size_t anzahl;
    std::vector<Tupel> anfang;
    Tupel letztes;
  };
  const Fall faelle[] = {
      {"PythagoreischeZahlentripel1", 16, {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}}, {65, 72, 97}},
      {"Pyth1", 64, {{3, 4, 5}, {8, 15, 17}, {20, 21, 29}, {28, 45, 53}, {33, 56, 65}}, {696, 697, 985}},
      {"pythagorischeZahlenquadrupel1",
       347,
       {{1, 2, 2, 3}, {2, 3, 6, 7}, {1, 4, 8, 9}, {4, 4, 7, 9}, {2, 6, 9, 11}, {6, 6, 7, 11}},
       {49, 50, 70, 99}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.menue);
    ProtokollOberflaeche o;
    // A single "no" stops the list at the first question, which is also the one entry expected in
    // the log.
    o.Antworten = {false};
    OberflaecheSetzen(&o);
    Aufgabenfenster f;
    Abgesichert([&] { MenuepunktKlick(f, c.menue); });
    OberflaecheSetzen(nullptr);
    const std::vector<Tupel> t = TupelImFeld(f);
    // Must hold before t[i] and t.back() are used, as both need a list that is long enough.
    ASSERT_EQ(t.size(), c.anzahl);
    for (size_t i = 0; i < c.anfang.size(); ++i) EXPECT_EQ(t[i], c.anfang[i]) << i;
    EXPECT_EQ(t.back(), c.letztes);
    EXPECT_EQ(o.Protokoll.size(), 1u);
  }
}

// Up to the second question (d < 200): the list is exactly the primitive quadruples
// a <= b <= c by d, then a, then b, found here by an independent search over c.
TEST(PythagorasTest, QuadrupelBisZurZweitenFrageVollstaendig) {
  ProtokollOberflaeche o;
  o.Antworten = {true, false};
  OberflaecheSetzen(&o);
  Aufgabenfenster f;
  Abgesichert([&] { MenuepunktKlick(f, "pythagorischeZahlenquadrupel1"); });
  OberflaecheSetzen(nullptr);
  EXPECT_EQ(o.Protokoll.size(), 2u);
  std::vector<Tupel> erwartet;
  for (long d = 1; d < 200; ++d)
    for (long a = 1; a <= d; ++a)
      for (long b = a; b <= d; ++b)
        for (long c = b; a * a + b * b + c * c <= d * d; ++c)
          if (a * a + b * b + c * c == d * d && std::gcd(std::gcd(a, b), c) == 1) erwartet.push_back({a, b, c, d});
  const std::vector<Tupel> t = TupelImFeld(f);
  for (const Tupel& q : t) {
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0] * q[0] + q[1] * q[1] + q[2] * q[2], q[3] * q[3]);
  }
  EXPECT_EQ(t, erwartet);
}

// Before each "Weitermachen?" the window shows what was found so far (the question once stood
// over an empty field; the tuples appeared only after stopping).
TEST(PythagorasTest, FeldVorJederFrageGezeigt) {
  for (const char* menue : {"PythagoreischeZahlentripel1", "Pyth1", "pythagorischeZahlenquadrupel1"}) {
    SCOPED_TRACE(menue);
    struct Gezeigt : ProtokollOberflaeche {
      std::vector<size_t>* beiFrage;
      size_t* gezeigt;
      bool HinweisFrage(const std::string& text) override {
        beiFrage->push_back(*gezeigt);
        return ProtokollOberflaeche::HinweisFrage(text);
      }
    } o;
    std::vector<size_t> beiFrage;
    size_t gezeigt = 0;
    o.beiFrage = &beiFrage;
    o.gezeigt = &gezeigt;
    o.Antworten = {true, false};
    OberflaecheSetzen(&o);
    Aufgabenfenster f;
    f.FeldZeigen = [&] { gezeigt = f.Feld.size(); };
    Abgesichert([&] { MenuepunktKlick(f, menue); });
    OberflaecheSetzen(nullptr);
    ASSERT_EQ(beiFrage.size(), 2u);
    EXPECT_GT(beiFrage[0], 3u) << "tuples shown before the first question";
    EXPECT_GT(beiFrage[1], beiFrage[0]);
  }
}

TEST(PythagorasTest, ZeilenUndSperre) {
  ProtokollOberflaeche o;
  o.Antworten = {false};
  OberflaecheSetzen(&o);
  Aufgabenfenster f;
  Abgesichert([&] { MenuepunktKlick(f, "PythagoreischeZahlentripel1"); });
  ASSERT_GE(f.Feld.size(), 4u);
  EXPECT_EQ(f.Feld[0], "         Pythagoreische Zahlentripel");
  // 57 characters: the first text beyond 55 ends the line.
  EXPECT_EQ(f.Feld[3], "(3,4,5)  ( 5,12,13)  ( 8,15,17)  ( 7,24,25)  (20,21,29)  ");
  // After four triples the line has 9+3*12=45 characters, not yet beyond 55, so (20,21,29) still
  // fits in and (12,35,37) opens the next line.
  EXPECT_EQ(f.Feld[4].rfind("(12,35,37)  ", 0), 0u);
  // A second click on a filled field leaves it as it is.
  const std::vector<std::string> vorher = f.Feld;
  o.Protokoll.clear();
  Abgesichert([&] { MenuepunktKlick(f, "pythagorischeZahlenquadrupel1"); });
  EXPECT_EQ(f.Feld, vorher);
  ASSERT_EQ(o.Protokoll.size(), 1u);
  EXPECT_NE(o.Protokoll[0].find("Zuerst"), std::string::npos);
  OberflaecheSetzen(nullptr);
}

TEST(PythagorasTest, BisZehntausendOhneStocken) {
  ProtokollOberflaeche o;
  // 99 times yes and one no make the 100 questions counted below; the list then reaches
  // hypotenuses up to 9997.
  o.Antworten = std::deque<bool>(99, true);
  o.Antworten.push_back(false);
  OberflaecheSetzen(&o);
  Aufgabenfenster f;
  const double start = ThreadSekunden();
  Abgesichert([&] { MenuepunktKlick(f, "PythagoreischeZahlentripel1"); });
  const double dauer = ThreadSekunden() - start;
  OberflaecheSetzen(nullptr);
  EXPECT_LT(dauer, 2.0);
  EXPECT_EQ(o.Protokoll.size(), 100u);
  const std::vector<Tupel> t = TupelImFeld(f);
  ASSERT_EQ(t.size(), 1593u);
  EXPECT_EQ(t.back(), (Tupel{4795, 8772, 9997}));
  // Oracle: Euclid's formula gives every primitive triple once (m > n coprime, m - n odd);
  // the list holds them by c, then by the shorter leg.
  std::vector<Tupel> euklid;
  // n starts at 1 for even m and at 2 for odd m and moves in steps of 2, which keeps m-n odd.
  for (long m = 2; m * m < 10000; ++m)
    for (long n = 1 + m % 2; n < m && m * m + n * n < 10000; n += 2)
      if (std::gcd(m, n) == 1) {
        // Either leg can be the shorter one: m=4, n=1 gives 15 and 8, stored as (8,15,17).
        const long a = m * m - n * n, b = 2 * m * n;
        euklid.push_back({std::min(a, b), std::max(a, b), m * m + n * n});
      }
  // Hypotenuses repeat, as in (16,63,65) and (33,56,65), so the shorter leg has to settle the
  // order.
  std::sort(euklid.begin(), euklid.end(), [](const Tupel& x, const Tupel& y) {
    return std::tie(x[2], x[0]) < std::tie(y[2], y[0]);
  });
  EXPECT_EQ(t, euklid);
}

}  // namespace
