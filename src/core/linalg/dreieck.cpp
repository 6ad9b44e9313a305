// Triangle in space, sphere through four points and vectors (codes 412, 413, 45).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"
#include "punkttext.h"
#include "raumgeometrie.h"

namespace {

// Turns the numbers typed into a window's first line into a written solution for a triangle in
// space, a sphere through four points, or one or two vectors. Input and output share f.Feld, so
// each handler first passes the guard calls, then copies its coordinates with Lesen, and only
// afterwards replaces f.Feld and appends result lines. Koordinatenform, LGS3Loesen and
// Lotfusspunkt supply the plane, the linear systems and the altitude feet, while the helpers here
// add lengths, angles and text. DreieckAufgaben binds the handlers to task codes and sender names.
bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::string cp(const char* utf8) { return Utf8ZuCp1252(utf8); }

std::string P(const Vektor3& v, const std::string& trenner = "|") { return Punkttext(v[0], v[1], v[2], trenner); }

Vektor3 Lesen(const Aufgabenfenster& f, int erste) {
  return {f.Zahl(1, erste), f.Zahl(1, erste + 1), f.Zahl(1, erste + 2)};
}

Vektor3 Minus(const Vektor3& a, const Vektor3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vektor3 Mitte(const Vektor3& a, const Vektor3& b) {
  return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
}

// The order of the max arguments matters for NaN: the comparison 0 < NaN is false, so the length
// becomes 0 and Winkel takes its zero-length exit.
Real Laenge(const Vektor3& v) { return std::sqrt(std::max(Real(0), Skalar(v, v))); }

const Real Grad = 180 / std::acos(Real(-1));

// Rounding can push the cosine of equal directions a hair beyond 1.
Real ArcCosBegrenzt(Real c) { return ArcCos(std::max(Real(-1), std::min(Real(1), c))); }

// From |a x b| and a.b: the arc cosine loses half the digits near 0 and 180 degrees, so a
// collinear triangle would show 179,999 999 98 instead of 180.
Real Winkel(const Vektor3& a, const Vektor3& b) {
  const Real la = Laenge(a), lb = Laenge(b);
  // Coinciding corners have no direction between them; the angle is then reported as 0.
  if (!(la > 0 && lb > 0)) return 0;
  Real sinus = Laenge(Kreuz(a, b));
  // Decimal points of one line leave a cross product of rounding size: exactly 0 or 180.
  if (sinus <= 1e-15L * la * lb) sinus = 0;
  // Both arguments carry the same factor |a|*|b|, which cancels in atan2, so no normalising is
  // needed. With sinus 0 the sign of the dot product decides between 0 and 180 degrees.
  return std::atan2(sinus, Skalar(a, b)) * Grad;
}

const char* Ueberschreiben = "Überschreiben Sie die Zahlen in Zeile 1 und klicken Sie dann auf \"Rechnen\"";

void Rechne1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(f, 412, FeldLeer(f), {"Dreieck A(6|4|4) B(2|6|5) C(3|4|1)", cp(Ueberschreiben)},
                      hat(KleinText(f.Zeile(1)), "dreieck"),
                      NochEinmal(cp("Die erste Zeile muß das Wort \"Dreieck\" als Erkennungsmerkmal enthalten"))))
    return;
  // The corners must be copied before f.Feld is rebuilt below, which drops all lines but the
  // first.
  const Vektor3 a = Lesen(f, 1), b = Lesen(f, 4), c = Lesen(f, 7);
  f.Zeilenwerte.clear();
  f.Feld = {f.Zeile(1)};
  termZustand().LetzterFehler.clear();
  // For collinear corners this yields a plane without a normal. Its zero row makes LGS3Loesen fail
  // further down, which leads to the "Umkreis nicht berechnet" line.
  const Ebene e = Koordinatenform(a, Minus(b, a), Minus(c, a));
  f.Anhaengen("auf Ebene: " + GlattZahlText(e.n1) + "*x1" + VorzeichenZeichen(e.n2) + GlattZahlText(std::fabs(e.n2)) +
              "*x2" + VorzeichenZeichen(e.n3) + GlattZahlText(std::fabs(e.n3)) + "*x3=" + GlattZahlText(e.d) +
              termZustand().LetzterFehler);
  const Real la = Laenge(Minus(c, b)), lb = Laenge(Minus(c, a)), lc = Laenge(Minus(b, a));
  f.Anhaengen("BC=" + Auffuellen(P(Minus(c, b), " "), 30) + " a=" + ExaktText(la));
  f.Anhaengen("AC=" + Auffuellen(P(Minus(c, a), " "), 30) + " b=" + ExaktText(lb));
  f.Anhaengen("AB=" + Auffuellen(P(Minus(b, a), " "), 30) + " c=" + ExaktText(lc));
  f.Anhaengen("               Winkel");
  // Both vectors must start at the corner in question; reversing one of them would give 180
  // degrees minus the angle.
  f.Anhaengen("alpha=" + ZahlText(Winkel(Minus(b, a), Minus(c, a))) + "°"_cp);
  f.Anhaengen("beta=" + ZahlText(Winkel(Minus(a, b), Minus(c, b))) + "°"_cp);
  f.Anhaengen("gamma=" + ZahlText(Winkel(Minus(c, a), Minus(c, b))) + "°"_cp);
  f.Anhaengen("               Seitenhalbierenden");
  f.Anhaengen("Strecke A" + P(a) + " Ma" + P(Mitte(b, c)));
  f.Anhaengen("Strecke B" + P(b) + " Mb" + P(Mitte(a, c)));
  f.Anhaengen("Strecke C" + P(c) + " Mc" + P(Mitte(a, b)));
  termZustand().LetzterFehler.clear();
  Vektor3 u;
  const Vektor3 ab = Minus(b, a), ac = Minus(c, a);
  // Equal distance from A and B means (B-A)*U = (|B|^2-|A|^2)/2, likewise for A and C; the third
  // row keeps U in the triangle's plane. For A(6|4|4) and B(2|6|5) the first row is -4 2 1 |
  // (65-68)/2 = -1.5.
  const std::array<std::array<Real, 4>, 3> zeilen = {
      {{ab[0], ab[1], ab[2], (Skalar(b, b) - Skalar(a, a)) / 2},
       {ac[0], ac[1], ac[2], (Skalar(c, c) - Skalar(a, a)) / 2},
       {e.n1, e.n2, e.n3, e.d}}};
  if (LGS3Loesen(zeilen, u)) {
    const Real r = Laenge(Minus(a, u));
    f.Anhaengen("Umkreis U" + P(u) + " r=" + ExaktText(r));
    f.Anhaengen("Kreis U(" + ZahlTextStellen(3, u[0]) + "|" + ZahlTextStellen(3, u[1]) + "|" +
                ZahlTextStellen(3, u[2]) + ") r=" + ZahlTextStellen(3, r) + " orthogonal zu v" +
                Punkttext(e.n1, e.n2, e.n3, " "));
  } else {
    f.Anhaengen("(Umkreis nicht berechnet)");
  }
  f.Anhaengen("               SCHWERPUNKT" +
              P({(a[0] + b[0] + c[0]) / 3, (a[1] + b[1] + c[1]) / 3, (a[2] + b[2] + c[2]) / 3}));
  // Pairs a corner p with the ends q1 and q2 of the opposite side. The members are references to
  // the local corners, so the array must not outlive this call.
  struct Hoehe {
    const char* name;
    const Vektor3 &p, &q1, &q2;
  } hoehen[] = {{"a", a, b, c}, {"b", b, a, c}, {"c", c, a, b}};
  for (const Hoehe& h : hoehen) {
    // Compares the squared length, so sides shorter than 1e-6 count as a point. Lotfusspunkt uses
    // the same limit and would just return q1 there.
    if (Skalar(Minus(h.q1, h.q2), Minus(h.q1, h.q2)) < 1e-12L) {
      f.Anhaengen(std::string("H") + h.name + " ???");
      continue;
    }
    const Vektor3 fp = Lotfusspunkt(h.p, h.q1, h.q2);
    const Real hl = Laenge(Minus(h.p, fp));
    f.Anhaengen(Auffuellen(std::string("H") + h.name + P(fp), 33) + " h" + h.name + "=" + ExaktText(hl));
    // The area is written once, with the altitude on AB, because lc is the matching base. If A and
    // B coincide, the continue above skips this line too.
    if (h.name[0] == 'c') f.Anhaengen(cp("Dreiecksfläche=") + ExaktText(hl * lc / 2));
  }
}

std::string K(Real x) { return Auffuellen(GemischtText(x), 5); }

// Inserting a point into x1^2+x2^2+x3^2+a*x1+b*x2+c*x3=d gives one linear equation. Subtracting
// the equations of B, C and D from that of A removes d; the remaining 3x3 system gives a, b and c,
// and A then gives d.
void KugeldurchABCD1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) || !Aufgabenanfang(f, 413, FeldLeer(f),
                                                {"Kugel durch A(4|4|6) B(0|3|6) C(5|4|5) D(-1|3|1)",
                                                 cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!")},
                                                hat(KleinText(f.Zeile(1)), "kugel durch"),
                                                cp("In der ersten Zeile muss \"Kugel durch ...\" stehen!\r\nKlicken "
                                                   "Sie \"Alles löschen\" und dann noch einmal diesen Programmpunkt!")))
    return;
  const Vektor3 pk[4] = {Lesen(f, 1), Lesen(f, 4), Lesen(f, 7), Lesen(f, 10)};
  const Vektor3& a = pk[0];
  f.Zeilenwerte.clear();
  f.Feld = {f.Zeile(1), "Ansatz Kugel: x1^2+x2^2+x3^2+ax1+bx2+cx3=d", " => M(-a/2|-b/2|-c/2) r=d(A,M)",
            cp("Punktprobe mit A,B,C und D führt mit Umformung"),
            "ax1+bx2+cx3-d=-(x1^2+x2^2+x3^2) auf das LGS für a,b,c und d:"_cp, "n=4 m=4"};
  for (const Vektor3& p : pk) f.Anhaengen(K(p[0]) + " " + K(p[1]) + " " + K(p[2]) + " -1 |" + K(-Skalar(p, p)));
  std::array<std::array<Real, 4>, 3> zeilen;
  std::string t = cp("(1)-(2), (1)-(3), (1)-(4) führt auf das LGS für a,b und c:\r\nn=3 m=3");
  for (int i = 0; i < 3; ++i) {
    const Vektor3& p = pk[i + 1];
    // Row for A minus p: the coordinate differences and |p|^2-|A|^2. With A(4|4|6) and B(0|3|6) it
    // reads 4 1 0 | 45-68 = -23.
    zeilen[i] = {a[0] - p[0], a[1] - p[1], a[2] - p[2], Skalar(p, p) - Skalar(a, a)};
    t += "\r\n" + K(zeilen[i][0]) + " " + K(zeilen[i][1]) + " " + K(zeilen[i][2]) + "|" + K(zeilen[i][3]);
  }
  f.Anhaengen(t);
  termZustand().LetzterFehler.clear();
  // Four points in one plane (up to rounding of decimal input) have no sphere: the three
  // difference vectors are then linearly dependent.
  const Vektor3 z0 = {zeilen[0][0], zeilen[0][1], zeilen[0][2]}, z1 = {zeilen[1][0], zeilen[1][1], zeilen[1][2]},
                z2 = {zeilen[2][0], zeilen[2][1], zeilen[2][2]};
  // The triple product is measured against the three lengths, so the test does not depend on the
  // scale of the input. Coinciding points with A give 0 <= 0 and are caught as well.
  const bool flach = std::fabs(Skalar(Kreuz(z0, z1), z2)) <= 1e-12L * Laenge(z0) * Laenge(z1) * Laenge(z2);
  Vektor3 x;
  if (flach || !LGS3Loesen(zeilen, x)) {
    f.Anhaengen(cp("Nicht oder nicht eindeutig lösbar."));
    return;
  }
  const Real d = Skalar(a, a) + x[0] * a[0] + x[1] * a[1] + x[2] * a[2];
  // Completing the square puts the centre at minus half the coefficients. The sample points give
  // a=-4, b=-7, c=-6, hence M(2|3.5|3), d=-12 and r^2=13.25.
  const Vektor3 m = {-x[0] / 2, -x[1] / 2, -x[2] / 2};
  const Real r = Laenge(Minus(a, m));
  f.Anhaengen(cp("Lösung: a=") + GemischtText(x[0]) + " b=" + GemischtText(x[1]) + " c=" + GemischtText(x[2]) +
              "\r\n        in (1) => d=" + GemischtText(d) + "\r\nKUGEL M" + P(m) + " r=" + FormatFloat("0.###", r) +
              "\r\nKUGEL M" + P(m) + " Radius r=" + ExaktText(r));
  // The distances from M to all four points are computed separately, so the reader can check that
  // they agree with r.
  std::string probe = "Probe  MA=" + GemischtText(Laenge(Minus(pk[0], m)));
  const char* namen[4] = {"A", "B", "C", "D"};
  for (int i = 1; i < 4; ++i) probe += std::string("\r\n       M") + namen[i] + "=" + GemischtText(Laenge(Minus(pk[i], m)));
  for (int i = 0; i < 4; ++i) probe += "\r\nSTRECKE M" + P(m) + namen[i] + P(pk[i]);
  f.Anhaengen(probe);
}

void Vektor1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(f, 45, FeldLeer(f),
                      {sender == "ZweiVektoren1" ? "Zwei Vektoren  u=(1 -2 2) v=(1 -1 1/2)" : "Vektor u=(1/2 1 -1)",
                       cp(Ueberschreiben)},
                      hat(KleinText(f.Zeile(1)), "vektor"),
                      NochEinmal(cp("Die erste Zeile muß das Wort \"Vektor\" als Erkennungsmerkmal enthalten"))))
    return;
  const Vektor3 u = Lesen(f, 1);
  const bool zwei = hat(f.Zeile(1), "v");
  const Vektor3 v = zwei ? Lesen(f, 4) : Vektor3{0, 0, 0};
  f.Zeilenwerte.clear();
  f.Feld = {f.Zeile(1)};
  const Real lu = Laenge(u);
  f.Anhaengen("|u| = " + ExaktText3(lu));
  if (!zwei) return;
  const Real lv = Laenge(v);
  if (lv < 1e-15L) {
    f.Anhaengen("v ist der Nullvektor: kein Winkel, kein Vektorprodukt.");
    return;
  }
  // Extends the "|u| = " line instead of adding one. It runs before the test for u, so |v| and u*v
  // are shown even when u is the zero vector.
  f.Feld.back() += " |v| = " + ExaktText3(lv) + " u*v = " + ExaktText3(Skalar(u, v));
  if (lu < 1e-15L) {
    f.Anhaengen("u ist der Nullvektor: kein Winkel, kein Vektorprodukt.");
    return;
  }
  // Both lengths were checked above, so the division is defined. For u=(1 -2 2) and v=(1 -1 1/2)
  // it is 4/(3*1.5) = 8/9, about 27.27 degrees.
  const Real c = Skalar(u, v) / (lu * lv);
  f.Anhaengen("cos phi = " + ExaktText3(c));
  f.Anhaengen("  phi = " + ZahlTextOhneGruppen(4, ArcCosBegrenzt(c) * Grad) + "°"_cp);
  const Vektor3 k = Kreuz(u, v);
  f.Anhaengen("");
  // Adding 0 turns a negative zero into a plain 0, so no "-0" is printed.
  f.Anhaengen("Vektorprodukt = (x,y,z) mit x=" + ExaktText3(k[0] + 0) + " y=" + ExaktText3(k[1] + 0) +
              " z=" + ExaktText3(k[2] + 0));
}

}  // namespace

// Vektor1Click is entered under two names because it picks its one-vector or two-vector sample by
// the sender.
Aufgabenfamilie DreieckAufgaben() {
  return {{{412, Rechne1Click}, {413, KugeldurchABCD1Click}, {45, Vektor1Click}},
          {{"Rechne1", Rechne1Click},
           {"KugeldurchABCD1", KugeldurchABCD1Click},
           {"Vektor1", Vektor1Click},
           {"ZweiVektoren1", Vektor1Click}}};
}
