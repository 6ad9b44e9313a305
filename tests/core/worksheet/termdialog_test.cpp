// The dialog "Term suchen": opening on a sheet line, its buttons and messages, closing.
#include "worksheet/termdialog.h"

#include <cmath>

#include "blatttest.h"
#include "engine/cp1252.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/termsuche.h"

namespace {
using Zeilen = std::vector<std::string>;

class TermDialogTest : public BlattTest {
protected:
  Rechenblatt blatt;
  TermDialog d;
  std::vector<bool> rahmen;  // calls of the busy frame

  void SetUp() override {
    BlattTest::SetUp();
    // The base fixture's target is taken off, so these tests run without it, unlike the sheet
    // tests, which expect it to be current again after a run.
    BlattzielAbmelden(&ziel);
    d.Beschaeftigt = [this](bool an) { rahmen.push_back(an); };
  }
  // Messages shown since the last call.
  Zeilen Meldungen() {
    // Emptying the log makes each comparison strict: a message left over from an earlier step
    // would fail the next check for an empty list.
    Zeilen m = ui.Protokoll;
    ui.Protokoll.clear();
    return m;
  }
  // A dialog on a bare value, as after opening on a line with that value.
  void Wert(Real v) {
    // Fehler is left alone, so a later check of that field shows what the button itself wrote, not
    // what this reset did.
    d.AktuellerWert = v;
    d.Term.clear();
  }
};

TEST_F(TermDialogTest, OeffnenFuelltDieFelderAusDerZeile) {
  blatt.eingabe = {"a=2", "b=a/4   ein Viertel von a", "", "  Kommentar", "sqrt(8)"};
  // No calculation runs beforehand: opening computes the sheet itself, so a=2 is known and the
  // line at index 1 gets 2/4 = 0.5. The index counts from zero.
  ASSERT_TRUE(TermDialogOeffnen(d, blatt, 1));
  EXPECT_EQ(d.Zeile, 1);
  EXPECT_EQ(d.Eingabe, "b=a/4   ein Viertel von a");
  EXPECT_EQ(d.AktuellerWert, 0.5L);
  EXPECT_EQ(d.Wert, "0,5");
  EXPECT_EQ(d.Term, "1/2");  // column 3 holds "b=1/2"
  EXPECT_EQ(d.Fehler, "");
  // A caret below the last line means the last line.
  ASSERT_TRUE(TermDialogOeffnen(d, blatt, 99));
  EXPECT_EQ(d.Zeile, 4);
  EXPECT_EQ(d.Term, "2*sqrt(2)");
  // The dialog shows up to 15 significant digits, where the sheet's second column shows the same
  // root as 2,828427125.
  EXPECT_EQ(d.Wert, "2,82842712474619");
  EXPECT_TRUE(Meldungen().empty());
}

TEST_F(TermDialogTest, OeffnenAufEinerZeileOhneRechnung) {
  blatt.eingabe = {"1/3", "", "  Kommentar"};
  const std::string hinweis =
      "Hinweis: In der angeklickten Zeile ist kein Rechenausdruck.\\nKlicken Sie eine passende Zeile im linken Feld "
      "an!\\n(Die Schreibmarke muss blinken!)";
  EXPECT_FALSE(TermDialogOeffnen(d, blatt, 1));
  EXPECT_EQ(Meldungen(), Zeilen{hinweis});
  EXPECT_FALSE(TermDialogOeffnen(d, blatt, 2));
  EXPECT_EQ(Meldungen(), Zeilen{hinweis});
}

TEST_F(TermDialogTest, OeffnenNachEinemFehlerDesBlatts) {
  // The line asked for is sound, but the abort in the row above ends the run before it gets a
  // value, so opening is refused.
  blatt.eingabe = {"1/0", "2"};
  EXPECT_FALSE(TermDialogOeffnen(d, blatt, 1));
  EXPECT_EQ(Meldungen(), Zeilen{"Hinweis: Term kann wegen vorgekommenen Fehler nicht ausgewertet werden"});
}

TEST_F(TermDialogTest, BruchKnoepfe) {
  struct Fall {
    Real wert;
    const char *bruch, *gemischt;
  } faelle[] = {{3, "3/1", "3'0/1"}, {0.5L, "1/2", "1/2"}, {-3.5L, "-7/2", "-3'1/2"}};
  // A whole number still gets a denominator, 3/1, and a zero fraction in the mixed form, 3'0/1.
  // Below one there is no whole part, so both buttons give 1/2. The minus covers the whole mixed
  // number: -3'1/2 is -(3+1/2).
  for (const Fall& f : faelle) {
    Wert(f.wert);
    TermDialogAlsBruch(d);
    EXPECT_EQ(d.Term, f.bruch);
    EXPECT_EQ(d.Fehler, "Fehler = 0");
    TermDialogAlsGemischteZahl(d);
    EXPECT_EQ(d.Term, f.gemischt);
    EXPECT_EQ(d.Fehler, "Fehler = 0");
  }
  EXPECT_TRUE(Meldungen().empty());
  Wert(Pi);
  d.Term = "bleibt";
  TermDialogAlsBruch(d);
  EXPECT_EQ(d.Term, "bleibt");
  EXPECT_EQ(Meldungen(), Zeilen{"Hinweis: Keinen Bruch gefunden"});
}

TEST_F(TermDialogTest, WurzelKnoepfeMitBeschaeftigtRahmen) {
  Wert(std::sqrt(12.0L));
  TermDialogAlsWurzel(d);
  EXPECT_EQ(d.Term, "2*sqrt(3)");
  // The single root is found without the busy frame; the sum of roots switches it on and then off
  // again.
  EXPECT_TRUE(rahmen.empty());

  Wert(std::sqrt(3.0L) * 2 - std::sqrt(7.0L));
  TermDialogAlsWurzelsumme(d);
  EXPECT_EQ(d.Term, "2*sqrt(3)-sqrt(7)");
  EXPECT_EQ(rahmen, (std::vector<bool>{true, false}));

  const Real grad = Pi / 180;
  Wert(std::sin(3 * grad));
  TermDialogWurzeltabelle(d);
  // The term's text is not fixed, only its value. Near 0.052 neighbouring doubles lie about 7e-18
  // apart, so the bound allows a difference of one step.
  EXPECT_NEAR((double)BlattTermWert(d.Term), (double)std::sin(3 * grad), 1e-17) << d.Term;
  EXPECT_GT(WurzeltabellenGroesse(), 0);
  EXPECT_EQ(d.Fehler.rfind("Fehler = ", 0), 0u);
  EXPECT_TRUE(Meldungen().empty());

  Wert(0.123456789123L);
  TermDialogAlsWurzel(d);
  TermDialogWurzeltabelle(d);
  EXPECT_EQ(Meldungen(), (Zeilen{"Hinweis: Keine Wurzel gefunden", "Hinweis: Keine Wurzel gefunden"}));
  EXPECT_EQ(d.Fehler, "");  // the field stayed empty
  // The table outlives the dialog, so it is emptied here to keep later tests from starting with a
  // filled one.
  WurzeltabelleLeeren();
}

TEST_F(TermDialogTest, FehlerAnzeige) {
  Wert(0.5L);
  d.Term = "1/3";
  TermDialogFehlerAktualisieren(d);
  // The error is the distance between value and term: 1/2 - 1/3 = 1/6, again with 15 digits.
  EXPECT_EQ(d.Fehler, "Fehler = 0,166666666666667");
  d.Term = "fak(2000)";  // overflow: no value at all
  TermDialogFehlerAktualisieren(d);
  EXPECT_EQ(d.Fehler, "Unbekannter Fehler");
}

TEST_F(TermDialogTest, Primfaktorenzerlegung) {
  struct Fall {
    Real wert;
    const char* term;
  } faelle[] = {{12, "2*2*3"}, {-12, "-2*2*3"}, {7, "Primzahl"}, {-7, "Primzahl"}, {1, "1"}, {0, "0"},
                {360, "2*2*2*3*3*5"}, {999999000001.0L, "Primzahl"}, {1000003.0L * 999983, "999983*1000003"},
                {18446744073709551557.0L, "Primzahl"},  // the largest prime below 2^64
                {4294967291.0L * 4294967279.0L, "4294967279*4294967291"}};
  // The sign goes before the first factor, yet -7 counts as prime just like 7; 1 and 0 stand for
  // themselves. The last product is (2^32-5)*(2^32-17), just below 2^64, so even its smaller
  // factor is close to the square root.
  for (const Fall& f : faelle) {
    Wert(f.wert);
    TermDialogPrimfaktoren(d);
    // The cast serves the failure text, where the largest values appear rounded: doubles just
    // below 2^64 are 2048 apart.
    EXPECT_EQ(d.Term, f.term) << (double)f.wert;
  }
  EXPECT_TRUE(Meldungen().empty());
  Wert(1e20L);
  TermDialogPrimfaktoren(d);
  EXPECT_EQ(Meldungen(), Zeilen{"Hinweis: Primfaktorenzerlegung nur bis 2^64 möglich!"_cp});
  Wert(2.5L);
  TermDialogPrimfaktoren(d);
  EXPECT_EQ(Meldungen(), Zeilen{"Hinweis: "
                                "Primfaktorenzerlegung nur bei ganzen Zahlen möglich!\\n(2,5 ist keine ganze Zahl.)"_cp});
}

TEST_F(TermDialogTest, SchliessenSchreibtSpalteDreiUndTermSpeicher) {
  blatt.eingabe = {"a=2", "sqrt(a)/2"};
  ASSERT_TRUE(TermDialogOeffnen(d, blatt, 1));
  EXPECT_EQ(d.Term, "1/2*sqrt(2)");
  d.Term = "1/sqrt(2)";
  TermDialogSchliessen(d, blatt);
  EXPECT_EQ(blatt.terme[1], "1/sqrt(2)");
  // The value was remembered by the sheet's search; its pair now holds the new text.
  std::string t;
  EXPECT_EQ(TermZumWert(d.AktuellerWert, true), "1/sqrt(2)");

  // A value the search never saw is recorded, and checked like every found text.
  d.AktuellerWert = 0.123456789123L;
  d.Term = "0,123456789123";
  size_t vorher = blattZustand().TermSpeicher.size();
  TermDialogSchliessen(d, blatt);
  EXPECT_EQ(blattZustand().TermSpeicher.size(), vorher + 1);
  EXPECT_EQ(TermZumWert(0.123456789123L, true), "0,123456789123");
  d.AktuellerWert = 0.25L;
  d.Term = "Handarbeit";
  TermDialogSchliessen(d, blatt);
  // The column keeps the pupil's text even though the memory, checked next, holds no form for this
  // value.
  EXPECT_EQ(blatt.terme[1], "Handarbeit");
  EXPECT_EQ(TermZumWert(0.25L, true), "");  // off by 0,25: forgotten
}
}  // namespace
