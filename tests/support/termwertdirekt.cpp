/*
 * Evaluates a term by cutting its text at an operator outside parentheses and recursing into both
 * sides, until a function, a parenthesis, a constant, x, a parameter or a number remains. Function
 * arguments recurse through the same entry point. An exception caught at one level is reported
 * there and becomes 0, so the enclosing levels go on calculating with that value.
 */
#include "termwertdirekt.h"

#include <cstring>

#include "engine/funktionstabelle.h"
#include "engine/parameter.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"

namespace {
// Scans from the right so that equal operators group to the left: "8-3-2" splits into "8-3" and
// "2". Index 0 is never a split point, since nothing would stand to its left; reaching it instead
// checks that the parentheses balance.
bool operatorSuchen(const std::string& t, char op, std::string& links, std::string& rechts) {
  int d = 0;
  for (size_t i = t.size(); i-- > 0;) {
    char c = t[i];
    if (c == ')') ++d;
    if (c == '(') --d;
    if (i == 0) {
      if (d != 0) FehlerMelden(t + "|" + std::to_string(d) + " Klammern zu viel!");
      return false;
    }
    if (d == 0 && c == op) {
      links = t.substr(0, i);
      rechts = t.substr(i + 1);
      return true;
    }
  }
  return false;
}

Real funktion(const TermFunktion& f, const std::string& term, const std::string& rest, Real x) {
  Real v;
  if (f.wertArgument) {
    v = Wert(rest);
  } else {
    v = TermWertDirekt(rest, x);
  }
  try {
    return Pruefen(f.f(v));
  } catch (const std::exception&) {
    // Rethrown exceptions end in the catch of TermWertDirekt, which words the report.
    if (!f.eigeneMeldung) throw;
    FehlerMelden(f.name + rest);
    return 0;
  }
  (void)term;
}
}  // namespace

Real TermWertDirekt(const std::string& eingabe, Real x) {
  std::string term = Termvorbereitung(eingabe);
  if (term.empty()) return 0;
  // Gives a leading minus a left operand, so "-2^2" is read as 0-(2^2).
  if (term[0] == '-') term = "0" + term;
  try {
    // Looser operators come first because the first split is evaluated last. With '+' ahead of
    // '-', "8-3+2" becomes (8-3)+2 = 7, not 8-(3+2).
    static const char ops[] = {'+', '-', '*', '\xB7', '/', ':', '^'};
    std::string l, r;
    for (char op : ops) {
      if (!operatorSuchen(term, op, l, r)) continue;
      Real a = TermWertDirekt(l, x);
      Real b = TermWertDirekt(r, x);
      switch (op) {
        case '+': return Pruefen(a + b);
        case '-': return Pruefen(a - b);
        case '*': case '\xB7': return Pruefen(a * b);
        case '/': case ':': return Dividiere(a, b);
        default: return Potenz(b, a);
      }
    }
    if (const TermFunktion* f = FunktionSuchen(term.data(), term.size()))
      return funktion(*f, term, term.substr(std::strlen(f->name)), x);
    if (term[0] == '(') {
      std::string t = term;
      while (t.size() > 1 && t.back() != ')') t.pop_back();
      return TermWertDirekt(t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string(), x);
    }
    if (term == "Pi" || term == "P|") return Pi;
    if (term == "x") return x;
    if (IstParameter(term)) return ParameterWert(term);
    Real v;
    if (ZahlLesen(term, v)) return v;
    FehlerMelden("Syntaxfehler in " + term);
    return 0;
  } catch (const std::exception&) {
    FehlerMelden("Fehler in " + term);
    return 0;
  }
}
