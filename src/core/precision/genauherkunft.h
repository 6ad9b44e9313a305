#pragma once
// The value of a sheet line that uses a constant or function value, shown with the digits
// of the exact value. The line is computed at the working places with an error bound
// (bintschranke.h); when the bound does not decide the rounding to the shown places, the
// line is computed again with more places (hints are not repeated), a few times at most.
//
// Variables. One assigned from such a line stands for the exact value of its term, not for
// the digits stored in its text: a later line that needs it at more places computes its
// term again, with the variables that term read when it was assigned (so a=Pi, b=2*a
// shows 2 Pi's digits, and reassigning a later does not change b). Every other variable,
// among them one from a line whose bound was lost (an inexact value as an integer, as in
// fak(Pi)), is the decimal its text holds, as the sheet's rules have it.
#include <map>
#include <memory>
#include <string>

#include "bint.h"
#include "bintschranke.h"

struct BintHerkunft {
  std::string formel;
  // Places of the stored text, and its bound against the exact value.
  long stellen = 0;
  Schranke schranke;
  // "  name=text  " for every variable the term read, and the inexact ones among them.
  std::string parameter;
  std::map<std::string, std::shared_ptr<BintHerkunft>> herkuenfte;
  // The value at a few places more than the stored text, kept while the variable holds it.
  long feinStellen = -1;
  bint feinWert;
  Schranke feinSchranke;
  // The last value computed at more places.
  long letzteStellen = -1;
  bint letzterWert;
  Schranke letzteSchranke;
};

// The evaluator's hook for every variable it reads: notes the name for the origin of the
// line being computed, and gives an inexact variable its bound (and its value at the
// working places when they are finer than the stored ones).
void HerkunftLesen(const std::string& name, bint& wert, Schranke& s);

struct GenauZeilenwert {
  // Rounded to Schutzstellen places fewer, and at the working places.
  std::string gezeigt, gespeichert;
  // Set for an assignment of an inexact value.
  std::shared_ptr<BintHerkunft> herkunft;
};
GenauZeilenwert GenauZeilenwertBerechnen(const std::string& term, bool zuweisung);
