/*
 * Exercises the error report window from two sides. Some tests call FehlerZeigen on the form
 * directly to check what its two buttons do; the others install a QtOberflaeche around the form as
 * the global surface, so that a report raised through oberflaeche(), by TermWert or by the
 * calculator has to arrive in it. The stop flag in termZustand() is the shared state that
 * separates the buttons: closing leaves it alone, cancelling sets it.
 */
#include "shell/fehlerfenster.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "shell/qtoberflaeche.h"
#include "calculator/rechnerfenster.h"
#include "../frischerzustand.h"
#include "../fensterstapel.h"

namespace {

class FehlerfensterTest : public ::testing::Test {
protected:
  void SetUp() override { FrischerZustand(ordner, ui); }
  // The installed surface lives in the test body or in this fixture, so the global pointer must
  // not outlast the test.
  void TearDown() override { OberflaecheSetzen(nullptr); }
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  // Built together with the fixture, hence before SetUp prepares the state, and destroyed after
  // TearDown.
  TForm6 form6;
};

TEST_F(FehlerfensterTest, Beschriftungen) {
  EXPECT_EQ(form6.objectName(), QStringLiteral("Form6"));
  EXPECT_EQ(form6.windowTitle(), QStringLiteral("Arithmetischer Fehler"));
  // Not modal: the other windows keep accepting input while a report is open.
  EXPECT_FALSE(form6.isModal());
  EXPECT_EQ(form6.Label1->text(), QStringLiteral("Ein Fehler ist aufgetreten "));
  EXPECT_EQ(form6.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(form6.Label2->text(), QStringLiteral("Anzahl:"));
  EXPECT_EQ(form6.Button1->text(), QStringLiteral("Schließen"));
  EXPECT_EQ(form6.Button2->text(), QStringLiteral("Abbrechen"));
}

// The core hands over Windows-1252 bytes; the window must show them as the right characters.
TEST_F(FehlerfensterTest, BerichtDesKernsErscheintMitAnzahl) {
  QtOberflaeche qt(&form6);
  OberflaecheSetzen(&qt);
  // In Windows-1252 the characters ° and ä are single bytes that are not valid UTF-8 here, so
  // reading the report as UTF-8 would spoil the text.
  oberflaeche().FehlerAnzeigen("Syntaxfehler in 3°+ä"_cp, 1);
  EXPECT_TRUE(form6.isVisible());
  EXPECT_EQ(form6.Edit1->text(), QStringLiteral("Syntaxfehler in 3°+ä"));
  EXPECT_EQ(form6.LAnzahl->text(), QStringLiteral("1"));

  // A second report to the open window replaces text and number. The number is the one passed in,
  // not a sum: 1 followed by 12 shows 12, not 13.
  oberflaeche().FehlerAnzeigen("Div. durch Null", 12);
  EXPECT_EQ(form6.Edit1->text(), QStringLiteral("Div. durch Null"));
  EXPECT_EQ(form6.LAnzahl->text(), QStringLiteral("12"));
  EXPECT_FALSE(termZustand().StoppAngefordert) << "showing a report must not stop anything";
}

// The whole path: the evaluator reports, the window counts along.
TEST_F(FehlerfensterTest, AuswerterMeldetInsFenster) {
  QtOberflaeche qt(&form6);
  OberflaecheSetzen(&qt);
  // A failing term yields 0 besides raising the report. The number then comes from the engine and
  // carries on over separate calls: 1 after this term, 2 after the next.
  EXPECT_EQ(TermWert("1/0", 0), 0);
  EXPECT_TRUE(form6.isVisible());
  EXPECT_EQ(form6.Edit1->text(), QStringLiteral("Div. durch Null"));
  EXPECT_EQ(form6.LAnzahl->text(), QStringLiteral("1"));
  TermWert("2+1/0", 0);
  EXPECT_EQ(form6.LAnzahl->text(), QStringLiteral("2"));
}

TEST_F(FehlerfensterTest, SchliessenVersteckt) {
  form6.FehlerZeigen(QStringLiteral("Div. durch Null"), 1);
  QTest::mouseClick(form6.Button1, Qt::LeftButton);
  EXPECT_FALSE(form6.isVisible());
  EXPECT_FALSE(termZustand().StoppAngefordert);
}

TEST_F(FehlerfensterTest, AbbrechenSetztStoppUndVersteckt) {
  form6.FehlerZeigen(QStringLiteral("Div. durch Null"), 1);
  QTest::mouseClick(form6.Button2, Qt::LeftButton);
  EXPECT_FALSE(form6.isVisible());
  EXPECT_TRUE(termZustand().StoppAngefordert);

  // Shown again by the next report, it still works.
  termZustand().StoppAngefordert = false;
  // The flag was cleared just before, so the last check can only pass if the second click sets it
  // again.
  form6.FehlerZeigen(QStringLiteral("Div. durch Null"), 2);
  EXPECT_TRUE(form6.isVisible());
  QTest::mouseClick(form6.Button2, Qt::LeftButton);
  EXPECT_TRUE(termZustand().StoppAngefordert);
}

// The calculator stays on top; its error report must come above it, not hide behind it.
TEST_F(FehlerfensterTest, ErscheintUeberDemAusloesendenFenster) {
  QtOberflaeche qt(&form6);
  // Prepares the state a second time, now with the Qt surface instead of the recording one, before
  // the calculator is created.
  FrischerZustand(ordner, qt);
  TFRechne rechner;
  qt.RechnerVerbinden(&rechner, rechner.MParameter);
  rechner.UntenRechtsZeigen();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&rechner));
  rechner.EEing->setText(QStringLiteral("1/0"));
  QTest::keyClick(rechner.EEing, Qt::Key_Return);
  ASSERT_TRUE(form6.isVisible());
  EXPECT_EQ(form6.Edit1->text(), QStringLiteral("Div. durch Null"));
  // A widget has a window handle only once its native window exists; a null one would crash the
  // next check.
  ASSERT_NE(form6.windowHandle(), nullptr);
  // The transient parent is what asks the window manager to keep the report above the calculator.
  EXPECT_EQ(form6.windowHandle()->transientParent(), rechner.windowHandle());
  EXPECT_TRUE(form6.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form6));
    // The manager lists a window some time after mapping it; on a busy machine that can take a while.
    QList<WId> stapel;
    // Waits at most 50 times 100 ms, about five seconds, and leaves early once both windows are
    // listed.
    for (int versuch = 0; versuch < 50; ++versuch) {
      QTest::qWait(100);
      stapel = Stapel();
      if (stapel.contains(rechner.winId()) && stapel.contains(form6.winId())) break;
    }
    // Managers list their frames or the clients; either way the report is above the calculator.
    const qsizetype unten = stapel.indexOf(rechner.winId()), oben = stapel.indexOf(form6.winId());
    // indexOf gives -1 for a window that is not listed. Without these two checks a missing
    // calculator (-1) would let a report at position 0 pass the comparison.
    ASSERT_GE(unten, 0);
    ASSERT_GE(oben, 0);
    EXPECT_GT(oben, unten);
  }
  form6.close();
  rechner.close();
  qunsetenv("QUORBEL_ZUSTAND");
}

}  // namespace
