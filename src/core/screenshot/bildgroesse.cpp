/*
 * Computes a picture's new width and height from a typed percentage, or keeps the old size and
 * gives a message when a side would leave the allowed range.
 */
#include "bildgroesse.h"

#include <cmath>

#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/real.h"
#include "engine/termzustand.h"

namespace {

std::string Getrimmt(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(a, e - a + 1);
}

Real Prozent(const std::string& text) {
  std::string t = text;
  if (!t.empty() && t.back() == '%') t = Getrimmt(t.substr(0, t.size() - 1));
  // Either separator is meant as a decimal separator here ("33,3" and "33.3").
  for (char& c : t)
    if (c == ',' || c == '.') c = Dezimalzeichen();
  Real p = 0;
  if (!TextZuReal(t, p) || !std::isfinite(p)) return 100;
  return p;
}

bool Seite(int alt, Real p, int& neu) {
  const Real s = std::nearbyint(static_cast<Real>(alt) * p / 100);
  // The range is checked before the cast, because converting a value outside int's range is
  // undefined. 5 pixels at 10 percent round to 0 and are refused.
  if (!(s >= 1 && s <= GroessteBildseite)) return false;
  neu = static_cast<int>(s);
  return true;
}

}  // namespace

Bildgroesse NeueBildgroesse(int breite, int hoehe, const std::string& prozentText) {
  Bildgroesse g;
  const std::string text = Getrimmt(prozentText);
  const Real p = Prozent(text);
  if (Seite(breite, p, g.breite) && Seite(hoehe, p, g.hoehe)) {
    g.ok = true;
    return g;
  }
  // The first side may already hold its new value when the second one fails, so both are set back.
  g.breite = breite;
  g.hoehe = hoehe;
  g.meldung = "Das Bild kann nicht auf "_cp + text +
              " % gebracht werden: Breite und Höhe müssen zwischen 1 und 16384 Pixeln liegen. "
              "Das Bild bleibt unverändert."_cp;
  return g;
}
