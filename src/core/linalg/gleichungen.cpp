// Polynomial equations (codes 31 to 34, menu Gleichungen): the quadratic formula, Cardano
// for the reduced cubic, the general cubic by substitution and the quartic by a resolvent.
#include "gleichungen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"
#include "punkttext.h"

namespace {

// Absolute bound below which a computed value counts as 0. It decides between the solution cases,
// so changing it moves inputs from one case to another.
constexpr Real Eps = 1e-12L;
constexpr Real Wurzel3 = 1.7320508075688772936L;

bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Every value that reaches a text goes through here: an overflow or an invalid operation
// ends the task with the engine's arithmetic failure instead of printing inf or nan.
Real P(Real v) { return Pruefen(v); }

// Makes near-zero values exactly 0, so that later tests such as d < 0 or s != 0 choose the
// degenerate case despite rounding.
Real NullWennKlein(Real v) { return std::fabs(v) < Eps ? Real(0) : v; }

Real Grad(Real rad) { return rad * 180 / Pi; }
Real Bogen(Real grad) { return grad * Pi / 180; }

// Real cube root, also of a negative number.
Real Kubikwurzel(Real v) { return v < 0 ? -std::cbrt(-v) : std::cbrt(v); }

// v as 0 where it is rounding noise against the magnitudes it was computed from: an
// absolute bound would snap genuine small values of small equations and miss the noise of
// large ones.
Real NullGegen(Real v, Real skala, Real toleranz) { return std::fabs(v) <= toleranz * skala ? Real(0) : v; }

// Rounding noise of the reduced cubic's coefficients, relative to the terms they come from.
constexpr Real KoeffizientToleranz = 1e-15L;
// The discriminant (q/2)^2 + (p/3)^3 cancels two terms of its own size.
constexpr Real DiskriminanteToleranz = 1e-12L;

Real CardanoDiskriminante(Real p, Real q) {
  const Real a = (q / 2) * (q / 2), b = (p / 3) * (p / 3) * (p / 3);
  return NullGegen(P(a + b), std::max(a, std::fabs(b)), DiskriminanteToleranz);
}

// Newton steps on x^3 + p*x + q kept only while they lower the residual: a root from the
// closed formulas loses digits to cancellation, a double root gains nothing and stays.
Real Nachbessern(Real x, Real p, Real q) {
  auto rest = [&](Real v) { return std::fabs((v * v + p) * v + q); };
  for (int i = 0; i < 4; ++i) {
    const Real ableitung = 3 * x * x + p;
    if (ableitung == 0) break;
    const Real neu = x - ((x * x + p) * x + q) / ableitung;
    if (!std::isfinite(neu) || !(rest(neu) < rest(x))) break;
    x = neu;
  }
  return x;
}

// Polar angle in degrees of re + i*im with im >= 0, folded into [0, 180].
Real Winkel(Real re, Real im) {
  // atan yields angles between -90 and 90 only. For a negative re the quotient is negative, and
  // adding 180 moves the result into the second quadrant: re=-1, im=1 gives -45 and then 135. re=0
  // is handled apart to avoid the division.
  Real phi = re != 0 ? Grad(std::atan(im / re)) : 90;
  phi = NullWennKlein(phi);
  return phi < 0 ? phi + 180 : phi;
}

const std::string WerteAendern = "Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!"_cp;

// The handlers' common start: code, example into an empty field, keyword test of line 1.
bool Vorbereiten(Aufgabenfenster& f, int code, const std::vector<std::string>& beispiel, const char* stichwort,
                 const std::string& fehlt) {
  return Aufgabenanfang(f, code, FeldLeer(f), beispiel, hat(KleinText(f.Zeile(1)), stichwort), ErsteZeileMuss(fehlt));
}

void NurZeilen(Aufgabenfenster& f, size_t n) {
  // Only ever shortens the field. Handlers use it to drop the example's explanations or an earlier
  // result while keeping the input lines.
  if (f.Feld.size() > n) f.Feld.resize(n);
}

// --------------------------------------------------------------- examples

std::vector<std::string> BeispielQuadratisch() {
  return {"quadratische Gleichung  a=7 b=-10 c=1", "               ax^2+bx+c=0", WerteAendern};
}

// Used by the example and by the calculation, which cuts the field to its first line and then
// writes these lines again.
const char* const CardanoKopf[] = {"Die Lösung der kubischen Gleichung x^3+px+q=0 ist nach Cardano:",
                                   "x=u+v für u^3=-q/2+sqrt(d) und v^3=-q/2-sqrt(d)"};

std::vector<std::string> BeispielReduziert() {
  std::vector<std::string> z = {"reduzierte kubische Gleichung p=-7/3 q=20/27"};
  for (const char* k : CardanoKopf) z.push_back(Utf8ZuCp1252(k));
  const char* const rest[] = {
      "für d=(q/2)^2+(p/3)^3 mit Nebenbedingung u*v=-p/3.",
      "Ändern Sie die Werte und klicken Sie dann auf \"Rechnen\"!",
      "Beispiele: p=-7/3 q=20/27 und p=-6 q=4 (drei reelle Lösungen),",
      "           p=-3 q=2 (zwei reelle Lösungen, eine davon doppelt),",
      "           p=6 q=2 und p=3 q=-14 (eine reelle Lösung).",
      "Herleitung der Formel von Cardano: Setze x=u+v",
      "(u+v)^3+p(u+v)+q=0",
      "u^3+3u^2v+3uv^2+v^3+p(u+v)+q=0",
      "u^3+v^3+(3uv+p)(u+v)+q=0",
      "Wähle u und v mit 3uv+p=0, also u*v=-p/3. Dann bleibt",
      "u^3+v^3=-q   und   u^3*v^3=-p^3/27,",
      "u^3 und v^3 sind also die Lösungen von w^2+q*w-p^3/27=0 (Vieta).",
      "(u^3-v^3)^2=(u^3+v^3)^2-4u^3v^3=q^2+4p^3/27=4d",
      "Also           u^3-v^3=2*sqrt(d)",
      "und            u^3+v^3=-q",
      "Summe/2         u^3   =-q/2+sqrt(d)",
      "Differenz/2     v^3   =-q/2-sqrt(d)",
      "",
      " Zum Berechnen: Auf \"Rechnen\" klicken!"};
  for (const char* r : rest) z.push_back(Utf8ZuCp1252(r));
  return z;
}

const char* const KubischKopf[] = {
    "   a*z^3+b*z^2+c*z+d=0 bzw. z^3+A*z^2+B*z+C=0",
    "   wird auf die reduzierte kubische Gleichung x^3+p*x+q=0 zurückgeführt.",
    "   Substitution z=x-A/3 führt auf p=B-A^2/3 q=2/27A^3-1/3AB+C"};

std::vector<std::string> BeispielKubisch() {
  std::vector<std::string> z = {"kubische Gleichung a=1 b=-4 c=1 d=6"};
  for (const char* k : KubischKopf) z.push_back(Utf8ZuCp1252(k));
  z.push_back("   " + WerteAendern);
  return z;
}

const char* const Schritte[] = {
    "1. Schritt: Löse y^3-B/2*y^2+1/4*(AC-4*D)*y+1/8*(4BD-A^2*D-C^2)=0",
    "2. Schritt: Löse (x^2+(A/2+s)*x+(y+t))*(x^2+(A/2-s)*x+(y-t))=0",
    "            für s=sqrt(1/4*A^2+2*y-B) und t=(Ay-C)/(2s) bzw. t=sqrt(y^2-D) (falls s=0)"};

std::vector<std::string> BeispielViertenGrades() {
  std::vector<std::string> z;
  for (const char* k : {"Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24",
                        "Die Lösung der Gleichung a*x^4+b*x^3+c*x^2+d*x+e=0 bzw.",
                        "x^4+A*x^3+B*x^2+C*x+D=0 für  A=b/a B=c/a C=d/a und D=e/a", ""})
    z.push_back(Utf8ZuCp1252(k));
  for (const char* s : Schritte) z.push_back(Utf8ZuCp1252(s));
  z.push_back(WerteAendern);
  return z;
}

}  // namespace

// --------------------------------------------------------------- quadratic

void QuadratischLoesen(Aufgabenfenster& f, const std::string& buchstabe, int index, Real a, Real b, Real c) {
  if (a == 0) {
    oberflaeche().Hinweis("Keine quadratische Gleichung");
    return;
  }
  const Real m = P(-b / (2 * a)) + 0;  // + 0: no "-0"
  // A double root computed from rounded coefficients leaves noise in d of their size.
  const Real d = NullGegen(P(b * b - 4 * a * c), std::max(b * b, std::fabs(4 * a * c)), DiskriminanteToleranz);
  const std::string x = buchstabe + ZahlText(index), y = buchstabe + ZahlText(index + 1);
  const std::string mText = GemischtText(m);
  if (d < 0) {
    const std::string wurzel = "sqrt(" + GemischtText(d) + ")/" + GemischtText(P(2 * a));
    f.Anhaengen(Auffuellen("Rechnung:" + x + "=" + mText + "+" + wurzel, 30) + " " + y + "=" + mText + "-" + wurzel +
                "\r\n" + "Keine reelle Lösung."_cp);
  } else if (d > 0) {
    const Real w = P(std::sqrt(d) / (2 * a));
    const Real x1 = P(m + w), x2 = P(m - w);
    f.Nullstelle1 = x1;
    f.Nullstelle2 = x2;
    // The decimal of a root form belongs after m +/- w as a whole, not after w.
    const bool wurzel = ExaktText(w).find('=') != std::string::npos;
    auto rechnung = [&](const char* zeichen, Real wert) {
      return mText + zeichen + ExaktTerm(w) + (wurzel ? "=" + AllgemeinText(wert, 12) : "");
    };
    f.Anhaengen(Auffuellen("Rechnung:" + x + "=" + rechnung("+", x1), 30) + " " + y + "=" + rechnung("-", x2) +
                "\r\n" + Auffuellen("Lösung:"_cp + x + "=" + GemischtText(x1), 30) + " " + y + "=" +
                GemischtText(x2) + "\r\n" + "       " + x + "+" + y + "=" + GemischtText(P(-b / a)) + "   " + x +
                "*" + y + "=" + GemischtText(P(c / a)));
  } else {
    f.Nullstelle1 = m;
    f.Anhaengen("Eine Lösung: "_cp + buchstabe + "=" + mText);
  }
}

void quadreatischeGleichung1Click(Aufgabenfenster& f, const std::string&) {
  if (!Vorbereiten(f, 31, BeispielQuadratisch(), "quadr", "quadratische Gleichung")) return;
  const Real a = f.Zahl(1, 1), b = f.Zahl(1, 2), c = f.Zahl(1, 3);
  // Computed here for display only; QuadratischLoesen works out its own discriminant and also
  // handles a=0.
  const Real d = P(b * b - 4 * a * c);
  NurZeilen(f, 2);
  const std::string l = a != 1 ? GemischtText(a) + "*" : "";
  f.Anhaengen("               " + l + "x^2" + VorzeichenExaktText(b) + "*x" + VorzeichenExaktText(c) + "=0");
  f.Anhaengen("Diskriminante d = b*b - 4a*c = " + GemischtText(d));
  if (d >= 0) {
    const Real w = std::sqrt(d);
    std::string t = WurzelText(w);
    // WurzelText may return an empty text, in which case the general form is used.
    if (t.empty()) t = ExaktText(w);
    // Searching on from p ends, because the inserted "wur" does not contain "sqrt".
    for (size_t p = t.find("sqrt"); p != std::string::npos; p = t.find("sqrt", p)) t.replace(p, 4, "wur");
    f.Anhaengen("          sqrt(d) = " + t);
  }
  QuadratischLoesen(f, "x", 1, a, b, c);
}

// --------------------------------------------------------------- reduced cubic

Real KubischeNullstelle(int k, Real p, Real q) {
  const Real d = CardanoDiskriminante(p, q);
  const Real f = -q / 2;
  if (d < 0) {
    const Real g = std::sqrt(-d);
    const Real r = std::hypot(f, g);
    const Real phi = Winkel(f, g);
    const Real rho = std::cbrt(r);
    Real psi = phi / 3;
    if (k > 0) psi += 120 * k;
    return P(Nachbessern(2 * rho * std::cos(Bogen(psi)), p, q));
  }
  const Real w = std::sqrt(d);
  return P(Nachbessern(Kubikwurzel(f + w) + Kubikwurzel(f - w), p, q));
}

namespace {

// Every real root of x^3 + p*x + q = 0, a double one once.
std::vector<Real> KubischeNullstellen(Real p, Real q) {
  const Real d = CardanoDiskriminante(p, q);
  if (d < 0) return {KubischeNullstelle(0, p, q), KubischeNullstelle(1, p, q), KubischeNullstelle(2, p, q)};
  const Real einfach = KubischeNullstelle(0, p, q);
  if (d > 0) return {einfach};
  // d = 0: the double root -cbrt(-q/2) beside the simple one 2*cbrt(-q/2).
  return {einfach, P(-Kubikwurzel(-q / 2))};
}

void ReduziertNullSetzen(Real& p, Real& q, Real skalaP, Real skalaQ) {
  p = NullGegen(p, skalaP, KoeffizientToleranz);
  q = NullGegen(q, skalaQ, KoeffizientToleranz);
}

}  // namespace

void redkubischeGleichung1Click(Aufgabenfenster& f, const std::string&) {
  if (!Vorbereiten(f, 32, BeispielReduziert(), "red", "reduzierte kubische Gleichung")) return;
  const Real p = f.Zahl(1, 1), q = f.Zahl(1, 2);
  NurZeilen(f, 1);
  for (const char* k : CardanoKopf) f.Anhaengen(Utf8ZuCp1252(k));
  const Real d = CardanoDiskriminante(p, q);
  f.Anhaengen("d=(q/2)^2+(p/3)^3=" + ExaktText(d));
  auto probe = [&](Real x) { return ZahlText(P(x * x * x + p * x + q)); };
  if (d < 0) {
    f.Anhaengen("d<0 Casus irreducibilis ergibt reelle Lösungen über komplexe u und v"_cp);
    f.Anhaengen("   Hinweis:cis(phi)=cos(phi)+i*sin(phi)=e^(i*phi)");
    f.Anhaengen("           3.Wurzel(cis(phi)=cis(phi/3+k*120°) (k=0,1,2 120°=2/3*Pi)"_cp);
    const Real re = -q / 2, im = std::sqrt(-d), r = P(std::hypot(im, re));
    const Real phi = Winkel(re, im);
    // Parts of a complex number or a factor before cis: their terms only (a decimal there would
    // read as the value of the whole).
    f.Anhaengen("u^3=" + ExaktTerm(re) + "+i*" + ExaktTerm(im) + "=" + ExaktTerm(r) + "*cis(" + ZahlText(phi) +
                "°)"_cp);
    f.Anhaengen("v^3=" + ExaktTerm(re) + "-i*" + ExaktTerm(im) + "=" + ExaktTerm(r) + "*cis(" + ZahlText(-phi) +
                "°)"_cp);
    const Real rho = std::cbrt(r);
    for (int k = 0; k < 3; ++k) {
      const Real psi = phi / 3 + 120 * k;
      const Real c = P(rho * std::cos(Bogen(psi))), s = P(rho * std::sin(Bogen(psi)));
      f.Anhaengen("----- " + ZahlText(k + 1) + ". Lösung -------------"_cp);
      f.Anhaengen("u=" + ExaktTerm(c) + "+i*" + ExaktTerm(s) + "=" + ExaktTerm(rho) + "*cis(" + ZahlText(psi) +
                  "°)"_cp);
      f.Anhaengen("v=" + ExaktTerm(c) + "-i*" + ExaktTerm(s) + "=" + ExaktTerm(rho) + "*cis(" + ZahlText(-psi) +
                  "°)"_cp);
      // A root shown as a fraction is checked as that fraction.
      const std::string xText = ExaktText(2 * c);
      const Real x = hat(xText, "/") ? Wert(xText) : 2 * c;
      f.Anhaengen("x=u+v=" + xText + " Probe:x^3+p*x+q=" + probe(x));
    }
    return;
  }
  f.Anhaengen(d > 0 ? "d>0 Casus reducibilis ergibt eine reelle Lösung"_cp
                    : "d=0 Sonderfall ergibt zwei reelle Lösungen"_cp);
  const Real w = WurzelOderNull(d);
  const Real gross = P(-q / 2 + w), klein = P(-q / 2 - w);
  f.Anhaengen("u^3=" + GemischtText(-q / 2) + VorzeichenExaktText(w) + "=" + ExaktText(gross));
  f.Anhaengen("v^3=" + GemischtText(-q / 2) + VorzeichenExaktText(-w) + "=" + ExaktText(klein));
  const Real u = Kubikwurzel(gross), v = Kubikwurzel(klein);
  f.Anhaengen("----- reelle Lösung ----------------------------"_cp);
  f.Anhaengen("u=" + ExaktText(u));
  f.Anhaengen("v=" + ExaktText(v));
  const Real x = P(u + v);
  f.Anhaengen("x=u+v=" + ExaktText(x) + " Probe:x^3" + VorzeichenExaktText(p) + "*x" + VorzeichenExaktText(q) + "=" +
              probe(x));
  const Real re = P(-(u + v) / 2), im = P((u - v) / 2 * Wurzel3);
  if (std::fabs(im) < Eps) {
    f.Anhaengen("x2 = x3 = " + ExaktText(re) + " (doppelte Nullstelle)");
    return;
  }
  f.Anhaengen("----- komplexe Lösungen mit i^2 = -1   --------"_cp);
  f.Anhaengen("x2 = u2 + v2 und x3 = u3 + v3\r\n"
              "mit u2=u/2(-1 + i*sqrt(3)) und v2 :=v/2(-1 - i*sqrt(3)) und\r\n"
              "    u3=u/2(-1 - i*sqrt(3)) und v3 :=v/2(-1 + i*sqrt(3)), also\r\n"
              "x2 =  -(u+v)/2 + i(u-v)/2*sqrt(3)) = " +
              ExaktTerm(re) + " + i*" + ExaktTerm(im) + "\r\nx3 =  -(u+v)/2 - i(u-v)/2*sqrt(3)) = " + ExaktTerm(re) +
              " - i*" + ExaktTerm(im));
}

// --------------------------------------------------------------- general cubic

void HornerAbspalten(Real a, Real b, Real c, Real z0, Real& q1, Real& q0) {
  // A coefficient that cancels to rounding noise is 0: z^2*(z + A) must leave z^2, whose
  // noise would otherwise split the double root 0 into two tiny ones.
  q1 = NullGegen(P(b + a * z0), std::max(std::fabs(b), std::fabs(a * z0)), KoeffizientToleranz * 16);
  q0 = NullGegen(P(c + z0 * q1), std::max(std::fabs(c), std::fabs(z0 * q1)), KoeffizientToleranz * 16);
}

void kubischeGleichung1Click(Aufgabenfenster& f, const std::string&) {
  if (!Vorbereiten(f, 33, BeispielKubisch(), "a=", "a=...")) return;
  NurZeilen(f, 1);
  for (const char* k : KubischKopf) f.Anhaengen(Utf8ZuCp1252(k));
  const Real a = f.Zahl(1, 1), b = f.Zahl(1, 2), c = f.Zahl(1, 3), d = f.Zahl(1, 4);
  if (a == 0) {
    oberflaeche().Hinweis("a=0 ->quadratische Gleichung");
    return;
  }
  const Real A = P(b / a), B = P(c / a), C = P(d / a);
  f.Anhaengen("A=" + GemischtText(A) + " B=" + GemischtText(B) + " C=" + GemischtText(C) + "   z^3" +
              VorzeichenExaktText(A) + "*z^2" + VorzeichenExaktText(B) + "*z" + VorzeichenExaktText(C) + "=0");
  Real p = P(B - A * A / 3);
  Real q = P(C + A * A * A * 0.074074074074074074075L - A * B / 3);
  // A triple root leaves p and q as rounding noise; the sub-task must see the zeros it shows.
  ReduziertNullSetzen(p, q, std::max(std::fabs(B), A * A / 3),
                      std::max({std::fabs(C), std::fabs(A * A * A) * 2 / 27, std::fabs(A * B) / 3}));
  f.Anhaengen("reduzierte kubische Gleichung mit x=z" + VorzeichenExaktText(A / 3) + " => p=" + ExaktText(p) +
              " q=" + ExaktText(q));
  f.Anhaengen("x^3" + VorzeichenExaktText(p) + "*x" + VorzeichenExaktText(q) + "=0");
  const Real x0 = KubischeNullstelle(0, p, q);
  f.Anhaengen("--------------- Zwischenrechnung -------------------");
  // The sub-task gets p and q as numbers too: their text may not read back exactly.
  TeilaufgabeAnhaengen(f, "reduzierte kubische Gleichung p=" + BruchText(p) + " q=" + BruchText(q), 32,
                       {{1, {p, q}}});
  f.Anhaengen("--------------- Ende der Zwischenrechnung ------------");
  f.Anhaengen("Eine Lösung: x="_cp + ExaktText(x0) + " Probe:x^3" + VorzeichenExaktText(p) + "*x" +
              VorzeichenExaktText(q) + "=" + ExaktText(P(x0 * x0 * x0 + p * x0 + q)));
  const Real z0 = P(x0 - A / 3);
  f.Nullstelle3 = z0;
  f.Anhaengen("             z=" + ExaktText(z0) + " Probe: " + ExaktText(a) + "*z^3" + VorzeichenExaktText(b) +
              "*z^2" + VorzeichenExaktText(c) + "*z" + VorzeichenExaktText(d) + "=" +
              ExaktText(P(a * z0 * z0 * z0 + b * z0 * z0 + c * z0 + d)));
  Real q1, q0;
  HornerAbspalten(a, b, c, z0, q1, q0);
  f.Anhaengen("Weitere Lösungen sind die Lösungen der quadratischen Gleichung \r\n   "_cp + ExaktText(a) + "*z^2" +
              VorzeichenExaktText(q1) + "*z" + VorzeichenExaktText(q0) + "=0");
  QuadratischLoesen(f, "z", 1, a, q1, q0);
}

// --------------------------------------------------------------- quartic

namespace {

struct Ferrari {
  Real z = 0, y = 0, s = 0, t = 0;
  // x^4 + A*x^3 + B*x^2 + C*x + D = (x^2 + f1*x + f0) * (x^2 + g1*x + g0)
  Real f1 = 0, f0 = 0, g1 = 0, g0 = 0;
};

// Newton on the four equations of the factorisation: the closed formulas leave the
// quadratics with the rounding of a cubic root; a few steps bring them to the precision of
// the coefficients. A step is kept only while it lowers the residual (with a common root of
// the two factors the system is singular, and the formula's values stay).
void FaktorenNachbessern(Real A, Real B, Real C, Real D, Ferrari& z) {
  auto rest = [&](const Real v[4], Real r[4]) {
    r[0] = v[0] + v[2] - A;
    r[1] = v[1] + v[3] + v[0] * v[2] - B;
    r[2] = v[0] * v[3] + v[1] * v[2] - C;
    r[3] = v[1] * v[3] - D;
    return std::fabs(r[0]) + std::fabs(r[1]) + std::fabs(r[2]) + std::fabs(r[3]);
  };
  Real v[4] = {z.f1, z.f0, z.g1, z.g0}, r[4];
  Real fehler = rest(v, r);
  for (int schritt = 0; schritt < 8 && fehler > 0; ++schritt) {
    Real m[4][5] = {{1, 0, 1, 0, -r[0]},
                    {v[2], 1, v[0], 1, -r[1]},
                    {v[3], v[2], v[1], v[0], -r[2]},
                    {0, v[3], 0, v[1], -r[3]}};
    bool singulaer = false;
    for (int i = 0; i < 4 && !singulaer; ++i) {
      int pivot = i;
      for (int k = i + 1; k < 4; ++k)
        if (std::fabs(m[k][i]) > std::fabs(m[pivot][i])) pivot = k;
      if (!(std::fabs(m[pivot][i]) > 1e-300L)) singulaer = true;
      std::swap(m[i], m[pivot]);
      for (int k = 0; k < 4 && !singulaer; ++k) {
        if (k == i) continue;
        const Real h = m[k][i] / m[i][i];
        for (int c = i; c < 5; ++c) m[k][c] -= h * m[i][c];
      }
    }
    if (singulaer) break;
    Real neu[4], rNeu[4];
    for (int i = 0; i < 4; ++i) neu[i] = v[i] + m[i][4] / m[i][i];
    const Real fehlerNeu = rest(neu, rNeu);
    if (!std::isfinite(fehlerNeu) || !(fehlerNeu < fehler)) break;
    std::copy(neu, neu + 4, v);
    std::copy(rNeu, rNeu + 4, r);
    fehler = fehlerNeu;
  }
  z.f1 = v[0], z.f0 = v[1], z.g1 = v[2], z.g0 = v[3];
  z.s = (z.f1 - z.g1) / 2;
  z.t = (z.f0 - z.g0) / 2;
}

// Step 2 of Ferrari's method. The largest real root y of the resolvent is the one with
// s^2 = A^2/4 + 2y - B >= 0; where rounding makes s^2 negative the root is the wrong one
// (a double root that the closed formula did not give), never a reason to take s = 0.
Ferrari FerrariZerlegen(Real A, Real B, Real C, Real D, Real k2, Real p, Real q) {
  std::vector<Real> zs = KubischeNullstellen(p, q);
  std::sort(zs.begin(), zs.end(), std::greater<Real>());
  Ferrari e;
  Real s2 = -1;
  for (const Real z : zs) {
    const Real y = P(z - k2 / 3);
    const Real kandidat = NullGegen(P(A * A / 4 + 2 * y - B), std::max({A * A / 4, std::fabs(2 * y), std::fabs(B)}),
                                    DiskriminanteToleranz);
    if (kandidat >= 0 || z == zs.front()) {
      e.z = z, e.y = y, s2 = kandidat;
      if (kandidat >= 0) break;
    }
  }
  const Real y = e.y;
  const Real s = s2 > 0 ? std::sqrt(s2) : 0;
  // s*t = (A*y - C)/2 and t^2 = y^2 - D hold both; each form of t is taken where it does not
  // divide by a small s or lose its size to cancellation.
  const Real t2 = NullGegen(P(y * y - D), std::max(y * y, std::fabs(D)), DiskriminanteToleranz);
  Real t;
  if (s != 0 && s2 >= std::fabs(t2)) {
    t = P((A * y - C) / (2 * s));
  } else {
    t = t2 > 0 ? std::sqrt(t2) : 0;
    if (A * y - C < 0) t = -t;
  }
  e.s = s, e.t = t;
  e.f1 = P(A / 2 + s), e.f0 = P(y + t), e.g1 = P(A / 2 - s), e.g0 = P(y - t);
  FaktorenNachbessern(A, B, C, D, e);
  // x^2 * (x^2 + ...) must keep its x^2: coefficients that cancel to noise against A/2 +/- s
  // and y +/- t are 0, or the double root 0 becomes "no real root".
  const Real skala1 = std::fabs(A / 2) + std::fabs(e.s), skala0 = std::fabs(y) + std::fabs(e.t);
  for (Real* k : {&e.f1, &e.g1}) *k = NullGegen(*k, skala1, KoeffizientToleranz * 16);
  for (Real* k : {&e.f0, &e.g0}) *k = NullGegen(*k, skala0, KoeffizientToleranz * 16);
  return e;
}

}  // namespace


void Gleichung4Grades1Click(Aufgabenfenster& f, const std::string&) {
  if (!Vorbereiten(f, 34, BeispielViertenGrades(), "vierten", "Gleichung 4. Grades")) return;
  const Real a = f.Zahl(1, 1), b = f.Zahl(1, 2), c = f.Zahl(1, 3), d = f.Zahl(1, 4), e = f.Zahl(1, 5);
  if (a == 0) {
    oberflaeche().Hinweis("a=0 ->kubische Gleichung");
    return;
  }
  const Real A = P(b / a), B = P(c / a), C = P(d / a), D = P(e / a);
  NurZeilen(f, 1);
  f.Anhaengen("Die Lösung der Gleichung a*x^4+b*x^3+c*x^2+d*x+e=0 bzw."_cp);
  f.Anhaengen(std::string("x^4+A*x^3+B*x^2+C*x+D=0 für "_cp) + "A=" + GemischtText(A) + " B=" + GemischtText(B) +
              " C=" + GemischtText(C) + " D=" + GemischtText(D));
  f.Anhaengen("");
  for (const char* s : Schritte) f.Anhaengen(Utf8ZuCp1252(s));
  const Real k2 = -B / 2, k1 = P(A * C / 4 - D), k0 = P((4 * B * D - A * A * D - C * C) / 8);
  f.Anhaengen("\r\n1.Schritt:");
  f.Anhaengen("y^3" + VorzeichenExaktText(k2) + "*y^2" + VorzeichenExaktText(k1) + "*y" + VorzeichenExaktText(k0) +
              "=0");
  const Real skala1 = std::max(std::fabs(A * C) / 4, std::fabs(D));
  const Real skala0 = std::max({std::fabs(4 * B * D), std::fabs(A * A * D), C * C}) / 8;
  Real p = P(k1 - k2 * k2 / 3);
  Real q = P(k2 * k2 * k2 * 0.074074074074074074075L - k2 * k1 / 3 + k0);
  ReduziertNullSetzen(p, q, std::max(skala1, k2 * k2 / 3),
                      std::max({std::fabs(k2 * k2 * k2) * 2 / 27, std::fabs(k2) * skala1 / 3, skala0}));
  f.Anhaengen("reduzierte kubische Gleichung p=" + ExaktText(p) + " q=" + ExaktText(q));
  f.Anhaengen("z^3" + VorzeichenExaktText(p) + "*z" + VorzeichenExaktText(q) + "=0");
  const Ferrari zerlegung = FerrariZerlegen(A, B, C, D, k2, p, q);
  f.Anhaengen("Eine Lösung: z="_cp + ExaktText(zerlegung.z));
  f.Anhaengen("             y=" + ExaktText(zerlegung.y));
  const Real s = zerlegung.s, t = zerlegung.t;
  const Real f1 = zerlegung.f1, f0 = zerlegung.f0, g1 = zerlegung.g1, g0 = zerlegung.g0;
  f.Anhaengen("2. Schritt: s=" + GemischtText(s) + " t=" + GemischtText(t));
  f.Anhaengen("Zu lösen bleibt:(x^2"_cp + VorzeichenExaktText(f1) + "*x" + VorzeichenExaktText(f0) + ")*(" + "x^2" +
              VorzeichenExaktText(g1) + "*x" + VorzeichenExaktText(g0) + ")=0");
  QuadratischLoesen(f, "x", 1, 1, f1, f0);
  QuadratischLoesen(f, "x", 3, 1, g1, g0);
}

// Only points to the graphical way of finding roots; field and task code stay as they are.
void beliebigeGleichung1Click(Aufgabenfenster&, const std::string&) {
  oberflaeche().Hinweis("Lösungen von beliebigen Gleichungen über Schaubild|Nullstellen"_cp);
}

// beliebigeGleichung1 appears under its menu name only. It has no task code, since there is
// nothing to recalculate.
Aufgabenfamilie GleichungenAufgaben() {
  return {{{31, quadreatischeGleichung1Click},
           {32, redkubischeGleichung1Click},
           {33, kubischeGleichung1Click},
           {34, Gleichung4Grades1Click}},
          {{"quadreatischeGleichung1", quadreatischeGleichung1Click},
           {"redkubischeGleichung1", redkubischeGleichung1Click},
           {"kubischeGleichung1", kubischeGleichung1Click},
           {"Gleichung4Grades1", Gleichung4Grades1Click},
           {"beliebigeGleichung1", beliebigeGleichung1Click}}};
}
