#include "termvorbereitung.h"

#include "brueche.h"
#include "cp1252.h"
#include "termwert.h"

namespace {
void alleErsetzen(std::string& s, const std::string& alt, const std::string& neu) {
  size_t p = 0;
  while ((p = s.find(alt, p)) != std::string::npos) {
    s.replace(p, alt.size(), neu);
    p += neu.size();
  }
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Characters that a number standing on its own cannot follow: they would make it part of a name
// ("x1e5") or of another number.
bool setztFort(char c) {
  return istZiffer(c) || istBuchstabe(c) || c == ',' || c == '.' || c == '_' || c == '|' || c == '\xFE';
}
}  // namespace

bool IstExponent(const std::string& s, size_t anfang, size_t ende, size_t e) {
  if (e <= anfang || e + 1 >= ende || (s[e] != 'E' && s[e] != 'e')) return false;
  size_t k = e + 1;
  if (s[k] == '+' || s[k] == '-') ++k;
  if (k >= ende || !istZiffer(s[k])) return false;
  size_t m = e;
  bool ziffer = false;
  while (m > anfang && (istZiffer(s[m - 1]) || s[m - 1] == ',' || s[m - 1] == '.')) {
    --m;
    ziffer = ziffer || istZiffer(s[m]);
  }
  return ziffer && (m == anfang || !setztFort(s[m - 1]));
}

void NamenVereinheitlichen(std::string& term) {
  const std::string grad = "°"_cp;
  if (term.find("sqrt") == std::string::npos && term.find("round") == std::string::npos &&
      term.find("cbrt") == std::string::npos && term.find(grad) == std::string::npos)
    return;
  alleErsetzen(term, "cbrt(", "cbw(");
  alleErsetzen(term, "sqrt(", "wur(");
  alleErsetzen(term, "round(", "rou(");
  alleErsetzen(term, grad, "*Pi/180");
}

std::string OhneLeerzeichen(const std::string& text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ') s += c;
  return s;
}

std::string GemischteZahlen(const std::string& term) {
  std::string ergebnis;
  std::string rest = term;
  for (;;) {
    size_t a = rest.find('\'');
    if (a == std::string::npos) break;
    size_t ende = a + 1;
    while (ende < rest.size() && (rest[ende] == ' ' || rest[ende] == '/' || istZiffer(rest[ende]))) ++ende;
    size_t anfang = a;
    while (anfang > 0 && (istZiffer(rest[anfang - 1]) || rest[anfang - 1] == ' ')) --anfang;
    std::string ganz = rest.substr(anfang, a - anfang);
    std::string bruch = rest.substr(a + 1, ende - a - 1);
    // Only a malformed parameter x can make Wert throw; a term must never throw out of
    // its preparation, so that counts 0 like any failed piece.
    Real v = WertOderNull(ganz + "+" + bruch);
    ergebnis += rest.substr(0, anfang) + "(" + BruchText(v) + ")";
    rest = rest.substr(ende);
  }
  return ergebnis + rest;
}

void MalEinfuegen(std::string& term) {
  // One left-to-right pass gives the same text as rescanning after every insertion:
  // an inserted "*" never forms a new pair with its neighbours.
  std::string s;
  s.reserve(term.size() + term.size() / 4);
  for (size_t i = 0; i < term.size(); ++i) {
    char c = term[i];
    if (i > 0) {
      char v = term[i - 1];
      if (istZiffer(v) && IstExponent(term, 0, term.size(), i)) {
        // "1,5E-4": the exponent and its sign belong to the number.
        s += c;
        ++i;
        if (term[i] == '+' || term[i] == '-') s += term[i++];
        while (i < term.size() && istZiffer(term[i])) s += term[i++];
        --i;
        continue;
      }
      // Text after a closing bracket multiplies: "(1+2)3" is (1+2)*3.
      if ((v == ')' || istZiffer(v)) && (c == '(' || istBuchstabe(c) || (v == ')' && istZiffer(c)))) s += '*';
    }
    s += c;
  }
  term.swap(s);
}

std::string Termvorbereitung(const std::string& term) {
  std::string t = term;
  NamenVereinheitlichen(t);
  t = OhneLeerzeichen(t);
  if (t.find('\'') != std::string::npos) t = GemischteZahlen(t);
  MalEinfuegen(t);
  return t;
}
