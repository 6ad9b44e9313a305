// Questions and messages of the plot module stand above its stay-on-top windows: a modal box
// hidden under one of them blocks every click and the program looks frozen.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

#include "plot/diskussionsfenster.h"
#include "plot/listenfenster.h"
#include "plot/plotbeispiele.h"
#include "plot/schaubildausgabe.h"
#include "plot/wertetafelfenster.h"
#include "plotfenster.h"
#include "shell/eingabedialog.h"
#include "shell/fehlerfenster.h"
#include "shell/qtoberflaeche.h"
#include "../fensterstapel.h"

namespace {

// The stacking order is only looked up under X11. On other platforms `verdecktVon` stays empty and
// the tests rest on the parent window, the stay-on-top flag and the closing.
bool MitFenstermanager() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

// What was seen of one dialog while it was open.
struct Gesehen {
  QString text;
  // Stays empty when the dialog has no transient parent; `elternSichtbar` then stays false and
  // ErwarteObenAuf fails.
  QString eltern;          // object name of the window it belongs to
  bool elternSichtbar = false;
  bool obenBleibend = false;
  QStringList verdecktVon;  // stay-on-top windows stacked above it (window manager only)
  bool zu = false;          // closed by the key the test pressed
};

// Runs the plot windows with the real Qt surface, so messages open as true modal dialogs.
// Ausloesen performs an action while a timer finds each dialog, Beobachten records it in `gesehen`
// and answers it, and ErwarteObenAuf judges the record afterwards.
class DialogStapelTest : public PlotFensterTest {
protected:
  std::unique_ptr<TForm6> form6;
  std::unique_ptr<QtOberflaeche> qt;
  std::unique_ptr<TForm7> form7;
  std::unique_ptr<TForm4sb> form4;
  std::vector<Gesehen> gesehen;
  // Answers a dialog; the key press is the user's Enter or Esc.
  std::function<void(QWidget*)> antworten = [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); };

  void SetUp() override {
    PlotFensterTest::SetUp();
    form6 = std::make_unique<TForm6>();
    qt = std::make_unique<QtOberflaeche>(form6.get());
    // Comes after the base SetUp so that questions and messages from here on go to real dialogs.
    OberflaecheSetzen(qt.get());
    form7 = std::make_unique<TForm7>();
    form4 = std::make_unique<TForm4sb>(form1.get(), form7.get());
    DiskussionAnschliessen(*form1, *form4, *form7);
    form1->Oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
  }
  void TearDown() override {
    // Taken down against the order of construction: form4 was given form1 and form7, and `qt` was
    // given form6. The global surface is cleared before `qt` is destroyed, so it never points to a
    // dead object.
    form4.reset();
    form7.reset();
    form1.reset();
    form2.reset();
    OberflaecheSetzen(nullptr);
    qt.reset();
    form6.reset();
    PlotFensterTest::TearDown();
  }

  static QString Text(QWidget* d) {
    if (auto* box = qobject_cast<QMessageBox*>(d)) return box->text();
    if (auto* e = qobject_cast<TFormkzinput*>(d)) return e->Richedit1->toPlainText();
    return d->windowTitle();
  }

  void Beobachten(QWidget* d) {
    Gesehen g;
    g.text = Text(d);
    // The transient parent is the window the window manager keeps the dialog above. It is a
    // QWindow, so the loop below looks for the widget that owns it to get a name and visibility.
    QWindow* eltern = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (eltern && w->windowHandle() == eltern) {
        g.eltern = w->objectName();
        g.elternSichtbar = w->isVisible();
      }
    g.obenBleibend = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (MitFenstermanager()) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
      // Exposure alone does not mean the window manager has finished restacking, hence the extra
      // wait before the order is read.
      QTest::qWait(300);
      const QList<WId> stapel = Stapel();
      const qsizetype oben = stapel.indexOf(d->winId());
      // A dialog missing from the stack has index -1, and every listed stay-on-top window would
      // then count as lying above it.
      EXPECT_GE(oben, 0);
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == d || !w->isVisible() || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
        if (stapel.indexOf(w->winId()) > oben) g.verdecktVon << w->objectName();
      }
    }
    antworten(d);
    // `d` can still be read after the answer: this runs inside the dialog's own event loop, and
    // the call that opened it cannot return before this function does.
    g.zu = !d->isVisible();
    gesehen.push_back(g);
  }

  // Runs the action; every modal dialog it opens is looked at, then answered.
  void Ausloesen(const std::function<void()>& aktion) {
    // `aktion` blocks while a modal dialog is open, but the dialog's event loop still delivers
    // timer ticks, and that is how the test gets to act on it.
    QTimer waechter;
    bool beschaeftigt = false;
    QObject::connect(&waechter, &QTimer::timeout, [&] {
      QWidget* d = QApplication::activeModalWidget();
      // Beobachten waits by processing events, so the timer fires again in the middle of it;
      // without the flag the same dialog would be recorded several times. A dialog that its answer
      // leaves open is recorded anew on a later tick.
      if (beschaeftigt || !d || !d->isVisible()) return;
      beschaeftigt = true;
      Beobachten(d);
      beschaeftigt = false;
    });
    waechter.start(30);
    aktion();
    waechter.stop();
  }

  void ErwarteObenAuf(const Gesehen& g, const char* fall) {
    SCOPED_TRACE(fall);
    EXPECT_TRUE(g.elternSichtbar) << g.eltern.toStdString();
    EXPECT_TRUE(g.obenBleibend);
    EXPECT_TRUE(g.verdecktVon.isEmpty()) << g.verdecktVon.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(g.zu);
  }

  // Looks the example up by name so that the tests do not depend on its position. An unknown name
  // is reported as a failure, and the caller carries on with the first example.
  int Beispielnummer(const char* name) const {
    const auto& l = Plotbeispiele();
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
  }
};

TEST_F(DialogStapelTest, BeispielMeldungUeberDemListenfenster) {
  Ausloesen([&] { form1->BeispielClick(Beispielnummer("Beispiel mit Ableitung")); });
  ASSERT_TRUE(form1->Listenfenster()->isVisible());
  ASSERT_EQ(gesehen.size(), 1u);
  EXPECT_TRUE(gesehen[0].text.startsWith(QStringLiteral("Das Kästchen \"auch Ableitung\"")));
  ErwarteObenAuf(gesehen[0], "Beispiel mit Ableitung");
}

TEST_F(DialogStapelTest, IntegralMeldungUeberDemDiskussionsfenster) {
  Ausloesen([&] { form1->DiskussionsBeispiele.back()->trigger(); });
  ASSERT_TRUE(form4->isVisible());
  // The example may raise more than one message. Only the last has a fixed text, but all of them
  // must stand on top.
  ASSERT_GE(gesehen.size(), 1u);
  EXPECT_TRUE(gesehen.back().text.startsWith(QStringLiteral("Der Tafel wurde zugefügt")));
  for (const Gesehen& g : gesehen) ErwarteObenAuf(g, "Beispiel Integral");
}

TEST_F(DialogStapelTest, EinlesenFehlerUeberDemListenfenster) {
  // Creating the file and removing it again leaves a path in a writable folder that certainly does
  // not exist, so reading it must fail.
  QFile kaputt(Pfad("liste.txt"));
  ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
  kaputt.close();
  ASSERT_TRUE(QFile::remove(Pfad("liste.txt")));
  const PlotDateidialoge vorher = plotDateidialoge();
  plotDateidialoge().oeffnen = [this](QWidget*, const QString&, const QString&, const QString&) {
    return Pfad("liste.txt");
  };
  form1->ListeBearbeiten();
  // The list window has to be on screen before the error appears, otherwise there would be nothing
  // for the message to be hidden under.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form1->Listenfenster()));
  Ausloesen([&] { form1->Listenfenster()->BEinlesenClick(); });
  plotDateidialoge() = vorher;
  ASSERT_EQ(gesehen.size(), 1u);
  EXPECT_TRUE(gesehen[0].text.contains(Pfad("liste.txt"))) << gesehen[0].text.toStdString();
  ErwarteObenAuf(gesehen[0], "Einlesen");
}

// The step dialog asks, its hint follows; both are confirmed with Enter, the hint while the focus
// is in its text.
TEST_F(DialogStapelTest, SchrittweiteHinweisUeberDemEingabefenster) {
  antworten = [](QWidget* d) {
    auto* e = qobject_cast<TFormkzinput*>(d);
    ASSERT_NE(e, nullptr);
    // Question and hint are the same dialog class; the visible input line tells them apart. The
    // value 500 is large enough to bring up the hint about long waiting times, which makes two
    // records in all.
    if (e->Edit1->isVisible()) {
      e->Edit1->setText(QStringLiteral("500"));
      QTest::keyClick(e->Edit1, Qt::Key_Return);
    } else {
      EXPECT_TRUE(e->Richedit1->hasFocus());
      QTest::keyClick(e->Richedit1, Qt::Key_Return);
    }
  };
  Ausloesen([&] { form1->Schrittweite1Click(); });
  ASSERT_EQ(gesehen.size(), 2u);
  EXPECT_EQ(form1->Einstellungen.WerteProCm, 500);
  EXPECT_EQ(gesehen[1].text, QStringLiteral("Machen Sie sich auf lange Wartezeiten bereit!"));
  for (const Gesehen& g : gesehen) ErwarteObenAuf(g, "Schrittweite");
}

}  // namespace
