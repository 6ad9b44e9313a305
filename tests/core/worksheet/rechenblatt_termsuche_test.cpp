// The sheet with the real closed-form search: column 3, the memory of found forms
// and the accuracy report that the search's findings produce.
#include "blatttest.h"
#include "engine/cp1252.h"
#include "worksheet/komplextermwert.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/termdialog.h"
#include "worksheet/termsuche.h"

namespace {

using Zeilen = std::vector<std::string>;

class BlattMitSuche : public BlattTest {
protected:
  Rechenblatt blatt;
  void Berechnen(Zeilen eingabe) {
    blatt.eingabe = std::move(eingabe);
    BlattBerechnen(blatt);
  }
  size_t Gemerkt(Real v) const {
    size_t n = 0;
    for (const auto& [w, t] : blattZustand().TermSpeicher) n += w == v;
    return n;
  }
};

TEST_F(BlattMitSuche, SpalteDreiUndBericht) {
  Berechnen({"a=2", "b=a+3", "sqrt(b)", "a/b", "c=7/2", "1/3", "x"});
  EXPECT_EQ(blatt.werte, (Zeilen{"a=2", "b=5", "2,236067977", "0,4", "c=3,5", "0,333333333", "0"}));
  EXPECT_EQ(blatt.terme, (Zeilen{"a=2", "b=5", "sqrt(5)", "2/5", "c=3'1/2", "1/3", "0"}));
  EXPECT_EQ(blattZustand().Genauigkeitsbericht,
            (Zeilen{"Zeile 1\" 2\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 2\" 5\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 3\" sqrt(5)\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 4\" 2/5\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 5\" 7/2=3'1/2\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 6\" 1/3\" ist mit der Computergenauigkeit vereinbar."}));
}

TEST_F(BlattMitSuche, WiederholterWertWirdNurEinmalGesucht) {
  Berechnen({"1/3", "2/6", "a=1/3"});
  EXPECT_EQ(blatt.terme, (Zeilen{"1/3", "1/3", "a=1/3"}));
  EXPECT_EQ(Gemerkt(1.0L / 3), 1u);
  EXPECT_EQ(blattZustand().Genauigkeitsbericht.size(), 1u);

  // The memory outlives the computation and wins over a new search, also when it
  // holds an empty text (searched, nothing found).
  blattZustand().TermSpeicher.emplace_back(3.5L, "sieben Halbe");
  blattZustand().TermSpeicher.emplace_back(0.25L, "");
  Berechnen({"7/2", "b=1/4", "1/3"});
  EXPECT_EQ(blatt.terme, (Zeilen{"sieben Halbe", "", "1/3"}));
  EXPECT_EQ(Gemerkt(1.0L / 3), 1u);
  EXPECT_TRUE(blattZustand().Genauigkeitsbericht.empty());
}

// The report names each line as the window shows it: preset lines by their row in the
// preset column, input lines by theirs.
TEST_F(BlattMitSuche, BerichtZaehltVorgabenFuerSich) {
  blatt.vorgabe = {"n=4", "", "p=1/2"};
  Berechnen({"a=1/3", "", "sqrt(2)"});
  EXPECT_EQ(blattZustand().Genauigkeitsbericht,
            (Zeilen{"Vorgabe Zeile 1\" 4\" ist mit der Computergenauigkeit vereinbar.",
                    "Vorgabe Zeile 3\" 1/2\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 1\" 1/3\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 3\" sqrt(2)\" ist mit der Computergenauigkeit vereinbar."}));
}

// A form remembered under one setting or by one sheet never shows under another.
TEST_F(BlattMitSuche, GemerkteFormenPassenZurEinstellungUndZumBlatt) {
  // Mixed numbers off, then on: "7/2" must not come back in place of "3'1/2".
  blattZustand().gemischt = false;
  Berechnen({"a=7/2"});
  EXPECT_EQ(blatt.terme, (Zeilen{"a=7/2"}));
  blattZustand().gemischt = true;
  Berechnen({"a=7/2"});
  EXPECT_EQ(blatt.terme, (Zeilen{"a=3'1/2"}));
  EXPECT_EQ(TermZumWert(3.5L, true), "7/2=3'1/2");
  EXPECT_EQ(TermZumWert(3.5L, false), "7/2");

  // The complex sheet searches without mixed numbers; the real sheet still gets them.
  BlattZustandZuruecksetzen();
  EXPECT_EQ(KomplexTermZumWert({4.5L, 0}), "9/2");
  Berechnen({"9/2"});
  EXPECT_EQ(blatt.terme, (Zeilen{"4'1/2"}));

  // A form the pupil chose in the real sheet's dialog stays there.
  TermDialog d;
  d.Zeile = 0;
  d.AktuellerWert = 0.5L;
  d.Term = "1/4+1/4";
  Berechnen({"1/2"});
  TermDialogSchliessen(d, blatt);
  Berechnen({"1/2"});
  EXPECT_EQ(blatt.terme, (Zeilen{"1/4+1/4"}));
  EXPECT_EQ(KomplexTermZumWert({0.5L, 2}), "1/2+2i");

  // Another tolerance or bound searches again.
  blattZustand().TermSpeicher.emplace_back(0.75L, "drei Viertel");
  EXPECT_EQ(TermZumWert(0.75L, true), "drei Viertel");
  blattZustand().maxNenner = 100;
  EXPECT_EQ(TermZumWert(0.75L, true), "3/4");
}

// "Einzelrechnung": the value and the form, or the report of the fault.
TEST_F(BlattMitSuche, EinzelrechnungZeigtWertOderMeldung) {
  Berechnen({"a=7"});
  struct Fall {
    const char* term;
    std::string wert, form;
  };
  const Fall faelle[] = {
      {"a/2", "3,5", "7/2=3'1/2"},
      {"sqrt(8)", "2,828427125", "2*sqrt(2)"},
      {"1/0", "Abbruch! Division durch Null nicht möglich"_cp, ""},
      {"sqrt(-4)", "Abbruch! neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\"", ""},
      {"b+1", "Abbruch!  (Syntax, unbekannte Variable?)", ""},
  };
  for (const Fall& f : faelle) {
    const Einzelergebnis e = EinzelRechnen(f.term);
    EXPECT_EQ(e.wert, f.wert) << f.term;
    EXPECT_EQ(e.term, f.form) << f.term;
  }
  // The sheet's columns are left as they were.
  EXPECT_EQ(blatt.werte, (Zeilen{"a=7"}));
}

}  // namespace
