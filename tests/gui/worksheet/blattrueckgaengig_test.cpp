// Real and complex sheet: "Werte berechnen" and "Alles löschen" are undoable; one Ctrl+Z in
// any column brings back all three columns as they were.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <array>

#include "blattfenster.h"
#include "worksheet/komplex.h"
#include "worksheet/komplexblattfenster.h"

namespace {

using Stand = std::array<std::string, 3>;

template <class Fenster>
Stand StandVon(Fenster& f) {
  return {f.RE1->toPlainText().toStdString(), f.RE2->toPlainText().toStdString(), f.RE_term->toPlainText().toStdString()};
}

// Computes, types, computes, clears; then walks back with Ctrl+Z typed into the given column.
template <class Fenster>
void RechnenUndLoeschenRueckgaengig(Fenster& f, QAction* rechnen, QAction* loeschen, const QString& blatt,
                                    const char* ergebnis) {
  f.RE1->setPlainText(blatt);
  const Stand leer = StandVon(f);
  rechnen->trigger();
  const Stand gerechnet = StandVon(f);
  ASSERT_NE(gerechnet[1].find(ergebnis), std::string::npos) << gerechnet[1];
  // A typed line (Enter itself would ask to compute).
  QTextCursor ende = f.RE1->textCursor();
  ende.movePosition(QTextCursor::End);
  ende.insertText(QStringLiteral("\n"));
  f.RE1->setTextCursor(ende);
  QTest::keyClicks(f.RE1, QStringLiteral("7*6"));
  const Stand getippt = StandVon(f);
  rechnen->trigger();
  const Stand zweiterLauf = StandVon(f);
  ASSERT_NE(zweiterLauf[1].find("42"), std::string::npos) << zweiterLauf[1];
  loeschen->trigger();
  ASSERT_EQ(StandVon(f), (Stand{"", "", ""}));

  const std::vector<Stand> zurueck{zweiterLauf, getippt, gerechnet, leer};
  QTextEdit* spalten[] = {f.RE2, f.RE1, f.RE_term, f.RE1};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The typed line break is a step of its own.
    if (i == 2) QTest::keyClick(f.RE1, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(spalten[i], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(StandVon(f), zurueck[i]);
  }
  // The colours of a run come back with it.
  QTest::keyClick(f.RE1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(StandVon(f), gerechnet);
  const QTextCharFormat zweiteZeile = f.RE2->document()->findBlockByNumber(1).begin().fragment().charFormat();
  EXPECT_NE(zweiteZeile.foreground().color(), f.RE2->palette().text().color());
}

using ReellesBlatt = BlattFensterTest<ProtokollOberflaeche>;

TEST_F(ReellesBlatt, StrgZNimmtRechnenUndAllesLoeschenZurueck) {
  RechnenUndLoeschenRueckgaengig(*w, w->Werteberechnen1, w->AllesLoeschen1, QStringLiteral("a=2\nb=a+3"), "b=5");
}

TEST_F(ReellesBlatt, NeinBeimLoeschenLaesstAllesStehen) {
  w->RE1->setPlainText(QStringLiteral("a=2"));
  w->Werteberechnen1->trigger();
  const Stand gerechnet = StandVon(*w);
  ui.Antworten = {false};
  w->AllesLoeschen1->trigger();
  EXPECT_EQ(StandVon(*w), gerechnet);
  QTest::keyClick(w->RE1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(StandVon(*w), (Stand{"a=2", "", ""}));
}

TEST_F(ReellesBlatt, KomplexesBlattEbenso) {
  KomplexVariablenLeeren();
  TForm1rechenblatt2 k(w->Form2);
  k.TonAus1->setChecked(true);
  RechnenUndLoeschenRueckgaengig(k, k.Berechnen1, k.AllesLoeschen1, QStringLiteral("a=2+3i\nb=a*i"), "b=-3+2i");
  KomplexVariablenLeeren();
}

}  // namespace
