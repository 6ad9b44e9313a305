/*
 * Checks complex terms on their way from text to value and back to text. A term is first prepared,
 * then evaluated; the parameterized suites compare its two parts, the report it leaves, its polar
 * text and its closed form. Errors take two ways: syntax errors and divisors near 0 are reported
 * and yield 0, while arithmetic errors such as ln(0) are thrown, and an assignment turns them into
 * a report. Variables set by an assignment stay available to the later terms of the same test.
 */
#include <cmath>

#include "engine/cp1252.h"
#include "engine/termwert.h"
#include "komplextest.h"
#include "worksheet/komplextermwert.h"

namespace {

// The L suffix keeps the digits beyond double; the expected angles are compared to within 1e-15.
constexpr long double PiL = 3.14159265358979323846264338327950288L;

// Preparation has to come first: it masks the i inside names such as sin or Pi, which would
// otherwise read as the imaginary unit.
Komplex Wert(const std::string& term) { return KomplexTermWert(KomplexVorbereitung(term)); }

// The parts are long double so that a case can state its formula, such as sqrt(0.75) for the
// cosine of 30°.
struct WertFall {
  const char* term;
  long double re, im;
};

class KomplexWertTest : public KomplexTest, public ::testing::WithParamInterface<WertFall> {};

// The report is checked as well, because a refused term yields 0 and a case expecting 0 would pass
// on its value alone. Some cases pin down conventions: 2^3^2 groups from the left, (2^3)^2 = 64.
// Roots divide an angle counted from 0 to 360°: -i lies at 270°, so sqrt(-i) lies at 135°, that is
// -sqrt(0.5)+sqrt(0.5)i. The logarithm takes the same number at -Pi/2.
TEST_P(KomplexWertTest, RechnetMitDenRegelnDesBlatts) {
  const WertFall& f = GetParam();
  Komplex z = Wert(Cp(f.term));
  EXPECT_NEAR(static_cast<double>(z.re), static_cast<double>(f.re), 1e-15) << f.term;
  EXPECT_NEAR(static_cast<double>(z.im), static_cast<double>(f.im), 1e-15) << f.term;
  EXPECT_EQ(Gemeldet(), "") << f.term;
}

// Terms in UTF-8 source text; the evaluator reads Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KomplexWertTest,
    ::testing::Values(WertFall{"(1+2i)*(3-i)", 5, 5}, WertFall{"1/i", 0, -1}, WertFall{"(2+i)^2", 3, 4},
                      WertFall{"3+4i", 3, 4}, WertFall{"-3i", 0, -3}, WertFall{"2,5i", 0, 2.5L},
                      WertFall{"2j-I", 0, 1}, WertFall{"2^0,5", std::sqrt(2.0L), 0}, WertFall{"sqrt(-4)", 0, 2},
                      WertFall{"cbrt(-8)", 1, std::sqrt(3.0L)},
                      WertFall{"sqrt(-i)", -std::sqrt(0.5L), std::sqrt(0.5L)}, WertFall{"(-1)^(1/2)", 0, 1},
                      WertFall{"exp(i*Pi)", -1, 0}, WertFall{"ln(-1)", 0, PiL}, WertFall{"ln(-i)", 0, -PiL / 2},
                      WertFall{"cis(30°)", std::sqrt(0.75L), 0.5L}, WertFall{"2*cis(90°)", 0, 2},
                      WertFall{"i*i", -1, 0}, WertFall{"arctan(1)", PiL / 4, 0}, WertFall{"abs(3-4i)", 5, 0},
                      WertFall{"que(2+3i)", 2, -3}, WertFall{"sin(i)", 0, std::sinh(1.0L)},
                      WertFall{"cos(i)", std::cosh(1.0L), 0}, WertFall{"tan(Pi/4)", 1, 0},
                      WertFall{"sin(30°)", 0.5L, 0}, WertFall{"(1+i)/(1-i)", 0, 1}, WertFall{"", 0, 0},
                      WertFall{"2-3-4", -5, 0}, WertFall{"2^3^2", 64, 0},
                      // Signs after an operator, E notation, Euler's number, school names.
                      WertFall{"2^-1", 0.5L, 0}, WertFall{"2*-i", 0, -2}, WertFall{"3--2i", 3, 2},
                      WertFall{"1-+i", 1, -1}, WertFall{"-2^2", -4, 0}, WertFall{"(1+i)*-i", 1, -1},
                      WertFall{"1E3", 1000, 0}, WertFall{"1,5E-4+i", 1.5e-4L, 1}, WertFall{"1e-3i", 0, 0.001L},
                      WertFall{"2+1E-3i", 2, 0.001L}, WertFall{"e", std::exp(1.0L), 0},
                      WertFall{"wurzel(-4)", 0, 2}, WertFall{"arcsin(1)", PiL / 2, 0},
                      // A residue below 1e-12 in the imaginary part leaves the angle 0 or pi.
                      WertFall{"sqrt(4-0,0000000000001i)", 2, 0}, WertFall{"sqrt(-4-0,0000000000001i)", 0, 2}));

// meldung holds just the core of the report; the test adds the " Abbruch! " in front and the blank
// behind.
struct FehlerFall {
  const char* term;
  const char* meldung;
};

class KomplexFehlerTest : public KomplexTest, public ::testing::WithParamInterface<FehlerFall> {};

// These errors do not throw. Both parts must be 0, so no half-computed value such as the 2 of
// "2i3" gets through.
TEST_P(KomplexFehlerTest, MeldetUndRechnetMitNull) {
  const FehlerFall& f = GetParam();
  Komplex z = Wert(Cp(f.term));
  EXPECT_EQ(Gemeldet(), " Abbruch! " + Cp(f.meldung) + " ") << f.term;
  EXPECT_EQ(z.re, 0) << f.term;
  EXPECT_EQ(z.im, 0) << f.term;
}

// The report on arcsin(i) quotes the prepared term, so the masked i shows up as "arcs|n(i)".
INSTANTIATE_TEST_SUITE_P(
    Faelle, KomplexFehlerTest,
    ::testing::Values(FehlerFall{"i^i", "Potenzen von komplexen Zahlen müssen reel sein!"},
                      FehlerFall{"2^(1+i)", "Potenzen von komplexen Zahlen müssen reel sein!"},
                      // |divisor| = 0,0000005: its square is below 1e-12
                      FehlerFall{"1/0,0000005", "Division durch 0"},
                      FehlerFall{"(2+i)/(0,0000005i)", "Division durch 0"}, FehlerFall{"1/0", "Division durch 0"},
                      FehlerFall{"2i3", "2i3"}, FehlerFall{"3+", "Syntaxfehler in 3+"},
                      FehlerFall{"i*", "Syntaxfehler in i*"}, FehlerFall{"*i", "Syntaxfehler in *i"},
                      FehlerFall{"()", "Syntaxfehler in ()"}, FehlerFall{"sqrt()", "Syntaxfehler in sqrt()"},
                      FehlerFall{"arcsin(i)", "arcs|n(i)"}));

// The rest of the term is still computed: "(1" without its two characters is empty, an empty term
// counts as 0, and 0 + i gives i.
TEST_F(KomplexTest, FehlendeKlammerTrenntAmPlus) {
  // "(1+i" splits at "+" first; "(1" reports and loses its first and last character.
  Komplex z = Wert("(1+i");
  EXPECT_EQ(Gemeldet(), " Abbruch! \")\"-Klammer zu wenig ");
  EXPECT_EQ(z.re, 0);
  EXPECT_EQ(z.im, 1);
}

// Counterpart of the refused 1/0,0000005: the square of 0,000002 is 4e-12, just above the limit of
// 1e-12, so the quotient 500000 is computed without a report.
TEST_F(KomplexTest, KleinsterTeilerUeberDerSchwelleTeiltNoch) {
  Komplex z = Wert("1/0,000002");
  EXPECT_EQ(Gemeldet(), "");
  EXPECT_NEAR(static_cast<double>(z.re), 500000, 1e-6);
}

// Wert lets the exception through, so whoever evaluates a term directly must catch it. exp(100000)
// is about 10^43429, beyond even an 80-bit long double with its limit near 10^4932.
TEST_F(KomplexTest, ArithmetischeFehlerGehenAnDenAufrufer) {
  EXPECT_THROW(Wert("ln(0)"), MathFehler);
  EXPECT_THROW(Wert("0^(-1)"), MathFehler);
  EXPECT_THROW(Wert("exp(100000)"), MathFehler);
}

// The hint depends on the imaginary part: arctan(1+i) adds one message, and arctan(1) must leave
// the count at 1.
TEST_F(KomplexTest, ArctanNimmtNurDenRealteil) {
  Komplex z = Wert("arctan(1+i)");
  EXPECT_NEAR(static_cast<double>(z.re), static_cast<double>(PiL / 4), 1e-15);
  EXPECT_EQ(z.im, 0);
  ASSERT_EQ(fragen.Meldungen.size(), 1u);
  EXPECT_EQ(fragen.Meldungen[0], "Bei ArcTan wird nur der Realteil ausgewertet");
  Wert("arctan(1)");
  EXPECT_EQ(fragen.Meldungen.size(), 1u);
}

// The text goes to the message dialog. Comparing the first message alone leaves room for further
// ones about the same term.
TEST_F(KomplexTest, UnausgeglicheneKlammernMeldetDieSucheNachHoch) {
  Wert("2)");
  ASSERT_FALSE(fragen.Meldungen.empty());
  EXPECT_EQ(fragen.Meldungen[0], "2)|1 Klammern zu viel!");
}

// Names that are masked here: sin, Pi, si_ and cis, each with "|" in place of its i. sign keeps
// its i, and the blanks around the term are dropped.
TEST_F(KomplexTest, VorbereitungSchuetztDasIBekannterNamen) {
  EXPECT_EQ(KomplexVorbereitung("  sin(Pi)+si_(30)*cis(x)-sign(1) "), "s|n(P|)+s|_(30)*c|s(x)-sign(1)");
}

// (3+4i)*i = -4+3i, so the right side is computed with the old z before the new one is stored. The
// table must still hold one entry: assigning to a known name replaces its value.
TEST_F(KomplexTest, VariablenUndZuweisung) {
  Komplex z = KomplexZuweisung("z=3+4i");
  EXPECT_EQ(z.re, 3);
  EXPECT_EQ(z.im, 4);
  KomplexZuweisung("z=z*i");
  Komplex w = Wert("z");
  EXPECT_NEAR(static_cast<double>(w.re), -4, 1e-15);
  EXPECT_NEAR(static_cast<double>(w.im), 3, 1e-15);
  ASSERT_EQ(KomplexVariablen().size(), 1u);
  // "xi" without a complex variable of that name is x*i with the real x (0).
  EXPECT_EQ(Wert("xi").im, 0);
  // From here on the name takes precedence over the product x*i, so the value is the real number
  // 2.
  KomplexZuweisung("xi=2");
  EXPECT_EQ(Wert("xi").re, 2);
}

// An assignment catches the arithmetic error itself. The variable is created all the same, with
// the value 0, and the report quotes the whole assignment.
TEST_F(KomplexTest, ZuweisungMitArithmetischemFehler) {
  Komplex z = KomplexZuweisung("a=ln(0)");
  EXPECT_EQ(z.re, 0);
  EXPECT_EQ(Gemeldet(), " Abbruch! Der Term \"a=ln(0)\"kann nicht ausgewertet werden ");
  Komplex a;
  ASSERT_TRUE(KomplexVariableSuchen("a", a));
  EXPECT_EQ(a.re, 0);
}

// Nesting is limited, length is not limited in the same way: 5000 brackets trip the guard, while a
// flat sum of 20000 ones and i is computed. The depth counter must be back at 0 after the
// exception, or later terms would start with part of their allowance used up.
TEST_F(KomplexTest, TiefeTermeEndenMitDemWaechter) {
  std::string tief = std::string(5000, '(') + "1" + std::string(5000, ')');
  EXPECT_THROW(Wert(tief), BlattAufwandFehler);
  EXPECT_EQ(blattZustand().tiefe, 0);
  std::string lang;
  for (int k = 0; k < 20000; ++k) lang += "1+";
  lang += "i";
  Komplex z = Wert(lang);
  EXPECT_EQ(z.re, 20000);
  EXPECT_EQ(z.im, 1);
}

// Both strings are UTF-8 source text and are converted before use, because of the degree sign.
struct TextFall {
  const char* term;
  const char* text;
};

class KomplexTextTest : public KomplexTest, public ::testing::WithParamInterface<TextFall> {};

// The polar form follows the Cartesian one unless the value is real, as with i*i. A modulus of 1
// is left out, and the angle runs from 0 to 360°. For -1-i/3 the modulus is sqrt(1+1/9) =
// 1/3*sqrt(10) and the angle 180° + 18,43°.
TEST_P(KomplexTextTest, WertspalteMitPolarform) {
  EXPECT_EQ(KomplexText(Wert(Cp(GetParam().term))), Cp(GetParam().text)) << GetParam().term;
}

INSTANTIATE_TEST_SUITE_P(Faelle, KomplexTextTest,
                         ::testing::Values(TextFall{"cis(30°)", "0,866025404+0,5i=cis(30°)"},
                                           TextFall{"i*i", "-1"}, TextFall{"3+4i", "3+4i=5*cis(53,13°)"},
                                           TextFall{"i", "i=cis(90°)"}, TextFall{"-2i", "-2i=2*cis(270°)"},
                                           TextFall{"1-i", "1-i=sqrt(2)*cis(315°)"}, TextFall{"0", "0"},
                                           TextFall{"1/3", "0,333333333"},
                                           TextFall{"cbrt(-8)", "1+1,732050808i=2*cis(60°)"},
                                           TextFall{"-1-i/3", "-1-0,333333333i=1/3*sqrt(10)*cis(198,43°)"},
                                           TextFall{"(1+sqrt(2))*i", "2,414213562i=(1+sqrt(2))*cis(90°)"}));

struct FormFall {
  long double re, im;
  const char* text;
};

class KomplexFormTest : public KomplexTest, public ::testing::WithParamInterface<FormFall> {};

// The form depends on both parts: a negative real part before an imaginary one is put in brackets,
// as in "(-1/2)-i", and so is a sum before i, as in "(sqrt(2)-1)*i". An imaginary part of 1e-13
// vanishes from the text.
TEST_P(KomplexFormTest, GeschlosseneFormBeiderTeile) {
  EXPECT_EQ(KomplexTermZumWert({GetParam().re, GetParam().im}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KomplexFormTest,
    ::testing::Values(FormFall{0.5L, std::sqrt(3.0L) / 2, "1/2+1/2*sqrt(3)i"},
                      FormFall{1, -(std::sqrt(2.0L) - 1), "1-(sqrt(2)-1)*i"}, FormFall{0, -2, "-2*i"},
                      FormFall{0, 1, "1*i"}, FormFall{3, 4, "3+4i"}, FormFall{-0.5L, -1, "(-1/2)-i"},
                      FormFall{0.5L, 0, "1/2"}, FormFall{3.5L, 0, "7/2"},
                      FormFall{std::sqrt(2.0L), 1e-13L, "sqrt(2)"},
                      // An imaginary part without a form carries its own sign, once.
                      FormFall{0, -std::exp(1.1L), "-3,00416602394643311*i"},
                      FormFall{0, std::exp(1.1L), "3,00416602394643311*i"},
                      FormFall{0, -Pi / 2000, "-1/2000*Pi*i"},
                      // Small parts without a form are numbers, not "cbrt(0)".
                      FormFall{0.0012345678L, 1, "0,0012345678+i"},
                      FormFall{1, -0.0012345678L, "1+(-0,0012345678)*i"}));

}  // namespace
