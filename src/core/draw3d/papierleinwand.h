#pragma once
// The 3D picture on paper: the screen draws light lines on black; printed and exported, the
// same picture is drawn on white, so black and white change places and the two light colours
// that vanish on white (yellow, aqua) become their darker shades. Everything else passes as is.
#include "plot/leinwand.h"

Farbe Papierfarbe(Farbe bildschirm);

class Papierleinwand : public Leinwand {
public:
  explicit Papierleinwand(Leinwand& ziel) : ziel_(ziel) {}
  int Breite() const override { return ziel_.Breite(); }
  int Hoehe() const override { return ziel_.Hoehe(); }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Linie(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Rechteck(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void Fuellen(Farbe farbe) override;
  int TextBreite(const std::string& text) override;
  int TextHoehe() override;

private:
  // The renderer sets the state on this canvas; it reaches the target in paper colours.
  void Uebertragen();
  Leinwand& ziel_;
};
