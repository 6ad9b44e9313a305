// The plot canvas on a QPainter.
#include "plot/qtleinwand.h"

#include "shell/qtext.h"

namespace {

// A point may be left out of a run when it lies this close to the straight line that replaces
// it: the drawn curve moves by a fraction of a pixel, the stroker gets a tenth of the points.
constexpr double Toleranz = 0.35;

// q lies on the segment a-b within the tolerance (and between a and b: a curve that turns
// back on itself keeps its turning point).
bool AufStrecke(QPoint a, QPoint b, QPoint q) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y(), qx = q.x() - a.x(), qy = q.y() - a.y();
  const double laenge2 = dx * dx + dy * dy;
  if (laenge2 == 0) return qx == 0 && qy == 0;
  const double kreuz = dx * qy - dy * qx, skalar = dx * qx + dy * qy;
  return kreuz * kreuz <= Toleranz * Toleranz * laenge2 && skalar >= 0 && skalar <= laenge2;
}

}  // namespace

QColor ZuQColor(Farbe f) {
  const Rgb c = FarbeZuRgb(f);
  return QColor(c.r, c.g, c.b);
}

QtLeinwand::QtLeinwand(QPainter& painter, int breite, int hoehe, bool glatt)
    : p_(painter), breite_(breite), hoehe_(hoehe) {
  // Crisp pixel lines by default, as on the original canvas; curves are sampled densely enough.
  p_.setRenderHint(QPainter::Antialiasing, glatt);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

QtLeinwand::~QtLeinwand() { Abschliessen(); }

void QtLeinwand::Abschliessen() {
  if (!offen_.isEmpty()) zug_.append(offen_.back());
  if (zug_.size() >= 2) {
    if (zweiPixelDuenn_) {
      // The usual pen of curves and axes without antialiasing: three one-pixel lines side by
      // side cover the two pixels of the stroked band, through the fast line drawer instead of
      // a filled outline.
      for (const QPoint versatz : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
        p_.translate(versatz);
        p_.drawPolyline(zug_.constData(), static_cast<int>(zug_.size()));
        p_.translate(-versatz);
      }
    } else if (zug_.size() == 2 && (zug_[0].x() == zug_[1].x() || zug_[0].y() == zug_[1].y()) &&
               p_.testRenderHint(QPainter::Antialiasing)) {
      // Grid, ticks and axes lie on whole pixels: smoothing would only blur them, at a cost.
      p_.setRenderHint(QPainter::Antialiasing, false);
      p_.drawPolyline(zug_.constData(), 2);
      p_.setRenderHint(QPainter::Antialiasing, true);
    } else {
      p_.drawPolyline(zug_.constData(), static_cast<int>(zug_.size()));
    }
  }
  zug_.clear();
  offen_.clear();
}

void QtLeinwand::StiftAnwenden() {
  if (stiftGesetzt_ && stift == gesetzterStift_) return;
  Abschliessen();
  QPen pen(ZuQColor(stift.farbe));
  pen.setWidth(stift.breite < 1 ? 1 : stift.breite);
  pen.setStyle(stift.art == Stiftart::Gepunktet ? Qt::DotLine : Qt::SolidLine);
  // A wide pen with the default square cap would overshoot the end of each short curve segment.
  pen.setCapStyle(Qt::RoundCap);
  // Round joins would give the stroker an arc at every sample.
  pen.setJoinStyle(Qt::BevelJoin);
  zweiPixelDuenn_ = pen.width() == 2 && pen.style() == Qt::SolidLine && !p_.testRenderHint(QPainter::Antialiasing);
  if (zweiPixelDuenn_) pen.setWidth(1);
  p_.setPen(pen);
  gesetzterStift_ = stift;
  stiftGesetzt_ = true;
}

void QtLeinwand::BreiterStift() {
  if (!zweiPixelDuenn_) return;
  // Outlines are stroked as they are: the side-by-side lines only serve runs of segments.
  QPen pen = p_.pen();
  pen.setWidth(2);
  p_.setPen(pen);
  stiftGesetzt_ = false;
  zweiPixelDuenn_ = false;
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
  // A pixel height keeps labels the same size whatever the screen's resolution.
  if (schrift.pixelhoehe > 0)
    f.setPixelSize(schrift.pixelhoehe);
  else
    f.setPointSize(schrift.groesse < 1 ? 1 : schrift.groesse);
  f.setBold(schrift.fett);
  p_.setFont(f);
  oberlaenge_ = p_.fontMetrics().ascent();
  gesetzteSchrift_ = schrift;
  schriftGesetzt_ = true;
}

void QtLeinwand::MoveTo(int x, int y) {
  const QPoint neu(x, y);
  if (neu != pos_) Abschliessen();
  pos_ = neu;
}

void QtLeinwand::LineTo(int x, int y) {
  StiftAnwenden();
  const QPoint ziel(x, y);
  if (zug_.isEmpty()) zug_.append(pos_);
  // A long run is drawn in pieces, so the stroker never holds a huge path.
  if (zug_.size() >= 4096) {
    Abschliessen();
    zug_.append(pos_);
  }
  const QPoint anfang = zug_.back();
  bool gerade = offen_.size() < 64;
  for (qsizetype i = 0; gerade && i < offen_.size(); ++i) gerade = AufStrecke(anfang, ziel, offen_[i]);
  if (!gerade) {
    zug_.append(offen_.back());
    offen_.clear();
  }
  offen_.append(ziel);
  pos_ = ziel;
}

QRect QtLeinwand::FigurVorbereiten(int x1, int y1, int x2, int y2) {
  Abschliessen();
  StiftAnwenden();
  BreiterStift();
  PinselAnwenden();
  return QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
}

void QtLeinwand::Ellipse(int x1, int y1, int x2, int y2) { p_.drawEllipse(FigurVorbereiten(x1, y1, x2, y2)); }

void QtLeinwand::Rechteck(int x1, int y1, int x2, int y2) { p_.drawRect(FigurVorbereiten(x1, y1, x2, y2)); }

void QtLeinwand::Text(int x, int y, const std::string& text) {
  Abschliessen();
  SchriftAnwenden();
  // The text colour is the font's, not the pen's; the next line sets its pen again.
  p_.setPen(ZuQColor(schrift.farbe));
  stiftGesetzt_ = false;
  p_.drawText(QPoint(x, y + oberlaenge_), ZuQString(text));
}

void QtLeinwand::Fuellen(Farbe farbe) {
  Abschliessen();
  p_.fillRect(QRect(0, 0, breite_, hoehe_), ZuQColor(farbe));
}

int QtLeinwand::TextBreite(const std::string& text) {
  SchriftAnwenden();
  return p_.fontMetrics().horizontalAdvance(ZuQString(text));
}

int QtLeinwand::TextHoehe() {
  SchriftAnwenden();
  return p_.fontMetrics().height();
}
