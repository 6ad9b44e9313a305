#include "kettenbruchtext.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "engine/zahltext.h"
#include "precision/bint.h"

namespace {

constexpr const char* Trennlinie = "\r\n-----------------------------------------------------------\r\n";
// Beyond this the convergents no longer fit the 64-bit integers the fraction reduction
// works with; the expansion ends with "Fehler!" there.
constexpr Real Ganzzahlgrenze = 9.2e18L;
// The exact Pell continuation gives up after this many further terms.
constexpr long PeriodenGrenze = 5000;
constexpr Real ZiffernGrenzeA = 1e1000L;

// One step of the convergent recurrence; false on overflow.
struct Naeherungen {
  // Starts from the virtual convergents 0/1 and 1/0; the terms 2, 1, 1, 1 then give 2/1, 3/1, 5/2,
  // 8/3.
  Real p2 = 0, p1 = 1, q2 = 1, q1 = 0, p = 0, q = 1;
  bool Schritt(Real a) {
    p = a * p1 + p2;
    q = a * q1 + q2;
    p2 = p1;
    p1 = p;
    q2 = q1;
    q1 = q;
    if (!std::isfinite(p) || !std::isfinite(q) || std::fabs(p) >= Ganzzahlgrenze || std::fabs(q) >= Ganzzahlgrenze)
      return false;
    // Reduction works on copies after p1 and q1 are set, so the recurrence runs on unreduced
    // values while callers read the reduced p and q.
    Real pk = p, qk = q;
    Kuerzen(pk, qk);
    if (!std::isfinite(pk) || !std::isfinite(qk) || qk == 0) return false;
    p = pk;
    q = qk;
    return true;
  }
};

// Turns "1,2,...]" into "1,2]" for a finished expansion. The value of ende marks that this was
// done, so a second call changes nothing.
void ListeBeenden(std::string& liste, std::string& ende) {
  if (ende == "]") return;
  if (!liste.empty() && liste.back() == ',') liste.pop_back();
  ende = "]";
}

std::string Gruppiert(const bint& b) {
  std::string z = BintZiffern(b);
  const bool negativ = !z.empty() && z[0] == '-';
  if (negativ) z.erase(0, 1);
  return (negativ ? "-" : "") + Dreiergruppen(z);
}

// llround needs a value inside the 64-bit range; for convergents Schritt ensures that through
// Ganzzahlgrenze.
bint RealGanz(Real x) { return GanzzahlZuBint(static_cast<long long>(std::llround(x))); }

// " Näherung=a/b=p/q P-D*Q=P-QD", with an empty line after a solution of a^2 - d*b^2 = 1.
std::string Pellzeile(const bint& p, const bint& q, const bint& d, bool& loesung) {
  const bint P = GanzMultiplizieren(p, p), Q = GanzMultiplizieren(q, q);
  const bint rest = BintSubtrahieren(P, GanzMultiplizieren(Q, d));
  loesung = Gleich(rest, GanzzahlZuBint(1));
  // Two blanks at least: b and a^2 are both written with digit groups.
  std::string t = "\r\n" + Auffuellen(" Näherung=a/b="_cp + Gruppiert(p) + "/" + Gruppiert(q), 24) + "  " + Gruppiert(P) +
                  "-" + Gruppiert(d) + "*" + Gruppiert(Q) + "=" + Gruppiert(rest);
  if (loesung) t += "\r\n";
  return t;
}

long long Ganzwurzel(long long n) {
  long long r = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
  // Squares near 2^63 overflow 64 bits.
  auto quadrat = [](long long v) { return static_cast<__int128>(v) * v; };
  while (r > 0 && quadrat(r) > n) --r;
  while (quadrat(r + 1) <= n) ++r;
  return r;
}

// sqrt(d) for an integral d that is no square, with exact terms (m, n, a recurrence) so
// that no rounding can spoil a term however far the expansion goes.
std::string PellGenau(long long d) {
  const long long a0 = Ganzwurzel(d);
  const Real w = std::sqrt(static_cast<Real>(d));
  const bint D = GanzzahlZuBint(d);
  bint p2 = GanzzahlZuBint(0), p1 = GanzzahlZuBint(1), q2 = GanzzahlZuBint(1), q1 = GanzzahlZuBint(0);
  Real pr2 = 0, pr1 = 1, qr2 = 1, qr1 = 0;
  // m < sqrt(d) and n, a <= 2*sqrt(d), but n*a and m*m come near 4d: 128 bits hold them.
  __int128 m = 0, n = 1, a = a0;
  std::string text, liste;
  bool teilFertig = false, geloest = false;
  long weitere = 0;
  for (;;) {
    liste += ZahlText(static_cast<Real>(a)) + ",";
    const bint A = GanzzahlZuBint(static_cast<long long>(a));
    const bint p = BintAddieren(GanzMultiplizieren(A, p1), p2), q = BintAddieren(GanzMultiplizieren(A, q1), q2);
    p2 = p1;
    p1 = p;
    q2 = q1;
    q1 = q;
    const Real pr = a * pr1 + pr2, qr = a * qr1 + qr2;
    pr2 = pr1;
    pr1 = pr;
    qr2 = qr1;
    qr1 = qr;
    bool loesung = false;
    text += Pellzeile(p, q, D, loesung);
    geloest = geloest || loesung;
    // The approximation counts as reached at 1e-12, or where sqrt(d) itself is not known
    // that closely (d beyond 10^12): else a large d would never get there.
    if (!teilFertig && !(std::fabs(w - pr / qr) >= std::max(1e-12L, w * 1e-18L))) teilFertig = true;
    if (teilFertig && geloest) break;
    if (teilFertig && ++weitere > PeriodenGrenze) {
      text += "\r\nKeine Lösung von a^2-d*b^2=1 innerhalb von "_cp + std::to_string(PeriodenGrenze) +
              " weiteren Gliedern gefunden.";
      break;
    }
    // Each line holds a^2: a field of a few hundred lines of thousands of digits is the most
    // a pupil can read, and the fundamental solution of a large d can have billions.
    if (pr > ZiffernGrenzeA) {
      text += "\r\nKeine Lösung von a^2-d*b^2=1 mit a unter 10^1000 gefunden."_cp;
      break;
    }
    m = n * a - m;
    n = (d - m * m) / n;
    a = (a0 + m) / n;
  }
  return text + std::string(Trennlinie) + "q=[" + liste + "...]";
}

}  // namespace

std::string Kettenbruchtext(Real x) {
  const Real q0 = x;
  Real Z = 0, N = 0;
  if (!Kettenbruch(Z, N, 1e-15L, q0)) oberflaeche().Meldung("Fehler");
  Naeherungen k;
  std::string liste, ende = "...]", vorsatz, identitaet, text;
  for (int i = 0;; ++i) {
    // The addend lifts a value that rounding left just under an integer, such as 2.9999999999999,
    // to that integer; x - a is then slightly negative and ends the loop.
    const Real a = GaussKlammer(x + 1e-12L);
    liste += ZahlText(a) + ",";
    if (!k.Schritt(a)) {
      oberflaeche().Meldung("Fehler!");
      return text;
    }
    const Real p = k.p, q = k.q;
    const Real fehler = q0 - p / q, g = 1 / (q * q);
    text += "\r\n" + Auffuellen(vorsatz, 35) + Auffuellen(" Näherung="_cp + ZahlText(p) + "/" + ZahlText(q), 27) +
            " Fehler f=" + Auffuellen(AllgemeinText(fehler, 3), 10) + "|f|" +
            (g > std::fabs(fehler) ? "<" : ">= (!!!!) ") + "1/" + FormatFloat("#########", q) + "^2=" +
            AllgemeinText(g, 3);
    x = x - a;
    // The reciprocal of a remainder this close to 0 would add a huge term made of rounding noise.
    if (x <= 0 || IstGanzzahl(1e-12L, x)) {
      ListeBeenden(liste, ende);
      break;
    }
    x = 1 / x;
    // Printed in the next round, in front of the convergent that includes the next term.
    vorsatz = "q" + ZahlText(i) + "=" + ZahlText(a) + "+1/" + ZahlText(x);
    // Each hit overwrites the last, so the identity of the latest such convergent remains. For
    // 10/7 the convergent 3/2 gives 10*2 - 7*3 = -1, printed with turned signs as -10*2+7*3=1.
    const Real d = Z * q - N * p;
    if (std::fabs(d) == 1) {
      if (d >= 0)
        identitaet = ZahlText(Z) + "*Z+" + ZahlText(N) + "*Z=Z.\r\nBeweis:" + GlattZahlText(Z) + "*" + GlattZahlText(q) +
                     "-" + GlattZahlText(N) + "*" + GlattZahlText(p) + "=" + GlattZahlText(d);
      else
        identitaet = ZahlText(Z) + "*Z+" + ZahlText(N) + "*Z=Z.\r\nBeweis:-" + GlattZahlText(Z) + "*" +
                     GlattZahlText(q) + "+" + GlattZahlText(N) + "*" + GlattZahlText(p) + "=" + GlattZahlText(-d);
    }
    if (!(std::fabs(q0 - p / q) >= 1e-12L)) break;
  }
  // Stopping within 1e-12 does not show that the expansion is finite; the list is closed if the
  // last convergent agrees to 1e-14, else it keeps "...]".
  if (std::fabs(q0 - k.p / k.q) < 1e-14L) ListeBeenden(liste, ende);
  text += std::string(Trennlinie) + "q=[" + liste + ende;
  if (!identitaet.empty()) text += "\r\n" + identitaet + " (Falls gekürzt:multipliziere mit ggT)"_cp;
  return text;
}

std::string Pelltext(Real d) {
  if (!(d < PellGrenze)) return "";
  if (IstGanzzahl(1e-12L, d)) {
    const long long n = std::llround(d);
    const long long w = Ganzwurzel(n);
    if (static_cast<__int128>(w) * w != n) return PellGenau(n);
  }
  // A square or a non-integral d: the rounded expansion, as for any number.
  const Real y = std::sqrt(d);
  Real x = y, Z = 0, N = 0;
  if (!Kettenbruch(Z, N, 1e-15L, y)) oberflaeche().Meldung("Fehler");
  const bint D = RealGanz(d);
  Naeherungen k;
  std::string liste, ende = "...]", text;
  for (;;) {
    const Real a = GaussKlammer(x + 1e-12L);
    liste += ZahlText(a) + ",";
    if (!k.Schritt(a)) {
      oberflaeche().Meldung("Fehler!");
      return text;
    }
    bool loesung = false;
    text += Pellzeile(RealGanz(k.p), RealGanz(k.q), D, loesung);
    x = x - a;
    if (x <= 0 || IstGanzzahl(1e-12L, x)) {
      ListeBeenden(liste, ende);
      break;
    }
    x = 1 / x;
    if (!(std::fabs(y - k.p / k.q) >= 1e-12L)) break;
  }
  if (std::fabs(y - k.p / k.q) < 1e-14L) ListeBeenden(liste, ende);
  return text + Trennlinie + "q=[" + liste + ende;
}
