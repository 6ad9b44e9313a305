/*
 * Drives the zero-search window (form4) and the value-table window (form7) through their real
 * buttons, menus and keys, and checks fields, memos, visibility and logged messages. The fixture
 * fills the interval fields and reads the memos; the term itself is typed into form1, from which
 * both windows calculate. To look inside a running calculation, tests set ui.beiNachrichten, a
 * callback that runs while the program handles messages between steps. That callback presses stop,
 * tries to start a second run or records which controls are locked. Later tests cover speed,
 * copying to the clipboard and the marks drawn on the graph in form2.
 */
#include "plot/diskussionsfenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "plot/diskussion.h"
#include "plot/listenfenster.h"
#include "plot/schaubildausgabe.h"
#include "plot/wertetafelfenster.h"
#include "plotfenster.h"
#include "shell/memozeilen.h"
#include "shell/qtext.h"
#include "shell/textanzeige.h"

namespace {

// Both helpers return Windows-1252 bytes, so the expected strings in the tests write umlauts and ß
// as \x escapes.
std::string Text(const QLineEdit* e) { return ZuCp1252(e->text()); }
std::string Text(const QPushButton* k) { return ZuCp1252(k->text()); }

// With u = x-2.5 this is 2*u^4 - 5*u^2 + 0.125. Its zeros are near 0.927, 2.341, 2.659 and 4.073,
// and its maximum is at (2.5|0.125). The inner two zeros are only about 0.32 apart, so whether
// they are found depends on the grid distance.
const char* const kQuartik = "2*x^4-20*x^3+70*x^2-100*x+47";

class DiskussionsFensterTest : public PlotModulTest {
protected:
  void Felder(const char* von, const char* bis, const char* abstand) {
    form4->Evon->setText(QString::fromLatin1(von));
    form4->Ebis->setText(QString::fromLatin1(bis));
    form4->Estep->setText(QString::fromLatin1(abstand));
  }
  // Two overloads, because form4 writes into a QPlainTextEdit while form7 uses the Textanzeige
  // class. Both give the text line by line.
  std::vector<std::string> Memo(const QPlainTextEdit* m) const { return MemoZeilen(m); }
  std::vector<std::string> Memo(const Textanzeige* m) const { return m->Zeilen(); }
  // Searches each line separately, so a text that runs across a line break is not found.
  bool MemoEnthaelt(const QPlainTextEdit* m, const std::string& teil) const {
    for (const std::string& z : MemoZeilen(m))
      if (z.find(teil) != std::string::npos) return true;
    return false;
  }
  // Everything of both windows that would start a second run.
  std::vector<QObject*> Startknoepfe() const {
    // Buttons, edit fields and menu actions share no closer base class than QObject, hence the
    // element type. BRechne and BSchliessen are left out because they must stay usable during a
    // run.
    std::vector<QObject*> v{form4->Evon,    form4->Ebis,        form4->Estep,     form4->Bplus,
                            form4->Bminus,  form4->Brechts,     form4->Blinks,    form4->BWertetafel,
                            form4->Bintegral, form1->Wertetafel1, form1->Diskussion1, form1->Integral1};
    v.insert(v.end(), form1->DiskussionsBeispiele.begin(), form1->DiskussionsBeispiele.end());
    v.insert(v.end(), form1->Beispiele.begin(), form1->Beispiele.end());
    return v;
  }
  // QAction is not a QWidget, so the two need separate casts. The second cast is used unchecked:
  // pass nothing but widgets and actions.
  static bool Aktiv(QObject* o) {
    if (auto* w = qobject_cast<QWidget*>(o)) return w->isEnabled();
    return qobject_cast<QAction*>(o)->isEnabled();
  }
};

// Pins the state straight after construction: start values, captions and enabled menus. Later
// tests rely on these start values where they do not fill the fields themselves.
TEST_F(DiskussionsFensterTest, FensterUndAnschluss) {
  EXPECT_EQ(form4->windowTitle(), QStringLiteral("Berechnung von Nullstellen"));
  EXPECT_EQ(Text(form4->Evon), "-10");
  EXPECT_EQ(Text(form4->Ebis), "10");
  EXPECT_EQ(Text(form4->Estep), "1/10");
  // The literal for "Schließen" is split after \xDF because the following e is a hex digit and
  // would otherwise be read as part of the escape.
  const std::pair<QPushButton*, const char*> knoepfe[] = {
      {form4->BRechne, "Diskussion"}, {form4->BHilfe, "?"},          {form4->Bplus, "+"},
      {form4->Bminus, "-"},           {form4->Brechts, "->"},        {form4->Blinks, "<-"},
      {form4->BWertetafel, "Wertetafel"}, {form4->Bintegral, "Integral"}, {form4->BSchliessen, "Schlie\xDF" "en"}};
  for (const auto& [k, text] : knoepfe) EXPECT_EQ(Text(k), text);
  EXPECT_EQ(form4->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Connected: the menu "Diskussion" of the input window works.
  for (QAction* a : {form1->Wertetafel1, form1->Diskussion1, form1->Integral1}) EXPECT_TRUE(a->isEnabled());
  for (QAction* a : form1->DiskussionsBeispiele) EXPECT_TRUE(a->isEnabled());

  EXPECT_EQ(form7->windowTitle(), QStringLiteral("Wertetafel"));
  EXPECT_EQ(Text(form7->Edit1), "-8");
  EXPECT_EQ(Text(form7->Edit2), "8");
  EXPECT_EQ(Text(form7->Edit3), "1/2");
  EXPECT_EQ(form7->SE_Stellen->value(), 3);
  EXPECT_FALSE(form7->CheckBox1->isChecked());
  EXPECT_FALSE(form7->CheckBox2->isChecked());
  EXPECT_EQ(form7->CheckBox1->text(), QStringLiteral("Mit Ableitung"));
  EXPECT_EQ(form7->CheckBox2->text(), QStringLiteral("Mit Brüchen"));
  EXPECT_EQ(form7->Button1->text(), QStringLiteral("Schließen"));
  EXPECT_EQ(form7->Button2->text(), QStringLiteral("Start"));
}

// "Nullstellen, Hoch- und Tiefpunkte ...": boxes off, graph drawn, the input window hidden,
// captions Diskussion -> Stop -> Rechne, every way to a second run closed while it runs.
TEST_F(DiskussionsFensterTest, MenueDiskussionMitBeschriftungUndSperren) {
  // Shown first, so that finding form1 hidden at the end proves that the menu command hid it.
  form1->Oeffnen();
  form1->ETerm->setText(QString::fromLatin1(kQuartik));
  // Both boxes are ticked so that the command has something to switch off.
  form1->CBAlle->setChecked(true);
  form1->CBAbleitung->setChecked(true);
  Felder("-5", "5", "1/5");
  std::vector<std::string> beschriftung;
  // Both flags start true and are combined with &=, so a single wrong look during the run leaves
  // them false for good.
  bool gesperrt = true, stopBedienbar = true;
  ui.beiNachrichten = [&] {
    if (!form4->Rechnet()) return;  // the redraw before the scan
    beschriftung.push_back(Text(form4->BRechne));
    for (QObject* o : Startknoepfe()) gesperrt &= !Aktiv(o);
    stopBedienbar &= form4->BRechne->isEnabled() && form4->BSchliessen->isEnabled();
  };
  form1->Diskussion1->trigger();
  // Without this check the loop and the two flags below would also pass if the callback had never
  // run during the scan.
  ASSERT_FALSE(beschriftung.empty());
  for (const std::string& b : beschriftung) EXPECT_EQ(b, "Stop");
  EXPECT_TRUE(gesperrt);
  EXPECT_TRUE(stopBedienbar);
  EXPECT_EQ(Text(form4->BRechne), "Rechne");
  for (QObject* o : Startknoepfe()) EXPECT_TRUE(Aktiv(o)) << o->objectName().toStdString();
  EXPECT_TRUE(form1->Einstellungen.DiskussionAktiv);
  EXPECT_FALSE(form1->CBAlle->isChecked());
  EXPECT_FALSE(form1->CBAbleitung->isChecked());
  EXPECT_FALSE(form1->isVisible());
  EXPECT_TRUE(form4->isVisible());
  // The same input is given to Diskutieren directly. The memo must match line for line, which
  // shows that the window passes its fields on and shows the result unchanged.
  EXPECT_EQ(Memo(form4->Memo1), Diskutieren(kQuartik, "-5", "5", "1/5").zeilen);
  EXPECT_TRUE(MemoEnthaelt(form4->Memo1, "H(2,5|0,125)"));
}

// Stop ends the scan at the step where it is seen and leaves the memo as it was; so does
// "Schließen", and afterwards the window runs again.
TEST_F(DiskussionsFensterTest, StopUndSchliessenLassenDasMemoStehen) {
  form1->ETerm->setText(QStringLiteral("x^2-2"));
  Felder("-10", "10", "1/10");
  // BRechne serves as the stop button here, since its caption and role change while the scan runs.
  // BSchliessen comes last, and the visibility check after the loop depends on that order.
  for (QPushButton* halt : {form4->BRechne, form4->BSchliessen}) {
    SCOPED_TRACE(Text(halt));
    form4->show();
    form4->Memo1->setPlainText(QStringLiteral("vorher"));
    ui.Protokoll.clear();
    int schritte = 0, nachDemHalt = 0;
    bool angehalten = false;
    ui.beiNachrichten = [&] {
      // Counted before the click below can set the flag, so only calls that come after the halt
      // are added. The third call clicks; a fourth would make schritte 4 and nachDemHalt 1.
      if (angehalten) ++nachDemHalt;
      if (++schritte == 3) {
        halt->click();
        angehalten = true;
      }
    };
    form4->BRechne->click();
    EXPECT_EQ(schritte, 3);
    EXPECT_EQ(nachDemHalt, 0);
    EXPECT_FALSE(form4->Rechnet());
    EXPECT_EQ(form4->Memo1->toPlainText(), QStringLiteral("vorher"));
    EXPECT_EQ(Text(form4->BRechne), "Rechne");
    // Only the stop button reports the abort; closing the window ends the scan without that
    // message.
    EXPECT_EQ(ui.Enthaelt("Hinweis: Abbruch"), halt == form4->BRechne);
  }
  EXPECT_FALSE(form4->isVisible());
  // The callback refers to variables of the loop body that no longer exist, so it has to go before
  // the next run.
  ui.beiNachrichten = nullptr;
  form4->BRechne->click();
  EXPECT_TRUE(MemoEnthaelt(form4->Memo1, "N1(-1,4142135623731|0;"));
}

// Controls are locked during a run, but the slots can still be called directly. This test makes
// sure that they refuse by themselves.
TEST_F(DiskussionsFensterTest, WaehrendDesLaufsStartetNichtsEinZweites) {
  form1->ETerm->setText(QStringLiteral("x^2-2"));
  Felder("-10", "10", "1/10");
  int laeufe = 0;
  ui.beiNachrichten = [&] {
    // Calls that bypass the disabled controls must not start a run inside the run.
    if (laeufe++ != 0) return;
    // Each of these calls would leave a trace that is checked below: the example would replace the
    // term, the table would show form7, and the integral would write its bounds into the memo.
    form4->BeispielClick(0);
    form4->DiskussionZeigen();
    form4->BintegralClick();
    form4->BWertetafelClick();
    QTest::keyClick(form4->Estep, Qt::Key_Return);
  };
  form4->BRechne->click();
  EXPECT_EQ(Text(form1->ETerm), "x^2-2");
  EXPECT_FALSE(form7->isVisible());
  EXPECT_FALSE(MemoEnthaelt(form4->Memo1, "Integralgrenze"));
  // One scan: one call per grid step and no more.
  EXPECT_EQ(laeufe, 200);
  EXPECT_TRUE(MemoEnthaelt(form4->Memo1, "N2(1,4142135623731|0;"));
}

// A refused distance gives exactly one message and leaves the old memo alone; the help text, in
// contrast, replaces it.
TEST_F(DiskussionsFensterTest, AblehnungHilfeUndEnter) {
  form1->ETerm->setText(QStringLiteral("x^2"));
  form4->Memo1->setPlainText(QStringLiteral("vorher"));
  // Zero and a negative distance would never reach the right end. 10^-9 is positive but would need
  // 2*10^10 steps for this interval.
  for (const char* abstand : {"0", "-1/10", "10^-9"}) {
    ui.Protokoll.clear();
    Felder("-10", "10", abstand);
    form4->BRechne->click();
    EXPECT_EQ(ui.Anzahl("Hinweis: "), 1) << abstand;
    EXPECT_TRUE(ui.Enthaelt("Abstand")) << abstand;
    EXPECT_EQ(form4->Memo1->toPlainText(), QStringLiteral("vorher")) << abstand;
  }
  form4->BHilfe->click();
  ASSERT_FALSE(Memo(form4->Memo1).empty());
  EXPECT_EQ(Memo(form4->Memo1).front(), "Geben Sie das Intervall [a,b] ein, in dem");
  // The literal is split after \xFC because f is a hex digit.
  EXPECT_EQ(Memo(form4->Memo1).back(), "wird lokal auf Symmetrie gepr\xFC" "ft. (10 Werte)");

  // Enter walks Von -> Bis -> Abstand and there starts the scan.
  Felder("-3", "3", "1/10");
  form4->show();
  form4->Evon->setFocus();
  QTest::keyClick(form4->Evon, Qt::Key_Return);
  // focusWidget() names the child that last received the focus inside the window, so the check
  // works even if the window system has not made form4 active.
  EXPECT_EQ(form4->focusWidget(), form4->Ebis);
  QTest::keyClick(form4->Ebis, Qt::Key_Return);
  EXPECT_EQ(form4->focusWidget(), form4->Estep);
  QTest::keyClick(form4->Estep, Qt::Key_Return);
  EXPECT_EQ(Memo(form4->Memo1).at(1), "Intervall [-3;3]");
}

// "+" and "-" change the x unit, "->" and "<-" the centre; the interval follows the visible 16 cm.
TEST_F(DiskussionsFensterTest, MassstabUndVerschiebung) {
  form1->ETerm->setText(QStringLiteral("x^2"));
  // Set by hand, because this test does not go through the menu command that otherwise switches it
  // on.
  form1->Einstellungen.DiskussionAktiv = true;
  // One click and the field contents expected after it. The cases build on each other, so their
  // order must not be changed.
  struct Fall {
    QPushButton* knopf;
    const char *ELEx, *Ex0, *von, *bis, *abstand;
  };
  // At x unit 2 the visible 16 cm cover 16 / 2 = 8 units, hence -4 to 4, and the distance is 8 /
  // 160 = 0.05. At unit 4 they cover 4 units with distance 0.025. A shift at unit 2 moves the
  // centre by 2, and "->" lowers it: from 0 to -2, giving -6 to 2.
  const Fall faelle[] = {
      {form4->Bplus, "2", "0", "-4", "4", "0,05"},    {form4->Bplus, "4", "0", "-2", "2", "0,025"},
      {form4->Bminus, "2", "0", "-4", "4", "0,05"},   {form4->Brechts, "2", "-2", "-6", "2", "0,05"},
      {form4->Blinks, "2", "0", "-4", "4", "0,05"},   {form4->Blinks, "2", "2", "-2", "6", "0,05"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(Text(f.knopf));
    f.knopf->click();
    EXPECT_EQ(Text(form1->ELEx), f.ELEx);
    EXPECT_EQ(Text(form1->Ex0), f.Ex0);
    EXPECT_EQ(Text(form4->Evon), f.von);
    EXPECT_EQ(Text(form4->Ebis), f.bis);
    EXPECT_EQ(Text(form4->Estep), f.abstand);
    // Only the x axis is scaled; the y unit must stay as it was.
    EXPECT_EQ(Text(form1->ELEy), "1");
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(form4->isVisible());
  }
}

// The examples fill term, list and interval and also run the calculation, so the memo can be
// checked right after the trigger.
TEST_F(DiskussionsFensterTest, BeispieleDesDiskussionsmenues) {
  form1->DiskussionsBeispiele[0]->trigger();
  EXPECT_EQ(Text(form1->ETerm), kQuartik);
  EXPECT_EQ(form1->Listenfenster()->Zeilen(), std::vector<std::string>{std::string("Text -2 5 12 |f(x)=") + kQuartik});
  EXPECT_EQ(Text(form4->Evon), "-5");
  EXPECT_EQ(Text(form4->Ebis), "5");
  EXPECT_EQ(Text(form4->Estep), "1/5");
  EXPECT_TRUE(ui.Enthaelt("Klick auf \"Rechne\" ermittelt nun alle Nullstellen."));
  EXPECT_TRUE(MemoEnthaelt(form4->Memo1, "N4(4,07313218497099|0;"));
  EXPECT_EQ(Text(form4->BRechne), "Rechne");

  // The wrong input: distance 1 misses the inner pair.
  form1->DiskussionsBeispiele[5]->trigger();
  // On the grid with distance 1, f(2) and f(3) are both -1, so the two zeros between them cause no
  // change of sign. The outer ones show up, since f(0) = 47 and f(1) = -1, and f(4) = -1 and f(5)
  // = 47. The zero near 4.073 is therefore numbered N2 instead of N4.
  EXPECT_EQ(Text(form4->Estep), "1");
  EXPECT_TRUE(MemoEnthaelt(form4->Memo1, "N2(4,07313218497099|0;"));
  EXPECT_FALSE(MemoEnthaelt(form4->Memo1, "N3("));

  ui.Protokoll.clear();
  form1->DiskussionsBeispiele[8]->trigger();
  const auto memo = Memo(form4->Memo1);
  // The next check indexes the last line but one and needs at least two lines.
  ASSERT_GE(memo.size(), 2u);
  // The bounds 1/3 and 7/3 are zeros of this polynomial. Digits after the comma are grouped in
  // threes, so the comparison has to include the blanks.
  EXPECT_TRUE(memo[memo.size() - 2].starts_with("Integral(1/3;7/3)-x^4+8/3*x^3-16/9*x^2+24/9*x-7/9 = 3,970 370 370 370 1"))
      << memo[memo.size() - 2];
  EXPECT_EQ(memo.back(), "[Fehler(Simpson mit 1000 Summ.) ~ -4E-12]");
  EXPECT_TRUE(ui.Enthaelt("Der Tafel wurde zugef\xFCgt x1 = 1/3 und x2 = 7/3 (Nullstellen)"));

  // The plot example that runs the discussion over [0;2].
  form1->Beispiele[1]->trigger();
  EXPECT_TRUE(form4->isVisible());
  EXPECT_TRUE(form1->Einstellungen.DiskussionAktiv);
  EXPECT_EQ(Text(form4->Evon), "0");
  EXPECT_EQ(Text(form4->Ebis), "2");
  EXPECT_EQ(Text(form4->Estep), "1/10");
  const auto sinus = Memo(form4->Memo1);
  // Makes the indexed lines below valid.
  ASSERT_GE(sinus.size(), 3u);
  EXPECT_EQ(sinus[0], "f(x)=sin(Pi*x) + 1/2*sin(5*Pi*x)");
  EXPECT_EQ(sinus[1], "Intervall [0;2]");
}

// The first use of the menu only prepares the integral and explains it; the second click
// calculates.
TEST_F(DiskussionsFensterTest, IntegralAusDemMenue) {
  form1->ETerm->setText(QStringLiteral("x^2  [0;3]"));
  form1->Integral1->trigger();
  EXPECT_TRUE(form4->isVisible());
  EXPECT_TRUE(ui.Enthaelt("Bitte Integral nach \xC4nderung nocheinmal anklicken"));
  EXPECT_EQ(Memo(form4->Memo1).back(), "Simpsonschritte pro Einheit n = 100");
  form4->Bintegral->click();
  // The bounds come from form4's fields, not from the [0;3] behind the term: 2 * 125 / 3 = 83.333,
  // whereas 0 to 3 would give 9. The result is in the last line but one.
  EXPECT_TRUE(Memo(form4->Memo1).at(Memo(form4->Memo1).size() - 2).starts_with("Integral(-5;5)x^2 = 83,333 333 333 333 3"));
}

// A changed term makes both results outdated, so a single key in ETerm must empty both memos.
// Closing form1 must take the two other windows along.
TEST_F(DiskussionsFensterTest, TasteImTermLeertBeideMemosUndSchliessenDesModuls) {
  form4->Memo1->setPlainText(QStringLiteral("a"));
  form7->Memo1->setPlainText(QStringLiteral("b"));
  form1->Oeffnen();
  form4->show();
  form7->show();
  QTest::keyClick(form1->ETerm, Qt::Key_X);
  EXPECT_TRUE(form4->Memo1->toPlainText().isEmpty());
  EXPECT_TRUE(form7->Memo1->toPlainText().isEmpty());
  form1->close();
  EXPECT_FALSE(form4->isVisible());
  EXPECT_FALSE(form7->isVisible());
}

TEST_F(DiskussionsFensterTest, WertetafelAusMenueUndDiskussion) {
  form1->ETerm->setText(QStringLiteral("x^2"));
  form1->Wertetafel1->trigger();
  EXPECT_TRUE(form7->isVisible());
  EXPECT_EQ(form7->focusWidget(), form7->Edit1);
  auto zeilen = Memo(form7->Memo1);
  // Two heading lines plus the rows from -8 to 8 in steps of 1/2: 16 / 0.5 + 1 = 33 rows, 35 lines
  // together.
  ASSERT_EQ(zeilen.size(), 35u);
  EXPECT_EQ(zeilen[0], "f(x)=x^2");
  EXPECT_EQ(zeilen[1], " x       f(x)");
  EXPECT_EQ(zeilen[2], "-8      64 ");
  EXPECT_EQ(zeilen.back(), "8       64 ");

  // "Mit Ableitung" starts again; an undefined point has "-" and no derivative.
  form1->ETerm->setText(QStringLiteral("1/x  [0;5]"));
  // Three points, -1, 0 and 1, make five lines with the headings. The heading shows 1/x without
  // the interval typed behind it.
  form7->Edit1->setText(QStringLiteral("-1"));
  form7->Edit2->setText(QStringLiteral("1"));
  form7->Edit3->setText(QStringLiteral("1"));
  form7->CheckBox1->click();
  zeilen = Memo(form7->Memo1);
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[0], "f(x)=1/x");
  EXPECT_EQ(zeilen[1], " x       f(x)           f'(x)");
  EXPECT_EQ(zeilen[3], "0       -");
  EXPECT_EQ(zeilen[4], "1       1                -1");

  // "Mit Brüchen" waits for the next start, which the discussion window's button gives.
  form7->CheckBox1->click();
  form1->ETerm->setText(QStringLiteral("x/3"));
  form7->CheckBox2->click();
  EXPECT_EQ(Memo(form7->Memo1)[4], "1       1 ");  // still the table of 1/x
  form4->BWertetafel->click();
  EXPECT_EQ(Memo(form7->Memo1)[4], "1       0,333=1/3 ");
}

// Covers the limits of the table's input, the way Enter moves through the fields, and stopping a
// long table halfway.
TEST_F(DiskussionsFensterTest, WertetafelGrenzenEnterUndAbbruch) {
  form1->ETerm->setText(QStringLiteral("x"));
  form7->Edit1->setText(QStringLiteral("5"));
  form7->Edit2->setText(QStringLiteral("1"));
  form7->Button2->click();
  EXPECT_EQ(Memo(form7->Memo1).size(), 2u);  // Von > Bis: the headings only
  // 1E-300 is positive, but adding it to -8 leaves a floating-point number unchanged. Unlike the
  // discussion window, the table empties its memo when it refuses the input.
  for (const char* schritt : {"0", "-1/2", "1E-300"}) {
    ui.Protokoll.clear();
    form7->Edit1->setText(QStringLiteral("-8"));
    form7->Edit2->setText(QStringLiteral("8"));
    form7->Edit3->setText(QString::fromLatin1(schritt));
    form7->Button2->click();
    EXPECT_EQ(ui.Anzahl("Hinweis: "), 1) << schritt;
    EXPECT_TRUE(form7->Memo1->toPlainText().isEmpty()) << schritt;
  }

  form7->show();
  form7->Edit3->setText(QStringLiteral("1"));
  form7->Edit1->setFocus();
  QTest::keyClick(form7->Edit1, Qt::Key_Return);
  EXPECT_EQ(form7->focusWidget(), form7->Edit2);
  QTest::keyClick(form7->Edit2, Qt::Key_Return);
  EXPECT_EQ(form7->focusWidget(), form7->Edit3);
  QTest::keyClick(form7->Edit3, Qt::Key_Return);
  // The loop above left -8 and 8 in the fields, so distance 1 gives 17 rows below the two
  // headings.
  EXPECT_EQ(Memo(form7->Memo1).size(), 2u + 17u);

  // The stop flag (the error window's "Abbrechen") and "Schließen" end a long table at the next
  // row; the rows so far stay and nothing can start a second table meanwhile.
  form7->Edit1->setText(QStringLiteral("0"));
  form7->Edit2->setText(QStringLiteral("99999"));
  // Round 0 sets the stop flag, round 1 clicks the close button. The second must come last,
  // because the window is expected to be hidden after the loop.
  for (int art = 0; art < 2; ++art) {
    SCOPED_TRACE(art);
    form7->show();
    int blicke = 0;
    bool gesperrt = true;
    ui.beiNachrichten = [&] {
      // Only the first look acts, but each one is counted. A final count of 1 shows that the table
      // ended before it handled messages again.
      if (++blicke > 1) return;
      gesperrt = !form7->Button2->isEnabled() && !form7->CheckBox1->isEnabled() && form7->Button1->isEnabled();
      form7->Button2Click();  // ignored while the table is filled
      if (art == 0)
        termZustand().StoppAngefordert = true;
      else
        form7->Button1->click();
    };
    form7->Button2->click();
    EXPECT_EQ(blicke, 1);
    EXPECT_TRUE(gesperrt);
    const size_t n = Memo(form7->Memo1).size();
    // More than the two headings means that finished rows are kept; fewer than 300 rows means that
    // the stop took effect early in a table of 100,000.
    EXPECT_GT(n, 2u);
    EXPECT_LT(n, 2u + 300u);
    EXPECT_TRUE(form7->Button2->isEnabled());
    EXPECT_FALSE(form7->Rechnet());
  }
  EXPECT_FALSE(form7->isVisible());
}

// 100 000 rows from "Start" to a painted memo: the text goes in as one piece.
TEST_F(DiskussionsFensterTest, HunderttausendZeilenZuegig) {
  form1->ETerm->setText(QStringLiteral("x^2"));
  form7->Edit1->setText(QStringLiteral("0"));
  form7->Edit2->setText(QStringLiteral("99999"));
  form7->Edit3->setText(QStringLiteral("1"));
  form7->show();
  // A start value far above any expected time, so that the first run replaces it.
  qint64 beste = 1'000'000;
  for (int lauf = 0; lauf < 3; ++lauf) {
    // Measures the processor time of this thread and keeps the best of three runs, so that other
    // load on the machine disturbs the limit less.
    const qint64 vorher = ThreadCpuMs();
    form7->Button2->click();
    // repaint() paints at once, whereas update() would only queue the painting and leave it out of
    // the measured time.
    form7->Memo1->viewport()->repaint();
    beste = std::min(beste, ThreadCpuMs() - vorher);
  }
  // 100,000 rows plus two headings.
  ASSERT_EQ(form7->Memo1->Zeilenzahl(), 100002);
  EXPECT_EQ(Memo(form7->Memo1).back(), "99999   9999800001 ");
  std::printf("Wertetafel mit 100 000 Zeilen im Fenster: %lld ms Rechenzeit\n", static_cast<long long>(beste));
  EXPECT_LE(beste, 200);
}

// The table's memo: marked lines (mouse, Shift, Ctrl+A) go to the clipboard, none marked means all.
TEST_F(DiskussionsFensterTest, WertetafelKopieren) {
  form1->ETerm->setText(QStringLiteral("x^2"));
  form7->Edit1->setText(QStringLiteral("0"));
  form7->Edit2->setText(QStringLiteral("3"));
  form7->Edit3->setText(QStringLiteral("1"));
  // Shows the window and fills the table, so the memo has six lines: two headings and the rows for
  // 0 to 3.
  form7->Oeffnen();
  Textanzeige* m = form7->Memo1;
  m->Kopieren();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("f(x)=x^2\n x       f(x)\n0       0 \n1       1 \n2       4 \n3       9 \n"));
  // Line k starts k line heights below the top of the viewport. The extra 2 pixels put the click
  // inside the line; the lines hit are 2 and 3, counted from 0, which hold x = 0 and x = 1.
  const int zeile = QFontMetrics(m->font()).lineSpacing();
  QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, QPoint(5, 2 * zeile + 2));
  QTest::mouseClick(m->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 3 * zeile + 2));
  // First and last marked line, both included.
  EXPECT_EQ(m->Markierung(), std::make_pair(2, 3));
  QTest::keyClick(m, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("0       0 \n1       1 \n"));
  QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(m->Markierung(), std::make_pair(0, 5));
  // A new table forgets the marks.
  form7->Button2->click();
  // The pair (-1, -1) stands for no marked line.
  EXPECT_EQ(m->Markierung(), std::make_pair(-1, -1));
}

}  // namespace

namespace {

// The found points go onto the graph with the names of the text, until the term changes.
TEST_F(DiskussionsFensterTest, PunkteImSchaubildMitNamenBisDerTermWechselt) {
  // On a 1600 x 1200 screen the origin lies at pixel (800, 600) and one unit is 100 pixels, which
  // the pixel position of H below relies on.
  form2->BildschirmVorgeben(QRect(0, 0, 1600, 1200));
  form1->Oeffnen();
  form1->ETerm->setText(QStringLiteral("1/3*x^3-3*x"));
  Felder("-4", "4", "1/10");
  form1->Diskussion1->trigger();
  std::vector<std::string> namen;
  for (const Diskussionsmarke& m : form1->Einstellungen.Marken) namen.push_back(m.name);
  // In order of x: zeros at -3, 0 and 3, H at -1.73 and T at 1.73. At x = 0 the zero is listed
  // before the turning point W.
  EXPECT_EQ(namen, (std::vector<std::string>{"N1", "H", "N2", "W", "T", "N3"}));
  // Each mark must lie on the curve 1/3*x^3-3*x, so its y is recalculated from its x.
  for (const Diskussionsmarke& m : form1->Einstellungen.Marken)
    EXPECT_NEAR(static_cast<double>(m.y), static_cast<double>(m.x * m.x * m.x / 3 - 3 * m.x), 1e-9) << m.name;
  ASSERT_TRUE(form4->CBPunkte->isChecked());
  EXPECT_EQ(form4->CBPunkte->text(), QStringLiteral("Punkte im Schaubild"));
  // A few rounds of the event loop let pending redraws finish before the picture is read.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();

  // The ring of H(-1,73|3,46) passes 5 pixels above the point, where the curve does not.
  const QPoint h(800 - 173, 600 - 346);
  // Fetches the picture anew at each call, so the same check serves before and after the box is
  // switched off. H is at 800 - 173 and 600 - 346, since pixel rows count downwards.
  auto ring = [&] { return form2->Bild().pixelColor(h + QPoint(0, -5)) == QColor(Qt::white); };
  EXPECT_TRUE(ring());
  // In the exported picture too, with its name.
  auto svg = [&] {
    const QString pfad = Pfad("marken.svg");
    QString grund;
    EXPECT_TRUE(BildExportieren(pfad, form1->Eingabe(), form1->Einstellungen, QSize(1600, 1200), false, true, &grund));
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  };
  const QString bild = svg();
  // The angle brackets belong to the SVG tags around the label, so the whole label has to match.
  // That is how ">W<" can be absent while "N2, W" is present.
  EXPECT_TRUE(bild.contains(QStringLiteral(">N3<")));
  // N2 and W lie on one spot: one label names both.
  EXPECT_TRUE(bild.contains(QStringLiteral(">N2, W<")));
  EXPECT_FALSE(bild.contains(QStringLiteral(">W<")));
  form4->CBPunkte->setChecked(false);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(ring());
  EXPECT_FALSE(svg().contains(QStringLiteral(">N3<")));
  // Ticked again first, so that the marks missing afterwards can only be due to the new term,
  // whose outer zeros lie at about 2.449 instead of 3.
  form4->CBPunkte->setChecked(true);
  form1->ETerm->setText(QStringLiteral("1/3*x^3-2*x"));
  EXPECT_FALSE(svg().contains(QStringLiteral(">N3<")));
}

}  // namespace
