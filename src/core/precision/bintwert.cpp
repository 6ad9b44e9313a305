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

bint FestGanz(long long i) { return bint(mpz_class(static_cast<long>(i)), static_cast<long>(bintintern::Skala())); }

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
  bint Wert(Sicht eingabe, int tiefe);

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
  bool Kette(Sicht t, char op, int tiefe, bint& r);
  bool Aufruf(Sicht name, Sicht argument, int tiefe, bint& r);
  bint Einzeln(Sicht t, int tiefe);
};

// Splits t at every top-level occurrence of op (for "+", the joining "+" and "-"),
// evaluates the operands from right to left and combines them from left to right.
bool Auswerter::Kette(Sicht t, char op, int tiefe, bint& r) {
  std::vector<std::size_t> stellen;
  int klammer = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(') ++klammer;
    else if (c == ')') --klammer;
    else if (klammer == 0 && (op == '+' ? (c == '+' || c == '-') && Verbindet(t, i) : c == op)) stellen.push_back(i);
  }
  if (stellen.empty()) return false;
  std::vector<bint> werte(stellen.size() + 1);
  for (std::size_t k = stellen.size() + 1; k-- > 0;) {
    const std::size_t von = k == 0 ? 0 : stellen[k - 1] + 1;
    const std::size_t bis = k == stellen.size() ? t.size() : stellen[k];
    const Sicht teil = Trimmen(t.substr(von, bis - von));
    if (teil.empty()) {
      // Only a leading sign has nothing before it.
      if (k == 0 && op == '+') continue;
      Syntaxfehler(t);
      r = FestGanz(0);
      return true;
    }
    werte[k] = Wert(teil, tiefe);
  }
  r = werte[0];
  for (std::size_t k = 1; k < werte.size(); ++k) {
    switch (op) {
      case '+': r = t[stellen[k - 1]] == '+' ? BintAddieren(r, werte[k]) : BintSubtrahieren(r, werte[k]); break;
      case '*': r = FestMultiplizieren(r, werte[k]); break;
      case '/': r = FestDividieren(r, werte[k]); break;
      default: r = FestPotenz(r, werte[k]); break;
    }
  }
  return true;
}

// Bin(k); 0 outside 0 <= k <= n (an impossible event).
bint Binomial(const bint& n, const bint& p, long long k) {
  const long long nn = BintGanzzahl(n);
  if (k < 0 || k > nn) return FestGanz(0);
  bint q = BintSubtrahieren(FestGanz(1), p);
  return FestMultiplizieren(FestMultiplizieren(BintNUeberK(nn, k), FestPotenz(p, FestGanz(k))),
                            FestPotenz(q, FestGanz(nn - k)));
}

// A known function applied to its argument (the text inside the brackets).
bool Auswerter::Aufruf(Sicht name, Sicht argument, int tiefe, bint& r) {
  const auto arg = [&] { return Wert(argument, tiefe); };
  if (name == "abs") r = Betrag(arg());
  else if (name == "fak") r = FestFakultaet(BintGanzzahl(arg()));
  else if (name == "nue") {
    long long n = BintGanzzahl(BintParameterMitVorgabe("n", "49"));
    long long k = BintGanzzahl(arg());
    r = k < 0 ? FestGanz(0) : BintNUeberK(n, k);
  } else if (name == "Bin") {
    bint n = BintParameterMitVorgabe("n", "49");
    bint p = BintParameterMitVorgabe("p", "1/6");
    r = Binomial(n, p, BintGanzzahl(arg()));
  } else if (name == "BiS") {
    bint p = BintParameterMitVorgabe("p", "1/6");
    bint n = BintParameterMitVorgabe("n", "50");
    long long k = BintGanzzahl(arg());
    r = FestGanz(0);
    for (long long i = 0; i <= k; ++i) {
      if (genauZustand().AbbruchGewuenscht) {
        r = FestGanz(0);
        break;
      }
      oberflaeche().Nachrichten();
      oberflaeche().FensterTitel("Rechenblatt rechnet eine Summe");
      r = BintAddieren(r, Binomial(n, p, i));
    }
  } else if (name == "sqrt" || name == "wurzel") r = FestWurzel(arg());
  // The sheet turns every x into 0xFE, also the one of exp.
  else if (name == "exp" || name == "e\xFEp") r = FestExp(arg());
  else if (name == "ln") r = FestLn(arg());
  else if (name == "sin" || name == "cos" || name == "tan") {
    // "sin(30°)": the degrees themselves reach the function.
    const bool grad = argument.back() == '\xB0';
    const bint x = grad ? Wert(argument.substr(0, argument.size() - 1), tiefe) : arg();
    r = name == "sin" ? FestSin(x, grad) : name == "cos" ? FestCos(x, grad) : FestTan(x, grad);
  }
  else if (name == "arctan" || name == "atn") r = FestArctan(arg());
  else return false;
  return true;
}

bint Auswerter::Einzeln(Sicht t, int tiefe) {
  if (t.front() == '(') {
    // Geklammert() took "( ... )": what is left has text after its closing bracket, or none.
    Syntaxfehler(t);
    return FestGanz(0);
  }
  if (IstBuchstabe(t.front())) {
    std::size_t n = 0;
    while (n < t.size() && (IstBuchstabe(t[n]) || IstZiffer(t[n]))) ++n;
    const Sicht name = t.substr(0, n);
    const std::size_t klammer = static_cast<std::size_t>(t.data() - text_.data()) + n;
    if (n < t.size() && t[n] == '(' && partner_[klammer] == klammer + (t.size() - n) - 1) {
      const std::string s(name);
      const Sicht argument = Trimmen(t.substr(n + 1, t.size() - n - 2));
      bint r;
      if (argument.empty()) {
        Syntaxfehler(t);
        return FestGanz(0);
      }
      // A variable before a bracket multiplies it.
      if (IstParameter(s)) return FestMultiplizieren(BintParameterWert(s), Wert(t.substr(n), tiefe));
      if (Aufruf(name, argument, tiefe, r)) return r;
      throw BintUnbekannt("Unbekannte Funktion " + s);
    }
    if (n == t.size()) {
      const std::string s(name);
      if (IstParameter(s)) return BintParameterWert(s);
      if (s == "e") return FestE();
      if (s == "Pi" || s == "pi") return FestPi();
    }
  }
  try {
    return ZahlZuBint(std::string(t));
  } catch (const BintZuGross&) {
    throw;
  } catch (const BintFehler&) {
    Syntaxfehler(t);
    return FestGanz(0);
  }
}

bint Auswerter::Wert(Sicht eingabe, int tiefe) {
  GenauZustand& z = genauZustand();
  if (z.AbbruchGewuenscht) return FestGanz(0);
  if (++tiefe > kMaxTiefe) throw BintZuTief("Term zu lang/zu tief verschachtelt");
  if (++aufrufe_ % kTermeJeNachricht == 0) oberflaeche().Nachrichten();
  Sicht t = Trimmen(eingabe);
  if (t.empty()) return FestGanz(0);
  if (Geklammert(t)) {
    const Sicht innen = Trimmen(t.substr(1, t.size() - 2));
    if (innen.empty()) {
      Syntaxfehler(t);
      return FestGanz(0);
    }
    return Wert(innen, tiefe);
  }
  bint r;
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

bint BintWert(const std::string& term) {
  if (genauZustand().AbbruchGewuenscht) return FestGanz(0);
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
  std::string muster = " " + name + "=";
  std::size_t p = liste.find(muster);
  if (p == std::string::npos) return TextZuBint("");
  std::size_t anfang = p + muster.size();
  std::size_t ende = liste.find(' ', anfang);
  return TextZuBint(liste.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
}

bint BintParameterMitVorgabe(const std::string& name, const std::string& vorgabe) {
  if (!IstParameter(name)) {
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
    c = FestDividieren(FestMultiplizieren(c, FestGanz(n - i)), FestGanz(i + 1));
  }
  return c;
}
