#include "precision/bintwert.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

namespace {

class BintWertTest : public ::testing::Test {
protected:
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
  EXPECT_EQ(W("4 a"), "0");
  EXPECT_EQ(W("fak(2,5)"), "1");
  EXPECT_EQ(W("nue(2)"), "1176");
  EXPECT_EQ(W("sqrt(-4)"), "1");
  EXPECT_EQ(ui.Protokoll, (std::vector<std::string>{"Hinweis: Syntaxf. in 4 a", "Hinweis: Fehler bei Parameter 2,5",
                                                    "Hinweis: Neuen Parameter gesetzt:n=49",
                                                    "Hinweis: Fehler Sqrt von -4"}));
  EXPECT_EQ(termZustand().Parameterliste(), "  n=49    ");
  for (const char* t : {"2^(1/2)", "1/0", "1/(1-1)", "7^3000000000", "3^9000000"})
    EXPECT_THROW(BintWert(t), BintFehler) << t;
  EXPECT_THROW(BintWert(std::string(5000, '(') + "1"), BintFehler);
}

TEST_F(BintWertTest, BinomialDistribution) {
  termZustand().ParameterlisteSetzen("  n=20  k=6  p=" + BintText(BintWert("1/6")) + "  ");
  bint a = BintWert("nue(k)*p^k*(1-p)^(n-k)");
  EXPECT_TRUE(Gleich(a, BintWert("Bin(k)")));
  EXPECT_EQ(BintText(BintWert("Bin(0)+Bin(1)+Bin(2)+Bin(3)")), BintText(BintWert("BiS(3)")));
  long double s = 0;
  for (int i = 0; i <= 3; ++i) s += std::tgamma(21.0L) / std::tgamma(i + 1.0L) / std::tgamma(21.0L - i) * std::pow(1.0L / 6, i) * std::pow(5.0L / 6, 20 - i);
  EXPECT_NEAR(std::stold(BintText(BintWert("BiS(3)")).replace(1, 1, ".")), s, 1e-15L);
  EXPECT_EQ(ui.Titel, "Rechenblatt rechnet eine Summe");
  EXPECT_TRUE(ui.Protokoll.empty());
}

}  // namespace
