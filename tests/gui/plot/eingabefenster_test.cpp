/*
 * Tests the input window (form1) together with its list editor, its examples and the graph it
 * draws in form2. Inputs arrive as they would from a user, through menu actions, buttons and the
 * Enter key, and the results are read back from the fields, the list and the visibility of the
 * windows. Messages and questions go to ui, which logs them and supplies prepared answers. The
 * file dialogs are replaced by functions that return a path chosen by the test. Windows that
 * belong to the discussion are represented by small callback sets, so their connection is tested
 * without them.
 */
#include "plot/eingabefenster.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "plot/listenfenster.h"
#include "plot/plotbeispiele.h"
#include "plot/schaubildausgabe.h"
#include "plotfenster.h"
#include "shell/qtext.h"
#include "shell/startfenster.h"

namespace {

// Returns Windows-1252 bytes, the encoding in which the expected strings are written.
std::string Text(const QLineEdit* e) { return ZuCp1252(e->text()); }

TEST_F(PlotFensterTest, StartfensterOeffnetUndSchliessenZeigtEsWieder) {
  TFormStart start;
  // The start window knows the module only through this callback, and the signal below is the way
  // back. Both links are needed for the round trip.
  start.ModulAktivieren(start.BSchaubild, [this] { form1->Oeffnen(); });
  QObject::connect(form1.get(), &TForm1sb::Geschlossen, &start, &QWidget::show);
  // Any value other than 's' will do here; it proves that the click sets the identifier.
  Modulkennung() = 'x';
  start.show();
  start.BSchaubild->click();
  EXPECT_EQ(Modulkennung(), 's');
  EXPECT_TRUE(form1->isVisible());
  EXPECT_FALSE(start.isVisible());
  EXPECT_EQ(form1->windowTitle(), QStringLiteral("Eingabe Funktion Längeneinheiten Mitte"));
  form1->close();
  EXPECT_TRUE(start.isVisible());
  EXPECT_FALSE(form1->isVisible());
}

TEST_F(PlotFensterTest, ZustandsdateiEinsUeberlebtDasFenster) {
  SchaubildEingabe e;
  e.ETerm = "x^2 - 4";
  e.ELEx = "1/2";
  e.ELEy = "2";
  e.Ex0 = "3";
  e.Ey0 = "-1";
  // The list holds an umlaut, an ß and a line with two leading blanks, so a wrong encoding or
  // trimming while saving or loading would show up.
  e.Liste = {"x^2", "Text 1 2 12 |Gr\xF6\xDF" "e", "  (x-1)^2"};
  form1->EingabeSetzen(e);
  Neu();  // destroys the window (writes "1") and builds a new one (reads it)
  const SchaubildEingabe z = form1->Eingabe();
  EXPECT_EQ(z.ETerm, e.ETerm);
  EXPECT_EQ(z.ELEx, "1/2");
  EXPECT_EQ(z.ELEy, "2");
  EXPECT_EQ(z.Ex0, "3");
  EXPECT_EQ(z.Ey0, "-1");
  EXPECT_EQ(z.Liste, e.Liste);
  QFile datei(Pfad("quorbel.in1"));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  // Fixes the file layout: term, x unit, y unit and the two centre values, one per line, then the
  // list. Lines end in CR LF.
  EXPECT_TRUE(datei.readAll().startsWith("x^2 - 4\r\n1/2\r\n2\r\n3\r\n-1\r\nx^2\r\n"));
}

// One row per example, in the order of the menu. All texts are compared as Windows-1252 bytes with
// what the fields contain after the example has run.
struct Erwartet {
  const char* name;
  const char* ETerm;
  const char* LEx;
  const char* LEy;
  const char* x0;
  const char* y0;
  bool ableitung, alle;
  // Counts comment and text lines of the list too, not just curves.
  size_t listenzeilen;
  const char* meldungsteil;  // nullptr: no message
};

// What each example leaves in the window. ETerm of the list examples is the line at which the
// summary ends: the last one it lists, or the one that no longer fits (the input was empty).
const Erwartet kBeispiele[] = {
    {"Beispiel", "1/3*x^3 - 3*x", "1", "1", "0", "0", false, false, 0, nullptr},
    {"Beispiel mit Diskussion", "sin(Pi*x) + 1/2*sin(5*Pi*x)", "1", "1", "0", "0", false, false, 0, nullptr},
    {"Beispiel mit Variable t", "4 - 1/4*(t-2)^2", "1", "1", "0", "0", false, false, 0, nullptr},
    {"Beispiel Liste", "(x-4)^2", "1", "1", "0", "0", false, true, 7, "Zeichne alle Kurven"},
    {"Beispiel mit Ableitung", "", "1", "1", "0", "0", true, true, 5, "auch Ableitung"},
    {"Beispiel  ver\xE4nderte L\xE4ngeneinheiten", "1/50*exp(abs(x))*sin(Pi/2*x)", "1/2", "2", "0", "0", true,
     false, 0, "0,5 cm"},
    {"Beispiel Tangens", "tan(Pi*x)", "2", "1/2", "0", "0", true, false, 0, nullptr},
    {"Beispiel Gau\xDF'sche Klammerfunktion", "3*(x/2+1/3-int(x/2+1/3))", "1", "1", "0", "0", false, false, 0,
     "int(-4,1) = -5"},
    {"Beispiel abschnittweise definiert", "-1/x [1;5,5]", "1", "1", "0", "0", false, true, 3, "Intervall [a;b]"},
    {"Beispiel unstetig", "Kreis -1 -1 1/20 ohne Angabe wei\xDF mglich noch rot und schwarz", "1", "1", "0", "0", false, true, 7, nullptr},
    {"Beispiel M( 7|6)", "x/(x-6)/(x-8) + 5", "1", "1/2", "7", "6", false, false, 0, "M(7|6)"},
    {"Beispiel Strecken einzeichnen", "Strecke 0 1,5^2 1,5 1,5^2", "1", "1", "0", "0", false, true, 6, nullptr},
    {"Beispiel mit Parameter", "a*x^3+b*x  a=1   b=-3", "1", "1", "0", "0", false, true, 4, "zwei Leerzeichen"},
};

TEST_F(PlotFensterTest, DreizehnBeispieleSetzenGenauIhreFelder) {
  // Stops here if the sizes differ, because the loop uses one index for the menu, this table and
  // Plotbeispiele().
  ASSERT_EQ(form1->Beispiele.size(), std::size(kBeispiele));
  for (size_t i = 0; i < std::size(kBeispiele); ++i) {
    const Erwartet& w = kBeispiele[i];
    SCOPED_TRACE(w.name);
    // Leftovers of a previous example must be reset.
    form1->ETerm->setText(QStringLiteral("1/0"));
    form1->Ex0->setText(QStringLiteral("99"));
    form1->Listenfenster()->ZeilenSetzen({"  alt"});
    // Hidden before each example, so that the check at the end of the loop sees whether this
    // example opened it.
    form1->Listenfenster()->hide();
    ui.Protokoll.clear();
    EXPECT_EQ(ZuCp1252(form1->Beispiele[i]->text()), w.name);
    form1->Beispiele[i]->trigger();
    EXPECT_EQ(Text(form1->ETerm), w.ETerm);
    EXPECT_EQ(Text(form1->ELEx), w.LEx);
    EXPECT_EQ(Text(form1->ELEy), w.LEy);
    EXPECT_EQ(Text(form1->Ex0), w.x0);
    EXPECT_EQ(Text(form1->Ey0), w.y0);
    EXPECT_EQ(form1->CBAbleitung->isChecked(), w.ableitung);
    EXPECT_EQ(form1->CBAlle->isChecked(), w.alle);
    EXPECT_EQ(form1->Eingabe().Liste, Plotbeispiele()[i].liste);
    // The line above compares the window with the program's own table. This count comes from the
    // test's table and so also notices lines lost in the program's table.
    EXPECT_EQ(form1->Eingabe().Liste.size(), w.listenzeilen);
    EXPECT_EQ(ui.Anzahl("Hinweis: "), w.meldungsteil ? 1 : 0);
    if (w.meldungsteil) {
      EXPECT_TRUE(ui.Enthaelt(w.meldungsteil));
    }
    // Drawn, and the input window is back (the redraw came from the program).
    EXPECT_TRUE(form2->isVisible());
    EXPECT_TRUE(form1->isVisible());
    // Only the example with index 4, "Beispiel mit Ableitung", leaves the list editor open.
    EXPECT_EQ(form1->Listenfenster()->isVisible(), i == 4);
  }
}

// The example with the step function raises the number of values per cm from 100 to 400. Neither
// another example nor a redraw from the menu sets it back.
TEST_F(PlotFensterTest, WerteProCmBleibt400NachGauss) {
  EXPECT_EQ(form1->Einstellungen.WerteProCm, 100);
  form1->Beispiele[7]->trigger();
  EXPECT_EQ(form1->Einstellungen.WerteProCm, 400);
  form1->Beispiele[0]->trigger();
  form1->Schaubild1->trigger();
  EXPECT_EQ(form1->Einstellungen.WerteProCm, 400);
}

void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

TEST_F(PlotFensterTest, EnterRegelnDerFelder) {
  form1->Oeffnen();
  form1->ETerm->setText(QStringLiteral("x^2"));

  // ELEx: a simple number is copied into ELEy and drawn; anything else does nothing.
  struct Fall {
    const char* lex;
    bool zeichnet;
  };
  // Refused are a negative number and a decimal point; a fraction and a decimal comma are
  // accepted.
  for (const Fall f : {Fall{"-2", false}, Fall{"0.5", false}, Fall{"1/2", true}, Fall{"2,5", true}}) {
    SCOPED_TRACE(f.lex);
    // Drawing changes which windows are visible, so each case starts again with the graph hidden
    // and the input window shown.
    form2->hide();
    form1->show();
    // The 7 serves as a marker: if it is still there after Enter, nothing was copied from ELEx.
    form1->ELEy->setText(QStringLiteral("7"));
    form1->ELEx->setText(QString::fromLatin1(f.lex));
    Enter(form1->ELEx);
    EXPECT_EQ(form2->isVisible(), f.zeichnet);
    EXPECT_EQ(Text(form1->ELEy), f.zeichnet ? f.lex : "7");
  }

  // ELEy draws by itself as well, but not with a negative unit.
  for (const Fall f : {Fall{"-1", false}, Fall{"3", true}}) {
    SCOPED_TRACE(f.lex);
    form2->hide();
    form1->show();
    form1->ELEy->setText(QString::fromLatin1(f.lex));
    Enter(form1->ELEy);
    EXPECT_EQ(form2->isVisible(), f.zeichnet);
  }

  // Ex0 passes on to Ey0, which draws.
  form2->hide();
  form1->show();
  // hasFocus() is true only in the active window, so the test has to wait until the window system
  // has activated form1.
  form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form1.get()));
  form1->Ex0->setFocus();
  Enter(form1->Ex0);
  EXPECT_FALSE(form2->isVisible());
  EXPECT_TRUE(form1->Ey0->hasFocus());
  Enter(form1->Ey0);
  EXPECT_TRUE(form2->isVisible());

  // ETerm draws, and the input window waits for a click on the graph.
  form2->hide();
  form1->show();
  Enter(form1->ETerm);
  EXPECT_TRUE(form2->isVisible());
  EXPECT_FALSE(form1->isVisible());
}

TEST_F(PlotFensterTest, EnterInETermLeertDieErgebnisfelderDerDiskussion) {
  // Counts the calls: typing "x+1" sends three keys, and each must empty the memos once.
  int geleert = 0;
  Diskussionsanschluss d;
  // The one callback that is set. The others stay empty, which keeps their menu entries disabled.
  d.memosLeeren = [&] { ++geleert; };
  form1->DiskussionAnschliessen(d);
  form1->Oeffnen();
  QTest::keyClicks(form1->ETerm, QStringLiteral("x+1"));
  EXPECT_EQ(geleert, 3);
  EXPECT_EQ(form1->ETerm->text(), QStringLiteral("x+1"));
  // Only what is connected is enabled.
  EXPECT_FALSE(form1->Wertetafel1->isEnabled());
  EXPECT_FALSE(form1->DiskussionsBeispiele.front()->isEnabled());
}

TEST_F(PlotFensterTest, DiskussionsmenueBleibtOhneAnschlussGesperrt) {
  // Nothing is connected yet at this point, so the entries must be disabled.
  for (QAction* a : {form1->Wertetafel1, form1->Diskussion1, form1->Integral1}) EXPECT_FALSE(a->isEnabled());
  ASSERT_EQ(form1->DiskussionsBeispiele.size(), 9u);
  // -1 is not a valid index, so it shows if the callback was not reached.
  int beispiel = -1;
  Diskussionsanschluss d;
  d.beispiel = [&](int n) { beispiel = n; };
  form1->DiskussionAnschliessen(d);
  // trigger() does nothing on a disabled action, so this also proves that connecting the callback
  // enabled the entry.
  form1->DiskussionsBeispiele[8]->trigger();
  EXPECT_EQ(beispiel, 8);
  EXPECT_EQ(form1->DiskussionsBeispiele[8]->text(), QStringLiteral("Beispiel Integral"));
}

TEST_F(PlotFensterTest, TermInListeJaUndNein) {
  // The answer to the question, with the list and the term expected afterwards.
  struct Fall {
    bool antwort;
    std::vector<std::string> liste;
    const char* ETerm;
  };
  // Yes adds the term to the list and leaves it in the field. No leaves the list as it was and
  // empties the field.
  for (const Fall& f : {Fall{true, {"x^2", "x^3"}, "x^3"}, Fall{false, {"x^2"}, ""}}) {
    SCOPED_TRACE(f.antwort);
    SchaubildEingabe e;
    e.ETerm = "x^3";
    // All curves of the list are to be drawn while the term is not in the list; that combination
    // leads to the question.
    e.CBAlle = true;
    e.Liste = {"x^2"};
    form1->EingabeSetzen(e);
    ui.Protokoll.clear();
    ui.Antworten = {f.antwort};
    form1->Schaubild1->trigger();
    EXPECT_EQ(ui.Anzahl("Frage: Soll der Term \"x^3\" in die Liste"), 1);
    EXPECT_EQ(form1->Eingabe().Liste, f.liste);
    EXPECT_EQ(Text(form1->ETerm), f.ETerm);
  }
}

TEST_F(PlotFensterTest, ListeSpeichernUndEinlesenMeldenFehler) {
  TForm3sb* liste = form1->Listenfenster();
  form1->ETerm->setText(QStringLiteral("x^2"));
  liste->ZeilenSetzen({"x^3", "Text 0 0 12 |\xC4" "pfel"});
  QString antwort;
  // The function captures antwort by reference, so each later assignment decides which path the
  // next dialog returns. The copy for opening refers to the same variable.
  plotDateidialoge().speichern = [&](QWidget*, const QString&, const QString&, const QString&) { return antwort; };
  plotDateidialoge().oeffnen = plotDateidialoge().speichern;

  // The folder does not exist, so the file cannot be created. The path is remembered as the list
  // file all the same.
  antwort = Pfad("gibt/es/nicht/liste.txt");
  liste->BSpeichern->click();
  ASSERT_EQ(ui.Anzahl("Hinweis: "), 1);
  EXPECT_TRUE(ui.Enthaelt("Die Liste konnte nicht in \"" + ZuCp1252(antwort) + "\" gespeichert werden"));
  EXPECT_EQ(form1->Einstellungen.Listendatei, ZuCp1252(antwort));

  antwort = Pfad("liste.txt");
  liste->BSpeichern->click();
  // Still the one message from before: a successful save reports nothing.
  EXPECT_EQ(ui.Anzahl("Hinweis: "), 1);

  QFile drei(Pfad("drei.txt"));
  ASSERT_TRUE(drei.open(QIODevice::WriteOnly));
  // Three lines are fewer than the five that hold the term, the units and the centre. The file is
  // refused and the term in the window stays untouched.
  drei.write("x^5\r\n2\r\n3\r\n");
  drei.close();
  antwort = drei.fileName();
  liste->BEinlesen->click();
  EXPECT_EQ(ui.Anzahl("Hinweis: "), 2);
  EXPECT_TRUE(ui.Enthaelt("wurde nicht eingelesen: Die Datei hat weniger als 5 Zeilen."));
  EXPECT_EQ(Text(form1->ETerm), "x^2");

  // The saved file comes back whole.
  liste->ZeilenSetzen({});
  // Term and list are emptied first, so what appears afterwards must come from the file.
  form1->ETerm->clear();
  antwort = Pfad("liste.txt");
  liste->BEinlesen->click();
  EXPECT_EQ(Text(form1->ETerm), "x^2");
  EXPECT_EQ(form1->Eingabe().Liste, (std::vector<std::string>{"x^3", "Text 0 0 12 |\xC4" "pfel"}));
  // The replaced dialogs refer to a local variable of this test and must not outlive it.
  plotDateidialoge() = {};
}

TEST_F(PlotFensterTest, ListeneditorKnoepfeUndZusammenfassung) {
  TForm3sb* liste = form1->Listenfenster();
  const char* const knoepfe[] = {"Alle Schaubilder zeigen", "OK", "Abbruch", "Speichern", "Einlesen", "Drucken",
                                 "Hinweis"};
  // The captions are in the same order as the buttons in the loop below, which share the running
  // index.
  int i = 0;
  for (QPushButton* k : {liste->BAlle, liste->BOK, liste->BAbbruch, liste->BSpeichern, liste->BEinlesen,
                         liste->BDrucken, liste->BHinweis})
    EXPECT_EQ(k->text(), QString::fromUtf8(knoepfe[i++]));

  form1->Oeffnen();
  form1->ETerm->setText(QStringLiteral("x^2"));
  form1->Listebearbeiten1->trigger();
  ASSERT_TRUE(liste->isVisible());
  // Two curves, one empty line and one comment. The summary in Label8 must name the curves alone.
  liste->MListe->setPlainText(QStringLiteral("x^2\n\n(x-1)^2\n  kommentar"));
  liste->BAlle->click();
  EXPECT_FALSE(liste->isVisible());
  EXPECT_TRUE(form1->CBAlle->isChecked());
  EXPECT_TRUE(form2->isVisible());
  // Asks whether the label would be visible if form1 were shown, so the answer does not depend on
  // whether drawing has hidden the window.
  EXPECT_TRUE(form1->Label8->isVisibleTo(form1.get()));
  EXPECT_EQ(form1->Label8->text(), QStringLiteral("x^2; (x-1)^2"));
  // Opening the editor drops empty lines.
  form1->ListeBearbeiten();
  EXPECT_EQ(liste->MListe->toPlainText(), QStringLiteral("x^2\n(x-1)^2\n  kommentar"));
  // Escape has to work while the cursor is in the text field, where typing normally goes.
  QTest::keyClick(liste->MListe, Qt::Key_Escape);
  EXPECT_FALSE(liste->isVisible());
  liste->BHinweis->click();
  EXPECT_TRUE(ui.Enthaelt("Zeilen mit zwei Leerstellen am Anfang sind Kommentare."));
}

}  // namespace
