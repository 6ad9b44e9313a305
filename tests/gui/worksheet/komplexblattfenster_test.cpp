/*
 * Drives the complex worksheet through its own widgets and menu actions, from computing and
 * examples to deleting, the state file, the Maple export and the column headers. The fixture
 * builds a real sheet first and hands its settings window to the complex one, so both work on one
 * set of settings. Input stands in RE1; a computation fills RE2 with values and RE_term with
 * closed forms, while hints and questions land in ui.Protokoll as Windows-1252 text. The sheet
 * state, the variables and the registered Oberflaeche outlive a window, so teardown destroys both
 * windows before it resets them.
 */
#include "worksheet/komplexblattfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSplitter>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QCheckBox>
#include <QPushButton>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "shell/qtext.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/einstellungsfenster.h"
#include "worksheet/komplex.h"
#include "worksheet/rechenblattfenster.h"
#include "../frischerzustand.h"

namespace {

class KomplexFensterTest : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  // The real sheet owns the settings window the complex sheet shares.
  std::unique_ptr<TForm1rechenblatt> reell;
  // Holds a pointer to the settings window of reell, so it is created after reell and destroyed
  // before it.
  std::unique_ptr<TForm1rechenblatt2> f;

  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    reell = std::make_unique<TForm1rechenblatt>();
    f = std::make_unique<TForm1rechenblatt2>(reell->Form2);
    f->TonAus1->setChecked(true);
  }
  void TearDown() override {
    f.reset();
    reell.reset();
    BlattZustandZuruecksetzen();
    KomplexVariablenLeeren();
    OberflaecheSetzen(nullptr);
    // The environment belongs to the whole process, so a value left here would reach the next
    // test.
    qunsetenv("QUORBEL_ZUSTAND");
  }
  // An empty column gives one empty string, not an empty list, so first() and last() can be used
  // on the result.
  static QStringList Zeilen(QTextEdit* e) { return e->toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(KomplexFensterTest, TitelMenuesUndSpalten) {
  EXPECT_EQ(f->windowTitle(),
            QStringLiteral("Rechenblatt: Komplexe Zahlen      Hinweis: cis(30°)=cos(30°)+i*sin(30°)"));
  QStringList menues;
  // Hidden menus are left out, so the expected list holds just what a user can see.
  for (QAction* a : f->menuBar()->actions())
    if (a->isVisible()) menues << a->text();
  EXPECT_EQ(menues, (QStringList{"Datei", "Rechnen", "Löschen", "Extras", "Hilfe"}));
  EXPECT_FALSE(f->BitteGeduld->isVisible());
  EXPECT_EQ(f->Berechnen1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
  EXPECT_EQ(f->Stoppen1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
  EXPECT_EQ(f->TermSuchen1->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Return));
  EXPECT_EQ(f->ZeilenwertSuchen1->text(), QStringLiteral("Term für einen Zeilenwert suchen (bis ca. 120 Sekunden)"));
  EXPECT_EQ(f->Cardano1->text(), QStringLiteral("Löse x^3+px+q=0 (Cardano)"));
  EXPECT_EQ(f->RE1->font().family(), QStringLiteral("Courier New"));
  f->show();
  QList<int> breiten = f->Teiler->sizes();
  ASSERT_EQ(breiten.size(), 3);
  // The widths are meant as 3 : 4 : 3 tenths of the window. The tolerance of 0.2 allows 280 to 320
  // pixels for the first column at a width of 1000, which leaves room for the splitter handles.
  EXPECT_NEAR(breiten[0] * 10.0 / f->width(), 3, 0.2);
  EXPECT_NEAR(breiten[1] * 10.0 / f->width(), 4, 0.2);
}

TEST_F(KomplexFensterTest, CardanoBisEinsDurchNull) {
  f->Cardano1->trigger();
  EXPECT_EQ(ui.Protokoll.back(), Utf8ZuCp1252("Hinweis: Siehe auch Menü \"Gleichungen\""));
  f->Berechnen1->trigger();
  QStringList eingabe = Zeilen(f->RE1), werte = Zeilen(f->RE2);
  int eins = 0;
  while (eins < eingabe.size() && !eingabe[eins].startsWith(QStringLiteral("1/0"))) ++eins;
  ASSERT_LT(eins, eingabe.size()) << eingabe.join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(werte.size(), eins + 1);
  EXPECT_EQ(werte[eins], QStringLiteral(" Abbruch! Division durch 0 0"));
  EXPECT_EQ(werte[1], QStringLiteral("p=-2"));
  // The "stop" line was confirmed and became a comment.
  EXPECT_TRUE(eingabe[eins - 1].startsWith(QStringLiteral("  ")));
  // Line i has colour i mod 8.
  QTextBlock b = f->RE2->document()->findBlockByNumber(1);
  EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor(128, 0, 0));
  EXPECT_FALSE(b.begin().fragment().charFormat().fontUnderline());

  // Deleting the "1/0" line lets the rest compute.
  eingabe.removeAt(eins);
  f->RE1->setPlainText(eingabe.join(QLatin1Char('\n')));
  f->Berechnen1->trigger();
  EXPECT_FALSE(f->RE2->toPlainText().contains(QStringLiteral("Abbruch")));
  // The line breaks on both sides make this a whole-line match with further results behind it, so
  // the run got past x2.
  EXPECT_TRUE(f->RE2->toPlainText().contains(QStringLiteral("\nx2=-2\n"))) << f->RE2->toPlainText().toStdString();
}

TEST_F(KomplexFensterTest, BeispielFragtVorDemUeberschreiben) {
  f->RE1->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6"));
  // One answer is one question. When the list is used up the question is answered "Ja", which is
  // why the second example below replaces the input.
  ui.Antworten.push_back(false);
  f->Beispiel1->trigger();
  EXPECT_EQ(f->RE1->toPlainText(), QStringLiteral("1\n2\n3\n4\n5\n6"));
  EXPECT_EQ(ui.Protokoll.back(), Utf8ZuCp1252("Frage: Bisherige Rechnung überschreiben? -> Nein"));
  f->Quadratisch1->trigger();
  EXPECT_TRUE(f->RE1->toPlainText().startsWith(QStringLiteral("  Qudratische Gleichung ax^2+bx+c=0\na=2")));
}

// One set of settings, one window: the complex sheet opens the real sheet's.
TEST_F(KomplexFensterTest, EinstellungenUndLoeschenWieImReellenBlatt) {
  EXPECT_EQ(f->Form2, reell->Form2);
  EXPECT_TRUE(f->findChildren<TForm2Rechenblatt*>().isEmpty());
  // Queued before the trigger, because the settings window is modal and trigger() returns only
  // after it is closed.
  QTimer::singleShot(0, [this] {
    EXPECT_TRUE(reell->Form2->isVisible());
    reell->Form2->BSchliessen->click();
  });
  f->Einstellungen1->trigger();

  // "Nur die Berechnungen löschen" flips the shared check box; its reaction reaches the real sheet.
  f->RE1->setPlainText(QStringLiteral("z=7/2+i"));
  f->Berechnen1->trigger();
  ASSERT_FALSE(f->RE2->toPlainText().isEmpty());
  // The action toggles the box, so the unchecked state expected below holds only from a checked
  // start.
  ASSERT_TRUE(reell->Form2->CBgemischteZahl->isChecked());
  f->NurBerechnungen1->trigger();
  EXPECT_TRUE(f->RE2->toPlainText().isEmpty());
  EXPECT_TRUE(f->RE_term->toPlainText().isEmpty());
  EXPECT_FALSE(reell->Form2->CBgemischteZahl->isChecked());
  EXPECT_FALSE(blattZustand().gemischt);
  EXPECT_EQ(f->RE1->toPlainText(), QStringLiteral("z=7/2+i"));

  // "Alles löschen" asks first, as the real sheet does.
  f->Berechnen1->trigger();
  // The "Nein" serves the first question alone; the second trigger finds no answer left and gets
  // "Ja". The recomputation before it makes sure there are results that could be lost.
  ui.Antworten = {false};
  f->AllesLoeschen1->trigger();
  EXPECT_EQ(ui.Protokoll.back(), Utf8ZuCp1252("Frage: Wirklich alles löschen? -> Nein"));
  EXPECT_EQ(f->RE1->toPlainText(), QStringLiteral("z=7/2+i"));
  EXPECT_FALSE(f->RE2->toPlainText().isEmpty());
  f->AllesLoeschen1->trigger();
  EXPECT_EQ(ui.Protokoll.back(), Utf8ZuCp1252("Frage: Wirklich alles löschen? -> Ja"));
  EXPECT_TRUE(f->RE1->toPlainText().isEmpty());
  EXPECT_TRUE(f->RE2->toPlainText().isEmpty());
  EXPECT_TRUE(f->RE_term->toPlainText().isEmpty());
}

TEST_F(KomplexFensterTest, ZustandsdateiY) {
  // The complex sheet keeps its input under 'y', the real one under 'x'. Oeffnen loads it and
  // close writes it back; the text is changed in between so that the old file content cannot pass
  // for a saved one.
  ASSERT_TRUE(ZustandSchreiben('y', {"z=1+i", "z*z"}));
  f->Oeffnen();
  EXPECT_EQ(f->RE1->toPlainText(), QStringLiteral("z=1+i\nz*z"));
  f->RE1->setPlainText(QStringLiteral("w=cis(30°)"));
  f->close();
  std::vector<std::string> zeilen;
  ASSERT_TRUE(ZustandLesen('y', zeilen));
  EXPECT_EQ(zeilen, std::vector<std::string>{Utf8ZuCp1252("w=cis(30°)")});
}

TEST_F(KomplexFensterTest, BlattFehlerSchreibtNurInsSichtbareBlatt) {
  f->RE1->setPlainText(QStringLiteral("a=1\nb=2"));
  f->Berechnen1->trigger();
  // Being visible decides, not merely existing: the window has computed its lines here but was
  // never shown.
  BlattFehler("ohne Fenster");
  EXPECT_EQ(f->RE2->toPlainText(), QStringLiteral("a=1\nb=2"));
  f->show();
  BlattFehler("Test");
  EXPECT_EQ(Zeilen(f->RE2), (QStringList{"a=1", "b=2", " Abbruch! Test "}));
  f->hide();
  BlattFehler("versteckt");
  EXPECT_EQ(Zeilen(f->RE2), (QStringList{"a=1", "b=2", " Abbruch! Test "}));
}

TEST_F(KomplexFensterTest, PfeilRunterHaeltPlatz) {
  f->show();
  f->RE1->setPlainText(QStringLiteral("a\nb\nc"));
  f->RE1->setFocus();
  // The caret stands in the first of three lines after setPlainText. The key moves it only to the
  // second, yet a fourth line appears at the end.
  QTest::keyClick(f->RE1, Qt::Key_Down);
  EXPECT_EQ(f->RE1->document()->blockCount(), 4);
}

TEST_F(KomplexFensterTest, EnterFragtUndRechnet) {
  f->show();
  f->RE1->setPlainText(QStringLiteral("2i"));
  QTextCursor c = f->RE1->textCursor();
  c.movePosition(QTextCursor::End);
  f->RE1->setTextCursor(c);
  QTest::keyClick(f->RE1, Qt::Key_Return);
  // Runs events still queued by the key press before the log and the columns are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(ui.Protokoll.back(), "Frage: Alles berechnen? -> Ja");
  // 2i has the absolute value 2 and the angle 90°, which gives the polar form.
  EXPECT_EQ(Zeilen(f->RE2).first(), QStringLiteral("2i=2*cis(90°)"));
  EXPECT_EQ(f->RE1->document()->blockCount(), 2);
}

TEST_F(KomplexFensterTest, ZeilenwertSuchenUndStoppen) {
  f->RE1->setPlainText(QStringLiteral("a=1\nz=sqrt(101)+sqrt(103)+sqrt(3)*i"));
  QTextCursor c = f->RE1->textCursor();
  // The search works on the line with the caret, here the second one.
  c.movePosition(QTextCursor::End);
  f->RE1->setTextCursor(c);
  f->ZeilenwertSuchen1->trigger();
  EXPECT_FALSE(f->BitteGeduld->isVisible());
  EXPECT_EQ(Zeilen(f->RE_term).last(), QStringLiteral("z=(sqrt(101)+sqrt(103))+sqrt(3)i"));
  // No run is active, so the flag stays set until the next computation clears it. Otherwise a late
  // stop would carry over into that run.
  f->Stoppen1->trigger();
  EXPECT_TRUE(blattZustand().stopp);
  f->Berechnen1->trigger();
  EXPECT_FALSE(blattZustand().stopp);
}

TEST_F(KomplexFensterTest, ExportNachMaple) {
  f->RE1->setPlainText(QStringLiteral("w=cis(30°)  Zeiger\n\nz=2+3i"));
  f->Maple1->trigger();
  // The degree argument becomes 30*Pi/180, the remark behind two blanks a # comment and i the
  // Maple unit I; the empty line is dropped.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "restart:\nw:=simplify(exp(I*30*Pi/180)); # Zeiger\nz:=2+3I;");
  EXPECT_EQ(ui.Protokoll.back(),
            "Hinweis: Die Exportierte Datei befindet sich in der Zwischenablage und kann nach Maple exportiert werden.");
}


}  // namespace

namespace {

// The column headers stand over their columns from the first show on and follow every change
// of the columns, not only a dragged splitter.
TEST_F(KomplexFensterTest, UeberschriftenUeberIhrenSpalten) {
  auto pruefen = [this](const char* wann) {
    SCOPED_TRACE(wann);
    EXPECT_EQ(f->LEingabe->x(), f->RE1->x() + 4);
    EXPECT_EQ(f->LRechnung->x(), f->RE2->x() + 4);
    EXPECT_EQ(f->LTerm->x(), f->RE_term->x() + 4);
  };
  f->Oeffnen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QCoreApplication::processEvents();
  pruefen("beim ersten Zeigen");
  // setSizes emits no splitterMoved signal, so headers tied to that signal alone would stay behind
  // here.
  f->Teiler->setSizes({100, 300, 200});
  pruefen("nach setSizes");
  // The window leaves any maximised state first, so that resize takes effect.
  f->showNormal();
  f->resize(700, 400);
  QCoreApplication::processEvents();
  pruefen("nach dem Verkleinern");
  f->close();
}

}  // namespace
