#include "blatttermwert.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "blattfunktionen.h"
#include "blattzustand.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"

// The evaluator splits a term at its operators from the right and recurses into both
// sides. Done on copies of the text, a long chain of operators costs quadratic time and
// as many stack frames as operators. Here the text is prepared once; the recursion
// then works on ranges of it and finds the rightmost operator outside brackets through
// an index of operator positions by bracket depth. Trimming, the leading "-", and the
// trailing degree and percent signs are applied per range, as each sub-term would
// see them; the decimal comma, mixed numbers and implicit multiplication cannot change
// inside a range once applied to the whole text, so they run only once.

namespace {

constexpr int maxTiefe = 2000;
constexpr std::int64_t maxAufwand = 50'000'000;
constexpr char Operatoren[] = "+-*/:^";

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool Buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Getrimmt(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// "2'1/3" -> "(2+1/3)": the blanks and digits before each apostrophe, the blanks, digits
// and "/" after it. A replaced part ends with ")", so a later whole part never reaches
// into it and one pass from the left does what repeated replacement does.
std::string GemischteZahlen(const std::string& s) {
  if (s.find('\'') == std::string::npos) return s;
  std::string r;
  r.reserve(s.size() + 16);
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '\'') {
      r += s[i++];
      continue;
    }
    size_t k = r.size();
    while (k > 0 && (r[k - 1] == ' ' || Ziffer(r[k - 1]))) --k;
    std::string ganz = r.substr(k);
    r.resize(k);
    size_t j = i + 1;
    while (j < s.size() && (s[j] == ' ' || s[j] == '/' || Ziffer(s[j]))) ++j;
    r += "(" + ganz + "+" + s.substr(i + 1, j - i - 1) + ")";
    i = j;
  }
  return r;
}

std::string Vorbereiten(const std::string& term) {
  std::string s = Getrimmt(term);
  std::replace(s.begin(), s.end(), '.', ',');
  s = GemischteZahlen(s);
  // Inserting "*" never creates a new pair, so one pass is enough. A digit after ")"
  // multiplies too; the "E" of a number in E notation ("1,5E-4") stays.
  std::string r;
  r.reserve(s.size() + s.size() / 4);
  for (size_t i = 0; i < s.size(); ++i) {
    r += s[i];
    if (i + 1 >= s.size()) continue;
    const char n = s[i + 1];
    if (Ziffer(s[i]) && IstExponent(s, 0, s.size(), i + 1)) {
      r += s[++i];
      if (s[i + 1] == '+' || s[i + 1] == '-') r += s[++i];
      while (i + 1 < s.size() && Ziffer(s[i + 1])) r += s[++i];
      if (i + 1 < s.size() && (s[i + 1] == '(' || Buchstabe(s[i + 1]))) r += '*';
      continue;
    }
    if ((s[i] == ')' || Ziffer(s[i])) && (n == '(' || Buchstabe(n) || (s[i] == ')' && Ziffer(n)))) r += '*';
  }
  return r;
}

void AufwandZaehlen(std::int64_t n) {
  auto& z = blattZustand();
  z.aufwand += n;
  if (z.aufwand > maxAufwand) throw BlattAufwandFehler("Rechenaufwand zu groß"_cp);
}

struct TiefeZaehlen {
  TiefeZaehlen() {
    if (++blattZustand().tiefe > maxTiefe) {
      --blattZustand().tiefe;
      throw BlattAufwandFehler("Term zu tief geschachtelt"_cp);
    }
  }
  ~TiefeZaehlen() { --blattZustand().tiefe; }
  TiefeZaehlen(const TiefeZaehlen&) = delete;
  TiefeZaehlen& operator=(const TiefeZaehlen&) = delete;
};

class Auswerter {
public:
  explicit Auswerter(std::string text) : s_(std::move(text)) {
    const int n = static_cast<int>(s_.size());
    tiefeAb_.assign(n + 1, 0);
    for (int i = n - 1; i >= 0; --i)
      tiefeAb_[i] = tiefeAb_[i + 1] + (s_[i] == ')') - (s_[i] == '(');
    for (int i = 0; i < n; ++i) {
      const char* op = std::strchr(Operatoren, s_[i]);
      // A sign after an operator or "(" splits only where a range starts with it.
      if (op && s_[i] && !Vorzeichen(i)) stellen_[Schluessel(static_cast<int>(op - Operatoren), tiefeAb_[i])].push_back(i);
    }
  }

  Real Wert() { return Bereich(0, static_cast<int>(s_.size())); }

private:
  std::string s_;
  // Brackets from position i to the end: ")" counts +1, "(" counts -1. An operator at i
  // lies outside all brackets of the range [a, b) when tiefeAb_[i] == tiefeAb_[b].
  std::vector<int> tiefeAb_;
  std::unordered_map<std::int64_t, std::vector<int>> stellen_;

  // "+" or "-" right after an operator, "(" or the "E" of an exponent: the sign of what follows.
  bool Vorzeichen(int i) const {
    if (i == 0 || (s_[i] != '+' && s_[i] != '-')) return false;
    const char v = s_[i - 1];
    if (v == '(' || (v != 0 && std::strchr(Operatoren, v))) return true;
    return (v == 'E' || v == 'e') && IstExponent(s_, 0, s_.size(), static_cast<size_t>(i - 1));
  }

  bool Leer(int a, int b) const {
    while (a < b && s_[a] == ' ') ++a;
    return a == b;
  }

  Real Syntaxfehler(int a, int b) {
    BlattFehler("Syntaxfehler in " + Getrimmt(s_.substr(a, b - a)));
    return 0;
  }

  static std::int64_t Schluessel(int op, int tiefe) { return static_cast<std::int64_t>(tiefe) * 8 + op; }

  // Positions of operator `op` in [a, b) outside brackets, ascending, or empty.
  std::pair<const int*, const int*> Suchen(int op, int a, int b) const {
    auto it = stellen_.find(Schluessel(op, tiefeAb_[b]));
    if (it == stellen_.end()) return {nullptr, nullptr};
    const auto& v = it->second;
    auto von = std::lower_bound(v.begin(), v.end(), a);
    auto bis = std::lower_bound(von, v.end(), b);
    return {v.data() + (von - v.begin()), v.data() + (bis - v.begin())};
  }

  // Trimmed [a, b) ends with the degree or percent sign.
  bool EndetMitZeichen(int a, int b) const {
    while (b > a && s_[b - 1] == ' ') --b;
    return b > a && (s_[b - 1] == '\xB0' || s_[b - 1] == '%');
  }

  bool Beginnt(int a, int b, const char* name) const {
    size_t n = std::strlen(name);
    return static_cast<size_t>(b - a) >= n && s_.compare(a, n, name) == 0;
  }

  static Real Anwenden(char op, Real l, Real r) {
    switch (op) {
      case '+': return Pruefen(l + r);
      case '-': return Pruefen(l - r);
      case '*': return Pruefen(l * r);
      case '^': return BlattPotenz(l, r);
      default: return BlattDivision(l, r);
    }
  }

  // Splits [a, b) at the rightmost of the positions [von, bis). The left part would
  // split again at the next position to the left, so a chain "a-b-c-..." is walked
  // as a loop, left operand first, instead of one recursion level per operator. Only
  // a left part ending in a degree or percent sign reads differently (for the
  // operators after "+" and "-") and ends the walk.
  Real Verknuepfen(int op, int a, int b, const int* von, const int* bis) {
    const int* k = bis - 1;
    while (k > von && (op < 2 || !EndetMitZeichen(a, *k))) --k;
    AufwandZaehlen(bis - k);
    // Only a sign may stand without a left operand; no operator without a right one.
    for (const int* p = k; p < bis; ++p)
      if (Leer(*p + 1, p + 1 < bis ? p[1] : b)) return Syntaxfehler(a, b);
    if (op >= 2 && Leer(a, *k)) return Syntaxfehler(a, b);
    Real wert = Bereich(a, *k);
    for (const int* p = k; p < bis; ++p) {
      Real rechts = Bereich(*p + 1, p + 1 < bis ? p[1] : b);
      wert = Anwenden(Operatoren[op], wert, rechts);
    }
    return wert;
  }

  Real Bereich(int a, int b) {
    TiefeZaehlen tiefe;
    AufwandZaehlen(1);
    while (a < b && s_[a] == ' ') ++a;
    while (b > a && s_[b - 1] == ' ') --b;
    if (a == b) return 0;
    const bool minus = s_[a] == '-';
    const char letztes = s_[b - 1];
    const bool grad = letztes == '\xB0';
    const bool prozent = !grad && letztes == '%';
    for (int op = 0; op < 2; ++op) {
      auto [von, bis] = Suchen(op, a, b);
      if (von != bis) return Verknuepfen(op, a, b, von, bis);
    }
    if (Vorzeichen(a)) {
      // A sign that starts the range after an operator: 0 - rest, 0 + rest.
      if (Leer(a + 1, b)) return Syntaxfehler(a, b);
      Real r = Bereich(a + 1, b);
      return Anwenden(s_[a], 0, r);
    }
    if (grad || prozent) {
      // "X°" reads as "X*Pi/180" and "X%" as "X*1/100": without "+" or "-" outside
      // brackets, the inserted "*" is the rightmost one and splits first.
      Real l = Bereich(a, b - 1);
      Real r = BlattTermWert(grad ? "Pi/180" : "1/100");
      return Pruefen(l * r);
    }
    for (int op = 2; op < 6; ++op) {
      auto [von, bis] = Suchen(op, a, b);
      if (von != bis) return Verknuepfen(op, a, b, von, bis);
    }
    Real f;
    if (Funktion(a, b, f)) return f;
    if (s_[a] == '(') {
      if (s_[b - 1] != ')') {
        BlattFehler("\")\"-Klammer zu wenig");
        return b - a >= 2 ? Bereich(a + 1, b - 1) : 0;
      }
      if (Leer(a + 1, b - 1)) return Syntaxfehler(a, b);  // "()"
      return Bereich(a + 1, b - 1);
    }
    std::string text = s_.substr(a, b - a);
    // A leading "-" has become "0-" by now in the term's own reading.
    if (minus) text = "0" + text;
    Real v;
    if (BlattVariableSuchen(text, v)) return v;
    if (text == "Pi" || text == "P|") return Pi;
    if (text == "e") return kEuler;  // unless a variable e is defined
    if (BlattZahlLesen(text, v)) return v;
    BlattFehler(" (Syntax, unbekannte Variable?)");
    return 0;
  }

  bool Funktion(int a, int b, Real& f) {
    struct Eintrag {
      const char* name;
      Real (*wert)(Real);
    };
    static const Eintrag tabelle[] = {
        {"ln", BlattLn},          {"lg", BlattLg},          {"lb", BlattLb},
        {"sin", BlattSin},        {"s|n", BlattSin},        {"cos", BlattCos},
        {"tan", BlattTan},        {"lam", BlattLam},        {"Lam", BlattLamUnten},
        {"arctan", BlattArctan},  {"arcsin", BlattArcsin},  {"arccos", BlattArccos},
        {"si_", BlattSinGrad},    {"s|_", BlattSinGrad},    {"co_", BlattCosGrad},
        {"ta_", BlattTanGrad},    {"arcta_", BlattArctanGrad}, {"arcsi_", BlattArcsinGrad},
        {"arcco_", BlattArccosGrad}, {"abs", BlattAbs},     {"exp", BlattExp},
        // The complex sheet protects the i of "sin" inside these names too.
        {"arcs|n", BlattArcsin},  {"arcs|_", BlattArcsinGrad},
        {"fak", BlattFak},        {"ber", BlattBer},        {"nue", BlattNue},
        {"Bin", BlattBin},        {"BiS", BlattBiS},        {"fau", BlattFau},
        {"int", BlattInt},        {"rnd", BlattRnd},        {"PrZ", BlattPrZ},
        {"sqrt", BlattSqrt},      {"sign", BlattSign},      {"cbrt", BlattCbrt},
        {"round", BlattRound},    {"wurzel", BlattSqrt},    {"cot", BlattCot},
    };
    for (const auto& e : tabelle) {
      if (!Beginnt(a, b, e.name)) continue;
      const int rest = a + static_cast<int>(std::strlen(e.name));
      if (Leer(rest, b)) {  // "sin"
        f = Syntaxfehler(a, b);
        return true;
      }
      Real arg = Bereich(rest, b);
      f = e.wert(arg);
      return true;
    }
    return false;
  }
};

}  // namespace

void BlattAufwand(std::int64_t schritte) { AufwandZaehlen(schritte); }

Real BlattTermWert(const std::string& term) {
  auto& z = blattZustand();
  if (z.tiefe == 0) z.aufwand = 0;
  Auswerter a(Vorbereiten(term));
  return a.Wert();
}

bool BlattZahlLesen(const std::string& text, Real& wert) {
  std::string t = text;
  if (Dezimalzeichen() != ',') {
    for (char& c : t) {
      if (c == ',') c = Dezimalzeichen();
      else if (c == Dezimalzeichen()) return false;
    }
  }
  return TextZuReal(t, wert);
}

Real BlattZuweisung(const std::string& zeile) { return Zuweisen<Real>(zeile, BlattTermWert, BlattVariableSetzen); }

Real VariableOderVorgabe(const std::string& name, const std::string& vorgabe) {
  Real v;
  if (BlattVariableSuchen(name, v)) return v;
  BlattFehler("Der Variablen \"" + name + "\" wurde der Wert \"" + vorgabe + "\" zugewiesen.");
  return BlattTermWert(vorgabe);
}

bool BlattVariableSuchen(const std::string& name, Real& wert) {
  for (const auto& [n, v] : blattZustand().BlattVariablen) {
    if (n == name) {
      wert = v;
      return true;
    }
  }
  return false;
}

void BlattVariableSetzen(const std::string& name, Real wert) {
  for (auto& [n, v] : blattZustand().BlattVariablen) {
    if (n == name) {
      v = wert;
      return;
    }
  }
  blattZustand().BlattVariablen.emplace_back(name, wert);
}

void BlattVariablenLeeren() {
  blattZustand().BlattVariablen.clear();
  blattZustand().BlattVariablen.emplace_back("x", 0);
}
