/*
 * Evaluates a typed term by recursion on its text: Wert splits it at an operator outside brackets,
 * evaluates both sides and joins them with the fixed-point routines. Text without such an operator
 * is tried as a function, a bracket, a parameter and finally a number. Parameters are kept as text
 * in Parameterliste, which evaluation itself may extend with defaults. Once AbbruchGewuenscht is
 * set, subterms still to be evaluated count as 0, so the result no longer means anything.
 */
#include "bintwert.h"

#include <cstdlib>

#include "bintintern.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/termvorbereitung.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"

namespace {

// Typed terms decide the nesting; bound it instead of trusting the stack.
constexpr int kMaxTiefe = 1500;

// The integer i at the working precision.
bint FestGanz(long long i) {
  bint b = GanzzahlZuBint(i);
  std::size_t k = static_cast<std::size_t>(std::max(0, genauZustand().Nachkommastellen)) / 4;
  // With 24 places k is 6, so 5 becomes {1, 0, 0, 0, 0, 0, 0, 5}. Zero stays unpadded to remain
  // normalised.
  if (!IstNull(b)) b.insert(b.begin() + 1, k, 0);
  return b;
}

bint Binomial(const bint& n, const bint& p, long long k) {
  long long nn = BintGanzzahl(n);
  bint q = BintSubtrahieren(FestGanz(1), p);
  return FestMultiplizieren(FestMultiplizieren(BintNUeberK(nn, k), FestPotenz(p, FestGanz(k))),
                            FestPotenz(q, FestGanz(nn - k)));
}

bint Wert(const std::string& eingabe, int tiefe);

// Matches by prefix alone and before the parameter lookup, so a name starting with "abs" or "fak"
// is never read as a parameter.
bool Funktion(const std::string& t, int tiefe, bint& r) {
  std::string f = t.substr(0, 3);
  if (f == "abs") {
    r = Betrag(Wert(t.substr(3), tiefe));
  } else if (f == "fak") {
    r = FestFakultaet(BintGanzzahl(Wert(t.substr(3), tiefe)));
  } else if (f == "nue") {
    long long n = BintGanzzahl(BintParameterMitVorgabe("n", "49"));
    r = BintNUeberK(n, BintGanzzahl(Wert(t.substr(3), tiefe)));
  } else if (f == "Bin") {
    // Defaults are entered before the argument is evaluated, so the term for k may itself use n
    // and p.
    bint n = BintParameterMitVorgabe("n", "49");
    bint p = BintParameterMitVorgabe("p", "1/6");
    r = Binomial(n, p, BintGanzzahl(Wert(t.substr(3), tiefe)));
  } else if (f == "BiS") {
    bint p = BintParameterMitVorgabe("p", "1/6");
    bint n = BintParameterMitVorgabe("n", "50");
    long long k = BintGanzzahl(Wert(t.substr(3), tiefe));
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
  } else if (t.compare(0, 4, "sqrt") == 0) {
    r = FestWurzel(Wert(t.substr(4), tiefe));
  } else {
    return false;
  }
  return true;
}

bint Wert(const std::string& eingabe, int tiefe) {
  GenauZustand& z = genauZustand();
  if (z.AbbruchGewuenscht) return FestGanz(0);
  // Depth grows by one per operator in a chain too: a sum with 1500 plus signs already throws.
  if (++tiefe > kMaxTiefe) throw BintFehler("Term zu tief verschachtelt");
  oberflaeche().Nachrichten();
  std::string t = Getrimmt(eingabe);
  if (!t.empty() && t[0] == '-') t.insert(0, 1, '0');
  if (t.empty()) return FestGanz(0);
  MalEinfuegen(t);

  // Loosest operator first, scanned from the right, so the last one applied is split off first:
  // 9-3-2 is (9-3)-2 = 4 and 2^3^2 is (2^3)^2 = 64.
  for (char op : {'+', '-', '*', '/', '^'}) {
    int tiefeKlammer = 0;
    for (std::size_t i = t.size(); i-- > 0;) {
      char c = t[i];
      if (c == ')') --tiefeKlammer;
      else if (c == '(') ++tiefeKlammer;
      else if (c == op && tiefeKlammer == 0) {
        bint rechts = Wert(t.substr(i + 1), tiefe);
        bint links = Wert(t.substr(0, i), tiefe);
        switch (op) {
          case '+': return BintAddieren(links, rechts);
          case '-': return BintSubtrahieren(links, rechts);
          case '*': return FestMultiplizieren(links, rechts);
          case '/': return FestDividieren(links, rechts);
          default: return FestPotenz(links, rechts);
        }
      }
    }
  }
  bint r;
  if (Funktion(t, tiefe, r)) return r;
  if (t[0] == '(') return Wert(t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string(), tiefe);
  if (IstParameter(t)) return BintParameterWert(t);
  // Only a malformed literal becomes a hint and 0; a malformed parameter value throws from the
  // line above.
  try {
    return TextZuBint(t);
  } catch (const BintFehler&) {
    oberflaeche().Hinweis("Syntaxf. in " + t);
    return FestGanz(0);
  }
}

}  // namespace

bint BintWert(const std::string& term) { return Wert(term, 0); }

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
  std::string t = BintText(b);
  std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
  // At most ten digits, so atoll cannot overflow; the 32-bit range is checked afterwards.
  bool ok = i < t.size() && t.size() - i <= 10;
  for (std::size_t j = i; ok && j < t.size(); ++j) ok = t[j] >= '0' && t[j] <= '9';
  long long n = ok ? std::atoll(t.c_str()) : 0;
  if (!ok || n > 2147483647LL || n < -2147483648LL) {
    oberflaeche().Hinweis("Fehler bei Parameter " + t);
    return 0;
  }
  return n;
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
