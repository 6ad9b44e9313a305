// Windows that the program shows keep to the free screen area, and closing a module brings the
// right window to the front.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "../frischerzustand.h"
#include "calculator/rechnerfenster.h"
#include "draw3d/skriptfenster.h"
#include "linalg/lsgfenster.h"
#include "plot/diskussionsfenster.h"
#include "plot/eingabefenster.h"
#include "plot/plotbeispiele.h"
#include "plot/schaubildfenster.h"
#include "plot/wertetafelfenster.h"
#include "shell/bildschirmplatz.h"
#include "shell/startfenster.h"
#include "worksheet/exportvorschau.h"

namespace {

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

bool MitFenstermanager() { return QGuiApplication::platformName() != QStringLiteral("offscreen"); }

void ImBereich(QWidget* w) {
  // A loaded machine (window tests run side by side) can take seconds to map a window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w, 20000))
      << w->windowTitle().toStdString() << (w->isVisible() ? " sichtbar " : " versteckt ") << Text(w->frameGeometry())
      << " state " << static_cast<int>(w->windowState());
  if (MitFenstermanager()) (void)QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 3000);
  const QRect bereich = FreierBereich(w);
  (void)QTest::qWaitFor([&] { return bereich.contains(w->frameGeometry()); }, 3000);
  EXPECT_TRUE(bereich.contains(w->frameGeometry()))
      << w->windowTitle().toStdString() << ": " << Text(w->frameGeometry()) << " in " << Text(bereich);
}

class FensterplatzTest : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  void SetUp() override {
    FrischerZustand(ordner, ui);
    PlatzregelEinrichten();
  }
  void TearDown() override {
    OberflaecheSetzen(nullptr);
    qunsetenv("QUORBEL_ZUSTAND");
  }
};

// A position from a larger screen and a size beyond this one: shown, it comes inside.
TEST_F(FensterplatzTest, GezeigtesFensterKommtInDenFreienBereich) {
  const QRect frei = FreierBereich();
  QWidget w;
  w.setWindowTitle(QStringLiteral("zu groß"));
  w.setGeometry(frei.right() - 50, frei.top() - 80, frei.width() + 300, frei.height() + 200);
  w.show();
  ImBereich(&w);
}

// The buttons and check boxes of the export preview once made its minimum width 1100 pixels:
// at scale 2 on 1366 x 768 (683 logical pixels) that left the title buttons off screen.
TEST_F(FensterplatzTest, ExportvorschauPasstAuchAufKleineBildschirme) {
  TForm5rechenblatt vorschau;
  EXPECT_LE(vorschau.minimumSizeHint().width(), 1366 / 2 - 20);
  vorschau.show();
  ImBereich(&vorschau);
}

// "Beispiel mit Diskussion" put the discussion window low on the screen with its results below
// the bottom edge; the value table grew past it.
TEST_F(FensterplatzTest, DiskussionsfensterUndWertetafelBleibenSichtbar) {
  TForm2sb graph;
  TForm1sb eingabe(&graph);
  TForm7 wertetafel;
  TForm4sb diskussion(&eingabe, &wertetafel);
  DiskussionAnschliessen(eingabe, diskussion, wertetafel);
  eingabe.Oeffnen();
  const auto& l = Plotbeispiele();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i].name == "Beispiel mit Diskussion") eingabe.BeispielClick(static_cast<int>(i));
  ASSERT_TRUE(diskussion.isVisible());
  ImBereich(&diskussion);
  eingabe.ETerm->setText(QStringLiteral("x^2"));
  eingabe.Wertetafel1->trigger();
  ASSERT_TRUE(wertetafel.isVisible());
  ImBereich(&wertetafel);
  eingabe.close();
}

// "Fenster immer im Vordergrund" parks the start window small in a corner, on top; once the
// calculator closes, the start window is back in full, no longer on top.
TEST_F(FensterplatzTest, StartfensterNachDemVordergrundRechner) {
  TFormStart start;
  TFRechne rechner;
  rechner.StartfensterSetzen(&start);
  QObject::connect(&rechner, &TFRechne::Geschlossen, &start, &TFormStart::Zurueckkehren);
  rechner.UntenRechtsZeigen();
  rechner.Vordergrund1->trigger();
  ASSERT_TRUE(start.isVisible());
  ASSERT_TRUE(start.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  rechner.close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !start.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && start.isVisible(); }, 3000));
  ImBereich(&start);
  // Centred again, not parked in the corner (a frame guessed before the manager reports it may
  // shift it by part of a title bar).
  const QRect frei = FreierBereich(&start);
  EXPECT_LE(std::abs(start.frameGeometry().center().x() - frei.center().x()), 25) << Text(start.frameGeometry());
  EXPECT_LE(std::abs(start.frameGeometry().center().y() - frei.center().y()), 25) << Text(start.frameGeometry());
}

// The 3D window drawn from the geometry task window: closing it leaves the task window in front,
// not the start window; closing the task window then brings the start window.
TEST_F(FensterplatzTest, NachDem3DFensterBleibtDieAufgabeVorn) {
  TFormStart start;
  TForm2sb graph;
  TForm3D dreiD(&graph);
  TFormLSG aufgabe;
  QObject::connect(&dreiD, &TForm3D::Geschlossen, &start, &TFormStart::Zurueckkehren);
  QObject::connect(&aufgabe, &TFormLSG::Geschlossen, &start, &TFormStart::Zurueckkehren);
  aufgabe.Oeffnen('g');
  dreiD.Oeffnen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dreiD));
  dreiD.close();
  QTest::qWait(50);
  EXPECT_FALSE(start.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&aufgabe));
  aufgabe.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return start.isVisible(); }, 3000));
}

}  // namespace
