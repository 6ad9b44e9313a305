/*
 * Evaluates the small arithmetic of parameter values and keeps the parameter list that lookups
 * search. The list lives in termZustand() as one string in which a blank precedes every name and
 * follows every value. ParameterlisteAufbauen fills it from the interface's field and
 * TermUndParameter from a curve line; each replaces the whole list, so the last call decides what
 * IstParameter and ParameterWert find.
 */
#include "parameter.h"

#include "cp1252.h"
#include "oberflaeche.h"
#include "termwert.h"
#include "termzustand.h"

namespace {
// Parameter values are typed by users; bound the nesting instead of trusting the stack.
constexpr int kMaxTiefe = 2000;

Real ausdruck(const std::string& text, int tiefe) {
  // Operands and bracket contents each go one level deeper, so a long flat sum uses up the limit
  // too, not just nested brackets.
  if (tiefe > kMaxTiefe) throw MathFehler("Parameter zu tief verschachtelt");
  static const char kOperatoren[] = {'+', '-', '*', '/', '^'};
  // Operators that bind loosest are tried first and split last in the calculation: "2+3*4" splits
  // at "+" into 2 and "3*4", giving 14.
  for (char op : kOperatoren) {
    int d = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      // d is zero only outside brackets, so operators inside them are passed over until the
      // brackets are stripped below.
      if (c == '(') --d;
      else if (c == ')') ++d;
      else if (d == 0 && c == op) {
        Real a = ausdruck(text.substr(0, i), tiefe + 1);
        Real b = ausdruck(text.substr(i + 1), tiefe + 1);
        switch (op) {
          case '+': return Pruefen(a + b);
          case '-': return Pruefen(a - b);
          case '*': return Pruefen(a * b);
          case '/':
            if (b == 0) throw MathFehler("Division durch Null");
            return Pruefen(a / b);
          default: return Potenz(b, a);
        }
      }
    }
  }
  if (!text.empty() && text[0] == '(')
    return ausdruck(text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string(), tiefe + 1);
  // An empty operand counts as 0, which makes a leading sign work: "-3" becomes 0 - 3.
  if (text.empty()) return 0;
  Real v;
  if (!ZahlLesen(text, v)) throw MathFehler("'" + text + "' ist kein gültiger Gleitkommawert"_cp);
  return v;
}
}  // namespace

Real ParameterAusdruck(const std::string& text) { return ausdruck(text, 0); }

void ParameterlisteAufbauen() {
  Oberflaeche& o = oberflaeche();
  std::string feld = o.Parameterfeld();
  std::string liste = " ";
  for (char c : feld) liste += (c == '\r' || c == '\n') ? ' ' : c;
  liste += ' ';
  termZustand().ParameterlisteSetzen(std::move(liste));

  // Lines of blanks only leave the field.
  std::string neu, zeile;
  bool geaendert = false;
  auto zeileAbschliessen = [&](bool amEnde) {
    if (zeile.find_first_not_of(' ') == std::string::npos) {
      // An empty rest after the final line break is no change, so "a=1\r\n" stays as typed,
      // whereas a blank line in the middle causes a rewrite.
      if (!zeile.empty() || !amEnde) geaendert = true;
    } else {
      if (!neu.empty()) neu += "\r\n";
      neu += zeile;
    }
    zeile.clear();
  };
  for (size_t i = 0; i < feld.size(); ++i) {
    char c = feld[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < feld.size() && feld[i + 1] == '\n') ++i;
      zeileAbschliessen(false);
    } else {
      zeile += c;
    }
  }
  zeileAbschliessen(true);
  if (geaendert) o.ParameterfeldSetzen(neu);
}

bool IstParameter(const std::string& name) {
  // The leading blank and the "=" force a whole-name match: "x" does not find "x0=0".
  return termZustand().Parameterliste().find(" " + name + "=") != std::string::npos;
}

Real ParameterWert(const std::string& name) {
  const std::string& liste = termZustand().Parameterliste();
  std::string muster = " " + name + "=";
  size_t p = liste.find(muster);
  if (p == std::string::npos) return ParameterAusdruck("");
  size_t anfang = p + muster.size();
  size_t ende = liste.find(' ', anfang);
  // The value ends at the next blank, so "a=1 + 2" reads as 1.
  return ParameterAusdruck(liste.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
}

Real ParameterMitVorgabe(const std::string& name, const std::string& vorgabe) {
  if (!IstParameter(name)) {
    SeiteneffektPruefen();
    Oberflaeche& o = oberflaeche();
    std::string feld = o.Parameterfeld();
    if (!feld.empty() && feld.back() != '\n' && feld.back() != '\r') feld += "\r\n";
    feld += name + "=" + vorgabe;
    o.ParameterfeldSetzen(feld);
    // The list must be rebuilt from the extended field before ParameterWert below can find the new
    // entry.
    ParameterlisteAufbauen();
    o.Meldung("Neuen Parameter gesetzt:" + name + "=" + vorgabe);
  }
  return ParameterWert(name);
}

std::string FunktionskopfEntfernen(const std::string& zeile) {
  size_t i = zeile.find_first_not_of(' ');
  if (i == std::string::npos) return zeile;
  auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  size_t k = i;
  if (zeile.compare(i, 2, "y=") == 0 || zeile.compare(i, 3, "y:=") == 0 || zeile.compare(i, 2, "y ") == 0) {
    k = i + 1;
  } else if (i + 4 <= zeile.size() && buchstabe(zeile[i]) && zeile.compare(i + 1, 3, "(x)") == 0) {
    k = i + 4;
  } else {
    return zeile;
  }
  while (k < zeile.size() && zeile[k] == ' ') ++k;
  // k may equal the length here; compare accepts that position and simply finds no match.
  if (zeile.compare(k, 2, ":=") == 0) {
    k += 2;
  } else if (k < zeile.size() && zeile[k] == '=') {
    k += 1;
  } else {
    return zeile;
  }
  return zeile.substr(k);
}

void TermUndParameter(const std::string& eingabe, std::string& term) {
  const std::string zeile = FunktionskopfEntfernen(eingabe);
  if (zeile.find('=') == std::string::npos) {
    term = zeile;
    return;
  }
  size_t p = zeile.find("  ");
  if (p == std::string::npos) {
    // Without a double blank the line stays the term (the evaluator then reports it) and
    // the list is kept: emptying the term would draw y = 0 without a word.
    term = zeile;
    return;
  }
  term = zeile.substr(0, p);
  // Starting at the second blank keeps the one the lookup needs: "a*x  a=2 b=3" gives the term
  // "a*x" and the list " a=2 b=3 ".
  termZustand().ParameterlisteSetzen(zeile.substr(p + 1) + " ");
}
