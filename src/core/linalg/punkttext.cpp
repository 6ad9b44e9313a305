/*
 * Builds the texts of points, bracketed coefficients and trace triangles from the engine's number
 * formats. Coordinates lose their inner blanks, so a point splits only at its separators.
 */
#include "punkttext.h"

#include <string>

#include "engine/brueche.h"
#include "engine/termwert.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"

namespace {
// A coordinate computed as 0/(-n) is -0; points never show "-0".
Real ohneMinusNull(Real x) { return x == 0 ? Real(0) : x; }
std::string Koordinate(Real x) { return OhneZiffernluecken(GemischtText(ohneMinusNull(x))); }
}  // namespace

std::string OhneZiffernluecken(std::string zahl) {
  std::erase(zahl, ' ');
  return zahl;
}

std::string Punkttext(Real x1, Real x2, Real x3, const std::string& trenner) {
  return "(" + Koordinate(x1) + trenner + Koordinate(x2) + trenner + Koordinate(x3) + ")";
}

std::string Punkttext4(Real x1, Real x2, Real x3) {
  return "(" + OhneZiffernluecken(ZahlTextStellen(4, x1)) + "|" + OhneZiffernluecken(ZahlTextStellen(4, x2)) + "|" +
         OhneZiffernluecken(ZahlTextStellen(4, x3)) + ")";
}

std::string Klammertext(Real x) {
  const std::string t = GemischtText(x);
  // The tolerance lets a value that misses an integer only by rounding go without brackets.
  return IstGanzzahl(1e-12L, x) ? t : "(" + t + ")";
}

std::string ExaktTerm(Real x) {
  std::string t = ExaktText(x);
  if (const size_t gleich = t.find('='); gleich != std::string::npos) t.resize(gleich);
  return t;
}

std::string VorzeichenExaktText(Real x) {
  const std::string t = ExaktTerm(x);
  return !t.empty() && t[0] == '-' ? t : "+" + t;
}

std::string Spurdreieck(Real n1, Real n2, Real n3, Real d) {
  std::string s = "DREIECK der Spurpunkte ";
  const Real n[3] = {n1, n2, n3};
  for (int i = 0; i < 3; ++i) {
    // A zero coefficient gives no single intersection with that axis, and dividing by it must be
    // avoided. For 2*x1 + 3*x2 = 6 the line lists S1(3|0|0) and S2(0|2|0).
    if (n[i] == 0) continue;
    Real p[3] = {0, 0, 0};
    p[i] = d / n[i];
    s += " S" + std::to_string(i + 1) + Punkttext(p[0], p[1], p[2]);
  }
  return s;
}
