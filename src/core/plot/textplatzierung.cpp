/*
 * Turns a mouse pixel into centimetres of the 16 x 12 frame, zero in the middle and y upwards,
 * then into world units by undoing offset and scale.
 */
#include "plot/textplatzierung.h"

#include "engine/gleitkommaformat.h"

std::string TextzeileAusPixel(int links, int oben, int breite, int hoehe, const Massstab& m,
                              const std::string& text) {
  if (breite < 1) breite = 1;
  if (hoehe < 1) hoehe = 1;
  const Real x = (static_cast<Real>(links) * 16 / breite - 8 - m.ox) / m.LEx;
  const Real y = (6 - static_cast<Real>(oben) * 12 / hoehe - m.oy) / m.LEy;
  return "Text  " + FormatFloat("0.##", x) + "  " + FormatFloat("0.##", y) + "  12 |" + text;
}
