#include "linalg/lgs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

class LgsTest : public AufgabenTest {
protected:
  // Runs the solver on the field as "Rechnen" does (or as the menu item `menue`).
  void Rechne(std::vector<std::string> feld, const std::string& menue = "") {
    f.Feld = std::move(feld);
    f.Aufgabencode = 21;
    if (menue.empty())
      RechnenKlick(f);
    else
      MenuepunktKlick(f, menue);
  }
  const std::vector<std::string>& Hinweise() const { return o.hinweise; }
};

TEST_F(LgsTest, BeispieleDesMenuesWerdenGeschriebenUndGerechnet) {
  struct Fall {
    const char* menue;
    std::vector<std::string> loesung;  // the solution lines, in the order of the unknowns
    std::vector<std::string> probe;    // the check lines
  };
  // Exact elimination: the decimals are the fractions correctly rounded to their last digit.
  const Fall faelle[] = {
      {"LinGlZweiMalZwei",
       {"x1=-46/11                        =-4,181 818 181 818 181 818",
        "x2=-47/11                        =-4,272 727 272 727 272 727"},
       {"o.K.  Probe mit Lösung (-46/11;-47/11)"_cp}},
      {"LinGlDreiMalDrei",
       {"x1=-115/144                      =-0,798 611 111 111 111 111", "x2=-13/8                         =-1,625",
        "x3=233/144                       =1,618 055 555 555 555 556"},
       {"o.K.  Probe mit Lösung (-115/144;-13/8;233/144)"_cp}},
      {"BeispielLSG331",
       {"x1=5 -2*x3", "x2=-2 +1/2*x3", "x3 beliebig"},
       {"o.K.  Probe mit Lösung (5;-2;0)"_cp, "o.K.  Probe(Variation mit x3) mit Lösung (3;-3/2;1)"_cp}},
      {"BeispielLGS541",
       {"x1=2689/1800  +3*x5              =1,493 888 888 888 888 889 +3*x5",
        "x2=889/1800   +2*x5              =0,493 888 888 888 888 889 +2*x5",
        "x3=571/900    +2*x5              =0,634 444 444 444 444 444 +2*x5",
        "x4=871/900    +3*x5              =0,967 777 777 777 777 778 +3*x5", "x5 beliebig"},
       {"o.K.  Probe mit Lösung (2689/1800;889/1800;571/900;871/900;0)"_cp,
        "o.K.  Probe(Variation mit x5) mit Lösung (8089/1800;4489/1800;2371/900;3571/900;1)"_cp}},
      {"BeispielAchtMalAcht",
       {"x1=0 +10/27*x8", "x2=0 +25/27*x8", "x3=0 +11/27*x8", "x4=0 +2/27*x8", "x5=0 +1/9*x8", "x6=0 +13/27*x8",
        "x7=0 +1/27*x8", "x8 beliebig"},
       {"o.K.  Probe mit Lösung (0;0;0;0;0;0;0;0)"_cp,
        "o.K.  Probe(Variation mit x8) mit Lösung (10/27;25/27;11/27;2/27;1/9;13/27;1/27;1)"_cp}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.menue);
    f = Aufgabenfenster();
    MenuepunktKlick(f, fall.menue);
    EXPECT_EQ(f.Aufgabencode, 21);
    EXPECT_TRUE(Zeile("*    Jetzt auf \"Rechne Lin. Gl.-System\" klicken *"));
    Rechne(f.Feld);
    std::vector<std::string> loesung = Beginnend("x");
    EXPECT_EQ(loesung, fall.loesung);
    std::vector<std::string> probe = Beginnend("o.K.");
    const std::vector<std::string> falsch = Beginnend("!!!");
    EXPECT_EQ(probe, fall.probe) << Feldtext();
    EXPECT_TRUE(falsch.empty());
  }
  // An example never goes into a field that is not empty.
  f.Feld = {"n=2"};
  MenuepunktKlick(f, "LinGlZweiMalZwei");
  EXPECT_EQ(f.Feld, std::vector<std::string>{"n=2"});
  EXPECT_EQ(o.meldungen, std::vector<std::string>{"Zuerst \"Alles löschen\"!"_cp});
}

TEST_F(LgsTest, DerLaufSchreibtKopfMatrizenUndKommentareAnIhrenPlatz) {
  // Lines after the rows go, the comment between the rows moves to the top, and the first
  // column's zero makes the solver exchange columns without changing the order of the answer.
  Rechne({"n=2", "0 1 | 2", "// test", "1 0 | 3", "alte Ausgabe", "x1=99"});
  const std::vector<std::string> erwartet = {
      "// test",
      "n=2 (Zahl der Unbekannten) m=2 (Zahl der Gleichungen)",
      "0 1 | 2",
      "1 0 | 3",
      "*********************",
      "0       1       | 2     ",
      "1       0       | 3     ",
      "*********************",
      "x1=3",
      "x2=2",
      "o.K.  Probe mit Lösung (3;2)"_cp};
  EXPECT_EQ(f.Feld, erwartet);
  // The written field computes again to the same result.
  Rechne(f.Feld);
  EXPECT_EQ(f.Feld, erwartet);

  // Surplus equations that agree are deleted; the answer is unique.
  Rechne({"n=2 m=3", "1 1 | 3", "1 -1 | 1", "2 2 | 6"});
  EXPECT_EQ(Beginnend("x"), (std::vector<std::string>{"x1=2", "x2=1"}));
  EXPECT_TRUE(Zeile("o.K.  Probe mit Lösung (2;1)"_cp));

  Rechne({"n=2", "1 1|1", "1 1|2"});
  EXPECT_EQ(f.Feld.back(), "Keine Lösung"_cp);
  EXPECT_TRUE(Beginnend("x").empty());
  EXPECT_TRUE(Hinweise().empty());  // "1 1|1" holds three entries
}

TEST_F(LgsTest, GanzzahligeVarianteSkaliertDieZeilen) {
  const std::vector<std::string> feld = {"n=2", "1/2 1/3 | 1", "1 1 | 1"};
  Rechne(feld, "RechneLinGlSystemallgemeinmglichstganzzahlig1");
  ASSERT_GE(f.Feld.size(), 6u);
  EXPECT_EQ(f.Feld[4], "3       2       | 6     ");
  EXPECT_EQ(f.Feld[5], "1       1       | 1     ");
  EXPECT_TRUE(Zeile("o.K.  Probe mit Lösung (4;-3)"_cp));
  for (const char* menue : {"RechneLSG1", ""}) {
    Rechne(feld, menue);
    EXPECT_EQ(f.Feld[4], "1/2     1/3     | 1     ");
    EXPECT_EQ(f.Feld[5], "1       1       | 1     ");
    EXPECT_TRUE(Zeile("o.K.  Probe mit Lösung (4;-3)"_cp));
  }
  // Rows whose integer form would need coefficients above 1000 keep their fractions; a row
  // with a negative diagonal entry is negated.
  Rechne({"n=2", "1/1009 1 | 1", "1 -1 | 1"}, "RechneLinGlSystemallgemeinmglichstganzzahlig1");
  EXPECT_EQ(f.Feld[4], "1/1009  1       | 1     ");
  EXPECT_EQ(f.Feld[5], "-1      1       | -1    ");
}

TEST_F(LgsTest, HilbertMatrixExaktUndMitDezimalzahlenNahe) {
  const Real exakt[8] = {-92400, 4656960, -58212000, 304920000, -800415000, 1109908800, -776936160, 216216000};
  // Typed as fractions, the notoriously unstable system is solved exactly.
  MenuepunktKlick(f, "BespielLGS10101");
  const std::vector<std::string> beispiel = f.Feld;
  Rechne(beispiel);
  EXPECT_EQ(Beginnend("x"), (std::vector<std::string>{"x1=-92 400", "x2=4656 960", "x3=-58 212 000", "x4=304 920 000",
                                                      "x5=-800 415 000", "x6=1109 908 800", "x7=-776 936 160",
                                                      "x8=216 216 000"}))
      << Feldtext();
  EXPECT_EQ(Beginnend("o.K.  Probe mit").size(), 1u) << Feldtext();
  EXPECT_TRUE(Beginnend(" max. Fehler").empty()) << Feldtext();

  // One decimal entry makes it a system of rounded numbers: near the integers, and the check
  // names the residual it finds.
  f = Aufgabenfenster();
  std::vector<std::string> dezimal = beispiel;
  for (std::string& z : dezimal)
    if (z.rfind("1    1/2", 0) == 0) z.replace(0, 4, "1,0 ");
  ASSERT_NE(dezimal, beispiel);
  Rechne(dezimal);
  const std::vector<std::string> loesung = Beginnend("x");
  ASSERT_EQ(loesung.size(), 8u) << Feldtext();
  std::vector<Real> x;
  for (int i = 0; i < 8; ++i) {
    const std::string& z = loesung[static_cast<size_t>(i)];
    ASSERT_EQ(z.rfind("x" + std::to_string(i + 1) + "=", 0), 0u) << z;
    x.push_back(Wert(z.substr(z.find('=') + 1)));
    EXPECT_NEAR(x.back() / exakt[i], 1, 1e-6) << z;
  }
  // The check line agrees with the residual of these values against the rows as typed.
  Real groesster = 0;
  int zeile = 0;
  for (int r = 0; r < 8; ++r) {
    Real s = -(r == 3 ? 1 : 0);
    for (int j = 0; j < 8; ++j) s += x[static_cast<size_t>(j)] / (r + j + 1);
    if (std::fabs(s) > groesster) {
      groesster = std::fabs(s);
      zeile = r + 1;
    }
  }
  const std::vector<std::string> probe = Beginnend(groesster < 1e-12L ? "o.K.  Probe mit" : "!!!   Probe mit");
  ASSERT_EQ(probe.size(), 1u) << Feldtext();
  const std::string fehler = f.Feld.back();
  ASSERT_EQ(fehler.rfind(" max. Fehler in Zeile", 0), 0u) << fehler;
  const size_t doppelpunkt = fehler.find(':'), hoch = fehler.find("*10^(-");
  ASSERT_NE(hoch, std::string::npos);
  EXPECT_EQ(fehler.substr(21, doppelpunkt - 21), std::to_string(zeile));
  const Real gezeigt = std::stold(fehler.substr(doppelpunkt + 1, hoch - doppelpunkt - 1)) *
                       std::pow(10.0L, -std::stold(fehler.substr(hoch + 6)));
  EXPECT_NEAR(gezeigt / groesster, 1, 0.05) << fehler;
  // The comment lines stand at the top again.
  EXPECT_EQ(f.Feld[0].rfind("// Hier wird die 4. Zeile", 0), 0u);
}

TEST_F(LgsTest, ProbeTrifftX1NichtInX10) {
  // x10 = x1 with x1 free: the coefficient of x1 must not be read from the name "x10=".
  auto zeile = [](int spalte, int andere, int rechts) {
    std::string z;
    for (int k = 1; k <= 11; ++k) z += k == spalte ? "1 " : (k == andere ? "-1 " : "0 ");
    return z + "| " + std::to_string(rechts);
  };
  std::vector<std::string> feld = {"n=11 m=10", zeile(11, 0, 11)};
  for (int j = 2; j <= 9; ++j) feld.push_back(zeile(j, 0, j));
  feld.push_back(zeile(10, 1, 0));
  Rechne(feld);
  EXPECT_TRUE(Zeile("x1 beliebig")) << Feldtext();
  EXPECT_TRUE(Zeile("x10=0 +1*x1")) << Feldtext();
  EXPECT_TRUE(Zeile("o.K.  Probe(Variation mit x1) mit Lösung (1;2;3;4;5;6;7;8;9;1;11)"_cp)) << Feldtext();
  EXPECT_TRUE(Beginnend("!!!").empty()) << Feldtext();
}

TEST_F(LgsTest, FehlerhafteEingabenMeldenSichUndStuerzenNicht) {
  const std::string fehltN = "In Zeile 1 muss \"n=..\" (Anzahl der Gleichungen) stehen";
  const std::string zuGross = "Abbruch:Bitte Zahl der Unbekannten oder Zahl der Gleichungen höchstens 25"_cp;
  const std::string fallsM =
      "Falls Anzahl m der Gleichungen verschieden von Anzahl n der Unbekannten, muss\r\nin Zeile 1 stehen z.B. n=5 m=4";
  const std::string zuwenig = "Abbruch:Sie haben zuwenig Zeilen eingeben";
  const std::string leer = "Abbruch:Leerzeilen nicht erlaubt!\rOder:Sie haben zuwenig Zeilen eingeben.";
  struct Fall {
    std::vector<std::string> feld;
    std::vector<std::string> hinweise;
    bool unveraendert;  // the field stays as typed
  };
  const Fall faelle[] = {
      {{"3 Gleichungen", "1 2 | 3"}, {fehltN}, true},
      {{"n=26", "1 | 1"}, {zuGross}, true},
      {{"n=2 m=26", "1 1| 1"}, {zuGross}, true},
      {{"n=0", "1 | 1"}, {fehltN}, true},
      {{"n=-3", "1 | 1"}, {fehltN}, true},
      {{"n=10^30", "1 | 1"}, {zuGross}, true},
      {{"n=abc", "1 | 1"}, {fehltN}, true},  // no number: n reads 0
      {{"n=3", "1 2 3 | 4", "5 6 7 | 8"}, {fallsM, zuwenig}, true},
      {{"n=2", "1 1 | 2", "", "1 -1 | 0"}, {fallsM, leer}, true},
      {{"n=2", "1 1 | 2", "   ", "1 -1 | 0"}, {fallsM, leer}, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.feld[0]);
    o.hinweise.clear();
    Rechne(fall.feld);
    EXPECT_EQ(Hinweise(), fall.hinweise);
    if (fall.unveraendert) {
      EXPECT_EQ(f.Feld, fall.feld);
    }
  }

  // A short row gets one " 0" and reads as coefficients and a right side of 0.
  o.hinweise.clear();
  Rechne({"n=3", "5 -7 |9", "1 0 0 | 1", "0 1 0 | 2"});
  EXPECT_EQ(Hinweise(), std::vector<std::string>{"Die fehlenden Zahlen in der 2.Zeile  werden 0 gesetzt!"});
  EXPECT_EQ(f.Feld[1], "5 -7 |9 0");
  EXPECT_EQ(Beginnend("x"), (std::vector<std::string>{"x1=1", "x2=2", "x3=1"}));
  EXPECT_TRUE(Zeile("o.K.  Probe mit Lösung (1;2;1)"_cp)) << Feldtext();

  // An entry that is no number is named with its row; nothing is shifted or computed.
  for (const std::vector<std::string>& feld : {std::vector<std::string>{"n=2", "1 abc|1", "1 -1|2"},
                                               std::vector<std::string>{"n=3", "1 0 0 | 1", "5 a 1 | 9", "0 0 1|1"},
                                               std::vector<std::string>{"n=2", "1,5 x|1", "1 -1|2"}}) {
    SCOPED_TRACE(feld[2]);
    o.hinweise.clear();
    Rechne(feld);
    const std::string eintrag = feld[0] == "n=3" ? "a" : feld[1].find("abc") != std::string::npos ? "abc" : "x";
    const std::string zeile = feld[0] == "n=3" ? "3" : "2";
    EXPECT_EQ(Hinweise(), std::vector<std::string>{"Abbruch:In der " + zeile + ".Zeile ist \"" + eintrag +
                                                   "\" keine Zahl!"});
    EXPECT_EQ(f.Feld, feld);
    EXPECT_TRUE(Beginnend("o.K.").empty()) << Feldtext();
    EXPECT_TRUE(Beginnend("x").empty()) << Feldtext();
  }

  // An overflow in the elimination ends the run as an arithmetic failure: no "inf" lines.
  f.Feld = {"n=2", "1 10^4930 | 1", "10^4930 1 | 10^4930"};
  f.Aufgabencode = 21;
  Abgesichert([&] { RechnenKlick(f); });
  EXPECT_EQ(o.meldungen, std::vector<std::string>{"Gleitkommaüberlauf"_cp});
  for (const std::string& z : f.Feld) EXPECT_EQ(z.find("inf"), std::string::npos) << z;
  EXPECT_TRUE(Beginnend("x").empty());

  // An empty field gets the 5*4 example and nothing is computed.
  f.Feld.clear();
  Rechne({});
  EXPECT_EQ(f.Feld, LgsBeispiel("BeispielLGS541"));
}

TEST_F(LgsTest, GrosseSystemeWarnenEinmalUndSindSchnell) {
  // A dense 25x25 system with a known integer solution.
  std::mt19937 zufall(25);
  std::uniform_int_distribution<int> eintrag(-9, 9);
  const int n = 25;
  std::vector<int> x(n);
  for (int& v : x) v = eintrag(zufall);
  std::vector<std::string> feld = {"n=25 m=25"};
  for (int r = 0; r < n; ++r) {
    std::string z;
    long long b = 0;
    for (int j = 0; j < n; ++j) {
      const int a = eintrag(zufall);
      b += static_cast<long long>(a) * x[static_cast<size_t>(j)];
      z += std::to_string(a) + " ";
    }
    feld.push_back(z + "| " + std::to_string(b));
  }
  // Typed as integers it is solved exactly, fast, and without the hint on rounding.
  const double exaktStart = ThreadSekunden();
  Rechne(feld);
  const double exaktSekunden = ThreadSekunden() - exaktStart;
  EXPECT_EQ(Beginnend("o.K.  Probe mit").size(), 1u) << Feldtext();
  for (int j = 0; j < n; ++j) EXPECT_TRUE(Zeile("x" + std::to_string(j + 1) + "=" + std::to_string(x[size_t(j)])));
  EXPECT_TRUE(Hinweise().empty());
  EXPECT_LE(exaktSekunden, 0.2 * Zeitfaktor);
  // With decimals it computes rounded, and the hint on that comes once per session.
  feld[1] = feld[1].substr(0, feld[1].find(' ')) + ",0" + feld[1].substr(feld[1].find(' '));
  const std::clock_t start = std::clock();
  Rechne(feld);
  const double sekunden = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_EQ(Beginnend("o.K.  Probe mit").size(), 1u) << Feldtext();
  const std::vector<std::string> loesung = Beginnend("x");
  ASSERT_EQ(loesung.size(), 25u);
  for (int j = 0; j < n; ++j) {
    const std::string& z = loesung[static_cast<size_t>(j)];
    ASSERT_EQ(z.rfind("x" + std::to_string(j + 1) + "=", 0), 0u) << z;
    EXPECT_NEAR(Wert(z.substr(z.find('=') + 1)), x[static_cast<size_t>(j)], 1e-9) << z;
  }
  // Large systems print only the first and the last matrix.
  EXPECT_EQ(std::count(f.Feld.begin(), f.Feld.end(), "*********************"), 3);
  EXPECT_EQ(Hinweise().size(), 1u);
  Rechne(feld);
  EXPECT_EQ(Hinweise().size(), 1u);  // once per session
  // Processor time, so that a loaded machine does not count.
  EXPECT_LE(sekunden, 0.2);
}

}  // namespace
