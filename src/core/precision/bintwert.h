#pragma once
// Term evaluator on bint at the working precision. Problems with operands and parameters
// are shown with Hinweis; division by zero, non-integral or too large exponents and
// malformed parameter values throw BintFehler to the caller.
#include <string>

#include "bint.h"
#include "bintschranke.h"

// A name followed by brackets that is no function of the sheet and no variable.
struct BintUnbekannt : BintFehler {
  using BintFehler::BintFehler;
};
// More nesting than the evaluator follows.
struct BintZuTief : BintFehler {
  using BintFehler::BintFehler;
};

bint BintWert(const std::string& term);
struct BintKnoten {
  bint wert;
  Schranke schranke;
};
// The value with its bound against the exact value of the term.
BintKnoten BintWertMitSchranke(const std::string& term);
// A number text, also in E notation ("1,5E-4", "2e10"), at the working precision.
bint ZahlZuBint(const std::string& text);
// Value of the first entry name=... of Parameterliste.
bint BintParameterWert(const std::string& name);
// Puts name=vorgabe in front of Parameterliste (with a hint) if the name is missing.
bint BintParameterMitVorgabe(const std::string& name, const std::string& vorgabe);
// The integer written by BintText(b); otherwise the hint "Fehler bei Parameter ..." and 0.
long long BintGanzzahl(const bint& b);
// n over k by c := c*(n-i)/(i+1).
bint BintNUeberK(long long n, long long k);
