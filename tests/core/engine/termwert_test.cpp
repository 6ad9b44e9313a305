#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/funktionstabelle.h"
#include "engine/termjit.h"
#include "engine/termvorbereitung.h"
#include "support/motor.h"
#include "support/termwertdirekt.h"

namespace {

struct WertFall {
  const char* term;
  Real x;
  Real erwartet;
};

class TermWertTest : public MotorTest {};

TEST_F(TermWertTest, GrammatikUndRechenregeln) {
  const Real g = Pi / 180;
  const WertFall faelle[] = {
      {"2*8+4*(27-3/2)", 0, 118},
      {"2^3^2", 0, 64},           // left-associative
      {"-2^2", 0, -4},            // "0-2^2"
      {"2*-3", 0, -6},            // a sign after an operator belongs to the operand
      {"2^-1", 0, 0.5L},
      {"12/6:2", 0, 4},           // ":" only where no "/" is left
      {"8-3-2", 0, 3},
      {"8-3+2", 0, 7},
      {"8/2*4", 0, 16},
      {"8/2/4", 0, 1},
      {"(2)3", 0, 6},             // a number after ")" multiplies
      {"(1)(2)", 0, 2},
      {"2x", 3, 6},
      {"2 x", 3, 6},
      {"2 3", 0, 23},
      {"sin x^2", 1, std::sin(1.0L) * std::sin(1.0L)},
      {"sinx", 0.5L, std::sin(0.5L)},
      {"lg2", 0, std::log10(2.0L)},
      {"lb(8)", 0, 3},
      {"ln(e\xFEp(2))", 0, 2},
      {"0^0", 0, 1},
      {"0^2", 0, 0},
      {"sgn(0)", 0, 1},
      {"sgn(-3)", 0, -1},
      {"int(-4.1)", 0, -5},
      {"rou(2.5)", 0, 3},
      {"rou(-2.5)", 0, -2},
      {"cbw(-8)", 0, -2},
      {"sqrt(16)+cbrt(27)+round(2.5)", 0, 10},
      {"3,5", 0, 3.5L},
      {"3.5", 0, 3.5L},
      {"   ", 0, 0},
      {"", 0, 0},
      {"Pi", 0, Pi},
      {"P|", 0, Pi},
      {"2Pi", 0, 2 * Pi},
      {"abs(-2)*si_(90)", 0, 2},
      {"at_(1)", 0, 45},
      {"asn(1)", 0, Pi / 2},
      {"acs(-1)", 0, Pi},
      {"s|n(P|/2)", 0, 1},
      {"2^0,5", 0, std::sqrt(2.0L)},
      {"x^-2", 2, 0.25L},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.term);
    Real erwartet = f.erwartet;
    EXPECT_NEAR(static_cast<double>(TermWert(f.term, f.x)), static_cast<double>(erwartet), 1e-15)
        << Meldungen().size();
  }
  // Degrees are rewritten into radians before anything else.
  EXPECT_EQ(TermWert("sin(30°)"_cp, 0), TermWert("sin(30*Pi/180)", 0));
  EXPECT_EQ(TermWert("30°"_cp, 0), 30 * (Pi / 180));  // "*" splits before "/"
  EXPECT_NEAR(static_cast<double>(TermWert("sin(30°)"_cp, 0)), 0.5, 1e-18);
  (void)g;
  EXPECT_TRUE(Meldungen().empty());
}

// Signs after an operator, empty operands, text after ")", E notation and the school names:
// each case as value and reports, with the decimal comma and with the point.
TEST_F(TermWertTest, Schreibregeln) {
  const Real kEins = 1;
  struct Fall {
    const char* term;
    Real x;
    Real erwartet;
    std::vector<std::string> meldungen;
  };
  const Fall faelle[] = {
      {"10^-3", 0, 1 / 1000.0L, {}},
      {"2^-1", 0, 0.5L, {}},
      {"2*-3", 0, -6, {}},
      {"3--a", 0, 3 + kEins, {}},
      {"3-+a", 0, 2, {}},
      {"1-+sin(2)", 0, 1 - std::sin(2.0L), {}},
      {"abs(1/-2)", 0, 0.5L, {}},
      {"2^-x", 1, 0.5L, {}},
      {"2^-x+1", 1, 1.5L, {}},
      {"-2^2", 0, -4, {}},
      {"2^3^2", 0, 64, {}},
      {"2*-3^2", 0, -18, {}},
      {"(-3)", 0, -3, {}},
      {"(+3)", 0, 3, {}},
      {"+3", 0, 3, {}},
      {"--3", 0, 3, {}},
      {"8/-2/-2", 0, 2, {}},
      {"2·-3", 0, -6, {}},
      {"6:-3", 0, -2, {}},
      // Empty operands and brackets.
      {"3+", 0, 0, {"Syntaxfehler in 3+"}},
      {"8*", 0, 0, {"Syntaxfehler in 8*"}},
      {"x+*", 0, 0, {"Syntaxfehler in x+*"}},
      {"3*/4", 0, 0, {"Syntaxfehler in 3*/4"}},
      {"2+3-", 0, 2, {"Syntaxfehler in 3-"}},  // "+" splits first
      {"1-2-", 0, 0, {"Syntaxfehler in 1-2-"}},
      {"4/2/+/2", 0, 0, {"Syntaxfehler in 4/2/+"}},  // that prefix is 0, then 0/2
      {"2/(4/+)", 0, 0, {"Syntaxfehler in 4/+", "Div. durch Null"}},
      {"1+(2-)", 0, 1, {"Syntaxfehler in 2-"}},
      {"+", 0, 0, {"Syntaxfehler in +"}},
      {"-", 0, 0, {"Syntaxfehler in 0-"}},
      {"()", 0, 0, {"Syntaxfehler in ()"}},
      {"5+()", 0, 5, {"Syntaxfehler in ()"}},
      {"sin()", 0, 0, {"Syntaxfehler in sin()"}},
      {"sin", 0, 0, {"Syntaxfehler in sin"}},
      {"sin(cos)", 0, 0, {"Syntaxfehler in cos"}},
      {"fak()", 0, 0, {"Syntaxfehler in fak()"}},
      {"", 0, 0, {}},
      {"  ", 0, 0, {}},
      // Text after a closing bracket.
      {"(1+2)3", 0, 9, {}},
      {"(x+1)(x-1)", 3, 8, {}},
      {"sin(3)3", 0, 3 * std::sin(3.0L), {}},
      {"(2).", 0, 0, {"Syntaxfehler in (2)."}},
      // E notation; a lone "e" is Euler's number.
      {"1E3", 0, 1000, {}},
      {"1,5E-4", 0, 1.5e-4L, {}},
      {"2e10", 0, 2e10L, {}},
      {"-3,2E+5", 0, -3.2e5L, {}},
      {"1E-3*x", 2, 2e-3L, {}},
      {"x^1e-1", 1, 1, {}},
      {"e", 0, kEuler, {}},
      {"2e", 0, 2 * kEuler, {}},
      {"2*e", 0, 2 * kEuler, {}},
      {"e^2", 0, kEuler * kEuler, {}},
      {"2e+1", 0, 20, {}},
      {"2e+x", 1, 2 * kEuler + 1, {}},
      {"1E", 0, 0, {"Syntaxfehler in E"}},
      // School names.
      {"arcsin(0,5)", 0, std::atan2(0.5L, std::sqrt(0.75L)), {}},
      {"arccos(0)", 0, Pi / 2, {}},
      {"arctan(1)", 0, std::atan(1.0L), {}},
      {"wurzel(16)", 0, 4, {}},
      {"wurzel(-4)", 0, 0, {"Fehler:neg. Wurzel -4"}},
      {"cot(1)", 0, std::cos(1.0L) / std::sin(1.0L), {}},
      {"cot(0)", 0, 0, {"cot0"}},
      {"arcsin(2)", 0, 0, {"asn2"}},
  };
  for (char dz : {',', '.'}) {
    DezimalzeichenSetzen(dz);
    Parameter("a=1");
    for (const auto& f : faelle) {
      SCOPED_TRACE(std::string(f.term) + " " + dz);
      const std::string term = Utf8ZuCp1252Test(f.term);
      EXPECT_NEAR(static_cast<double>(TermWert(term, f.x)), static_cast<double>(f.erwartet), 1e-15);
      EXPECT_EQ(Meldungen(), f.meldungen);
      // The text form of the evaluator follows the same rules.
      EXPECT_EQ(TermWert(term, f.x), TermWertDirekt(term, f.x));
      Meldungen();
    }
  }
  // A parameter named e takes precedence over Euler's number.
  Parameter("e=5");
  EXPECT_EQ(TermWert("2e", 0), 10);
  EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TermWertTest, BeideDezimalzeichen) {
  for (char dz : {',', '.'}) {
    DezimalzeichenSetzen(dz);
    EXPECT_EQ(TermWert("3,5", 0), 3.5L);
    EXPECT_EQ(TermWert("3.5", 0), 3.5L);
    EXPECT_EQ(TermWert("0,25+0.25", 0), 0.5L);
  }
  // Digit groups are no numbers.
  EXPECT_EQ(TermWert("1.000,5", 0), 0);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Syntaxfehler in 1.000,5"});
}

std::vector<std::string> Mit(std::vector<std::string> v, const std::string& s) {
  v.push_back(s);
  return v;
}

struct MeldeFall {
  const char* term;
  Real erwartet;
  std::vector<std::string> meldungen;
};

TEST_F(TermWertTest, Meldungen) {
  const std::string sieben = "(2|-1 Klammern zu viel!";
  const MeldeFall faelle[] = {
      {"(2+3", 3, std::vector<std::string>(7, sieben)},
      {"1/0", 0, {"Div. durch Null"}},
      {"foo", 0, {"Syntaxfehler in foo"}},
      {"1E5", 100000, {}},
      {"(-8)^(1/3)", 0, {"Fehler in (-8)^(1/3)"}},
      {"10^5000", 0, {"Fehler in 10^5000"}},
      {"exp(20000)+1", 1, {"Fehler in exp(20000)"}},
      {"2*exp(20000)", 0, {"Fehler in exp(20000)"}},
      {"ln(0)", 0, {"Logarithmus von 0"}},
      {"lg(-1)", 0, {"Logarithmus von -1"}},
      {"wur(-4)", 0, {"Fehler:neg. Wurzel -4"}},
      {"asn(2)", 0, {"asn2"}},
      {"acs(-1,5)", 0, {"acs-1,5"}},
      {"0^-1", 0, {"Fehler in 0^-1"}},
      {"(0)^(-1)", 0, {"Fehler in (0)^(-1)"}},
      {"2+3)", 0, Mit(std::vector<std::string>(7, "2+3)|1 Klammern zu viel!"), "Syntaxfehler in 2+3)")},
      {"1/(2-2)+foo", 0, {"Div. durch Null", "Syntaxfehler in foo"}},
      {"1e4000*1e4000", 0, {"Fehler in 1e4000*1e4000"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.term);
    EXPECT_EQ(TermWert(f.term, 0), f.erwartet);
    EXPECT_EQ(Meldungen(), f.meldungen);
  }
  TermWert("1/0", 0);
  EXPECT_EQ(termZustand().LetzterFehler, "Div. durch Null");
  Meldungen();
  EXPECT_GT(termZustand().Fehleranzahl, 20);
  // tan(Pi/2) does not fail: cos is not exactly 0 there.
  EXPECT_GT(std::fabs(TermWert("tan(Pi/2)", 0)), 1e17L);
  EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TermWertTest, UeberlaufInVerkettungMeldetDenPraefix) {
  Parameter("g=1e5000");
  // Unreadable parameters: the leaf reports "Fehler in" with its name, every time.
  EXPECT_EQ(TermWert("g+1", 0), 1);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Fehler in g"});
  Parameter("g=10^5000");
  EXPECT_EQ(TermWert("g+1", 0), 1);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Fehler in g"});
  EXPECT_EQ(termZustand().LetzterFehler, "Fehler in g");
  Parameter("g=10^4932");
  EXPECT_LT(TermWert("1+g*g-g+2", 0), -1e4931L);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Fehler in g*g"});
  EXPECT_EQ(TermWert("g+g+g*0+1", 0), 1);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Fehler in g+g"});
}

TEST_F(TermWertTest, Parameter) {
  EXPECT_EQ(Wert("x+1"), 1);  // no parameter x: x is 0
  Parameter("x=1\r\nx0=0\r\nx'=0");
  EXPECT_EQ(Wert("x+1"), 2);
  EXPECT_EQ(TermWert("x", 5), 5);  // the variable wins over the parameter
  Parameter("a=2-1-1\r\n\r\n  \r\nb=3\r\na=7");
  EXPECT_EQ(Wert("a"), 2);  // split at the first operator; the first entry counts
  EXPECT_EQ(Wert("a*b"), 6);
  EXPECT_EQ(ui.Feld, "a=2-1-1\r\nb=3\r\na=7");  // empty lines leave the field
  Parameter("x=abc");
  EXPECT_THROW(Wert("1"), std::exception);
  EXPECT_EQ(WertOderNull("1"), 0);
  Parameter("c=2^10 d=(1+2)*3");  // blank-separated entries work as well
  EXPECT_EQ(Wert("c+d"), 1033);
  EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TermWertTest, ParameterlisteAendertGebundeneTerme) {
  EXPECT_EQ(TermWert("a*x", 2), 0);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Syntaxfehler in a"});
  Parameter("a=3");
  EXPECT_EQ(TermWert("a*x", 2), 6);
  Parameter("a=4");
  EXPECT_EQ(TermWert("a*x", 2), 8);
  DezimalzeichenSetzen('.');
  Parameter("a=1,5");
  EXPECT_EQ(TermWert("a*x", 2), 3);
  EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TermWertTest, WechselndeParameterlistenGebenJeweilsIhreWerte) {
  // A redraw sets one list per curve and comes back to each: every term answers for the list
  // set now, also when it was bound under that list before, under lists of another value text,
  // another order, a name missing, the name e as parameter or as Euler's number, and the other
  // decimal separator.
  struct Fall {
    const char* liste;
    Real ax, be, eins, zahl;  // a*x^3+b*x at 2, e*b, a-a+1, 1,5
  };
  const Fall faelle[] = {
      {" a=1/3 b=-3 ", 8.0L / 3 - 6, std::exp(1.0L) * -3, 1, 1.5L},
      {" a=2/3 b=-3 ", 16.0L / 3 - 6, std::exp(1.0L) * -3, 1, 1.5L},
      {" b=5 a=1 ", 8 + 10, std::exp(1.0L) * 5, 1, 1.5L},
      {" a=1/3 b=-3 e=2 ", 8.0L / 3 - 6, -6, 1, 1.5L},
      {" a=1/3 b=-30 ", 8.0L / 3 - 60, std::exp(1.0L) * -30, 1, 1.5L},
      {" a=1/3 b=-3 ", 8.0L / 3 - 6, std::exp(1.0L) * -3, 1, 1.5L},
  };
  for (int runde = 0; runde < 3; ++runde) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(f.liste) + " Runde " + std::to_string(runde));
      termZustand().ParameterlisteSetzen(f.liste);
      EXPECT_NEAR(static_cast<double>(TermWert("a*x^3+b*x", 2)), static_cast<double>(f.ax), 1e-12);
      Real ys[2];
      const Real xs[2] = {2, 2};
      EXPECT_EQ(TermWerteVorab("a*x^3+b*x", xs, ys, 2), 2u);
      EXPECT_NEAR(static_cast<double>(ys[1]), static_cast<double>(f.ax), 1e-12);
      EXPECT_NEAR(static_cast<double>(Wert("e*b")), static_cast<double>(f.be), 1e-12);
      EXPECT_EQ(Wert("a-a+1"), f.eins);
      EXPECT_EQ(Wert("1,5"), f.zahl);
    }
  }
  // A list without the name: the term reports again instead of keeping an old value.
  termZustand().ParameterlisteSetzen(" b=1 ");
  EXPECT_EQ(TermWert("a*x^3+b*x", 2), 2);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Syntaxfehler in a"});
  DezimalzeichenSetzen('.');
  termZustand().ParameterlisteSetzen(" a=1/3 b=-3 ");
  EXPECT_EQ(Wert("1,5"), 1.5L);  // the other separator is still read
  EXPECT_EQ(Wert("2.5"), 2.5L);
}

TEST_F(TermWertTest, TermUndParameterTeilt) {
  std::string term;
  TermUndParameter("a*x^2+b  a=2 b=-1", term);
  EXPECT_EQ(term, "a*x^2+b");
  EXPECT_EQ(termZustand().Parameterliste(), " a=2 b=-1 ");
  EXPECT_EQ(TermWert(term, 3), 17);
  TermUndParameter("x^2", term);
  EXPECT_EQ(term, "x^2");
  EXPECT_EQ(termZustand().Parameterliste(), " a=2 b=-1 ");
  // One blank only: the whole line is the term, the list stays.
  TermUndParameter("a*x^3+b*x a=1/3", term);
  EXPECT_EQ(term, "a*x^3+b*x a=1/3");
  EXPECT_EQ(termZustand().Parameterliste(), " a=2 b=-1 ");
}

TEST_F(TermWertTest, Ableitung) {
  EXPECT_NEAR(static_cast<double>(Ableitungswert("x^2", 3)), 6, 1e-9);
  EXPECT_NEAR(static_cast<double>(Ableitungswert("sin(x)", 0)), 1, 1e-9);
}

TEST_F(TermWertTest, FehlerAusloesenKuerztLetztenFehler) {
  termZustand().LetzterFehler = std::string(300, 'a');
  EXPECT_THROW(FehlerAusloesen("Potenzieren"), MathFehler);
  const std::string& l = termZustand().LetzterFehler;
  EXPECT_LT(l.size(), 256u);
  EXPECT_EQ(l.substr(0, 2), "..");
  EXPECT_EQ(l.substr(l.size() - 12), " Potenzieren");
}

TEST_F(TermWertTest, GrosseTermeOhneStapelueberlauf) {
  std::string summe = "1";
  for (int i = 0; i < 100000; ++i) summe += "+1";
  EXPECT_EQ(TermWert(summe, 0), 100001);

  std::string klammern = std::string(100000, '(') + "7" + std::string(100000, ')');
  EXPECT_EQ(TermWert(klammern, 0), 7);

  // Nested operators go deeper than any stack would: reported, never a crash.
  std::string tief;
  for (int i = 0; i < 100000; ++i) tief += "1+(";
  tief += "1" + std::string(100000, ')');
  Real v = TermWert(tief, 0);
  auto m = Meldungen();
  for (auto& z : m) z = z.substr(0, 40);
  ASSERT_EQ(m.size(), 1u) << m[0] << "\n" << m[1];
  EXPECT_EQ(m[0].rfind("Fehler in ", 0), 0u);
  EXPECT_GT(v, 400);

  std::string minus;
  for (int i = 0; i < 100000; ++i) minus += "(-";
  minus += "1" + std::string(100000, ')');
  TermWert(minus, 0);
  EXPECT_EQ(Meldungen().size(), 1u);

  std::string offen = std::string(100000, '(') + "1";
  EXPECT_EQ(TermWert(offen, 0), 0);
  EXPECT_EQ(Meldungen().size(), 7u);
}

TEST_F(TermWertTest, Vorbereitung) {
  const std::pair<const char*, const char*> faelle[] = {
      {"sqrt(16)+cbrt(27)+round(2.5)", "wur(16)+cbw(27)+rou(2.5)"},
      {"sin(45°)", "sin(45*Pi/180)"},
      {"sqrt 2", "sqrt2"},
      {"2 x", "2*x"},
      {"x2", "x2"},
      {"3(x+1)", "3*(x+1)"},
      {"(x+1)(x-1)", "(x+1)*(x-1)"},
      {"2sin(x)", "2*sin(x)"},
      {"sin2x", "sin2*x"},
      {"1E5", "1E5"},
      {"1,5e-4x", "1,5e-4*x"},
      {"2e", "2*e"},
      {"2e+x", "2*e+x"},
      {"x1e5", "x1*e5"},
      {"si_1e5", "si_1*e5"},
      {"x(x+1)", "x(x+1)"},
      {")2", ")*2"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(Termvorbereitung(Utf8ZuCp1252Test(ein)), Utf8ZuCp1252Test(aus));
}

// Random terms from the term alphabet: the translated evaluator must give the same value
// (bit for bit) and the same reports as the evaluator that works on the text itself.
TEST_F(TermWertTest, GleichesErgebnisWieDirekteAuswertung) {
  std::mt19937 zufall(12345);
  const char* bausteine[] = {"x", "2", "3,5", "0", "Pi", "a", "b", "q", "(", ")", "+", "-", "*", "/", ":", "^",
                             "sin(", "ln(", "wur(", "tan(", "abs(", "int(", "cbw(", "1e", "(-", "·",
                             " ", "sqrt", "cbrt (", "-", "1'1/2", "'", "1E-3", "2e+1", "e", "E", "+",
                             "()", ")2", "arcsin(", "wurzel(", "cot(", "^-", "*-", "/+"};
  Parameter("a=2 b=1/0 q=10^4000");
  for (int n = 0; n < 3000; ++n) {
    std::string t;
    int laenge = 1 + static_cast<int>(zufall() % 12);
    for (int i = 0; i < laenge; ++i) t += Utf8ZuCp1252Test(bausteine[zufall() % std::size(bausteine)]);
    for (Real x : {0.0L, 1.5L, -2.0L}) {
      SCOPED_TRACE(t);
      termZustand().LetzterFehler.clear();
      Real a = TermWert(t, x);
      auto ma = Meldungen();
      std::string la = termZustand().LetzterFehler;
      termZustand().LetzterFehler.clear();
      Real b = TermWertDirekt(t, x);
      auto mb = Meldungen();
      ASSERT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << static_cast<double>(a) << " " << static_cast<double>(b);
      ASSERT_EQ(ma, mb);
      ASSERT_EQ(la, termZustand().LetzterFehler);
    }
  }
}

}  // namespace

namespace {
bool GleicheBits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

// Machine code and interpreter must agree bit for bit, and the code must give up (so the
// interpreter reports) exactly where the interpreter reports. The batch entry must give the
// same values and the same reports in the same order as one call per sample.
TEST_F(TermWertTest, MaschinencodeWieInterpreter) {
  std::mt19937 zufall(777);
  const char* bausteine[] = {"x", "2", "0,5", "1e", "Pi", "+", "-", "*", "/", "^", "^2", "^3", "^-1", "^0", "sin(",
                             "cos(", "tan(", "exp(", "ln(", "lg(", "lb(", "wur(", "abs(", "sgn(", "int(", "rou(",
                             "atn(", "si_(", "ta_(", "(", ")", "x^4", "1/(x-1)", "3", "^202", "^220", "^-x", "*-",
                             "--", "1E-3", "2,5e+2", "e", "arctan(", "wurzel(", "cot(", ")3"};
  // Give-up points scattered through a sweep, so batch runs end and restart everywhere; inf
  // and NaN only the single calls may take.
  std::vector<Real> xs;
  for (int i = 0; i <= 30; ++i) xs.push_back(-3 + i / 5.0L);
  const Real besondere[] = {0.0L, 1.0L, -1.0L, 0.37L, -2.5L, 1e-16L, 700.0L, -12000.0L, 1e19L, INFINITY, NAN};
  for (size_t i = 0; i < std::size(besondere); ++i) xs.insert(xs.begin() + static_cast<long>(i * 3), besondere[i]);
  std::vector<Real> ys(xs.size());
  // Every function the machine code may emit, on its own (a random term rarely holds one with
  // x inside its brackets), also one added to the table later; then random terms.
  std::vector<std::string> terme;
  for (int i = 0; i < FunktionenAnzahl(); ++i)
    if (FunktionNr(i).jit != kJitKeine)
      for (const char* argument : {"(x)", "(x*x-2)", "(-x)"}) terme.push_back(FunktionNr(i).name + std::string(argument));
  for (int n = 0; n < 4000; ++n) {
    std::string t;
    int laenge = 1 + static_cast<int>(zufall() % 10);
    for (int i = 0; i < laenge; ++i) t += bausteine[zufall() % std::size(bausteine)];
    terme.push_back(t);
  }
  for (const std::string& t : terme) {
    SCOPED_TRACE(t);
    // One call per sample, interpreter only and with machine code.
    std::vector<Real> soll(xs.size());
    std::vector<std::vector<std::string>> sollMeldungen(xs.size());
    for (bool jit : {false, true}) {
      JitErlauben(jit);
      TermCacheLeeren();
      for (size_t i = 0; i < xs.size(); ++i) {
        Real a = TermWert(t, xs[i]);
        auto ma = Meldungen();
        if (!jit) {
          soll[i] = a;
          sollMeldungen[i] = ma;
        } else {
          ASSERT_TRUE(GleicheBits(a, soll[i])) << "x=" << static_cast<double>(xs[i]) << ": "
                                               << static_cast<double>(a) << " " << static_cast<double>(soll[i]);
          ASSERT_EQ(ma, sollMeldungen[i]);
        }
      }
    }
    std::vector<std::string> alleMeldungen;
    for (const auto& m : sollMeldungen) alleMeldungen.insert(alleMeldungen.end(), m.begin(), m.end());

    // The batch, on a fresh cache and again on a bound term.
    for (int lauf = 0; lauf < 2; ++lauf) {
      if (lauf == 0) TermCacheLeeren();
      std::fill(ys.begin(), ys.end(), -7.0L);
      TermWerte(t, xs.data(), ys.data(), xs.size());
      ASSERT_EQ(Meldungen(), alleMeldungen);
      for (size_t i = 0; i < xs.size(); ++i)
        ASSERT_TRUE(GleicheBits(ys[i], soll[i])) << "x=" << static_cast<double>(xs[i]) << ": "
                                                 << static_cast<double>(ys[i]) << " " << static_cast<double>(soll[i]);
    }
    // The silent prefix: nothing reported, and it ends at the latest where a report is due.
    TermCacheLeeren();
    size_t k = TermWerteVorab(t, xs.data(), ys.data(), xs.size());
    ASSERT_TRUE(Meldungen().empty());
    for (size_t i = 0; i < k; ++i) {
      ASSERT_TRUE(sollMeldungen[i].empty());
      ASSERT_TRUE(GleicheBits(ys[i], soll[i]));
    }
  }
  JitErlauben(true);
}

// The plot's derivative samples: the batch gives Ableitungswert's bits and reports.
TEST_F(TermWertTest, AbleitungswerteWieEinzeln) {
  const char* terme[] = {"x^3-2x", "1/x", "ln(x)", "exp(x^2)", "sin(Pi*x)+x/(x-1)", "wur(x)", "int(x)*x"};
  std::vector<Real> xs;
  for (int i = 0; i <= 400; ++i) xs.push_back(-4 + i / 50.0L);
  xs.push_back(110);  // exp(x^2) overflows there
  for (const char* t : terme) {
    SCOPED_TRACE(t);
    std::vector<Real> soll;
    std::vector<std::string> sollMeldungen;
    for (Real x : xs) {
      soll.push_back(Ableitungswert(t, x));
      for (const auto& m : Meldungen()) sollMeldungen.push_back(m);
    }
    std::vector<Real> ys(xs.size());
    std::vector<std::string> meldungen;
    for (size_t i = 0; i < xs.size();) {
      i += AbleitungswerteVorab(t, xs.data() + i, ys.data() + i, xs.size() - i);
      EXPECT_TRUE(Meldungen().empty());
      if (i < xs.size()) {
        ys[i] = Ableitungswert(t, xs[i]);
        for (const auto& m : Meldungen()) meldungen.push_back(m);
        ++i;
      }
    }
    EXPECT_EQ(meldungen, sollMeldungen);
    for (size_t i = 0; i < xs.size(); ++i) ASSERT_TRUE(GleicheBits(ys[i], soll[i])) << static_cast<double>(xs[i]);
  }
}
}  // namespace

namespace {
TEST_F(TermWertTest, GemischteZahlen) {
  const std::pair<const char*, const char*> faelle[] = {
      {"1'1/2+4'5/22", "(3/2)+(93/22)"},
      {"-2'1/3", "-(7/3)"},
      {"2 ' 1 / 4x", "(9/4)*x"},
      {"3'0/1", "(3)"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(Termvorbereitung(ein), aus);
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_NEAR(static_cast<double>(Wert("1'1/2+4'5/22")), 126.0 / 22, 1e-15);
  // An apostrophe without digits around it is the term "+": reported, and the name fails.
  EXPECT_EQ(Termvorbereitung("x'"), "x(0)");
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Syntaxfehler in +"});
  EXPECT_EQ(TermWert("x'", 0), 0);
  EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Syntaxfehler in +", "Syntaxfehler in x(0)"}));
  // Sub-terms are prepared again: a spelling that blanks hid counts there, not in the whole.
  EXPECT_EQ(TermWert("1+sqrt (4)", 0), 3);
  EXPECT_EQ(TermWert("sqrt (4)", 0), 0);
  EXPECT_EQ(TermWert("-sqrt (4)", 0), -2);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{"Syntaxfehler in sqrt(4)"});
  // The preparation reports belong to every evaluation of the term.
  TermWert("x'", 0);
  EXPECT_EQ(Meldungen().size(), 2u);
  // A malformed parameter x must not throw out of the evaluator.
  Parameter("x=abc");
  EXPECT_NO_THROW(TermWert("1'1/2", 0));
}

TEST_F(TermWertTest, PrimzahlFunktion) {
  EXPECT_EQ(Wert("PrZ(2^16)"), 821641);
  EXPECT_EQ(Wert("PrZ(1)"), 2);
  // The argument is Wert(rest): the parameter x, not the variable.
  Parameter("x=3");
  EXPECT_EQ(TermWert("PrZ(x)", 100), 5);
  EXPECT_TRUE(Meldungen().empty());
}
}  // namespace
