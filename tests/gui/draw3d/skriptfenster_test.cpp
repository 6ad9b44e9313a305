// The 3D window driven through its menus and buttons, drawing into the graph window.
#include "draw3d/skriptfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "draw3d/projektion.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "plot/schaubildfenster.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "../frischerzustand.h"
#include "fenster3dtest.h"

namespace {

// Drives the 3D script window by its menus, buttons and hooks and checks the script text, the
// message log, the view and the pixels of the graph window. The usual path is: lines get into the
// memo, Button2 draws them, the script window hides and the graph window shows the picture, and a
// click, Esc or the X button leads back. The view has no value until the first picture and then
// survives redraws until Button1 resets it. The module key decides whether the way back ends at
// the script or at the task window, so tests set it before they draw task lines.
const QString kKreis = QStringLiteral("KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)");

class Skriptfenster3DTest : public Fenster3DTest {
protected:
  // Looks up a menu item by its visible text. A missing item is recorded as a failure, but the
  // test goes on with nullptr until an assertion stops it.
  QAction* Aktion(QMenu* menue, const QString& text) {
    for (QAction* a : menue->actions())
      if (a->text() == text) return a;
    ADD_FAILURE() << "kein Menüpunkt " << text.toStdString();
    return nullptr;
  }
  // An empty memo gives a list with one empty string, not an empty list.
  QStringList Zeilen() const { return form3->Memo1->toPlainText().split(QLatin1Char('\n')); }
  // Searches the log from the newest entry backwards, so other messages after the hint do not
  // matter. The prefix has nine characters, which substr cuts off; without any hint the result is
  // empty.
  QString LetzterHinweis() const {
    for (auto i = ui.Protokoll.rbegin(); i != ui.Protokoll.rend(); ++i)
      if (i->rfind("Hinweis: ", 0) == 0) return ZuQString(i->substr(9));
    return {};
  }
  // Whether a pixel of the colour lies within r pixels of the projected point (default view).
  bool FarbeBei(const Punkt3& p, QColor farbe, int r = 2) const {
    // Projects with the default view, so the answer fits the picture only as long as the view has
    // not been changed. The size must be that of the drawing area, as the pixel position depends
    // on it.
    const Projektion pr(Ansicht{}, form2->Rahmen().width(), form2->Rahmen().height());
    int x = 0, y = 0;
    if (!pr.Pixel(p, x, y)) return false;
    const QImage& bild = form2->Bild();
    // The projection counts in logical pixels, the image in device pixels. Without the factor the
    // search would hit the wrong place on a high-resolution screen.
    const qreal dpr = bild.devicePixelRatio();
    // Tries a square of 2r+1 by 2r+1 positions, 25 for r = 2, because rounding and thin lines can
    // shift a colour by a pixel or so.
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy)
        if (bild.pixelColor(QPoint(x + dx, y + dy) * dpr) == farbe) return true;
    return false;
  }
};

TEST_F(Skriptfenster3DTest, JederBeispielpunktHaengtSeineZeileAn) {
  struct Fall {
    QString punkt, zeile, hinweis;
  };
  // The cases build on each other: the script is not emptied in between, so their order is the
  // order of the expected lines. An empty hint means that the item must not report anything.
  const Fall faelle[] = {
      {QStringLiteral("Punkt hinzufügen"), QStringLiteral("Punkt(7 2 3)"), {}},
      {QStringLiteral("PUNKT (Großschrift heißt: mit Fußpunkt)"), QStringLiteral("PUNKT(7 4 3)"), {}},
      {QStringLiteral("Strecke hinzufügen"), QStringLiteral("Strecke A(2|3|6) B(0|6|5,5)"), {}},
      {QStringLiteral("Gerade hinzufügen"), QStringLiteral("Gerade A(2|3|6) u(-2|3|-1,5)"), {}},
      {QStringLiteral("Dreieck hinzufügen"), QStringLiteral("DREIECK A(1|0|1) B(11|7|5) C(2|3|2)"), {}},
      {QStringLiteral("Paralleogramm hinzufügen"), QStringLiteral("Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)"),
       QStringLiteral("Drei Punkte genügen. Der vierter Punkt wird nach \"Zeichne\" berechnet und hier eingetragen.")},
      {QStringLiteral("KREIS hinzufügen"), kKreis, {}},
      {QStringLiteral("KUGEL hinzufügen"), QStringLiteral("KUGEL M(2|9|2) r=2"), {}},
      {QStringLiteral("SPAT hinzufügen"), QStringLiteral("SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)"),
       QStringLiteral("(Spat ABCD-EFGH mit Kanten AB, AE ... Punkte werden nach \"Zeichne\" berechnet und eingetragen.")},
      {QStringLiteral("Tetraeder hinzufügen"), QStringLiteral("TETRAEDER A(-1 1 0) B(8 0 0) C(0 6 0) D(0 0 6)"), {}},
  };
  QStringList erwartet;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.punkt.toStdString());
    // Length of the log before the click; an item without a hint must leave it as it is.
    const size_t vorher = ui.Protokoll.size();
    QAction* a = Aktion(form3->Beispiel1, f.punkt);
    ASSERT_NE(a, nullptr);
    a->trigger();
    erwartet << f.zeile;
    EXPECT_EQ(Zeilen(), erwartet);
    if (f.hinweis.isEmpty())
      EXPECT_EQ(ui.Protokoll.size(), vorher);
    else
      EXPECT_EQ(LetzterHinweis(), f.hinweis);
  }
}

TEST_F(Skriptfenster3DTest, BeispielMitErklaerungNurInLeeresSkript) {
  form3->BeispielMitErklaerung1->trigger();
  // Not simply the single items in menu order: Punkt(7 2 3) is left out and TETRAEDER comes before
  // SPAT. The picture test below relies on these positions, for example index 4 for the
  // parallelogram.
  const QStringList neun = {
      QStringLiteral("PUNKT(7 4 3)"),
      QStringLiteral("Strecke A(2|3|6) B(0|6|5,5)"),
      QStringLiteral("Gerade A(2|3|6) u(-2|3|-1,5)"),
      QStringLiteral("DREIECK A(1|0|1) B(11|7|5) C(2|3|2)"),
      QStringLiteral("Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)"),
      kKreis,
      QStringLiteral("KUGEL M(2|9|2) r=2"),
      QStringLiteral("TETRAEDER A(-1 1 0) B(8 0 0) C(0 6 0) D(0 0 6)"),
      QStringLiteral("SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)"),
  };
  EXPECT_EQ(Zeilen(), neun);
  EXPECT_TRUE(LetzterHinweis().startsWith(QStringLiteral("Jetzt auf \"Zeichnen klicken\"")));

  form3->Memo1->setPlainText(QStringLiteral("Punkt(1 1 1)"));
  form3->BeispielMitErklaerung1->trigger();
  // A script with content is neither replaced nor extended; the user gets a hint instead.
  EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("Punkt(1 1 1)")});
  EXPECT_EQ(LetzterHinweis(), QStringLiteral("Zuerst \"Alles löschen\" klicken!"));
}

TEST_F(Skriptfenster3DTest, ZeichneAufLeeremSkriptNimmtKreisUndZeichnet) {
  form3->Oeffnen();
  form3->Button2->click();
  EXPECT_FALSE(form3->isVisible());
  EXPECT_TRUE(form2->isVisible());
  // Drawing an empty script first enters the KREIS line, so there is something to show.
  EXPECT_EQ(Zeilen(), QStringList{kKreis});
  EXPECT_TRUE(FarbeBei({6, 5.5, 6}, Qt::white, 3));  // the centre's cross
  // A click on the picture brings the script back, the next one hides it again.
  QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(700, 400));
  // The click alternates: it shows the script over the picture and, when the script is already
  // visible, hides it.
  EXPECT_TRUE(form3->isVisible());
  QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(700, 400));
  EXPECT_FALSE(form3->isVisible());
}

TEST_F(Skriptfenster3DTest, BildDerNeunBeispielzeilen) {
  form3->BeispielMitErklaerung1->trigger();
  form3->Button2->click();
  ASSERT_TRUE(form3->Zeichnung().ansicht.has_value());
  // The computed points stand in the script afterwards.
  const QStringList z = Zeilen();
  ASSERT_EQ(z.size(), 9);
  // The fourth corner is D = A + C - B: (5+4-5 | 7+8-10 | 7+5-7) = (4|5|5).
  EXPECT_EQ(z[4], QStringLiteral("Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5) D(4|5|5)"));
  // The missing corners follow from the edges at A(2|-1|1). C = B + D - A = (4|-3|1), H = D + E -
  // A = (3|-3|4), F = B + E - A = (5|-1|4) and G = C + E - A = (5|-3|4). They are appended in the
  // order C, H, F, G.
  EXPECT_EQ(z[8], QStringLiteral("SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4) C(4|-3|1) H(3|-3|4) F(5|-1|4) G(5|-3|4)"));
  EXPECT_EQ(z[2], QStringLiteral("Gerade A(2|3|6) u(-2|3|-1,5)"));  // trace points only for GERADE

  const QImage& bild = form2->Bild();
  const qreal dpr = bild.devicePixelRatio();
  const QSize s = form2->Rahmen();
  // The background on the screen is black, unlike the printed and exported picture, which has dark
  // lines on white.
  for (QPoint ecke : {QPoint(2, 2), QPoint(s.width() - 3, 2), QPoint(s.width() - 3, s.height() - 3)})
    EXPECT_EQ(bild.pixelColor(ecke * dpr), QColor(Qt::black)) << ecke.x() << "," << ecke.y();
  EXPECT_TRUE(FarbeBei({0, 0, 0}, Qt::white, 1));
  bool gelb = false;  // the dotted foot line of PUNKT(7 4 3)
  // A dotted line has gaps, so one height alone could miss it. The loop climbs from 0.2 to just
  // below the point at height 3 and stops at the first yellow hit.
  for (double h = 0.2; h < 2.9 && !gelb; h += 0.1) gelb = FarbeBei({7, 4, h}, QColor(255, 255, 0), 1);
  EXPECT_TRUE(gelb);
  bool fuchsia = false;  // the diameters of the KREIS run through its centre
  // The centre itself carries the white cross, so fuchsia is looked for up to 0.8 units to either
  // side of it.
  for (double t = -0.8; t <= 0.8 && !fuchsia; t += 0.1) fuchsia = FarbeBei({6, 5.5 + t, 6}, QColor(255, 0, 255), 1);
  EXPECT_TRUE(fuchsia);
  // (2|7|2) is 2 units from the centre (2|9|2) at the same height, so with r = 2 it lies on the
  // sphere.
  EXPECT_TRUE(FarbeBei({2, 7, 2}, QColor(0, 255, 255), 2));  // on the KUGEL's equator
  // The sphere is drawn with lines and not filled: its centre does not show the line colour.
  EXPECT_FALSE(FarbeBei({2, 9, 2}, QColor(0, 255, 255), 1));
}

TEST_F(Skriptfenster3DTest, AnsichtBleibtBisZurStandardeinheit) {
  QAction* alpha = Aktion(form3->PopupMenu3D, QStringLiteral("Alpha vergrößern"));
  QAction* xEinheit = Aktion(form3->PopupMenu3D, QStringLiteral("Einheit x-Achse vergrößern"));
  ASSERT_TRUE(alpha && xEinheit);
  alpha->trigger();  // inert before the first picture
  EXPECT_FALSE(form3->Zeichnung().ansicht.has_value());
  EXPECT_FALSE(form2->isVisible());

  form3->Memo1->setPlainText(QStringLiteral("PUNKT(7 4 3)"));
  form3->Button2->click();
  for (int i = 0; i < 3; ++i) alpha->trigger();
  xEinheit->trigger();
  ASSERT_TRUE(form3->Zeichnung().ansicht.has_value());
  // Three steps of 5 degrees from the default 135 give 150.
  EXPECT_FLOAT_EQ(form3->Zeichnung().ansicht->al, 150);
  const float k = form3->Zeichnung().ansicht->k;
  // One step multiplies k by the square root of 2: 0.7071 becomes 1.
  EXPECT_NEAR(k, 1.0, 1e-5);

  // Drawing again keeps the changed view; the reset comes with Button1 further down.
  form3->Button2->click();
  EXPECT_FLOAT_EQ(form3->Zeichnung().ansicht->al, 150);
  EXPECT_FLOAT_EQ(form3->Zeichnung().ansicht->k, k);

  form3->Button1->click();
  EXPECT_EQ(*form3->Zeichnung().ansicht, Ansicht{});
}

// Dragging and the wheel change the view as the pop-up's items do, one redraw per burst.
TEST_F(Skriptfenster3DTest, ZiehenUndRadAendernDieAnsichtWieDasMenue) {
  form3->Memo1->setPlainText(QStringLiteral("PUNKT(7 4 3)"));
  form3->Button2->click();
  ASSERT_TRUE(form3->Zeichnung().ansicht.has_value());
  // Presses, moves in two stages, releases and then lets the event loop run, because the redraw is
  // deferred and the view would otherwise be read too early.
  auto ziehen = [&](QPoint weg) {
    QTest::mousePress(form2->Image1, Qt::LeftButton, {}, QPoint(400, 400));
    QTest::mouseMove(form2->Image1, QPoint(400, 400) + weg / 2);
    QTest::mouseMove(form2->Image1, QPoint(400, 400) + weg);
    QTest::mouseRelease(form2->Image1, Qt::LeftButton, {}, QPoint(400, 400) + weg);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  };
  ziehen(QPoint(25, 0));  // two steps of "Alpha vergrößern", the rest waits for more
  EXPECT_FLOAT_EQ(form3->Zeichnung().ansicht->al, 145);
  // Ten pixels make one step of 5 degrees. The 5 pixels left from the first drag and the new -35
  // add up to -30, so three steps lead from 145 back to 130.
  ziehen(QPoint(-35, 0));  // with the 5 pixels left over: three steps back
  EXPECT_FLOAT_EQ(form3->Zeichnung().ansicht->al, 130);
  ziehen(QPoint(0, -45));  // up: "Einheit x-Achse vergrößern" twice
  // Two steps, each by the square root of 2, double k from 0.707 to 1.414.
  EXPECT_NEAR(form3->Zeichnung().ansicht->k, std::sqrt(2.0) / 2 * 2, 1e-5);
  EXPECT_FALSE(form3->isVisible());  // a drag is no click

  // One wheel notch of -120 shrinks the units of the three axes together by the square root of 2:
  // k goes from 1.414 to 1, LEy and LEz from 1 to 0.7071.
  QWheelEvent rad(QPointF(300, 300), form2->Image1->mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, -120),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form2->Image1, &rad);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  const Ansicht& a = *form3->Zeichnung().ansicht;
  EXPECT_NEAR(a.k, 1.0, 1e-5);
  EXPECT_NEAR(a.LEy, std::sqrt(0.5), 1e-5);
  EXPECT_NEAR(a.LEz, std::sqrt(0.5), 1e-5);
  // The status line follows: the same picture as the menu items give.
  Ansicht erwartet{};
  // The three units were checked above and are copied over; the other fields keep their defaults.
  // The comparison therefore shows that dragging and the wheel touched nothing but the angle and
  // the units.
  erwartet.al = 130;
  erwartet.k = a.k;
  erwartet.LEy = a.LEy;
  erwartet.LEz = a.LEz;
  EXPECT_EQ(a, erwartet);
}

TEST_F(Skriptfenster3DTest, StandardeinheitenAufLeeremSkriptZeichnetNichts) {
  form3->Oeffnen();
  form3->Button1->click();
  // Button1 enters the KREIS line into an empty script as Button2 does, but stops there: no view
  // and no graph window.
  EXPECT_EQ(Zeilen(), QStringList{kKreis});
  EXPECT_FALSE(form3->Zeichnung().ansicht.has_value());
  EXPECT_FALSE(form2->isVisible());
}

TEST_F(Skriptfenster3DTest, EscUndXBringenDasSkriptZurueck) {
  form3->Oeffnen();
  form3->Button2->click();
  QTest::keyClick(form2.get(), Qt::Key_Escape);
  EXPECT_TRUE(form3->isVisible());
  // Unlike a click on the picture, which only toggles the script, Esc and the X button also hide
  // the graph window.
  EXPECT_FALSE(form2->isVisible());
  form3->Button2->click();
  form2->BFom2sb_x->click();
  EXPECT_TRUE(form3->isVisible());
  EXPECT_FALSE(form2->isVisible());
}

TEST_F(Skriptfenster3DTest, AufgabenzeilenErsetzenDasSkriptUndWerdenGezeichnet) {
  Modulkennung() = 'g';
  form3->Memo1->setPlainText(QStringLiteral("Punkt(1 1 1)"));
  form3->SkriptZeichnen({"DREIECK der Spurpunkte  S1(6|0|0) S2(0|3|0) S3(0|0|2)"});
  // Task lines replace what was in the memo; the old Punkt line must not be drawn along with them.
  EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("DREIECK der Spurpunkte  S1(6|0|0) S2(0|3|0) S3(0|0|2)")});
  EXPECT_TRUE(form2->isVisible());
  EXPECT_TRUE(FarbeBei({0, 3, 0}, Qt::white, 2));
  // The pop-up works on the task's drawing as well.
  Aktion(form3->PopupMenu3D, QStringLiteral("Nach oben"))->trigger();
  EXPECT_FLOAT_EQ(form3->Zeichnung().ansicht->senkrecht, 1);
}

// A picture drawn for the task window leads back there: a click, Esc or "X" on the graph used to
// bring up the 3D script window with the task's lines instead, whose close then said "gibts nicht".
TEST_F(Skriptfenster3DTest, AufgabenbildFuehrtZumAufgabenfensterZurueck) {
  int aufgabenfenster = 0;
  // Stands in for the task window: the hook only counts how often it would be shown.
  form3->AufgabenfensterZeigen = [&] { ++aufgabenfenster; };
  const std::vector<std::pair<const char*, std::function<void()>>> wege = {
      {"Klick", [&] { QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(700, 400)); }},
      {"Esc", [&] { QTest::keyClick(form2.get(), Qt::Key_Escape); }},
      {"X", [&] { form2->BFom2sb_x->click(); }}};
  for (char modul : {'g', 'l', 'k'}) {
    Modulkennung() = modul;
    for (const auto& [name, weg] : wege) {
      SCOPED_TRACE(std::string(1, modul) + " " + name);
      // Reset for each way, so that every one of them has to call the hook exactly once by itself.
      aufgabenfenster = 0;
      form3->SkriptZeichnen({"DREIECK A(1|0|0) B(0|1|0) C(0|0|1)"});
      ASSERT_TRUE(form2->isVisible());
      weg();
      EXPECT_EQ(aufgabenfenster, 1);
      EXPECT_FALSE(form3->isVisible());
      EXPECT_FALSE(form2->isVisible());
    }
  }
  // In the 3D module itself the script window stays the way back.
  aufgabenfenster = 0;
  // The loop has left the module key at 'k', and the test does not set it back. After Oeffnen and
  // Button2 the way leads to the script window all the same, and the hook stays unused.
  form3->Oeffnen();
  form3->Button2->click();
  form2->BFom2sb_x->click();
  EXPECT_TRUE(form3->isVisible());
  EXPECT_EQ(aufgabenfenster, 0);
}

// The error window goes away after each finished picture, once the drawing's reports are in;
// nothing drawn, nothing hidden.
TEST_F(Skriptfenster3DTest, FertigesBildVerbirgtDasFehlerfenster) {
  std::vector<size_t> aufrufe;  // protocol length at each call
  // Notes the log length at the call, which later shows whether reports came before or after the
  // hiding.
  form3->FehlerfensterVerbergen = [&] { aufrufe.push_back(ui.Protokoll.size()); };
  QAction* alpha = Aktion(form3->PopupMenu3D, QStringLiteral("Alpha vergrößern"));
  ASSERT_TRUE(alpha);
  alpha->trigger();
  form3->Oeffnen();
  form3->Memo1->clear();
  form3->Button1->click();
  // Neither a menu step before the first picture nor Button1 on an empty script finishes a
  // picture, so the hook has not been called yet.
  EXPECT_TRUE(aufrufe.empty());

  // The coordinate 1/0 cannot be computed and leads to a report, yet the drawing run still ends
  // and calls the hook.
  form3->Memo1->setPlainText(QStringLiteral("PUNKT(7 4 1/0)"));
  form3->Button2->click();
  ASSERT_EQ(aufrufe.size(), 1u);
  ASSERT_FALSE(ui.Protokoll.empty());
  // If a report came after the hiding, the log would now be longer than at the time of the call.
  EXPECT_EQ(aufrufe[0], ui.Protokoll.size()) << "hidden after the report " << ui.Protokoll.back();
  alpha->trigger();
  form3->Button1->click();
  form3->SkriptZeichnen({"PUNKT(1 1 1)"});
  // The menu step, Button1 on a filled script and the task lines each finish one more picture: 1 +
  // 3 = 4.
  EXPECT_EQ(aufrufe.size(), 4u);
}

TEST_F(Skriptfenster3DTest, ZustandsdateiUeberstehtSchliessenUndOeffnen) {
  QFile datei(ZuQString(Zustandsdatei('3')));
  form3->Oeffnen();
  // Without a saved script the window opens with an empty memo, which reads as one empty line.
  EXPECT_EQ(Zeilen(), QStringList{QString()});
  form3->Memo1->setPlainText(QStringLiteral("Punkt(7 2 3)\nKugel M(1|1|1) r=2 über"));
  int geschlossen = 0;
  QObject::connect(form3.get(), &TForm3D::Geschlossen, [&] { ++geschlossen; });
  form3->BSchliessen->click();
  EXPECT_EQ(geschlossen, 1);
  EXPECT_FALSE(form3->isVisible());
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray inhalt = datei.readAll();
  datei.close();
  // The file is stored in Windows-1252 with CR LF after each line, including the last. The literal
  // is split after the ü byte because the b and e that follow would otherwise be read as further
  // hex digits.
  EXPECT_EQ(inhalt, QByteArray("Punkt(7 2 3)\r\nKugel M(1|1|1) r=2 \xFC" "ber\r\n"));

  // Emptied so that the text can only come back from the file. The final line end must not turn
  // into a third, empty line.
  form3->Memo1->clear();
  form3->Oeffnen();
  EXPECT_EQ(Zeilen(), (QStringList{QStringLiteral("Punkt(7 2 3)"), QStringLiteral("Kugel M(1|1|1) r=2 über")}));

  // In the geometry module the script holds task lines; the saved script stays as it was.
  Modulkennung() = 'g';
  form3->SkriptZeichnen({"DREIECK A(1|0|0) B(0|1|0) C(0|0|1)"});
  form3->show();
  form3->close();  // the title bar's close acts like "Schließen"
  EXPECT_EQ(geschlossen, 2);
  EXPECT_FALSE(form2->isVisible());
  EXPECT_EQ(LetzterHinweis(), QStringLiteral("gibts nicht"));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  // Closing with task lines in the memo must not write them over the user's own script: the bytes
  // are those of the first closing.
  EXPECT_EQ(datei.readAll(), inhalt);
}

TEST_F(Skriptfenster3DTest, EinlesenUndSpeichernMitAbbruchUndFehler) {
  const QString pfad = ordner.filePath(QStringLiteral("skript.txt"));
  form3->Memo1->setPlainText(QStringLiteral("SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)"));
  form3->SpeichernDialog = [&](const QString&) { return pfad; };
  form3->Speichern1->trigger();
  form3->Memo1->clear();
  QString ordnerGefragt;
  form3->OeffnenDialog = [&](const QString& o) {
    ordnerGefragt = o;
    return pfad;
  };
  form3->Einlesen1->trigger();
  // The open dialog starts in the folder of the file saved just before.
  EXPECT_EQ(ordnerGefragt, ordner.path());
  EXPECT_EQ(Zeilen(), QStringList{QStringLiteral("SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)")});

  // An empty path from the dialog means that the user cancelled; saving and reading each answer
  // this with a hint of their own.
  form3->SpeichernDialog = [](const QString&) { return QString(); };
  form3->Speichern1->trigger();
  EXPECT_EQ(ui.Protokoll.back(), "Hinweis: Nicht gespeichert");
  form3->OeffnenDialog = [](const QString&) { return QString(); };
  form3->Einlesen1->trigger();
  EXPECT_EQ(ui.Protokoll.back(), "Hinweis: Abbruch!");

  const QString unmoeglich = ordner.filePath(QStringLiteral("fehlt/skript.txt"));
  form3->SpeichernDialog = [&](const QString&) { return unmoeglich; };
  form3->Speichern1->trigger();
  // Searching from position 0 only tests the beginning. The text after the colon is left open, as
  // the reason can differ between systems.
  EXPECT_EQ(ui.Protokoll.back().rfind("Hinweis: Die Datei " + ZuCp1252(unmoeglich) + " konnte nicht gespeichert werden: ", 0),
            0u);
  QFile alt(pfad);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  // The cancelled and the failed saving have left the first file as it was.
  EXPECT_EQ(alt.readAll(), QByteArray("SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)\r\n"));
}

}  // namespace
