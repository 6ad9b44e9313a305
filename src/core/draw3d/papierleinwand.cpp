/*
 * Passes drawing calls on to another canvas with the colours exchanged for paper. Callers set pen,
 * brush and font on this object, and each drawing or measuring call first copies them to the
 * target.
 */
#include "draw3d/papierleinwand.h"

#include "draw3d/projektion.h"

Farbe Papierfarbe(Farbe f) {
  switch (f) {
    case farben::Schwarz: return farben::Weiss;
    case farben::Weiss: return farben::Schwarz;
    case farben3d::Gelb: return farben3d::Oliv;
    case farben3d::Aqua: return 0x808000;  // teal
    default: return f;
  }
}

// Only the target's copies are recoloured. Mapping this canvas's own state in place would turn
// black to white on one call and back to black on the next.
void Papierleinwand::Uebertragen() {
  ziel_.stift = stift;
  ziel_.stift.farbe = Papierfarbe(stift.farbe);
  ziel_.pinsel = pinsel;
  ziel_.pinsel.farbe = Papierfarbe(pinsel.farbe);
  ziel_.schrift = schrift;
  ziel_.schrift.farbe = Papierfarbe(schrift.farbe);
}

void Papierleinwand::MoveTo(int x, int y) {
  Uebertragen();
  ziel_.MoveTo(x, y);
}

void Papierleinwand::LineTo(int x, int y) {
  Uebertragen();
  ziel_.LineTo(x, y);
}

void Papierleinwand::Linie(int x1, int y1, int x2, int y2) {
  Uebertragen();
  ziel_.Linie(x1, y1, x2, y2);
}

void Papierleinwand::Ellipse(int x1, int y1, int x2, int y2) {
  Uebertragen();
  ziel_.Ellipse(x1, y1, x2, y2);
}

void Papierleinwand::Rechteck(int x1, int y1, int x2, int y2) {
  Uebertragen();
  ziel_.Rechteck(x1, y1, x2, y2);
}

void Papierleinwand::Text(int x, int y, const std::string& text) {
  Uebertragen();
  ziel_.Text(x, y, text);
}

// The fill colour comes as an argument, outside the copied state, so it is mapped separately.
void Papierleinwand::Fuellen(Farbe farbe) {
  Uebertragen();
  ziel_.Fuellen(Papierfarbe(farbe));
}

int Papierleinwand::TextBreite(const std::string& text) {
  Uebertragen();
  return ziel_.TextBreite(text);
}

int Papierleinwand::TextHoehe() {
  Uebertragen();
  return ziel_.TextHoehe();
}
