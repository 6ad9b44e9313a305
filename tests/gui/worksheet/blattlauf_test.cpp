// A sheet run as the user follows it: rows side by side, no stale results, visible progress.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

#include "../frischerzustand.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/komplex.h"
#include "worksheet/komplexblattfenster.h"
#include "worksheet/rechenblattfenster.h"

namespace {

// Records what the window shows whenever the run lets events through or asks.
struct Beobachter : ProtokollOberflaeche {
  // Both hooks are optional. The first runs after waiting events have been handled and so sees the
  // window as the user does; the second runs before the question is recorded and answered.
  std::function<void()> beiNachricht, beiFrage;
  void Nachrichten() override {
    QCoreApplication::processEvents();
    if (beiNachricht) beiNachricht();
  }
  bool JaNeinFrage(const std::string& text) override {
    if (beiFrage) beiFrage();
    return ProtokollOberflaeche::JaNeinFrage(text);
  }
};

// Mixes assignments with bare roots: Blatt(3) is a1=1/7, a2=2/7 and sqrt(3). arg() fills both %1
// with the same number, and join() adds no line break at the end, so the rows equal `zeilen`.
QString Blatt(int zeilen) {
  QStringList l;
  for (int i = 1; i <= zeilen; ++i) l << (i % 3 ? QStringLiteral("a%1=%1/7").arg(i) : QStringLiteral("sqrt(%1)").arg(i));
  return l.join(QLatin1Char('\n'));
}

// Row `zeile` of every column on the same height in the window.
void ZeilenGleichHoch(const std::vector<QTextEdit*>& spalten, const char* wann) {
  SCOPED_TRACE(wann);
  const int anzahl = spalten.front()->document()->blockCount();
  // First, last and two rows between: 0, 20, 30 and 59 for a sheet of 60. Small differences in
  // line height add up downwards, so the last row shows them best.
  for (int zeile : {0, anzahl / 3, anzahl / 2, anzahl - 1}) {
    SCOPED_TRACE(zeile);
    // cursorRect() counts from the visible part of the column, so the scroll position is included
    // and columns scrolled apart give different values.
    const int y = spalten.front()->cursorRect(QTextCursor(spalten.front()->document()->findBlockByNumber(zeile))).top();
    for (QTextEdit* s : spalten) {
      // A column with too few rows has no block of this number to measure; the assertion leaves
      // this helper, not the calling test.
      ASSERT_GT(s->document()->blockCount(), zeile) << s->objectName().toStdString();
      EXPECT_EQ(s->cursorRect(QTextCursor(s->document()->findBlockByNumber(zeile))).top(), y)
          << s->objectName().toStdString();
    }
  }
}

class Blattlauf : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  Beobachter ui;
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    BlattVariablenLeeren();
    KomplexVariablenLeeren();
  }
  void TearDown() override {
    BlattZustandZuruecksetzen();
    OberflaecheSetzen(nullptr);
    // The environment belongs to the whole process, so the variable would otherwise carry over
    // into later tests.
    qunsetenv("QUORBEL_ZUSTAND");
  }
};

TEST_F(Blattlauf, ReelleSpaltenBleibenZeilengleich) {
  TForm1rechenblatt w;
  w.Tonaus1->setChecked(true);
  w.resize(1000, 500);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const std::vector<QTextEdit*> spalten{w.RE1, w.RE2, w.RE_term};
  w.RE1->setPlainText(Blatt(60));
  w.Berechnen(true);
  QCoreApplication::processEvents();
  ASSERT_EQ(w.RE2->document()->blockCount(), w.RE1->document()->blockCount());
  ZeilenGleichHoch(spalten, "nach dem Rechnen");
  // Whichever column the user scrolls, the others follow.
  for (QTextEdit* s : spalten) {
    SCOPED_TRACE(s->objectName().toStdString());
    // Bottom, top and middle. The bottom comes first so that the very first value really moves a
    // column that stood at the top.
    for (int wert : {s->verticalScrollBar()->maximum(), 0, s->verticalScrollBar()->maximum() / 2}) {
      s->verticalScrollBar()->setValue(wert);
      ZeilenGleichHoch(spalten, "nach dem Blättern");
    }
  }
  // A second run from the middle of the sheet.
  QTextCursor c(w.RE1->document()->findBlockByNumber(30));
  // Puts the cursor in row 31, so the second run starts with the columns scrolled away from the
  // top.
  w.RE1->setTextCursor(c);
  w.Berechnen(true);
  QCoreApplication::processEvents();
  ZeilenGleichHoch(spalten, "nach dem zweiten Rechnen");
}

TEST_F(Blattlauf, ReellerLaufZeigtFortschrittStattAlterErgebnisse) {
  TForm1rechenblatt w;
  w.Tonaus1->setChecked(true);
  w.show();
  w.RE1->setPlainText(Blatt(12));
  w.Berechnen(true);
  // Without old results the check for stale values below would prove nothing.
  ASSERT_FALSE(w.RE2->toPlainText().isEmpty());
  w.RE1->setPlainText(QStringLiteral("b=5\nb*2\nb*3"));
  QStringList meldungen;
  // Both flags collect with |= over all the progress messages, so one bad moment during the run is
  // enough to fail.
  bool alteWerte = false, ohneSanduhr = false;
  ui.beiNachricht = [&] {
    meldungen << w.statusBar()->currentMessage();
    alteWerte |= w.RE2->toPlainText().contains(QStringLiteral("a1=")) || !w.RE_term->toPlainText().isEmpty();
    ohneSanduhr |= !QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::BusyCursor;
  };
  w.Berechnen(true);
  ui.beiNachricht = nullptr;
  // The list must match exactly: events are let through once per line, with the line's number
  // already in the status bar.
  EXPECT_EQ(meldungen, (QStringList{QStringLiteral("Zeile 1 von 3"), QStringLiteral("Zeile 2 von 3"),
                                    QStringLiteral("Zeile 3 von 3")}));
  EXPECT_FALSE(alteWerte) << "the previous run's results stood beside the new lines";
  EXPECT_FALSE(ohneSanduhr);
  // The busy cursor has been taken back completely; a second one left on the stack would still be
  // returned here.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
  EXPECT_EQ(w.RE2->toPlainText(), QStringLiteral("b=5\n10\n15"));
}

// The "stop" line asks whether the values above it were checked: they must be visible then.
TEST_F(Blattlauf, KomplexeStoppzeileZeigtDieWerteVorDerFrage) {
  // The complex sheet takes Form2 from the real one, so `reell` is declared first and is destroyed
  // last.
  TForm1rechenblatt reell;
  TForm1rechenblatt2 w(reell.Form2);
  w.TonAus1->setChecked(true);
  w.show();
  w.RE1->setPlainText(QStringLiteral("z=1+i\nz*z\nstop  Prüfen\nz^3"));
  QString werteBeiFrage;
  ui.beiFrage = [&] { werteBeiFrage = w.RE2->toPlainText(); };
  ui.Antworten = {false};
  w.Berechnen1Click();
  const QStringList zeilen = werteBeiFrage.split(QLatin1Char('\n'));
  // Two rows for the two lines above "stop": z=1+i and its square, (1+i)*(1+i) = 2i. The cube
  // below must not have been computed yet.
  ASSERT_EQ(zeilen.size(), 2) << werteBeiFrage.toStdString();
  EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("z=1+i"))) << werteBeiFrage.toStdString();
  EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("2i"))) << werteBeiFrage.toStdString();
  // Answering No ends the run early, and the cursor has to be restored on that way out too.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Blattlauf, KomplexeSpaltenBleibenZeilengleich) {
  TForm1rechenblatt reell;
  TForm1rechenblatt2 w(reell.Form2);
  w.TonAus1->setChecked(true);
  w.resize(1000, 500);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QStringList l;
  for (int i = 1; i <= 60; ++i) l << QStringLiteral("z%1=%1+i").arg(i);
  w.RE1->setPlainText(l.join(QLatin1Char('\n')));
  w.Berechnen1Click();
  QCoreApplication::processEvents();
  const std::vector<QTextEdit*> spalten{w.RE1, w.RE2, w.RE_term};
  for (QTextEdit* s : spalten) {
    s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
    ZeilenGleichHoch(spalten, "unten");
  }
}

}  // namespace
