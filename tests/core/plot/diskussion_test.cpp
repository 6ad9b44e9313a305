/*
 * Gives function terms as text, with interval and grid distance as text too, to the curve
 * discussion and compares the German report with fixed lines, decimal commas included. One result
 * carries the printed lines and, for the graph, a list of points; most tests read the lines, while
 * the polynomial test matches the points against roots computed here by bisection. Further tests
 * take the integral through its two-step dialogue, the label that follows the drawn term, and the
 * view that scaling and shifting produce. Umlauts in expected texts are single bytes written as
 * hex escapes, so these strings must not be retyped as UTF-8.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "engine/termzustand.h"
#include "plot/diskussion.h"
#include "plot/diskussionsansicht.h"
#include "plot/diskussionsbeispiele.h"
#include "support/motor.h"

namespace {

class DiskussionTest : public MotorTest {
protected:
  // Ends each line with a newline, so a search text may span lines: the heading followed by
  // "\nN(2|0)\n" proves that the zero stands directly below it.
  std::string Text(const DiskussionsErgebnis& e) {
    std::string t;
    for (const auto& z : e.zeilen) t += z + "\n";
    return t;
  }
};

// Expected values from an independent high-precision computation (u = x - 2,5 reduces the
// quartic to 2u^4 - 5u^2 + 1/8).
TEST_F(DiskussionTest, QuartikVollstaendig) {
  // With u = x - 2,5 the lines can be checked by hand: f' = 0 gives u = 0 with the value 1/8 and
  // u^2 = 5/4 with 25/8 - 25/4 + 1/8 = -3; f'' = 0 gives u^2 = 5/12, so x = 2,5 -+ 0,6455.
  const auto e = Diskutieren("2*x^4-20*x^3+70*x^2-100*x+47", "-5", "5", "1/5");
  ASSERT_TRUE(e.fehler.empty());
  // An ASSERT, since the lines up to index 13 are read below; index 14 gets its own exact count
  // first.
  ASSERT_GE(e.zeilen.size(), 14u);
  EXPECT_EQ(e.zeilen[0], "f(x)=2*x^4-20*x^3+70*x^2-100*x+47");
  EXPECT_EQ(e.zeilen[1], "Intervall [-5;5]");
  EXPECT_EQ(e.zeilen[2], "Nullstellen (f(x)=0 und VZW von f):");
  const char* nullen[] = {"N1(0,92686781502901|0;", "N2(2,34108137740211|0;", "N3(2,65891862259789|0;",
                          "N4(4,07313218497099|0;"};
  // Only the beginning is compared, up to the semicolon, because slope and tangent follow on the
  // same line.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(e.zeilen[3 + i].starts_with(nullen[i])) << e.zeilen[3 + i];
  EXPECT_NE(e.zeilen[3].find(" Tangente: y=-15,413*x+14,286"), std::string::npos) << e.zeilen[3];
  EXPECT_EQ(e.zeilen[7], "Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):");
  EXPECT_EQ(e.zeilen[8], "T(1,381966|-3)");
  EXPECT_EQ(e.zeilen[9], "H(2,5|0,125)");
  EXPECT_EQ(e.zeilen[10], "T(3,618034|-3)");
  EXPECT_EQ(e.zeilen[11], "Wendepunkte (f''(x)=0 und VZW von f''):");
  EXPECT_EQ(e.zeilen[12], "W(1,8545|-1,6111;4,3033) Tangente: y=4,303*x-9,592");
  EXPECT_EQ(e.zeilen[13], "W(3,1455|-1,6111;-4,3033) Tangente: y=-4,303*x+11,925");
  ASSERT_EQ(e.zeilen.size(), 15u);
  EXPECT_EQ(e.zeilen[14], "Achsensymmetrisch zu x = 2,5(lokal)");

  // Distance 1: f(2) = f(3) = -1 hides the inner pair.
  const auto grob = Diskutieren("2*x^4-20*x^3+70*x^2-100*x+47", "-5", "5", "1");
  // The roots 2,341 and 2,659 both lie between the grid points 2 and 3. Numbers go to the zeros
  // found, so the outer root 4,073 moves up from N4 to N2.
  const std::string t = Text(grob);
  EXPECT_NE(t.find("N1(0,92686781502901|0;"), std::string::npos) << t;
  EXPECT_NE(t.find("N2(4,07313218497099|0;"), std::string::npos) << t;
  EXPECT_EQ(t.find("N3("), std::string::npos) << t;
}

TEST_F(DiskussionTest, BeispieleDesMenues) {
  // Each text in enthalten must occur somewhere in the report and none in nicht may, with "|0;" as
  // the one entry that is counted instead.
  struct Fall {
    const char* term;
    std::vector<const char*> enthalten;
    std::vector<const char*> nicht;
  };
  // The first term is a quadratic in sin(x) with the solutions 1/2 and -3/2. Only 1/2 is possible,
  // which leaves -7pi/6, pi/6 and 5pi/6 in [-5;5] and explains why N4 must be missing.
  const Fall faelle[] = {
      {"-cos(2*x)+2*sin(x)-1/2",
       {"(-3,66519142918809|0;", "(0,5235987755983|0;", "(2,61799387799149|0;", "H(1,570796|2,5)",
        "T(-0,523599|-2)"},
       {"N4("}},
      {"x*exp(2-x)", {"N1(0|0;", "H(1|2,71828)", "W(2|2;-1) Tangente: y=-1*x+4"}, {"N2("}},
      {"2*ln(x)/x", {"(1|0;", "H(2,718282|0,73576)"}, {}},
      {"(x-2)^2", {"Nullstellen (f(x)=0 und VZW von f):\nN(2|0)\n", "T(2|0)", "Achsensymmetrisch zu x = 2(lokal)"},
       {"N1("}},
      // Jumps at -5, 0, 5 change sign without being zeros; the real zeros are at +-2,5.
      {"x/5 - int(x/5) - 1/2", {"N1(-2,5=-5/2|0;", "N2(2,5=5/2|0;"}, {"N3(", "|0;", "(0|0;", "(5|0;"}},
      {"1/(x^2 - 2)", {"H(0|-0,5)", "Achsensymmetrisch zu x = 0(lokal)"}, {"1,4142135623731|0"}},
  };
  for (const Fall& f : faelle) {
    const std::string t = Text(Diskutieren(f.term, "-5", "5", "1/5"));
    for (const char* s : f.enthalten) EXPECT_NE(t.find(s), std::string::npos) << f.term << ": " << s << "\n" << t;
    // The entry is turned into a std::string for the comparison with "|0;", as == on two char
    // pointers would compare addresses.
    for (const char* s : f.nicht) {
      // "|0;" is allowed only for the two real zeros of the saw tooth.
      if (std::string(s) == "|0;") {
        // Counts the occurrences by searching on from one character behind the last hit. A jump
        // taken for a zero would raise the count above 2.
        size_t n = 0;
        for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
        EXPECT_EQ(n, 2u) << f.term << "\n" << t;
      } else {
        EXPECT_EQ(t.find(s), std::string::npos) << f.term << ": " << s << "\n" << t;
      }
    }
  }
  // Neither neighbour of the grid points left of 0 is defined for ln: no "Sonderfall" there.
  const std::string ln = Text(Diskutieren("2*ln(x)/x", "-5", "-1", "1/5"));
  EXPECT_EQ(ln.find("Sonderfall"), std::string::npos) << ln;
  // On [-5;-1] the logarithm is undefined throughout, and the report must say in words that
  // nothing was found.
  EXPECT_NE(ln.find("Keine Nullstelle mit Vorzeichenwechsel von f gefunden."), std::string::npos) << ln;
  EXPECT_EQ(DiskussionsBeispiele().size(), 9u);
}

TEST_F(DiskussionTest, IntegralMitFehlerschaetzung) {
  // The memo supplies the limits and the step count, while the term comes from the first argument:
  // the "x" in the first line does not reach the result line. The interval is 2 long, so 500 steps
  // per unit make the 1000 summands named in the error line.
  const std::vector<std::string> memo = {"x", "Integralgrenze x1 = 1/3", "Integralgrenze x2 = 7/3",
                                         "Simpsonschritte pro Einheit n = 500"};
  const auto e = IntegralRechnen("-x^4+8/3*x^3-16/9*x^2+24/9*x-7/9", memo);
  ASSERT_TRUE(e.berechnet);
  ASSERT_EQ(e.zeilen.size(), 6u);
  // Exact value 536/135 = 3,970370370370370370...
  EXPECT_TRUE(e.zeilen[4].starts_with("Integral(1/3;7/3)-x^4+8/3*x^3-16/9*x^2+24/9*x-7/9 = 3,970 370 370 370 1"))
      << e.zeilen[4];
  // The estimate is larger than the true deviation: the result printed above is less than 3E-13
  // away from 536/135.
  EXPECT_EQ(e.zeilen[5], "[Fehler(Simpson mit 1000 Summ.) ~ -4E-12]");

  // Missing limits: defaults appended, instruction shown, nothing computed; then N = 1000.
  auto erst = IntegralRechnen("x^2[0;1]", {"f(x)=x^2"});
  // The suffix "[0;1]" is not taken as limits. It vanishes from the term in the message, and the
  // appended defaults are -5 and 5.
  EXPECT_FALSE(erst.berechnet);
  ASSERT_EQ(erst.zeilen.size(), 4u);
  EXPECT_EQ(erst.zeilen[1], "Integralgrenze x1 = -5");
  EXPECT_EQ(erst.zeilen[2], "Integralgrenze x2 =  5");
  EXPECT_EQ(erst.zeilen[3], "Simpsonschritte pro Einheit n = 100");
  EXPECT_NE(erst.meldung.find("f(x) = x^2\r\n wird berechnet."), std::string::npos) << erst.meldung;
  EXPECT_TRUE(erst.meldung.ends_with("\r\rBitte Integral nach \xC4nderung nocheinmal anklicken")) << erst.meldung;
  // The returned lines serve as the memo of the second call, so the default lines must be readable
  // by the same function that wrote them, including the two blanks before the 5. Length 10 times
  // 100 steps gives N = 1000, and the exact value is 250/3.
  const auto zweit = IntegralRechnen("x^2[0;1]", erst.zeilen);
  ASSERT_TRUE(zweit.berechnet);
  EXPECT_TRUE(zweit.zeilen[4].starts_with("Integral(-5;5)x^2 = 83,333 333 333 333 3")) << zweit.zeilen[4];
  EXPECT_TRUE(zweit.zeilen[5].starts_with("[Fehler(Simpson mit 1000 Summ.) ~ ")) << zweit.zeilen[5];

  // A pole that is hit between the limits gives no number.
  const auto pol = IntegralRechnen("1/x", {"Integralgrenze x1 = -1", "Integralgrenze x2 = 1"});
  // The memo has no step count here, yet the result line still comes. The literal is split after
  // \xFC because a hex escape takes in every hex digit that follows, and the c of "cke" is one.
  EXPECT_EQ(pol.zeilen.back(), "Integral(-1;1)1/x = nicht berechenbar (Definitionsl\xFC" "cke?)") << pol.zeilen.back();
}

TEST_F(DiskussionTest, AblehnungUndKeinHaengen) {
  // "10^(-9)" walks, but takes 2E10 steps; "10^-9" is -8 in the term syntax.
  for (const char* s : {"0", "-1/10", "10^-9", "10^(-9)", "", "1E-30"}) {
    // A refused distance must leave an error text and no lines at all, not even the heading.
    const auto e = Diskutieren("x^2", "-10", "10", s);
    EXPECT_FALSE(e.fehler.empty()) << s;
    EXPECT_TRUE(e.zeilen.empty()) << s;
  }
  // Terms that tempt a scan into endless refinement: constants without any sign change, a
  // staircase with a jump at each whole number, and a pole at 1/3 that lies off the grid and keeps
  // its sign.
  for (const char* t : {"9", "10*int(x)", "-9", "1/(x-1/3)^2"}) {
    const auto start = std::chrono::steady_clock::now();
    // Two clocks: the elapsed time also grows when the machine is busy and gets the wide limit of
    // 2000 ms, processor time gets the narrow one.
    const std::clock_t cpu = std::clock();
    const auto e = Diskutieren(t, "-10", "10", "1/10");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    EXPECT_TRUE(e.fehler.empty()) << t;
    // This limit does not depend on the machine. The interval has 20 / (1/10) = 200 grid steps, so
    // it leaves 2000 evaluations for each.
    EXPECT_LT(e.auswertungen, 400000) << t;
    EXPECT_LT(ms.count(), 2000) << t;
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    // Only optimised builds without the address sanitizer are held to this limit, since the others
    // run much slower. The cast to void in the other branch keeps the unused variable from causing
    // a warning.
    EXPECT_LT(cpuMs, 200) << t;
#else
    (void)cpuMs;
#endif
  }
}

// Cases that an earlier scan got wrong, with every line after the heading: vertices between
// grid points, H/T from an absolute difference, zeros twice, poles at the bisection midpoint,
// jumps as extrema, slopes with noise digits.
TEST_F(DiskussionTest, FruehereFehlerMitAllenZeilen) {
  struct Fall {
    const char *term, *von, *bis, *abstand;
    std::vector<std::string> zeilen;
  };
  // When a list is empty, one sentence such as this one replaces both its heading and its entries.
  const std::string keineW = "Keine Punkte mit f''(x)=0 und Vorzeichenwechsel von f'' gefunden";
  const std::string keineH = "Keine Punkte mit f'(x)=0 und Vorzeichenwechsel von f' gefunden";
  const std::string nullen = "Nullstellen (f(x)=0 und VZW von f):";
  const std::string waagrecht = "Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):";
  const std::string wende = "Wendepunkte (f''(x)=0 und VZW von f''):";
  // Reading the first case: x^2-11/4*x has the zeros 0 and 11/4 with slopes -11/4 and 11/4,
  // written as mixed numbers with an apostrophe, 2'3/4. The vertex 1,375 lies between the grid
  // points 1,3 and 1,4, and its value -1,890625 is rounded to five decimals.
  const Fall faelle[] = {
      {"x^2-11/4*x", "-10", "10", "1/10",
       {nullen, "N1(0|0;-2'3/4) Tangente: y=-2,75*x+0", "N2(2,75=11/4|0;2'3/4) Tangente: y=2,75*x-7,563", waagrecht,
        "T(1,375|-1,89063)", keineW, "Achsensymmetrisch zu x = 1,375(lokal)"}},
      {"4*x^2-3*x", "-10", "10", "1/10",
       {nullen, "N1(0|0;-3) Tangente: y=-3*x+0", "N2(0,75=3/4|0;3) Tangente: y=3*x-2,25", waagrecht,
        "T(0,375|-0,5625)", keineW, "Achsensymmetrisch zu x = 0,375(lokal)"}},
      {"x^5 + 13*x^4/2 - 171*x^3/4 - 2533*x^2/8 - 2855*x/8 + 525/2", "-8", "8", "1/10",
       {nullen, "N1(-7,5=-15/2|0;2030) Tangente: y=2030*x+15225", "N2(-4|0;-259'7/8) Tangente: y=-259,875*x-1039,5",
        "N3(-2,5=-5/2|0;213'3/4) Tangente: y=213,75*x+534,375", "N4(0,5=1/2|0;-702) Tangente: y=-702*x+351",
        "N5(7|0;9849'1/8) Tangente: y=9849,125*x-68943,875", waagrecht, "H(-6,384795|952,08693)",
        "T(-3,284856|-92,09657)", "H(-0,663037|373,51624)", "T(5,132689|-7617,66451)", wende,
        "W(-5,1955|515,8201;-531,8606) Tangente: y=-531,861*x-2247,463",
        "W(-1,9045|149,5106;270,1473) Tangente: y=270,147*x+663,996",
        "W(3,2|-4505,3721;-2320,299) Tangente: y=-2320,299*x+2919,504"}},
      {"x^2-8*x+15", "-10", "10", "1/10",
       {nullen, "N1(3|0;-2) Tangente: y=-2*x+6", "N2(5|0;2) Tangente: y=2*x-10", waagrecht, "T(4|-1)", keineW,
        "Achsensymmetrisch zu x = 4(lokal)"}},
      {"x^3-6*x^2+11*x-6", "-10", "10", "1/10",
       {nullen, "N1(1|0;2) Tangente: y=2*x-2", "N2(2|0;-1) Tangente: y=-1*x+2", "N3(3|0;2) Tangente: y=2*x-6",
        waagrecht, "H(1,42265|0,3849)", "T(2,57735|-0,3849)", wende, "W(2|0;-1) Tangente: y=-1*x+2",
        "Punktymmetrisch zu S(2|0)(lokal)"}},
      {"x^3-x", "-10", "10", "1/2",
       {nullen, "N1(-1|0;2) Tangente: y=2*x+2", "N2(0|0;-1) Tangente: y=-1*x+0", "N3(1|0;2) Tangente: y=2*x-2",
        waagrecht, "H(-0,57735|0,3849)", "T(0,57735|-0,3849)", wende, "W(0|0;-1) Tangente: y=-1*x+0",
        "Punktymmetrisch zu S(0|0)(lokal)"}},
      {"x^2-4*x+4", "-10", "10", "1/10",
       {nullen, "N(2|0)", waagrecht, "T(2|0)", keineW, "Achsensymmetrisch zu x = 2(lokal)"}},
      // A double zero off the grid: once, without sign-change zeros beside it.
      {"(3*x-1)^2*(x+2)", "-3", "3", "1/10",
       {nullen, "N1(-2|0;49) Tangente: y=49*x+98", "N(0,333333|0)", waagrecht, "H(-1,222222|16,93827)",
        "T(0,333333|0)", wende, "W(-0,4444|8,4691;-16,3333) Tangente: y=-16,333*x+1,21",
        "Punktymmetrisch zu S(-0,4444|8,4691)(lokal)"}},
      {"x/(x+1)/(x-1)", "-5", "5", "1/10",
       {nullen, "N1(-1|?; Sonderfall: Pol?)", "N2(0|0;-1) Tangente: y=-1*x+0", "N3(1|?; Sonderfall: Pol?)", keineH,
        wende, "W(0|0;-1) Tangente: y=-1*x+0", "Punktymmetrisch zu S(0|0)(lokal)"}},
      // Poles off the grid: refined to their place.
      {"1/(x^2 - 2)", "-5", "5", "1/5",
       {nullen, "N1(-1,4142135623731|?; Sonderfall: Pol?)", "N2(1,4142135623731|?; Sonderfall: Pol?)", waagrecht,
        "H(0|-0,5)", keineW, "Achsensymmetrisch zu x = 0(lokal)"}},
      {"ln(x)", "-10", "10", "1/10", {nullen, "N1(1|0;1) Tangente: y=1*x-1", keineH, keineW}},
      {"x/5-int(x/5)-1/2", "-5", "5", "1/10",
       {nullen, "N1(-2,5=-5/2|0;1/5) Tangente: y=0,2*x+0,5", "N2(2,5=5/2|0;1/5) Tangente: y=0,2*x-0,5", keineH,
        keineW}},
      {"x^3-3*x", "-10", "10", "1/10",
       {nullen, "N1(-1,73205080756888|0;6) Tangente: y=6*x+10,392", "N2(0|0;-3) Tangente: y=-3*x+0",
        "N3(1,73205080756888|0;6) Tangente: y=6*x-10,392", waagrecht, "H(-1|2)", "T(1|-2)", wende,
        "W(0|0;-3) Tangente: y=-3*x+0", "Punktymmetrisch zu S(0|0)(lokal)"}},
  };
  for (const Fall& f : faelle) {
    const auto e = Diskutieren(f.term, f.von, f.bis, f.abstand);
    // Needed before begin() + 2 below, which would pass the end if an error left the report empty.
    ASSERT_GE(e.zeilen.size(), 2u) << f.term;
    // Skips the term and interval lines and compares the rest as a whole, so a surplus line, a
    // missing one or a changed order fails as well.
    EXPECT_EQ(std::vector<std::string>(e.zeilen.begin() + 2, e.zeilen.end()), f.zeilen) << f.term << "\n" << Text(e);
  }
}

// Tens of thousands of zeros: the lists stop at 10 000 points each and say so; the inflection
// text, far beyond 400 characters, is left out as ever.
TEST_F(DiskussionTest, SehrVielePunkteWerdenBegrenzt) {
  // Zeros lie pi/1000 apart, about 25 000 of them in [-40;40], and six grid steps fit between
  // neighbours. Both lists therefore pass the limit without the grid missing sign changes.
  const auto e = Diskutieren("sin(1000*x)", "-40", "40", "1/2000");
  ASSERT_TRUE(e.fehler.empty());
  const std::string mehr = "Mehr als 10000 Punkte: Die weiteren sind nicht aufgef\xFChrt.";
  // Heading, the two capped lists and the local symmetry of the sine.
  ASSERT_EQ(e.zeilen.size(), 2u + 1 + 10000 + 1 + 1 + 10000 + 1 + 1);
  EXPECT_EQ(e.zeilen[2], "Nullstellen (f(x)=0 und VZW von f):");
  // The heading has index 2 and the points 3 to 10002, so the notice follows at 10003. The second
  // list starts right behind it with the same layout.
  EXPECT_EQ(e.zeilen[2 + 10001], mehr);
  EXPECT_EQ(e.zeilen[2 + 10002], "Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):");
  EXPECT_EQ(e.zeilen[2 + 10002 + 10001], mehr);
  EXPECT_TRUE(e.zeilen.back().starts_with("Punktymmetrisch zu S(")) << e.zeilen.back();
  // This is the sum of the two capped lists, with no room for inflection points.
  EXPECT_EQ(e.punkte.size(), 20000u);
}

// The points handed to a graph: kind, place, value and name, sorted by x.
TEST_F(DiskussionTest, PunkteMitArtWertUndName) {
  // The name carries a number only if its kind occurs more than once: three zeros give N1 to N3,
  // the single maximum is plain H. At x = 0 a zero and an inflection point coincide, and the zero
  // comes first.
  const auto e = Diskutieren("x^3-3*x", "-3", "3", "1/10");
  struct Soll {
    char art;
    double x, y;
    const char* name;
  };
  const Soll soll[] = {{'N', -1.7320508075688772, 0, "N1"}, {'H', -1, 2, "H"}, {'N', 0, 0, "N2"},
                       {'W', 0, 0, "W"}, {'T', 1, -2, "T"}, {'N', 1.7320508075688772, 0, "N3"}};
  // The loop indexes both lists with the same i, so different lengths must end the test here.
  ASSERT_EQ(e.punkte.size(), std::size(soll));
  for (size_t i = 0; i < e.punkte.size(); ++i) {
    EXPECT_EQ(e.punkte[i].art, soll[i].art) << i;
    EXPECT_NEAR(static_cast<double>(e.punkte[i].x), soll[i].x, 1e-12) << i;
    EXPECT_NEAR(static_cast<double>(e.punkte[i].y), soll[i].y, 1e-12) << i;
    EXPECT_EQ(e.punkte[i].name, soll[i].name) << i;
  }
  const auto pol = Diskutieren("1/x", "-1", "1", "1/10");
  // A pole with a sign change keeps the N text of the zeros list but has the kind P and NaN as its
  // value, so whoever draws the points must test for it before using y.
  ASSERT_EQ(pol.punkte.size(), 1u);
  EXPECT_EQ(pol.punkte[0].art, 'P');
  EXPECT_EQ(pol.punkte[0].text, "N1(0|?; Sonderfall: Pol?)");
  EXPECT_TRUE(std::isnan(pol.punkte[0].y));
}

// The example's label names the function that is drawn, never an earlier one.
TEST_F(DiskussionTest, BeispielbeschriftungFolgtDemTerm) {
  const std::string zeile = BeispielListenzeile(DiskussionsBeispiele()[0]);
  std::vector<std::string> liste = {"x^2", zeile};
  // The return value tells whether the list was changed. The blank at the end of the term does not
  // count as a difference.
  EXPECT_FALSE(BeispielbeschriftungAbgleichen(liste, "2*x^4-20*x^3+70*x^2-100*x+47 "));
  EXPECT_EQ(liste, (std::vector<std::string>{"x^2", zeile}));
  // The label is rewritten in its place. It must still be recognised afterwards, because the next
  // call, with an empty term, removes it.
  EXPECT_TRUE(BeispielbeschriftungAbgleichen(liste, "sin(x)"));
  EXPECT_EQ(liste, (std::vector<std::string>{"x^2", "Text -2 5 12 |f(x)=sin(x)"}));
  EXPECT_TRUE(BeispielbeschriftungAbgleichen(liste, ""));
  EXPECT_EQ(liste, (std::vector<std::string>{"x^2"}));
  // A text of the user's own stays.
  std::vector<std::string> eigene = {"Text 1 5 12 |f(x)=x"};
  // This line also begins its caption with f(x)= but stands at 1 5 instead of -2 5, and it is left
  // alone although it names another function.
  EXPECT_FALSE(BeispielbeschriftungAbgleichen(eigene, "sin(x)"));
}

// "+"/"-" scale x and "->"/"<-" move the centre by 4 cm; the interval is the visible 16 cm.
TEST_F(DiskussionTest, AnsichtNachMassstabUndVerschiebung) {
  struct Fall {
    char knopf;
    const char *ELEx, *Ex0;
    const char *neuLEx, *neuEx0, *von, *bis, *abstand;
  };
  // ELEx is the length of one x unit in cm and Ex0 the x value at the centre. For 1/3 and 1, "+"
  // gives 2/3, so 16 cm show 24 units: 1 - 12 = -11 to 1 + 12 = 13. The distance is the width
  // divided by 160, here 0,15. A shift by 4 cm is 4 / ELEx units, so 2 and 1 become the centre -1;
  // the unit text stays as typed and the distance is left empty.
  const Fall faelle[] = {
      {'+', "1", "0", "2", "0", "-4", "4", "0,05"},
      {'-', "1", "0", "0,5", "0", "-16", "16", "0,2"},
      {'+', "1/3", "1", "0,666666666666666667", "1", "-11", "13", "0,15"},
      {'-', "0", "0", "0,5", "0", "-16", "16", "0,2"},  // a unit of 0 is drawn as 1
      {'>', "2", "1", "2", "-1", "-5", "3", ""},
      {'<', "1/2", "0", "1/2", "8", "-8", "24", ""},
  };
  for (const Fall& f : faelle) {
    // The direction is +1 for "->", although the centre then moves to smaller x.
    const Diskussionsansicht a = f.knopf == '+'   ? MassstabAendern(f.ELEx, f.Ex0, 2)
                                 : f.knopf == '-' ? MassstabAendern(f.ELEx, f.Ex0, 0.5L)
                                                  : AnsichtVerschieben(f.ELEx, f.Ex0, f.knopf == '>' ? 1 : -1);
    EXPECT_EQ(a.ELEx, f.neuLEx) << f.knopf << f.ELEx;
    EXPECT_EQ(a.Ex0, f.neuEx0) << f.knopf << f.ELEx;
    EXPECT_EQ(a.von, f.von) << f.knopf << f.ELEx;
    EXPECT_EQ(a.bis, f.bis) << f.knopf << f.ELEx;
    EXPECT_EQ(a.abstand, f.abstand) << f.knopf << f.ELEx;
  }
}

TEST_F(DiskussionTest, StopEndetOhneErgebnis) {
  int schritte = 0;
  // The callback is asked for permission to go on: it agrees four times and refuses at the fifth
  // call. That the counter ends at exactly 5 shows that nobody asks again after the refusal.
  const auto e = Diskutieren("x^2-2", "-10", "10", "1/10", [&] { return ++schritte < 5; });
  EXPECT_TRUE(e.abgebrochen);
  EXPECT_TRUE(e.zeilen.empty());
  EXPECT_EQ(schritte, 5);
}

TEST_F(DiskussionTest, GrundfunktionenUndTangente) {
  EXPECT_TRUE(Wechsel(-1, 1));
  // A zero on either side counts as a sign change, so a root that falls exactly on a grid point is
  // not lost.
  EXPECT_TRUE(Wechsel(0, 5));
  EXPECT_TRUE(Wechsel(3, 0));
  EXPECT_FALSE(Wechsel(1, 2));
  EXPECT_FALSE(Wechsel(-1, -2));
  // The arguments are slope, x and y of the point of contact. The constant is y minus slope times
  // x: for -0,5 at (2|0) it is 0 + 1 = 1.
  EXPECT_EQ(TangentenText(2, 0, -1.5L), "y=2*x-1,5");
  EXPECT_EQ(TangentenText(-0.5L, 2, 0), "y=-0,5*x+1");
  // Outside the domain there is no value at all, which callers must check before dereferencing.
  EXPECT_FALSE(Fwert("ln(x)", -1).has_value());
  EXPECT_FALSE(Fwert("1/x", 0).has_value());
  ASSERT_TRUE(Fwert("x^2", 3).has_value());
  EXPECT_EQ(*Fwert("x^2", 3), 9);
  // The step scales with |x|: a fixed 1e-12 would vanish next to 1e8.
  EXPECT_NEAR(static_cast<double>(Fsteigung("x^2", 1e8L)), 2e8, 1e2);
  EXPECT_NEAR(static_cast<double>(Fsteigung("x^3", 2)), 12, 1e-5);
}

// Polynomials with known rational roots: every zero, extremum and inflection point must be
// listed, each near the exact value. Extrema and inflection points come from the derivative
// polynomials, solved here by plain bisection on their coefficients.
using Poly = std::vector<long double>;  // ascending powers
// Horner's scheme from the highest power down: {-3, 0, 1} at x = 2 gives 1, then 1*2+0 = 2, then
// 2*2-3 = 1. The index is unsigned, so it is tested before it is decremented; an empty polynomial
// yields 0.
long double P(const Poly& p, long double x) {
  long double y = 0;
  for (size_t i = p.size(); i-- > 0;) y = y * x + p[i];
  return y;
}
// Drops the constant and multiplies each coefficient by its power: {-3, 0, 1} becomes {0, 2}, a
// constant becomes the empty polynomial.
Poly Ableiten(const Poly& p) {
  Poly d;
  for (size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<long double>(i));
  return d;
}
// Finds the roots in [a;b) in ascending order, provided the sign changes there and two roots do
// not share a cell. The interval of 4,8 used below gives cells of 2,4E-5.
std::vector<long double> Wurzeln(const Poly& p, long double a, long double b) {
  std::vector<long double> r;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    long double l = a + (b - a) * i / n, h = a + (b - a) * (i + 1) / n;
    long double fl = P(p, l), fh = P(p, h);
    // A root exactly on a cell border belongs to the cell that starts there. The cell before it is
    // skipped by the test for fh == 0, otherwise the root would be listed twice.
    if (fl == 0) {
      r.push_back(l);
      continue;
    }
    if ((fl < 0) == (fh < 0) || fh == 0) continue;
    // The lower end always keeps the sign of fl, so the root stays enclosed. A hundred halvings go
    // beyond the precision of long double.
    for (int k = 0; k < 100; ++k) {
      const long double m = (l + h) / 2;
      if ((P(p, m) < 0) == (fl < 0)) l = m; else h = m;
    }
    r.push_back((l + h) / 2);
  }
  return r;
}
// Writes ascending powers with each coefficient in brackets, so that a negative one may follow the
// plus sign: {-3, 0, 1} becomes (-3)*x^0+(0)*x^1+(1)*x^2. No decimals are printed, hence the
// coefficients must be whole numbers.
std::string PolyText(const Poly& p) {
  std::string t;
  for (size_t i = 0; i < p.size(); ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s(%.0Lf)*x^%zu", i ? "+" : "", p[i], i);
    t += buf;
  }
  return t;
}

TEST_F(DiskussionTest, OrakelPolynomeMitRationalenNullstellen) {
  // With a fixed seed the standard prescribes the sequence of this generator, so the same
  // polynomials arise on every platform. The remainder below keeps that property, which a library
  // distribution would not guarantee.
  std::mt19937 zufall(4711);
  for (int fall = 0; fall < 20; ++fall) {
    const int grad = 2 + fall % 4;
    // Distinct roots k/2 in [-2; 2], at least 1/2 apart; integer coefficients of 2^grad * prod(x - k/2).
    std::vector<int> ks;
    // Draws k from -4 to 4 until enough different values are found. The degree is at most 5 and
    // there are nine values, so the loop can finish.
    while (static_cast<int>(ks.size()) < grad) {
      const int k = static_cast<int>(zufall() % 9) - 4;
      if (std::find(ks.begin(), ks.end(), k) == ks.end()) ks.push_back(k);
    }
    Poly p{1};
    // Multiplies by 2x - k: for k = 1 and then -2, {1} becomes {-1, 2} and then {-2, 2, 4}, which
    // is 4x^2 + 2x - 2 with the roots 1/2 and -1.
    for (int k : ks) {
      Poly q(p.size() + 1, 0);
      for (size_t i = 0; i < p.size(); ++i) {
        q[i + 1] += 2 * p[i];
        q[i] -= k * p[i];
      }
      p = q;
    }
    const std::string term = PolyText(p);
    // These must stay equal to the limits passed as text in the next line. All roots lie in
    // [-2;2], and so do those of the derivatives, because they fall between the roots of the
    // polynomial before.
    const long double a = -2.4L, b = 2.4L;
    const auto e = Diskutieren(term, "-2,4", "2,4", "1/20");
    ASSERT_TRUE(e.fehler.empty()) << term;
    // Compares in both directions: each exact place needs a reported point of one of the given
    // kinds, and each reported point of these kinds needs an exact place. The first loop alone
    // would let invented points pass.
    auto pruefen = [&](const std::vector<long double>& exakt, const std::string& arten, long double tol) {
      for (long double x : exakt) {
        if (x < a + 0.1L || x > b - 0.1L) continue;
        bool da = false;
        for (const auto& pt : e.punkte)
          if (arten.find(pt.art) != std::string::npos && std::fabs(pt.x - x) < tol) da = true;
        EXPECT_TRUE(da) << term << " " << arten << " bei " << static_cast<double>(x);
      }
      for (const auto& pt : e.punkte) {
        if (arten.find(pt.art) == std::string::npos) continue;
        bool passt = false;
        for (long double x : exakt)
          if (std::fabs(pt.x - x) < tol) passt = true;
        EXPECT_TRUE(passt) << term << " " << pt.text;
      }
    };
    std::vector<long double> nullen;
    for (int k : ks) nullen.push_back(k / 2.0L);
    pruefen(nullen, "N", 1e-9L);
    // "HT" accepts either letter, so only the place is checked here, not whether it is a maximum
    // or a minimum.
    pruefen(Wurzeln(Ableiten(p), a, b), "HT", 1e-9L);
    // For degree 2 the second derivative is a constant without roots, and any reported inflection
    // point then fails.
    pruefen(Wurzeln(Ableiten(Ableiten(p)), a, b), "W", 1e-9L);
  }
}

}  // namespace
