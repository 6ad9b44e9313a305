// Task window: "Rechnen" and "Alles löschen" are undoable edits of the task field.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "engine/cp1252.h"
#include "lsgfenstertest.h"

namespace {

using LsgRueckgaengig = LsgFensterGrundlage<ProtokollOberflaeche>;

void Rueckgaengig(QPlainTextEdit* feld) { QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier); }

TEST_F(LsgRueckgaengig, StrgZHoltDenFeldinhaltVorRechnenUndLoeschenZurueck) {
  fenster->Oeffnen('l');
  QPlainTextEdit* feld = fenster->Memo1;
  feld->setFocus();
  const QString aufgabe = QStringLiteral("n=2 m=2\n5 -7 | 9\n-3 2 | 4");
  feld->setPlainText(aufgabe);
  fenster->BRechneLsg->click();
  const QString gerechnet = feld->toPlainText();
  ASSERT_TRUE(gerechnet.startsWith(QStringLiteral("n=2"))) << gerechnet.toStdString();
  ASSERT_TRUE(gerechnet.contains(QStringLiteral("x1="))) << gerechnet.toStdString();

  // Typing after the run is its own step; a second run and a clearing follow.
  QTest::keyClicks(feld, QStringLiteral("a"));
  const QString getippt = feld->toPlainText();
  fenster->BRechneLsg->click();
  const QString zweiterLauf = feld->toPlainText();
  fenster->Bloeschen->click();
  ASSERT_EQ(feld->toPlainText(), QString());

  const QString erwartet[] = {zweiterLauf, getippt, gerechnet, aufgabe};
  for (const QString& stand : erwartet) {
    Rueckgaengig(feld);
    EXPECT_EQ(feld->toPlainText(), stand);
  }
  // Redo walks forward again to the cleared field.
  for (int i = 0; i < 4; ++i) QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(feld->toPlainText(), QString());
}

TEST_F(LsgRueckgaengig, AbgelehntesLoeschenLaesstNichtsZumRueckgaengigmachen) {
  fenster->Oeffnen('l');
  QPlainTextEdit* feld = fenster->Memo1;
  feld->setPlainText(QStringLiteral("n=2"));
  // From the 20th key on "Alles löschen" asks; "Nein" keeps the field and adds no step.
  for (int i = 0; i < 20; ++i) QTest::keyClick(feld, Qt::Key_Right);
  ui.Antworten = {false};
  fenster->Bloeschen->click();
  EXPECT_EQ(feld->toPlainText(), QStringLiteral("n=2"));
  EXPECT_FALSE(feld->document()->isUndoAvailable());
  fenster->Bloeschen->click();
  EXPECT_EQ(feld->toPlainText(), QString());
  Rueckgaengig(feld);
  EXPECT_EQ(feld->toPlainText(), QStringLiteral("n=2"));
}

TEST_F(LsgRueckgaengig, ProduktsucheMitZwischenstaendenIstEinSchritt) {
  fenster->Oeffnen('a');
  QPlainTextEdit* feld = fenster->Memo1;
  feld->setPlainText(QString());
  fenster->Modell().Zufallssaat = 7;
  fenster->Modell().Rundengrenze = 20000;
  fenster->Menuepunkte.at("BeispielezuPolynommultiplikation1")->trigger();
  ASSERT_FALSE(feld->toPlainText().isEmpty());
  Rueckgaengig(feld);
  EXPECT_EQ(feld->toPlainText(), QString());
  EXPECT_FALSE(feld->document()->isUndoAvailable());
}

}  // namespace
