#pragma once
// A canvas that writes SVG 1.1: one <path> per connected run of lines, texts XML-escaped
// UTF-8, integer coordinates only, so the same drawing gives the same bytes.
#include <string>

#include "plot/leinwand.h"

class SvgLeinwand : public Leinwand {
public:
  SvgLeinwand(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}

  int Breite() const override { return breite_; }
  int Hoehe() const override { return hoehe_; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void Fuellen(Farbe farbe) override;

  // The whole document.
  std::string Dokument();

private:
  int breite_, hoehe_;
  int px_ = 0, py_ = 0;
  std::string inhalt_;
  std::string pfad_;  // the open run's data ("M x y L ...")
  Stift pfadStift_;
  void PfadSchliessen();
};

// CP1252 text as UTF-8 with &, <, >, " and ' escaped and control characters dropped.
std::string XmlText(const std::string& cp1252);
