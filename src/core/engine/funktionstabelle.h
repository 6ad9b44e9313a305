#pragma once
// The functions a term may call by name ("sin(x)", "lg2", "fak(5)").
#include <cstddef>

#include "real.h"

struct TermFunktion {
  const char* name;  // two or three characters
  Real (*f)(Real v);
  bool wertArgument;   // argument is Wert(rest): evaluated with the parameter x, not the variable
  bool eigeneMeldung;  // a failure is reported as name + argument text
  bool faltbar;        // deterministic and silent on success: may be computed ahead for constants
};

// The entry for the first characters of a term ("lg", "ln", "lb" first, then three characters).
const TermFunktion* FunktionSuchen(const char* anfang, size_t laenge);
// Index and entry for TermWert's compiled form.
int FunktionsIndex(const TermFunktion* f);
const TermFunktion& FunktionNr(int i);
