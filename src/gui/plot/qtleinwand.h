#pragma once
// The plot canvas on a QPainter: the graph window's picture, printer pages, PDF and raster files.
#include <QPainter>

#include "plot/leinwand.h"

QColor ZuQColor(Farbe f);

class QtLeinwand : public Leinwand {
public:
  // The painter must be active; breite and hoehe are in the painter's (logical) coordinates.
  QtLeinwand(QPainter& painter, int breite, int hoehe);

  int Breite() const override { return breite_; }
  int Hoehe() const override { return hoehe_; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void Fuellen(Farbe farbe) override;

private:
  // The painter is configured only when the public state changed since the last primitive.
  void StiftAnwenden();
  void PinselAnwenden();
  void SchriftAnwenden();

  QPainter& p_;
  int breite_, hoehe_;
  QPoint pos_;
  Stift gesetzterStift_;
  Pinsel gesetzterPinsel_;
  Schrift gesetzteSchrift_;
  bool stiftGesetzt_ = false, pinselGesetzt_ = false, schriftGesetzt_ = false;
};
