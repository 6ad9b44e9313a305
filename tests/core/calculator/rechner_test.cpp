/*
 * Checks the calculator through its public fields: a test sets Eingabe, calls an action and reads
 * Ausgabe (decimal text), Bruch (exact form), the two switches and Verlauf, the history with its
 * newest line first. The fixture supplies the parameter field with x=1 and the recording interface
 * ui. Steps inside one test build on each other, because the history carries over from call to
 * call until it is cleared or replaced.
 */
#include "calculator/rechner.h"

#include <gtest/gtest.h>

#include "engine/cp1252.h"
#include "engine/primzahlen.h"
#include "support/motor.h"

namespace {

// GoogleTest constructs a new fixture for each test, so r starts with its initial term and an
// empty history every time.
class RechnerTest : public MotorTest {
protected:
  void SetUp() override {
    MotorTest::SetUp();
    PrimZustandZuruecksetzen();
    // With x=1 the term "x*2" gives 2 and "n*x" gives n. The last entry has no line end.
    ui.Feld = "x=1\r\nx0=0\r\nx'=0";
  }
  Rechner r;
};

// In the cases below pfz is true for integers, wurzel for a value without a fraction form such as
// sqrt(2), and both are false where a fraction is shown.
struct RechenFall {
  const char* eingabe;
  const char* ausgabe;
  const char* bruch;
  bool pfz;
  bool wurzel;
};

TEST_F(RechnerTest, ErgebniszeilenUndSchalter) {
  // In "1234 567" the leading 1234 stays undivided. The sign of a mixed number covers the entire
  // number: -2'1/3 means -(2+1/3), which is -7/3.
  const RechenFall faelle[] = {
      {"2*8+4*(27-3/2)", "118", "", true, false},
      {"0.5", "0,5", "1/2", false, false},
      {"-7/3", "-2,333 333 333 333 333 33", "-7/3 = -2'1/3", false, false},
      {"sqrt(2)", "1,414 213 562 373 095 05", "", false, true},
      {"1234567", "1234 567", "", true, false},
      {"x*2", "2", "", true, false},
      {"5/2", "2,5", "5/2 = 2'1/2", false, false},
  };
  // One Rechner runs through all cases, so leftovers would show: "sqrt(2)" must clear the Bruch
  // that "-7/3" left.
  for (const RechenFall& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    r.Eingabe = f.eingabe;
    r.Rechnen();
    EXPECT_EQ(r.Ausgabe, f.ausgabe);
    EXPECT_EQ(r.Bruch, f.bruch);
    EXPECT_EQ(r.PfzAktiv, f.pfz);
    EXPECT_EQ(r.WurzelAktiv, f.wurzel);
  }
}

TEST_F(RechnerTest, GemischteZahl) {
  // The apostrophe joins whole part and fraction: 1+1/2 = 3/2.
  r.Eingabe = "1'1/2";
  r.Rechnen();
  EXPECT_EQ(r.Ausgabe, "1,5");
  EXPECT_EQ(r.Bruch, "3/2 = 1'1/2");
  EXPECT_FALSE(r.PfzAktiv);
  EXPECT_FALSE(r.WurzelAktiv);
}

TEST_F(RechnerTest, VerlaufNeuesteZuerstOhneWiederholung) {
  r.Eingabe = "5/2";
  r.Rechnen();
  r.Rechnen();
  r.Eingabe = "2^10";
  r.Rechnen();
  // Three calculations leave two lines, since repeating "5/2" adds nothing.
  ASSERT_EQ(r.Verlauf.size(), 2u);
  EXPECT_EQ(r.Verlauf[0], "2^10 = 1024");
  // A line is input, Ausgabe and Bruch joined by " = "; Bruch "5/2 = 2'1/2" brings an equals sign
  // of its own.
  EXPECT_EQ(r.Verlauf[1], "5/2 = 2,5 = 5/2 = 2'1/2");
  EXPECT_EQ(r.VerlaufText(), "2^10 = 1024\r\n5/2 = 2,5 = 5/2 = 2'1/2");
}

TEST_F(RechnerTest, PfzSchreibtZerlegungInVerlauf) {
  // Eingabe is not set here, so the initial term of Rechner is used: 16+4*25,5 = 118. Pfz
  // calculates first and then puts the factorisation above that line.
  r.Pfz();
  EXPECT_EQ(r.Ausgabe, "118");
  EXPECT_EQ(r.Bruch, "2*59");
  ASSERT_EQ(r.Verlauf.size(), 2u);
  EXPECT_EQ(r.Verlauf[0], "118=2*59");
  EXPECT_EQ(r.Verlauf[1], "2*8+4*(27-3/2) = 118");
  // Again: the factorisation is already in the history.
  r.Pfz();
  EXPECT_EQ(r.Verlauf.size(), 2u);

  r.Eingabe = "2^19-1";
  r.Pfz();
  // A prime has no factors to list and is marked (PZ) instead. The history line groups the digits
  // on its left side only.
  EXPECT_EQ(r.Bruch, "524287(PZ)");
  EXPECT_EQ(r.Verlauf[0], "524 287=524287(PZ)");

  // Not an integer: the fraction line stays, no extra line.
  r.Eingabe = "1/4";
  r.Pfz();
  EXPECT_EQ(r.Bruch, "1/4");
  EXPECT_EQ(r.Verlauf[0], "1/4 = 0,25 = 1/4");

  r.Verlauf.clear();
  r.Eingabe = "";
  r.Pfz();
  EXPECT_TRUE(r.Verlauf.empty());
}

TEST_F(RechnerTest, AlsWurzel) {
  struct {
    const char* eingabe;
    const char* bruch;
  } const faelle[] = {
      {"sqrt(32/225)*sqrt(21)", "4/15*sqrt(42)"},
      {"sqrt(2)", "sqrt(2)"},
      {"sin(Pi/4)", "1/2*sqrt(2)"},
      {"tan(Pi/12)", "(2-sqrt(3))"},
      {"Pi/4", "1/4*Pi"},
      {"0.5", "1/2"},   // switched off by the fraction
      {"118", ""},      // switched off by the integer
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    // Cleared for each case so that the count below covers this call alone.
    r.Verlauf.clear();
    r.Eingabe = f.eingabe;
    r.AlsWurzel();
    EXPECT_EQ(r.Bruch, f.bruch);
    EXPECT_EQ(r.Verlauf.size(), 1u);  // only the line of the calculation itself
  }
}

TEST_F(RechnerTest, FehlerhafterTermGehtMitTeilwertInDenVerlauf) {
  r.Eingabe = "(2+3";
  r.Rechnen();
  // The unclosed bracket does not throw: the value is 3, not 5, and the error text is kept in the
  // term state.
  EXPECT_EQ(r.Ausgabe, "3");
  EXPECT_FALSE(termZustand().LetzterFehler.empty());
  EXPECT_EQ(r.Verlauf.at(0), "(2+3 = 3");

  r.Eingabe = "1E5";
  r.Rechnen();
  EXPECT_EQ(r.Verlauf.size(), 2u);

  // An oversized number must also get through without an exception and add exactly one line.
  r.Eingabe = std::string(10000, '9');
  r.Rechnen();
  EXPECT_EQ(r.Verlauf.size(), 3u);
}

TEST_F(RechnerTest, UnlesbaresXWirftUndLaesstVerlauf) {
  r.Eingabe = "5/2";
  // Fills Ausgabe and Bruch first, otherwise the checks for empty result lines would prove
  // nothing.
  r.Rechnen();
  r.Verlauf.clear();
  ui.Feld = "x=abc";
  r.Eingabe = "x+1";
  EXPECT_ANY_THROW(r.Rechnen());
  EXPECT_TRUE(r.Verlauf.empty());
  // The result lines of "5/2" do not stay beside "x+1".
  EXPECT_EQ(r.Ausgabe, "");
  EXPECT_EQ(r.Bruch, "");
  // The menu handlers swallow it.
  r.Pfz();
  r.AlsWurzel();
  EXPECT_TRUE(r.Verlauf.empty());
}

TEST_F(RechnerTest, NeuerParameterLandetImParameterfeld) {
  // What a function with a preset parameter does during the calculation.
  ParameterMitVorgabe("n", "10");
  r.Eingabe = "n*x";
  r.Rechnen();
  // The new parameter is appended behind the existing ones, with the line break that the last
  // entry lacked.
  EXPECT_EQ(ui.Feld, "x=1\r\nx0=0\r\nx'=0\r\nn=10");
  EXPECT_EQ(r.Ausgabe, "10");
  EXPECT_EQ(ui.Protokoll, std::vector<std::string>{"Hinweis: Neuen Parameter gesetzt:n=10"});
}

TEST_F(RechnerTest, Primzahlliste) {
  ui.Antworten = {true};
  // The preset range is 1 ... 2000; the protocol interface answers with the presets.
  r.Primzahlen();
  ASSERT_GE(r.Verlauf.size(), 3u);
  EXPECT_EQ(r.Verlauf[0], PrimzahlUeberschrift);
  // rfind with start 0 tests for a prefix. A '*' joins primes that differ by 2, as in 3*5*7 or
  // 11*13; other neighbours are separated by a blank.
  EXPECT_EQ(r.Verlauf[1].rfind("2 3*5*7 11*13 17*19 23 29*31 37 41*43 47 53 59*61 67 71*73 79 83", 0), 0u);
  for (std::size_t i = 2; i < r.Verlauf.size(); ++i) {
    SCOPED_TRACE(r.Verlauf[i]);
    ASSERT_FALSE(r.Verlauf[i].empty());
    // Lines are broken before a separator, so a continuation line starts with the blank or '*'
    // that links it to the line above.
    EXPECT_TRUE(r.Verlauf[i][0] == ' ' || r.Verlauf[i][0] == '*');
    EXPECT_LE(r.Verlauf[i].size(), 66u + 8u);
  }
  EXPECT_NE(r.Verlauf.back().find("17389"), std::string::npos);  // the 2000th prime
}

// Eingabe2 answered with a range: a scripted interface that fills the two values.
struct BereichOberflaeche : ProtokollOberflaeche {
  std::string von, bis;
  bool ok = true;
  bool Eingabe2(const std::string&, const std::string& f1, const std::string& f2, const std::string&,
                std::string& w1, std::string& w2) override {
    Frage1 = f1;
    Frage2 = f2;
    // On entry w1 and w2 hold the presets; they must be recorded before the answers overwrite
    // them.
    Vorgabe1 = w1;
    Vorgabe2 = w2;
    w1 = von;
    w2 = bis;
    return ok;
  }
  std::string Frage1, Frage2, Vorgabe1, Vorgabe2;
};

TEST_F(RechnerTest, PrimzahllisteBereicheUndAbbruch) {
  BereichOberflaeche b;
  // The interface is set globally and b is a local object, so ui has to be put back before this
  // test ends.
  OberflaecheSetzen(&b);
  b.von = "1";
  b.bis = "10";
  r.Primzahlen();
  EXPECT_EQ(b.Frage1, "Ab der wievielten Primzahl?");
  EXPECT_EQ(b.Frage2, "Bis zur wievielten Primzahl");
  EXPECT_EQ(b.Vorgabe1, "1");
  EXPECT_EQ(b.Vorgabe2, "2000");
  EXPECT_EQ(r.Verlauf, (std::vector<std::string>{PrimzahlUeberschrift, "2 3*5*7 11*13 17*19 23 29"}));

  // The bounds are calculated as terms: 2*2 = 4, and the 4th to 6th primes are 7, 11 and 13. The
  // new list replaces the old one.
  b.von = "2*2";
  b.bis = "6";
  r.Primzahlen();
  EXPECT_EQ(r.Verlauf, (std::vector<std::string>{PrimzahlUeberschrift, "7 11*13"}));

  // After a cancelled question the previous list is gone and only the heading remains.
  b.ok = false;
  r.Primzahlen();
  EXPECT_EQ(r.Verlauf, std::vector<std::string>{PrimzahlUeberschrift});
  OberflaecheSetzen(&ui);
}

TEST(RechnerTexte, VerlaufszeileAlsTermUndKuerzen) {
  // Cuts at the first '=' and drops leading blanks, but keeps those before the sign. Without a '='
  // both ends are trimmed.
  EXPECT_EQ(TermAusVerlaufszeile("2^10 = 1024"), "2^10 ");
  EXPECT_EQ(TermAusVerlaufszeile("  sin(45°)    = (oder)  si_(45) Winkel im Gradmaß"_cp), "sin(45°)    "_cp);
  EXPECT_EQ(TermAusVerlaufszeile(" Hier k "), "Hier k");
  std::vector<std::string> v(45, "z");
  // Index 29 is the last of the 30 lines kept: shortening removes from the back, where the oldest
  // lines are.
  v[29] = "letzte";
  VerlaufKuerzen(v);
  ASSERT_EQ(v.size(), 30u);
  EXPECT_EQ(v.back(), "letzte");
}

// The help describes sgn as the engine computes it: 1 for 0 as for positive values.
TEST_F(RechnerTest, HilfeBeschreibtSgnWieErRechnet) {
  const std::string& hilfe = RechnerHilfe();
  const size_t p = hilfe.find("sgn(x)");
  ASSERT_NE(p, std::string::npos);
  const std::string zeile = hilfe.substr(p, hilfe.find("\r\n", p) - p);
  EXPECT_EQ(zeile, "sgn(x)          Vorzeichen: 1 für x >= 0, sonst -1"_cp);
  // The value 0 is the edge case: it counts as positive here, unlike the usual sign function.
  for (const auto& [term, wert] : {std::pair{"sgn(0)", 1}, {"sgn(5)", 1}, {"sgn(-0.5)", -1}}) {
    r.Eingabe = term;
    EXPECT_EQ(r.Rechnen(), wert) << term;
  }
}

TEST_F(RechnerTest, BeispieleSindRechenbar) {
  r.Beispiele();
  ASSERT_EQ(r.Verlauf.size(), 16u);
  EXPECT_EQ(r.Verlauf[2], "sqrt(32/225)*sqrt(21)   = statt \"sqrt\" auch \"wur\" möglich"_cp);
  // A second Rechner is needed because calculating with r would insert lines at the front of its
  // history and shift the indexes read here.
  Rechner s;
  s.Eingabe = TermAusVerlaufszeile(r.Verlauf[0]);
  s.Rechnen();
  EXPECT_EQ(s.Ausgabe, "120,2");
  s.Eingabe = TermAusVerlaufszeile(r.Verlauf[5]);
  // AlsWurzel calculates as well, so both the decimal value and the root form are filled without
  // calling Rechnen.
  s.AlsWurzel();
  EXPECT_EQ(s.Ausgabe, "0,267 949 192 431 122 706");
  EXPECT_EQ(s.Bruch, "(2-sqrt(3))");
}

}  // namespace
