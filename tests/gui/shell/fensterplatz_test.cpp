// Windows that the program shows keep to the free screen area, and closing a module brings the
// right window to the front.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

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

// A panel along the bottom edge that the window manager keeps free (X11 with a manager only): the
// free area is then smaller than the screen, as on a desktop with a task bar.
struct Leiste {
  static constexpr int hoehe = 60;
  QWidget w{nullptr, Qt::Window | Qt::FramelessWindowHint};
  explicit Leiste(const QRect& schirm) {
    w.setGeometry(schirm.x(), schirm.bottom() + 1 - hoehe, schirm.width(), hoehe);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w, 20000)) return;
    const QString id = QString::number(w.winId());
    const QString rand = QStringLiteral("0, 0, 0, %1, 0, 0, 0, 0, 0, 0, %2, %3")
                             .arg(hoehe)
                             .arg(schirm.left())
                             .arg(schirm.right());
    QProcess::execute(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-f"),
                                                QStringLiteral("_NET_WM_STRUT_PARTIAL"), QStringLiteral("32c"),
                                                QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"), rand});
  }
};

// "Fenster immer im Vordergrund" of the calculator and of the task window parks the start window in
// the lower right corner of the free area (not of the raw screen, which a task bar covers), on top,
// no longer maximised as a key in it leaves it; it is placed before it shows, not pulled in later.
TEST_F(FensterplatzTest, StartfensterGeparktImFreienBereich) {
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  std::unique_ptr<Leiste> leiste;
  if (MitFenstermanager()) {
    leiste = std::make_unique<Leiste>(schirm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FreierBereich().bottom() == schirm.bottom() - Leiste::hoehe; }, 5000))
        << "freier Bereich " << Text(FreierBereich()) << " auf " << Text(schirm);
  }
  struct Fall {
    const char* modul;
    std::function<std::unique_ptr<QWidget>(QWidget* start)> vordergrund;
  };
  const Fall faelle[] = {
      {"Rechnen",
       [](QWidget* start) {
         auto r = std::make_unique<TFRechne>();
         r->StartfensterSetzen(start);
         r->UntenRechtsZeigen();
         r->Vordergrund1->trigger();
         return std::unique_ptr<QWidget>(std::move(r));
       }},
      {"LGS",
       [](QWidget* start) {
         auto a = std::make_unique<TFormLSG>();
         a->StartfensterSetzen(start);
         a->Oeffnen('l');
         a->FensterimmerimVordergrund1->trigger();
         return std::unique_ptr<QWidget>(std::move(a));
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.modul);
    TFormStart start;
    start.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start, 20000));
    start.hide();
    const std::unique_ptr<QWidget> modul = fall.vordergrund(&start);
    const QRect frei = FreierBereich(&start);
    // Where it is shown first, before the rule for every shown window could correct it.
    EXPECT_TRUE(frei.contains(start.geometry())) << Text(start.geometry()) << " in " << Text(frei);
    EXPECT_TRUE(start.isVisible());
    EXPECT_TRUE(start.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(start.windowState() & Qt::WindowMaximized);
    ImBereich(&start);
    // Its normal size, narrowed only where the free area is narrower (the default offscreen screen).
    const int rahmen = start.frameGeometry().width() - start.width();
    EXPECT_EQ(start.size(), QSize(std::min(812, frei.width() - rahmen), 436));
    const QPoint ecke = start.frameGeometry().bottomRight();
    EXPECT_LE((ecke - frei.bottomRight()).manhattanLength(), 25) << Text(start.frameGeometry()) << " in " << Text(frei);
    modul->close();
  }
  if (leiste) {
    // The next test starts with the whole screen free again.
    leiste.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return FreierBereich() == schirm; }, 5000)) << Text(FreierBereich());
  }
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
