#pragma once
// The worksheet's own evaluator of real terms, its variables and its error reporter.
#include <stdexcept>
#include <string>

#include "engine/real.h"

// Thrown when one evaluation nests too deeply or does too much work; it is not an
// arithmetic error, so only the line level (assignment, sheet loop) catches it.
struct BlattAufwandFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Value of a term. Known faults go to BlattFehler and count 0; arithmetic errors
// (overflow, ...) are thrown as MathFehler.
Real BlattTermWert(const std::string& term);
// "name=term": evaluates the term (0 and a report if that throws) and stores the name.
Real BlattZuweisung(const std::string& zeile);
// The variable's value, else a report and the value of the default term (nothing stored).
Real VariableOderVorgabe(const std::string& name, const std::string& vorgabe);

// Lookup by exact name; false if there is none.
bool BlattVariableSuchen(const std::string& name, Real& wert);
// Overwrites an existing name, else appends it.
void BlattVariableSetzen(const std::string& name, Real wert);
// Empties the table and enters "x" = 0 (start of a full computation).
void BlattVariablenLeeren();

// Reports a fault of the line being computed (see blattfehler.cpp).
void BlattFehler(const std::string& meldung);

// The assignment of the real and the complex sheet: "name=term" evaluated by `wert` (a throw
// gives the zero value and a report), the value stored by `setzen` under the name.
template <class Wert, class Auswerten, class Setzen>
Wert Zuweisen(const std::string& zeile, Auswerten&& wert, Setzen&& setzen) {
  const size_t p = zeile.find('=');
  const std::string name = zeile.substr(0, p);
  const std::string term = p == std::string::npos ? std::string() : zeile.substr(p + 1);
  Wert v;
  try {
    v = wert(term);
  } catch (const std::exception&) {
    BlattFehler("Der Term \"" + zeile + "\"kann nicht ausgewertet werden");
    v = Wert{};
  }
  setzen(name, v);
  return v;
}
