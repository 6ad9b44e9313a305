// Screenshot control window "Screenshot" (TForm_ba1).
#include "screenshot/steuerfenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "screenshot/aufnahmebereich.h"
#include "screenshot/markierungsfenster.h"
#include "screenshot/rueckwaertszaehler.h"
#include "screenshot/vorschaufenster.h"
#include "shell/qtext.h"
#include "shell/steuerelemente.h"

namespace {

// The marker's own area, where its red corner is drawn, not a frame around it.
Fensterrechteck Rechteck(const QWidget* w) {
  // A hidden window keeps its geometry, which Aufnehmen depends on: both markers are already
  // hidden when it asks for their places.
  const QRect r = w->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

// Null when there is no screen; callers have to test for it.
QScreen* Bildschirm() { return QGuiApplication::primaryScreen(); }

}  // namespace

// The three windows are not owned and must outlive this one. The constructor only stores the
// pointers and does not call into them.
TForm_ba1::TForm_ba1(TForm_ba2* linksOben, TForm_ba3* rechtsUnten, TForm_ba4* vorschau, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      linksOben_(linksOben),
      rechtsUnten_(rechtsUnten),
      vorschau_(vorschau) {
  setObjectName(QStringLiteral("Form_ba1"));
  setWindowTitle(QStringLiteral("Screenshot"));
  // Qt leaves this window out when it decides whether the last window was closed, so an open tool
  // does not keep the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  BMarkierungen = Knopf(this, QStringLiteral("Markierungen"), "BMarkierungen");
  BVorschau = Knopf(this, QStringLiteral("Vorschau"), "BVorschau");
  BTimer = Knopf(this, QString::fromLatin1(TimerRuhetext), "BTimer");
  BHilfe = Knopf(this, QStringLiteral("?"), "BHilfe");
  BHilfe->setMaximumWidth(30);
  auto* zeile = new QHBoxLayout(this);
  zeile->setContentsMargins(4, 4, 4, 4);
  for (QPushButton* b : {BMarkierungen, BVorschau, BTimer, BHilfe}) zeile->addWidget(b);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  connect(BMarkierungen, &QPushButton::clicked, this, &TForm_ba1::BMarkierungenClick);
  connect(BVorschau, &QPushButton::clicked, this, &TForm_ba1::BVorschauClick);
  connect(BTimer, &QPushButton::clicked, this, &TForm_ba1::BTimerClick);
  connect(BHilfe, &QPushButton::clicked, this, &TForm_ba1::BHilfeClick);
  connect(Timer1, &QTimer::timeout, this, &TForm_ba1::Timer1Timer);
  TimerZuruecksetzen();
  adjustSize();
}

// The button text is the countdown's memory: TimerKlick and TimerTick both work out the next state
// from it. Stopping the timer alone would let the next click count on from the old text.
void TForm_ba1::TimerZuruecksetzen() {
  BTimer->setText(QString::fromLatin1(TimerRuhetext));
  Timer1->stop();
}

void TForm_ba1::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // Showing the control window is therefore enough to bring back both markers after a capture or a
  // close.
  linksOben_->show();
  rechtsUnten_->show();
}

void TForm_ba1::closeEvent(QCloseEvent* ereignis) {
  // A countdown left running would pop up a capture after the user closed the tool.
  TimerZuruecksetzen();
  linksOben_->hide();
  rechtsUnten_->hide();
  ereignis->accept();
}

void TForm_ba1::MarkierungenPlatzieren() {
  // Without a screen a size of 1024 x 768 is assumed, so the windows still get a position.
  const QRect schirm = Bildschirm() ? Bildschirm()->geometry() : QRect(0, 0, 1024, 768);
  const QSize eigen = frameGeometry().size();
  // The global function of the same name, hence the "::". It gets only sizes and so answers
  // relative to a screen starting at 0,0; the origin is added below. On a screen that starts at x
  // = 1920 an offset of 100 becomes 2020.
  const Markenplatz p = ::MarkierungenPlatzieren(schirm.width(), schirm.height(), eigen.width(), eigen.height());
  move(schirm.x() + p.steuerLinks, schirm.y() + p.steuerOben);
  linksOben_->move(schirm.x() + p.linksObenX, schirm.y() + p.linksObenY);
  rechtsUnten_->move(schirm.x() + p.rechtsUntenX, schirm.y() + p.rechtsUntenY);
}

void TForm_ba1::BMarkierungenClick() {
  TimerZuruecksetzen();
  vorschau_->hide();
  // Shown explicitly, because the control window is already visible at a click and gets no new
  // showEvent.
  linksOben_->show();
  rechtsUnten_->show();
  MarkierungenPlatzieren();
  oberflaeche().Meldung(
      "\"Ziehen\" Sie die Markierungen an die richtige Stelle. \rDer linke obere Punkt des Rechtecks "
      "\"links oben\" und \rder rechte untere Punkt des Rechtecks \"rechts unten\" sind maßgeblich."_cp);
}

void TForm_ba1::BHilfeClick() {
  TimerZuruecksetzen();
  oberflaeche().Meldung(
      "Ziehen Sie die beiden Markierungen \"Links oben\" und \"rechts unten\" an die Ecken des Rechtecks, "
      "das aufgenommen werden soll.\r\r\"Vorschau\" legt das Bild in die Zwischenablage und zeigt es in "
      "einer Vorschau. Mit \"Zurück zur Aufnahme\" können Sie den Vorgang wiederholen.\r\rDas Bild können "
      "Sie in eine Textverarbeitung einfügen oder mit einem Malprogramm bearbeiten. Die Vorschau sieht aus "
      "wie der Bildschirm, nur Titel und Menü kommen hinzu."_cp);
}

void TForm_ba1::BTimerClick() {
  oberflaeche().Meldung(
      "In 10 Sekunten (bei einem weiteren Klick in 20 Sekunten etc.) wird der Bildschirmauschnitt "
      "aufgenommen. Sie haben jetzt noch die Möglichkeit, Menüs aufzuklappen, Fenster sichtbar zu machen "
      "u.s.w., so dass auch dies aufs Bild kommt.\r\r(Das Problem, dass Fenster verschwinden, wenn Sie "
      "dieses Programm aktivieren, ist damit gelöst.)\r\rZurücksetzten des Timers: Klick auf \"?\"!"_cp);
  // Restarts the current second if a countdown is already running. The new text comes from the old
  // one, which is how further clicks lengthen the wait.
  Timer1->start(1000);
  BTimer->setText(ZuQString(TimerKlick(ZuCp1252(BTimer->text()))));
}

// Uses hide() and not close(): closeEvent would reset the countdown, and Timer1Timer can hide the
// tools while it still has to go on.
void TForm_ba1::WerkzeugeVerstecken() {
  hide();
  linksOben_->hide();
  rechtsUnten_->hide();
}

void TForm_ba1::Timer1Timer() {
  const TimerSchritt s = TimerTick(ZuCp1252(BTimer->text()));
  BTimer->setText(ZuQString(s.beschriftung));
  if (s.verstecken) WerkzeugeVerstecken();
  // Stopped before the capture, since BVorschauClick processes pending events and a further tick
  // could otherwise arrive in the middle of it.
  if (s.anhalten) Timer1->stop();
  if (s.aufnehmen) BVorschauClick();
}

void TForm_ba1::BVorschauClick() {
  // A second click during the wait would grab twice and race for the preview.
  if (wartet_) return;
  wartet_ = true;
  // The tools must be gone from the picture. Processing events passes the hiding on, and Wartezeit
  // gives the screen time to repaint before Aufnehmen grabs it.
  WerkzeugeVerstecken();
  QCoreApplication::processEvents();
  QTimer::singleShot(Wartezeit, this, &TForm_ba1::Aufnehmen);
}

void TForm_ba1::Aufnehmen() {
  // Cleared first, so that the failure path below also allows the next capture.
  wartet_ = false;
  QScreen* schirm = Bildschirm();
  const QSize gesamt = schirm ? schirm->virtualSize() : QSize();
  const Aufnahmebereich b =
      AufnahmebereichBestimmen(Rechteck(linksOben_), Rechteck(rechtsUnten_), gesamt.width(), gesamt.height());
  if (b.markeVerschoben) rechtsUnten_->move(b.markeLinks, b.markeOben);
  // Stays null without a screen, with an invalid area or when the grab yields nothing; all three
  // end in the same failure branch.
  QImage bild;
  if (schirm && b.Gueltig())
    bild = schirm->grabWindow(0, b.links, b.oben, b.Breite(), b.Hoehe()).toImage();
  // Without a window manager nobody maximises: the preview takes the screen itself.
  if (schirm) vorschau_->setGeometry(schirm->availableGeometry());
  // Only after the grab, or the preview would cover the area being captured.
  vorschau_->showMaximized();
  if (bild.isNull()) {
    vorschau_->AufnahmeFehlgeschlagen();
    emit Aufgenommen(false);
    return;
  }
  vorschau_->AufnahmeZeigen(bild);
  emit Aufgenommen(true);
}
