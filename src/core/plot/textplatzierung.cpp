/*
 * Turns a pixel position into a list line by undoing first the frame's mapping, then the scale's
 * origin and unit.
 */
#include "plot/textplatzierung.h"

#include "engine/gleitkommaformat.h"

std::string TextzeileAusPixel(int links, int oben, int breite, int hoehe, const Massstab& m,
                              const std::string& text) {
  // A size of 0 would make XCm and YCm divide by 0.
  if (breite < 1) breite = 1;
  if (hoehe < 1) hoehe = 1;
  const Bildrahmen rahmen(breite, hoehe);
  const Real x = (rahmen.XCm(links) - m.ox) / m.LEx;
  const Real y = (rahmen.YCm(oben) - m.oy) / m.LEy;
  return "Text  " + FormatFloat("0.##", x) + "  " + FormatFloat("0.##", y) + "  12 |" + text;
}
