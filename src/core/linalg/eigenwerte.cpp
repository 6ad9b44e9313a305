// Eigenvalues of 2x2 and 3x3 matrices (code 415): the characteristic polynomial is solved
// by the equation tasks, every real eigenvalue's vector space by the linear-system task.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "engine/wurzeltext.h"

namespace {

using Matrix = std::array<std::array<Real, 3>, 3>;

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Both +0 and -0 compare equal to 0 and are replaced by a plain 0, so no text can show "-0".
std::string Bruch(Real x) { return BruchText(x == 0 ? Real(0) : x); }
// For building sums: a value of zero or more gets an explicit "+", while a negative one relies on
// the minus in its own text. Zero gives "+0".
std::string S(Real x) { return (x >= 0 ? "+" : "") + Bruch(x); }
// Brackets a negative factor so that a product reads "2*(-1)" and not "2*-1".
std::string K(Real x) { return x < 0 ? "(" + Bruch(x) + ")" : Bruch(x); }

const std::string WerteAendern = "Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!"_cp;

// Characteristic polynomial c[3]*z^3 + ... + c[0] (degree n) and its value.
struct Polynom {
  // The index is the power of z. A 2x2 matrix leaves c[3] at 0, so the same Horner scheme serves
  // both degrees.
  std::array<Real, 4> c{};
  Real Wert(Real z) const { return ((c[3] * z + c[2]) * z + c[1]) * z + c[0]; }
  Real Ableitung(Real z) const { return (3 * c[3] * z + 2 * c[2]) * z + c[1]; }
};

// One Newton step where it helps: the roots come from closed formulas whose rounding a
// cancellation can enlarge. A multiple root (tiny derivative) is left as it is.
Real Nachbessern(const Polynom& p, Real z) {
  // The negated comparison also catches a NaN derivative, which would pass a plain "<=" test. The
  // step is kept only if it is finite and strictly shrinks |p(z)|, so the result is no worse a
  // root than the input.
  const Real d = p.Ableitung(z);
  if (!(std::fabs(d) > 1e-6L)) return z;
  const Real neu = z - p.Wert(z) / d;
  return std::isfinite(neu) && std::fabs(p.Wert(neu)) < std::fabs(p.Wert(z)) ? neu : z;
}

// A vector of the null space of A - lambda*I for when rounding hides it from the elimination:
// the cross product of the two rows that span the most (3x3), a row turned by 90 degrees (2x2).
std::vector<Real> NumerischerEigenvektor(const Matrix& b, int n) {
  std::vector<Real> v(static_cast<size_t>(n), 0);
  if (n == 2) {
    // The longer row is less spoiled by cancellation. Turning (p, q) into (-q, p) makes its
    // product with that row 0. For the matrix 1 2 / 2 1 and lambda = 3 the rows are (-2, 2) and
    // (2, -2). The first gives (-2, -2), scaled below to (-1, -1).
    const int r = std::hypot(b[0][0], b[0][1]) >= std::hypot(b[1][0], b[1][1]) ? 0 : 1;
    v = {-b[r][1], b[r][0]};
    // With both rows zero any vector solves the system. Choosing (1, 0) also keeps the division by
    // the largest component defined.
    if (v[0] == 0 && v[1] == 0) v = {1, 0};
  } else {
    // Starting below zero lets the first pair of rows win even if its cross product has length 0.
    Real bestes = -1;
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) {
        const auto& x = b[i];
        const auto& y = b[j];
        const std::vector<Real> k = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
        const Real l = std::hypot(k[0], k[1], k[2]);
        if (l > bestes) {
          bestes = l;
          v = k;
        }
      }
    if (bestes == 0) v = {1, 0, 0};
  }
  Real gross = 0;
  for (Real x : v) gross = std::max(gross, std::fabs(x));
  // Scales the largest component to magnitude 1. Adding 0 turns a -0 into +0 for the output.
  for (Real& x : v) x = x / gross + 0;
  return v;
}

void Eigenvektor(Aufgabenfenster& f, const Matrix& a, int n, Real lambda) {
  f.Anhaengen("\r\n-----------------------------------------------------");
  // A root term where the polynomial gives one ("(2+sqrt(2))=3,414..."), else the fraction.
  f.Anhaengen("Berechnung des Eigenvektorraums für den Eigenwert = "_cp + ExaktText(lambda == 0 ? Real(0) : lambda));
  Matrix b = a;
  for (int i = 0; i < n; ++i) b[i][i] = Pruefen(a[i][i] - lambda);
  std::string text = n == 2 ? " n=2  m=2" : " n=3  m=3";
  std::map<int, std::vector<Real>> werte;
  for (int i = 0; i < n; ++i) {
    text += "\r\n";
    std::vector<Real> zeile;
    for (int j = 0; j < n; ++j) {
      text += Bruch(b[i][j]) + " ";
      zeile.push_back(b[i][j]);
    }
    text += "0";
    zeile.push_back(0);
    // The exact values: a text such as "2,99999999999" would not read back as computed.
    werte[i + 2] = zeile;
  }
  const size_t vorher = f.Feld.size();
  TeilaufgabeAnhaengen(f, text, 21, werte);
  bool frei = false;
  for (size_t i = vorher; i < f.Feld.size(); ++i) frei = frei || hat(f.Feld[i], "beliebig");
  if (frei) return;
  const std::vector<Real> v = NumerischerEigenvektor(b, n);
  std::string t;
  for (Real x : v) t += (t.empty() ? "" : "; ") + PlattformText(x);
  f.Anhaengen("Warnung: Wegen Rundungsfehlern findet die Elimination nur x=0."_cp);
  f.Anhaengen("Numerisch berechneter Eigenvektor: (" + t + ")");
}

const std::string BeispielHinweis =
    "Wenn Sie \"alles löschen\" und diesen Menupunkt zum zweiten Mal aufrufen\rerhalten Sie als Beispiel eine "
    "3*3-Matrix"_cp;

void Eigenwerte1Click(Aufgabenfenster& f, const std::string&) {
  f.Nullstelle1 = f.Nullstelle2 = f.Nullstelle3 = KeineNullstelle;
  f.Aufgabencode = 415;
  if (f.Feld.size() <= 2) {
    if (f.EigenwertBeispielZweiMalZwei) {
      f.Feld = {"Eigenwerte der Matrix", "1 2", "2 1", WerteAendern};
      oberflaeche().Hinweis(BeispielHinweis);
    } else {
      f.Feld = {"Eigenwerte der Matrix", "0  2  -1", "2 -1  1", "2 -1  3", WerteAendern};
    }
    f.EigenwertBeispielZweiMalZwei = false;
    return;
  }
  if (!hat(f.Zeile(1), "Eigenwert")) {
    oberflaeche().Hinweis(NochEinmal("Die erste Zeile muss das Erkennungsmerkmal \"Eigenwerte\" enthalten!"));
    return;
  }
  if (!WortZeile(f.Zeile(2), 4).empty()) {
    oberflaeche().Hinweis("Die Eigenwertberechnung für 4*4-Matrizen und höher ist nicht implementiert"_cp);
    return;
  }
  const int n = WortZeile(f.Zeile(2), 3).empty() ? 2 : 3;
  Matrix a{};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = WertOderNull(WortZeile(f.Zeile(i + 2), j + 1));
  const std::string kopf = f.Zeile(1);
  f.Feld = {kopf};
  for (int i = 0; i < n; ++i) {
    std::string zeile;
    for (int j = 0; j < n; ++j) zeile += Auffuellen(Bruch(a[i][j]) + " ", 6);
    f.Feld.push_back(zeile);
  }

  // NaN marks "no root": unlike any number it cannot be a real eigenvalue. Whatever ends
  // the task, the roots leave it with the marker the other tasks know.
  const Real keine = std::numeric_limits<Real>::quiet_NaN();
  f.Nullstelle1 = f.Nullstelle2 = f.Nullstelle3 = keine;
  struct MarkeZurueck {
    Aufgabenfenster& f;
    ~MarkeZurueck() {
      for (Real* z : {&f.Nullstelle1, &f.Nullstelle2, &f.Nullstelle3})
        if (std::isnan(*z)) *z = KeineNullstelle;
    }
  } zurueck{f};
  Polynom p;
  if (n == 2) {
    const Real b = Pruefen(-a[0][0] - a[1][1]), c = Pruefen(a[0][0] * a[1][1] - a[1][0] * a[0][1]);
    p.c = {c, b, 1, 0};
    f.Anhaengen("Charakteristisches Polynom:(" + Bruch(a[0][0]) + " - x )*(" + Bruch(a[1][1]) + " - x) - " +
                K(a[0][1]) + "*" + K(a[1][0]) + "=x^2" + S(b) + "*x" + S(c) + " = 0 ");
    f.Anhaengen("Die Lösungen dieser Gleichung sind die Eigenwerte."_cp);
    TeilaufgabeRechnen(f, "Quadratische Gleichung a=1 b=" + S(b) + " c=" + S(c) + "\r\n               ax^2+bx+c=0",
                       31, {{1, {1, b, c}}});
  } else {
    const Real tr = Pruefen(a[0][0] + a[1][1] + a[2][2]);
    const Real s = Pruefen(-a[0][0] * a[1][1] - a[0][0] * a[2][2] - a[1][1] * a[2][2] + a[0][1] * a[1][0] +
                           a[0][2] * a[2][0] + a[1][2] * a[2][1]);
    const Real d = Pruefen(a[0][0] * a[1][1] * a[2][2] + a[0][1] * a[1][2] * a[2][0] + a[0][2] * a[1][0] * a[2][1] -
                           a[0][0] * a[1][2] * a[2][1] - a[0][1] * a[1][0] * a[2][2] - a[0][2] * a[1][1] * a[2][0]);
    p.c = {d, s, tr, -1};
    f.Anhaengen("Charakteristisches Polynom: -z^3" + S(tr) + "*z^2" + S(s) + "*z" + S(d) + " = 0");
    f.Anhaengen("Die Lösungen dieser Gleichung sind die Eigenwerte."_cp);
    TeilaufgabeRechnen(f,
                       "kubische Gleichung a= -1 b=" + S(tr) + " c=" + S(s) + " d=" + S(d) + "\r\n" +
                           "               az^3+bz^2+cz+d=0",
                       33, {{1, {-1, tr, s, d}}});
  }
  f.Aufgabencode = 415;
  std::vector<Real> eigenwerte;
  for (Real z : {f.Nullstelle3, f.Nullstelle1, f.Nullstelle2}) {
    if (std::isnan(z)) continue;
    z = Nachbessern(p, z);
    // A multiple root reaches here from two formulas, apart by their rounding.
    bool neu = true;
    for (Real e : eigenwerte) neu = neu && !(std::fabs(e - z) <= 1e-7L * std::max<Real>(1, std::fabs(e)));
    if (neu) eigenwerte.push_back(z);
  }
  if (eigenwerte.empty()) f.Anhaengen("Keine reellen Eigenwerte.");
  for (Real lambda : eigenwerte) Eigenvektor(f, a, n, lambda);
}

}  // namespace

Aufgabenfamilie EigenwerteAufgaben() {
  return {{{415, Eigenwerte1Click}}, {{"Eigenwerte1", Eigenwerte1Click}}};
}
