// The plot canvas on a QPainter.
#include "plot/qtleinwand.h"

#include "shell/qtext.h"

QColor ZuQColor(Farbe f) {
  const Rgb c = FarbeZuRgb(f);
  return QColor(c.r, c.g, c.b);
}

QtLeinwand::QtLeinwand(QPainter& painter, int breite, int hoehe) : p_(painter), breite_(breite), hoehe_(hoehe) {
  // Crisp pixel lines as on the original canvas; curves are sampled densely enough.
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtLeinwand::StiftAnwenden() {
  if (stiftGesetzt_ && stift == gesetzterStift_) return;
  QPen pen(ZuQColor(stift.farbe));
  pen.setWidth(stift.breite < 1 ? 1 : stift.breite);
  pen.setStyle(stift.art == Stiftart::Gepunktet ? Qt::DotLine : Qt::SolidLine);
  // A wide pen with the default square cap would overshoot the end of each short curve segment.
  pen.setCapStyle(Qt::RoundCap);
  p_.setPen(pen);
  gesetzterStift_ = stift;
  stiftGesetzt_ = true;
}

void QtLeinwand::PinselAnwenden() {
  if (pinselGesetzt_ && pinsel == gesetzterPinsel_) return;
  if (pinsel.art == Pinselart::Leer)
    p_.setBrush(Qt::NoBrush);
  else
    p_.setBrush(ZuQColor(pinsel.farbe));
  gesetzterPinsel_ = pinsel;
  pinselGesetzt_ = true;
}

void QtLeinwand::SchriftAnwenden() {
  if (schriftGesetzt_ && schrift == gesetzteSchrift_) return;
  QFont f = p_.font();
  f.setPointSize(schrift.groesse < 1 ? 1 : schrift.groesse);
  f.setBold(schrift.fett);
  p_.setFont(f);
  gesetzteSchrift_ = schrift;
  schriftGesetzt_ = true;
}

void QtLeinwand::MoveTo(int x, int y) { pos_ = QPoint(x, y); }

void QtLeinwand::LineTo(int x, int y) {
  StiftAnwenden();
  const QPoint ziel(x, y);
  p_.drawLine(pos_, ziel);
  pos_ = ziel;
}

void QtLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
  StiftAnwenden();
  PinselAnwenden();
  p_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void QtLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
  StiftAnwenden();
  PinselAnwenden();
  p_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void QtLeinwand::Text(int x, int y, const std::string& text) {
  SchriftAnwenden();
  // The text colour is the font's, not the pen's; the pen is restored for the next line.
  p_.save();
  p_.setPen(ZuQColor(schrift.farbe));
  p_.drawText(QPoint(x, y + p_.fontMetrics().ascent()), ZuQString(text));
  p_.restore();
}

void QtLeinwand::Fuellen(Farbe farbe) { p_.fillRect(QRect(0, 0, breite_, hoehe_), ZuQColor(farbe)); }
