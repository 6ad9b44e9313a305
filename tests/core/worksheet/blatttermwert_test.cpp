// The worksheet evaluator: operator order, preprocessing, functions, guards and reports.
#include <chrono>
#include <cmath>
#include <sstream>

#include "blatttest.h"
#include "engine/cp1252.h"
#include "engine/termwert.h"

namespace {

// Value and report are checked separately: a failing term still yields a number, as 5+() yields 5
// beside its syntax error. The anonymous namespace keeps this type apart from the Fall of the
// LaTeX tests.
struct Fall {
  const char* variablen;  // assignments run first, separated by ";"
  const char* term;
  Real wert;
  const char* meldung;  // the report in the row ("" for none)
};

// One report as a row shows it. The blanks at both ends belong to it, so two reports in a row have
// two blanks between them.
std::string Abbruch(const std::string& m) { return " Abbruch! " + m + " "; }

// The tolerance is relative above 1 and absolute below: 400 for 1e20, but 4e-18 for 0.001. That is
// about 37 rounding steps of a long double with a 64-bit mantissa; with a 53-bit mantissa it would
// be less than one step, and correctly rounded results could fail.
void Pruefen(const Fall& f, Real ist, const std::string& gemeldet) {
  const Real tol = 4e-18L * std::max<Real>(1, std::fabs(f.wert));
  EXPECT_LE(std::fabs(ist - f.wert), tol) << f.term << ": " << static_cast<double>(ist);
  EXPECT_EQ(gemeldet, *f.meldung ? Abbruch(f.meldung) : "") << f.term;
}

// Adds the parameter to the worksheet fixture. WithParamInterface is used because BlattTest
// already brings the test base class, which TestWithParam would bring in a second time.
class Auswertung : public BlattTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(Auswertung, WertUndMeldung) {
  const Fall& f = GetParam();
  std::stringstream zuweisungen(f.variablen);
  // An empty list leaves the stream empty, so getline fails at once and nothing is assigned. A
  // report made by an assignment would count as the term's, so the assignments in the tables must
  // run without one.
  for (std::string z; std::getline(zuweisungen, z, ';');) BlattZuweisung(z);
  Real v = BlattTermWert(f.term);
  Pruefen(f, v, Gemeldet());
}

const Real pi = Pi;

// Operators are split from the right, "+" before "-" before "*", "/", ":" and "^".
INSTANTIATE_TEST_SUITE_P(Operatoren, Auswertung, ::testing::Values(
    // A sign right after an operator or "(" belongs to the operand after it.
    Fall{"", "2*-3", -6, ""},
    Fall{"", "2^-1", 0.5L, ""},
    Fall{"", "10^-3", 0.001L, ""},
    Fall{"a=1", "3--a", 4, ""},
    Fall{"", "1-+sin(2)", 1 - std::sin(2.0L), ""},
    Fall{"", "abs(1/-2)", 0.5L, ""},
    Fall{"x=1", "2^-x", 0.5L, ""},
    Fall{"", "2*-3^2", -18, ""},
    Fall{"", "2*(-3-4)", -14, ""},
    Fall{"", "2*-30°"_cp, -pi / 3, ""},
    Fall{"", "2^(-1)", 0.5L, ""},
    Fall{"", "-2^2", -4, ""},
    Fall{"a=10;b=4;c=3", "a-b+c", 9, ""},
    Fall{"a=10;b=4;c=3", "a-b-c", 3, ""},
    Fall{"a=24;b=4;c=2", "a/b/c", 3, ""},
    Fall{"a=24;b=4;c=2", "a/b:c", 12, ""},
    Fall{"", "2^3^2", 64, ""},
    // An empty operand or empty brackets are syntax errors; only a sign needs no left side.
    Fall{"", "5+", 0, "Syntaxfehler in 5+"},
    Fall{"", "8*", 0, "Syntaxfehler in 8*"},
    Fall{"", "*7", 0, "Syntaxfehler in *7"},
    Fall{"", "()", 0, "Syntaxfehler in ()"},
    Fall{"", "5+()", 5, "Syntaxfehler in ()"},
    Fall{"", "sin()", 0, "Syntaxfehler in ()"},
    Fall{"", "sin", 0, "Syntaxfehler in sin"},
    Fall{"", "sin(cos)", 0, "Syntaxfehler in cos"},
    Fall{"", "-", 0, "Syntaxfehler in -"},
    Fall{"", "+3", 3, ""},
    Fall{"", "--5", 5, ""},
    Fall{"", "0^0", 1, ""},
    Fall{"", "0^2", 0, ""},
    Fall{"", "(-2)^3", -8, ""},
    Fall{"", "2^0,5", std::sqrt(2.0L), ""},
    Fall{"", "4^(-1/2)", 0.5L, ""},
    Fall{"", "1/0", 0, "Division durch Null nicht möglich"_cp},
    Fall{"", "1/0.0000000000000001", 0, "Division durch Null nicht möglich"_cp},
    Fall{"", "1/0,000000000000001", 1e15L, ""},
    Fall{"", "0^(-1)", 0, "Potenzieren"},
    Fall{"", "2^40000", 0, "Potenzieren"},
    Fall{"", "(-8)^(1/3)", 0, "Potenzieren \"-8^0,333333333333333\" nicht möglich"_cp},
    Fall{"", "0^(-0,5)", 0, "Potenzieren \"0^-0,5\" nicht möglich"_cp}));

// Decimal point, mixed numbers, implicit multiplication, degree and percent signs.
INSTANTIATE_TEST_SUITE_P(Vorbereitung, Auswertung, ::testing::Values(
    Fall{"", " 1.5 + 1,25 ", 2.75L, ""},
    Fall{"", "7%", 0.07L, ""},
    Fall{"", "50%*4", 2, ""},
    Fall{"", "3'1/2", 3.5L, ""},
    Fall{"", "-3'1/2", -3.5L, ""},
    Fall{"", "2'1/3*3", 7, ""},
    Fall{"", "1'1/2+2'1/4", 3.75L, ""},
    Fall{"", "3(4+5)", 27, ""},
    Fall{"", "(1+1)(2+3)", 10, ""},
    Fall{"", "2Pi", 2 * pi, ""},
    Fall{"a2=2;b=3", "a2b", 6, ""},
    Fall{"", "sin(30°)"_cp, 0.5L, ""},
    Fall{"", "sin30°"_cp, std::sin(30.0L) * pi / 180, ""},
    Fall{"", "90°"_cp, pi / 2, ""},
    Fall{"", "1+90°"_cp, 1 + pi / 2, ""},
    Fall{"Pi=180", "30°"_cp, 30, ""},
    // E notation; "e" alone is Euler's number unless a variable e exists.
    Fall{"", "1E5", 100000, ""},
    Fall{"E5=3", "1E5", 100000, ""},
    Fall{"E5=3", "1*E5", 3, ""},
    Fall{"", "1,5E-4", 1.5e-4L, ""},
    Fall{"", "1.5e-4", 1.5e-4L, ""},
    Fall{"", "-3,2E+5", -3.2e5L, ""},
    Fall{"", "2e10", 2e10L, ""},
    Fall{"", "1E20", 1e20L, ""},
    Fall{"", "1E-3x", 0, ""},
    Fall{"", "e", std::exp(1.0L), ""},
    Fall{"", "2e", 2 * std::exp(1.0L), ""},
    Fall{"", "e^2", std::exp(2.0L), ""},
    Fall{"e=5", "2e", 10, ""},
    // Text after a closing bracket multiplies.
    Fall{"", "(1+2)3", 9, ""},
    Fall{"", "sin(3)3", 3 * std::sin(3.0L), ""},
    Fall{"", "interest", 0, " (Syntax, unbekannte Variable?)"},
    Fall{"", "(2+3", 3, "\")\"-Klammer zu wenig"},
    Fall{"", "", 0, ""},
    Fall{"", "   ", 0, ""}));

// Variables, constants and the function table.
INSTANTIATE_TEST_SUITE_P(Funktionen, Auswertung, ::testing::Values(
    Fall{"", "x", 0, ""},
    Fall{"", "Pi", pi, ""},
    Fall{"", "P|", pi, ""},
    Fall{"Pi=3", "Pi", 3, ""},
    Fall{"", "exp", 0, "Syntaxfehler in exp"},
    Fall{"", "wurzel(16)", 4, ""},
    Fall{"", "cot(1)", std::cos(1.0L) / std::sin(1.0L), ""},
    Fall{"", "cot(0)", 0, "cot"},
    Fall{"", "arcs|n(1)", pi / 2, ""},
    Fall{"n=5", "nue(-1)", 0, ""},
    Fall{"n=5;p=1/2", "Bin(-1)", 0, ""},
    Fall{"n=5;p=1/2", "Bin(6)", 0, ""},
    Fall{"n=5;p=1/2", "BiS(-1)", 0, ""},
    Fall{"", "exp(1)", std::exp(1.0L), ""},
    Fall{"", "ln(exp(2))", 2, ""},
    Fall{"", "lg(1000)", 3, ""},
    Fall{"", "lb 8", 3, ""},
    Fall{"", "ln(0,00000000000000000001)", 0, "Logarithmus von \"1E-20\" nicht möglich"_cp},
    Fall{"", "lg(0)", 0, "Logarithmus von \"0\" nicht möglich"_cp},
    Fall{"", "lb(-2)", 0, "Logarithmus von \"-2\" nicht möglich"_cp},
    Fall{"", "sinx", 0, ""},
    Fall{"", "s|n(Pi/2)", 1, ""},
    Fall{"", "cos(Pi)", -1, ""},
    Fall{"", "tan(Pi/4)", std::tan(pi / 4), ""},
    Fall{"", "arctan(1)", pi / 4, ""},
    Fall{"", "arcsin(1)", pi / 2, ""},
    Fall{"", "arccos(-1)", pi, ""},
    Fall{"", "arcsin(2)", 0, "arcsin"},
    Fall{"", "arcco_(-1,5)", 0, "arccos"},
    Fall{"", "si_(30)", std::sin(30 * 0.017453292519943295769L), ""},
    Fall{"", "s|_ 90", 1, ""},
    Fall{"", "co_(60)", std::cos(60 * 0.017453292519943295769L), ""},
    Fall{"", "ta_(45)", std::tan(45 * 0.017453292519943295769L), ""},
    Fall{"", "arcta_(1)", 45, ""},
    Fall{"", "arcsi_(0,5)", std::atan2(0.5L, std::sqrt(0.75L)) * 180 / pi, ""},
    Fall{"", "abs(-3)", 3, ""},
    Fall{"", "lam(exp(1))", 1, ""},
    Fall{"", "fak(5)", 120, ""},
    Fall{"", "fak(2,5)", 3.75L, ""},
    Fall{"", "fak(-3)", 1, ""},
    Fall{"n=5", "nue(3)", 10, ""},
    // No choice of more than n: the coefficient is 0 and the probabilities add up to 1.
    Fall{"n=5", "nue(7)", 0, ""},
    Fall{"n=49", "nue(50)", 0, ""},
    Fall{"n=49", "nue(49)", 1, ""},
    Fall{"n=3;p=0,5", "Bin(5)", 0, ""},
    Fall{"n=3;p=1", "Bin(5)", 0, ""},
    Fall{"n=3;p=0,5", "BiS(5)", 1, ""},
    Fall{"n=3;p=0,5", "BiS(3)", 1, ""},
    Fall{"", "nue(3)", 18424, "Der Variablen \"n\" wurde der Wert \"49\" zugewiesen."},
    Fall{"n=4;p=0,5", "Bin(2)", 0.375L, ""},
    Fall{"n=2;p=0,5", "BiS(1)", 0.75L, ""},
    Fall{"n=2;p=0,5", "BiS(-1)", 0, ""},
    Fall{"n=2", "fau(3)", 1.0L / 3, ""},
    Fall{"n=2", "fau(2)", 0.5L, ""},
    Fall{"n=2", "fau(1)", 1.0L / 6, ""},
    Fall{"", "ber(0)", 1, ""},
    Fall{"", "ber(1)", 0.5L, ""},
    Fall{"", "ber(2)", 1.0L / 6, ""},
    Fall{"", "ber(3)", 0, ""},
    Fall{"", "ber(4)", -1.0L / 30, ""},
    Fall{"", "int(-2,5)", -3, ""},
    Fall{"", "round(2,5)", 2, ""},
    Fall{"", "round(3,5)", 4, ""},
    Fall{"", "PrZ(1)", 2, ""},
    Fall{"", "PrZ(2)", 3, ""},
    Fall{"", "PrZ(6)", 13, ""},
    Fall{"", "PrZ(1000)", 7919, ""},
    Fall{"", "PrZ(0)", 0, "PrZ(0) nicht möglich"_cp},
    Fall{"", "sqrt(9)", 3, ""},
    Fall{"", "sqrt(-0,0000000000000001)", 0, ""},
    Fall{"", "sqrt(-4)", 0, "neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\""},
    Fall{"", "sign(-4)", -1, ""},
    Fall{"", "sign(0)", 0, ""},
    Fall{"", "cbrt(-8)", -2, ""},
    Fall{"", "cbrt(27)", 3, ""}));

TEST_F(BlattTest, BernoulliZahlenWerdenNichtExponentiellTeuer) {
  auto start = std::chrono::steady_clock::now();
  Real b60 = BlattTermWert("ber(60)");
  auto dauer = std::chrono::steady_clock::now() - start;
  EXPECT_LT(dauer, std::chrono::seconds(2));  // literally it would take ages
  // The numerator has 43 digits, too many for a built-in integer type, so the quotient is formed
  // in floating point; it is about -2.14e34.
  const Real soll = -1215233140483755572040304994079820246041491.0L / 56786730;
  EXPECT_LE(std::fabs(b60 - soll), 1e-9L * std::fabs(soll)) << static_cast<double>(b60);
  EXPECT_EQ(Gemeldet(), "");
  // Odd numbers from 3 on vanish.
  EXPECT_LE(std::fabs(BlattTermWert("ber(61)")), 1e-6L * std::fabs(soll));
}

// An overflow leaves BlattTermWert as an exception, while a division by zero is only reported in
// the row and yields 0. A caller has to be ready for both.
TEST_F(BlattTest, ArithmetischeFehlerGehenAnDenAufrufer) {
  EXPECT_THROW(BlattTermWert("10^4000*10^4000"), MathFehler);
  EXPECT_THROW(BlattTermWert("fak(1755)"), MathFehler);
  EXPECT_THROW(BlattTermWert("exp(20000)"), MathFehler);
  EXPECT_THROW(BlattTermWert("ber(5000)"), MathFehler);
  // 1754! is about 1.98e4930 and the last factorial that fits; the next factor, 1755, passes the
  // largest long double, near 1.19e4932.
  EXPECT_EQ(BlattTermWert("fak(1754)") > 1e4930L, true);
}

TEST_F(BlattTest, ZuweisungSpeichertDenNamenWieErDasteht) {
  EXPECT_EQ(BlattZuweisung("a = 5"), 5);
  Real v;
  // The blank before the equals sign became part of the name, so the plain a is not found and the
  // term a reports an unknown variable.
  EXPECT_TRUE(BlattVariableSuchen("a ", v));
  EXPECT_FALSE(BlattVariableSuchen("a", v));
  EXPECT_EQ(BlattTermWert("a"), 0);
  EXPECT_EQ(Gemeldet(), Abbruch(" (Syntax, unbekannte Variable?)"));

  // Overwriting keeps the place; a failing term stores 0 with the line's message.
  werte.clear();
  // The emptied rows drop the earlier report, so the check below sees only the message of the
  // failing assignment.
  BlattZuweisung("b=2");
  BlattZuweisung("b=b*3");
  EXPECT_TRUE(BlattVariableSuchen("b", v));
  EXPECT_EQ(v, 6);
  // BlattTermWert throws for a factorial this large; the assignment turns that into a message with
  // the whole line and stores 0 in place of 6.
  BlattZuweisung("b=fak(2000)");
  EXPECT_TRUE(BlattVariableSuchen("b", v));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(Gemeldet(), Abbruch("Der Term \"b=fak(2000)\"kann nicht ausgewertet werden"));
  // b was assigned three times but has one entry, and x stands first though this test never
  // assigned it.
  ASSERT_EQ(blattZustand().BlattVariablen.size(), 3u);
  EXPECT_EQ(blattZustand().BlattVariablen[0].first, "x");
  EXPECT_EQ(blattZustand().BlattVariablen[1].first, "a ");
  EXPECT_EQ(blattZustand().BlattVariablen[2].first, "b");
}

TEST_F(BlattTest, VorgabeWirdGemeldetAberNichtGespeichert) {
  // With n=49 and p=1/6, no hit in 49 trials has the probability (5/6)^49. The comparison is made
  // in double, hence the wider bound.
  EXPECT_NEAR(static_cast<double>(BlattTermWert("Bin(0)")), std::pow(5.0 / 6, 49), 1e-15);
  EXPECT_EQ(Gemeldet(), Abbruch("Der Variablen \"n\" wurde der Wert \"49\" zugewiesen.") +
                            Abbruch("Der Variablen \"p\" wurde der Wert \"1/6\" zugewiesen."));
  Real v;
  // The default values serve the evaluation alone; were they stored, a later term would find n and
  // p set without the user having chosen them.
  EXPECT_FALSE(BlattVariableSuchen("n", v));
  EXPECT_FALSE(BlattVariableSuchen("p", v));
  // The same message is not written twice into one row.
  BlattTermWert("nue(2)+nue(3)");
  EXPECT_EQ(Gemeldet(), Abbruch("Der Variablen \"n\" wurde der Wert \"49\" zugewiesen.") +
                            Abbruch("Der Variablen \"p\" wurde der Wert \"1/6\" zugewiesen."));
}

TEST_F(BlattTest, FehlerZielUndAndereFenster) {
  // The report goes into the row counted by column 3.
  terme = {"", ""};
  BlattTermWert("1/0");
  // terme already has two rows, so the report belongs to the third, and werte grows to three
  // entries to hold it.
  ASSERT_EQ(werte.size(), 3u);
  EXPECT_EQ(werte[2], Abbruch("Division durch Null nicht möglich"_cp));

  // A second registered window (the visible complex sheet) gets it too.
  std::vector<std::string> komplex;
  // Only the callback is set, and it gets the bare message without the Abbruch! frame. The object
  // is registered by address, so it must live until BlattzielAbmelden at the end of the test.
  const Blattziel komplexZiel{nullptr, nullptr, [&](const std::string& m) { komplex.push_back(m); }};
  BlattzielAnmelden(&komplexZiel);
  BlattTermWert("sqrt(-1)");
  EXPECT_EQ(komplex, std::vector<std::string>{"neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\""});
  EXPECT_NE(werte[2].find("neg. Wurzel"), std::string::npos) << "and the real sheet's row as before";

  // A running computation (here the equation solver's) takes the report alone.
  bool geloest = false;
  werte.clear();
  {
    const Blattziel loeser{nullptr, nullptr, [&](const std::string&) { geloest = true; }};
    // The redirection lasts as long as this object; the closing brace ends it, which is why the
    // block is needed.
    BlattzielAktiv aktiv(loeser);
    BlattTermWert("ln(0)");
  }
  EXPECT_TRUE(geloest);
  EXPECT_TRUE(werte.empty());
  EXPECT_EQ(komplex.size(), 1u);
  // Afterwards the registered windows get reports again.
  BlattTermWert("ln(0)");
  EXPECT_EQ(komplex.size(), 2u);
  BlattzielAbmelden(&komplexZiel);
}

TEST_F(BlattTest, TiefeUndAufwandSindBegrenzt) {
  // Nesting beyond the bound is an error of the line, not a crash.
  std::string tief = std::string(100000, '(') + "1" + std::string(100000, ')');
  EXPECT_THROW(BlattTermWert(tief), BlattAufwandFehler);
  // The depth counter must return to 0 even when an exception leaves the nested calls, or the next
  // term would start with part of its depth used up.
  EXPECT_EQ(blattZustand().tiefe, 0);
  EXPECT_EQ(BlattTermWert(std::string(500, '(') + "1" + std::string(500, ')')), 1);

  // Long chains of one operator are no nesting, and they take linear time.
  auto ketten = [](int n) {
    // The sum takes -1 and +1 in turn after the leading 1, so it comes back to 1 only for an even
    // n.
    std::string summe = "1", produkt = "1";
    for (int i = 0; i < n; ++i) {
      summe += i % 2 ? "+1" : "-1";
      produkt += "*1";
    }
    return Sekunden([&] {
      EXPECT_EQ(BlattTermWert(summe), 1);
      EXPECT_EQ(BlattTermWert(produkt), 1);
    });
  };
  double kurz = ketten(50000);
  // Four times the length should take about four times as long, while quadratic work would take
  // sixteen times. The factor 8 lies between, and 0.05 seconds absorb noise when the short run is
  // very quick.
  EXPECT_LT(ketten(200000), 8 * kurz + 0.05);

  // Loops whose length the user chooses end within the work bound.
  BlattZuweisung("n=1000000001");
  // n is one above the argument because nue of more than n is simply 0 and would not test a long
  // loop.
  EXPECT_THROW(BlattTermWert("nue(1000000000)"), BlattAufwandFehler);
  EXPECT_THROW(BlattTermWert("BiS(1000000000000)"), BlattAufwandFehler);
  // Here the overflow at 1755 comes first, so the error is MathFehler and not the work bound's.
  EXPECT_THROW(BlattTermWert("fak(1000000000000)"), MathFehler);
}

}  // namespace

#include "worksheet/primzahlliste.h"

namespace {

TEST_F(BlattTest, PrimzahllisteWaechstBisZurGrenze) {
  // PrimzahlNr counts from 0 and PrZ from 1: PrimzahlNr(0) and PrZ(1) are both 2.
  EXPECT_EQ(PrimzahlNr(0), 2);
  EXPECT_EQ(PrimzahlNr(9), 29);
  EXPECT_EQ(PrimzahlNr(999999), 15485863);
  // The bound itself is still allowed. Its prime is the next one after 15485863, which makes the
  // bound index 1000000.
  EXPECT_EQ(PrimzahlNr(PrimzahlNrGrenze), 15485867);
  const auto& p = blattZustand().Primzahlen;
  // The capacity stays a multiple of 500, so the list grows in blocks and not by the vector's own
  // doubling.
  EXPECT_EQ(p.capacity() % 500, 0u);
  // Every stored number is a prime and none is left out below the last.
  for (size_t j = 1; j < 2000; ++j) {
    // Walks the gap between two neighbouring entries, where each number must have a divisor.
    // Between 2 and 3 the gap is empty.
    for (std::int64_t k = p[j - 1] + 1; k < p[j]; ++k) {
      bool teilbar = false;
      // Divisors up to the root are enough, but the root must be included: 25 is caught only at
      // d=5.
      for (std::int64_t d = 2; d * d <= k && !teilbar; ++d) teilbar = k % d == 0;
      EXPECT_TRUE(teilbar) << k;
    }
  }
  EXPECT_THROW(PrimzahlNr(-1), std::out_of_range);
  EXPECT_THROW(PrimzahlNr(PrimzahlNrGrenze + 1), std::out_of_range);
  // PrZ(1000002) means index 1000001, the first beyond the bound; the evaluator reports it and
  // yields 0 where PrimzahlNr throws.
  EXPECT_EQ(BlattTermWert("PrZ(1000002)"), 0);
  EXPECT_EQ(Gemeldet(), Abbruch("PrZ(1000002) nicht möglich"_cp));
}

}  // namespace
