/*
 * Takes captures of a test pattern on the screen and compares them pixel by pixel with the part of
 * the pattern that the two markers enclose. The control window with its countdown, the two marker
 * windows and the preview belong to one object of the fixture. The capture tests follow the same
 * path: show the pattern, place the markers, capture, read the preview. A capture ends after the
 * triggering click has returned and reports through the signal Aufgenommen, so it has to be waited
 * for. Further tests cover texts, failing rectangles, the screen edge and dragging a marker.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "engine/cp1252.h"
#include "fototest.h"

namespace {

// Size of the whole virtual desktop, not just of the primary screen; the edge test places its
// windows relative to its right and lower end.
QSize Schirm() { return QGuiApplication::primaryScreen()->virtualSize(); }

TEST_F(FotoTest, FensterUndTexte) {
  TForm_ba1& s = foto->Form_ba1;
  EXPECT_EQ(s.windowTitle(), QStringLiteral("Screenshot"));
  EXPECT_TRUE(s.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(s.windowType(), Qt::Tool);
  EXPECT_EQ(s.BMarkierungen->text(), QStringLiteral("Markierungen"));
  EXPECT_EQ(s.BVorschau->text(), QStringLiteral("Vorschau"));
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("Timer"));
  EXPECT_EQ(s.BHilfe->text(), QStringLiteral("?"));
  EXPECT_EQ(s.Timer1->interval(), 1000);
  EXPECT_FALSE(s.Timer1->isActive());

  const std::pair<Markierungsfenster*, const char*> marken[] = {{&foto->Form_ba2, "Links oben"},
                                                                 {&foto->Form_ba3, "rechts unten"}};
  for (const auto& [m, titel] : marken) {
    EXPECT_EQ(m->windowTitle(), QString::fromUtf8(titel));
    EXPECT_TRUE(m->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(m->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                     Qt::WindowSystemMenuHint));
    EXPECT_GE(m->width(), 90);
    EXPECT_LE(m->width(), 136);
    EXPECT_GE(m->height(), 25);
  }
  EXPECT_EQ(foto->Form_ba2.maximumHeight(), 56);
  EXPECT_EQ(foto->Form_ba3.maximumHeight(), 55);

  TForm_ba4& v = foto->Form_ba4;
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Vorschau"));
  QStringList menue, datei, bearbeiten;
  for (QAction* a : v.menuBar()->actions()) menue << a->text();
  EXPECT_EQ(menue, (QStringList{"Datei", "Bearbeiten"}));
  for (QAction* a : v.menuBar()->actions().at(0)->menu()->actions()) datei << a->text();
  for (QAction* a : v.menuBar()->actions().at(1)->menu()->actions()) bearbeiten << a->text();
  EXPECT_EQ(datei, (QStringList{"Zurück zur Aufnahme", "Bild in die Zwischenablage", "Speichern als BMP-Datei",
                                "Speichern als JPG-Datei (100%)", "Speichern als JPG-Datei (90%)",
                                "Speichern als JPG-Datei (80%)", "Speichern als JPG-Datei (70%)",
                                "Speichern als JPG-Datei (60%)", "Speichern als JPG-Datei (50%)",
                                "Speichern als JPG-Datei (40%)", "Speichern als JPG-Datei (30%)",
                                "Speichern als JPG-Datei (20%)", "Speichern als JPG-Datei (10%)",
                                "Speichern als JPG-Datei (5%)", "Beenden"}));
  EXPECT_EQ(bearbeiten, (QStringList{"Größe verändern", "Ursprüngliches Bild"}));
  // Nothing captured yet: nothing to copy, save or resize.
  EXPECT_FALSE(v.Zwischenablage1->isEnabled());
  EXPECT_FALSE(v.BMP1->isEnabled());
  EXPECT_FALSE(v.JPG[10]->isEnabled());
  EXPECT_FALSE(v.Groesse1->isEnabled());
}

TEST_F(FotoTest, EinstiegZeigtSteuerfensterUndMarkierungen) {
  EXPECT_TRUE(BildschirmfotoZeigen());
  EXPECT_TRUE(foto->Form_ba1.isVisible());
  EXPECT_TRUE(foto->Form_ba2.isVisible());
  EXPECT_TRUE(foto->Form_ba3.isVisible());
  // Closing the control window takes the markers and the countdown along.
  foto->Form_ba1.BTimerClick();
  // A countdown was started above, so closing has a running timer and a changed caption to reset.
  foto->Form_ba1.close();
  EXPECT_FALSE(foto->Form_ba1.Timer1->isActive());
  EXPECT_EQ(foto->Form_ba1.BTimer->text(), QStringLiteral("Timer"));
  EXPECT_FALSE(foto->Form_ba2.isVisible());
  EXPECT_FALSE(foto->Form_ba3.isVisible());
  foto.reset();
  // Once the object is gone the entry point finds nothing to show and reports false.
  EXPECT_FALSE(BildschirmfotoZeigen());
}

TEST_F(FotoTest, AufnahmeZeigtGenauDasMarkierteRechteck) {
  FeldZeigen(QRect(100, 100, 400, 300));
  QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
  BildschirmfotoZeigen();
  Markieren(QPoint(150, 120), QPoint(350, 270));
  ASSERT_TRUE(Aufnehmen());

  TForm_ba4& v = foto->Form_ba4;
  // The pattern starts at (100, 100) on the screen, so the markers at (150, 120) and (350, 270)
  // enclose the part from (50, 20) with 350 - 150 = 200 by 270 - 120 = 150 pixels. The window
  // title shows the same size.
  const QImage erwartet = feld->muster.copy(50, 20, 200, 150);
  EXPECT_TRUE(v.isVisible());
  EXPECT_TRUE(v.isMaximized());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("200x150"));
  EXPECT_EQ(Gezeigt(), erwartet);
  // QImage comparison also compares the pixel format, so the picture is brought to RGB32 first.
  EXPECT_EQ(v.Bild().convertToFormat(QImage::Format_RGB32), erwartet);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), erwartet);
  EXPECT_FALSE(foto->Form_ba1.isVisible());
  EXPECT_FALSE(foto->Form_ba2.isVisible());
  EXPECT_FALSE(foto->Form_ba3.isVisible());
  EXPECT_TRUE(v.Zwischenablage1->isEnabled());
  EXPECT_TRUE(v.JPG[0]->isEnabled());
  EXPECT_TRUE(v.Original1->isEnabled());
  EXPECT_TRUE(ui.meldungen.empty());
}

// What is captured begins at the red corner of "Links oben" and ends at that of "rechts unten",
// with a window manager as without one: the markers carry no title bar that would shift it.
TEST_F(FotoTest, AufnahmeBeginntAnDenRotenEcken) {
  FeldZeigen(QRect(100, 100, 400, 300));
  BildschirmfotoZeigen();
  Markieren(QPoint(150, 120), QPoint(350, 270));
  for (QWidget* m : {static_cast<QWidget*>(&foto->Form_ba2), static_cast<QWidget*>(&foto->Form_ba3)}) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    // Exposure may come before a window manager has added its frame; the pause gives a late frame
    // time to show up in the comparison.
    QTest::qWait(100);
    EXPECT_EQ(m->frameGeometry(), m->geometry()) << m->objectName().toStdString() << ": a frame around the marker";
  }
  const QPoint oben = foto->Form_ba2.mapToGlobal(QPoint(0, 0));
  // The point just past the marker's last pixel, as width and height are used without - 1. A QRect
  // built from two points includes both, so (1, 1) is taken off below: with corners at x = 150 and
  // 350 the pixels 150 to 349 are captured, 200 in a row.
  const QPoint unten = foto->Form_ba3.mapToGlobal(QPoint(foto->Form_ba3.width(), foto->Form_ba3.height()));
  ASSERT_TRUE(Aufnehmen());
  EXPECT_EQ(Gezeigt(), feld->muster.copy(QRect(oben - QPoint(100, 100), unten - QPoint(100, 100) - QPoint(1, 1))));
}

struct FehlerFall {
  const char* name;
  QPoint linksOben, rechtsUnten;
};

TEST_F(FotoTest, LeeresOderVerkehrtesRechteckIstFehler) {
  FeldZeigen(QRect(100, 100, 400, 300));
  // A good capture first: a failure afterwards must not leave its picture usable.
  Markieren(QPoint(150, 120), QPoint(250, 220));
  ASSERT_TRUE(Aufnehmen());
  // Right minus left and lower minus upper give -100 x -100, 0 x 100, 100 x 0 and -100 x 100: one
  // dimension that is not positive is enough to fail.
  const FehlerFall faelle[] = {
      {"verkehrt", QPoint(300, 250), QPoint(200, 150)},
      {"keine Breite", QPoint(200, 150), QPoint(200, 250)},
      {"keine Hoehe", QPoint(200, 150), QPoint(300, 150)},
      {"nur die Breite verkehrt", QPoint(300, 150), QPoint(200, 250)},
  };
  for (const FehlerFall& f : faelle) {
    SCOPED_TRACE(f.name);
    foto->Form_ba4.Zurueck1Click();
    ui.meldungen.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Markieren(f.linksOben, f.rechtsUnten);
    EXPECT_FALSE(Aufnehmen());
    EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Fehler"});
    TForm_ba4& v = foto->Form_ba4;
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.Image1->pixmap().isNull());
    EXPECT_TRUE(v.Bild().isNull());
    // A failed capture leaves the clipboard as it was, while the preview loses the earlier
    // picture.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    for (QAction* a : {v.Zwischenablage1, v.BMP1, v.JPG[0], v.JPG[10], v.Groesse1, v.Original1})
      EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  }
}

TEST_F(FotoTest, MarkierungHinterDemRandWirdAbgeschnittenUndZurueckgeholt) {
  const QSize s = Schirm();
  FeldZeigen(QRect(s.width() - 300, s.height() - 250, 300, 250));
  // The lower right corner lies 60 beyond the right edge and 20 beyond the bottom. The picture is
  // cut at the screen to 250 by 200, and the marker moves back by 100 in each direction. That step
  // does not follow the overhang: in the second part, 5 beyond the right edge alone, it is 100 as
  // well.
  Markieren(QPoint(s.width() - 250, s.height() - 200), QPoint(s.width() + 60, s.height() + 20));
  const QPoint vorher = foto->Form_ba3.pos();
  ASSERT_TRUE(Aufnehmen());
  EXPECT_EQ(foto->Form_ba4.windowTitle(), QStringLiteral("250x200"));
  EXPECT_EQ(Gezeigt(), feld->muster.copy(50, 50, 250, 200));
  EXPECT_EQ(foto->Form_ba3.pos(), vorher - QPoint(100, 100));

  // Only the edge that cuts it moves the marker.
  foto->Form_ba4.Zurueck1Click();
  foto->Form_ba4.hide();
  Markieren(QPoint(s.width() - 250, s.height() - 200), QPoint(s.width() + 5, s.height() - 10));
  const QPoint zweites = foto->Form_ba3.pos();
  ASSERT_TRUE(Aufnehmen());
  EXPECT_EQ(foto->Form_ba4.windowTitle(), QStringLiteral("250x190"));
  EXPECT_EQ(foto->Form_ba3.pos(), zweites - QPoint(100, 0));
}

TEST_F(FotoTest, KeineZweiteAufnahmeWaehrendDesWartens) {
  FeldZeigen(QRect(100, 100, 400, 300));
  Markieren(QPoint(150, 120), QPoint(350, 270));
  QSignalSpy fertig(&foto->Form_ba1, &TForm_ba1::Aufgenommen);
  foto->Form_ba1.BVorschauClick();
  EXPECT_TRUE(foto->Form_ba1.AufnahmeLaeuft());
  foto->Form_ba1.BVorschauClick();
  foto->Form_ba1.Timer1Timer();  // a stray tick while idle must not start one either
  ASSERT_TRUE(fertig.wait(10000));
  // Waits longer than one full capture delay after the first signal, so a wrongly started second
  // capture would have had time to emit its own.
  QTest::qWait(foto->Form_ba1.Wartezeit + 300);
  EXPECT_EQ(fertig.count(), 1);
  EXPECT_FALSE(foto->Form_ba1.AufnahmeLaeuft());
}

TEST_F(FotoTest, TimerZaehltUndNimmtBeimElftenTickAuf) {
  TForm_ba1& s = foto->Form_ba1;
  const std::string timerText =
      "In 10 Sekunten (bei einem weiteren Klick in 20 Sekunten etc.) wird der Bildschirmauschnitt aufgenommen. "
      "Sie haben jetzt noch die Möglichkeit, Menüs aufzuklappen, Fenster sichtbar zu machen u.s.w., so dass auch "
      "dies aufs Bild kommt.\r\r(Das Problem, dass Fenster verschwinden, wenn Sie dieses Programm aktivieren, "
      "ist damit gelöst.)\r\rZurücksetzten des Timers: Klick auf \"?\"!"_cp;
  s.BTimerClick();
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("10"));
  EXPECT_TRUE(s.Timer1->isActive());
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{timerText});
  s.BTimerClick();
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("20"));
  // The button's caption is itself the counter, so the test can set it. From 13 the next click
  // leads to 30 and not to 23: the value goes to a round ten.
  s.BTimer->setText(QStringLiteral("13"));
  s.BTimerClick();
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("30"));
  s.BHilfeClick();
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("Timer"));
  EXPECT_FALSE(s.Timer1->isActive());
  EXPECT_EQ(ui.meldungen.size(), 4u);

  FeldZeigen(QRect(100, 100, 400, 300));
  BildschirmfotoZeigen();
  Markieren(QPoint(150, 120), QPoint(350, 270));
  s.BTimerClick();
  s.Timer1->stop();  // the test drives the ticks itself
  QSignalSpy fertig(&s, &TForm_ba1::Aufgenommen);
  // Each tick lowers the caption by one: tick 1 leaves 9, tick 2 leaves 8, tick 3 finds 8, hides
  // the windows and leaves 7, tick 10 leaves 0. Reaching 0 does not capture yet; the eleventh tick
  // finds 0 and does.
  for (int tick = 1; tick <= 10; ++tick) {
    s.Timer1Timer();
    SCOPED_TRACE(tick);
    EXPECT_EQ(s.BTimer->text(), QString::number(10 - tick));
    const bool sichtbar = tick < 3;  // the tick that finds "8" hides them
    EXPECT_EQ(s.isVisible(), sichtbar);
    EXPECT_EQ(foto->Form_ba2.isVisible(), sichtbar);
    EXPECT_EQ(foto->Form_ba3.isVisible(), sichtbar);
    EXPECT_FALSE(s.AufnahmeLaeuft());
  }
  // Running again, so that the check for a stopped timer after the last tick means something.
  s.Timer1->start();
  s.Timer1Timer();
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("Timer"));
  EXPECT_FALSE(s.Timer1->isActive());
  EXPECT_TRUE(s.AufnahmeLaeuft());
  ASSERT_TRUE(fertig.wait(10000));
  EXPECT_TRUE(fertig.at(0).at(0).toBool());
  EXPECT_EQ(Gezeigt(), feld->muster.copy(50, 20, 200, 150));
}

TEST_F(FotoTest, MarkierungenUmsZentrierteSteuerfenster) {
  TForm_ba1& s = foto->Form_ba1;
  // Preview and countdown are switched on first, because the click on the marker button has to end
  // both.
  foto->Form_ba4.show();
  s.BTimerClick();
  ui.meldungen.clear();
  s.BMarkierungenClick();
  EXPECT_EQ(s.BTimer->text(), QStringLiteral("Timer"));
  EXPECT_FALSE(s.Timer1->isActive());
  EXPECT_FALSE(foto->Form_ba4.isVisible());
  EXPECT_TRUE(foto->Form_ba2.isVisible());
  EXPECT_TRUE(foto->Form_ba3.isVisible());
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  const QRect eigen = s.frameGeometry();
  // One pixel of tolerance for the halving of odd widths and heights.
  EXPECT_LE(std::abs(eigen.center().x() - schirm.center().x()), 1);
  EXPECT_LE(std::abs(eigen.center().y() - schirm.center().y()), 1);
  EXPECT_EQ(foto->Form_ba2.frameGeometry().topLeft(), eigen.topLeft() - QPoint(100, 100));
  EXPECT_EQ(foto->Form_ba3.frameGeometry().topLeft(), eigen.topLeft() + QPoint(200, 100));
  EXPECT_EQ(ui.meldungen,
            std::vector<std::string>{"\"Ziehen\" Sie die Markierungen an die richtige Stelle. \rDer linke obere "
                                     "Punkt des Rechtecks \"links oben\" und \rder rechte untere Punkt des "
                                     "Rechtecks \"rechts unten\" sind maßgeblich."_cp});
}

// No window manager draws a title bar here: the marker must follow a drag of its client area.
TEST_F(FotoTest, MarkierungLaesstSichAmInnerenZiehen) {
  Markierungsfenster& m = foto->Form_ba2;
  m.move(200, 150);
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  // Sends the event straight to the marker, without the window system. The local position is
  // worked out from m.pos() at the time of sending, so it stays right after the marker has moved
  // under the pointer.
  auto senden = [&m](QEvent::Type typ, QPoint global, Qt::MouseButton knopf, Qt::MouseButtons gedrueckt) {
    QMouseEvent e(typ, QPointF(global - m.pos()), QPointF(global), knopf, gedrueckt, Qt::NoModifier);
    QCoreApplication::sendEvent(&m, &e);
  };
  senden(QEvent::MouseButtonPress, QPoint(210, 160), Qt::LeftButton, Qt::LeftButton);
  senden(QEvent::MouseMove, QPoint(240, 170), Qt::NoButton, Qt::LeftButton);
  senden(QEvent::MouseMove, QPoint(260, 180), Qt::NoButton, Qt::LeftButton);
  senden(QEvent::MouseButtonRelease, QPoint(260, 180), Qt::LeftButton, Qt::NoButton);
  // Grabbed at (210, 160) on a marker at (200, 150), so the grip is (10, 10) inside; the pointer
  // at (260, 180) puts the corner at (250, 170). The move that follows has no button down and must
  // not carry it on.
  EXPECT_EQ(m.pos(), QPoint(250, 170));
  senden(QEvent::MouseMove, QPoint(400, 400), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(m.pos(), QPoint(250, 170));
}

}  // namespace
