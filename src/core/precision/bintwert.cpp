// The term evaluator of the arbitrary-precision sheet. Terms are split as the Real engine
// splits them (last "+"/"-", then "*", "/", "^" at bracket depth 0), with these rules:
// a "+"/"-" right after an operator or "(" is the sign of the operand that follows; an
// empty operand or empty brackets is a syntax report; after a closing bracket a number,
// name or "(" multiplies (implicit multiplication), anything else is a report; 1,5E-4 is a
// number, e alone is Euler's number. Operand chains are evaluated as a loop, so a line
// of many summands needs no deep recursion, and sub-terms are views of one text.
#include "bintwert.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "bintfunktionen.h"
#include "bintintern.h"
#include "genauherkunft.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"

namespace {

// Typed terms decide the nesting; bound it instead of trusting the stack.
constexpr int kMaxTiefe = 1500;
// Window events run after this many sub-terms.
constexpr long kTermeJeNachricht = 64;

using Sicht = std::string_view;
using schranke::Art;

bint FestGanz(long long i) { return bint(mpz_class(static_cast<long>(i)), static_cast<long>(bintintern::Skala())); }
BintKnoten Exakt(bint b) { return {std::move(b), {}}; }
BintKnoten Ganz(long long i) { return Exakt(FestGanz(i)); }

// The sheet turns the bounds off for lines that cannot hold a function value.
bool Schranken() { return genauZustand().Schranken; }

BintKnoten Summe(const BintKnoten& a, const BintKnoten& b, bool minus) {
  bint s = minus ? BintSubtrahieren(a.wert, b.wert) : BintAddieren(a.wert, b.wert);
  if (!Schranken()) return Exakt(std::move(s));
  return {std::move(s), schranke::Summe(a.schranke, b.schranke)};
}
BintKnoten Produkt(const BintKnoten& a, const BintKnoten& b) {
  bint p = FestMultiplizieren(a.wert, b.wert);
  if (!Schranken()) return Exakt(std::move(p));
  Schranke s = schranke::Produkt(a.wert, a.schranke, b.wert, b.schranke);
  return {std::move(p), s};
}
BintKnoten Quotient(const BintKnoten& a, const BintKnoten& b) {
  bint q = FestDividieren(a.wert, b.wert);
  if (!Schranken()) return Exakt(std::move(q));
  Schranke s = schranke::Quotient(a.schranke, b.wert, b.schranke, q);
  return {std::move(q), s};
}
BintKnoten Potenz(const BintKnoten& b, const BintKnoten& e) {
  bint r = FestPotenz(b.wert, e.wert);
  if (!Schranken()) return Exakt(std::move(r));
  // FestPotenz accepted the exponent: its text is an integer, the nearest one.
  const long stellen = std::max(0, genauZustand().Nachkommastellen);
  mpz_class ganz = e.wert.m();
  if (e.wert.d >= stellen && e.wert.d - stellen < 12) {
    for (long i = stellen; i < e.wert.d; ++i) ganz *= 10;
  } else {
    ganz = bintintern::OhneStellen(e.wert, static_cast<unsigned long>(stellen));
  }
  const long long n = ganz.get_si();
  Schranke s = e.schranke.ungenau ? schranke::Ganzzahlig(e.schranke) : schranke::Potenz(b.wert, b.schranke, n);
  s.ungenau = s.ungenau || b.schranke.ungenau;
  return {std::move(r), s};
}
BintKnoten Funktion(Art art, const BintKnoten& x, bint r) {
  // Without bounds a function value is inexact by an unknown amount.
  if (!Schranken()) return {std::move(r), {true, HUGE_VAL}};
  Schranke s = schranke::Funktion(art, x.wert, x.schranke, r);
  return {std::move(r), s};
}

// Digits beyond the working places are dropped from a number text (one unit at most).
bool Abgeschnitten(Sicht t) {
  const std::size_t komma = t.find_first_of(",.");
  if (komma == Sicht::npos) return false;
  const std::size_t e = t.find_first_of("Ee", komma);
  const long bruch = static_cast<long>((e == Sicht::npos ? t.size() : e) - komma - 1);
  const long hoch = e == Sicht::npos ? 0 : std::atol(std::string(t.substr(e + 1)).c_str());
  return bruch - hoch > std::max(0, genauZustand().Nachkommastellen);
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
// Names may hold the sheet's x (0xFE) and the letters of CP1252 from 0xC0 on (ä, ö, ü, ß).
bool IstBuchstabe(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0xC0;
}
bool IstOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

Sicht Trimmen(Sicht t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

// Length of a number "12", "1,5", ",5", "1,5E-4", "2e10" at t[i], 0 if none. An "e" counts
// as the exponent only when a signed integer follows it.
std::size_t ZahlLaenge(Sicht t, std::size_t i) {
  std::size_t j = i;
  while (j < t.size() && IstZiffer(t[j])) ++j;
  if (j < t.size() && (t[j] == ',' || t[j] == '.')) {
    ++j;
    while (j < t.size() && IstZiffer(t[j])) ++j;
  }
  if (j == i || (j == i + 1 && !IstZiffer(t[i]))) return 0;
  if (j < t.size() && (t[j] == 'E' || t[j] == 'e')) {
    std::size_t k = j + 1;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    if (k < t.size() && IstZiffer(t[k])) {
      while (k < t.size() && IstZiffer(t[k])) ++k;
      j = k;
    }
  }
  return j;
}

// Implicit multiplication: "*" between a number or ")" and a following "(" or name, and
// between ")" and a following number. Names keep their digits ("x1"), numbers their
// exponent.
std::string MalEinfuegen(Sicht t) {
  std::string s;
  s.reserve(t.size() + t.size() / 4);
  std::size_t i = 0;
  char vorher = ' ';  // kind of the last token: 'z' number, 'n' name, ')' bracket, ' ' other
  while (i < t.size()) {
    const char c = t[i];
    if (vorher != 'n' && (IstZiffer(c) || ((c == ',' || c == '.') && i + 1 < t.size() && IstZiffer(t[i + 1])))) {
      std::size_t ende = ZahlLaenge(t, i);
      if (ende > i) {
        if (vorher == ')') s += '*';
        s.append(t.substr(i, ende - i));
        i = ende;
        vorher = 'z';
        continue;
      }
    }
    if (IstBuchstabe(c) && vorher != 'n') {
      if (vorher == 'z' || vorher == ')') s += '*';
      while (i < t.size() && (IstBuchstabe(t[i]) || IstZiffer(t[i]))) s += t[i++];
      vorher = 'n';
      continue;
    }
    if (c == '(' && (vorher == 'z' || vorher == ')')) s += '*';
    s += c;
    ++i;
    vorher = c == ')' ? ')' : ' ';
  }
  return s;
}

// A "+"/"-" at t[i] that joins two operands (not a sign, not an exponent's sign).
bool Verbindet(Sicht t, std::size_t i) {
  std::size_t j = i;
  while (j > 0 && t[j - 1] == ' ') --j;
  if (j == 0) return true;  // a leading sign: 0 - ...
  const char v = t[j - 1];
  if (IstOperator(v) || v == '(') return false;
  if ((v == 'E' || v == 'e') && j >= 2 && i + 1 < t.size() && IstZiffer(t[i + 1])) {
    // 1,5E-4: the sign belongs to the number when a number ends right before the E.
    std::size_t k = j - 1;
    while (k > 0 && (IstZiffer(t[k - 1]) || t[k - 1] == ',' || t[k - 1] == '.')) --k;
    if (k < j - 1 && (k == 0 || !IstBuchstabe(t[k - 1])) && ZahlLaenge(t, k) > j - 1) return false;
  }
  return true;
}

class Auswerter {
public:
  explicit Auswerter(const std::string& text) : text_(text), partner_(text.size(), kKeiner) {
    std::vector<std::size_t> offen;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '(') {
        offen.push_back(i);
      } else if (text[i] == ')' && !offen.empty()) {
        partner_[offen.back()] = i;
        offen.pop_back();
      }
    }
  }
  BintKnoten Wert(Sicht eingabe, int tiefe);

private:
  static constexpr std::size_t kKeiner = static_cast<std::size_t>(-1);
  const std::string& text_;
  // For each "(" of the text the position of its ")": a bracketed sub-term is found
  // without scanning it, so deep nesting costs no more than its length.
  std::vector<std::size_t> partner_;
  long aufrufe_ = 0;

  // t = "( ... )" with the first bracket closed by the last.
  bool Geklammert(Sicht t) const {
    const std::size_t a = static_cast<std::size_t>(t.data() - text_.data());
    return t.size() >= 2 && t.front() == '(' && partner_[a] == a + t.size() - 1;
  }

  void Syntaxfehler(Sicht t) { oberflaeche().Hinweis("Syntaxf. in " + std::string(t)); }
  static BintKnoten Variable(const std::string& name) {
    BintKnoten k{BintParameterWert(name), {}};
    HerkunftLesen(name, k.wert, k.schranke);
    return k;
  }
  bool Kette(Sicht t, char op, int tiefe, BintKnoten& r);
  bool Aufruf(Sicht name, Sicht argument, int tiefe, BintKnoten& r);
  BintKnoten Einzeln(Sicht t, int tiefe);
};

// Splits t at every top-level occurrence of op (for "+", the joining "+" and "-"),
// evaluates the operands from right to left and combines them from left to right.
bool Auswerter::Kette(Sicht t, char op, int tiefe, BintKnoten& r) {
  std::vector<std::size_t> stellen;
  int klammer = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(') ++klammer;
    else if (c == ')') --klammer;
    else if (klammer == 0 && (op == '+' ? (c == '+' || c == '-') && Verbindet(t, i) : c == op)) stellen.push_back(i);
  }
  if (stellen.empty()) return false;
  std::vector<BintKnoten> werte(stellen.size() + 1);
  for (std::size_t k = stellen.size() + 1; k-- > 0;) {
    const std::size_t von = k == 0 ? 0 : stellen[k - 1] + 1;
    const std::size_t bis = k == stellen.size() ? t.size() : stellen[k];
    const Sicht teil = Trimmen(t.substr(von, bis - von));
    if (teil.empty()) {
      // Only a leading sign has nothing before it.
      if (k == 0 && op == '+') continue;
      Syntaxfehler(t);
      r = Ganz(0);
      return true;
    }
    werte[k] = Wert(teil, tiefe);
  }
  r = werte[0];
  for (std::size_t k = 1; k < werte.size(); ++k) {
    switch (op) {
      case '+': r = Summe(r, werte[k], t[stellen[k - 1]] == '-'); break;
      case '*': r = Produkt(r, werte[k]); break;
      case '/': r = Quotient(r, werte[k]); break;
      default: r = Potenz(r, werte[k]); break;
    }
  }
  return true;
}

// A parameter of nue, Bin and BiS with its bound (the default is created first).
BintKnoten Parameter(const std::string& name, const std::string& vorgabe) {
  BintKnoten k{BintParameterMitVorgabe(name, vorgabe), {}};
  HerkunftLesen(name, k.wert, k.schranke);
  return k;
}

// Bin(k); 0 outside 0 <= k <= n (an impossible event). n over k is an exact integer.
BintKnoten Binomial(const BintKnoten& n, const BintKnoten& p, long long k) {
  const long long nn = BintGanzzahl(n.wert);
  if (k < 0 || k > nn) return Ganz(0);
  const BintKnoten q = Summe(Ganz(1), p, true);
  BintKnoten r = Produkt(Produkt(Exakt(BintNUeberK(nn, k)), Potenz(p, Ganz(k))), Potenz(q, Ganz(nn - k)));
  r.schranke = schranke::Summe(r.schranke, schranke::Ganzzahlig(n.schranke));
  return r;
}

// A known function applied to its argument (the text inside the brackets).
bool Auswerter::Aufruf(Sicht name, Sicht argument, int tiefe, BintKnoten& r) {
  const auto arg = [&] { return Wert(argument, tiefe); };
  // An integer read from an inexact value may be the wrong one: no bound.
  const auto ganzzahl = [](const BintKnoten& k, Schranke& s) {
    s = schranke::Summe(s, schranke::Ganzzahlig(k.schranke));
    return BintGanzzahl(k.wert);
  };
  if (name == "abs") {
    r = arg();
    r.wert = Betrag(r.wert);
  } else if (name == "fak") {
    Schranke s;
    const long long n = ganzzahl(arg(), s);
    r = {FestFakultaet(n), s};
  } else if (name == "nue") {
    Schranke s;
    const long long n = ganzzahl(Parameter("n", "49"), s);
    const long long k = ganzzahl(arg(), s);
    r = {k < 0 ? FestGanz(0) : BintNUeberK(n, k), s};
  } else if (name == "Bin") {
    const BintKnoten n = Parameter("n", "49");
    const BintKnoten p = Parameter("p", "1/6");
    Schranke s;
    const long long k = ganzzahl(arg(), s);
    r = Binomial(n, p, k);
    r.schranke = schranke::Summe(r.schranke, s);
  } else if (name == "BiS") {
    const BintKnoten p = Parameter("p", "1/6");
    const BintKnoten n = Parameter("n", "50");
    Schranke s;
    const long long k = ganzzahl(arg(), s);
    r = Ganz(0);
    for (long long i = 0; i <= k; ++i) {
      if (genauZustand().AbbruchGewuenscht) {
        r = Ganz(0);
        break;
      }
      oberflaeche().Nachrichten();
      oberflaeche().FensterTitel("Rechenblatt rechnet eine Summe");
      r = Summe(r, Binomial(n, p, i), false);
    }
    r.schranke = schranke::Summe(r.schranke, s);
  } else if (name == "sqrt" || name == "wurzel") {
    const BintKnoten x = arg();
    bint w = FestWurzel(x.wert);
    r = {std::move(w), Schranken() ? schranke::Wurzel(x.wert, x.schranke) : Schranke{}};
  }
  // The sheet turns every x into 0xFE, also the one of exp.
  else if (name == "exp" || name == "e\xFEp") {
    const BintKnoten x = arg();
    r = Funktion(Art::Exp, x, FestExp(x.wert));
  } else if (name == "ln") {
    const BintKnoten x = arg();
    r = Funktion(Art::Ln, x, FestLn(x.wert));
  } else if (name == "sin" || name == "cos" || name == "tan") {
    // "sin(30°)": the degrees themselves reach the function.
    const bool grad = argument.back() == '\xB0';
    const BintKnoten x = grad ? Wert(argument.substr(0, argument.size() - 1), tiefe) : arg();
    if (name == "tan") r = Funktion(Art::Tan, x, FestTan(x.wert, grad));
    else r = Funktion(Art::SinCos, x, name == "sin" ? FestSin(x.wert, grad) : FestCos(x.wert, grad));
  } else if (name == "arctan" || name == "atn") {
    const BintKnoten x = arg();
    r = Funktion(Art::Arctan, x, FestArctan(x.wert));
  } else {
    return false;
  }
  return true;
}

BintKnoten Auswerter::Einzeln(Sicht t, int tiefe) {
  if (t.front() == '(') {
    // Geklammert() took "( ... )": what is left has text after its closing bracket, or none.
    Syntaxfehler(t);
    return Ganz(0);
  }
  if (IstBuchstabe(t.front())) {
    std::size_t n = 0;
    while (n < t.size() && (IstBuchstabe(t[n]) || IstZiffer(t[n]))) ++n;
    const Sicht name = t.substr(0, n);
    const std::size_t klammer = static_cast<std::size_t>(t.data() - text_.data()) + n;
    if (n < t.size() && t[n] == '(' && partner_[klammer] == klammer + (t.size() - n) - 1) {
      const std::string s(name);
      const Sicht argument = Trimmen(t.substr(n + 1, t.size() - n - 2));
      BintKnoten r;
      if (argument.empty()) {
        Syntaxfehler(t);
        return Ganz(0);
      }
      // A variable before a bracket multiplies it.
      if (IstParameter(s)) return Produkt(Variable(s), Wert(t.substr(n), tiefe));
      if (Aufruf(name, argument, tiefe, r)) return r;
      throw BintUnbekannt("Unbekannte Funktion " + s);
    }
    if (n == t.size()) {
      const std::string s(name);
      if (IstParameter(s)) return Variable(s);
      const BintKnoten keins;
      if (s == "e") return Funktion(Art::Konstante, keins, FestE());
      if (s == "Pi" || s == "pi") return Funktion(Art::Konstante, keins, FestPi());
    }
  }
  try {
    BintKnoten k = Exakt(ZahlZuBint(std::string(t)));
    if (Schranken() && Abgeschnitten(t)) k.schranke.log2 = schranke::Einheit();
    return k;
  } catch (const BintZuGross&) {
    throw;
  } catch (const BintFehler&) {
    Syntaxfehler(t);
    return Ganz(0);
  }
}

BintKnoten Auswerter::Wert(Sicht eingabe, int tiefe) {
  GenauZustand& z = genauZustand();
  if (z.AbbruchGewuenscht) return Ganz(0);
  if (++tiefe > kMaxTiefe) throw BintZuTief("Term zu lang/zu tief verschachtelt");
  if (++aufrufe_ % kTermeJeNachricht == 0) oberflaeche().Nachrichten();
  Sicht t = Trimmen(eingabe);
  if (t.empty()) return Ganz(0);
  if (Geklammert(t)) {
    const Sicht innen = Trimmen(t.substr(1, t.size() - 2));
    if (innen.empty()) {
      Syntaxfehler(t);
      return Ganz(0);
    }
    return Wert(innen, tiefe);
  }
  BintKnoten r;
  for (char op : {'+', '*', '/', '^'})
    if (Kette(t, op, tiefe, r)) return r;
  return Einzeln(t, tiefe);
}

// Nesting of brackets, measured before anything is evaluated.
int Klammertiefe(const std::string& t) {
  int tiefe = 0, hoechste = 0;
  for (char c : t) {
    if (c == '(') hoechste = std::max(hoechste, ++tiefe);
    else if (c == ')') --tiefe;
  }
  return hoechste;
}

}  // namespace

bint ZahlZuBint(const std::string& text) {
  const std::size_t e = text.find_first_of("Ee");
  if (e == std::string::npos) return TextZuBint(text);
  // mantissa * 10^n: the mantissa's digits M with f fraction digits are M * 10^(places + n - f)
  // in raw units; digits below the places are dropped, as for every number text.
  const std::string mantisse = text.substr(0, e), hoch = text.substr(e + 1);
  const std::size_t i = (!hoch.empty() && (hoch[0] == '+' || hoch[0] == '-')) ? 1 : 0;
  bool gut = !mantisse.empty() && i < hoch.size() && hoch.size() - i <= 9;
  for (std::size_t j = i; gut && j < hoch.size(); ++j) gut = IstZiffer(hoch[j]);
  std::string ziffern;
  long bruch = 0;
  bool komma = false;
  for (char c : mantisse) {
    if (IstZiffer(c)) {
      ziffern += c;
      bruch += komma;
    } else if ((c == ',' || c == '.') && !komma) {
      komma = true;
    } else {
      gut = false;
    }
  }
  if (!gut || ziffern.empty()) throw BintFehler("'" + text + "' ist keine gültige Zahl"_cp);
  const long n = std::atol(hoch.c_str());
  GenauZustand& z = genauZustand();
  if (n > z.MaxStellen + static_cast<long>(ziffern.size())) bintintern::ZuGross(static_cast<double>(n));
  const long verschiebung = std::max(0, z.Nachkommastellen) + n - bruch;
  bint b = ZiffernZuBint(ziffern);
  if (IstNull(b)) return b;
  if (verschiebung >= 0) {
    b.d += verschiebung;
    return b;
  }
  mpz_class r = bintintern::Roh(b);
  if (static_cast<double>(-verschiebung) > static_cast<double>(ziffern.size()) + 1) return {};
  mpz_tdiv_q(r.get_mpz_t(), r.get_mpz_t(), bintintern::Zehnhoch(static_cast<unsigned long>(-verschiebung)).get_mpz_t());
  return bint(std::move(r), 0);
}

bint BintWert(const std::string& term) { return BintWertMitSchranke(term).wert; }

BintKnoten BintWertMitSchranke(const std::string& term) {
  if (genauZustand().AbbruchGewuenscht) return Ganz(0);
  oberflaeche().Nachrichten();
  std::string t = term;
  // Degrees as the Real engine reads them (x° is x*Pi/180), except where a lone number or
  // name in degrees is the whole argument of sin, cos or tan: there they reach it exactly.
  for (std::size_t p = t.find('\xB0'); p != std::string::npos; p = t.find('\xB0', p)) {
    std::size_t a = p;
    while (a > 0 && (IstZiffer(t[a - 1]) || IstBuchstabe(t[a - 1]) || t[a - 1] == ',' || t[a - 1] == '.' || t[a - 1] == ' ')) --a;
    const bool allein = a < p && a >= 4 && t[a - 1] == '(' && p + 1 < t.size() && t[p + 1] == ')' &&
                        (t.compare(a - 4, 3, "sin") == 0 || t.compare(a - 4, 3, "cos") == 0 || t.compare(a - 4, 3, "tan") == 0);
    if (allein) {
      ++p;
    } else {
      t.replace(p, 1, "*Pi/180");
      p += 7;
    }
  }
  if (Klammertiefe(t) > kMaxTiefe) throw BintZuTief("Term zu lang/zu tief verschachtelt");
  t = MalEinfuegen(t);
  Auswerter a(t);
  return a.Wert(t, 0);
}

bint BintParameterWert(const std::string& name) {
  const std::string& liste = termZustand().Parameterliste();
  // The leading space keeps a search for n from matching inside "xn=". The first hit wins.
  std::string muster = " " + name + "=";
  std::size_t p = liste.find(muster);
  if (p == std::string::npos) return TextZuBint("");
  std::size_t anfang = p + muster.size();
  std::size_t ende = liste.find(' ', anfang);
  return TextZuBint(liste.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
}

bint BintParameterMitVorgabe(const std::string& name, const std::string& vorgabe) {
  if (!IstParameter(name)) {
    // BintParameterWert reads numbers, not terms, so a default such as 1/6 must be stored
    // evaluated.
    bint v = BintWert(vorgabe);
    termZustand().ParameterlisteSetzen("  " + name + "=" + BintText(v) + "  " + termZustand().Parameterliste() + " ");
    oberflaeche().Hinweis("Neuen Parameter gesetzt:" + name + "=" + vorgabe);
  }
  return BintParameterWert(name);
}

long long BintGanzzahl(const bint& b) {
  const std::string t = BintText(b);
  const std::optional<long long> n = bintintern::Int32AusText(t);
  if (!n) oberflaeche().Hinweis("Fehler bei Parameter " + t);
  return n.value_or(0);
}

bint BintNUeberK(long long n, long long k) {
  bint c = FestGanz(1);
  for (long long i = 0; i < k; ++i) {
    if (bintintern::Unterbrechen()) break;
    // Multiplying first keeps each division exact: for n = 49, k = 2, c goes 1, 49, then 49*48/2 =
    // 1176.
    c = FestDividieren(FestMultiplizieren(c, FestGanz(n - i)), FestGanz(i + 1));
  }
  return c;
}
