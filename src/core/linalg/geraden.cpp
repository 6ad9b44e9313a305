// Lines in space: point-line distance, line and plane, two lines, line and sphere
// (codes 48, 49, 410, 411).
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"
#include "punkttext.h"
#include "raumgeometrie.h"

namespace {

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::string cp(const char* utf8) { return Utf8ZuCp1252(utf8); }

// Points print with the default "|" between coordinates; the callers pass a blank for direction
// vectors, so the two can be told apart in the output.
std::string P(const Vektor3& v, const std::string& trenner = "|") { return Punkttext(v[0], v[1], v[2], trenner); }

// Takes three consecutive numbers of one row, counted from 1. In the distance task erste = 1, 4
// and 7 give the point, the base point and the direction from the same row.
Vektor3 Lesen(const Aufgabenfenster& f, int zeile, int erste) {
  return {f.Zahl(zeile, erste), f.Zahl(zeile, erste + 1), f.Zahl(zeile, erste + 2)};
}

Vektor3 Plus(const Vektor3& a, Real s, const Vektor3& u) {
  return {a[0] + s * u[0], a[1] + s * u[1], a[2] + s * u[2]};
}

// Exact comparison on purpose of the callers' zero checks: a tiny but nonzero vector still counts
// as a direction or normal.
bool Null(const Vektor3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }

// "a*x1+b*x2-c*x3" with bracketed non-integer coefficients.
std::string Linearform(const Vektor3& c) {
  // The first coefficient carries its own sign, the other two are split into a sign character and
  // an absolute value, so no "+-" can appear.
  return GemischtText(c[0]) + "*x1" + VorzeichenZeichen(c[1]) + Klammertext(std::fabs(c[1])) + "*x2" +
         VorzeichenZeichen(c[2]) + Klammertext(std::fabs(c[2])) + "*x3";
}

const char* NullRichtung = "Der Richtungsvektor der Geraden ist der Nullvektor: keine Gerade.";

// Finds the foot F of the perpendicular from P and measures PF. With the example P(4|6|2),
// A(4|2|1), v=(1 1 0): (P-A)*v = 4 and v*v = 2, so s = 2, F = (6|4|1) and d = |(2,-2,-1)| = 3.
void AbstandPunktGerade1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(
          f, 48, FeldLeer(f),
          {"Abstand Punkt Gerade", "Punkt P(4|6|2) Gerade mit Aufpunkt(4|2|1) Richtungsvektor(1 1 0)",
           cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"")},
          hat(f.Zeile(1), "Abstand") && hat(f.Zeile(1), "Gerade"),
          NochEinmal(
              cp("Die erste Zeile muß die Überschrift \"Abstand Punkt Gerade\"\rals Erkennungsmerkmal enthalten!"))))
    return;
  // All input is read before Feld is replaced below. The data row stays the second row there, so
  // the finished text can serve as input again.
  const Vektor3 p = Lesen(f, 2, 1), a = Lesen(f, 2, 4), v = Lesen(f, 2, 7);
  const std::string zeile2 = f.Zeile(2);
  f.Zeilenwerte.clear();
  f.Feld = {"Abstand Punkt Gerade", zeile2, "Gerade A" + P(a) + " v=" + P(v, " ")};
  if (Null(v)) {
    f.Anhaengen(NullRichtung);
    return;
  }
  // The line is handed over as two points, A and A+v; they differ only because the zero direction
  // has been turned away above.
  const Vektor3 fp = Lotfusspunkt(p, a, Plus(a, 1, v));
  Real s = 0;
  // F lies on the line, so each nonzero component of v yields the same s apart from rounding. The
  // first one is enough, and the zero check guarantees that there is one.
  for (int i = 0; i < 3; ++i)
    if (v[i] != 0) {
      s = (fp[i] - a[i]) / v[i];
      break;
    }
  const Vektor3 w = {fp[0] - p[0], fp[1] - p[1], fp[2] - p[2]};
  const Real abstand = std::sqrt(Skalar(w, w));
  // The plane through P with normal v has the constant p*v, in the example 4+6+0 = 10.
  std::string t = "Ebene " + Linearform(v) + "=" + GemischtText(Skalar(p, v)) +
                  " durch Punkt senkrecht zur Geraden schneidet Gerade im\r\nPUNKT F" + P(fp);
  if (!(IstGanzzahl(1e-12L, fp[0]) && IstGanzzahl(1e-12L, fp[1]) && IstGanzzahl(1e-12L, fp[2])))
    t += "=F" + Punkttext4(fp[0], fp[1], fp[2]);
  const std::string d = ExaktText(abstand);
  t += " (s=" + GemischtText(s) + ")\r\nSTRECKE P" + P(p) + " F" + P(fp) + " ergibt Abstand:\r\nd=" + d;
  if (hat(d, "sqrt(")) t += "=" + ZahlTextStellen(9, abstand);
  f.Anhaengen(t);
}

// The input of both tasks of a line with a partner: the line p+s*u in row 1, in row 2 the plane
// n*x=d or the sphere around M with radius r (three numbers and a fourth).
struct GeradeMitPartner {
  // q is the normal n for the plane task and the centre M for the sphere task; zahl is then d or
  // r. The struct does not record which, so each handler renames the fields itself.
  Vektor3 p, u, q;
  Real zahl;
};

// Shared start of both tasks. An empty result means there is nothing to calculate and the handler
// must return at once. partner is searched in the lower-cased second row, so it has to be passed
// in lower case. The size test comes first so that row 2 is only looked at when it exists.
std::optional<GeradeMitPartner> GeradeMitPartnerLesen(Aufgabenfenster& f, const std::string& sender, int code,
                                                      const std::vector<std::string>& beispiel, const char* partner,
                                                      const std::string& hinweis) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(f, code, FeldLeer(f), beispiel,
                      f.Feld.size() >= 2 && hat(KleinText(f.Zeile(1)), "gerade") && hat(KleinText(f.Zeile(2)), partner),
                      hinweis))
    return std::nullopt;
  // Only the first six numbers of row 1 and the first four of row 2 count; anything after them is
  // ignored as label text.
  const GeradeMitPartner g{Lesen(f, 1, 1), Lesen(f, 1, 4), Lesen(f, 2, 1), f.Zahl(2, 4)};
  f.Zeilenwerte.clear();
  return g;
}

// Inserts x=p+s*u into n*x=d and solves k*s + np = d. In the example k = -1-7+2 = -6 and np = 14,
// so r = 2, s = -1/3 and S = (5/3|7/3|2/3).
void GeradeEbene1Click(Aufgabenfenster& f, const std::string& sender) {
  const auto g = GeradeMitPartnerLesen(
      f, sender, 49,
      {"p(2 2 1)  u(1 -1 1)  Gerade g: x=p+s*u", "-1 7 2 16            Ebene  E: -x1+7x2+2x3=16",
       cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!")},
      "ebene",
      cp("In der 1. Zeile muss \"Gerade\" und in der zweiten \"Ebene\" stehen\rKlicken Sie \"alles "
         "Löschen\" und diesen Punkt noch zwei mal an!"));
  if (!g) return;
  const Vektor3 &p = g->p, &u = g->u, &n = g->q;
  const Real d = g->zahl;
  f.Feld = {"p" + P(p) + " u" + P(u, " ") + "  Gerade g: x=p+s*u",
            GemischtText(n[0]) + " " + GemischtText(n[1]) + " " + GemischtText(n[2]) + " " + GemischtText(d) +
                "  Ebene n*x=d bzw. ax1+bx2+cx3=d"};
  // Both zero checks must precede the parallel test: a zero u or n gives k = 0 and would be
  // reported as a parallel or contained line.
  if (Null(u)) {
    f.Anhaengen(NullRichtung);
    return;
  }
  if (Null(n)) {
    f.Anhaengen("Der Normalenvektor ist der Nullvektor: keine Ebene.");
    return;
  }
  const Real k = Skalar(n, u), np = Skalar(n, p), r = d - np;
  f.Anhaengen(cp("\"g in E\" führt auf n*u*s+n*p=d, hier: ") + GemischtText(k) + "*s" + VorzeichenExaktText(np) +
              "=" + GemischtText(d));
  // Directions with decimals rarely give n*u exactly 0; compare with the sizes involved.
  const bool parallel = std::fabs(k) <= 1e-12L * std::sqrt(Skalar(n, n) * Skalar(u, u));
  // The bound scales with |n|*|u|, so stretching either vector does not change the verdict. In
  // this branch k cannot be 0, which the division needs.
  if (!parallel) {
    const Real s = r / k;
    f.Anhaengen("Schnittpunkt S" + P(Plus(p, s, u)) + "  s=" + GemischtText(s));
  } else if (std::fabs(r) > 1e-12L * (std::fabs(d) + std::fabs(np) + 1)) {
    // r = d - n*p tells how far p misses the plane equation. The +1 in the bound keeps a usable
    // tolerance when d and n*p are both 0.
    f.Anhaengen("g parallel zu E");
  } else {
    f.Anhaengen("g liegt in E");
  }
}

// Looks for G on g and H on h with GH perpendicular to both lines; |GH| is the distance. In the
// first example m = 1, n = 5, o = 10, r1 = -3 and r2 = 19, which gives s = 1, t = 2, G(7|11|-2),
// H(1|-1|2) and the distance 14.
void zweiGeraden1Click(Aufgabenfenster& f, const std::string& sender) {
  if (MenueSperre(f, sender) ||
      !Aufgabenanfang(
          f, 410, FeldLeer(f),
          {"Gerade P(9 10 -2)  u(-2 1 0)  Gerade g: x=p+s*u", "Gerade Q(1 -3 -4) v(0 1 3)  Gerade h: x=q+t*v",
           cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!"), "z.B.:", "Gerade P(2 -6 -2)  u(0 1 1) und",
           "Gerade Q(5 -4 0)   v(1 0 -1)"},
          hat(KleinText(f.Zeile(1)), "gerade"),
          cp("In der 1. Zeile muss \"Gerade\" stehen\rKlicken Sie \"alles Löschen\" und diesen Punkt noch zwei mal "
             "an!")))
    return;
  const Vektor3 p = Lesen(f, 1, 1), u = Lesen(f, 1, 4), q = Lesen(f, 2, 1), v = Lesen(f, 2, 4);
  f.Zeilenwerte.clear();
  f.Feld = {f.Zeile(1), f.Zeile(2)};
  if (Null(u) || Null(v)) {
    f.Anhaengen(NullRichtung);
    return;
  }
  const Real m = Skalar(u, v), n = Skalar(u, u), o = Skalar(v, v);
  // GH = w + t*v - s*u; setting its products with u and v to 0 gives the two equations printed
  // below.
  const Vektor3 w = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
  Real s = 0, t = 0;
  if (!Parallel(u, v)) {
    f.Anhaengen("g: x=p+s*u und h: x=q+t*v mit GH senkrecht g und senkrecht h führt auf LGS"_cp);
    const Real r1 = -Skalar(u, w), r2 = -Skalar(v, w);
    f.Anhaengen(GemischtText(-n) + "*s" + VorzeichenZeichen(m) + Klammertext(std::fabs(m)) + "*t=" + GemischtText(r1));
    f.Anhaengen(GemischtText(-m) + "*s" + VorzeichenZeichen(o) + Klammertext(std::fabs(o)) + "*t=" + GemischtText(r2));
    // n*o - m*m equals |u x v|^2, here 50-1 = 49. Cramer's rule below divides by dd, the same
    // value with opposite sign, because the system is written with -n and -m in the first column.
    const Real det = n * o - m * m;
    if (det != 0) {
      // -n*s + m*t = r1, -m*s + o*t = r2
      const Real dd = -n * o + m * m;
      s = (r1 * o - m * r2) / dd;
      t = (-n * r2 + m * r1) / dd;
    } else {
      f.Anhaengen("Lineares GLS nicht lösbar. DET=0"_cp);
    }
  } else {
    f.Anhaengen("g und h sind parallel!");
    // s stays 0, so G is P itself, and this t makes H the foot of the perpendicular from P on h.
    t = -Skalar(v, w) / o;
    // w joins the two lines and u runs along them, so their cross product is a normal of the
    // common plane.
    const Vektor3 c = Kreuz(w, u);
    f.Anhaengen("g und h spannen die Ebene auf:" + Linearform(c) + "=" + GemischtText(Skalar(p, c)));
  }
  const Vektor3 g = Plus(p, s, u), h = Plus(q, t, v);
  f.Anhaengen("s=" + GemischtText(s) + " t=" + GemischtText(t) + " G" + P(g) + " H" + P(h));
  const Vektor3 gh = {h[0] - g[0], h[1] - g[1], h[2] - g[2]};
  f.Anhaengen("Abstand d(g,h)=g(G,H)=" + ExaktText(std::sqrt(Skalar(gh, gh))));
  // Rounding can push |cos| a hair above 1 for parallel directions.
  Real c = m / std::sqrt(n * o);
  if (c > 1) c = 1;
  if (c < -1) c = -1;
  const Real phi = ArcCos(c) * 180 / std::acos(Real(-1));
  std::string winkel = GemischtText(phi) + "°"_cp;
  // phi belongs to the directions and can be obtuse; the lines themselves meet at the smaller
  // angle, so 120° is followed by 60°.
  if (phi > 90) winkel += "(phi'=" + GemischtText(180 - phi) + "°)"_cp;
  f.Anhaengen("Winkel zwischen u und v: cos(phi)=" + GemischtText(m) + "/(sqrt(" + GemischtText(n) + ")*sqrt(" +
              GemischtText(o) + "))=" + GemischtText(c) + "\r\n" + WurzelZusatz(c) + " => phi=" + winkel);
  f.Anhaengen("---------- Jetzt \"Zeichne\" klicken!-----------------\r\nSTRECKE G" + Punkttext4(g[0], g[1], g[2]) +
              " H" + Punkttext4(h[0], h[1], h[2]));
}

// Inserts the line into |x-M|^2 = r^2, which gives a*s^2+b*s+c=0. In the example w = (-11,0,10), a
// = 25, b = -148, c = 196 and d = 2304, so s1 = 3.92 and s2 = 2, and S2 is (0|8|8).
void GeradeKugel1Click(Aufgabenfenster& f, const std::string& sender) {
  const auto g =
      GeradeMitPartnerLesen(f, sender, 411,
                            {"Gerade p(-8 8 14) u(4 0 -3)", "Kugel M(3 8 4) r=5",
                             cp("Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!")},
                            "kugel", NochEinmal(cp("In die erste Zeile \"Gerade\" in die zweite \"Kugel\"")));
  if (!g) return;
  const Vektor3 &p = g->p, &u = g->u, &mp = g->q;
  const Real r = g->zahl;
  f.Feld = {f.Zeile(1), f.Zeile(2)};
  const Vektor3 w = {p[0] - mp[0], p[1] - mp[1], p[2] - mp[2]};
  const Real a = Skalar(u, u), b = 2 * Skalar(u, w), c = Skalar(w, w) - r * r;
  f.Anhaengen(cp("Gerade in Kugel führt auf Gleichung ") + GemischtText(a) + "*s^2" + VorzeichenZeichen(b) +
              Klammertext(std::fabs(b)) + "*s" + VorzeichenZeichen(c) + Klammertext(std::fabs(c)) + "=0");
  bool loesung = false;
  Real s1 = 0, s2 = 0;
  // a = u*u is 0 for a zero direction. After the notice loesung is still false, so the task also
  // ends with "Keine Schnittpunkte".
  if (a == 0) {
    oberflaeche().Hinweis("Keine quadratische Gleichung");
  } else {
    Real d = b * b - 4 * a * c;
    // A tangent line may leave d slightly below 0 by rounding; snapped to 0 it yields s1 = s2, and
    // the one point of contact is printed as both S1 and S2.
    if (std::fabs(d) < 1e-12L) d = 0;
    if (d >= 0) {
      loesung = true;
      s1 = (std::sqrt(d) - b) / (2 * a);
      s2 = (-b - std::sqrt(d)) / (2 * a);
    }
  }
  if (!loesung) {
    f.Anhaengen("Keine Schnittpunkte");
    return;
  }
  f.Anhaengen("Lsg.: s1=" + GemischtText(s1) + " s2=" + GemischtText(s2) + " Schnittpunkte Gerade Kugel");
  f.Anhaengen("STRECKE S1" + P(Plus(p, s1, u)) + "S2" + P(Plus(p, s2, u)));
}

}  // namespace

// Each handler is registered by code and by name. The codes must match the numbers the handlers
// pass on to Aufgabenanfang.
Aufgabenfamilie GeradenAufgaben() {
  return {{{48, AbstandPunktGerade1Click}, {49, GeradeEbene1Click}, {410, zweiGeraden1Click}, {411, GeradeKugel1Click}},
          {{"AbstandPunktGerade1", AbstandPunktGerade1Click},
           {"GeradeEbene1", GeradeEbene1Click},
           {"zweiGeraden1", zweiGeraden1Click},
           {"GeradeKugel1", GeradeKugel1Click}}};
}
