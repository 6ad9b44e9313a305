/*
 * Checks the task window without a GUI: an Aufgabenfenster holds the lines of the field and a task
 * code, and free functions such as AufgabenfensterOeffnen, RechnenKlick and AllesLoeschen act on
 * it. Opening loads the lines saved for a mode letter and derives the code from them, "Rechnen"
 * looks up the handler for that code, and closing writes the lines back. Dialogs go to a global
 * Oberflaeche, which the fixture replaces with a recorder, and state files go to a folder of the
 * test's own. The later tests check that the menu tables and the registered handlers match.
 */
#include "linalg/aufgabenfenster.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "engine/cp1252.h"
#include "engine/dateiname.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "linalg/aufgabenmenue.h"
#include "linalg/aufgabenregister.h"
#include "precision/bint.h"
#include "shell/modulkennung.h"

namespace {

// Records dialogs; `beiHinweis` stands in for what a task would do while its hint is up.
struct Protokoll : ProtokollOberflaeche {
  // One list for each kind of dialog, so a test can tell a hint from a message box or a question.
  std::vector<std::string> hinweise, meldungen, fragen;
  std::function<void()> beiHinweis;
  bool Hinweis(const std::string& text) override {
    hinweise.push_back(text);
    // Runs while the caller is still waiting for the hint, so it can change the window in the
    // middle of a task, and an exception thrown here passes out through that caller.
    if (beiHinweis) beiHinweis();
    return true;
  }
  void Meldung(const std::string& text) override { meldungen.push_back(text); }
  bool HinweisFrage(const std::string& text) override {
    fragen.push_back(text);
    // The base class gives the answer; tests prepare it through Antworten.
    return ProtokollOberflaeche::HinweisFrage(text);
  }
};

class AufgabenfensterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Process id and test name keep test programs running at the same time from sharing state
    // files.
    ordner = std::filesystem::temp_directory_path() /
             ("quorbel-aufgaben-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same id may have left, since opening a window would load
    // it.
    std::filesystem::remove_all(ordner);
    ::setenv("QUORBEL_ZUSTAND", ordner.c_str(), 1);
    // Engine state, separator, mode letter and Oberflaeche are global to the process, so each test
    // has to set them anew or it would inherit the previous test's values.
    TermZustandZuruecksetzen();
    DezimalzeichenSetzen(',');
    Modulkennung() = ' ';
    OberflaecheSetzen(&o);
  }
  void TearDown() override {
    // The global pointer refers to the member o, which dies with the fixture, so it must be reset
    // first.
    OberflaecheSetzen(nullptr);
    std::filesystem::remove_all(ordner);
  }
  std::filesystem::path ordner;
  Protokoll o;
  Aufgabenfenster f;
};

// The hint "Rechnen" gives for code 13, the code of a text without a known keyword. The _cp suffix
// yields CP1252 bytes, the encoding of the field and the dialogs.
const std::string Waehle = "Wähle passendes Menü (evtl. vorher \"alles löschen\"!"_cp;

// Needs no fixture, because the code follows from the lines and the previous code alone. The
// second line can decide: "Ebene" in line one gives 43, but 44 if line two has it too, and
// "Gerade" followed by "Ebene" gives 49, followed by "Kugel" 411.
TEST(Aufgabencode, OeffnungsregelnWaehlenDenCodeAusDenErstenZweiZeilen) {
  struct Fall {
    std::vector<std::string> feld;
    // vorher matters where no rule applies: "Abstand Punkt Punkt" keeps 45, whereas an empty field
    // turns even 62 into 13.
    int vorher, code;
  };
  const Fall faelle[] = {
      {{"2 2 -1 7   (Ebene E1: 2x1+2x2-x3=7)", "2 3 -2 10  (Ebene E2: 2x1+3x2-2x3=10)", "0 0 0"}, 0, 44},
      {{"2 -1 -2 3   (Ebene E: 2x1-x2-2x3=3)", "Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!"_cp}, 0, 43},
      {{"2 -1 -2 3   (Ebene E: 2x1-x2-2x3=3)"}, 0, 43},
      {{"Gerade p(-8 8 14) u(4 0 -3)", "Kugel M(3 8 4) r=5"}, 0, 411},
      {{"p(2 2 1)  u(1 -1 1)  Gerade g: x=p+s*u", "-1 7 2 16            Ebene  E: -x1+7x2+2x3=16"}, 0, 49},
      {{"Abstand Punkt Ebene", "2 -1 -5 3   (Ebene E: 2x1-x2-5x3=3)", "-1 2 1      (Punkt P(-1 2 1))"}, 0, 47},
      {{"Abstand Punkt Gerade", "Punkt P(4|6|2) Gerade mit Aufpunkt(4|2|1) Richtungsvektor(1 1 0)"}, 0, 48},
      {{"Gerade P(9 10 -2)  u(-2 1 0)  Gerade g: x=p+s*u", "Gerade Q(1 -3 -4) v(0 1 3)  Gerade h: x=q+t*v"}, 0, 410},
      {{"Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24"}, 0, 34},
      {{"kubische Gleichung a=1 b=-4 c=1 d=6"}, 0, 33},
      {{"    Exponentialfunktion f(x)=exp(a*x+b)", "0       1,6"}, 0, 115},
      {{"   Ausgleichsgerade (Regressinsgerade)", "-9 -2,5"}, 0, 114},
      {{"  d=7", "Ändern Sie den Wert von d=7"_cp}, 64, 13},
      {{}, 0, 13},
      {{}, 62, 13},
      // The first rule that applies wins, also over later keywords in the same line.
      {{"Rechenblatt n=3"}, 0, 11},
      {{"             Polynommultiplikation", "(1/2x^2+5/3x+7)*(1/2x+2/3)"}, 0, 111},
      {{"             Polynomdivision"}, 0, 112},
      {{"n=3 (Zahl der Unbekannten) m=3 (Zahl der Gleichungen)"}, 0, 21},
      {{"quadratische Gleichung  a=7 b=-10 c=1"}, 0, 31},
      {{"reduzierte kubische Gleichung p=-7/3 q=20/27"}, 0, 32},
      {{"Ebene Dreieck A(4 2 3)B(1 1 5)C(-1 -2 4)"}, 0, 41},
      {{"Ebene Parameterform  p(4 2 3)    u(-3 -1 2)   v(-5 -4 1)"}, 0, 41},
      {{"Vektor u=(1/2 1 -1)"}, 0, 45},
      {{"Dreieck A(6|4|4) B(2|6|5) C(3|4|1)"}, 0, 412},
      {{"Kugel durch A(4|4|6) B(0|3|6) C(5|4|5) D(-1|3|1)"}, 0, 413},
      {{"Kettenbruch für q = lb(3/2)    (lb=Logarithmus zur Basis 2)"_cp}, 0, 62},
      // "Abstand" without "Ebene" or "Gerade", and a line without a partner line, keep the code.
      {{"Abstand Punkt Punkt"}, 45, 45},
      {{"Gerade g", "Punkt P"}, 412, 412},
      // Upper-case umlauts are lowered too.
      {{"ÄBENE"_cp}, 0, 13},
  };
  // The failure text prints the first line, and has to test for an empty field before it may touch
  // feld[0].
  for (const Fall& fall : faelle)
    EXPECT_EQ(AufgabencodeBeimOeffnen(fall.feld, fall.vorher), fall.code)
        << (fall.feld.empty() ? std::string("(leer)") : fall.feld[0]);
}

TEST_F(AufgabenfensterTest, OeffnenLaedtDenZustandDesModusUndWaehltDenCode) {
  // Has to be on disk before the window opens, because opening is what reads it.
  ASSERT_TRUE(ZustandSchreiben('g', {"Gerade p(-8 8 14) u(4 0 -3)", "Kugel M(3 8 4) r=5"}));
  AufgabenfensterOeffnen(f, 'g');
  EXPECT_EQ(Modulkennung(), 'g');
  EXPECT_EQ(f.Feld.size(), 2u);
  EXPECT_EQ(f.Aufgabencode, 411);
  // A missing state file leaves the field empty: code 13, also for "Kettenbrüche".
  AufgabenfensterOeffnen(f, 'k');
  // The same window still held two lines from mode 'g', so opening has to replace the field even
  // when there is nothing to load.
  EXPECT_TRUE(f.Feld.empty());
  EXPECT_EQ(f.Aufgabencode, 13);
  EXPECT_EQ(AufgabenfensterTitel('l'), "Linare Gleichungssysteme");
  EXPECT_EQ(AufgabenfensterTitel('k'), "Kettenbrüche"_cp);
}

TEST_F(AufgabenfensterTest, SchliessenSchreibtNurDenZustandDesEigenenModus) {
  AufgabenfensterOeffnen(f, 'q');
  f.Feld = {"Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24", "Rest"};
  // Gives mode '3' known content, so that an overwrite by the closing window would show.
  ASSERT_TRUE(ZustandSchreiben('3', {"PUNKT (1|2|3)"}));
  // The 3D window was opened from the start window in front of this one.
  Modulkennung() = '3';
  // Has to save under the mode f was opened with. Going by the global letter, now '3', would
  // replace the PUNKT line with the equation and leave 'q' without a file.
  AufgabenfensterSchliessen(f);
  std::vector<std::string> drei, q;
  ASSERT_TRUE(ZustandLesen('3', drei));
  EXPECT_EQ(drei, std::vector<std::string>{"PUNKT (1|2|3)"});
  ASSERT_TRUE(ZustandLesen('q', q));
  EXPECT_EQ(q, f.Feld);

  // A second window proves the round trip: the saved lines come back, and the first of them yields
  // code 34 again.
  Aufgabenfenster neu;
  AufgabenfensterOeffnen(neu, 'q');
  EXPECT_EQ(neu.Feld, f.Feld);
  EXPECT_EQ(neu.Aufgabencode, 34);

  // A window that was never opened for a mode writes nothing.
  Aufgabenfenster nie;
  // The field is filled, so an empty field cannot be the reason why no file appears.
  nie.Feld = {"x"};
  AufgabenfensterSchliessen(nie);
  EXPECT_FALSE(std::filesystem::exists(Zustandsdatei(' ')));
}

TEST_F(AufgabenfensterTest, RechnenWaehltDenCodeAusZeileEins) {
  // "n=" with "m=" is the linear system whatever the code was.
  f.Feld = {"n=3 m=2", "1 2 3 | 4"};
  f.Aufgabencode = 13;
  // The code is chosen anew from line one on each click, before the handler is looked up; that is
  // how 13 becomes 21 here.
  RechnenKlick(f);
  EXPECT_EQ(f.Aufgabencode, 21);
  // Other hints are allowed, since m=2 announces two equations and the field holds one.
  for (const auto& h : o.hinweise) EXPECT_NE(h, Waehle);

  f.Feld = {"Eigenwerte der Matrix", "1 2", "2 1"};
  // Code 0 would bring up the explanation text, so reaching 415 shows that the keyword in line one
  // goes first.
  f.Aufgabencode = 0;
  RechnenKlick(f);
  EXPECT_EQ(f.Aufgabencode, 415);

  // "n=" alone and a lower-case "eigenwert" leave the code alone.
  f.Feld = {"n=3", "eigenwerte"};
  f.Aufgabencode = 13;
  // Drops the hints of the two clicks above, so the comparison below sees this click alone.
  o.hinweise.clear();
  RechnenKlick(f);
  EXPECT_EQ(f.Aufgabencode, 13);
  EXPECT_EQ(o.hinweise, std::vector<std::string>{Waehle});
}

TEST_F(AufgabenfensterTest, CodesOhneAufgabeErklaeren) {
  // 0 after "Alles löschen", 11 from the opening rules, 110 after the product search.
  for (int code : {0, 11, 110}) {
    o.hinweise.clear();
    f.Feld = {"irgendwas"};
    f.Aufgabencode = code;
    RechnenKlick(f);
    EXPECT_EQ(o.hinweise, std::vector<std::string>{ErlaeuterungText()}) << code;
    EXPECT_EQ(f.Feld, std::vector<std::string>{"irgendwas"});
  }
  // 35 counts bytes: in CP1252 the "ü" takes one, so the sentence up to its colon is exactly 35
  // long, where UTF-8 would need 36.
  EXPECT_EQ(ErlaeuterungText().substr(0, 35), "Klicken Sie auf ein passendes Menü:"_cp);
  // Neither 13 nor 0 has a handler, so a missing handler alone does not decide the text: 13
  // answers with Waehle, 0 with the explanation.
  EXPECT_EQ(HandlerFuerCode(13), nullptr);
  EXPECT_EQ(HandlerFuerCode(0), nullptr);
}

TEST_F(AufgabenfensterTest, TeilaufgabeRechnenVerwirftDieAusgabe) {
  f.Feld = {"Eigenwerte der Matrix", "1 2"};
  f.Aufgabencode = 415;
  // Stands in for a task: writes output while its dialog is up.
  o.beiHinweis = [&] {
    f.Anhaengen("Ausgabe\r\nzweite Zeile");
    f.Nullstelle1 = 3;
  };
  TeilaufgabeRechnen(f, "Quadratische Gleichung a=1 b=-2 c=-3\r\n               ax^2+bx+c=0", 0);
  // The caller's lines are back, and both lines written during the sub-task are gone.
  EXPECT_EQ(f.Feld, (std::vector<std::string>{"Eigenwerte der Matrix", "1 2"}));
  // Members such as Nullstelle1 are not restored; through them the caller gets the result although
  // the output is thrown away.
  EXPECT_EQ(f.Nullstelle1, 3);
  // The code stays as the sub-task left it.
  EXPECT_EQ(f.Aufgabencode, 0);
}

TEST_F(AufgabenfensterTest, TeilaufgabeAnhaengenHaengtDieGanzeAusgabeAn) {
  f.Feld = {"kubische Gleichung a=1 b=-4 c=1 d=6", "----- Zwischenrechnung -----"};
  f.Aufgabencode = 33;
  std::vector<std::string> gesehen;
  o.beiHinweis = [&] {
    // Takes a copy of the field at the moment the sub-task runs, before anything is appended.
    gesehen = f.Feld;
    f.Anhaengen("Ergebnis");
  };
  TeilaufgabeAnhaengen(f, "reduzierte kubische Gleichung p=-13/3 q=70/27", 0);
  // The sub-task sees its own text as line one and nothing of the caller's field, so its line
  // numbers start at 1.
  EXPECT_EQ(gesehen, std::vector<std::string>{"reduzierte kubische Gleichung p=-13/3 q=70/27"});
  EXPECT_EQ(f.Feld, (std::vector<std::string>{"kubische Gleichung a=1 b=-4 c=1 d=6", "----- Zwischenrechnung -----",
                                              "reduzierte kubische Gleichung p=-13/3 q=70/27", "Ergebnis"}));
  // Unlike TeilaufgabeRechnen, this one puts the caller's code back.
  EXPECT_EQ(f.Aufgabencode, 33);
}

TEST_F(AufgabenfensterTest, TeilaufgabeNimmtZahlenAlsWerteUndRaeumtNachFehlernAuf) {
  f.Feld = {"Aufgabe"};
  f.Aufgabencode = 415;
  Real gelesen = 0, zweite = 0;
  o.beiHinweis = [&] {
    gelesen = f.Zahl(1, 2);
    // Line two has no handed values, so its 7 is read from the text.
    zweite = f.Zahl(2, 1);
    // Leaves the sub-task halfway, with the field swapped and the handed values still in place.
    throw std::runtime_error("Überlauf");
  };
  // The text shows 1,18E21; the handed value is what the sub-task computes with.
  EXPECT_THROW(TeilaufgabeAnhaengen(f, "Gleichung a=1 b=1,18E21\r\n7", 0, {{1, {1, 1.18e21L}}}), std::runtime_error);
  EXPECT_EQ(gelesen, 1.18e21L);
  EXPECT_EQ(zweite, 7);
  EXPECT_EQ(f.Feld, std::vector<std::string>{"Aufgabe"});
  // Leftover values would be taken for numbers of the caller's own line one; the Zahl check below
  // would then give 1 instead of the 0 that "Aufgabe" yields.
  EXPECT_TRUE(f.Zeilenwerte.empty());
  EXPECT_EQ(f.Aufgabencode, 415);
  EXPECT_EQ(f.Zahl(1, 1), 0);

  // The window's entry points turn the escaped failure into a message box.
  Abgesichert([&] { TeilaufgabeRechnen(f, "x", 0); });
  EXPECT_EQ(o.meldungen, std::vector<std::string>{"Überlauf"});
  EXPECT_EQ(f.Feld, std::vector<std::string>{"Aufgabe"});
}

// Typed work is never cleared without a question, however few keys it took and however often
// a message activated the window in between; what only the program put there goes at once.
TEST_F(AufgabenfensterTest, AllesLoeschenFragtBeiEigenerArbeit) {
  // Assigning the field directly does not count as typing; the key release below does.
  f.Feld = {"a", "b"};
  f.Aufgabencode = 44;
  // A pending request to abort has to be cleared by the next key release, as checked two lines on.
  genauZustand().AbbruchGewuenscht = true;
  TasteLosgelassen(f);
  EXPECT_FALSE(genauZustand().AbbruchGewuenscht);
  // Activating the window must not reset the mark for own work, or the question below would not
  // come.
  AufgabenfensterAktivieren(f);
  o.Antworten = {false};
  AllesLoeschen(f);
  EXPECT_EQ(o.fragen, std::vector<std::string>{"Wirklich alles löschen?"_cp});
  EXPECT_EQ(f.Feld, (std::vector<std::string>{"a", "b"}));
  // The code drops to 0 even though the user declined and the lines stayed.
  EXPECT_EQ(f.Aufgabencode, 0);
  AllesLoeschen(f);
  EXPECT_TRUE(f.Feld.empty());

  // Cleared once, a field the program fills goes without a question; so does a blank one.
  o.fragen.clear();
  // Written without a key release after a completed clear, so it counts as the program's text.
  f.Feld = {"Beispiel"};
  AllesLoeschen(f);
  EXPECT_TRUE(f.Feld.empty());
  f.Feld = {"", "  "};
  // Marked as own work by hand, so the blank lines are the one reason left for not asking.
  f.EigeneArbeit = true;
  AllesLoeschen(f);
  EXPECT_TRUE(f.Feld.empty());
  EXPECT_TRUE(o.fragen.empty());

  // What the state file brings back is the user's work as well.
  ASSERT_TRUE(ZustandSchreiben('l', {"n=2"}));
  AufgabenfensterOeffnen(f, 'l');
  o.Antworten = {false};
  AllesLoeschen(f);
  // The list was empty before this call, so the one question belongs to it.
  EXPECT_EQ(o.fragen.size(), 1u);
  EXPECT_EQ(f.Feld, std::vector<std::string>{"n=2"});
}

TEST_F(AufgabenfensterTest, MenueSperreNurFuerMenuepunkteBeiVollemFeld) {
  EXPECT_FALSE(MenueSperre(f, "RechneEbene1"));
  f.Feld = {"x"};
  // An empty name stands for no menu item and passes even with a filled field.
  EXPECT_FALSE(MenueSperre(f, ""));
  EXPECT_TRUE(o.meldungen.empty());
  // True means blocked: the caller has to stop, and the user has already been told why.
  EXPECT_TRUE(MenueSperre(f, "RechneEbene1"));
  EXPECT_EQ(o.meldungen, std::vector<std::string>{"Klicken Sie auf \"Rechnen\"\roder\rauf \"Alles löschen\" und dann "
                                                  "noch einmal diesen Programmpunkt!"_cp});
}

TEST_F(AufgabenfensterTest, ZeichneSammeltDieZeichenzeilen) {
  // Mixes lines that can be drawn, in capitals and in normal spelling, with a heading and "x=3",
  // which cannot. The heading contains "Ebene", so that word alone does not select a line.
  f.Feld = {"Ebene DREIECK  A(4|2|3)B(1|1|5)C(-1|-2|4)", "*** Koordinatengleichung der Ebene ***",
            "STRECKE P(1|2|3) F(0|0|0)", "PUNKT F(1|1|1)", "Kugel M(3|8|4) r=5", "Spatprodukt", "x=3",
            "KREIS U(1|2|3) r=2 orthogonal zu v(1 0 0)"};
  std::vector<std::string> uebergeben;
  f.ZeichnenUebergeben = [&](const std::vector<std::string>& z) { uebergeben = z; };
  ZeichneKlick(f);
  EXPECT_EQ(uebergeben, (std::vector<std::string>{f.Feld[0], f.Feld[2], f.Feld[3], f.Feld[4], f.Feld[5], f.Feld[7]}));
  EXPECT_TRUE(o.hinweise.empty());

  f.Feld = {"quadratische Gleichung a=1 b=2 c=1"};
  // Emptied so that the lines of the first click cannot be mistaken for a second handover.
  uebergeben.clear();
  ZeichneKlick(f);
  EXPECT_TRUE(uebergeben.empty());
  EXPECT_EQ(o.hinweise, std::vector<std::string>{"Es kann nichts gezeichnet werden."});
}

// Each of these letters shows one menu, except 'g', which has Geometrie and Zeichne.
TEST(Menuesichtbarkeit, MenuesJeModulkennung) {
  struct Fall {
    char kennung;
    bool lsg, gleichungen, algebra, geometrie, kettenbrueche, zeichne;
  };
  const Fall faelle[] = {
      {'a', false, false, true, false, false, false}, {'3', false, false, false, false, false, true},
      {'g', false, false, false, true, false, true},  {'k', false, false, false, false, true, false},
      {'l', true, false, false, false, false, false}, {'q', false, true, false, false, false, false},
      {'s', false, false, false, false, false, true},
  };
  for (const Fall& c : faelle) {
    const Menuesichtbarkeit m = MenuesFuerKennung(c.kennung);
    EXPECT_EQ(m.LSG, c.lsg) << c.kennung;
    EXPECT_EQ(m.Gleichungen, c.gleichungen) << c.kennung;
    EXPECT_EQ(m.Algebra, c.algebra) << c.kennung;
    EXPECT_EQ(m.Geometrie, c.geometrie) << c.kennung;
    EXPECT_EQ(m.Kettenbrueche, c.kettenbrueche) << c.kennung;
    EXPECT_EQ(m.Zeichne, c.zeichne) << c.kennung;
  }
}

TEST(Aufgabenmenue, KurznamenSindEindeutigUndFinden) {
  std::set<std::string> namen, kurz;
  for (const Aufgabenmenue& m : Aufgabenmenues())
    for (const Menuepunkt& p : m.punkte) {
      // Separators are skipped before the sets see them, as they are no items and may repeat.
      if (std::string(p.titel) == "-") continue;
      EXPECT_TRUE(namen.insert(p.name).second) << p.name;
      EXPECT_TRUE(kurz.insert(p.kurz).second) << p.kurz;
      // Compares addresses: the lookup has to return the entry of the table itself, which requires
      // Aufgabenmenues() to hand out the same storage on each call.
      EXPECT_EQ(MenuepunktMitKurzname(p.kurz), &p);
    }
  for (const char* k : {"lgs", "lgs-ganzzahlig", "quadratisch", "kubisch", "grad4", "ebene-puv", "zwei-geraden",
                        "kettenbruch", "pell", "tripel", "polynomdiv", "regression", "eigenwerte"})
    EXPECT_NE(MenuepunktMitKurzname(k), nullptr) << k;
  EXPECT_EQ(MenuepunktMitKurzname(""), nullptr);
  EXPECT_EQ(MenuepunktMitKurzname("gibtsnicht"), nullptr);
}

// A menu item without a handler only answers with the explanation text; a handler that no
// menu shows is dead code the user never reaches.
TEST(Aufgabenmenue, JederPunktHatEinenHandlerUndJederHandlerEinenPunkt) {
  std::set<std::string> imMenue;
  for (const Aufgabenmenue& m : Aufgabenmenues())
    for (const Menuepunkt& p : m.punkte) {
      if (std::string(p.titel) == "-") continue;
      imMenue.insert(p.name);
      if (std::string(p.name) == KomplexMenuepunkt) continue;  // switches to the complex sheet
      EXPECT_NE(HandlerFuerMenuepunkt(p.name), nullptr) << p.name;
    }
  const std::vector<std::string> registriert = RegistrierteMenuepunkte();
  // One less than the menu shows, because KomplexMenuepunkt has no handler.
  EXPECT_GE(registriert.size(), imMenue.size() - 1);
  for (const std::string& name : registriert) EXPECT_EQ(imMenue.count(name), 1u) << name;
}

// The register keeps one handler per code and per item: a second family taking a code or an
// item already taken would silently replace the first one's task.
TEST(Aufgabenmenue, KeinCodeUndKeinPunktZweimalVergeben) {
  // Both sets live across the loop over the families, so a clash between two families is found as
  // well as one within a family.
  std::set<int> codes;
  std::set<std::string> punkte;
  for (const Aufgabenfamilie& familie : Aufgabenfamilien()) {
    for (const Codehandler& c : familie.codes) EXPECT_TRUE(codes.insert(c.code).second) << c.code;
    for (const Menuehandler& m : familie.menue) EXPECT_TRUE(punkte.insert(m.name).second) << m.name;
  }
  // Without a lower bound the test would pass on an empty list of families.
  EXPECT_GE(codes.size(), 20u);
  for (int code : codes) EXPECT_NE(HandlerFuerCode(code), nullptr) << code;
}

TEST_F(AufgabenfensterTest, MenuepunktOhneAufgabeErklaertUndKomplexWechseltModul) {
  bool komplex = false;
  f.KomplexblattOeffnen = [&] { komplex = true; };
  // Starts from another letter, so the 'y' below must come from the click.
  Modulkennung() = 'q';
  MenuepunktKlick(f, KomplexMenuepunkt);
  EXPECT_TRUE(komplex);
  EXPECT_EQ(Modulkennung(), 'y');
  EXPECT_TRUE(o.hinweise.empty());
}

TEST_F(AufgabenfensterTest, FeldAlsZeilen) {
  // Both \r\n and a bare \n separate lines on input; Text() joins them with \r\n and adds none at
  // the end.
  f.TextSetzen("a\r\nb\nc");
  EXPECT_EQ(f.Feld, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(f.Text(), "a\r\nb\r\nc");
  // An empty text still appends one line, and a text with a line break appends several.
  f.Anhaengen("");
  f.Anhaengen("d\r\ne");
  EXPECT_EQ(f.Feld, (std::vector<std::string>{"a", "b", "c", "", "d", "e"}));
  EXPECT_EQ(f.Zeile(1), "a");
  // Lines count from 1 and the field has six, so 7 and 0 lie outside and read as empty.
  EXPECT_EQ(f.Zeile(7), "");
  EXPECT_EQ(f.Zeile(0), "");
  f.Feld = {"P(4|6|2) A(1/2 3)"};
  // Numbers are counted through the whole line, across brackets: 4, 6, 2, 1/2, 3. The third is 2
  // and the fourth 0.5, which binary holds exactly, so EXPECT_EQ is fine.
  EXPECT_EQ(f.Zahl(1, 3), 2);
  EXPECT_EQ(f.Zahl(1, 4), 0.5L);
  EXPECT_EQ(f.ZahlNr(1, 1), 0);  // "(4|6|2)" unbracketed is no number
  EXPECT_EQ(KleinText("ÄÖÜ ABC Ebene"_cp), "äöü abc ebene"_cp);
  f.Feld = {};
  EXPECT_TRUE(FeldLeer(f));
  // One blank line counts as an empty field, two do not.
  f.Feld = {""};
  EXPECT_TRUE(FeldLeer(f));
  f.Feld = {"", ""};
  EXPECT_FALSE(FeldLeer(f));
}

TEST_F(AufgabenfensterTest, DateinamenGedaechtnis) {
  EXPECT_EQ(LetzterDateiname('i'), "");
  DateinameMerken('i', "/home/schueler/aufgabe.txt");
  EXPECT_EQ(LetzterDateiname('i'), "/home/schueler/aufgabe.txt");
  std::vector<std::string> zeilen;
  // The name is kept as an ordinary state file under its own letter, so ZustandLesen sees it too.
  ASSERT_TRUE(ZustandLesen('i', zeilen));
  EXPECT_EQ(zeilen, std::vector<std::string>{"/home/schueler/aufgabe.txt"});
  EXPECT_EQ(LetzterDateiname('0'), "");
  // A folder that cannot be created: silently nothing.
  ::setenv("QUORBEL_ZUSTAND", "/proc/quorbel-gibt-es-nicht", 1);
  DateinameMerken('i', "x");
  // The name stored earlier is not returned either: it is read from the current folder, not from
  // memory. SetUp sets the variable again for the next test.
  EXPECT_EQ(LetzterDateiname('i'), "");
}

}  // namespace
