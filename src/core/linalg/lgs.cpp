// Linear systems by Gauss-Jordan elimination with column exchange (code 21, menu LSG).
#include "lgs.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "engine/zahltext.h"

namespace {

// Arrays are used from index 1 and column n + 1 holds the right-hand side, hence their size
// Groesste + 2.
constexpr int Groesste = 25;
constexpr Real Eps = 1e-12L;
constexpr const char* Sterne = "*********************";
// Registered as a menu name in LgsAufgaben and compared with sender in RechneLSG1Click; this match
// turns on the integer rescaling.
constexpr const char* GanzzahligSender = "RechneLinGlSystemallgemeinmglichstganzzahlig1";

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Counts the entries of a row as ZahlNr finds them, so that "1 1|1" has three.
int EintraegeZaehlen(std::string t) {
  int anzahl = 0;
  for (;;) {
    const size_t start = t.find_first_of("()+,-.0123456789");
    if (start == std::string::npos) return anzahl;
    ++anzahl;
    const size_t ende = t.find_first_of("| ", start);
    if (ende == std::string::npos) return anzahl;
    t.erase(0, ende + 1);
  }
}

std::string Bruch(Real x) { return BruchText(x == 0 ? Real(0) : x); }
std::string BruchOderZahl(Real x) {
  if (x == 0) x = 0;  // no "-0"
  const std::string b = BruchText(x);
  return hat(b, "/") ? b : ZahlText(x);
}

// Holds one system for one run: Rechnen reads the window into a, brings it to a form where row i
// has its pivot in column i and zeros in the other pivot columns, then fills wert and loesung and
// has Probe check them. Columns are exchanged on the way, so a column number is not the number of
// an unknown: a is indexed by column, wert and loesung by unknown.
class Gauss {
public:
  Gauss(Aufgabenfenster& fenster, bool ganzzahlig) : f(fenster), ganz(ganzzahlig) {}

  void Rechnen();

private:
  Aufgabenfenster& f;
  bool ganz;
  // m shrinks as redundant rows are dropped; mAnfang keeps the number of typed rows for Probe.
  int n = 0, m = 0, mAnfang = 0;
  std::array<std::array<Real, Groesste + 2>, Groesste + 2> a{};
  // Inverse permutations: the first gives the unknown standing in a column, the second the column
  // of an unknown.
  std::array<int, Groesste + 2> spalteZuUnbekannter{}, unbekannteZuSpalte{};
  std::array<Real, Groesste + 2> wert{};
  std::array<std::string, Groesste + 2> loesung{};
  bool schritt = false;

  bool ZeilenPruefen();
  void ZeileLesen(int zeile, std::array<Real, Groesste + 2>& z) const;
  void ZeileGanzzahlig(int r);
  void SpaltenTauschen(int i, int j);
  void Eliminiere(int i);
  void ZeileStreichen(int i);
  void MatrixAusgeben();
  bool LoesungAusgeben(int i);
  void Probe();
};

// Equation r is in window line r + 1, below the "n=" line. Probe can read the rows again because
// Rechnen leaves them in place and appends its output beneath.
void Gauss::ZeileLesen(int zeile, std::array<Real, Groesste + 2>& z) const {
  for (int k = 1; k <= n + 1; ++k) z[k] = f.ZahlNr(zeile, k);
}

bool Gauss::ZeilenPruefen() {
  for (int r = 1; r <= m; ++r)
    if (f.Zeile(r + 1).find_first_of("0123456789") == std::string::npos) {
      oberflaeche().Hinweis(
          "Falls Anzahl m der Gleichungen verschieden von Anzahl n der Unbekannten, muss\r\nin Zeile 1 stehen z.B. n=5 m=4");
      return false;
    }
  for (int r = 1; r <= m; ++r) {
    std::string& zeile = f.Feld[r];
    if (EintraegeZaehlen(zeile) < n + 1) {
      oberflaeche().Hinweis("Die fehlenden Zahlen in der " + ZahlText(r + 1) + ".Zeile  werden 0 gesetzt!");
      zeile += " 0";
    }
  }
  return true;
}

// Multiplies the row by the common denominator of its coefficients, then divides by their common
// divisor: 1/2 1/3 | 1 becomes 3 2 | 6, and 4 6 | 3 becomes 2 3 | 1.5. The right-hand side is
// scaled along but does not influence the factors, so it may stay a fraction.
void Gauss::ZeileGanzzahlig(int r) {
  if (!ganz) return;
  auto& z = a[r];
  for (int c = 1; c <= n; ++c)
    if (std::fabs(z[c]) < Eps) z[c] = 0;
  const auto kopie = z;
  auto alleMal = [&](Real faktor) {
    for (int c = 1; c <= n + 1; ++c) z[c] *= faktor;
  };
  // False where the rescaling gives up (the row stays as it is). A non-finite intermediate
  // plays the part of an arithmetic failure: it goes on to the sign step, and the size check
  // then restores the copy.
  const bool weiter = [&] {
    Real kgv = 1;
    for (int c = 1; c <= n; ++c) {
      Real zaehler, nenner;
      if (!Kettenbruch(zaehler, nenner, Eps, std::fabs(z[c]))) return false;
      kgv = KgV(kgv, nenner);
      if (!std::isfinite(kgv)) return true;
    }
    alleMal(kgv);
    if (!IstGanzzahl(Eps, z[1])) return false;
    Real g = std::round(z[1]);
    for (int c = 2; c <= n; ++c) {
      if (!IstGanzzahl(Eps, z[c])) return false;
      // g starts from the first nonzero coefficient; it stays 0 for a row without any, which is
      // then not divided.
      if (g == 0) g = std::round(z[c]);
      if (z[c] != 0) g = GgT(g, std::round(z[c]));
    }
    if (g != 0 && std::isfinite(g))
      for (int c = 1; c <= n + 1; ++c) z[c] /= g;
    return true;
  }();
  if (!weiter) return;
  // Makes the diagonal entry positive. If a coefficient then exceeds 1000, the copy is restored;
  // the negated comparison sends NaN there as well.
  if (z[r] < 0) alleMal(-1);
  for (int c = 1; c <= n; ++c)
    if (!(std::fabs(z[c]) <= 1000)) {
      z = kopie;
      return;
    }
}

void Gauss::SpaltenTauschen(int i, int j) {
  for (int r = 1; r <= m; ++r) std::swap(a[r][i], a[r][j]);
  std::swap(spalteZuUnbekannter[i], spalteZuUnbekannter[j]);
  for (int k = 1; k <= n + 1; ++k) unbekannteZuSpalte[spalteZuUnbekannter[k]] = k;
}

// Clears column i above the pivot as well as below, so no back substitution is needed. Requires
// a[i][i] other than 0, which Rechnen has just moved there. For the rows 2 1 | 5 and 1 -1 | 1, h
// is 0.5 and the second row becomes 0 -1.5 | -1.5 before rescaling.
void Gauss::Eliminiere(int i) {
  for (int r = 1; r <= m; ++r) {
    if (r == i) continue;
    GanzzahlRunden(a[r][i], Eps);
    const Real h = a[r][i] / a[i][i];
    if (h == 0) continue;
    schritt = true;
    for (int c = 1; c <= n + 1; ++c) {
      if (c == i) {
        // Set, not computed, since a rounding residue here could later pass for a coefficient.
        a[r][i] = 0;
      } else {
        // An overflow ends the run as the engine's arithmetic failure, never as "inf" in a matrix.
        a[r][c] = Pruefen(a[r][c] - h * a[i][c]);
        GanzzahlRunden(a[r][c], Eps);
      }
    }
    ZeileGanzzahlig(r);
  }
}

void Gauss::ZeileStreichen(int i) {
  for (int r = i; r < m; ++r) a[r] = a[r + 1];
  a[m] = {};
  --m;
}

void Gauss::MatrixAusgeben() {
  for (int r = 1; r <= m; ++r) {
    std::string zeile;
    for (int c = 1; c <= n + 1; ++c) {
      // Looks columns up by unknown, so the printed matrix keeps the typed order whatever
      // exchanges took place.
      zeile += Bruch(c <= n ? a[r][unbekannteZuSpalte[c]] : a[r][n + 1]);
      zeile = Auffuellen(zeile, 8L * c);
      if (zeile.back() != ' ') zeile += ' ';
      if (c == n) zeile += "| ";
    }
    f.Anhaengen(zeile);
  }
}

// Solves row i for its pivot unknown. The other pivot columns are 0, so just terms of free
// unknowns remain and move to the right with their sign turned: 2 0 3 | 4 gives "x1=2 -3/2*x3".
// Koeffizient reads this text back, so the blank before each sign and the form "*x3" must be kept.
bool Gauss::LoesungAusgeben(int i) {
  const int u = spalteZuUnbekannter[i];
  const Real p = a[i][i];
  if (std::fabs(p) < Eps) {
    oberflaeche().Hinweis(
        "Ausnahmefall:Löse nach dem letzten Gleichungssystem selbst!\rElement ist statt 0 durch "
        "Rechenungenauigkeiten nun "_cp +
        PlattformText(p));
    return false;
  }
  // Quotients of two rounded entries carry noise in the last digits; an integer answer
  // must read as that integer.
  Real v = Pruefen(a[i][n + 1] / p);
  GanzzahlRunden(v, Eps);
  if (v == 0) v = 0;
  wert[u] = v;
  std::string bruch = Bruch(v);
  if (!hat(bruch, "/")) bruch.clear();
  std::string dezimal = ZahlText(v);
  for (int j = 1; j <= n; ++j) {
    if (j == i || a[i][j] == 0) continue;
    Real c = Pruefen(a[i][j] / p);
    GanzzahlRunden(c, Eps);
    const std::string vorzeichen = IstNegativ(c) ? " +" : " -";
    const std::string term = vorzeichen + BruchOderZahl(std::fabs(c)) + "*x" + ZahlText(spalteZuUnbekannter[j]);
    if (!bruch.empty()) bruch = Auffuellen(bruch, 10) + term;
    dezimal += term;
  }
  if (!bruch.empty()) bruch = Auffuellen(bruch, 30) + "=";
  loesung[u] = "x" + ZahlText(u) + "=" + bruch + dezimal;
  return true;
}

// The coefficient of x_k in a printed solution text: the signed number of the term "*x<k>"
// that stands alone (not the start of "*x<k>0"), evaluated as typed.
Real Koeffizient(const std::string& text, int k) {
  const std::string name = "*x" + ZahlText(k);
  for (size_t p = text.find(name); p != std::string::npos; p = text.find(name, p + 1)) {
    const size_t nach = p + name.size();
    if (nach < text.size() && text[nach] != ' ') continue;
    // The nearer sign begins the number: in "x1=2 -3/2*x3" the cut for k = 3 is "-3/2".
    const size_t plus = text.rfind(" +", p), minus = text.rfind(" -", p);
    size_t anfang = plus == std::string::npos ? minus : (minus == std::string::npos ? plus : std::max(plus, minus));
    if (anfang == std::string::npos) return 0;
    return Wert(text.substr(anfang + 1, p - anfang - 1));
  }
  return 0;
}

std::string Fehlertext(Real x) {
  if (x < 1e-17L) return "0";
  // Infinity must leave here, since dividing it by 10 would never end the loop below. A finite
  // 3e-15 ends up as 3.000*10^(-15).
  if (!std::isfinite(x)) return ZahlText(x);
  Real v = std::fabs(x) * Potenz(20, 10);
  int e = 20;
  while (v > 10) {
    v /= 10;
    --e;
  }
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%4.3Lf", v);
  return std::string(puffer) + "*10^(-" + ZahlText(e) + ")";
}

void Gauss::Probe() {
  // Every typed row, as typed (the elimination deleted some rows of the matrix).
  std::vector<std::array<Real, Groesste + 2>> system(mAnfang + 1);
  for (int r = 1; r <= mAnfang; ++r) ZeileLesen(r + 1, system[r]);
  // Round 0 tests the solution with the free unknowns at 0. Each further round sets one free
  // unknown to 1 and shifts the dependent ones by the coefficient read from their printed text, so
  // the displayed formulas are tested too. The word "beliebig" marks the free unknowns.
  for (int k = 0; k <= n; ++k) {
    if (k > 0 && !hat(loesung[k], "beliebig")) continue;
    const std::string marke = k == 0 ? " " : "(Variation mit x" + ZahlText(k) + ") ";
    std::array<Real, Groesste + 2> y = wert;
    if (k > 0) {
      y[k] = 1;
      for (int j = 1; j <= n; ++j)
        if (!hat(loesung[j], "beliebig")) y[j] += Koeffizient(loesung[j], k);
    }
    Real fehler = 0;
    int fehlerZeile = 0;
    for (int r = 1; r <= mAnfang; ++r) {
      Real s = 0;
      for (int j = 1; j <= n; ++j) s += y[j] * system[r][j];
      const Real rest = std::fabs(s - system[r][n + 1]);
      // Comparisons with NaN are false, so it is taken explicitly and then stays the maximum; the
      // result line gets "!!!" because NaN < Eps fails as well.
      if (rest > fehler || (std::isnan(rest) && !std::isnan(fehler))) {
        fehler = rest;
        fehlerZeile = r;
      }
    }
    std::string vektor = "(";
    for (int j = 1; j <= n; ++j) vektor += (j > 1 ? ";" : "") + BruchOderZahl(y[j]);
    vektor += ")";
    std::string zeile = "Probe" + marke + "mit Lösung "_cp + vektor;
    if (!(fehler <= 1e-17L)) zeile += "\r\n max. Fehler in Zeile" + ZahlText(fehlerZeile) + ":" + Fehlertext(fehler);
    f.Anhaengen((fehler < Eps ? "o.K.  " : "!!!   ") + zeile);
  }
}

void Gauss::Rechnen() {
  const std::string l1 = f.Zeile(1);
  if (!hat(l1, "n=")) {
    oberflaeche().Hinweis("In Zeile 1 muss \"n=..\" (Anzahl der Gleichungen) stehen");
    return;
  }
  const Real nWert = f.Zahl(1, 1), mWert = f.Zahl(1, 2);
  // Negated to refuse NaN; values below 25.5 round to at most 25, which the arrays can hold.
  if (!(nWert < Groesste + 0.5L) || !(mWert < Groesste + 0.5L)) {
    oberflaeche().Hinweis("Abbruch:Bitte Zahl der Unbekannten oder Zahl der Gleichungen höchstens "_cp +
                          ZahlText(Groesste));
    return;
  }
  n = static_cast<int>(std::lround(nWert));
  m = static_cast<int>(std::lround(mWert));
  if (m == 0) m = n;
  // Without at least one unknown and one equation there is no system to solve.
  if (n < 1 || m < 1) {
    oberflaeche().Hinweis("In Zeile 1 muss \"n=..\" (Anzahl der Gleichungen) stehen");
    return;
  }
  ZeilenPruefen();
  if (static_cast<int>(f.Feld.size()) < m + 1) {
    oberflaeche().Hinweis("Abbruch:Sie haben zuwenig Zeilen eingeben");
    return;
  }
  if ((n > 10 || m > 10) && f.GrossesLgsHinweisOffen) {
    oberflaeche().Hinweis(
        "Bei mehr als 10 Gleichungen oder mehr als 10 Unbekannten ist das hier \rverwendete Rechenverfahren "
        "(Gauß'sches Eliminationsverfahren mit\rPivotisierung und Umformung auf ganzzahlige Koeeffizienten) "
        "wegen der\rbeschränkten Prozessorrechengenauigkeit (ca. 18 Stellen) unsicher.\rIst die Probe o.K. hat "
        "das Verfahren dennoch noch funktioniert!\r\r(Dieser Hinweis erscheint nur einmal pro Sitzung.)"_cp);
    f.GrossesLgsHinweisOffen = false;
  }
  for (int k = 1; k <= n + 1; ++k) spalteZuUnbekannter[k] = unbekannteZuSpalte[k] = k;
  for (int r = 1; r <= m; ++r) {
    if (IstLeer(f.Zeile(r + 1))) {
      oberflaeche().Hinweis("Abbruch:Leerzeilen nicht erlaubt!\rOder:Sie haben zuwenig Zeilen eingeben.");
      return;
    }
    ZeileLesen(r + 1, a[r]);
  }
  mAnfang = m;
  f.Feld[0] = "n=" + ZahlText(n) + " (Zahl der Unbekannten) m=" + ZahlText(m) + " (Zahl der Gleichungen)";
  f.Feld.resize(static_cast<size_t>(m) + 1);
  f.Anhaengen(Sterne);
  for (int r = 1; r <= m; ++r) ZeileGanzzahlig(r);
  MatrixAusgeben();

  // A row without a pivot is dropped and the pass starts again, as the rows below have moved up.
  // Rows already done have zeros above and below their pivots, so repeating them prints nothing.
  // Afterwards m is at most n and row i has its pivot in column i.
  while (m > 0) {
    const int mDurchlauf = m;
    int test = 0;
    for (int i = 1; i <= mDurchlauf && test == 0; ++i) {
      // All n columns have pivots by now, so this surplus row has no coefficients left.
      if (i > n) {
        test = i;
        break;
      }
      int j = 0;
      for (int s = i; s <= n && j == 0; ++s) {
        if (std::fabs(a[i][s]) < Eps)
          a[i][s] = 0;
        else
          j = s;
      }
      if (j == 0) {
        test = i;
        break;
      }
      SpaltenTauschen(i, j);
      schritt = false;
      Eliminiere(i);
      if (schritt && (m < 16 || i == m)) {
        f.Anhaengen(Sterne);
        MatrixAusgeben();
      }
    }
    if (test == 0) break;
    // The row now reads 0 = right-hand side. 1 1 | 2 with 2 2 | 4 leaves 0 0 | 0, which is
    // redundant; with 2 2 | 5 it leaves 0 0 | 1, a contradiction.
    if (a[test][n + 1] != 0) {
      f.Anhaengen("Keine Lösung"_cp);
      return;
    }
    ZeileStreichen(test);
  }

  f.Anhaengen(Sterne);
  for (int i = 1; i <= m; ++i)
    if (!LoesungAusgeben(i)) return;
  // Columns after the m pivots belong to free unknowns; if m has dropped to 0, every unknown is
  // free.
  for (int k = m + 1; k <= n; ++k) {
    const int u = spalteZuUnbekannter[k];
    wert[u] = 0;
    loesung[u] = "x" + ZahlText(u) + " beliebig";
  }
  for (int u = 1; u <= n; ++u) f.Anhaengen(loesung[u]);
  Probe();
}

}  // namespace

void RechneLSG1Click(Aufgabenfenster& f, const std::string& sender) {
  f.Aufgabencode = 21;
  std::vector<std::string> kommentare, rest;
  for (std::string& z : f.Feld) (hat(z, "//") ? kommentare : rest).push_back(std::move(z));
  f.Feld = std::move(rest);
  // The comment lines go back to the top however the run ends.
  struct KommentareZurueck {
    Aufgabenfenster& f;
    std::vector<std::string>& k;
    ~KommentareZurueck() { f.Feld.insert(f.Feld.begin(), k.begin(), k.end()); }
  } zurueck{f, kommentare};
  if (FeldLeer(f)) {
    f.Feld = LgsBeispiel("BeispielLGS541");
    return;
  }
  Gauss(f, sender == GanzzahligSender).Rechnen();
}

// The menu name picks the example, which is loaded without being solved and does not replace
// existing text.
void LinGlZweiMalZweiClick(Aufgabenfenster& f, const std::string& sender) {
  if (!FeldLeer(f)) {
    oberflaeche().Meldung("Zuerst \"Alles löschen\"!"_cp);
    return;
  }
  f.Aufgabencode = 21;
  f.Feld = LgsBeispiel(sender);
}

Aufgabenfamilie LgsAufgaben() {
  Aufgabenfamilie familie;
  familie.codes.push_back({21, RechneLSG1Click});
  familie.menue.push_back({"RechneLSG1", RechneLSG1Click});
  familie.menue.push_back({GanzzahligSender, RechneLSG1Click});
  for (const char* beispiel : {"LinGlZweiMalZwei", "LinGlDreiMalDrei", "BeispielLSG331", "BeispielLGS541",
                               "BeispielAchtMalAcht", "BespielLGS10101", "LinElfMalVier"})
    familie.menue.push_back({beispiel, LinGlZweiMalZweiClick});
  return familie;
}
