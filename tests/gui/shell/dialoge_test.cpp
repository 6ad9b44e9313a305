/*
 * Runs the input, hint and help dialogs, the stop window and the tone call for real and checks
 * layout, keys and results. A modal call blocks its caller, so a test first queues a step with
 * ImDialog and then makes the call; the step runs inside the dialog's event loop and has to close
 * the dialog, or the call does not return. Pure layout checks set up a TFormkzinput with
 * Einrichten and never show it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "engine/termzustand.h"
#include "shell/eingabedialog.h"
#include "shell/rtfhinweis.h"
#include "shell/stopfenster.h"
#include "shell/tonspielen.h"

namespace {

// Runs `schritt` on the modal dialog once exec() is running.
template <class T>
void ImDialog(std::function<void(T*)> schritt) {
  // A zero timer fires only when an event loop runs, which is the one of the dialog opened next.
  // So ImDialog has to stand directly before the blocking call. The step is moved into the lambda
  // because ImDialog has returned by then.
  QTimer::singleShot(0, [schritt = std::move(schritt)] {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    schritt(d);
  });
}

// The screen area left for windows, without panels or docks; the size and position checks are
// based on it.
QRect Schirm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(Eingabedialog, Eingabe2OkUndEsc) {
  // The strings are both the preset of the edits and the place for the result.
  QString w1 = QStringLiteral("1"), w2 = QStringLiteral("2000");
  ImDialog<TFormkzinput>([](TFormkzinput* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Berechnung von Primzahlen"));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Ab der wievielten Primzahl?"));
    EXPECT_EQ(d->Label2->text(), QStringLiteral("Bis zur wievielten Primzahl"));
    EXPECT_TRUE(d->Edit2->isVisible());
    EXPECT_EQ(d->width(), 640);
    // Enter in the first edit moves on, in the second it means "Ok".
    QTest::keyClick(d->Edit1, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), d->Edit2);
    QTest::keyClick(d->Edit2, Qt::Key_Return);
  });
  EXPECT_TRUE(KzEingabe2(QStringLiteral("Berechnung von Primzahlen"), QStringLiteral("Ab der wievielten Primzahl?"),
                         QStringLiteral("Bis zur wievielten Primzahl"), QString(), w1, w2));
  EXPECT_EQ(w1, QStringLiteral("1"));
  EXPECT_EQ(w2, QStringLiteral("2000"));

  // The 5 is typed before Esc, so w1 still being "1" shows that a cancelled dialog writes nothing
  // back.
  ImDialog<TFormkzinput>([](TFormkzinput* d) {
    d->Edit1->setText(QStringLiteral("5"));
    QTest::keyClick(d->Edit1, Qt::Key_Escape);
  });
  EXPECT_FALSE(KzEingabe2(QString(), QStringLiteral("a"), QStringLiteral("b"), QString(), w1, w2));
  EXPECT_EQ(w1, QStringLiteral("1"));
}

// The width stays 640 while the height depends on kind and text: 279 for a short hint, three
// quarters of the screen for input, the full height for 721 characters.
TEST(Eingabedialog, GroessenNachText) {
  const int schirmHoehe = Schirm().height();
  struct Fall {
    TFormkzinput::Art art;
    QString text;
    int hoehe;
    bool textSichtbar;
  };
  const Fall faelle[] = {
      {TFormkzinput::Art::Hinweis, QStringLiteral("kurz"), 279, true},
      // Two CRs: 2 * 2 * 10 pixels more.
      {TFormkzinput::Art::Hinweis, QStringLiteral("a\r\nb\rc"), 279 + 40, true},
      {TFormkzinput::Art::Eingabe, QStringLiteral("kurz"), schirmHoehe * 3 / 4, true},
      {TFormkzinput::Art::Hinweis, QString(721, QLatin1Char('x')), schirmHoehe, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text.left(10).toStdString());
    TFormkzinput d;
    d.Einrichten(f.art, QString(), QString(), QString(), f.text, QString(), QString());
    EXPECT_EQ(d.size(), QSize(640, f.hoehe));
    // The dialog is never shown, so isVisible() would be false for each child. isVisibleTo(&d)
    // tells whether the child would appear together with the dialog.
    EXPECT_EQ(d.Richedit1->isVisibleTo(&d), f.textSichtbar);
    // Halving both centres lets some rounding pass: 400 and 401 both give 200.
    EXPECT_EQ(d.geometry().center().y() / 2, Schirm().center().y() / 2);
  }
  // Lines are normalised: CR LF, CR and LF each start a new line.
  TFormkzinput d;
  d.Einrichten(TFormkzinput::Art::Hinweis, QString(), QString(), QString(), QStringLiteral("a\r\nb\rc\nd"), QString(),
               QString());
  // The four blocks are a, b, c and d. Counting CR LF as two line ends would make five.
  EXPECT_EQ(d.Richedit1->document()->blockCount(), 4);

  // Empty text: no text field, a small window with only "Ok", the text field's height less.
  TFormkzinput leer;
  leer.Einrichten(TFormkzinput::Art::Hinweis, QString(), QString(), QString(), QString(), QString(), QString());
  EXPECT_FALSE(leer.Richedit1->isVisibleTo(&leer));
  EXPECT_FALSE(leer.BAbbrechen->isVisibleTo(&leer));
  EXPECT_FALSE(leer.Edit1->isVisibleTo(&leer));
  EXPECT_TRUE(leer.BOk->isVisibleTo(&leer));
  EXPECT_LT(leer.height(), 120);
  EXPECT_EQ(leer.windowTitle(), QStringLiteral("Hinweis"));
}

TEST(Eingabedialog, TextSitzt20PixelUnterDenKnoepfen) {
  TFormkzinput d;
  d.Einrichten(TFormkzinput::Art::HinweisFrage, QString(), QString(), QString(), QStringLiteral("Text"), QString(),
               QString());
  EXPECT_TRUE(d.BAbbrechen->isVisibleTo(&d));
  // QRect::bottom() is the last row inside the button, hence the + 1. A button at y = 10 with
  // height 30 ends at row 39, so the text would start at 40 + 20 = 60.
  EXPECT_EQ(d.Richedit1->y(), d.BOk->geometry().bottom() + 1 + 20);
  EXPECT_TRUE(d.Richedit1->isReadOnly());
}

TEST(Eingabedialog, KlickInDenHinweisHoltZeile) {
  QString wert = QStringLiteral("alt");
  ImDialog<TFormkzinput>([](TFormkzinput* d) {
    QPlainTextEdit* t = d->Richedit1;
    // Blocks count from 0, so block 1 is the second hint line, "sin(Pi/4)". The rectangle is the
    // cursor at the line's start in viewport coordinates, so the click goes to the viewport, 5
    // pixels further right to land on the text.
    const QRect r = t->cursorRect(QTextCursor(t->document()->findBlockByNumber(1)));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center() + QPoint(5, 0));
    // The click alone replaces the preset "alt" in the edit; Ok then carries the line into wert.
    EXPECT_EQ(d->Edit1->text(), QStringLiteral("sin(Pi/4)"));
    QTest::mouseClick(d->BOk, Qt::LeftButton);
  });
  EXPECT_TRUE(KzEingabe(QStringLiteral("Term"), QStringLiteral("Welcher Term?"),
                        QStringLiteral("2^10\nsin(Pi/4)\nfak(5)"), wert));
  EXPECT_EQ(wert, QStringLiteral("sin(Pi/4)"));
}

TEST(Eingabedialog, HinweisNurOk) {
  ImDialog<TFormkzinput>([](TFormkzinput* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Hinweis"));
    EXPECT_FALSE(d->BAbbrechen->isVisible());
    EXPECT_EQ(d->Richedit1->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    QTest::mouseClick(d->BOk, Qt::LeftButton);
  });
  EXPECT_TRUE(KzHinweis(QStringLiteral("Zeile 1\r\nZeile 2")));
  // Queued only after the first hint has closed, otherwise the step would meet the wrong dialog.
  // Esc makes the question return false.
  ImDialog<TFormkzinput>([](TFormkzinput* d) { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_FALSE(KzHinweisFrage(QStringLiteral("Weiter?")));
}

TEST(RtfHinweis, GroesseUndKnoepfe) {
  struct Fall {
    int prozent;
    QSize groesse;
  };
  const QRect s = Schirm();
  // 50 % means 512 x 384, so 10 % would be about 102 x 77; the expected 200 x 110 is therefore a
  // lower bound. std::min keeps the values valid on small screens.
  const Fall faelle[] = {
      {50, QSize(std::min(512, s.width()), std::min(384, s.height()))},
      {10, QSize(200, std::min(110, s.height()))},
      // Limited to the screen with its frame: the frame is taken from the inner size.
      {200, QSize(s.width(), s.height())},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.prozent);
    // Capturing f by reference works because RtfHinweis does not return before the step has run.
    ImDialog<TForm5rtf>([&f, s](TForm5rtf* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Hilfe"));
      // The frame size is known only once the window is on screen, so the final limit is worked
      // out here and not in the table.
      const QSize rahmen = d->frameGeometry().size() - d->size();
      EXPECT_EQ(d->size(), f.groesse.boundedTo(s.size() - rahmen));
      EXPECT_TRUE(s.contains(d->frameGeometry()));
      EXPECT_TRUE(d->BOk->isVisible());
      EXPECT_FALSE(d->BJa->isVisible());
      EXPECT_FALSE(d->BNein->isVisible());
      EXPECT_EQ(d->BOk->x() + d->BOk->width() / 2, d->width() / 2);
      EXPECT_EQ(d->RichEdit1->toPlainText(), QStringLiteral("Fett und normal"));
      QTest::keyClick(d, Qt::Key_Escape);
    });
    RtfHinweis(QStringLiteral("Hilfe"), QStringLiteral("<b>Fett</b> und normal"), f.prozent);
  }
  // Looks at the window after the hints have closed: the two buttons hidden during a plain hint
  // are available again, centred at one third and two thirds of the width. At a width of 300 that
  // is 100 and 200.
  TForm5rtf& d = TForm5rtf::Fenster();
  EXPECT_TRUE(d.BJa->isVisibleTo(&d));
  EXPECT_TRUE(d.BNein->isVisibleTo(&d));
  EXPECT_EQ(d.BJa->x() + d.BJa->width() / 2, d.width() / 3);
  EXPECT_EQ(d.BNein->x() + d.BNein->width() / 2, 2 * d.width() / 3);

  ImDialog<TForm5rtf>([](TForm5rtf* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Hinweis"));
    QTest::mouseClick(d->BOk, Qt::LeftButton);
  });
  // Without a title argument the window is called "Hinweis".
  RtfHinweis(QStringLiteral("ohne Titel"), 25);
}

// Enter confirms a hint also while the focus is in its text; in the input dialog Enter on
// "Abbrechen" means that button.
TEST(Dialogtasten, EnterImHinweistextUndAufAbbrechen) {
  ImDialog<TFormkzinput>([](TFormkzinput* d) {
    // The key goes to the read-only text and not to a button, so the dialog has to catch Enter
    // there itself.
    d->Richedit1->setFocus();
    QTest::keyClick(d->Richedit1, Qt::Key_Return);
  });
  EXPECT_TRUE(KzHinweisFrage(QStringLiteral("Weiter?")));
  ImDialog<TFormkzinput>([](TFormkzinput* d) {
    d->BAbbrechen->setFocus();
    QTest::keyClick(d->BAbbrechen, Qt::Key_Return);
  });
  EXPECT_FALSE(KzHinweisFrage(QStringLiteral("Weiter?")));
  bool zu = false;
  ImDialog<TForm5rtf>([&zu](TForm5rtf* d) {
    d->RichEdit1->setFocus();
    QTest::keyClick(d->RichEdit1, Qt::Key_Return);
    zu = !d->isVisible();
    // If Enter did not close the window, the step does it, so the test fails at the check on zu
    // instead of hanging in RtfHinweis.
    if (!zu) d->reject();
  });
  RtfHinweis(QStringLiteral("Hilfe"), QStringLiteral("Text"), 25);
  EXPECT_TRUE(zu);
}

// Follows the lock through one cycle: setting the window disables it, and a click on the button
// raises the stop flag, hides the stop window and enables the locked one again.
TEST(Stopfenster, FlagUndGesperrtesFenster) {
  QWidget lgs;
  TForm5::GesperrtesFensterSetzen(&lgs);
  TForm5& f = TForm5::Fenster();
  EXPECT_FALSE(lgs.isEnabled());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("FormStop"));
  EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f.Button1->text(), QStringLiteral("Bitte warten oder hier klicken"));
  EXPECT_EQ(f.Button1->width() + 4, f.width());
  EXPECT_EQ(f.Button1->height() + 4, f.height());

  // Set beforehand so that the clearing on activation can be seen. A stop request left from an
  // earlier calculation would otherwise end the next one.
  termZustand().StoppAngefordert = true;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_FALSE(termZustand().StoppAngefordert) << "activating clears the flag";
  QTest::mouseClick(f.Button1, Qt::LeftButton);
  EXPECT_TRUE(termZustand().StoppAngefordert);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(lgs.isEnabled());
  // The flag and the stop window outlive this test, and lgs is a local object. Both are reset so
  // that no later test sees a stop request or a pointer to a destroyed widget.
  termZustand().StoppAngefordert = false;
  TForm5::GesperrtesFensterSetzen(nullptr);
}

// Checks only that the calls come back, also with 0 as first argument: both together must take
// less than three seconds. Whether a tone sounds is not tested.
TEST(TonSpielen, OhneTongeraetStillUndKurz) {
  QElapsedTimer uhr;
  uhr.start();
  TonSpielen(5, 440);
  TonSpielen(0, 440);
  EXPECT_LT(uhr.elapsed(), 3000);
}

}  // namespace
