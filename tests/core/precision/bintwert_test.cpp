/*
 * Evaluates terms given as text and compares each value's decimal text, and the hints logged on
 * the way, with fixed expectations. The evaluator reads variables from the global parameter list
 * and its precision from the global exact state, so each test sets these first. Some faults log a
 * hint and still give a value, others throw.
 */
#include "precision/bintwert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

namespace {

class BintWertTest : public ::testing::Test {
protected:
  // Installed by address as the global surface, so TearDown has to take the pointer back before
  // this member dies.
  ProtokollOberflaeche ui;
  void SetUp() override {
    OberflaecheSetzen(&ui);
    GenauZustandZuruecksetzen();
    TermZustandZuruecksetzen();
    DezimalzeichenSetzen(',');
    genauZustand().Nachkommastellen = 36;
  }
  void TearDown() override {
    OberflaecheSetzen(nullptr);
    GenauZustandZuruecksetzen();
    TermZustandZuruecksetzen();
  }
  std::string W(const std::string& term) { return BintText(BintWert(term)); }
};

TEST_F(BintWertTest, TermsAtTheWorkingPrecision) {
  // With a=2,5, b=-4 and ab=10 the term a*b+ab gives -10+10 = 0 only if ab is read as one name,
  // not as a product. The literal with 38 decimals is cut at 36, not rounded: it ends in 567
  // although 89 follows.
  termZustand().ParameterlisteSetzen("  a=2,5  b=-4  \xFE=3  ab=10  n=49  ");
  struct Fall {
    const char* term;
    const char* text;
  } faelle[] = {
      {"1/3+1/3+1/3", "1"},
      {"sqrt(2)^2", "2"},
      {"fak(30)", "265252859812191058636308480000000"},
      {"nue(6)", "13983816"},
      {"nue(50)", "0"},
      {"nue(0)", "1"},
      {"2^3^2", "64"},
      {"2*-3", "-6"},
      {"10-4-3", "3"},
      {"-2^2", "-4"},
      {"2^(-1)", "0,5"},
      {"2^-1", "0,5"},  // a sign after an operator belongs to the operand
      {"a*b+ab", "0"},
      {"2a", "5"},
      {"1/2(\xFE+a/\xFE)", "1,916666666666666666666666666666666667"},
      {"abs(b)/(1+1)", "2"},
      {" ( 7 ) ", "7"},
      {"", "0"},
      {"sqrt(abs(b))", "2"},
      {"fak(1)", "1"},
      {"1,23456789012345678901234567890123456789", "1,234567890123456789012345678901234567"},
  };
  for (const auto& f : faelle) EXPECT_EQ(W(f.term), f.text) << f.term;
  EXPECT_TRUE(ui.Protokoll.empty());
}

TEST_F(BintWertTest, HintsAndFailures) {
  termZustand().ParameterlisteSetzen(" ");
  // The log is compared as a whole, so the order of these four calls matters. nue(2) finds no n,
  // enters n=49 in the list and gives 49*48/2 = 1176.
  EXPECT_EQ(W("4 a"), "0");
  EXPECT_EQ(W("fak(2,5)"), "1");
  EXPECT_EQ(W("nue(2)"), "1176");
  EXPECT_EQ(W("sqrt(-4)"), "1");
  EXPECT_EQ(ui.Protokoll, (std::vector<std::string>{"Hinweis: Syntaxf. in 4 a", "Hinweis: Fehler bei Parameter 2,5",
                                                    "Hinweis: Neuen Parameter gesetzt:n=49",
                                                    "Hinweis: Fehler Sqrt von -4"}));
  EXPECT_EQ(termZustand().Parameterliste(), "  n=49    ");
  // These throw instead of logging a hint; 3^9000000 alone would have about 4,3 million digits.
  for (const char* t : {"2^(1/2)", "1/0", "1/(1-1)", "7^3000000000", "3^9000000"})
    EXPECT_THROW(BintWert(t), BintFehler) << t;
  // One unclosed bracket merely logs a hint, so it is the depth of 5000 that has to throw.
  EXPECT_THROW(BintWert(std::string(5000, '(') + "1"), BintFehler);
}

TEST_F(BintWertTest, BinomialDistribution) {
  // p enters the list as rounded text, so the written-out formula and Bin start from the same
  // digits and can agree exactly.
  termZustand().ParameterlisteSetzen("  n=20  k=6  p=" + BintText(BintWert("1/6")) + "  ");
  bint a = BintWert("nue(k)*p^k*(1-p)^(n-k)");
  EXPECT_TRUE(Gleich(a, BintWert("Bin(k)")));
  EXPECT_EQ(BintText(BintWert("Bin(0)+Bin(1)+Bin(2)+Bin(3)")), BintText(BintWert("BiS(3)")));
  // Floating-point reference: tgamma(21) is 20!, so each step adds 20!/(i!(20-i)!) * (1/6)^i *
  // (5/6)^(20-i).
  long double s = 0;
  for (int i = 0; i <= 3; ++i) s += std::tgamma(21.0L) / std::tgamma(i + 1.0L) / std::tgamma(21.0L - i) * std::pow(1.0L / 6, i) * std::pow(5.0L / 6, 20 - i);
  // The sum lies between 0 and 1, so its comma is at index 1, where stold needs a point.
  EXPECT_NEAR(std::stold(BintText(BintWert("BiS(3)")).replace(1, 1, ".")), s, 1e-15L);
  EXPECT_EQ(ui.Titel, "Rechenblatt rechnet eine Summe");
  EXPECT_TRUE(ui.Protokoll.empty());
}

}  // namespace

namespace {

// The term rules every evaluator shares: signs after operators, empty operands, text after
// a closing bracket, E notation, the aliases the sheet offers, impossible binomial events.
TEST_F(BintWertTest, TermSyntaxTable) {
  genauZustand().Nachkommastellen = 20;
  // 2e is twice Euler's number, while 2e10 and 2e-1 are powers of ten, and a parameter e=3 hides
  // the constant. In 5+() the empty bracket counts as 0 and the sum goes on, whereas 3+ makes the
  // whole term 0.
  struct Fall {
    const char* parameter;
    const char* term;
    const char* text;  // value at 20 places
    const char* hinweis;  // "" = none
  } faelle[] = {
      {"", "10^-3", "0,001", ""},
      {"", "2^-1", "0,5", ""},
      {"", "2*-3", "-6", ""},
      {"  a=2  ", "3--a", "5", ""},
      {"", "1-+sin(2)", "0,0907025731743183046", ""},
      {"", "abs(1/-2)", "0,5", ""},
      {"  \xFE=1  ", "2^-\xFE", "0,5", ""},
      {"", "-2^2", "-4", ""},
      {"", "2^3^2", "64", ""},
      {"", "8/-2/2", "-2", ""},
      {"", "2-3", "-1", ""},
      {"", "+5", "5", ""},
      {"", "", "0", ""},
      {"", "   ", "0", ""},
      {"", "3+", "0", "Hinweis: Syntaxf. in 3+"},
      {"", "8*", "0", "Hinweis: Syntaxf. in 8*"},
      {"", "*8", "0", "Hinweis: Syntaxf. in *8"},
      {"", "()", "0", "Hinweis: Syntaxf. in ()"},
      {"", "5+()", "5", "Hinweis: Syntaxf. in ()"},
      {"", "sin()", "0", "Hinweis: Syntaxf. in sin()"},
      {"", "sin(cos)", "0", "Hinweis: Syntaxf. in cos"},
      {"", "(1+2", "0", "Hinweis: Syntaxf. in (1+2"},
      {"", "(1+2)3", "9", ""},
      {"  \xFE=3  ", "(\xFE+1)(\xFE-1)", "8", ""},
      {"", "sin(3)3", "0,4233600241796016663", ""},
      {"", "(2)a", "0", "Hinweis: Syntaxf. in a"},
      {"", "(1+2)!", "0", "Hinweis: Syntaxf. in (1+2)!"},
      {"", "1E3", "1000", ""},
      {"", "1,5E-4", "0,00015", ""},
      {"", "2e10", "20000000000", ""},
      {"", "-3,2E+5", "-320000", ""},
      {"", "1E-30", "0", ""},
      {"", "2e", "5,43656365691809047072", ""},
      {"", "2*e", "5,43656365691809047072", ""},
      {"", "e^2", "7,38905609893065022723", ""},
      {"", "2e-1", "0,2", ""},
      {"  e=3  ", "e", "3", ""},
      {"  Fl\xE4" "che=10  ", "2Fl\xE4" "che/4", "5", ""},
      {"", "pi-Pi", "0", ""},
      {"", "arctan(1)-atn(1)", "0", ""},
      {"", "wurzel(2)", "1,4142135623730950488", ""},
      {"", "sin(30\xB0)", "0,5", ""},
      {"", "cos(60\xB0)", "0,5", ""},
      {"  n=10  ", "nue(-1)", "0", ""},
      {"  n=10  p=0,5  ", "Bin(-1)", "0", ""},
      {"  n=10  p=0,5  ", "Bin(11)", "0", ""},
      {"  n=10  p=0,5  ", "BiS(-1)", "0", ""},
      {"  n=10  p=0,5  ", "Bin(10)", "0,0009765625", ""},
  };
  for (const auto& f : faelle) {
    ui.Protokoll.clear();
    // Replaces the list, so the a=2 of an earlier row is gone when (2)a expects a to be unknown.
    termZustand().ParameterlisteSetzen(std::string(" ") + f.parameter + " ");
    EXPECT_EQ(W(f.term), f.text) << f.term;
    EXPECT_EQ(ui.Protokoll, f.hinweis[0] ? std::vector<std::string>{f.hinweis} : std::vector<std::string>{}) << f.term;
  }
}

TEST_F(BintWertTest, UnknownFunctionsAndDeepOrLongTerms) {
  termZustand().ParameterlisteSetzen("  a=2  ");
  // An unknown name before a bracket throws; without one, as in (2)a, it logs a hint.
  EXPECT_THROW(BintWert("foo(2)"), BintUnbekannt);
  EXPECT_THROW(BintWert("1+arcsin(0,5)"), BintUnbekannt);
  // A variable before a bracket multiplies it.
  EXPECT_EQ(W("a(3+1)"), "8");
  EXPECT_THROW(BintWert(std::string(3000, '(') + "1" + std::string(3000, ')')), BintZuTief);
  // Summands do not nest: a hundred thousand of them are one chain.
  std::string summe = "1";
  // 50000 times +2 and 49999 times -1 on top of the first 1: 1 + 100000 - 49999 = 50002.
  for (int i = 1; i < 100000; ++i) summe += i % 2 ? "+2" : "-1";
  EXPECT_EQ(W(summe), "50002");
  EXPECT_TRUE(ui.Protokoll.empty());
}

}  // namespace
