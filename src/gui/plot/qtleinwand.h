#pragma once
// The plot canvas on a QPainter: the graph window's picture, printer pages, PDF and raster files.
#include <QPainter>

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
};
