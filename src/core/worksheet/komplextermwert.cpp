/*
 * Evaluates a complex term directly on its text and writes complex values back as text.
 * KomplexTermWert splits at the loosest operator outside brackets and calls itself for the
 * operands; what has no operator left is a bracket, a function, a variable or, last, a number for
 * KomplexZahl. Terms must pass KomplexVorbereitung first, since an "i" left in a function name
 * would be read as the imaginary unit. For the way back, KomplexText builds the Cartesian and
 * polar value and KomplexTermZumWert the closed form, both looking up terms while a
 * KomplexerTermSpeicher is alive.
 */
#include "komplextermwert.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "blattfunktionen.h"
#include "blattzustand.h"
#include "blatttermwert.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "rechenblatt.h"
#include "termspeicher.h"
#include "termsuche.h"

// Sub-terms without the imaginary unit go to BlattTermWert, which shares the sheet's
// depth and work counters: a whole complex term is bounded like one real term.

namespace {

constexpr int maxTiefe = 1500;
// Loosest binding first, as KomplexTermWert tries them in this order. Taking "+" before "-" and
// "*" before "/" is harmless: a-b+c splits into (a-b)+c, and a*b/c into a*(b/c).
constexpr char Operatoren[] = "+-*/^";

std::string Getrimmt(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void AllesErsetzen(std::string& s, const std::string& von, const std::string& nach) {
  // The search resumes behind the inserted text, so a replacement is never replaced again.
  for (size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + nach.size())) s.replace(p, von.size(), nach);
}

// Guards one level of recursion. The outermost level also resets the work counter, so the budget
// applies to a whole term.
struct Tiefe {
  Tiefe() {
    auto& z = blattZustand();
    if (z.tiefe == 0) z.aufwand = 0;
    if (++z.tiefe > maxTiefe) {
      // The destructor does not run for a constructor that throws, so the level is given back
      // here.
      --z.tiefe;
      throw BlattAufwandFehler("Term zu tief geschachtelt"_cp);
    }
  }
  ~Tiefe() { --blattZustand().tiefe; }
  Tiefe(const Tiefe&) = delete;
  Tiefe& operator=(const Tiefe&) = delete;
};

Komplex Verknuepfen(char op, Komplex l, Komplex r) {
  switch (op) {
    case '+': return KomplexPlus(l, r);
    case '-': return KomplexMinus(l, r);
    case '*': return KomplexMal(l, r);
    case '/': return KomplexGeteilt(l, r);
    default: return KomplexHoch(l, r);
  }
}

// "+" or "-" right after an operator, "(" or the "E" of an exponent: the sign of what follows.
bool Vorzeichen(const std::string& s, size_t k) {
  // A sign at the very start is not treated as one here: it counts as an operator with an empty
  // left side, so "-a*b" becomes 0-(a*b) and "-2^2" gives -4.
  if (k == 0 || (s[k] != '+' && s[k] != '-')) return false;
  const char v = s[k - 1];
  // The test for 0 is needed because strchr also finds the terminating zero of the list.
  if (v == '(' || v == ':' || (v != 0 && std::strchr(Operatoren, v))) return true;
  return (v == 'E' || v == 'e') && IstExponent(s, 0, s.size(), k - 1);
}

// Positions of op outside brackets, counting depth from the right end as the sheet
// does; the final count tells whether the brackets balance.
std::vector<size_t> Stellen(const std::string& s, char op, int& tiefe) {
  // The positions come out from right to left: "8-3-2" gives {3,1}, so front() is the rightmost
  // operator and back() the leftmost. The caller relies on this order.
  std::vector<size_t> stellen;
  tiefe = 0;
  for (size_t k = s.size(); k-- > 0;) {
    if (s[k] == ')') ++tiefe;
    else if (s[k] == '(') --tiefe;
    else if (s[k] == op && tiefe == 0 && !Vorzeichen(s, k)) stellen.push_back(k);
  }
  return stellen;
}

bool Leer(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

Komplex Syntaxfehler(const std::string& s) {
  BlattFehler("Syntaxfehler in " + s);
  return {};
}

std::string Zahl(Real v) { return Ergebnistext(v); }

// Formatted with 20 decimals and the sheet's decimal comma.
std::string Lang(Real v) {
  std::string s = FormatFloat("0.####################", v);
  for (char& c : s)
    if (c == Dezimalzeichen()) c = ',';
  return s;
}

// A sign inside a bracket or an exponent counts too; at worst that costs a redundant pair of
// brackets.
bool MitVorzeichen(const std::string& t) { return t.find_first_of("+-") != std::string::npos; }
std::string Geklammert(const std::string& t) { return MitVorzeichen(t) ? "(" + t + ")" : t; }

}  // namespace

std::string KomplexVorbereitung(const std::string& rechnung) {
  std::string s = Getrimmt(rechnung);
  // The "|" hides the letter i of these names from KomplexZahl, which looks for the imaginary
  // unit. The function table and the rewritten cis below use the same spelling.
  AllesErsetzen(s, "sin(", "s|n(");
  AllesErsetzen(s, "si_(", "s|_(");
  AllesErsetzen(s, "cis(", "c|s(");
  AllesErsetzen(s, "Pi", "P|");
  return s;
}

Komplex KomplexTermWert(const std::string& term) {
  Tiefe tiefe;
  // A level scans its whole text, so the charge grows with the length.
  BlattAufwand(1 + static_cast<std::int64_t>(term.size()));
  std::string s = Getrimmt(term);
  if (s.empty()) return {};
  // The first ")" must be the last character, so a product such as cis(30°)*cis(60°) is not caught
  // here; it is split at "*" first and its factors come back one by one. cis(30°) turns into
  // cos(30°)+i*sin(30°).
  if (s.starts_with("c|s(") && s.find(')') == s.size() - 1) {
    std::string x = s.substr(4, s.size() - 5);
    s = "cos(" + x + ")+i*s|n(" + x + ")";
  }
  for (const char* op = Operatoren; *op; ++op) {
    int klammern;
    std::vector<size_t> stellen = Stellen(s, *op, klammern);
    if (stellen.empty()) {
      // The bracket count is the same for all operators, so it is reported only in the last pass,
      // when nothing could be split.
      if (*op == '^' && klammern != 0)
        oberflaeche().Meldung(s + "|" + std::to_string(klammern) + " Klammern zu viel!");
      continue;
    }
    // Splitting at the rightmost operator again and again is a walk from the left. Only a
    // sign may stand without a left operand; no operator without a right one.
    size_t anfang = stellen.back();
    if ((*op != '+' && *op != '-' && Leer(s.substr(0, anfang))) || Leer(s.substr(stellen.front() + 1)))
      return Syntaxfehler(s);
    for (size_t k = stellen.size(); k-- > 1;)
      if (Leer(s.substr(stellen[k] + 1, stellen[k - 1] - stellen[k] - 1))) return Syntaxfehler(s);
    // An empty left side evaluates to 0, which makes a leading sign work as 0-a.
    Komplex wert = KomplexTermWert(s.substr(0, anfang));
    // Folds from left to right: "8-3-2" starts with 8, gives 5, then 3. Powers group the same way,
    // so 2^3^2 is (2^3)^2=64.
    for (size_t k = stellen.size(); k-- > 0;) {
      size_t ende = k > 0 ? stellen[k - 1] : s.size();
      wert = Verknuepfen(*op, wert, KomplexTermWert(s.substr(stellen[k] + 1, ende - stellen[k] - 1)));
    }
    return wert;
  }
  if (s[0] == '(') {
    if (s.back() != ')') {
      BlattFehler("\")\"-Klammer zu wenig");
      return s.size() >= 2 ? KomplexTermWert(s.substr(1, s.size() - 2)) : Komplex{};
    }
    if (s.size() < 2 || Leer(s.substr(1, s.size() - 2))) return Syntaxfehler(s);  // "()"
    return KomplexTermWert(s.substr(1, s.size() - 2));
  }
  struct Eintrag {
    const char* name;
    Komplex (*f)(Komplex);
  };
  static const Eintrag funktionen[] = {
      {"abs(", KomplexAbs}, {"que(", KomplexQue}, {"cbrt(", KomplexCbrt},   {"sqrt(", KomplexSqrt},
      {"exp(", KomplexExp}, {"s|n(", KomplexSin}, {"cos(", KomplexCos},     {"tan(", KomplexTan},
      {"arctan(", KomplexArctan},                 {"ln(", KomplexLn},     {"wurzel(", KomplexSqrt},
  };
  for (const auto& f : funktionen) {
    size_t n = std::strlen(f.name);
    if (!s.starts_with(f.name)) continue;
    // The size test covers a bare "ln(", for which the length would otherwise wrap below zero.
    std::string argument = s.size() > n ? s.substr(n, s.size() - 1 - n) : std::string();
    if (Leer(argument)) return Syntaxfehler(s);  // "sqrt()"
    return f.f(KomplexTermWert(argument));
  }
  Komplex v;
  // Names come before numbers, so a variable with an "i" in its name is not mistaken for an
  // imaginary number.
  if (KomplexVariableSuchen(s, v)) return v;
  return KomplexZahl(s);
}

Komplex KomplexZahl(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == ' ') continue;
    s += (c == 'j' || c == 'I') ? 'i' : c;
  }
  size_t i = s.find('i');
  // Without an imaginary unit the text is a purely real term.
  if (i == std::string::npos) return {BlattTermWert(s), 0};
  if (s == "i") return {0, 1};
  // The unit has to be the last character: "3i" gives (0, 3) and "2+3i" gives (2, 3), while "i3"
  // is reported as an error.
  if (i + 1 == s.size()) {
    std::string rest = s.substr(0, i);
    // The first sign that is no exponent's ("1E-3i" is 0,001i).
    auto zeichen = [&](char c) {
      size_t p = rest.find(c);
      while (p != std::string::npos && p > 0 && IstExponent(rest, 0, rest.size(), p - 1)) p = rest.find(c, p + 1);
      return p;
    };
    if (size_t p = zeichen('+'); p != std::string::npos)
      return {BlattTermWert(rest.substr(0, p)), BlattTermWert(rest.substr(p + 1))};
    if (size_t p = zeichen('-'); p != std::string::npos)
      return {BlattTermWert(rest.substr(0, p)), -BlattTermWert(rest.substr(p + 1))};
    return {0, BlattTermWert(rest)};
  }
  BlattFehler(s);
  return {};
}

Komplex KomplexZuweisung(const std::string& zeile) {
  return Zuweisen<Komplex>(zeile, KomplexTermWert, KomplexVariableSetzen);
}

std::string KomplexText(Komplex z) {
  const bool reNull = std::fabs(z.re) < KomplexNull;
  const bool imNull = std::fabs(z.im) < KomplexNull;
  if (reNull && imNull) return "0";
  if (imNull) return Zahl(z.re);
  Real b = std::fabs(z.im);
  // A coefficient of 1 is left out, so the text reads "i" and not "1i".
  std::string koeffizient = std::fabs(b - 1) < KomplexNull ? std::string() : Zahl(b);
  std::string t;
  if (reNull)
    t = (z.im < 0 ? "-" : "") + koeffizient + "i";
  else
    t = Zahl(z.re) + (z.im < 0 ? "-" : "+") + koeffizient + "i";
  // |im| above the threshold here, so the polar form follows.
  KomplexerTermSpeicher speicher;
  Real r = KomplexBetrag(z);
  std::string rText = TermZumWert(r, false);
  if (rText.empty()) rText = Zahl(r);
  Real winkel;
  // On the imaginary axis the angle is set directly, so a tiny real part cannot disturb it.
  if (reNull) {
    winkel = z.im < 0 ? 270 : 90;
  } else {
    winkel = std::atan2(z.im, z.re) * 180 / 3.14159265358979323846264338327950288L;
    // atan2 gives -180° to 180°, the sheet shows 0° to 360°: 1-i comes out at -45° and is written
    // as 315°.
    if (winkel < 0) winkel += 360;
  }
  std::string w = FormatFloat("0.##", winkel);
  for (char& c : w)
    if (c == Dezimalzeichen()) c = ',';
  std::string polar = "cis(" + w + "\xB0)";
  // A sum as radius is bracketed, else "*cis" would bind to its last term only.
  return t + "=" + (rText == "1" ? polar : Geklammert(rText) + "*" + polar);
}

std::string KomplexTermZumWert(Komplex z) {
  KomplexerTermSpeicher speicher;
  std::string a = TermZumWert(z.re, false);
  std::string b = TermZumWert(std::fabs(z.im), false);
  if (std::fabs(z.im) < KomplexNull) return TermZumWert(z.re, false);
  // One known part is enough for a form; the other is then written as a decimal number. If neither
  // is known, the result is empty.
  if (a.empty() && b.empty()) return {};
  if (a.empty()) a = Lang(z.re);
  bool bZahl = b.empty();
  // Here b takes the signed value, whereas a closed form stands for the size only. That is why the
  // cases below ask bZahl before they add a minus.
  if (bZahl) b = Lang(z.im);
  // A number stands for itself and brings its own sign.
  if (a == "0") return bZahl ? b + "*i" : std::string(z.im < 0 ? "-" : "") + Geklammert(b) + "*i";
  // A negative number becomes "+(-0,37)*i", while a sum such as 1+sqrt(2) with a negative
  // imaginary part becomes "-(1+sqrt(2))*i", so the sign covers the whole sum.
  if (MitVorzeichen(b)) return Geklammert(a) + ((bZahl || z.im > 0) ? "+(" : "-(") + b + ")*i";
  return Geklammert(a) + (z.im < 0 ? "-" : "+") + (b == "1" ? "" : b) + "i";
}
