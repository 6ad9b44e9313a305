#pragma once
// The plot canvas on a QPainter: the graph window's picture, printer pages, PDF and raster files.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QStaticText>

#include "plot/leinwand.h"

QColor ZuQColor(Farbe f);

class QtLeinwand : public Leinwand {
public:
  // The painter must be active; breite and hoehe are in the painter's (logical) coordinates.
  // glatt: antialiased lines and curves (else crisp pixel lines).
  QtLeinwand(QPainter& painter, int breite, int hoehe, bool glatt = false);
  // Draws what is still collected; the painter must still be active.
  ~QtLeinwand() override;
  // Draws the collected run of segments now (before the painter ends).
  void Abschliessen();

  int Breite() const override { return breite_; }
  int Hoehe() const override { return hoehe_; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void Fuellen(Farbe farbe) override;
  // Measured with the painter's font, so on a high-resolution screen or paper too.
  int TextBreite(const std::string& text) override;
  int TextHoehe() override;

private:
  // The painter is configured only when the public state changed since the last primitive.
  void StiftAnwenden();
  void BreiterStift();
  void PinselAnwenden();
  void SchriftAnwenden();
  // Ellipse and rectangle: the run so far drawn, pen and brush set; the box between the corners.
  QRect FigurVorbereiten(int x1, int y1, int x2, int y2);
  // An axis-parallel segment of the current pen drawn without the stroker, pixel for pixel as
  // the stroker would draw it; false where that is not known (the caller strokes it).
  bool AchsenparallelZeichnen(QPoint a, QPoint b);
  // The segment a-b lies wholly off the target's pixels.
  bool Unsichtbar(QPoint a, QPoint b) const;

  QPainter& p_;
  int breite_, hoehe_;
  QPoint pos_;
  // Joined segments of one pen, stroked as one polyline: a stroke per tiny curve segment
  // costs far more than the segment.
  QList<QPoint> zug_;
  // The points after the last kept one that a straight line still replaces; the last of them
  // is where the line would end.
  QList<QPoint> offen_;
  Stift gesetzterStift_;
  Pinsel gesetzterPinsel_;
  Schrift gesetzteSchrift_;
  bool stiftGesetzt_ = false, pinselGesetzt_ = false, schriftGesetzt_ = false;
  bool zweiPixelDuenn_ = false;  // the painter holds the two-pixel pen as a one-pixel one
  int oberlaenge_ = 0;           // ascent of the font set last
  // Raster target without a transform: device pixels are the canvas's pixels.
  bool pixelgenau_ = false;
  // A picture in 32-bit pixels that pixels may be set in directly.
  QImage* ziel_ = nullptr;
  // The target's pixels, where known (invalid: everything counts as visible).
  QRect sichtbar_;
  // Dotted grid lines as the stroker dots them: the pixels along a line of one direction and
  // length. The same few lines come again with every curve of a redraw.
  QHash<quint64, QList<int>> punktlinien_;
  // Laid-out texts and their widths by the font set (size, weight) and the text.
  QByteArray Textschluessel(const std::string& text) const;
  QHash<QByteArray, QStaticText> texte_;
  QHash<QByteArray, int> breiten_;
};
