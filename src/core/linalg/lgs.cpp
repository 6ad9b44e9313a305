// Linear systems by Gauss-Jordan elimination with column exchange (code 21, menu LSG).
#include "lgs.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "aufgabenregister.h"
#include "bruchzahl.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "engine/zahltext.h"

namespace {

// Solves a system of linear equations typed into the task field and appends the matrices, the
// solution and a check to the same field. RechneLSG1Click sets comment lines aside and calls
// Loesen, which checks the sizes and rows and tries exact fractions first, then rounded numbers.
// Gauss is one template for both kinds, with overloads such as Klein, Runden and Geprueft covering
// the differences; Lesen must succeed before Rechnen is called. Rechnen clears columns, drops rows
// that have become empty, writes the solved unknowns in terms of the free ones and lets Probe test
// the result against the rows as typed.
constexpr int Groesste = 25;
// One absolute threshold with three uses: below it a rounded entry cannot be a pivot, this close
// to an integer it is snapped to it, and below it the error in Probe counts as o.K.
constexpr Real Eps = 1e-12L;
constexpr const char* Sterne = "*********************";
// Both menu entries share one handler; this sender name alone switches on the integer form of the
// rows.
constexpr const char* GanzzahligSender = "RechneLinGlSystemallgemeinmglichstganzzahlig1";

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The entries of a row: separated by blanks and "|", each one term.
std::vector<std::string> Eintraege(const std::string& zeile) {
  // The bar is only a separator like the blank: "2 1 | 5" gives the entries 2, 1 and 5. A term
  // must be typed without blanks, or it becomes several entries.
  std::vector<std::string> e;
  size_t p = 0;
  for (;;) {
    p = zeile.find_first_not_of(" |\t", p);
    if (p == std::string::npos) return e;
    const size_t ende = zeile.find_first_of(" |\t", p);
    e.push_back(zeile.substr(p, ende == std::string::npos ? std::string::npos : ende - p));
    if (ende == std::string::npos) return e;
    p = ende;
  }
}

std::string Bruch(Real x) { return BruchText(x == 0 ? Real(0) : x); }
std::string BruchOderZahl(Real x) {
  if (x == 0) x = 0;  // no "-0"
  const std::string b = BruchText(x);
  return hat(b, "/") ? b : ZahlText(x);
}

// ---- the two kinds of number: Real with snapping to integers, exact fractions

bool Klein(Real x) { return std::fabs(x) < Eps; }
bool Klein(const Bruchzahl& x) { return x.IstNull(); }
// Klein decides whether an entry can be a pivot, Null whether it is there at all. For Real they
// differ, since 5e-13 is Klein but not Null; for fractions both are the same exact test.
bool Null(Real x) { return x == 0; }
bool Null(const Bruchzahl& x) { return x.IstNull(); }
void Runden(Real& x) { GanzzahlRunden(x, Eps); }
void Runden(Bruchzahl&) {}
// An overflow ends the run as the engine's arithmetic failure, never as "inf" in a matrix.
Real Geprueft(Real x) { return Pruefen(x); }
const Bruchzahl& Geprueft(const Bruchzahl& x) { return x; }
Real AlsReal(Real x) { return x; }
Real AlsReal(const Bruchzahl& x) { return x.ZuReal(); }
bool Negativ(Real& x) { return IstNegativ(x); }
bool Negativ(const Bruchzahl& x) { return x.Vorzeichen() < 0; }
Real Betrag(Real x) { return std::fabs(x); }
Bruchzahl Betrag(const Bruchzahl& x) { return x.Betrag(); }
std::string Bruch(const Bruchzahl& x) { return x.Text(); }
// A fraction as "p/q", an integer with the digit groups of every other number text.
std::string BruchOderZahl(const Bruchzahl& x) { return x.IstGanz() ? ZahlText(x.ZuReal()) : x.Text(); }
std::string BruchTeil(Real v) { return Bruch(v); }
std::string BruchTeil(const Bruchzahl& v) { return v.Text(); }
std::string Dezimal(Real v) { return ZahlText(v); }
std::string Dezimal(const Bruchzahl& v) { return ZahlText(v.ZuReal()); }

// A number, not a term in x that the evaluator would silently take at x = 0.
bool RealWert(const std::string& eintrag, Real& wert) {
  // The evaluator reports a bad term through its error counter, so a change of the count marks the
  // entry as unusable.
  const long vorher = termZustand().Fehleranzahl;
  wert = ZahlElementWert(eintrag);
  if (termZustand().Fehleranzahl != vorher) return false;
  if (eintrag.find_first_of("xX") == std::string::npos) return true;
  // The entry 2*x gives 2 and 4 and is refused. A constant term that merely has an x in a function
  // name gives the same value twice and passes.
  const Real bei1 = TermWert(eintrag, 1), bei2 = TermWert(eintrag, 2);
  return termZustand().Fehleranzahl == vorher && bei1 == bei2;
}
bool ExaktWert(const std::string& eintrag, Bruchzahl& wert) {
  auto b = BruchzahlLesen(eintrag);
  if (!b) return false;
  wert = std::move(*b);
  return true;
}

// The integer-row form of one row: ZeileGanzzahlig below for each kind.
void Ganzzahlig(std::array<Real, Groesste + 2>& z, int n, int r) {
  // Noise is cleared before the copy is taken, so these zeros remain even when the copy is
  // restored below.
  for (int c = 1; c <= n; ++c)
    if (std::fabs(z[c]) < Eps) z[c] = 0;
  const auto kopie = z;
  auto alleMal = [&](Real faktor) {
    for (int c = 1; c <= n + 1; ++c) z[c] *= faktor;
  };
  // False where the rescaling gives up (the row stays as it is). A non-finite intermediate
  // counts as an arithmetic failure: it goes on to the sign step, and the size check
  // then restores the copy.
  const bool weiter = [&] {
    // The least common multiple of the denominators makes the coefficients integers, then their
    // gcd is divided out. The row 2/3, 4/3 | 2 has kgv 3 and becomes 2, 4 | 6, and with g = 2 it
    // ends as 1, 2 | 3. The right-hand side is scaled along but has no say in kgv or g.
    Real kgv = 1;
    for (int c = 1; c <= n; ++c) {
      Real zaehler, nenner;
      if (!Kettenbruch(zaehler, nenner, Eps, std::fabs(z[c]))) return false;
      kgv = KgV(kgv, nenner);
      if (!std::isfinite(kgv)) return true;
    }
    // Giving up after this point leaves the row multiplied by kgv. It is still the same equation,
    // only without the gcd and sign steps.
    alleMal(kgv);
    if (!IstGanzzahl(Eps, z[1])) return false;
    Real g = std::round(z[1]);
    for (int c = 2; c <= n; ++c) {
      if (!IstGanzzahl(Eps, z[c])) return false;
      if (g == 0) g = std::round(z[c]);
      if (z[c] != 0) g = GgT(g, std::round(z[c]));
    }
    if (g != 0 && std::isfinite(g))
      for (int c = 1; c <= n + 1; ++c) z[c] /= g;
    return true;
  }();
  if (!weiter) return;
  // ZeileGanzzahlig passes the row number as r, so z[r] is the diagonal entry, which is kept
  // positive.
  if (z[r] < 0) alleMal(-1);
  // One coefficient above 1000 undoes the rescaling for the whole row. The negated comparison also
  // catches NaN, which would pass a plain "greater than 1000".
  for (int c = 1; c <= n; ++c)
    if (!(std::fabs(z[c]) <= 1000)) {
      z = kopie;
      return;
    }
}

void Ganzzahlig(std::array<Bruchzahl, Groesste + 2>& z, int n, int r) {
  const auto kopie = z;
  mpz_t kgv, g;
  mpz_init_set_ui(kgv, 1);
  mpz_init(g);
  for (int c = 1; c <= n; ++c) mpz_lcm(kgv, kgv, z[c].Nenner());
  // The right-hand side may stay a fraction, because its denominator is not part of kgv.
  for (int c = 1; c <= n + 1; ++c) z[c] = z[c].MalGanz(kgv);
  // As with rounded numbers: the first coefficient, then the gcd with every further non-zero one.
  mpz_set(g, z[1].Zaehler());
  for (int c = 2; c <= n; ++c) {
    if (mpz_sgn(g) == 0) mpz_set(g, z[c].Zaehler());
    if (!z[c].IstNull()) mpz_gcd(g, g, z[c].Zaehler());
  }
  if (mpz_sgn(g) != 0)
    for (int c = 1; c <= n + 1; ++c) z[c] = z[c].DurchGanz(g);
  // mpz_t variables do not release their memory by themselves, so an early return placed above
  // this line would leak both.
  mpz_clear(kgv);
  mpz_clear(g);
  if (z[r].Vorzeichen() < 0)
    for (int c = 1; c <= n + 1; ++c) z[c] = -z[c];
  const Bruchzahl tausend(1000);
  for (int c = 1; c <= n; ++c)
    if (tausend < z[c].Betrag()) {
      z = kopie;
      return;
    }
}

std::string Fehlertext(Real x) {
  if (x < 1e-17L) return "0";
  // Must come before the loop, which infinity would never leave.
  if (!std::isfinite(x)) return ZahlText(x);
  // Scales up first and then counts the exponent down. For 2.5e-13 v starts at 2.5e7, seven
  // divisions bring it to 2.5 and e to 13, and the text is 2.500*10^(-13).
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

// Rows and columns count from 1 and column n + 1 is the right-hand side, so with 25 unknowns index
// 26 is the last one used and 27 slots are enough. After a column exchange the column number and
// the number of the unknown differ, and each access has to go by the right one.
template <class Zahl>
class Gauss {
public:
  using Zeile = std::array<Zahl, Groesste + 2>;
  Gauss(Aufgabenfenster& fenster, bool ganzzahlig) : f(fenster), ganz(ganzzahlig) {}

  // Reads the rows; false (after the message) where an entry is not a number of this kind.
  bool Lesen(int nUnbekannte, int mGleichungen, bool melden);
  void Rechnen();

private:
  Aufgabenfenster& f;
  bool ganz;
  // m shrinks as empty rows are dropped; mAnfang keeps the number of typed rows, all of which
  // Probe tests.
  int n = 0, m = 0, mAnfang = 0;
  std::array<Zeile, Groesste + 2> a{};
  std::vector<Zeile> system;  // the rows as typed
  // Two permutations, each the inverse of the other. SpaltenTauschen is the place that keeps them
  // in step during a run.
  std::array<int, Groesste + 2> spalteZuUnbekannter{}, unbekannteZuSpalte{};
  std::array<Zahl, Groesste + 2> wert{};
  // For each unknown solved for: its coefficients of the free unknowns (x_u = wert - sum).
  std::array<Zeile, Groesste + 2> abhaengig{};
  // Indexed by unknown, like wert. The text is also a flag: Probe recognises a free unknown by the
  // word "beliebig" in it, so that wording must match in both places.
  std::array<std::string, Groesste + 2> loesung{};
  bool schritt = false;

  void ZeileGanzzahlig(int r) {
    if (ganz) Ganzzahlig(a[r], n, r);
  }
  void SpaltenTauschen(int i, int j);
  void Eliminiere(int i);
  void ZeileStreichen(int i);
  void MatrixAusgeben();
  bool LoesungAusgeben(int i);
  void Probe();
};

template <class Zahl>
bool Gauss<Zahl>::Lesen(int nUnbekannte, int mGleichungen, bool melden) {
  n = nUnbekannte;
  system.assign(static_cast<size_t>(mGleichungen) + 1, Zeile{});
  for (int r = 1; r <= mGleichungen; ++r) {
    const std::vector<std::string> e = Eintraege(f.Zeile(r + 1));
    for (int k = 1; k <= n + 1; ++k) {
      // Missing entries at the end of a row count as 0, and entries beyond n + 1 are ignored.
      if (static_cast<size_t>(k) > e.size()) {
        system[r][k] = Zahl(0);
        continue;
      }
      const std::string& eintrag = e[static_cast<size_t>(k) - 1];
      bool gut;
      // The branch has to be chosen at compile time, since each reader accepts a reference to its
      // own number type only.
      if constexpr (std::is_same_v<Zahl, Real>)
        gut = RealWert(eintrag, system[r][k]);
      else
        gut = ExaktWert(eintrag, system[r][k]);
      if (!gut) {
        if (melden)
          oberflaeche().Hinweis("Abbruch:In der " + ZahlText(r + 1) + ".Zeile ist \"" + eintrag + "\" keine Zahl!");
        return false;
      }
    }
  }
  return true;
}

template <class Zahl>
void Gauss<Zahl>::SpaltenTauschen(int i, int j) {
  // Only the working rows are exchanged. The rows in system keep the typed order, which Probe
  // relies on.
  for (int r = 1; r <= m; ++r) std::swap(a[r][i], a[r][j]);
  std::swap(spalteZuUnbekannter[i], spalteZuUnbekannter[j]);
  for (int k = 1; k <= n + 1; ++k) unbekannteZuSpalte[spalteZuUnbekannter[k]] = k;
}

template <class Zahl>
void Gauss<Zahl>::Eliminiere(int i) {
  // Clears column i in the rows above the pivot as well as below, so no back substitution is
  // needed. With pivot row 2 1 | 5 and row 4 3 | 11, h is 2 and the row becomes 0 1 | 1. Rechnen
  // makes sure that a[i][i] is not zero.
  for (int r = 1; r <= m; ++r) {
    if (r == i) continue;
    Runden(a[r][i]);
    const Zahl h = a[r][i] / a[i][i];
    if (Null(h)) continue;
    schritt = true;
    for (int c = 1; c <= n + 1; ++c) {
      if (c == i) {
        // Set directly instead of subtracted, because with rounded numbers the difference might
        // leave a tiny remainder.
        a[r][i] = Zahl(0);
      } else {
        a[r][c] = Geprueft(a[r][c] - h * a[i][c]);
        Runden(a[r][c]);
      }
    }
    ZeileGanzzahlig(r);
  }
}

template <class Zahl>
void Gauss<Zahl>::ZeileStreichen(int i) {
  for (int r = i; r < m; ++r) a[r] = a[r + 1];
  a[m] = {};
  --m;
}

template <class Zahl>
void Gauss<Zahl>::MatrixAusgeben() {
  for (int r = 1; r <= m; ++r) {
    std::string zeile;
    for (int c = 1; c <= n + 1; ++c) {
      // Prints the columns in the order of the unknowns, undoing the exchanges, so the reader sees
      // x1, x2 and so on where they were typed.
      zeile += Bruch(c <= n ? a[r][unbekannteZuSpalte[c]] : a[r][n + 1]);
      zeile = Auffuellen(zeile, 8L * c);
      if (zeile.back() != ' ') zeile += ' ';
      if (c == n) zeile += "| ";
    }
    f.Anhaengen(zeile);
  }
}

template <class Zahl>
bool Gauss<Zahl>::LoesungAusgeben(int i) {
  const int u = spalteZuUnbekannter[i];
  const Zahl p = a[i][i];
  if (Klein(p)) {
    oberflaeche().Hinweis(
        "Ausnahmefall:Löse nach dem letzten Gleichungssystem selbst!\rElement ist statt 0 durch "
        "Rechenungenauigkeiten nun "_cp +
        PlattformText(AlsReal(p)));
    return false;
  }
  // Quotients of two rounded entries carry noise in the last digits; an integer answer
  // must read as that integer.
  Zahl v = Geprueft(a[i][n + 1] / p);
  Runden(v);
  if (Null(v)) v = Zahl(0);
  wert[u] = v;
  std::string bruch = BruchTeil(v);
  if (!hat(bruch, "/")) bruch.clear();
  std::string dezimal = Dezimal(v);
  abhaengig[u] = {};
  for (int j = 1; j <= n; ++j) {
    if (j == i || Null(a[i][j])) continue;
    // The pivot need not be 1, so the whole row is divided by it. The row 2 0 3 | 8 gives v = 4
    // and c = 3/2, that is x1 = 4 - 3/2*x3. The coefficient is stored with its sign from the left
    // side, hence the reversed sign in the text.
    Zahl c = Geprueft(a[i][j] / p);
    Runden(c);
    abhaengig[u][spalteZuUnbekannter[j]] = c;
    const std::string vorzeichen = Negativ(c) ? " +" : " -";
    const std::string term = vorzeichen + BruchOderZahl(Betrag(c)) + "*x" + ZahlText(spalteZuUnbekannter[j]);
    if (!bruch.empty()) bruch = Auffuellen(bruch, 10) + term;
    dezimal += term;
  }
  if (!bruch.empty()) bruch = Auffuellen(bruch, 30) + "=";
  loesung[u] = "x" + ZahlText(u) + "=" + bruch + dezimal;
  return true;
}

template <class Zahl>
void Gauss<Zahl>::Probe() {
  // Round 0 tests the solution with every free unknown at 0. Each further round sets one free
  // unknown to 1 and lowers the solved ones by their coefficients: x1 = 4 - 3/2*x3 becomes 5/2,
  // and 2*5/2 + 3*1 is 8 again.
  for (int k = 0; k <= n; ++k) {
    if (k > 0 && !hat(loesung[k], "beliebig")) continue;
    const std::string marke = k == 0 ? " " : "(Variation mit x" + ZahlText(k) + ") ";
    std::array<Zahl, Groesste + 2> y = wert;
    if (k > 0) {
      y[k] = Zahl(1);
      for (int j = 1; j <= n; ++j)
        if (!hat(loesung[j], "beliebig")) y[j] = y[j] - abhaengig[j][k];
    }
    Real fehler = 0;
    int fehlerZeile = 0;
    for (int r = 1; r <= mAnfang; ++r) {
      Zahl s(0);
      for (int j = 1; j <= n; ++j) s = s + y[j] * system[r][j];
      const Real rest = std::fabs(AlsReal(s - system[r][n + 1]));
      // NaN loses every comparison, so it is taken over by a test of its own; once stored it stays
      // and the check ends with "!!!".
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

template <class Zahl>
void Gauss<Zahl>::Rechnen() {
  m = static_cast<int>(system.size()) - 1;
  for (int k = 1; k <= n + 1; ++k) spalteZuUnbekannter[k] = unbekannteZuSpalte[k] = k;
  for (int r = 1; r <= m; ++r) a[r] = system[r];
  mAnfang = m;
  f.Feld[0] = "n=" + ZahlText(n) + " (Zahl der Unbekannten) m=" + ZahlText(m) + " (Zahl der Gleichungen)";
  // Cuts off everything below the typed rows, so the output of an earlier run does not pile up.
  f.Feld.resize(static_cast<size_t>(m) + 1);
  f.Anhaengen(Sterne);
  for (int r = 1; r <= m; ++r) ZeileGanzzahlig(r);
  MatrixAusgeben();

  // Each pass walks the diagonal from row 1. A row without a pivot ends the pass with its number
  // in test; once it is removed the rows below move up, so the walk starts again. If all rows
  // vanish, every unknown is free.
  while (m > 0) {
    const int mDurchlauf = m;
    int test = 0;
    for (int i = 1; i <= mDurchlauf && test == 0; ++i) {
      if (i > n) {
        test = i;
        break;
      }
      int j = 0;
      for (int s = i; s <= n && j == 0; ++s) {
        // The first usable column is taken, not the largest entry. Entries passed over are set to
        // exact zero so that their noise does not return as a coefficient.
        if (Klein(a[i][s]))
          a[i][s] = Zahl(0);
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
      // From 16 rows on only the step for the last row is printed, which keeps the output short.
      if (schritt && (m < 16 || i == m)) {
        f.Anhaengen(Sterne);
        MatrixAusgeben();
      }
    }
    if (test == 0) break;
    // Row test now reads 0 = right-hand side. From x + y = 2 and 2x + 2y = 5 remains 0 = 1, a
    // contradiction; with 4 instead of 5 it is 0 = 0 and the row can go.
    if (!Null(a[test][n + 1])) {
      f.Anhaengen("Keine Lösung"_cp);
      return;
    }
    ZeileStreichen(test);
  }

  f.Anhaengen(Sterne);
  for (int i = 1; i <= m; ++i)
    if (!LoesungAusgeben(i)) return;
  // Columns behind the last pivot belong to the free unknowns. Their value 0 is what the first
  // round of Probe uses.
  for (int k = m + 1; k <= n; ++k) {
    const int u = spalteZuUnbekannter[k];
    wert[u] = Zahl(0);
    abhaengig[u] = {};
    loesung[u] = "x" + ZahlText(u) + " beliebig";
  }
  for (int u = 1; u <= n; ++u) f.Anhaengen(loesung[u]);
  Probe();
}

bool ZeilenPruefen(Aufgabenfenster& f, int n, int m) {
  for (int r = 1; r <= m; ++r)
    if (f.Zeile(r + 1).find_first_of("0123456789") == std::string::npos) {
      oberflaeche().Hinweis(
          "Falls Anzahl m der Gleichungen verschieden von Anzahl n der Unbekannten, muss\r\nin Zeile 1 stehen z.B. n=5 m=4");
      return false;
    }
  for (int r = 1; r <= m; ++r) {
    std::string& zeile = f.Feld[r];
    if (Eintraege(zeile).size() < static_cast<size_t>(n) + 1) {
      oberflaeche().Hinweis("Die fehlenden Zahlen in der " + ZahlText(r + 1) + ".Zeile  werden 0 gesetzt!");
      // Adds a single 0 to the visible row; Lesen treats further missing entries as 0.
      zeile += " 0";
    }
  }
  return true;
}

void Loesen(Aufgabenfenster& f, bool ganzzahlig) {
  const std::string l1 = f.Zeile(1);
  if (!hat(l1, "n=")) {
    oberflaeche().Hinweis("In Zeile 1 muss \"n=..\" (Anzahl der Gleichungen) stehen");
    return;
  }
  const Real nWert = f.Zahl(1, 1), mWert = f.Zahl(1, 2);
  // The half matches the rounding below: 25.4 becomes 25 and is allowed, 25.5 would become 26.
  if (!(nWert < Groesste + 0.5L) || !(mWert < Groesste + 0.5L)) {
    oberflaeche().Hinweis("Abbruch:Bitte Zahl der Unbekannten oder Zahl der Gleichungen höchstens "_cp +
                          ZahlText(Groesste));
    return;
  }
  const int n = static_cast<int>(std::lround(nWert));
  int m = static_cast<int>(std::lround(mWert));
  if (m == 0) m = n;
  // Without at least one unknown and one equation there is no system to solve.
  if (n < 1 || m < 1) {
    oberflaeche().Hinweis("In Zeile 1 muss \"n=..\" (Anzahl der Gleichungen) stehen");
    return;
  }
  ZeilenPruefen(f, n, m);
  if (static_cast<int>(f.Feld.size()) < m + 1) {
    oberflaeche().Hinweis("Abbruch:Sie haben zuwenig Zeilen eingeben");
    return;
  }
  for (int r = 1; r <= m; ++r)
    if (IstLeer(f.Zeile(r + 1))) {
      oberflaeche().Hinweis("Abbruch:Leerzeilen nicht erlaubt!\rOder:Sie haben zuwenig Zeilen eingeben.");
      return;
    }
  // Integers and fractions are eliminated exactly; a decimal, a function or a value handed
  // over by another task makes the whole system one of rounded numbers.
  bool uebergeben = false;
  for (int r = 2; r <= m + 1; ++r) uebergeben = uebergeben || f.Zeilenwerte.count(r) > 0;
  if (!uebergeben) {
    Gauss<Bruchzahl> exakt(f, ganzzahlig);
    // Reads silently, because a failure here only means that the rounded run takes over. Lesen
    // does not change the field, so the second attempt sees the same rows.
    if (exakt.Lesen(n, m, false)) {
      exakt.Rechnen();
      return;
    }
  }
  Gauss<Real> gauss(f, ganzzahlig);
  if (!gauss.Lesen(n, m, true)) return;
  if ((n > 10 || m > 10) && f.GrossesLgsHinweisOffen) {
    oberflaeche().Hinweis(
        "Bei mehr als 10 Gleichungen oder mehr als 10 Unbekannten ist das hier \rverwendete Rechenverfahren "
        "(Gauß'sches Eliminationsverfahren mit\rPivotisierung und Umformung auf ganzzahlige Koeeffizienten) "
        "wegen der\rbeschränkten Prozessorrechengenauigkeit (ca. 18 Stellen) unsicher.\rIst die Probe o.K. hat "
        "das Verfahren dennoch noch funktioniert!\r\r(Dieser Hinweis erscheint nur einmal pro Sitzung.)"_cp);
    f.GrossesLgsHinweisOffen = false;
  }
  gauss.Rechnen();
}

}  // namespace

void RechneLSG1Click(Aufgabenfenster& f, const std::string& sender) {
  f.Aufgabencode = 21;
  std::vector<std::string> kommentare, rest;
  for (std::string& z : f.Feld) (hat(z, "//") ? kommentare : rest).push_back(std::move(z));
  f.Feld = std::move(rest);
  // The comment lines go back to the top however the run ends.
  struct KommentareZurueck {
    // Holds references, so kommentare has to be declared before zurueck in order to outlive it.
    Aufgabenfenster& f;
    std::vector<std::string>& k;
    ~KommentareZurueck() { f.Feld.insert(f.Feld.begin(), k.begin(), k.end()); }
  } zurueck{f, kommentare};
  if (FeldLeer(f)) {
    f.Feld = LgsBeispiel("BeispielLGS541");
    return;
  }
  Loesen(f, sender == GanzzahligSender);
}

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
  // These names are also the keys for LgsBeispiel, since the handler passes its sender on.
  // BeispielLGS541 is used by RechneLSG1Click for an empty field too.
  for (const char* beispiel : {"LinGlZweiMalZwei", "LinGlDreiMalDrei", "BeispielLSG331", "BeispielLGS541",
                               "BeispielAchtMalAcht", "BespielLGS10101", "LinElfMalVier"})
    familie.menue.push_back({beispiel, LinGlZweiMalZweiClick});
  return familie;
}
