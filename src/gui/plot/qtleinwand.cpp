// The plot canvas on a QPainter.
#include "plot/qtleinwand.h"

#include <QPaintEngine>
#include <algorithm>
#include <cstdlib>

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
  pixelgenau_ = p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster;
  if (pixelgenau_ && p_.deviceTransform().isIdentity() && !p_.hasClipping())
    sichtbar_ = QRect(0, 0, p_.device()->width(), p_.device()->height());
  if (pixelgenau_ && p_.device()->devType() == QInternal::Image) {
    QImage* bild = static_cast<QImage*>(p_.device());
    const QImage::Format f = bild->format();
    if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied)
      ziel_ = bild;
  }
}

QtLeinwand::~QtLeinwand() { Abschliessen(); }

bool QtLeinwand::AchsenparallelZeichnen(QPoint a, QPoint b) {
  if (!pixelgenau_ || zweiPixelDuenn_ || p_.compositionMode() != QPainter::CompositionMode_SourceOver ||
      !p_.deviceTransform().isIdentity())
    return false;
  const QPen& pen = p_.pen();
  const bool senkrecht = a.x() == b.x();
  // The stroker draws nothing for a segment of no length.
  if (a == b) return true;
  if (pen.style() == Qt::SolidLine && pen.width() == 2) {
    // Two pixels wide, from one pixel before the lower end to the higher end, left of and above
    // the line: what the unsmoothed stroker covers with the round cap.
    p_.fillRect(QRect(QPoint(std::min(a.x(), b.x()) - 1, std::min(a.y(), b.y()) - 1),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                pen.color());
    return true;
  }
  if (pen.style() != Qt::DotLine || pen.width() > 1 || !ziel_ || pen.color().alpha() != 255 || p_.hasClipping() ||
      !ziel_->rect().contains(a))
    return false;
  // The dots begin at the segment's first point (the stroker begins them anew where it clips a
  // line's start): which pixels of a line of this direction and length the stroker dots is
  // learnt once on a strip, then those pixels are set directly.
  const int laenge = senkrecht ? b.y() - a.y() : b.x() - a.x();
  const quint64 schluessel = (static_cast<quint64>(senkrecht) << 32) | static_cast<quint32>(laenge);
  auto it = punktlinien_.constFind(schluessel);
  if (it == punktlinien_.constEnd()) {
    const int n = std::abs(laenge) + 1;
    QImage streifen(n, 1, QImage::Format_ARGB32_Premultiplied);
    streifen.fill(Qt::transparent);
    QPainter maler(&streifen);
    QPen stift = pen;
    stift.setColor(Qt::white);
    maler.setPen(stift);
    const QPoint anfang(laenge < 0 ? n - 1 : 0, 0);
    maler.drawLine(anfang, anfang + QPoint(laenge, 0));
    maler.end();
    QList<int> punkte;
    for (int i = 0; i < n; ++i)
      if (qAlpha(streifen.pixel(i, 0)) != 0) punkte.append(i);
    it = punktlinien_.insert(schluessel, punkte);
  }
  const QRgb farbe = pen.color().rgba();
  const int x0 = std::min(a.x(), b.x()), y0 = std::min(a.y(), b.y());
  const int breite = ziel_->width(), hoehe = ziel_->height();
  const qsizetype zeilenlaenge = ziel_->bytesPerLine() / 4;
  // The painter draws into this same memory; constBits does not detach it from the painter.
  QRgb* const pixel = reinterpret_cast<QRgb*>(const_cast<uchar*>(ziel_->constBits()));
  for (const int d : *it) {
    const int x = senkrecht ? x0 : x0 + d, y = senkrecht ? y0 + d : y0;
    if (x >= 0 && y >= 0 && x < breite && y < hoehe) pixel[y * zeilenlaenge + x] = farbe;
  }
  return true;
}

void QtLeinwand::Abschliessen() {
  if (!offen_.isEmpty()) zug_.append(offen_.back());
  // The screen's picture is narrower than the canvas: the ends of a run beyond its edge are not
  // stroked. Only whole segments off the picture go, so what is drawn stays as it was.
  const QPoint* punkte = zug_.constData();
  qsizetype anzahl = zug_.size();
  while (anzahl >= 2 && Unsichtbar(punkte[0], punkte[1])) ++punkte, --anzahl;
  while (anzahl >= 2 && Unsichtbar(punkte[anzahl - 2], punkte[anzahl - 1])) --anzahl;
  if (anzahl >= 2) {
    const int n = static_cast<int>(anzahl);
    if (zweiPixelDuenn_) {
      // The usual pen of curves and axes without antialiasing: three one-pixel lines side by
      // side cover the two pixels of the stroked band, through the fast line drawer instead of
      // a filled outline.
      for (const QPoint versatz : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
        p_.translate(versatz);
        p_.drawPolyline(punkte, n);
        p_.translate(-versatz);
      }
    } else if (zug_.size() == 2 && (punkte[0].x() == punkte[1].x() || punkte[0].y() == punkte[1].y())) {
      // Grid, ticks and axes lie on whole pixels: smoothing would only blur them, at a cost.
      if (!AchsenparallelZeichnen(punkte[0], punkte[1])) {
        const bool glatt = p_.testRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.drawPolyline(punkte, 2);
        p_.setRenderHint(QPainter::Antialiasing, glatt);
      }
    } else {
      p_.drawPolyline(punkte, n);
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

bool QtLeinwand::Unsichtbar(QPoint a, QPoint b) const {
  if (!sichtbar_.isValid() || !p_.worldTransform().isIdentity()) return false;
  // Beyond the pen's reach on the same side: neither the stroke nor a join or cap nor their
  // smoothed fringe can touch the picture.
  const int rand = stift.breite + 2;
  return (a.x() < sichtbar_.left() - rand && b.x() < sichtbar_.left() - rand) ||
         (a.x() > sichtbar_.right() + rand && b.x() > sichtbar_.right() + rand) ||
         (a.y() < sichtbar_.top() - rand && b.y() < sichtbar_.top() - rand) ||
         (a.y() > sichtbar_.bottom() + rand && b.y() > sichtbar_.bottom() + rand);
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
  if (!pixelgenau_) {
    p_.drawText(QPoint(x, y + oberlaenge_), ZuQString(text));
    return;
  }
  // Axis numbers come again with every curve of a redraw: laid out once.
  auto it = texte_.find(Textschluessel(text));
  if (it == texte_.end()) {
    QStaticText t(ZuQString(text));
    t.setTextFormat(Qt::PlainText);
    t.prepare(p_.transform(), p_.font());
    it = texte_.insert(Textschluessel(text), t);
  }
  p_.drawStaticText(QPoint(x, y), *it);
}

QByteArray QtLeinwand::Textschluessel(const std::string& text) const {
  QByteArray k;
  k.reserve(static_cast<qsizetype>(text.size()) + 12);
  const int kopf[3] = {gesetzteSchrift_.pixelhoehe, gesetzteSchrift_.groesse, gesetzteSchrift_.fett ? 1 : 0};
  k.append(reinterpret_cast<const char*>(kopf), sizeof kopf);
  k.append(text.data(), static_cast<qsizetype>(text.size()));
  return k;
}

void QtLeinwand::Fuellen(Farbe farbe) {
  Abschliessen();
  p_.fillRect(QRect(0, 0, breite_, hoehe_), ZuQColor(farbe));
}

int QtLeinwand::TextBreite(const std::string& text) {
  SchriftAnwenden();
  const QByteArray k = Textschluessel(text);
  auto it = breiten_.constFind(k);
  if (it == breiten_.constEnd()) it = breiten_.insert(k, p_.fontMetrics().horizontalAdvance(ZuQString(text)));
  return *it;
}

int QtLeinwand::TextHoehe() {
  SchriftAnwenden();
  return p_.fontMetrics().height();
}
