#pragma once
// The functions a term may call by name ("sin(x)", "lg2", "fak(5)").
#include <cstddef>

#include "real.h"

// Functions the machine-code generator can emit directly (0: it cannot).
enum JitArt : unsigned char { kJitKeine, kJitSin, kJitCos, kJitSinGrad, kJitCosGrad, kJitTan, kJitTanGrad, kJitAtn,
  kJitAbs, kJitSgn, kJitExp, kJitLn, kJitLg, kJitLb, kJitWur, kJitInt, kJitRou };

struct TermFunktion {
  const char* name;  // two or three characters, six for the school names ("arcsin")
  Real (*f)(Real v);
  bool wertArgument;   // argument is Wert(rest): evaluated with the parameter x, not the variable
  bool eigeneMeldung;  // a failure is reported as name + argument text
  bool faltbar;        // deterministic and silent on success: may be computed ahead for constants
  JitArt jit = kJitKeine;
};

// Constants the generated code must share with the interpreter.
extern const Real kLn10;
extern const Real kLn2;
inline constexpr Real kGrad = 0.017453292519943295769L;

// The entry for the first characters of a term ("lg", "ln", "lb" first, then the six-letter
// school names, then three characters).
const TermFunktion* FunktionSuchen(const char* anfang, size_t laenge);
// Index and entry for TermWert's compiled form.
int FunktionsIndex(const TermFunktion* f);
const TermFunktion& FunktionNr(int i);
int FunktionenAnzahl();
