// The sheet's line loop: columns 2 and 3, comments, assignments, aborts, the preset
// column and partial recomputation. Column 3 comes from a fixed table here, so these
// cases show the loop's own rules; the real search is covered with it elsewhere.
#include <cmath>

#include "blatttest.h"
#include "engine/cp1252.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/termspeicher.h"

namespace {

using Zeilen = std::vector<std::string>;

std::string Tabelle(Real v, bool) {
  if (v == 3.5L) return "7/2=3'1/2";
  if (v == 0.4L) return "2/5";
  if (v == 0) return "0";
  if (std::fabs(v * v - 5) < 1e-15L) return "sqrt(5)";
  return "";
}

class Blatt : public BlattTest {
protected:
  Rechenblatt blatt;
  Zeilen Berechnen(Zeilen eingabe) {
    blatt.eingabe = std::move(eingabe);
    BlattBerechnen(blatt, Tabelle);
    return blatt.werte;
  }
};

TEST_F(Blatt, WerteUndTermeZeilenweise) {
  Berechnen({"a=2", "b=a+3", "sqrt(b)   Wurzel", "", "a/b", "7/2", "c=7/2", "1/3", "  nur Kommentar"});
  EXPECT_EQ(blatt.werte, (Zeilen{"a=2", "b=5", "2,236067977", "", "0,4", "3,5", "c=3,5", "0,333333333"}));
  EXPECT_EQ(blatt.terme, (Zeilen{"", "", "sqrt(5)", "", "2/5", "3'1/2", "c=3'1/2", "", ""}));

  blattZustand().gemischt = false;
  blattZustand().Ergebnisformat = "0.###";
  Berechnen(blatt.eingabe);
  EXPECT_EQ(blatt.werte, (Zeilen{"a=2", "b=5", "2,236", "", "0,4", "3,5", "c=3,5", "0,333"}));
  EXPECT_EQ(blatt.terme, (Zeilen{"", "", "sqrt(5)", "", "2/5", "7/2", "c=7/2", "", ""}));
}

TEST_F(Blatt, KommentarUndLeerzeichen) {
  // Trailing blanks go from the input line; a calculation cut at a comment keeps its
  // leading blanks, so the assignment's name begins with them.
  Berechnen({"a=3  Kommentar  mit Blanks", " b=2  Kommentar", "  c=5", "d = 4   ", "a*b "});
  EXPECT_EQ(blatt.eingabe, (Zeilen{"a=3  Kommentar  mit Blanks", " b=2  Kommentar", "  c=5", "d = 4", "a*b"}));
  EXPECT_EQ(blatt.werte, (Zeilen{"a=3", " b=2", "", "d =4", " Abbruch!  (Syntax, unbekannte Variable?)"}));
  Real v;
  EXPECT_TRUE(BlattVariableSuchen(" b", v));
  EXPECT_TRUE(BlattVariableSuchen("d ", v));
  EXPECT_FALSE(BlattVariableSuchen("c", v));
}

TEST_F(Blatt, AbbruchBeendetDieRechnungNachDerZeile) {
  // The report sits in the row of the failing line; its value is not written over it,
  // no closed form is appended for it, and no later line is computed.
  Berechnen({"2", "ln(0)+1", "3"});
  EXPECT_EQ(blatt.werte, (Zeilen{"2", " Abbruch! Logarithmus von \"0\" nicht möglich"_cp}));
  EXPECT_EQ(blatt.terme, (Zeilen{""}));

  Berechnen({"a=1", "b=1/0+1", "c=2"});
  EXPECT_EQ(blatt.werte, (Zeilen{"a=1", " Abbruch! Division durch Null nicht möglich"_cp}));
  Real v;
  EXPECT_TRUE(BlattVariableSuchen("b", v));
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(BlattVariableSuchen("c", v));

  // Errors that escape the evaluator: "unklar" for a term (no value is written after
  // it, so its row keeps the closing blank), the line's message for an assignment.
  Berechnen({"1", "10^4000*10^4000", "5"});
  EXPECT_EQ(blatt.werte, (Zeilen{"1", " Abbruch! unklar "}));
  Berechnen({"q=fak(3000)", "5"});
  EXPECT_EQ(blatt.werte, (Zeilen{" Abbruch! Der Term \"q=fak(3000)\"kann nicht ausgewertet werden"}));
  Berechnen({"(2+3", "4"});
  EXPECT_EQ(blatt.werte, (Zeilen{" Abbruch! \")\"-Klammer zu wenig"}));
  // Nesting beyond the bound is one more error of the line.
  Berechnen({"1", std::string(50000, '(') + "1" + std::string(50000, ')'), "2"});
  EXPECT_EQ(blatt.werte, (Zeilen{"1", " Abbruch! unklar "}));
  EXPECT_FALSE(BlattzielLaeuft()) << "the run's target ends with the run";
  EXPECT_EQ(ZeilenBlattziel(), &ziel);
}

TEST_F(Blatt, JedeRechnungBeginntMitFrischenVariablen) {
  Berechnen({"x", "y=2", "x=y+1"});
  EXPECT_EQ(blatt.werte, (Zeilen{"0", "y=2", "x=3"}));
  Berechnen({"x", "y"});
  EXPECT_EQ(blatt.werte, (Zeilen{"0", " Abbruch!  (Syntax, unbekannte Variable?)"}));
}

TEST_F(Blatt, VorgabenZuerst) {
  blatt.vorgabe = {"n=5", "p=0,5  Münze"_cp};
  Berechnen({"Bin(2)", "nue(2)"});
  EXPECT_EQ(blatt.vorgabeWerte, (Zeilen{"n=5", "p=0,5"}));
  EXPECT_EQ(blatt.werte, (Zeilen{"0,3125", "10"}));
  EXPECT_EQ(blatt.terme.size(), 2u);

  // An abort among the presets leaves the input column uncomputed; its report stands
  // where the pupil reads results, naming the preset line.
  blatt.vorgabe = {"a=1", "sqrt(-1)"};
  Berechnen({"a"});
  EXPECT_EQ(blatt.vorgabeWerte[1], " Abbruch! neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\"");
  EXPECT_EQ(blatt.werte,
            (Zeilen{"Vorgabe Zeile 2: Abbruch! neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\""}));
  EXPECT_TRUE(blatt.terme.empty());
  blatt.vorgabe = {"1/0"};
  Berechnen({"a=2", "a"});
  EXPECT_EQ(blatt.werte, (Zeilen{"Vorgabe Zeile 1: Abbruch! Division durch Null nicht möglich"_cp}));
}

TEST_F(Blatt, LangeBlaetterInLinearerZeit) {
  auto eingabe = [](int n) {
    Zeilen z{"a=0"};
    for (int i = 0; i < n; ++i) z.push_back(i % 3 == 0 ? "a=a+1" : i % 3 == 1 ? "" : "a*2");
    z.push_back("1/0");
    z.push_back("5");
    return z;
  };
  double kurz = Sekunden([&] { Berechnen(eingabe(15000)); });
  double lang = Sekunden([&] { Berechnen(eingabe(60000)); });
  EXPECT_LT(lang, 8 * kurz + 0.05);
  ASSERT_EQ(blatt.werte.size(), 60002u);
  EXPECT_EQ(blatt.werte[59998], "a=20000");
  EXPECT_EQ(blatt.werte[60000], "40000");
  EXPECT_EQ(blatt.werte[60001], " Abbruch! Division durch Null nicht möglich"_cp);
  EXPECT_EQ(blatt.terme.size(), 60001u);
}

TEST_F(Blatt, ErgebnistextMitKomma) {
  DezimalzeichenSetzen('.');
  EXPECT_EQ(Ergebnistext(1.0L / 3), "0,333333333");
  EXPECT_EQ(Ergebnistext(2), "2");
  EXPECT_EQ(Ergebnistext(-1234567.5L), "-1234567,5");
  blattZustand().Ergebnisformat = "0.";
  EXPECT_EQ(Ergebnistext(2.4L), "2");
}

TEST_F(Blatt, TeilweiseNeuBerechnen) {
  Berechnen({"a=2", "a*3", "b=a+1", "b"});
  blatt.werte = {"a=2", "alt", "b=3", "alt"};
  BlattVariablenLeeren();
  ASSERT_TRUE(BlattTeilweiseBerechnen(blatt, 2));
  EXPECT_EQ(blatt.werte, (Zeilen{"a=2", "6", "b=3", "alt"}));
  Real v;
  EXPECT_TRUE(BlattVariableSuchen("b", v));
  EXPECT_EQ(v, 3);

  // An earlier abort refuses with a message.
  Berechnen({"1", "1/0", "3"});
  EXPECT_FALSE(BlattTeilweiseBerechnen(blatt, 2));
  EXPECT_EQ(ui.Protokoll, Zeilen{"Hinweis: Term kann wegen vorgekommenen Fehler nicht ausgewertet werden"});
  // ... but not for rows above it.
  EXPECT_TRUE(BlattTeilweiseBerechnen(blatt, 0));
}

TEST_F(BlattTest, TermMerkenSchreibtDenGenauigkeitsbericht) {
  terme = {"a", "b"};
  auto& z = blattZustand();
  TermMerken("1/3", 1.0L / 3);
  TermMerken("7/2=3'1/2", 3.5L);
  TermMerken("0,3333", 1.0L / 3);
  TermMerken("1/3", 1.0L / 3 + 1e-17L);
  TermMerken(std::nullopt, 0.25L);
  TermMerken("sqrt(2)|x", 0.5L);
  TermMerken("ln(0)", 0);  // the check reports nothing into the sheet
  EXPECT_EQ(z.Genauigkeitsbericht,
            (Zeilen{"Zeile 3\" 1/3\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 3\" 7/2=3'1/2\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 3 Rechengenauigkeit beim \"0,3333\": 3,333E-05",
                    "Zeile 3 Rechengenauigkeit beim \"1/3\": 1E-17",
                    "Zeile 3\" ln(0)\" ist mit der Computergenauigkeit vereinbar."}));
  EXPECT_TRUE(werte.empty());
  ASSERT_EQ(z.TermSpeicher.size(), 7u);
  EXPECT_EQ(z.TermSpeicher[2].second, "");  // too far off: no closed form from now on
  EXPECT_EQ(z.TermSpeicher[3].second, "1/3");
  EXPECT_EQ(z.TermSpeicher[4].second, "");
  EXPECT_EQ(z.TermSpeicher[5].second, "sqrt(2)|x");

  std::string t;
  ASSERT_TRUE(TermNachschlagen(1.0L / 3, t));
  EXPECT_EQ(t, "1/3");  // the first pair wins
  ASSERT_TRUE(TermNachschlagen(0.25L, t));
  EXPECT_EQ(t, "");
  EXPECT_FALSE(TermNachschlagen(0.125L, t));
}

}  // namespace
