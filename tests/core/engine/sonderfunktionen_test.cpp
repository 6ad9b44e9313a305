// Special functions as the term engine offers them, their defaults and reports,
// Simpson integration and the numeric helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"

namespace {

class Sonderfunktionen : public ::testing::Test {
protected:
  ProtokollOberflaeche ui;

  void SetUp() override {
    OberflaecheSetzen(&ui);
    TermZustandZuruecksetzen();
    DezimalzeichenSetzen('.');
    TermCacheLeeren();
    ui.Protokoll.clear();
    Parameter("");
  }
  void TearDown() override { OberflaecheSetzen(nullptr); }

  void Parameter(const std::string& feld) {
    ui.Feld = feld;
    ParameterlisteAufbauen();
  }
};

// |ist - soll| within tol, relative to |soll| once that exceeds 1.
void Nahe(Real ist, Real soll, Real tol, const std::string& was) {
  const Real grenze = tol * std::max<Real>(1, std::fabs(soll));
  EXPECT_LE(std::fabs(ist - soll), grenze) << was << ": " << static_cast<double>(ist) << " statt "
                                           << static_cast<double>(soll);
}

// ---- through the evaluator: value and report -------------------------------

struct TermFall {
  const char* parameter;  // the calculator's parameter field, lines CR LF
  const char* term;
  Real wert;
  Real toleranz;
  const char* meldung;  // expected LetzterFehler; "" = no report at all
};

const TermFall kTermFaelle[] = {
    {"", "fak(15)", 1307674368000.0L, 0, ""},
    {"", "fak(0)", 1, 0, ""},
    {"", "fak(-3)", 1, 0, ""},
    {"", "fak(2.5)", 3.75L, 0, ""},
    {"", "fak(1754)", 1.979261890105010055e4930L, 1e-17L, ""},
    {"", "fak(1755)", 0, 0,
     "Fehler: Fakultät wurde zwar berechnet:\r\nfak(1755)=3.473605E4933\r\n"
     "Aber der Wert ist zum Weiterrechnen zu groß."_cp},
    {"", "fak(10^9)", 0, 0,
     "Fehler: Fakultät wurde zwar berechnet:\r\nfak(1000000000)=9.904627E8565705522\r\n"
     "Aber der Wert ist zum Weiterrechnen zu groß."_cp},

    {"n=49", "nue(6)", 13983816, 0, ""},
    {"n=49", "nue(49)", 1, 0, ""},
    {"n=49", "nue(50)", 0, 0, ""},
    {"n=49", "nue(0)", 1, 0, ""},
    {"n=49", "nue(-1)", 0, 0, ""},  // fewer than none cannot be chosen
    {"n=49", "nue(-0.5)", 0, 0, ""},
    // Rounded at every level: 47/0.5 -> 94, 94*48/1.5 = 3008, 3008*49/2.5 = 58956.8 -> 58957.
    {"n=49", "nue(2.5)", 58957, 0, ""},
    // 10^301026 overflows long before the end; the recursion depth is no issue.
    {"n=1000000", "nue(500000)", 0, 0, "Fehler in nue(500000)"},
    {"n=1000000000", "nue(999999999)", 1e9L, 0, ""},
    // Levels (0.5, 0.75) -> 2, (1.5, 1.75) -> 2, then every level rounds back to 2.
    {"n=1000000000.75", "nue(1000000000.5)", 2, 0, ""},

    {"n=49\r\np=1/6", "Bin(6)", 0.1180115782446965261619566L, 1e-17L, ""},
    {"n=5\r\np=1", "Bin(6)", 0, 0, ""},  // more hits than trials: impossible
    {"n=5\r\np=1/2", "Bin(-1)", 0, 0, ""},
    {"n=5\r\np=0", "Bin(-1)", 0, 0, ""},
    {"n=5\r\np=1/2", "Bin(5)", 1.0L / 32, 0, ""},

    {"n=50\r\np=1/6", "BiS(-1)", 0, 0, ""},
    {"n=50\r\np=1/6", "BiS(2)", 0.006593089147030335715517755L, 1e-17L, ""},
    {"n=50\r\np=1/6", "BiS(10)", 0.7986297893806665920783357L, 1e-17L, ""},
    {"n=50\r\np=1/6", "BiS(10.5)", 0.7986297893806665920783357L, 1e-17L, ""},  // half to even
    {"n=50\r\np=1/6", "BiS(n)", 1, 1e-15L, ""},
    {"n=50\r\np=1/6", "BiS(10^9)", 1, 1e-15L, ""},
    {"n=1000000\r\np=1/2", "BiS(500000)", 0, 0, "Fehler in BiS(500000)"},

    {"", "Phi(1)", 0.682689492137085897L, 1e-12L, ""},
    {"", "Phi(-1)", -0.682689492137085897L, 1e-12L, ""},
    {"", "GSU(1.96)", 0.975002104851779564L, 1e-12L, ""},
    {"", "GSU(0)", 0.5L, 0, ""},
    {"", "GSU(-12)", 0, 0, ""},
    {"", "Phi(-12)", -1, 0, ""},
    {"", "Phi(11)", 1, 0, ""},
    {"", "GSU(10.5)", 1, 0, ""},

    {"a=1", "AGM(6)", 2.95132874239057276L, 1e-17L, ""},
    {"a=1", "AGM(-1)", 0, 0, ""},
    {"a=1", "AGM(0)", 0, 1e-12L, ""},
    // Far beyond the reach of the absolute stop test 1e-12; must still end.
    {"a=1", "AGM(10^30)", 2.229223055945383248475e28L, 1e-16L, ""},
    {"a=-1", "AGM(2)", 0, 0, "Fehler in AGM(2)"},

    {"", "lam(1)", 0.567143290409783873L, 1e-17L, ""},
    {"", "Lam(1)", 0.567143290409783873L, 1e-17L, ""},
    {"", "lam(0)", 0, 1e-17L, ""},
    {"", "lam(-0.2)", -0.259171101819073764L, 1e-15L, ""},
    {"", "Lam(-0.2)", -2.542641357773526333L, 1e-15L, ""},
    {"", "lam(-exp(-1))", -1, 0, ""},
    {"", "Lam(-exp(-1))", -1, 0, ""},
    {"", "lam(-1)", 0, 0, "In Lambert'sche W-Funktion muß x < -1/e sein: Hier x=-1"_cp},
    {"", "Lam(-1)", 0, 0, "In Lambert'sche W-Funktion muß x < -1/e sein: Hier x=-1"_cp},
    // The absolute stop test cannot be met for large x: accurate value, yet the report.
    {"", "lam(10^5)", 9.28457142862210898L, 1e-17L, "Die Lambertsche Funktion ist möglicherweise ungenau!"_cp},
    {"", "lam(10^100)", 224.843106445118501539L, 1e-17L, "Die Lambertsche Funktion ist möglicherweise ungenau!"_cp},
    {"", "lam(10^4000)", 9201.21328134343390204L, 1e-17L, "Die Lambertsche Funktion ist möglicherweise ungenau!"_cp},
};

TEST_F(Sonderfunktionen, WertUndMeldungImTerm) {
  for (const TermFall& f : kTermFaelle) {
    SetUp();
    Parameter(f.parameter);
    const Real w = Wert(f.term);
    Nahe(w, f.wert, f.toleranz, f.term);
    EXPECT_EQ(termZustand().LetzterFehler, f.meldung) << f.term;
    if (*f.meldung == 0) {
      EXPECT_EQ(termZustand().Fehleranzahl, 0) << f.term;
    }
  }
}

// A missing parameter is created with its default, reported, and appended to the
// field; n comes before p, and BiS's n is 50, not 49.
TEST_F(Sonderfunktionen, ParameterMitVorgabeBeimErstenAufruf) {
  struct Fall {
    const char* term;
    std::vector<std::string> hinweise;
    const char* feld;
  };
  const Fall faelle[] = {
      {"Bin(6)",
       {"Hinweis: Neuen Parameter gesetzt:n=49", "Hinweis: Neuen Parameter gesetzt:p=1/6"},
       "x=1\r\nn=49\r\np=1/6"},
      {"BiS(3)",
       {"Hinweis: Neuen Parameter gesetzt:n=50", "Hinweis: Neuen Parameter gesetzt:p=1/6"},
       "x=1\r\nn=50\r\np=1/6"},
      {"nue(6)", {"Hinweis: Neuen Parameter gesetzt:n=49"}, "x=1\r\nn=49"},
      {"AGM(6)", {"Hinweis: Neuen Parameter gesetzt:a=1"}, "x=1\r\na=1"},
  };
  for (const Fall& f : faelle) {
    SetUp();
    ui.Protokoll.clear();
    Parameter("x=1");
    const Real erster = Wert(f.term);
    EXPECT_EQ(ui.Protokoll, f.hinweise) << f.term;
    EXPECT_NE(ui.Feld.find(f.feld), std::string::npos) << f.term << ": " << ui.Feld;
    // The second use finds the parameters and gives the same value silently.
    ui.Protokoll.clear();
    EXPECT_EQ(Wert(f.term), erster) << f.term;
    EXPECT_TRUE(ui.Protokoll.empty()) << f.term;
  }
}

// An existing parameter is used as it is, even if it differs from the default.
TEST_F(Sonderfunktionen, VorhandenerParameterGilt) {
  Parameter("n=10\r\np=1/2");
  Nahe(Wert("Bin(5)"), 252.0L / 1024, 1e-18L, "Bin(5)");
  Nahe(Wert("BiS(10)"), 1, 1e-18L, "BiS(10)");
  Nahe(Wert("nue(3)"), 120, 0, "nue(3)");
  EXPECT_TRUE(ui.Protokoll.empty());
}

// "fak" and the other functions with a parameter read x from the parameter list,
// not from the plotted variable.
TEST_F(Sonderfunktionen, ArgumentAusWertNichtAusX) {
  Parameter("x=4");
  EXPECT_EQ(TermWert("fak(x)", 3), 24);
  Nahe(TermWert("lam(x)", 1), 0.567143290409783873L, 1e-17L, "lam(x)");  // lam takes the plotted x
}

// ---- bad input never hangs --------------------------------------------------

TEST_F(Sonderfunktionen, SchlechteEingabenEndenRasch) {
  struct Fall {
    const char* parameter;
    const char* term;
  };
  const Fall faelle[] = {
      {"", "fak(10^9)"},          {"", "fak(10^4000)"},
      {"n=1000000", "nue(500000)"}, {"n=10^4000", "nue(10^3999)"},
      {"", "lam(-1)"},           {"", "Lam(-10^-13)"},
      {"a=1", "AGM(-1)"},        {"a=10^4000", "AGM(0)"},
      {"n=50\r\np=1/6", "BiS(10^9)"}, {"n=50\r\np=1/6", "BiS(10^30)"},
      {"n=10^9\r\np=1/6", "BiS(10^9)"},
  };
  for (const Fall& f : faelle) {
    SetUp();
    Parameter(f.parameter);
    const std::clock_t start = std::clock();  // processor time: immune to a busy machine
    WertOderNull(f.term);
    const double sekunden = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_LT(sekunden, 2.0) << f.term;
  }
}

// ---- direct operations -------------------------------------------------------

TEST_F(Sonderfunktionen, NUeberKGrenzfaelle) {
  // Deep integer recursion takes the short side.
  EXPECT_EQ(NUeberK(999999999, 1e9L), 1e9L);
  Nahe(NUeberK(1e18L - 2, 1e18L), (1e18L - 1) * 5e17L, 1e-18L, "n=1e18, k=1e18-2");
  // Beyond 2^64 the levels k-1, k-2, ... are no longer distinct numbers.
  EXPECT_THROW(NUeberK(1e30L, 1e31L), MathFehler);
  // Non-integral arguments that neither settle nor overflow fail like an exhausted stack.
  termZustand().LetzterFehler.clear();
  EXPECT_THROW(NUeberK(1e9L + 0.5L, 1e9L + 2), MathFehler);
  EXPECT_NE(termZustand().LetzterFehler.find("n_ueber_k("), std::string::npos);
  EXPECT_THROW(NUeberK(std::nanl(""), 5), MathFehler);
}

TEST_F(Sonderfunktionen, StirlingTextMitDezimalzeichen) {
  DezimalzeichenSetzen('.');
  EXPECT_EQ(StirlingText(1754), "1.979262E4930");
  DezimalzeichenSetzen(',');
  EXPECT_EQ(StirlingText(1754), "1,979262E4930");
  EXPECT_EQ(StirlingText(1755), "3,473605E4933");
}

TEST_F(Sonderfunktionen, IntegralNachSimpson) {
  struct Fall {
    const char* term;
    long n;
    Real u, o, wert;
    bool meldung;
  };
  const Fall faelle[] = {
      {"x^2", 2, 0, 3, 9, false},  // exact for polynomials up to degree 3
      {"x^3", 4, -1, 1, 0, false},
      {"x^3-x", 6, 2, -1, -2.25L, false},  // reversed bounds change the sign
      {"x", -2, 0, 1, 0, false},
      {"1", 0, 0, 1, 0, true},
      {"10^4000", 2, 0, 1e4000L, 0, true},  // the weighted sum overflows
  };
  for (const Fall& f : faelle) {
    ui.Protokoll.clear();
    Nahe(Integral(f.term, f.n, f.u, f.o), f.wert, 1e-18L, f.term);
    const std::vector<std::string> soll =
        f.meldung ? std::vector<std::string>{"Hinweis: Integral kann nicht berechnet werden!"}
                  : std::vector<std::string>{};
    EXPECT_EQ(ui.Protokoll, soll) << f.term;
  }
}

TEST_F(Sonderfunktionen, LnMeldetKleineWerte) {
  struct Fall {
    Real v, wert;
    const char* meldung;
  };
  const Fall faelle[] = {
      {0, 0, "Logarithmus von 0"},
      {1e-16L, 0, "Logarithmus von 1E-16"},
      {-2, 0, "Logarithmus von -2"},
      {std::exp(1.0L), 1, ""},
      {1e-15L, -34.53877639491068526L, ""},
  };
  for (const Fall& f : faelle) {
    termZustand().LetzterFehler.clear();
    Nahe(Ln(f.v), f.wert, 1e-17L, "Ln");
    EXPECT_EQ(termZustand().LetzterFehler, f.meldung);
  }
}

TEST_F(Sonderfunktionen, LambertWErfuelltSeineGleichung) {
  const Real xs[] = {-0.36L, -0.3L, -0.1L, -1e-6L, -1e-11L, 0.5L, 3, 700};
  for (Real x : xs) {
    for (LambertZweig z : {LambertZweig::Haupt, LambertZweig::Unten}) {
      const Real w = LambertW(z, x);
      Nahe(w * std::exp(w), x, 1e-14L, "w*e^w");
      if (x < 0) {
        EXPECT_EQ(w >= -1, z == LambertZweig::Haupt) << static_cast<double>(x);
      }
    }
  }
}

TEST_F(Sonderfunktionen, Hilfsfunktionen) {
  struct Negativ {
    Real v, danach;
    bool negativ;
  };
  for (const Negativ& f : {Negativ{-1e-13L, 0, false}, Negativ{1e-13L, 0, false}, Negativ{-1e-11L, -1e-11L, true},
                           Negativ{-3, -3, true}, Negativ{2, 2, false}}) {
    Real v = f.v;
    EXPECT_EQ(IstNegativ(v), f.negativ) << static_cast<double>(f.v);
    EXPECT_EQ(v, f.danach);
  }

  struct Runden {
    Real v, eps, danach;
  };
  for (const Runden& f : {Runden{2.9999999999999L, 1e-12L, 3}, Runden{-2.9999999999999L, 1e-12L, -3},
                          Runden{4.0000000000001L, 1e-12L, 4}, Runden{2.5L, 1e-12L, 2.5L},
                          Runden{2.99999L, 1e-12L, 2.99999L}, Runden{0, 1e-12L, 0}}) {
    Real v = f.v;
    GanzzahlRunden(v, f.eps);
    EXPECT_EQ(v, f.danach) << static_cast<double>(f.v);
  }

  EXPECT_EQ(WurzelOderNull(1e-13L), 0);
  EXPECT_EQ(WurzelOderNull(-1e-13L), 0);
  EXPECT_EQ(WurzelOderNull(6.25L), 2.5L);
  EXPECT_THROW(WurzelOderNull(-1), MathFehler);

  EXPECT_EQ(GaussKlammer(-4.1L), -5);
  EXPECT_EQ(GaussKlammer(4.9L), 4);
  EXPECT_EQ(GaussKlammer(-4), -4);

  EXPECT_EQ(ArcCos(-1), Pi);
  Nahe(ArcCos(0.5L), Pi / 3, 1e-18L, "ArcCos(0.5)");
  EXPECT_THROW(ArcCos(1.5L), MathFehler);

  Real c1, c2, c3;
  Kreuzprodukt(c1, c2, c3, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(c1, -3);
  EXPECT_EQ(c2, 6);
  EXPECT_EQ(c3, -3);

  EXPECT_EQ(Maximum(-2, -3), -2);
  EXPECT_EQ(Signum(0), 1);
  EXPECT_EQ(Signum(-1e-30L), -1);
}

// Phi and GSU integrate a term text with 1000 Simpson steps; the evaluator's
// cache of parsed terms must keep one call below a millisecond. Processor time,
// so that a busy machine does not fail the test.
TEST_F(Sonderfunktionen, PhiUnterEinerMillisekunde) {
  constexpr int kAufrufe = 300;
  Real summe = 0;
  const std::clock_t start = std::clock();
  for (int i = 0; i < kAufrufe; ++i) summe += Phi(0.01L * i);
  const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kAufrufe;
  std::cout << "Phi: " << ms << " ms je Aufruf\n";
  RecordProperty("phi_ms_je_aufruf", std::to_string(ms));
  EXPECT_GT(summe, 0);
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(ms, 1.0);
#endif
}

}  // namespace
