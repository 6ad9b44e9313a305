// Planes and point-plane distance (codes 41 to 44, 47).
#include <cmath>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"
#include "punkttext.h"
#include "raumgeometrie.h"

// Computes plane equations, intersections and point-plane distances, and supplies the vector
// geometry that the triangle and sphere tasks also use. Kreuz and Skalar carry the rest:
// Koordinatenform turns a point and two directions into a tidied equation, LGS3Loesen solves 3x3
// systems, and Lotfusspunkt drops a perpendicular onto a line. The handlers read all numbers from
// f first, then replace f.Feld with a normalised copy of the input and append results. That copy
// keeps the marker words and number order, so the window can be evaluated again. EbenenAufgaben
// registers the handlers.
Vektor3 Kreuz(const Vektor3& u, const Vektor3& v) {
  return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

Real Skalar(const Vektor3& u, const Vektor3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

// The cross product's length is |u|*|v| times the sine of the angle, so the limit applies to the
// angle and not to the vectors' size. A zero vector gives 0 <= 0 and counts as parallel to
// everything, which callers must allow for.
bool Parallel(const Vektor3& u, const Vektor3& v) {
  const Vektor3 c = Kreuz(u, v);
  return std::sqrt(Skalar(c, c)) <= 1e-12L * std::sqrt(Skalar(u, u)) * std::sqrt(Skalar(v, v));
}

namespace {

// Integer form of the four numbers; false if one has no fraction within 1e-12.
bool Ganzzahlig(Real (&w)[4]) {
  // Collects the least common multiple of the denominators: 1/2 and 2/3 give 6, which turns them
  // into 3 and 4. The numbers stay untouched until all fractions are found, so a false result
  // leaves w as it was.
  Real l = 1;
  for (Real x : w) {
    if (x == 0) continue;
    Real z, n;
    if (!Kettenbruch(z, n, 1e-12L, std::fabs(x))) return false;
    l = KgV(l, n);
  }
  // The multiple can overflow with large denominators; scaling by it would destroy the equation.
  if (!std::isfinite(l) || l == 0) return false;
  // The products are near integers but not rounded, which is why Koordinatenform rounds before
  // taking the GCD.
  for (Real& x : w) x *= l;
  return true;
}

}  // namespace

// The normal is u x v and the right side is n*p. For p(4 2 3), u(-3 -1 2), v(-5 -4 1) that is 7 -7
// 7 | 35; dividing by the GCD 7 gives x1-x2+x3=5.
Ebene Koordinatenform(const Vektor3& p, const Vektor3& u, const Vektor3& v) {
  const Vektor3 n = Kreuz(u, v);
  // Covers a zero direction vector too. RechneEbene1Click recognises the returned empty plane by
  // its three zero coefficients.
  if (Parallel(u, v)) {
    oberflaeche().Hinweis(Utf8ZuCp1252("Die Richtungsvektoren der Ebene sind linear abhängig!"));
    return {};
  }
  Real w[4] = {n[0], n[1], n[2], Skalar(n, p)};
  // Ganzzahlig scales w as a side effect of this condition. Multiplying all four numbers by one
  // factor leaves the plane the same, even if the block is then skipped.
  if (Ganzzahlig(w) && IstGanzzahl(1e-12L, w[0])) {
    Real g = std::round(w[0]);
    for (int i = 1; i < 4; ++i) {
      // Leading zeros must not seed the GCD; the first non-zero coefficient takes over as its
      // start.
      if (g == 0) g = std::round(w[i]);
      if (w[i] != 0) g = GgT(g, std::round(w[i]));
    }
    if (std::isfinite(g) && g != 0) {
      // The divisor is made positive so that the division cannot change signs; the sign is settled
      // separately below.
      g = std::fabs(g);
      for (Real& x : w) x /= g;
    }
  }
  int nichtpositiv = 0, nichtnull = 0;
  for (Real x : w) {
    nichtpositiv += x <= 0;
    nichtnull += x != 0;
  }
  // The zeros of a coordinate plane would decide its sign by the orientation of u x v
  // alone: x1 = 0, x2 = 0 and x3 = 0 are all written with a positive coefficient.
  const bool umdrehen = nichtnull == 1 ? nichtpositiv == 4 : nichtpositiv > 2;
  if (umdrehen)
    for (Real& x : w) x = -x;
  for (Real& x : w)
    if (x == 0) x = 0;  // no "-0" in the equation
  return {w[0], w[1], w[2], w[3]};
}

// Each row holds three coefficients and the right side. The unknowns are tried in up to three
// cyclic orders, each with elimination of the first one. On failure x keeps its old value. The
// determinant is compared with exactly 0, so callers with rounded input must test for near
// dependence themselves.
bool LGS3Loesen(const std::array<std::array<Real, 4>, 3>& zeilen, Vektor3& x) {
  auto z = zeilen;
  for (int drehung = 0; drehung < 3; ++drehung) {
    if (z[0][0] == 0) {
      if (z[1][0] != 0)
        std::swap(z[0], z[1]);
      else if (z[2][0] != 0)
        std::swap(z[0], z[2]);
    }
    if (z[0][0] != 0) {
      const Real a1 = z[0][0], b1 = z[0][1], c1 = z[0][2], r1 = z[0][3];
      // Eliminates the first unknown by cross-multiplying instead of dividing, so small integer
      // coefficients stay exact and the determinant test below is meaningful for them.
      const Real B2 = z[1][1] * a1 - z[1][0] * b1, C2 = z[1][2] * a1 - z[1][0] * c1, R2 = z[1][3] * a1 - z[1][0] * r1;
      const Real B3 = z[2][1] * a1 - z[2][0] * b1, C3 = z[2][2] * a1 - z[2][0] * c1, R3 = z[2][3] * a1 - z[2][0] * r1;
      const Real det = B2 * C3 - B3 * C2;
      if (det != 0) {
        const Real y3 = (B2 * R3 - B3 * R2) / det;
        // A non-zero det means B2 and B3 cannot both be 0, so one of the two rows can be solved
        // for y2.
        const Real y2 = B2 != 0 ? R2 / B2 - C2 / B2 * y3 : R3 / B3 - C3 / B3 * y3;
        const Real y1 = r1 / a1 - b1 / a1 * y2 - c1 / a1 * y3;
        // Undo the cyclic reorderings (x2, x3, x1) done so far.
        Vektor3 y = {y1, y2, y3};
        for (int k = 0; k < drehung; ++k) y = {y[2], y[0], y[1]};
        x = y;
        return true;
      }
    } else if (drehung == 0 && z[1][0] == 0 && z[2][0] == 0) {
      // x1 appears nowhere: it cannot be unique, whatever the order.
      return false;
    }
    if (drehung == 2) break;
    // Moves the first column behind the third; the right side stays at index 3.
    for (auto& r : z) r = {r[1], r[2], r[0], r[3]};
  }
  return false;
}

// Projects p-a onto w and walks k*w from a. For p(1|3|0), a(0|0|0), b(4|0|0): w=(-4,0,0),
// k=-4/16=-1/4, foot (1|0|0). k is not limited, so the foot may lie outside the segment. If a and
// b are closer than 1e-6, the result is a.
Vektor3 Lotfusspunkt(const Vektor3& p, const Vektor3& a, const Vektor3& b) {
  const Vektor3 w = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  const Real m = Skalar(w, w);
  const Real k = m >= 1e-12L ? Skalar({p[0] - a[0], p[1] - a[1], p[2] - a[2]}, w) / m : 0;
  return {a[0] + k * w[0], a[1] + k * w[1], a[2] + k * w[2]};
}

namespace {

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::string cp(const char* utf8) { return Utf8ZuCp1252(utf8); }

std::string P(const Vektor3& v, const std::string& trenner = "|") { return Punkttext(v[0], v[1], v[2], trenner); }

// Typed fractions such as 6/5 are rounded binary numbers: equality of computed values holds
// only up to rounding against the size of what was multiplied and added.
constexpr Real Vergleichstoleranz = 1e-12L;
// The tolerance is purely relative: against an exact 0, only another 0 is equal.
bool Gleich(Real a, Real b) { return std::fabs(a - b) <= Vergleichstoleranz * std::max(std::fabs(a), std::fabs(b)); }
// The tolerance follows the sum of the absolute terms, not the result. If terms of 1e6 and -1e6
// cancel to 0, a deviation of 2e-6 is still accepted.
bool AufEbene(const Vektor3& n, Real d, const Vektor3& p) {
  const Real skala = std::fabs(n[0] * p[0]) + std::fabs(n[1] * p[1]) + std::fabs(n[2] * p[2]) + std::fabs(d);
  return std::fabs(Skalar(n, p) - d) <= Vergleichstoleranz * skala;
}

// Lists points with integer coordinates by trying x1 and x2 with |x1|+|x2| = i for growing i and
// solving for x3, so points near the x3 axis come first.
void Ebenenpunkte(Aufgabenfenster& f, const Ebene& e) {
  std::string t = "Ebenenpunkte: ";
  std::vector<std::pair<Real, Real>> genommen;
  int anzahl = 0;
  bool fertig = false;
  for (int i = 0; i <= 20 && !fertig; ++i) {
    for (int j = 0; j <= i && !fertig; ++j) {
      std::vector<std::pair<Real, Real>> kandidaten = {{Real(j), Real(i - j)}};
      if (j > 0) {
        kandidaten.push_back({Real(-j), Real(i - j)});
        kandidaten.push_back({Real(j), Real(j - i)});
        kandidaten.push_back({Real(-j), Real(j - i)});
      }
      for (const auto& [x1, x2] : kandidaten) {
        bool doppelt = false;
        // Duplicates arise at j == i, where i-j is 0 and its mirror image is the same: i=j=2
        // yields (2,0) and (-2,0) twice each.
        for (const auto& g : genommen) doppelt = doppelt || (g.first == x1 && g.second == x2);
        if (doppelt) continue;
        genommen.push_back({x1, x2});
        // The part of d left over for n3*x3. Without an x3 term the point fits for any x3 if this
        // is 0, and for none otherwise.
        const Real c = e.d - x1 * e.n1 - x2 * e.n2;
        std::string punkt;
        if (e.n3 == 0 && c == 0)
          punkt = " (" + OhneZiffernluecken(ZahlText(x1)) + "|" + OhneZiffernluecken(ZahlText(x2)) + "|beliebig)";
        else if (e.n3 != 0 && IstGanzzahl(1e-12L, c / e.n3))
          punkt = " (" + OhneZiffernluecken(ZahlText(x1)) + "|" + OhneZiffernluecken(ZahlText(x2)) + "|" +
                  OhneZiffernluecken(ZahlText(std::round(c / e.n3) + 0)) + ")";
        if (punkt.empty()) continue;
        ++anzahl;
        // Padding to a length of 3 modulo 12 aligns the points in columns: after the 14-character
        // lead they end at 27, 39, 51 and so on. A line is flushed once it passes 65.
        t += punkt;
        while (t.size() % 12 != 3) t += ' ';
        if (t.size() > 65) {
          f.Anhaengen(t);
          t = std::string(14, ' ');
        }
      }
      // Checked after all sign variants of one j, so the list can end with 35 to 38 points.
      if (anzahl > 34) fertig = true;
    }
  }
  // A bare lead or indent has 14 characters, so nothing is written when no point is pending.
  if (t.size() > 15) f.Anhaengen(t);
}

std::string Koordinatengleichung(const Ebene& e) {
  return GlattZahlText(e.n1) + "*x1" + VorzeichenZeichen(e.n2) + GlattZahlText(std::fabs(e.n2)) + "*x2" +
         VorzeichenZeichen(e.n3) + GlattZahlText(std::fabs(e.n3)) + "*x3=" + GlattZahlText(e.d);
}

void RechneEbene1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender)) return;
  // Must be evaluated before the next line overwrites the code. It selects the sample text; for
  // entered data the heading decides again further down.
  const bool abc = sender == "RechneEbeneABC1" || (sender.empty() && f.Aufgabencode == 41);
  f.Aufgabencode = abc ? 41 : 42;
  if (FeldLeer(f)) {
    if (abc)
      f.Feld = {"Ebene Dreieck A(4 2 3)B(1 1 5)C(-1 -2 4)",
                cp("Aus drei Punkten wird die Koordinatengleichung der Ebene berechnet."),
                "(Trennzeichen \" \" oder \"|\".)",
                cp("Alternativ können Sie auch einen Punkt und zwei Richtungsvektoren eingeben."),
                cp("(Dazu \"Alles löschen\" und \"Ebene Parameterform x=p+s*u+t*v\" klicken.)"),
                "----------------------------------------------",
                cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"")};
    else
      f.Feld = {"Ebene Parameterform  p(4 2 3)    u(-3 -1 2)   v(-5 -4 1)",
                "                      Aufpunkt      RV          RV  ",
                "------- Umformung Parameterform der Ebene in Normalform --------",
                "Hier im Beispiel handelt es sich um eine Ebene mit dem Punkt P",
                "und den Richtungsvektoren u und v (Trennzeichen \" \" oder \"|\")",
                cp("Alternativ können Sie auch drei Punkte eingeben."),
                cp("(Dazu \"Alles löschen\" und \"Ebene ABC\" klicken)"),
                "-----------------------------------------------------",
                cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"")};
    for (const char* z : {"   Vorher die Werte überschreiben", "----------------------------------------------",
                          "Die Normalenform a*x1+b*x2+c*x3=d wird dann berechnet.",
                          "Bei  \"Zeichne\" wird anschließend das Spurdreieck gezeigt."})
      f.Feld.push_back(cp(z));
    return;
  }
  const std::string kopf = KleinText(f.Zeile(1));
  if (!hat(kopf, "ebene")) {
    oberflaeche().Hinweis(
        NochEinmal(cp("Die erste Zeile muß das Wort \"Ebene Dreieck\" oder \"Ebene Parameterform\rals "
                      "Erkennungsmerkmal enthalten.")));
    return;
  }
  // Also matches the "Ebene DREIECK" line written below, so a result can be recalculated in the
  // same mode.
  const bool drei = hat(kopf, "ebene drei");
  f.Aufgabencode = drei ? 41 : 42;
  Real z[9];
  for (int k = 0; k < 9; ++k) z[k] = f.Zahl(1, k + 1);
  Vektor3 p = {z[0], z[1], z[2]}, u = {z[3], z[4], z[5]}, v = {z[6], z[7], z[8]};
  // Corners B and C become directions from A. A(4 2 3), B(1 1 5), C(-1 -2 4) give u(-3 -1 2) and
  // v(-5 -4 1), the same plane as the parametric sample.
  if (drei)
    for (int i = 0; i < 3; ++i) {
      u[i] -= p[i];
      v[i] -= p[i];
    }
  const std::string dreieck = "Ebene DREIECK  A" + P(p) + "B" + P({p[0] + u[0], p[1] + u[1], p[2] + u[2]}) + "C" +
                              P({p[0] + v[0], p[1] + v[1], p[2] + v[2]});
  const std::string parameter = "Ebene Parameterform p" + P(p) + " u" + P(u, " ") + " v" + P(v, " ");
  f.Zeilenwerte.clear();
  f.Feld = drei ? std::vector<std::string>{dreieck, parameter} : std::vector<std::string>{parameter, dreieck};
  // Cleared here so that the error text appended to the heading below can only stem from this
  // calculation.
  termZustand().LetzterFehler.clear();
  const Ebene e = Koordinatenform(p, u, v);
  if (e.n1 == 0 && e.n2 == 0 && e.n3 == 0) {
    f.Anhaengen("Keine Ebene! (Richtungsvektoren parallel)");
    return;
  }
  f.Anhaengen("*** Koordinatengleichung der Ebene ***  " + termZustand().LetzterFehler);
  f.Anhaengen("         " + Koordinatengleichung(e));
  f.Anhaengen(Spurdreieck(e.n1, e.n2, e.n3, e.d));
  Ebenenpunkte(f, e);
}

// Puts the four bare numbers before the equation text, since the handlers pick numbers by
// position, and writes the "(Ebene" marker they look for.
std::string Ebenenzeile(Real a, Real b, Real c, Real d) {
  std::string t;
  for (Real x : {a, b, c, d}) t += Auffuellen(GemischtText(x), 5) + " ";
  return t + "(Ebene E: " + GemischtText(a) + "*x1" + VorzeichenExaktText(b) + "*x2" + VorzeichenExaktText(c) +
         "*x3=" + GemischtText(d) + ")";
}

void Ebeneax1bx2cx3d1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(
          f, 43, FeldLeer(f),
          {"2 -1 -2 3   (Ebene E: 2x1-x2-2x3=3)", cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!")},
          hat(f.Zeile(1), "(Ebene"), NochEinmal(cp("Die erste Zeile muß das Erkennungsmerkmal \"(Ebene\" enthalten!"))))
    return;
  const Real a = f.ZahlNr(1, 1), b = f.ZahlNr(1, 2), c = f.ZahlNr(1, 3), d = f.ZahlNr(1, 4);
  f.Zeilenwerte.clear();
  f.Feld = {Ebenenzeile(a, b, c, d), Spurdreieck(a, b, c, d)};
}

void ZweiEbenen1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(f, 44, f.Feld.size() <= 1,
                      {"2 2 -1 7   (Ebene E1: 2x1+2x2-x3=7)", "2 3 -2 10  (Ebene E2: 2x1+3x2-2x3=10)",
                       cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!")},
                      hat(f.Zeile(1), "(Ebene") && hat(f.Zeile(2), "(Ebene"),
                      NochEinmal(cp("Die ersten zwei Zeilen müssen das Erkennungsmerkmal \"Ebene\" enthalten!"))))
    return;
  Real e1[4], e2[4];
  for (int k = 0; k < 4; ++k) {
    e1[k] = f.ZahlNr(1, k + 1);
    e2[k] = f.ZahlNr(2, k + 1);
  }
  // Without a third line the origin is the point tested against the line of intersection.
  Vektor3 p = {0, 0, 0};
  if (f.Feld.size() >= 3)
    for (int k = 0; k < 3; ++k) p[k] = f.ZahlNr(3, k + 1);
  const Vektor3 n1 = {e1[0], e1[1], e1[2]}, n2 = {e2[0], e2[1], e2[2]};
  Vektor3 r = Kreuz(n1, n2);
  f.Zeilenwerte.clear();
  f.Feld = {Ebenenzeile(e1[0], e1[1], e1[2], e1[3]), Ebenenzeile(e2[0], e2[1], e2[2], e2[3]),
            GemischtText(p[0]) + " " + GemischtText(p[1]) + " " + GemischtText(p[2]) + "   (Punkt der Schnittgeraden?)"};
  // Has to come before the Parallel test, which treats a zero normal as parallel and would report
  // such input as parallel or identical planes.
  if (Skalar(n1, n1) == 0 || Skalar(n2, n2) == 0) {
    f.Anhaengen("Der Normalenvektor einer Ebene ist der Nullvektor: keine Ebene.");
    return;
  }
  if (Parallel(n1, n2)) {
    // Parallel planes coincide if d scales by the same factor as the normal. Cross-multiplying
    // avoids dividing by zero components: 1 2 3 | 4 and 2 4 6 | 8 agree (2*4 = 1*8), while 2 4 6 |
    // 9 does not.
    const bool verschieden = !Gleich(e2[0] * e1[3], e1[0] * e2[3]) || !Gleich(e2[1] * e1[3], e1[1] * e2[3]) ||
                             !Gleich(e2[2] * e1[3], e1[2] * e2[3]);
    f.Anhaengen(verschieden ? "Die Ebenen sind parallel (aber nicht identisch)" : "Die Ebenen sind identisch");
    return;
  }
  for (Real& x : r)
    if (x == 0) x = 0;
  f.Anhaengen("Ein Richtungsvektor der Schnittgeraden ist (" + GemischtText(r[0]) + ";" + GemischtText(r[1]) + ";" +
              GemischtText(r[2]) + ") (Vektorprodukt der Normalenvektoren)");
  termZustand().LetzterFehler.clear();
  // Adds x1=0, x2=0 or x3=0 as third equation. The sample planes meet x1=0 in (0,4,1). If the line
  // runs parallel to that coordinate plane or inside it, there is no unique solution and no line
  // of output.
  for (int k = 0; k < 3; ++k) {
    std::array<std::array<Real, 4>, 3> zeilen = {
        {{e1[0], e1[1], e1[2], e1[3]}, {e2[0], e2[1], e2[2], e2[3]}, {0, 0, 0, 0}}};
    zeilen[2][k] = 1;
    Vektor3 x;
    if (LGS3Loesen(zeilen, x)) {
      for (Real& v : x)
        if (v == 0) v = 0;
      f.Anhaengen("Schnittpunkt der Schnittgeraden mit x" + std::to_string(k + 1) + "=0 (" + GemischtText(x[0]) +
                  "," + GemischtText(x[1]) + "," + GemischtText(x[2]) + ")");
    }
  }
  const bool aufGerade = AufEbene(n1, e1[3], p) && AufEbene(n2, e2[3], p);
  f.Anhaengen("P(" + GemischtText(p[0]) + "|" + GemischtText(p[1]) + "|" + GemischtText(p[2]) +
              (aufGerade ? ") ist Punkt der Schnittgeraden" : ") ist kein Punkt der Schnittgeraden"));
}

void AbstandPunktEbene1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(
          f, 47, FeldLeer(f),
          {"Abstand Punkt Ebene", "2 -1 -5 3   (Ebene E: 2x1-x2-5x3=3)", "-1 2 1      (Punkt P(-1 2 1))",
           cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!")},
          hat(f.Zeile(1), "Abstand") && hat(f.Zeile(1), "Ebene"),
          NochEinmal(
              cp("Die erste Zeile muß die Überschrift \"Abstand Punkt Ebene\"\rals Erkennungsmerkmal enthalten!"))))
    return;
  const Real a = f.ZahlNr(2, 1), b = f.ZahlNr(2, 2), c = f.ZahlNr(2, 3), d = f.ZahlNr(2, 4);
  const Vektor3 p = {f.ZahlNr(3, 1), f.ZahlNr(3, 2), f.ZahlNr(3, 3)};
  std::string ebene;
  for (Real x : {a, b, c, d}) ebene += Auffuellen(GemischtText(x), 5) + " ";
  ebene += "(Ebene E: " + GemischtText(a) + "*x1" + VorzeichenZeichen(b) + Klammertext(std::fabs(b)) + "*x2" +
           VorzeichenZeichen(c) + Klammertext(std::fabs(c)) + "*x3=" + GemischtText(d) + ")";
  f.Zeilenwerte.clear();
  f.Feld = {"Abstand Punkt Ebene", ebene,
            Auffuellen(GemischtText(p[0]), 5) + " " + Auffuellen(GemischtText(p[1]), 5) + " " +
                Auffuellen(GemischtText(p[2]), 11) + "(Punkt P" + P(p) + ")",
            Spurdreieck(a, b, c, d)};
  const Real n = a * a + b * b + c * c;
  if (n == 0) {
    f.Anhaengen("Der Normalenvektor ist der Nullvektor: keine Ebene.");
    return;
  }
  // The sign tells the side: positive means P lies where the normal points. The sample gives
  // -12/sqrt(30).
  f.Anhaengen("+/-Abstand=" + ExaktText((a * p[0] + b * p[1] + c * p[2] - d) / std::sqrt(n)));
  // Steps along the normal from P to the plane, hence the opposite sign and the division by the
  // squared length. For the sample s = 12/30 = 2/5 and F(-1/5|8/5|-1), which satisfies
  // 2x1-x2-5x3=3.
  const Real s = (d - a * p[0] - b * p[1] - c * p[2]) / n;
  const Vektor3 fp = {p[0] + s * a, p[1] + s * b, p[2] + s * c};
  f.Anhaengen(cp("Fußpunkt=F") + P(fp) + "=F" + Punkttext4(fp[0], fp[1], fp[2]) + " s=" + GemischtText(s));
  f.Anhaengen("STRECKE P" + P(p) + " F" + P(fp));
}

}  // namespace

// RechneEbene1Click serves two names, since it chooses between its samples by the sender.
Aufgabenfamilie EbenenAufgaben() {
  return {{{41, RechneEbene1Click}, {43, Ebeneax1bx2cx3d1Click}, {44, ZweiEbenen1Click}, {47, AbstandPunktEbene1Click}},
          {{"RechneEbene1", RechneEbene1Click},
           {"RechneEbeneABC1", RechneEbene1Click},
           {"Ebeneax1bx2cx3d1", Ebeneax1bx2cx3d1Click},
           {"ZweiEbenen1", ZweiEbenen1Click},
           {"AbstandPunktEbene1", AbstandPunktEbene1Click}}};
}
