/*
 * Reads scale and centre from the field texts, changes one of them and writes the new fields, with
 * an interval that Sichtbar derives from the new values.
 */
#include "plot/diskussionsansicht.h"

#include "engine/gleitkommaformat.h"
#include "plot/massstab.h"

namespace {

// A unit length of 0, also a failing one, is drawn as 1: the interval follows the drawing.
Massstab Lesen(const std::string& ELEx, const std::string& Ex0) { return MassstabBerechnen(ELEx, "1", Ex0, "0"); }

// With lex = 2 and x0 = 1 the interval is -3 to 5.
void Sichtbar(Diskussionsansicht& d, Real lex, Real x0) {
  d.von = PlattformText(x0 - 8 / lex);
  d.bis = PlattformText(x0 + 8 / lex);
}

}  // namespace

Diskussionsansicht MassstabAendern(const std::string& ELEx, const std::string& Ex0, long double faktor) {
  const Massstab m = Lesen(ELEx, Ex0);
  const Real lex = m.LEx * faktor;
  Diskussionsansicht d;
  d.ELEx = PlattformText(lex);
  d.Ex0 = Ex0;
  Sichtbar(d, lex, m.Ex0);
  d.abstand = PlattformText(1 / (10 * lex));
  return d;
}

Diskussionsansicht AnsichtVerschieben(const std::string& ELEx, const std::string& Ex0, int richtung) {
  const Massstab m = Lesen(ELEx, Ex0);
  // For LEx = 2 and centre 0, richtung +1 gives the new centre -2. The distance field stays empty
  // here.
  const Real x0 = m.Ex0 - richtung * 4 / m.LEx;
  Diskussionsansicht d;
  d.ELEx = ELEx;
  d.Ex0 = PlattformText(x0);
  Sichtbar(d, m.LEx, x0);
  return d;
}
