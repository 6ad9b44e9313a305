/*
 * Checks the fitted line (code 114) and the fitted exponential function (code 115) through the
 * task window. The field holds a keyword line followed by one point per line; calculating replaces
 * it with the function, a check line for each point used and the mean deviation. The tests read
 * these back from the text with the fixture's helpers, while messages and the check question come
 * from the log of o. Since that log keeps growing, it is emptied wherever a test counts entries
 * after earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

class RegressionTest : public AufgabenTest {
protected:
  // Field and task code must be in place before this call, set by hand or by a menu entry.
  void Rechne() {
    Abgesichert([&] { RechnenKlick(f); });
  }
  // The number after `marke` in the first line that contains it (up to a blank or bracket).
  Real WertNach(const std::string& marke) const {
    // From "y1=2*x + 1" the marker "y1=" yields "2", cut at the star. A missing marker is reported
    // as a failure and gives 0, because a function with a return value cannot use the ASSERT
    // macros.
    for (const std::string& z : f.Feld)
      if (const size_t p = z.find(marke); p != std::string::npos) {
        std::string t = z.substr(p + marke.size());
        t = t.substr(0, t.find_first_of(" *)"));
        return StrToFloat(t);
      }
    ADD_FAILURE() << "keine Zeile mit " << marke;
    return 0;
  }
  int Probezeilen() const {
    int n = 0;
    // The line start tells check lines such as "x=1 y=3 y1=3 |y - y1|=0" from the result line,
    // which contains " y1=" too.
    for (const std::string& z : f.Feld) n += z.rfind("x=", 0) == 0 && z.find(" y1=") != std::string::npos;
    return n;
  }
};

// Reference values from an exact least-squares fit (fractions; ln in double for the exponential).
TEST_F(RegressionTest, BeispieleStimmenMitUnabhaengigerAusgleichsrechnungUeberein) {
  struct Fall {
    const char* menue;
    const char* kopf;
    Real m, c, mittel;
    int punkte;
  } faelle[] = {
      {"Regressionsgeradeberechnen1", "Ausgleichsgerade y1=", 0.22822984182422676L, -0.17889646371360446L, 0.490345L,
       14},
      {"Regressionsexponentialfunktionermitteln1", "Regressionsexponentialfunktion y1=exp(", 0.2520061238688377L,
       0.48777760558379374L, 0.08359L, 11},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.menue);
    f = Aufgabenfenster{};
    Menue(fall.menue);
    // Drops what the menu entry logged, so that the check question is the single entry expected
    // below.
    o.Protokoll.clear();
    ASSERT_GT(f.Feld.size(), 10u);
    Rechne();
    EXPECT_NEAR(WertNach(fall.kopf), fall.m, 1e-12);
    const std::string kopf = fall.kopf;
    for (const std::string& z : f.Feld)
      if (z.rfind(kopf, 0) == 0) {
        // The constant follows as " - 0,17..." or " + 0,48...".
        const size_t p = z.find(fall.c < 0 ? " - " : " + ");
        ASSERT_NE(p, std::string::npos) << z;
        // The sign stands apart from the digits: for c = -0.178... the text after " - " is
        // positive and is multiplied by -1. Cutting at the bracket serves the exp(...) form; the
        // line has none there and keeps its whole rest.
        std::string t = z.substr(p + 3);
        t = t.substr(0, t.find(')'));
        EXPECT_NEAR(StrToFloat(t) * (fall.c < 0 ? -1 : 1), fall.c, 1e-12) << z;
      }
    // Wider tolerance than for the coefficients, as the reference means are given to six decimals
    // at most.
    EXPECT_NEAR(WertNach("|y-yp|(durchschnittlich) = "), fall.mittel, 1e-6);
    EXPECT_EQ(Probezeilen(), fall.punkte);
    // The explanation lines of the example are gone, the check question listed every point.
    for (const std::string& z : f.Feld) EXPECT_EQ(z.find("Rechnen"), std::string::npos) << z;
    ASSERT_EQ(o.Protokoll.size(), 1u);
    const std::string& frage = o.Protokoll[0];
    // The log holds a line break as the two characters backslash and n, hence the doubled
    // backslash.
    EXPECT_EQ(frage.rfind("Frage: Kontrolle\\n", 0), 0u) << frage;
    int gefragt = 0;
    for (size_t p = frage.find("x="); p != std::string::npos; p = frage.find("x=", p + 1)) ++gefragt;
    EXPECT_EQ(gefragt, fall.punkte);
  }
}

TEST_F(RegressionTest, ProbezeileZeigtYWieGetipptUndAbweichung) {
  // The three points lie exactly on y = 2x + 1, so every deviation and the mean are 0.
  f.Feld = {"Ausgleichsgerade", "0 1", "1 3", "2 5"};
  f.Aufgabencode = 114;
  Rechne();
  EXPECT_NE(std::find(f.Feld.begin(), f.Feld.end(), "Ausgleichsgerade y1=2*x + 1"), f.Feld.end());
  EXPECT_NE(std::find(f.Feld.begin(), f.Feld.end(), "x=1 y=3 y1=3 |y - y1|=0"), f.Feld.end());
  EXPECT_NE(std::find(f.Feld.begin(), f.Feld.end(), "|y-yp|(durchschnittlich) = 0"), f.Feld.end());
}

TEST_F(RegressionTest, PunktleserTrennerEndeUndUnlesbareZeilen) {
  struct Fall {
    std::vector<std::string> zeilen;
    int punkte;             // check lines written
    const char* meldung;    // expected message ("" = none)
  } faelle[] = {
      {{"3|4", "5 8", "7|12"}, 3, ""},
      {{"3 4", "5 8", "3;4", "9 100"}, 2, ""},         // "3;4" has no separator: the list ends
      {{"3 4", "5 8", "a b", "9 100"}, 2, ""},         // reads 0 without a 0: the list ends
      {{"3 4", "5 8", "- 7", "9 100"}, 2, ""},         // a lone sign ends it as well
      {{"3 4", ". 5", "5 8", "7 12"}, 3, "\\nKein Punkt:. 5"},
      {{"3 4", ". 5", "5 8", "a b"}, 2, ""},           // ended early: no report
      {{"3   4   Kommentar", "5 8"}, 2, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen[1]);
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    // The points follow the keyword line directly; the order matters, since some lines end the
    // list and hide those after them.
    f.Feld = {"Ausgleichsgerade"};
    f.Feld.insert(f.Feld.end(), fall.zeilen.begin(), fall.zeilen.end());
    f.Aufgabencode = 114;
    Rechne();
    EXPECT_EQ(Probezeilen(), fall.punkte);
    const auto m = Meldungen();
    // An empty meldung means that the calculation must stay silent.
    if (*fall.meldung) {
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0], fall.meldung);
    } else {
      EXPECT_TRUE(m.empty()) << m.front();
    }
  }
  // "3|4" and "3 4" give the same line.
  f = Aufgabenfenster{};
  f.Feld = {"Ausgleichsgerade", "3|4", "5|8"};
  f.Aufgabencode = 114;
  Rechne();
  // A copy, because the next calculation overwrites the field.
  const auto mitStrich = f.Feld;
  f.Feld = {"Ausgleichsgerade", "3 4", "5 8"};
  Rechne();
  EXPECT_EQ(std::vector<std::string>(f.Feld.begin() + 3, f.Feld.end()),
            std::vector<std::string>(mitStrich.begin() + 3, mitStrich.end()));
}

// A fit needs two different x: for x = 2, 2, 2 the denominator n*sum(x^2) - sum(x)^2 is 3*12 - 36
// = 0, and for a single point 4 - 4 = 0. The exponential fit works on ln y, so y = 0 and y = -3
// leave it without points.
TEST_F(RegressionTest, FehlschlaegeWerdenGemeldet) {
  struct Fall {
    std::vector<std::string> feld;
    int code;
    const char* meldung;
  } faelle[] = {
      {{"Ausgleichsgerade", "a b"}, 114, "Werte ohne Leerzeile eingeben!"},
      {{"Ausgleichsgerade", "2 1", "2 5", "2 7"}, 114, "\\nFehler!"},  // all x equal
      {{"Ausgleichsgerade", "2 1", "a b"}, 114, "\\nFehler!"},         // one point, list ended early
      {{"Exponentialfunktion", "1 0", "2 -3"}, 115, "Werte ohne Leerzeile eingeben!"},
      {{"Falsche Zeile", "1 2"}, 114, nullptr},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.feld[0] + " " + fall.feld[1]);
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    f.Feld = fall.feld;
    f.Aufgabencode = fall.code;
    Rechne();
    const auto m = Meldungen();
    ASSERT_GE(m.size(), 1u);
    // A null meldung leaves the text to the check after the loop.
    if (fall.meldung) {
      EXPECT_EQ(m[0], fall.meldung);
    }
    for (const std::string& z : f.Feld) EXPECT_EQ(z.find("y1="), std::string::npos) << z;
  }
  // Reads the log of the last row, which is why the row with the wrong keyword has to stay at the
  // end of the table.
  EXPECT_EQ(Meldungen()[0].rfind("In der ersten Zeile muss \"Ausgleichsgerade ...\" stehen!", 0), 0u);
  // The keyword is found whatever the case of line 1.
  for (const auto& [zeile, code] : {std::pair<const char*, int>{"AUSGLEICHSGERADE", 114}, {"EXPONENTIALFUNKTION", 115}}) {
    SCOPED_TRACE(zeile);
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    f.Feld = {zeile, "1 3", "2 5", "3 7"};
    f.Aufgabencode = code;
    Rechne();
    for (const std::string& m : Meldungen()) EXPECT_EQ(m.find("In der ersten Zeile"), std::string::npos) << m;
    // Four lines were entered, so more than four show that a result was written.
    EXPECT_GT(f.Feld.size(), 4u) << Feldtext();
  }
}

TEST_F(RegressionTest, ExponentialUebergehtPunkteOhnePositivesY) {
  // The usable points are (0, 1), (1, e) and (2, e^2). Their logarithms 0, 1, 2 give slope 1,
  // while the two points with y <= 0 are left out and named together in one message.
  f.Feld = {"Exponentialfunktion", "0 1", "1 0", "2 -4", "1 2,718281828459045", "2 7,38905609893065"};
  f.Aufgabencode = 115;
  Rechne();
  EXPECT_NEAR(WertNach("y1=exp("), 1, 1e-12);
  EXPECT_EQ(Probezeilen(), 3);
  const auto m = Meldungen();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("1 0"), std::string::npos);
  EXPECT_NE(m[0].find("2 -4"), std::string::npos);
}

TEST_F(RegressionTest, ZweitausendPunkteSchnell) {
  f.Feld = {"Ausgleichsgerade"};
  // Every point lies on y = 3x + 2, so the slope is known: x = 5 gives 17 and x = 1999 gives 5999.
  for (int i = 0; i < 2000; ++i) f.Feld.push_back(std::to_string(i) + " " + std::to_string(3 * i + 2));
  f.Aufgabencode = 114;
  const double start = ThreadSekunden();
  Rechne();
  // Half a second in the program.
  EXPECT_LT(ThreadSekunden() - start, 0.5 * Zeitfaktor);
  EXPECT_EQ(Probezeilen(), 2000);
  EXPECT_NEAR(WertNach("Ausgleichsgerade y1="), 3, 1e-12);
  // With many points the check question shows the first ones up to x=5, then dots and the last
  // one.
  const std::string kontrolle = o.Protokoll.front();
  EXPECT_NE(kontrolle.find("x=5 y=17\\n...\\nx=1999 y=5999"), std::string::npos) << kontrolle;
}

}  // namespace
