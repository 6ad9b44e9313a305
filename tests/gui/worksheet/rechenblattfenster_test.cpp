// The real worksheet window with its companions, driven offscreen.
#include "worksheet/rechenblattfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include "blattfenster.h"
#include "engine/cp1252.h"
#include "engine/zustandsdatei.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "worksheet/auswahlfenster.h"
#include "worksheet/einstellungsfenster.h"
#include "worksheet/einzelrechnung.h"
#include "worksheet/exportvorschau.h"
#include "worksheet/termsuchfenster.h"

namespace {

using Zeilen = std::vector<std::string>;

// Scripted dialogs; window events run wherever the core lets them.
struct FensterOberflaeche : ProtokollOberflaeche {
  int nachrichten = 0;
  std::function<void(int)> beiNachricht;
  // The count goes up first and the hook runs before the events, so a test can act at an exact
  // call, such as the first or the hundredth.
  void Nachrichten() override {
    ++nachrichten;
    if (beiNachricht) beiNachricht(nachrichten);
    QCoreApplication::processEvents();
  }
  // Searches the whole log, but an entry must match completely; `text` has to be in Windows-1252
  // like the log.
  bool Gemeldet(const std::string& text) const {
    for (const std::string& z : Protokoll)
      if (z == "Hinweis: " + text) return true;
    return false;
  }
};

// Needs the counting Oberflaeche because some tests look at how often a computation lets events
// through.
class RechenblattFenster : public BlattFensterTest<FensterOberflaeche> {
protected:
  void Eingabe(const QString& text) { w->RE1->setPlainText(text); }
};

TEST_F(RechenblattFenster, LeereZeilenAmEndeVorUndNachDerRechnung) {
  // Fewer than 5 lines: nothing goes before, at most one empty line stays after.
  Eingabe(QStringLiteral("a=5\n\n\n"));
  // The input has four lines, "a=5" and three empty ones, so it stays below the limit of five. The
  // argument true computes as the menu does, false leaves out the trimming beforehand.
  w->Berechnen(true);
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=5", ""}));
  EXPECT_EQ(Spalte(w->RE2)[0], "a=5");
  // Five lines and more lose their blank tail before the computation.
  Eingabe(QStringLiteral("a=1\nb=2\nc=3\nd=4\n  \n\n"));
  w->Berechnen(true);
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=1", "b=2", "c=3", "d=4"}));
  // Without the menu the blank lines before stay, the rule after still holds.
  Eingabe(QStringLiteral("a=1\nb=2\nc=3\nd=4\n \n\n\n"));
  // Eight lines: four terms, one with a single blank and three empty ones. One of the empty lines
  // is kept, and the line with the blank is not taken for empty here.
  w->Berechnen(false);
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=1", "b=2", "c=3", "d=4", " ", ""}));
}

TEST_F(RechenblattFenster, StrgEnterRechnetUndFaerbtZeilen) {
  w->show();
  w->activateWindow();
  // Key presses depend on the focus, which the input column has only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QStringList zeilen;
  for (int i = 1; i <= 10; ++i) zeilen << QStringLiteral("%1/2").arg(i);
  Eingabe(zeilen.join(QLatin1Char('\n')));
  w->RE1->setFocus();
  // Block 4 is the fifth line; a caret away from both ends shows whether the computation moves it.
  QTextCursor c(w->RE1->document()->findBlockByNumber(4));
  w->RE1->setTextCursor(c);
  QTest::keyClick(w->RE1, Qt::Key_Return, Qt::ControlModifier);
  // The caret stays where it was.
  EXPECT_EQ(w->RE1->textCursor().blockNumber(), 4);
  const Zeilen werte = Spalte(w->RE2);
  ASSERT_EQ(werte.size(), 10u);
  EXPECT_EQ(werte[0], "0,5");
  EXPECT_EQ(werte[9], "5");
  EXPECT_EQ(Spalte(w->RE_term)[2], "1'1/2");
  // No line break was typed by Ctrl+Enter.
  EXPECT_EQ(Spalte(w->RE1).size(), 10u);
  const QColor farben[8] = {QColor(0, 0, 0),     QColor(128, 0, 0), QColor(255, 0, 0),   QColor(128, 0, 255),
                            QColor(0, 0, 255),   QColor(0, 128, 64), QColor(255, 128, 0), QColor(128, 128, 0)};
  for (QTextEdit* spalte : {w->RE1, w->RE2, w->RE_term}) {
    for (QTextBlock b = spalte->document()->begin(); b.isValid(); b = b.next()) {
      // A block's length includes its separator, so 1 means an empty line, which has no fragment
      // to ask for a format.
      if (b.length() <= 1) continue;
      const QTextCharFormat f = b.begin().fragment().charFormat();
      const int i = b.blockNumber();
      EXPECT_EQ(f.foreground().color(), farben[i % 8]) << spalte->objectName().toStdString() << " " << i;
      EXPECT_EQ(f.fontUnderline(), i % 8 == 0) << i;
    }
  }
  // The next menu computation starts from plain text: a changed line loses its colour first.
  w->RE1->setPlainText(QStringLiteral("2+3"));
  w->Werteberechnen1->trigger();
  EXPECT_EQ(Spalte(w->RE2), Zeilen{"5"});
}

TEST_F(RechenblattFenster, EnterFragtUndBrichtDieZeile) {
  Eingabe(QStringLiteral("a=2"));
  QTextCursor c = w->RE1->textCursor();
  c.movePosition(QTextCursor::End);
  w->RE1->setTextCursor(c);
  // Even after "Nein" the line break is typed; the question decides only about the computation.
  ui.Antworten = {false};
  QTest::keyClick(w->RE1, Qt::Key_Return);
  EXPECT_EQ(ui.Protokoll.back(), "Frage: Alles berechnen? -> Nein");
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=2", ""}));
  EXPECT_TRUE(Spalte(w->RE2).empty());
  QTest::keyClicks(w->RE1, "a*3");
  // No scripted answer is left, so this question gets "Ja" and the sheet computes a*3 = 6.
  QTest::keyClick(w->RE1, Qt::Key_Return);
  EXPECT_EQ(Spalte(w->RE2), (Zeilen{"a=2", "6"}));
}

TEST_F(RechenblattFenster, EinfuegenKuerztZweitesGleich) {
  Eingabe(QStringLiteral("x=1"));
  // The clipboard text holds a line with a second "=", an empty line, a line of blanks and a final
  // line break. Only the two terms arrive, placed after the line already there, and "a=5=5" is cut
  // to "a=5".
  QApplication::clipboard()->setText(QStringLiteral("a=5=5\n\n   \nb=2\n"));
  w->Einfuegen1->trigger();
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"x=1", "a=5", "b=2"}));
  EXPECT_TRUE(ui.Gemeldet("In Zeilen, bei denen zwei mal \"=\" vorkommt, alles nach dem zweiten \"=\" entfernt."));
  // Cleared so that the check below proves the hint is missing when nothing had to be cut.
  ui.Protokoll.clear();
  QApplication::clipboard()->setText(QStringLiteral("c=3"));
  w->Einfuegen1->trigger();
  EXPECT_EQ(Spalte(w->RE1).back(), "c=3");
  EXPECT_TRUE(ui.Protokoll.empty());
}

TEST_F(RechenblattFenster, SpeichernVerweigertMitVorgabenUndMeldetFehler) {
  const QString pfad = ordner.filePath(QStringLiteral("blatt.txt"));
  // The hook stands in for the file dialog and is asked at each save, so changing it redirects the
  // next one.
  w->DateiZumSpeichern = [&] { return pfad; };
  Eingabe(QStringLiteral("a=5\nb=a*2"));
  w->REvorgabe->setPlainText(QStringLiteral("c=1"));
  w->Speichern1->trigger();
  EXPECT_TRUE(ui.Gemeldet("Zuerst muss die Vorgaberechnung ins ertse Feld kopiert werden."));
  EXPECT_FALSE(QFile::exists(pfad));

  // Presets made of blanks and line breaks count as empty and no longer block saving.
  w->REvorgabe->setPlainText(QStringLiteral("  \n"));
  w->Speichern1->trigger();
  QFile f(pfad);
  // Opened without text mode, so the CRLF behind each line, including the last, stays visible to
  // the comparison.
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("a=5\r\nb=a*2\r\n"));

  // A failed save names the file and the reason.
  ui.Protokoll.clear();
  const QString falsch = ordner.filePath(QStringLiteral("fehlt/blatt.txt"));
  w->DateiZumSpeichern = [&] { return falsch; };
  w->Speichern1->trigger();
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  // rfind with start 0 tests for a prefix. The reason after the colon is left open here; the read
  // error below is compared in full.
  EXPECT_EQ(ui.Protokoll[0].rfind("Hinweis: Die Datei \"" + ZuCp1252(falsch) + "\" konnte nicht gespeichert werden: ", 0), 0u)
      << ui.Protokoll[0];

  // Opening replaces the input column.
  Eingabe(QStringLiteral("alt"));
  w->DateiZumOeffnen = [&] { return pfad; };
  w->Oeffnen1->trigger();
  // The CRLF at the end of the file does not turn into an empty last line.
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=5", "b=a*2"}));
  // A file that cannot be read says which and why; the column stays.
  ui.Protokoll.clear();
  w->DateiZumOeffnen = [&] { return falsch; };
  w->Oeffnen1->trigger();
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_EQ(ui.Protokoll[0], "Hinweis: Die Datei \"" + ZuCp1252(falsch) + "\" konnte nicht gelesen werden: Datei nicht gefunden");
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=5", "b=a*2"}));
}

TEST_F(RechenblattFenster, ExportNachMaple) {
  // The two long assignments differ by one character, 14 against 15, and only the longer one gets
  // simplify. The other lines cover a remark, an empty line that is dropped, int becoming Int and
  // a pure comment.
  Eingabe(QStringLiteral("x=sqrt(2)+sqrt(3)\na=5  Seite\n\nint(x)\nabc=1234567890\nabcd=1234567890\n  Kommentar"));
  w->ExportMaple1->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("restart:\nx:=simplify(sqrt(2)+sqrt(3));\na:=5; # Seite\nInt(x);\nabc:=1234567890;\n"
                           "abcd:=simplify(1234567890);\n#    Kommentar;"));
  EXPECT_TRUE(ui.Gemeldet(
      "Die Exportierte Datei befindet sich in der Zwischenablage und kann nach Maple exportiert werden."));
}

TEST_F(RechenblattFenster, ExportvorschauMitUndOhneFeld2) {
  Eingabe(QStringLiteral("sqrt(8)\na=5  Seite\nln(7)+sqrt(3)"));
  w->Berechnen(true);
  TForm5rechenblatt& v = *w->Form5;
  v.Aufbauen();
  const QStringList zeilen = v.Memo1->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(zeilen.size(), 3);
  // The order is term, closed form, value, followed by two blanks even without a remark. For a=5
  // the repeated 5 is left out.
  EXPECT_EQ(zeilen[0], QStringLiteral("sqrt(8)=2*sqrt(2)=2,828427125  "));
  EXPECT_EQ(zeilen[1], QStringLiteral("a=5   Seite"));
  // Switching the box rebuilds the text at once. The value is dropped only where a closed form
  // exists; ln(7)+sqrt(3) has none and keeps 3,677960957, or the line would show no result.
  v.CBFeld2->setChecked(false);
  EXPECT_EQ(v.Memo1->toPlainText(), QStringLiteral("sqrt(8)=2*sqrt(2)  \na=5   Seite\nln(7)+sqrt(3)=3,677960957  "));
  // Only lines with a closed form remain, so the ln line disappears along with remarks and
  // trailing blanks.
  v.CBnurFeld3->setChecked(true);
  // Integers have themselves as closed form.
  EXPECT_EQ(v.Memo1->toPlainText(), QStringLiteral("sqrt(8)=2*sqrt(2)\na=5=5"));
  v.CBnurFeld3->setChecked(false);
  v.CBFeld2->setChecked(true);
  v.BKopieren->click();
  EXPECT_EQ(QApplication::clipboard()->text(), v.Memo1->toPlainText());
  EXPECT_TRUE(ui.Gemeldet("Sie können nun die Berechnungen in ein Worddokument oder ähnliches einfügen und bearbeiten."_cp));
}

// Runs `schritte` against the open "Term suchen" dialog, then closes it with "Zurück".
void ImDialog(TForm6Term* d, std::function<void()> schritte) {
  // Must be queued before the command that opens the dialog, since that command blocks until
  // BZurueck is clicked. The steps are copied into the timer's lambda, so a temporary may be
  // passed. On closing, the term standing in ETerm goes into the sheet's RE_term, as the checks
  // after the trigger show.
  QTimer::singleShot(0, [d, schritte] {
    EXPECT_TRUE(d->isVisible());
    schritte();
    d->BZurueck->click();
  });
}

TEST_F(RechenblattFenster, TermSuchenKnoepfe) {
  Eingabe(QStringLiteral("3\n12\n-12\n7\n0\na=sqrt(8)"));
  w->Berechnen(true);
  TForm6Term* d = w->Form6;
  // Puts the caret into line i, counted from 0; the dialog takes its term from the caret's line.
  auto zeile = [&](int i) {
    QTextCursor c(w->RE1->document()->findBlockByNumber(i));
    w->RE1->setTextCursor(c);
  };
  zeile(0);
  ImDialog(d, [d] {
    EXPECT_EQ(d->EEingabe->text(), QStringLiteral("3"));
    EXPECT_EQ(d->LFehler->text(), QString());
    d->BBruch->click();
    EXPECT_EQ(d->ETerm->text(), QStringLiteral("3/1"));
    EXPECT_EQ(d->LFehler->text(), QStringLiteral("Fehler = 0"));
    // The mixed form is 3 whole and 0/1. As it is the last term before closing, this one reaches
    // the sheet, not 3/1.
    d->BGemischt->click();
    EXPECT_EQ(d->ETerm->text(), QStringLiteral("3'0/1"));
  });
  w->Termsuchen1->trigger();
  EXPECT_EQ(Spalte(w->RE_term)[0], "3'0/1");

  // Covers the special cases: -12 keeps its sign in front of the factors, 7 gives a word instead
  // of a product, and 0, which has no prime factors, stays 0. Even the word is copied into the
  // closed-form column.
  const struct {
    int zeile;
    const char* term;
  } primfaktoren[] = {{1, "2*2*3"}, {2, "-2*2*3"}, {3, "Primzahl"}, {4, "0"}};
  for (const auto& p : primfaktoren) {
    zeile(p.zeile);
    ImDialog(d, [d, p] {
      d->BPrimfaktoren->click();
      EXPECT_EQ(d->ETerm->text(), QLatin1String(p.term)) << p.zeile;
    });
    w->Termsuchen1->trigger();
    EXPECT_EQ(Spalte(w->RE_term)[static_cast<size_t>(p.zeile)], p.term);
  }

  // Shift+Enter in the input column opens the dialog and breaks no line.
  zeile(5);
  ImDialog(d, [d] { EXPECT_EQ(d->EEingabe->text(), QStringLiteral("a=sqrt(8)")); });
  QTest::keyClick(w->RE1, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Spalte(w->RE1).size(), 6u);

  ImDialog(d, [d] {
    EXPECT_EQ(d->ETerm->text(), QStringLiteral("2*sqrt(2)"));
    // A wrong term is put in first, so the expected 2*sqrt(2) has to come from the button and not
    // from the opening of the dialog.
    d->ETerm->setText(QStringLiteral("3"));
    d->BWurzel->click();
    EXPECT_EQ(d->ETerm->text(), QStringLiteral("2*sqrt(2)"));
    EXPECT_TRUE(d->LFehler->text().startsWith(QStringLiteral("Fehler = "))) << d->LFehler->text().toStdString();
  });
  w->Termsuchen1->trigger();

  // A comment line opens no dialog.
  Eingabe(QStringLiteral("  Kommentar\n1"));
  w->Berechnen(true);
  zeile(0);
  // No step is queued here: a dialog that opened by mistake would wait in its modal loop and block
  // the test.
  w->Termsuchen1->trigger();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(ui.Protokoll.back().rfind("Hinweis: In der angeklickten Zeile ist kein Rechenausdruck.", 0), 0u);
}

TEST_F(RechenblattFenster, LangesBlattBleibtBedienbarUndStoppSetztFlag) {
  QStringList zeilen;
  // arg replaces both %1, so line i reads "x5=5/7" for i = 5 and each line has a variable of its
  // own.
  for (int i = 0; i < 2000; ++i) zeilen << QStringLiteral("x%1=%1/7").arg(i);
  Eingabe(zeilen.join(QLatin1Char('\n')));
  // Set beforehand so that the hook can see the computation clear it.
  w->Stopp = true;
  bool stoppGesehen = false;
  ui.beiNachricht = [&](int n) {
    // A computation resets the flag at its start; the menu sets it while lines are computed.
    if (n == 1) {
      EXPECT_FALSE(w->Stopp);
    }
    if (n == 100) {
      w->Stoppen1->trigger();
      stoppGesehen = w->Stopp;
    }
  };
  w->Berechnen(true);
  // The hook refers to local variables and would otherwise still run when a later step lets events
  // through.
  ui.beiNachricht = nullptr;
  // At least one call per line; fewer would leave the window unresponsive for longer stretches of
  // a long sheet.
  EXPECT_GE(ui.nachrichten, 2000);
  EXPECT_TRUE(stoppGesehen);
  // Nothing polls the real sheet's flag: the sheet runs to its end, and unlike the
  // complex sheet's stop it keeps the closed forms coming.
  const Zeilen werte = Spalte(w->RE2);
  ASSERT_EQ(werte.size(), 2000u);
  // 1999 = 7*285 + 4, so the value is 285 + 4/7 = 285,571428571 and the closed form 285'4/7.
  EXPECT_EQ(werte[1999], "x1999=285,571428571");
  const Zeilen terme = Spalte(w->RE_term);
  ASSERT_EQ(terme.size(), 2000u);
  EXPECT_EQ(terme[1999], "x1999=285'4/7");
  // Alt+Enter is the same command.
  w->Stopp = false;
  QTest::keyClick(w->RE1, Qt::Key_Return, Qt::AltModifier);
  EXPECT_TRUE(w->Stopp);
}

TEST_F(RechenblattFenster, ZustandsdateiUndGemischteZahl) {
  ASSERT_TRUE(ZustandSchreiben('x', {"a=7/2", "a"}));
  // Opening the sheet this way also sets the module code to 'x' and loads the state file written
  // above.
  w->AusAuswahlZeigen();
  EXPECT_EQ(Modulkennung(), 'x');
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=7/2", "a"}));
  w->Berechnen(true);
  EXPECT_EQ(Spalte(w->RE_term), (Zeilen{"a=3'1/2", "3'1/2"}));
  // Unchecking the menu item recomputes without mixed numbers.
  w->GemischteZahl1->trigger();
  EXPECT_FALSE(w->Form2->CBgemischteZahl->isChecked());
  EXPECT_EQ(Spalte(w->RE_term), (Zeilen{"a=7/2", "7/2"}));
  // "Nur die Berechnungen löschen" flips the settings' check box, which checks the item again.
  w->NurBerechnungen1->trigger();
  EXPECT_TRUE(w->Form2->CBgemischteZahl->isChecked());
  EXPECT_TRUE(w->GemischteZahl1->isChecked());
  // The flip of the check box recomputes nothing that stays: the result column is empty
  // afterwards.
  EXPECT_TRUE(Spalte(w->RE2).empty());
  // Flipped off, the menu follows as well.
  w->NurBerechnungen1->trigger();
  EXPECT_FALSE(w->Form2->CBgemischteZahl->isChecked());
  EXPECT_FALSE(w->GemischteZahl1->isChecked());
  EXPECT_FALSE(blattZustand().gemischt);

  // Changed after loading, so the file read back below must have been written by close.
  w->RE1->setPlainText(QStringLiteral("neu\nzwei"));
  w->close();
  Zeilen gelesen;
  ASSERT_TRUE(ZustandLesen('x', gelesen));
  EXPECT_EQ(gelesen, (Zeilen{"neu", "zwei"}));

  // "Alles löschen" asks first; the preset column stays.
  w->REvorgabe->setPlainText(QStringLiteral("v=1"));
  // The first question gets "Nein", the second has no scripted answer and gets "Ja".
  ui.Antworten = {false};
  w->AllesLoeschen1->trigger();
  EXPECT_FALSE(Spalte(w->RE1).empty());
  w->AllesLoeschen1->trigger();
  EXPECT_TRUE(Spalte(w->RE1).empty());
  EXPECT_EQ(w->REvorgabe->toPlainText(), QStringLiteral("v=1"));
}

TEST_F(RechenblattFenster, VorgabenVerschiebenUndMitrechnen) {
  Eingabe(QStringLiteral("a=2\nb=3\na*b"));
  QTextCursor c(w->RE1->document());
  // Two steps down from the start select "a=2" and "b=3" with both line breaks, so that a*b
  // becomes the first line after the move.
  c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
  w->RE1->setTextCursor(c);
  // Ends with a line break, so the moved lines start on a line of their own.
  w->REvorgabe->setPlainText(QStringLiteral("  Vorgaben\n"));
  w->Vorgabeverschieben1->trigger();
  EXPECT_EQ(w->REvorgabe->toPlainText(), QStringLiteral("  Vorgaben\na=2\nb=3\n"));
  EXPECT_EQ(Spalte(w->RE1), Zeilen{"a*b"});
  // The presets are computed first; their variables hold in the input column.
  w->Berechnen(true);
  // One result only: the presets supply a=2 and b=3 for a*b = 6 but add no lines to this column.
  EXPECT_EQ(Spalte(w->RE2), Zeilen{"6"});
  const double vorher = QFontInfo(w->RE1->font()).pointSizeF();
  w->Groesser1->trigger();
  w->Groesser1->trigger();
  w->Kleiner1->trigger();
  // Two steps up and one down make one point. The size before is read from RE1 and the one after
  // from RE2, so the columns must change together.
  EXPECT_NEAR(QFontInfo(w->RE2->font()).pointSizeF(), vorher + 1, 0.5);
}

TEST_F(RechenblattFenster, EinstellungenSchliessenUndStandardwerte) {
  TForm2Rechenblatt& e = *w->Form2;
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Genauigkeit und  Einstellungen"));
  // The first two fields are powers of ten and the third is a number of decimals: 3 gives 10^3 =
  // 1000, -10 gives 1e-10 and 2 gives "0.##". They are read from the state after BSchliessen.
  e.SpinEdit1->setValue(3);
  e.SpinEdit2->setValue(-10);
  e.SpinEdit3->setValue(2);
  e.BSchliessen->click();
  EXPECT_EQ(blattZustand().maxNenner, 1000);
  EXPECT_EQ(blattZustand().maxFehler, 1e-10L);
  EXPECT_EQ(blattZustand().Ergebnisformat, "0.##");
  // The standard values correspond to 6, -15 and nine decimals; they too are checked after
  // closing.
  e.BStandard->click();
  e.BSchliessen->click();
  EXPECT_EQ(blattZustand().maxNenner, 1000000);
  EXPECT_EQ(blattZustand().maxFehler, 1e-15L);
  EXPECT_EQ(blattZustand().Ergebnisformat, "0.#########");
  // Opening empties TermSpeicher and shows the accuracy report.
  blattZustand().TermSpeicher.push_back({1.5L, "3/2"});
  blattZustand().KomplexTermSpeicher.push_back({1.5L, "3/2"});
  blattZustand().Genauigkeitsbericht = {"Zeile 1"};
  // The report is looked at while the window is open, because trigger() returns only after it has
  // closed.
  QTimer::singleShot(0, [&e] {
    EXPECT_EQ(e.RichEdit1->toPlainText(), QStringLiteral("Zeile 1"));
    e.BSchliessen->click();
  });
  w->Einstellungen1->trigger();
  EXPECT_TRUE(blattZustand().TermSpeicher.empty());
  EXPECT_TRUE(blattZustand().KomplexTermSpeicher.empty());
}

TEST_F(RechenblattFenster, EinzelrechnungRechnetBlattMit) {
  Eingabe(QStringLiteral("a=7"));
  // This window is not modal, so the test goes on at once and types into it directly.
  w->Einzelrechnung1->trigger();
  auto* einzeln = w->Form1einzeln;
  ASSERT_TRUE(einzeln->isVisible());
  einzeln->Edit1->setText(QStringLiteral("a/2"));
  QTest::keyClick(einzeln->Edit1, Qt::Key_Return);
  EXPECT_EQ(einzeln->Edit2->text(), QStringLiteral("3,5"));
  EXPECT_EQ(einzeln->Edit3->text(), QStringLiteral("7/2=3'1/2"));
  // The sheet had not been computed before. Enter in the small window computed it as well, which
  // is how a/2 knows a=7.
  EXPECT_EQ(Spalte(w->RE2), Zeilen{"a=7"});
  // A fault shows its report in the window, not "0" beside "0".
  struct Fall {
    QString term, wert;
  };
  // Each fault leaves its report in Edit2, clears the 7/2 left in Edit3 and does not disturb the
  // sheet's own result.
  const Fall faelle[] = {
      {QStringLiteral("1/0"), QStringLiteral("Abbruch! Division durch Null nicht möglich")},
      {QStringLiteral("sqrt(-4)"), QStringLiteral("Abbruch! neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\"")},
  };
  for (const Fall& f : faelle) {
    einzeln->Edit1->setText(f.term);
    QTest::keyClick(einzeln->Edit1, Qt::Key_Return);
    EXPECT_EQ(einzeln->Edit2->text(), f.wert);
    EXPECT_EQ(einzeln->Edit3->text(), QString());
    EXPECT_EQ(Spalte(w->RE2), Zeilen{"a=7"});
  }
  einzeln->hide();
}

// A fault in the preset column stops the sheet with its report in column 2.
TEST_F(RechenblattFenster, FehlerInDerVorgabeStehtInSpalteZwei) {
  // Preset lines are counted from 1 in the report, so p=1/0 is "Zeile 2". The input lines are not
  // computed, and the report is the only line in the column.
  w->REvorgabe->setPlainText(QStringLiteral("n=4\np=1/0"));
  Eingabe(QStringLiteral("Bin(2)\nnue(2)"));
  w->Berechnen(true);
  EXPECT_EQ(Spalte(w->RE2), (Zeilen{"Vorgabe Zeile 2: Abbruch! Division durch Null nicht möglich"_cp}));
  EXPECT_TRUE(Spalte(w->RE_term).empty());
  // Mended, the sheet computes again.
  w->REvorgabe->setPlainText(QStringLiteral("n=4\np=1/2"));
  w->Berechnen(true);
  // With n=4 and p=1/2, nue(2) is 4*3/2 = 6 and Bin(2) is 6/16 = 0,375.
  EXPECT_EQ(Spalte(w->RE2), (Zeilen{"0,375", "6"}));
}

TEST_F(RechenblattFenster, TestFindetCentZeilen) {
  // Typed input is replaced only after a "Ja".
  Eingabe(QStringLiteral("a=2"));
  ui.Antworten = {false};
  w->Test1->trigger();
  EXPECT_EQ(ui.Protokoll.back(), "Frage: Der Test ersetzt die Eingaben im ersten Feld. Trotzdem fortfahren? -> Nein");
  EXPECT_EQ(Spalte(w->RE1), Zeilen{"a=2"});
  // The scripted "Nein" is used up, so this time the question gets "Ja" and the test replaces the
  // input.
  w->Test1->trigger();
  const Zeilen z = Spalte(w->RE1);
  ASSERT_FALSE(z.empty());
  // The blank at the end belongs to the line, since find compares it completely.
  EXPECT_NE(std::find(z.begin(), z.end(), "0 0 0 0 cent "), z.end());
  // Events ran after every value of m.
  EXPECT_GE(ui.nachrichten, 4001);
}

TEST(Rechenblattauswahl, NurPunkteMitHookSindWaehlbar) {
  TForm8rechenblattauswahl a;
  EXPECT_EQ(a.windowTitle(), QStringLiteral("Rechenblatt"));
  for (QRadioButton* r : {a.RBreell, a.RBkomplex, a.RBgenau, a.RBmod}) EXPECT_FALSE(r->isEnabled());
  int reell = 0, mod = 0, abgebrochen = 0;
  a.ReellOeffnen = [&] { ++reell; };
  a.ModOeffnen = [&] { ++mod; };
  // The choices are enabled only by this call, so the hooks have to be set before it. RBkomplex
  // and RBgenau have none and stay disabled.
  a.HooksPruefen();
  EXPECT_TRUE(a.RBreell->isEnabled());
  EXPECT_FALSE(a.RBkomplex->isEnabled());
  EXPECT_FALSE(a.RBgenau->isEnabled());
  EXPECT_TRUE(a.RBmod->isEnabled());
  EXPECT_TRUE(a.RBreell->isChecked());
  QObject::connect(&a, &TForm8rechenblattauswahl::Abgebrochen, [&] { ++abgebrochen; });
  // open() does not block as exec() would, so the button can be clicked directly.
  a.open();
  a.BZeigen->click();
  EXPECT_EQ(reell, 1);
  EXPECT_FALSE(a.isVisible());
  a.open();
  a.RBmod->setChecked(true);
  a.BZeigen->click();
  EXPECT_EQ(mod, 1);
  a.open();
  a.BAbbrechen->click();
  EXPECT_EQ(abgebrochen, 1);
  // Cancelling runs no hook: the total is still one real and one mod opening.
  EXPECT_EQ(reell + mod, 2);
}

}  // namespace
