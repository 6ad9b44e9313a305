/*
 * Computes the value of a term by cutting its text into smaller texts and calling itself on each.
 * TermWertDirekt prepares the text, then tries the operators from the loosest to the tightest
 * binding; operatorSuchen finds the cut and both halves are evaluated before they are combined. A
 * text without an operator outside brackets is a function call, a bracket, a name or a number.
 * Errors go to FehlerMelden, and the sub-term concerned counts as 0.
 */
#include "termwertdirekt.h"

#include <cstring>

#include "engine/funktionstabelle.h"
#include "engine/parameter.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"

namespace {
bool zweistellig(char c) { return c == '*' || c == '\xB7' || c == '/' || c == ':' || c == '^'; }

// A "+" or "-" after an operator or "(" (or in an exponent) signs the operand after it.
bool vorzeichen(const std::string& t, size_t i) {
  // Needs i >= 1; operatorSuchen returns at index 0 before it asks.
  char v = t[i - 1];
  if (v == '+' || v == '-' || v == '(' || zweistellig(v)) return true;
  return (v == 'E' || v == 'e') && IstExponent(t, 0, t.size(), i - 1);
}

bool leer(const std::string& operand) {
  // An operand is also empty if only signs stand before an operator, as in "-*3".
  size_t a = operand.find_first_not_of("+-");
  return a == std::string::npos || zweistellig(operand[a]);
}

bool operatorSuchen(const std::string& t, char op, std::string& links, std::string& rechts) {
  int d = 0;
  // Searching from the right makes equal operators group to the left: "8-3-2" is cut into "8-3"
  // and "2" and gives 3. Read backwards, ")" opens a level and "(" closes it, so d is 0 outside
  // brackets.
  for (size_t i = t.size(); i-- > 0;) {
    char c = t[i];
    if (c == ')') ++d;
    if (c == '(') --d;
    if (i == 0) {
      if (d != 0) FehlerMelden(t + "|" + std::to_string(d) + " Klammern zu viel!");
      return false;
    }
    if (d == 0 && c == op && !((op == '+' || op == '-') && vorzeichen(t, i))) {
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
    // Without a message of its own, the function passes the exception on to TermWertDirekt, which
    // reports the whole sub-term.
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
  if (term[0] == '+') {
    if (term.size() > 1) return TermWertDirekt(term.substr(1), x);
    FehlerMelden("Syntaxfehler in " + term);
    return 0;
  }
  // operatorSuchen never cuts at index 0, so a leading minus needs a left operand. It also binds
  // looser than the power: "-2^2" becomes "0-2^2" and gives -4.
  if (term[0] == '-') term = "0" + term;
  try {
    static const char ops[] = {'+', '-', '*', '\xB7', '/', ':', '^'};
    std::string l, r;
    for (char op : ops) {
      if (!operatorSuchen(term, op, l, r)) continue;
      if (leer(l) || leer(r)) {
        FehlerMelden("Syntaxfehler in " + term);
        return 0;
      }
      Real a = TermWertDirekt(l, x);
      Real b = TermWertDirekt(r, x);
      switch (op) {
        case '+': return Pruefen(a + b);
        case '-': return Pruefen(a - b);
        case '*': case '\xB7': return Pruefen(a * b);
        case '/': case ':': return Dividiere(a, b);
        // The exponent, the right operand, is passed first.
        default: return Potenz(b, a);
      }
    }
    if (const TermFunktion* f = FunktionSuchen(term.data(), term.size())) {
      // The rest keeps its brackets, which the next call strips.
      std::string rest = term.substr(std::strlen(f->name));
      if (rest.empty() || rest == "()") {
        FehlerMelden("Syntaxfehler in " + term);
        return 0;
      }
      return funktion(*f, term, rest, x);
    }
    if (term[0] == '(') {
      if (term.back() == ')' && term.size() > 2) return TermWertDirekt(term.substr(1, term.size() - 2), x);
      if (term.find(')') == std::string::npos) return 0;  // reported as unbalanced
      FehlerMelden("Syntaxfehler in " + term);
      return 0;
    }
    if (term == "Pi" || term == "P|") return Pi;
    if (term == "x") return x;
    // Pi and x are tested earlier, so a parameter cannot replace them, whereas one named e would
    // come before Euler's number.
    if (IstParameter(term)) return ParameterWert(term);
    Real v;
    if (ZahlLesen(term, v)) return v;
    if (term == "e") return kEuler;
    FehlerMelden("Syntaxfehler in " + term);
    return 0;
  } catch (const std::exception&) {
    FehlerMelden("Fehler in " + term);
    return 0;
  }
}
