// Screenshot markers "Links oben" (TForm_ba2) and "rechts unten" (TForm_ba3).
#include "screenshot/markierungsfenster.h"

#include <QMouseEvent>
#include <QPainter>

Markierungsfenster::Markierungsfenster(const QString& titel, Ecke ecke, int groessteHoehe, QWidget* parent)
    // Frameless: the caption is drawn inside, and a window manager's title bar would put the
    // window's corner 20 pixels away from the red one the user aligns.
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
      ecke_(ecke) {
  setWindowTitle(titel);
  setAttribute(Qt::WA_QuitOnClose, false);
  setMinimumSize(90, 25);
  setMaximumSize(136, groessteHoehe);
  resize(120, 40);
  setCursor(Qt::SizeAllCursor);
}

void Markierungsfenster::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(255, 255, 160));
  p.setPen(Qt::black);
  // The caption again inside: without a window manager there is no title bar to read it from.
  p.drawText(rect(), Qt::AlignCenter, windowTitle());
  // The corner that counts, drawn as a bold angle.
  p.setPen(QPen(Qt::red, 3));
  // The 2-pixel inset keeps the 3-pixel pen inside the window. At 120 x 40 the lower right angle
  // has its tip at (118, 38) and its arms end at (104, 38) and (118, 24).
  const int w = width() - 2, h = height() - 2, l = 14;
  if (ecke_ == Ecke::LinksOben) {
    p.drawLine(1, 1, 1 + l, 1);
    p.drawLine(1, 1, 1, 1 + l);
  } else {
    p.drawLine(w, h, w - l, h);
    p.drawLine(w, h, w, h - l);
  }
}

void Markierungsfenster::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() != Qt::LeftButton) return;
  ziehen_ = true;
  // Measured from the frame, because move() also positions the frame. Pressed at (510, 305) with
  // the window at (500, 300), the grip is (10, 5); a mouse at (530, 325) then puts the window at
  // (520, 320).
  griff_ = ereignis->globalPosition().toPoint() - frameGeometry().topLeft();
}

void Markierungsfenster::mouseMoveEvent(QMouseEvent* ereignis) {
  if (ziehen_) move(ereignis->globalPosition().toPoint() - griff_);
}

void Markierungsfenster::mouseReleaseEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton) ziehen_ = false;
}

TForm_ba2::TForm_ba2(QWidget* parent)
    : Markierungsfenster(QStringLiteral("Links oben"), Ecke::LinksOben, 56, parent) {
  setObjectName(QStringLiteral("Form_ba2"));
}

TForm_ba3::TForm_ba3(QWidget* parent)
    : Markierungsfenster(QStringLiteral("rechts unten"), Ecke::RechtsUnten, 55, parent) {
  setObjectName(QStringLiteral("Form_ba3"));
}
