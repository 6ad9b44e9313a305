// The calculator's history as a pick list and its result lines as copy sources.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "calculator/rechnerfenster.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "../frischerzustand.h"

namespace {

// Operates the calculator window with simulated keys and clicks and checks what reaches the
// history memo, the input line, the result lines and the clipboard. The window is built after the
// fresh state is set up and destroyed before the interface is unset. Each test starts from a
// preset history of two lines. New results go in at the top, so block 0 is the newest line and
// older ones move down by one.
class Verlaufsbedienung : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    f = std::make_unique<TFRechne>();
    f->MVerlauf->setPlainText(QStringLiteral("2^10 = 1024\n7*6 = 42"));
    f->show();
    // The clicks take their coordinates from the laid-out text, so the window must be on screen
    // before a test starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  void TearDown() override {
    f.reset();
    OberflaecheSetzen(nullptr);
    qunsetenv("QUORBEL_ZUSTAND");
  }
  void ZeileAnklicken(int zeile) {
    // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the
    // memo. The cursor stands at the start of the block; 30 pixels to the right of its thin
    // rectangle lie on the text. Lines count from 0.
    const QRect r = f->MVerlauf->cursorRect(QTextCursor(f->MVerlauf->document()->findBlockByNumber(zeile)));
    QTest::mouseClick(f->MVerlauf->viewport(), Qt::LeftButton, {}, r.center() + QPoint(30, 0));
  }

  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  std::unique_ptr<TFRechne> f;
};

// Ctrl+C copies the newest result line; text marked in part of the input stays the user's copy.
TEST_F(Verlaufsbedienung, StrgCKopiertDieErgebniszeile) {
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  EXPECT_TRUE(f->ErgebnisKopieren1->shortcuts().contains(QKeySequence(QKeySequence::Copy)));
  f->EEing->setText(QStringLiteral("1/4+1/4"));
  f->EEing->setFocus();
  QTest::keyClick(f->EEing, Qt::Key_Return);
  const QString neueste = f->MVerlauf->document()->firstBlock().text();
  ASSERT_TRUE(neueste.startsWith(QStringLiteral("1/4+1/4"))) << neueste.toStdString();
  ASSERT_TRUE(neueste.contains(QStringLiteral("1/2"))) << neueste.toStdString();
  // With the clipboard emptied, the comparison cannot succeed on an older copy.
  QApplication::clipboard()->clear();
  QTest::keyClick(f->EEing, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), neueste);
  f->EEing->setSelection(0, 3);
  QTest::keyClick(f->EEing, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1/4"));
  // From the history memo as well.
  f->MVerlauf->setFocus();
  QTest::keyClick(f->MVerlauf, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), neueste);
}

TEST_F(Verlaufsbedienung, TastenAendernDenVerlaufNicht) {
  const QString vorher = f->MVerlauf->toPlainText();
  f->MVerlauf->setFocus();
  QTest::keyClick(f->MVerlauf, Qt::Key_End);
  QTest::keyClick(f->MVerlauf, Qt::Key_Return);
  // In an editable memo these keys would not cancel out: Return opens a line after the first one,
  // and Backspace takes back the c but leaves ab.
  QTest::keyClicks(f->MVerlauf, QStringLiteral("abc"));
  QTest::keyClick(f->MVerlauf, Qt::Key_Backspace);
  EXPECT_EQ(f->MVerlauf->toPlainText(), vorher);
}

// Recall, then Enter: the recalled term is computed and the history only grows by that line.
TEST_F(Verlaufsbedienung, KlickHoltZeileUndEnterRechnet) {
  ZeileAnklicken(1);
  // The recalled term is what stands before the equals sign, blank included: 7*6 = 42 gives 7*6
  // with one trailing space.
  EXPECT_EQ(f->EEing->text(), QStringLiteral("7*6 "));
  EXPECT_EQ(f->focusWidget(), f->EEing);
  f->EEing->setText(QStringLiteral("7*6+1"));
  QTest::keyClick(f->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(f->EAusg->text(), QStringLiteral("43"));
  EXPECT_EQ(f->MVerlauf->toPlainText(), QStringLiteral("7*6+1 = 43\n2^10 = 1024\n7*6 = 42"));
  // The new line has pushed the others down, so index 1 now means 2^10 = 1024 and no longer 7*6 =
  // 42.
  ZeileAnklicken(1);
  EXPECT_EQ(f->EEing->text(), QStringLiteral("2^10 "));
}

TEST_F(Verlaufsbedienung, StrgCKopiertDasErgebnis) {
  f->EEing->setText(QStringLiteral("1/8"));
  f->BRechneClick();
  ASSERT_EQ(f->EAusg->text(), QStringLiteral("0,125"));
  struct Fall {
    QLineEdit* zeile;
    QString erwartet;
  };
  for (const Fall& fall : {Fall{f->EAusg, QStringLiteral("0,125")}, Fall{f->EBruch, QStringLiteral("1/8")}}) {
    QApplication::clipboard()->clear();
    fall.zeile->setFocus();
    fall.zeile->deselect();
    QTest::keyClick(fall.zeile, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), fall.erwartet);
  }
  // A selection still copies only what is selected.
  f->EAusg->setSelection(2, 3);
  // Three characters from index 2 of 0,125 are 125.
  QTest::keyClick(f->EAusg, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("125"));
}

}  // namespace
