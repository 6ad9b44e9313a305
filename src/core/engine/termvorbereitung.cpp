#include "termvorbereitung.h"

#include "cp1252.h"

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
}  // namespace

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
  // Mixed numbers need the fraction texts; until those exist an apostrophe stays as typed.
  return term;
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
      if ((v == ')' || istZiffer(v)) && (c == '(' || istBuchstabe(c))) s += '*';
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
