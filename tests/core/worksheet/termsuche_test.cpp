// The closed-form searches behind column 3 of the worksheets.
#include "worksheet/termsuche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "blatttest.h"
#include "engine/cp1252.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/kettenbruch.h"
#include "worksheet/primzahlliste.h"

namespace {
using TermsucheTest = BlattTest;

// Checks the closed-form search at every level: TermZumWert, which picks one form for a value, the
// single forms it can draw on, and the continued fractions and power splitting beneath them. All
// of them read shared state from blattZustand(), such as maxNenner, maxFehler and the term memory,
// so loops that need a fresh search reset it for each value. Expected texts are compared
// literally, or evaluated with BlattTermWert and compared with the value. The random cases use
// fixed seeds, so a failure can be repeated.
const Real w2 = std::sqrt(2.0L), w3 = std::sqrt(3.0L), w5 = std::sqrt(5.0L);
const Real grad = Pi / 180;

// One value with its expected text; name only labels a failure. In the tables for TermZumWert an
// empty text means that no form is found.
struct Fall {
  const char* name;
  Real x;
  const char* erwartet;
};

// Several forms can fit one value, so the table also pins their priority: sin 18° comes out as the
// root sum 1/4*sqrt(5)-1/4, while sin 3° takes the longer text of the trig table.
TEST_F(TermsucheTest, TermZumWertFindetDieErstePassendeForm) {
  const Fall faelle[] = {
      {"null", 0, "0"},
      {"winzig", 5e-16L, "0"},
      {"ganz", 12, "12"},
      {"ganz negativ", -7, "-7"},
      {"ganz fast", 3 + 4e-16L, "3"},
      {"gross ganz", 1e20L, "100000000000000000000"},
      {"halb", 0.5L, "1/2"},
      {"gemischt", 3.5L, "7/2=3'1/2"},
      {"gemischt negativ", -3.5L, "-7/2=-3'1/2"},
      {"klein", 0.00002L, "1/50000"},
      {"drittel", 1.0L / 3, "1/3"},
      {"wurzel acht", std::sqrt(8.0L), "2*sqrt(2)"},
      {"wurzel drittel", std::sqrt(1.0L / 3), "1/3*sqrt(3)"},
      {"wurzel negativ", -3 * std::sqrt(7.0L), "-3*sqrt(7)"},
      {"wurzel fuenf", w5, "sqrt(5)"},
      {"kubikwurzel", std::cbrt(16.0L), "2*cbrt(2)"},
      {"kubikwurzel negativ", -std::cbrt(16.0L), "-2*cbrt(2)"},
      {"kubikwurzel bruch", std::cbrt(2.0L) / 3, "1/3*cbrt(2)"},
      {"wurzelsumme", w2 + w3, "sqrt(2)+sqrt(3)"},
      {"wurzelsumme negativ", -(w2 + w3), "-sqrt(2)-sqrt(3)"},
      {"geschachtelte wurzel", std::sqrt(2 + w3), "1/2*sqrt(2)+1/2*sqrt(6)"},
      {"wurzel aus wurzelsumme", std::sqrt(w2 + w3), "sqrt(sqrt(2)+sqrt(3))"},
      {"kubikwurzel aus wurzelsumme", std::cbrt(w2 + w3), "cbrt(sqrt(2)+sqrt(3))"},
      {"sin 18", std::sin(18 * grad), "1/4*sqrt(5)-1/4"},
      {"sin 3", std::sin(3 * grad), "1/16*(sqrt(2)*(sqrt(3)+1)*(sqrt(5)-1)-2*(sqrt(3)-1)*sqrt(5+sqrt(5)))"},
      {"tan 7,5", std::tan(7.5L * grad), "(sqrt(2)-sqrt(3)+sqrt(6)-2)"},
      {"lb 6", std::log2(6.0L), "1+lb(3)"},
      {"lb wurzel 6", std::log2(std::sqrt(6.0L)), "1/2+1/2*lb(3)"},
      {"lb 12", std::log2(12.0L), "2+lb(3)"},
      {"lg wurzel 7", std::log10(std::sqrt(7.0L)), "1/2*lg(7)"},
      {"lg 0,3", std::log10(0.3L), "lg(3)-1"},
      {"ln 1,5", std::log(1.5L), "ln(3)-ln(2)"},
      {"ln halb", std::log(0.5L), "-ln(2)"},
      {"ln 6/35", std::log(6.0L / 35), "ln(2)+ln(3)-(ln(5)+ln(7))"},
      {"pi viertel", Pi / 4, "1/4*Pi"},
      {"zwei pi", 2 * Pi, "2*Pi"},
      {"minus pi", -Pi, "-Pi"},
      {"ohne form", 0.123456789123L, ""},
  };
  for (const Fall& f : faelle) {
    // Without the reset a value could be answered from the term memory filled by an earlier row
    // instead of being searched.
    BlattZustandZuruecksetzen();
    EXPECT_EQ(TermZumWert(f.x, true), f.erwartet) << f.name;
  }
}

TEST_F(TermsucheTest, GemischtNurAufWunsch) {
  // The flag only adds the second spelling after "=". 0.5 has no whole part, so it stays "1/2"
  // even when the flag is set.
  EXPECT_EQ(TermZumWert(3.5L, false), "7/2");
  EXPECT_EQ(TermZumWert(0.5L, true), "1/2");
  EXPECT_EQ(TermZumWert(-1.25L, false), "-5/4");
}

TEST_F(TermsucheTest, EinWertWirdNurEinmalGesucht) {
  // A reference into the live state, so the edits below change what the next search finds.
  auto& speicher = blattZustand().TermSpeicher;
  EXPECT_EQ(TermZumWert(std::sqrt(8.0L), true), "2*sqrt(2)");
  ASSERT_EQ(speicher.size(), 1u);
  // A second line with the same value takes the remembered text, whatever it is.
  speicher[0].second = "gemerkt";
  EXPECT_EQ(TermZumWert(std::sqrt(8.0L), true), "gemerkt");
  EXPECT_EQ(speicher.size(), 1u);
  // "Nothing found" is remembered too, and 0 is never remembered.
  EXPECT_EQ(TermZumWert(0.123456789123L, true), "");
  // The size of 2 below counts sqrt(8) and the failed value; the search for 0 added no pair.
  EXPECT_EQ(TermZumWert(0, true), "0");
  ASSERT_EQ(speicher.size(), 2u);
  EXPECT_EQ(speicher[1].second, "");
  speicher[1].second = "nachgetragen";
  EXPECT_EQ(TermZumWert(0.123456789123L, true), "nachgetragen");
  // Opening the settings window empties the memory: searched again.
  speicher.clear();
  EXPECT_EQ(TermZumWert(std::sqrt(8.0L), true), "2*sqrt(2)");
}

TEST_F(TermsucheTest, GefundeneTexteGehenInDenGenauigkeitsbericht) {
  TermZumWert(Pi / 4, true);
  ASSERT_EQ(blattZustand().Genauigkeitsbericht.size(), 1u);
  // The closing quote in the pattern makes sure the reported term ends after Pi.
  EXPECT_NE(blattZustand().Genauigkeitsbericht[0].find("1/4*Pi\""), std::string::npos);
}

TEST_F(TermsucheTest, StoppUndUnendlichFindenNichtsUndMerkenNichts) {
  blattZustand().stopp = true;
  EXPECT_EQ(TermZumWert(0.5L, true), "");
  // Cleared again, or the two searches below would come back empty because of the flag and not
  // because of their values.
  blattZustand().stopp = false;
  EXPECT_EQ(TermZumWert(INFINITY, true), "");
  EXPECT_EQ(TermZumWert(NAN, true), "");
  // A failed search normally leaves an empty text behind. Here that would block the value even
  // after the stop is lifted.
  EXPECT_TRUE(blattZustand().TermSpeicher.empty());
}

TEST_F(TermsucheTest, KettenbruchNaeherung) {
  // a is the tolerance and b the value; the sign goes to the numerator p, and 0 becomes 0/1. For
  // sqrt(2) the convergent before 577/408 is 239/169, off by about 1.2e-5 and so just outside
  // 1e-5. For Pi, 22/7 is off by 1.26e-3, so 1e-3 needs 333/106.
  struct K {
    Real a, b, p, q;
    bool gefunden;
  } faelle[] = {
      {1e-15L, 0.75L, 3, 4, true},
      {1e-15L, -0.75L, -3, 4, true},
      {1e-15L, 7, 7, 1, true},
      {1e-5L, w2, 577, 408, true},  // first convergent within 1e-5
      {1e-3L, Pi, 333, 106, true},
      {1e-15L, 0, 0, 1, true},
  };
  for (const K& k : faelle) {
    Real p, q;
    EXPECT_EQ(KettenbruchNaeherung(k.a, k.b, p, q), k.gefunden) << (double)k.b;
    EXPECT_EQ(p, k.p) << (double)k.b;
    EXPECT_EQ(q, k.q) << (double)k.b;
  }
  // A value a hair below an integer rounds up in the first partial quotient.
  Real p, q;
  // The distance of 1e-17 exists only beyond double precision; as a double this argument would
  // already be 3.
  EXPECT_TRUE(KettenbruchNaeherung(1e-15L, 3 - 1e-17L, p, q));
  EXPECT_EQ(p, 3);
  EXPECT_EQ(q, 1);
}

// The early stop of KettenbruchNaeherungBis may only save work, never change an answer:
// every search accepts p/q only below such bounds.
TEST_F(TermsucheTest, FruehesAufgebenAendertKeineAntwort) {
  std::mt19937_64 zufall(12345);
  std::uniform_real_distribution<double> gleich(0, 1);
  const Real toleranzen[] = {1e-18L, 1e-15L, 1e-13L, 1e-12L, 1e-6L, 1e-3L};
  // Each bound serves as the limit for both numerator and denominator.
  const Real grenzen[] = {100, 501, 1000, 10000, 1e6L, 1e9L, 1e11L};
  long verglichen = 0;
  for (Real a : toleranzen)
    for (int i = 0; i < 4000; ++i) {
      Real x;
      // The five kinds of value mix plain numbers, magnitudes from about 3e-7 to 3e6,
      // near-fractions of two sizes and scaled square roots, so that both short and long
      // expansions occur.
      switch (i % 5) {
        case 0: x = gleich(zufall) * 20; break;
        case 1: x = std::exp(gleich(zufall) * 30 - 15); break;
        // Values next to a fraction: the runs with large or rounded-up partial quotients.
        case 2: x = std::round(gleich(zufall) * 50) / (1 + std::round(gleich(zufall) * 30)) +
                    (gleich(zufall) - 0.5) * std::pow(10.0L, -8 - 10 * gleich(zufall));
          break;
        // Large values next to a fraction, as the root sums square them.
        case 3: x = std::round(gleich(zufall) * 5000) / (1 + std::round(gleich(zufall) * 200)) +
                    (gleich(zufall) - 0.5) * std::pow(10.0L, -6 - 10 * gleich(zufall));
          break;
        default: x = std::sqrt(static_cast<Real>(i)) * (i % 3 + 1) / 7; break;
      }
      Real p, q;
      bool voll = KettenbruchNaeherung(a, x, p, q);
      for (Real g : grenzen) {
        Real pb, qb;
        bool bis = KettenbruchNaeherungBis(a, x, pb, qb, g, g);
        // The raw results may differ, since the full search can succeed with a fraction beyond g
        // where the bounded one gave up. Only the answer a caller would accept has to agree.
        bool annehmen = voll && std::fabs(p) < g && q < g;
        // The order of the tests matters: pb and qb are read only after the bounded search reports
        // success.
        bool annehmenBis = bis && std::fabs(pb) < g && qb < g;
        ASSERT_EQ(annehmen, annehmenBis) << (double)x << " a=" << (double)a << " g=" << (double)g;
        if (annehmen) {
          // Exact equality, because an accepted fraction must be the same one and not merely a
          // close one.
          EXPECT_EQ(p, pb);
          EXPECT_EQ(q, qb);
        }
        ++verglichen;
      }
    }
  // Six tolerances, 4000 values and seven bounds give 168000 comparisons; the check guards against
  // a loop that silently shrinks.
  EXPECT_GT(verglichen, 100000);
}

TEST_F(TermsucheTest, QuadratUndKubikanteil) {
  // v = f^2*r for the square part and v = f^3*r for the cube part, with f as large as possible: 72
  // = 6^2*2 and 54 = 3^3*2. The last square needs the prime 7919, the thousandth, to be within
  // reach of the search.
  struct A {
    Real v, f, r;
  } quadrat[] = {{72, 6, 2}, {7, 1, 7}, {1, 1, 1}, {49 * 49 * 3.0L, 49, 3}, {7919.0L * 7919, 7919, 1}},
    kubik[] = {{54, 3, 2}, {16, 2, 2}, {250, 5, 2}, {7, 1, 7}};
  for (const A& a : quadrat) {
    Real f, r;
    Quadratanteil(a.v, f, r);
    EXPECT_EQ(f, a.f) << (double)a.v;
    EXPECT_EQ(r, a.r) << (double)a.v;
  }
  for (const A& a : kubik) {
    Real f, r;
    Kubikanteil(a.v, f, r);
    EXPECT_EQ(f, a.f) << (double)a.v;
    EXPECT_EQ(r, a.r) << (double)a.v;
  }
}

TEST_F(TermsucheTest, BruchFormNennergrenzeWaechstFuerKleineWerte) {
  std::string t;
  blattZustand().maxNenner = 100;
  // The denominator 127 exceeds the bound of 100, and a value of 0.79 gets no extension of it.
  EXPECT_FALSE(BruchForm(100.0L / 127, true, t));
  EXPECT_TRUE(BruchForm(1.0L / 127000, true, t));  // 1e-5 > x: bound 100 * 10^5
  EXPECT_EQ(t, "1/127000");
  // 1.7e-5 lies between 1e-5 and 1e-4, so the bound is 10^6 and the denominator misses it by 3.
  EXPECT_FALSE(BruchForm(17.0L / 1000003, true, t));  // bound 100 * 10^4
  // Here a whole number is still written as a fraction. TermZumWert gives "3" for such a value, so
  // it must settle whole numbers before it asks for this form.
  EXPECT_TRUE(BruchForm(3, true, t));
  EXPECT_EQ(t, "3/1=3'0/1");
}

TEST_F(TermsucheTest, WurzelFormen) {
  // The factor must come out reduced and the radicand free of squares. For 4/15*sqrt(42) the
  // square is 672/225 = 224/75; 224*75 = 16800 = 20^2*42, which leads back to 20/75 = 4/15 before
  // the root.
  const Fall quadrat[] = {
      {"halbe wurzel drei", w3 / 2, "1/2*sqrt(3)"},
      {"zwei wurzel zwei", 2 * w2, "2*sqrt(2)"},
      {"wurzel fuenf", w5, "sqrt(5)"},
      {"negativ", -3 * std::sqrt(7.0L), "-3*sqrt(7)"},
      {"null", 0, "0"},
      {"eins", 1, "1"},
      {"bruch", -0.75L, "-3/4"},
      {"vier fuenfzehntel wurzel 42", 4.0L / 15 * std::sqrt(42.0L), "4/15*sqrt(42)"},
  };
  for (const Fall& f : quadrat) {
    std::string t;
    EXPECT_TRUE(QuadratwurzelForm(f.x, t)) << f.name;
    EXPECT_EQ(t, f.erwartet) << f.name;
  }
  std::string t;
  EXPECT_FALSE(QuadratwurzelForm(Pi, t));
  EXPECT_FALSE(QuadratwurzelForm(std::sqrt(10007.0L), t));  // radicand above maxNenner
  // The same value now succeeds, so the limit on the radicand follows the state and is not fixed
  // in the search.
  blattZustand().maxNenner = 1e6L;
  EXPECT_TRUE(QuadratwurzelForm(std::sqrt(10007.0L), t));
  EXPECT_EQ(t, "sqrt(10007)");

  // The root of 3/4 is widened to 6/8 so that the denominator leaves the root as 1/2. A negative
  // sign stands before a plain cube root but moves inside when the radicand is itself a square
  // root.
  const Fall kubik[] = {
      {"zwei kubik zwei", std::cbrt(16.0L), "2*cbrt(2)"},
      {"negativ", -std::cbrt(16.0L), "-2*cbrt(2)"},
      {"bruch", std::cbrt(3.0L / 4), "1/2*cbrt(6)"},
      {"ueber quadratwurzel", std::cbrt(w2), "cbrt(sqrt(2))"},
      {"ueber quadratwurzel negativ", -std::cbrt(3 * w5), "cbrt(-3*sqrt(5))"},
  };
  for (const Fall& f : kubik) {
    std::string k;
    EXPECT_TRUE(KubikwurzelForm(f.x, k)) << f.name;
    EXPECT_EQ(k, f.erwartet) << f.name;
  }
}

TEST_F(TermsucheTest, WurzelsummenForm) {
  const Fall faelle[] = {
      {"summe", w2 + w3, "sqrt(2)+sqrt(3)"},
      {"differenz", 2 * w3 - std::sqrt(7.0L), "2*sqrt(3)-sqrt(7)"},
      {"mit bruch", std::sin(18 * grad), "1/4*sqrt(5)-1/4"},
      {"negativ", -(std::sqrt(6.0L) - w2), "-sqrt(6)+sqrt(2)"},
      {"einfache wurzel", 3 * w2, "3*sqrt(2)"},
      {"ueber das quadrat", std::sqrt(w2 + w3), "sqrt(sqrt(2)+sqrt(3))"},
  };
  for (const Fall& f : faelle) {
    std::string t;
    // The first argument limits which pairs of radicands are tried, not the size of the value.
    EXPECT_TRUE(WurzelsummenForm(30, f.x, t)) << f.name;
    EXPECT_EQ(t, f.erwartet) << f.name;
    // Every text is a term of the sheet with the same value.
    EXPECT_NEAR((double)BlattTermWert(t), (double)f.x, 1e-15) << f.name;
  }
  // Pairs with c + d up to 2N only: sqrt(61) + sqrt(67) needs c = 1, d = 61, so N = 31.
  std::string t;
  Real x = std::sqrt(61.0L) + std::sqrt(67.0L);
  // The pair has c + d = 62, above 2*30 = 60 but exactly at the limit of 2*31 = 62.
  EXPECT_FALSE(WurzelsummenForm(30, x, t));
  EXPECT_TRUE(WurzelsummenForm(31, x, t));
  EXPECT_EQ(t, "sqrt(61)+sqrt(67)");
}

// The angle of every entry: its sine (or tangent) is the factor times the term's value.
TEST_F(TermsucheTest, TrigtabelleStimmtMitDenWinkelnUeberein) {
  // One row per table entry, in table order: 38 sines followed by 16 tangents. The entry's text
  // leaves out the rational factor, which stands here: sin 87° is 1/16 times entry 37. The sines
  // of 18° and 54° are no entries.
  struct W {
    double winkel;
    bool tan;
    Real faktor;
  } winkel[] = {
      {3, 0, 1.0L / 16},    {4.5, 0, 1.0L / 8},  {6, 0, 1.0L / 8},    {7.5, 0, 1.0L / 4},  {9, 0, 1.0L / 8},
      {12, 0, 1.0L / 8},    {13.5, 0, 1.0L / 8}, {15, 0, 1.0L / 4},   {21, 0, 1.0L / 16},  {22.5, 0, 1.0L / 2},
      {24, 0, 1.0L / 8},    {27, 0, 1.0L / 8},   {31.5, 0, 1.0L / 8}, {33, 0, 1.0L / 16},  {36, 0, 1.0L / 4},
      {37.5, 0, 1.0L / 4},  {39, 0, 1.0L / 16},  {40.5, 0, 1.0L / 8}, {42, 0, 1.0L / 8},   {48, 0, 1.0L / 8},
      {49.5, 0, 1.0L / 8},  {51, 0, 1.0L / 16},  {52.5, 0, 1.0L / 4}, {57, 0, 1.0L / 16},  {58.5, 0, 1.0L / 8},
      {63, 0, 1.0L / 8},    {66, 0, 1.0L / 8},   {67.5, 0, 1.0L / 2}, {69, 0, 1.0L / 16},  {72, 0, 1.0L / 4},
      {75, 0, 1.0L / 4},    {76.5, 0, 1.0L / 8}, {78, 0, 1.0L / 8},   {81, 0, 1.0L / 8},   {82.5, 0, 1.0L / 4},
      {84, 0, 1.0L / 8},    {85.5, 0, 1.0L / 8}, {87, 0, 1.0L / 16},  {6, 1, 1.0L / 2},    {7.5, 1, 1},
      {9, 1, 1.0L / 4},     {18, 1, 1.0L / 20},  {27, 1, 1.0L / 4},   {36, 1, 1.0L / 2},   {37.5, 1, 1},
      {42, 1, 1.0L / 2},    {52.5, 1, 1},        {54, 1, 1.0L / 20},  {63, 1, 1.0L / 4},   {66, 1, 1.0L / 2},
      {72, 1, 1.0L / 2},    {78, 1, 1.0L / 2},   {81, 1, 1.0L / 4},   {82.5, 1, 1},
  };
  // Has to stop the test on a mismatch, because the loop indexes both tables up to 53.
  ASSERT_EQ(TrigtabellenGroesse(), 54);
  for (int i = 0; i < 54; ++i) {
    const W& w = winkel[i];
    Real soll = w.tan ? std::tan(w.winkel * grad) : std::sin(w.winkel * grad);
    // The failure label counts from 1, while the index passed to the table counts from 0.
    EXPECT_NEAR((double)(w.faktor * BlattTermWert(TrigtabellenEintrag(i))), (double)soll, 1e-17) << i + 1;
  }
  std::string t;
  // The search finds the rational factor together with the entry, so negated values and multiples
  // work too: here -1/16, and below 3 times a tangent whose own factor is 1.
  EXPECT_TRUE(TrigForm(-std::sin(87 * grad), t));
  EXPECT_EQ(t, "-1/16*" + TrigtabellenEintrag(37));
  EXPECT_TRUE(TrigForm(3 * std::tan(82.5L * grad), t));
  EXPECT_EQ(t, "3*(sqrt(2)+sqrt(3)+sqrt(6)+2)");
  EXPECT_FALSE(TrigForm(0.123456789123L, t));
}

TEST_F(TermsucheTest, LogUndPiForm) {
  std::string t;
  // The arguments are the printed name, its base and the value. log2(12) splits as 12 = 2^2*3, and
  // the power of the base becomes the plain number 2.
  EXPECT_TRUE(LogForm("lb", 2, std::log2(12.0L), t));
  EXPECT_EQ(t, "2+lb(3)");
  EXPECT_TRUE(LogForm("lg", 10, -1.5L, t));  // 10^(-3) = 1/1000 needs i = 2
  EXPECT_EQ(t, "-3/2");
  EXPECT_FALSE(LogForm("lg", 10, -3.5L, t));  // 1/10000000: the denominator is too large
  // Three times the value is ln(72), and 72 = 2^3*3^2. Dividing the exponents by 3 again gives 1
  // for ln(2) and 2/3 for ln(3).
  EXPECT_TRUE(LogForm("ln", std::exp(1.0L), std::log(72.0L) / 3, t));
  EXPECT_EQ(t, "ln(2)+2/3*ln(3)");
  EXPECT_FALSE(LogForm("ln", std::exp(1.0L), 11, t));  // |i*x| > 10 ends the search

  // The limit applies to the value and not to the factor: 3e8*Pi is about 9.4e8 and passes, 4e8*Pi
  // is about 1.26e9 and does not. Negative values are not held to it, as -4e8*Pi shows.
  EXPECT_TRUE(PiForm(300000000 * Pi, t));
  EXPECT_EQ(t, "300000000*Pi");
  EXPECT_FALSE(PiForm(400000000 * Pi, t));  // above 1e9
  EXPECT_TRUE(PiForm(-400000000 * Pi, t));
  EXPECT_EQ(t, "-400000000*Pi");
  EXPECT_TRUE(PiForm(-3 * Pi / 7, t));
  EXPECT_EQ(t, "-3/7*Pi");
}

TEST_F(TermsucheTest, Wurzeltabelle) {
  // The table is shared by the whole program, so an earlier case may have left it filled.
  WurzeltabelleLeeren();
  EXPECT_EQ(WurzeltabellenGroesse(), 0);
  WurzeltabelleAufbauen();
  // 13 roots and 220738 combinations, of which 140 vanish.
  ASSERT_EQ(WurzeltabellenGroesse(), 220611);
  // An upper limit of 100 MiB for the whole table.
  EXPECT_LT(WurzeltabellenSpeicher(), 100u << 20);
  const char* anfang[] = {"sqrt(2)", "sqrt(3)", "sqrt(5)", "(sqrt(5)-1)", "(sqrt(5)+1)", "(sqrt(3)-1)", "(sqrt(3)+1)",
                          "(5+sqrt(5))", "(5-sqrt(5))", "sqrt(2+sqrt(2))", "sqrt(2-sqrt(2))", "sqrt(5+sqrt(5))",
                          "sqrt(5-sqrt(5))", "(sqrt(2)+sqrt(3))", "(sqrt(2)-sqrt(3))", "(sqrt(2)+2*sqrt(3))",
                          "(sqrt(2)-2*sqrt(3))", "(sqrt(2)+4*sqrt(3))"};
  // The 13 single roots come first, then the combinations of root 0 with root 1: sum and
  // difference, with the second operand taken once, twice, four times and so on.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(WurzeltabellenText(i), anfang[i]);
  // Entry 13 takes part as a second operand: the pairs of 0 end with it.
  EXPECT_EQ(WurzeltabellenText(13 + 12 * 8), "(sqrt(2)+(sqrt(2)+sqrt(3)))");
  // Every text is a term of the sheet with the entry's value.
  for (long i = 0; i < WurzeltabellenGroesse(); i += 97) {
    Real v = WurzeltabellenWert(i);
    // The tolerance is absolute up to 1 and grows with the value above it, since large products
    // lose absolute precision.
    EXPECT_NEAR((double)BlattTermWert(WurzeltabellenText(i)), (double)v, 1e-15 * std::max(1.0L, std::fabs(v)))
        << i << " " << WurzeltabellenText(i);
  }
  // The last triple without a conjugate pair is (8, 10, 12), the last pair (10, 12).
  EXPECT_EQ(WurzeltabellenText(WurzeltabellenGroesse() - 1),
            "((5-sqrt(5))*sqrt(2-sqrt(2))*sqrt(5-sqrt(5))-8*sqrt(2-sqrt(2))*sqrt(5-sqrt(5)))");

  std::string t;
  // This form always prints its fraction, even 1/1, unlike QuadratwurzelForm, which writes plain
  // "sqrt(2)" for the same value.
  EXPECT_TRUE(WurzeltabellenForm(w2, t));
  EXPECT_EQ(t, "1/1*sqrt(2)");
  EXPECT_TRUE(WurzeltabellenForm((w2 + w3) / 2, t));
  EXPECT_EQ(t, "1/2*(sqrt(2)+sqrt(3))");
  // A combination may hold several signed roots and a whole number; the text keeps the plus sign
  // of its first term.
  EXPECT_TRUE(WurzelkombinationsForm((w2 - w3 + w5 + 3) / 2, t));
  EXPECT_EQ(t, "1/2*(+sqrt(2)-sqrt(3)+sqrt(5)+3)");
  EXPECT_FALSE(WurzeltabellenForm(0.123456789123L, t));
  EXPECT_FALSE(WurzelkombinationsForm(0.123456789123L, t));

  // A coarser tolerance drops more combinations as zero.
  WurzeltabelleLeeren();
  blattZustand().maxFehler = 0.1L;
  WurzeltabelleAufbauen();
  EXPECT_LT(WurzeltabellenGroesse(), 220611);
  // Leaves no table built with the coarse tolerance behind for later cases.
  WurzeltabelleLeeren();
}
}  // namespace

namespace {
// Whatever form the quick search picks for a value built from one, its text is a sheet
// term with that value.
TEST_F(TermsucheTest, JederGefundeneTextHatDenWert) {
  std::mt19937_64 zufall(7);
  // Gives 1 to bis, never 0, so it can serve as a divisor.
  auto zahl = [&](int bis) { return static_cast<int>(zufall() % bis) + 1; };
  int gefunden = 0;
  for (int i = 0; i < 300; ++i) {
    Real x;
    // Six kinds of value take turns: fractions, square roots, cube roots, root differences,
    // multiples of Pi and binary logarithms. The difference and the Pi case can also yield 0.
    switch (i % 6) {
      case 0: x = static_cast<Real>(zahl(2000)) / zahl(999); break;
      case 1: x = static_cast<Real>(zahl(20)) / zahl(30) * std::sqrt(static_cast<Real>(zahl(200))); break;
      case 2: x = static_cast<Real>(zahl(9)) / zahl(9) * std::cbrt(static_cast<Real>(zahl(60))); break;
      case 3:
        x = std::sqrt(static_cast<Real>(zahl(29))) / zahl(4) - std::sqrt(static_cast<Real>(zahl(29))) / zahl(4);
        break;
      case 4: x = static_cast<Real>(zahl(40) - 20) / zahl(12) * Pi; break;
      default: x = std::log2(static_cast<Real>(zahl(300))) / zahl(3); break;
    }
    // i and i % 6 are odd together, so the square roots, root differences and logarithms are the
    // kinds negated here.
    if (i % 2) x = -x;
    std::string t = TermZumWert(x, true);
    if (t.empty()) continue;
    ++gefunden;
    // A mixed number arrives as "7/2=3'1/2", of which only the part before "=" is evaluated.
    // Without a "=" find gives npos and the whole text is kept.
    Real wert = BlattTermWert(t.substr(0, t.find('=')));
    EXPECT_NEAR((double)wert, (double)x, 1e-14 * std::max(1.0, std::fabs((double)x))) << t;
  }
  // A search may miss some values, but more than nine in ten have to get a form, or the value
  // check above would prove little.
  EXPECT_GT(gefunden, 270);
}
}  // namespace

namespace {
// The square and cube parts as the plain loop over the primes takes them out.
void AnteilSchlicht(Real v, int potenz, Real& f, Real& r) {
  // Whole numbers are recognised with a thousand times the state's tolerance, so the result
  // depends on maxFehler.
  const Real tol = blattZustand().maxFehler * 1000;
  r = v;
  f = 1;
  for (int i = 0; i <= 1000; ++i) {
    Real P = static_cast<Real>(PrimzahlNr(i));
    Real Pk = potenz == 2 ? P * P : P * P * P;
    // The second condition stops a remainder of 0, which would stay whole under every division and
    // never leave the loop.
    while (GanzBis(tol, r / Pk) && r / Pk != r) {
      f *= P;
      r /= Pk;
    }
    // Once the power exceeds the remainder, no larger prime can divide it. A negative remainder
    // ends the loop after the first prime, and the negated form of the test also stops on NaN.
    if (!(Pk <= r)) break;
  }
}

TEST_F(TermsucheTest, AnteileWieDieSchlichteSchleife) {
  std::mt19937_64 zufall(99);
  const Real toleranzen[] = {1e-18L, 1e-15L, 1e-12L, 1e-6L};
  for (Real eps : toleranzen) {
    blattZustand().maxFehler = eps;
    for (int i = 0; i < 1000; ++i) {
      // Products of small prime powers and a large rest, up to beyond 2^64.
      Real v = 1;
      // One to five primes from the list, with repeats possible, so squares and cubes do occur.
      for (int k = 0; k < 1 + i % 5; ++k) v *= static_cast<Real>(PrimzahlNr(static_cast<std::int64_t>(zufall() % 1001)));
      v *= static_cast<Real>(zufall() % (i % 3 ? 1000000007ull : 1000ull)) + 1;
      // Every seventh value gets a fractional part and every eleventh a negative sign, to compare
      // both versions off their usual ground as well.
      if (i % 7 == 0) v += 0.5L;
      if (i % 11 == 0) v = -v;
      for (int potenz = 2; potenz <= 3; ++potenz) {
        Real f, r, fs, rs;
        if (potenz == 2)
          Quadratanteil(v, f, r);
        else
          Kubikanteil(v, f, r);
        AnteilSchlicht(v, potenz, fs, rs);
        // Compared exactly: a faster way of splitting must reproduce the plain loop to the last
        // bit, including where the tolerance misjudges a quotient.
        ASSERT_EQ(f, fs) << (double)v << " eps " << (double)eps;
        ASSERT_EQ(r, rs) << (double)v << " eps " << (double)eps;
      }
    }
  }
}
}  // namespace

namespace {
// Small values and values a hair beside a closed form: a search may answer nothing, but
// never a form of another value ("cbrt(0)" for 0,0015, "sqrt(2)" for sqrt(2) + 1e-8).
TEST_F(TermsucheTest, KeineFormEinesAnderenWertes) {
  const Fall faelle[] = {
      {"pi durch 2000", Pi / 2000, "1/2000*Pi"},
      {"0,00123", 0.00123L, "123/100000"},
      {"wurzel zwei durch 1000", w2 / 1000, "1/1000*sqrt(2)"},
      {"klein ohne form", 0.0012345678L, ""},
      {"klein negativ ohne form", -0.000123456789L, ""},
      {"winzig unter eps", 4e-16L, "0"},
  };
  for (const Fall& f : faelle) {
    BlattZustandZuruecksetzen();
    EXPECT_EQ(TermZumWert(f.x, true), f.erwartet) << f.name;
  }

  std::mt19937_64 zufall(2026);
  std::uniform_real_distribution<double> gleich(0, 1);
  const Real formen[] = {w2, w3 / 7, w2 + w3, std::cbrt(2.0L), Pi / 3, std::log2(3.0L), 0.25L};
  const Real abstaende[] = {1e-8L, -1e-9L, 1e-10L, 3e-12L};
  // Hides the fixture's result column of the same name; inside this case werte means the values to
  // search.
  std::vector<Real> werte;
  // Magnitudes run from 1e-9 to about 3e-3 with alternating signs, the range where an absolute
  // tolerance could take a wrong form for a match.
  for (int i = 0; i < 300; ++i) werte.push_back(std::pow(10.0L, -9 + 6.5 * gleich(zufall)) * (i % 2 ? -1 : 1));
  for (Real f : formen)
    for (Real d : abstaende) werte.push_back(f + d);
  for (Real x : werte) {
    // A fresh state keeps a neighbour's remembered text from answering for this value.
    BlattZustandZuruecksetzen();
    const std::string t = TermZumWert(x, true);
    if (t.empty()) continue;
    const Real wert = BlattTermWert(t.substr(0, t.find('=')));
    // The limit is absolute below 1, so "0" for a value of 1e-9 would fail. Offsets from 1e-10
    // upwards lie outside it and expose the form of the neighbouring value; the offset of 3e-12
    // lies inside, so there that form is tolerated.
    EXPECT_LE(std::fabs(wert - x), 1e-11L * std::max<Real>(1, std::fabs(x)))
        << (double)x << " -> " << t;
  }
}
}  // namespace
