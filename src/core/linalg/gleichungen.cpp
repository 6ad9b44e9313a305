// Polynomial equations (codes 31 to 34, menu Gleichungen): the quadratic formula, Cardano
// for the reduced cubic, the general cubic by substitution and the quartic by a resolvent.
#include "gleichungen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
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

std::string ZeileMuss(const std::string& was) {
  return "In der ersten Zeile muss \"" + was +
         "\" stehen!\rKlicken Sie \"Alles löschen\" und dann noch einmal diesen Programmpunkt!"_cp;
}

// The handlers' common start: code, example into an empty field, keyword test of line 1.
bool Vorbereiten(Aufgabenfenster& f, int code, const std::vector<std::string>& beispiel, const char* stichwort,
                 const std::string& fehlt) {
  // The code is set even if the call ends with the example or a notice. A false result means that
  // the handler must stop. stichwort has to be lower case, because it is searched in the
  // lower-cased first line.
  f.Aufgabencode = code;
  if (FeldLeer(f)) {
    f.Feld = beispiel;
    return false;
  }
  if (!hat(KleinText(f.Zeile(1)), stichwort)) {
    oberflaeche().Hinweis(ZeileMuss(fehlt));
    return false;
  }
  return true;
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
  // buchstabe and index name the unknowns in the text, so the quartic can number its second pair
  // x3 and x4. Without a real root Nullstelle1 and Nullstelle2 are left untouched, and callers can
  // recognise this by a marker set beforehand.
  if (a == 0) {
    oberflaeche().Hinweis("Keine quadratische Gleichung");
    return;
  }
  const Real m = P(-b / (2 * a)) + 0;  // + 0: no "-0"
  Real d = P(b * b - 4 * a * c);
  IstNegativ(d);
  const std::string x = buchstabe + ZahlText(index), y = buchstabe + ZahlText(index + 1);
  const std::string mText = GemischtText(m);
  if (d < 0) {
    const std::string wurzel = "sqrt(" + GemischtText(d) + ")/" + GemischtText(P(2 * a));
    f.Anhaengen(Auffuellen("Rechnung:" + x + "=" + mText + "+" + wurzel, 30) + " " + y + "=" + mText + "-" + wurzel +
                "\r\n" + "Keine reelle Lösung."_cp);
  } else if (d > 0) {
    // w has the sign of a, so x1 is the larger root only for a > 0. For 7x^2-10x+1=0, d=72 and
    // m=5/7 give x1 of about 1.320 and x2 of about 0.108.
    const Real w = P(std::sqrt(d) / (2 * a));
    const Real x1 = P(m + w), x2 = P(m - w);
    f.Nullstelle1 = x1;
    f.Nullstelle2 = x2;
    // The last line shows the sum and product from the coefficients as -b/a and c/a, not from the
    // roots, so it serves as an independent check. The example has 10/7 and 1/7.
    f.Anhaengen(Auffuellen("Rechnung:" + x + "=" + mText + "+" + ExaktText(w), 30) + " " + y + "=" + mText + "-" +
                ExaktText(w) + "\r\n" + Auffuellen("Lösung:"_cp + x + "=" + GemischtText(x1), 30) + " " + y + "=" +
                GemischtText(x2) + "\r\n" + "       " + x + "+" + y + "=" + GemischtText(P(-b / a)) + "   " + x +
                "*" + y + "=" + GemischtText(P(c / a)));
  } else {
    // A double root is stored once, in Nullstelle1. Nullstelle2 keeps its former value.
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
  // Returns a real root of x^3+p*x+q=0. For d < 0 there are three, chosen by k = 0, 1 or 2. For d
  // >= 0 k has no effect and each call gives the same root. Snapping a tiny d to 0 keeps a double
  // root out of the trigonometric branch.
  const Real d = NullWennKlein(P((q / 2) * (q / 2) + (p / 3) * (p / 3) * (p / 3)));
  const Real f = -q / 2;
  if (d < 0) {
    const Real g = std::sqrt(-d);
    // u^3=f+i*g is complex here, and v^3 is its conjugate. The cube root takes the root of the
    // modulus and a third of the angle, and in u+v the imaginary parts cancel, leaving
    // 2*rho*cos(psi).
    const Real r = std::hypot(f, g);
    const Real phi = Winkel(f, g);
    const Real rho = std::cbrt(r);
    // phi lies between 0 and 180, so psi starts between 0 and 60 and k=0 yields the largest root.
    // For p=-7/3 and q=20/27, phi is about 122.7 and psi about 40.9, which gives 4/3. Adding 120
    // and 240 gives -5/3 and 1/3.
    Real psi = phi / 3;
    if (k > 0) psi += 120 * k;
    return P(2 * rho * std::cos(Bogen(psi)));
  }
  const Real w = std::sqrt(d);
  // Both radicands are real and may be negative, hence the signed cube root. For p=3 and q=-14,
  // d=50 gives about 2.414-0.414=2.
  return P(Kubikwurzel(f + w) + Kubikwurzel(f - w));
}

// Writes out Cardano's method step by step for the three cases of d. It produces text only and
// stores no root in the Nullstelle fields; a caller that needs the number uses KubischeNullstelle.
void redkubischeGleichung1Click(Aufgabenfenster& f, const std::string&) {
  if (!Vorbereiten(f, 32, BeispielReduziert(), "red", "reduzierte kubische Gleichung")) return;
  const Real p = f.Zahl(1, 1), q = f.Zahl(1, 2);
  NurZeilen(f, 1);
  for (const char* k : CardanoKopf) f.Anhaengen(Utf8ZuCp1252(k));
  // The same expression and the same snapping as in KubischeNullstelle, so the case explained in
  // the text matches the root computed there.
  const Real d = NullWennKlein(P((q / 2) * (q / 2) + (p / 3) * (p / 3) * (p / 3)));
  f.Anhaengen("d=(q/2)^2+(p/3)^3=" + ExaktText(d));
  // Inserts a root into the equation; a result near 0 confirms it.
  auto probe = [&](Real x) { return ZahlText(P(x * x * x + p * x + q)); };
  if (d < 0) {
    f.Anhaengen("d<0 Casus irreducibilis ergibt reelle Lösungen über komplexe u und v"_cp);
    f.Anhaengen("   Hinweis:cis(phi)=cos(phi)+i*sin(phi)=e^(i*phi)");
    f.Anhaengen("           3.Wurzel(cis(phi)=cis(phi/3+k*120°) (k=0,1,2 120°=2/3*Pi)"_cp);
    // Modulus and angle of u^3. v^3 differs only in the sign of the angle, which is why the lines
    // for v reuse the same numbers.
    const Real re = -q / 2, im = std::sqrt(-d), r = P(std::hypot(im, re));
    const Real phi = Winkel(re, im);
    f.Anhaengen("u^3=" + ExaktText(re) + "+i*" + ExaktText(im) + "=" + ExaktText(r) + "*cis(" + ZahlText(phi) +
                "°)"_cp);
    f.Anhaengen("v^3=" + ExaktText(re) + "-i*" + ExaktText(im) + "=" + ExaktText(r) + "*cis(" + ZahlText(-phi) +
                "°)"_cp);
    const Real rho = std::cbrt(r);
    for (int k = 0; k < 3; ++k) {
      // The three cube roots of u^3 are 120 degrees apart. The matching v is the conjugate, which
      // keeps u*v real and equal to -p/3.
      const Real psi = phi / 3 + 120 * k;
      const Real c = P(rho * std::cos(Bogen(psi))), s = P(rho * std::sin(Bogen(psi)));
      f.Anhaengen("----- " + ZahlText(k + 1) + ". Lösung -------------"_cp);
      f.Anhaengen("u=" + ExaktText(c) + "+i*" + ExaktText(s) + "=" + ExaktText(rho) + "*cis(" + ZahlText(psi) +
                  "°)"_cp);
      f.Anhaengen("v=" + ExaktText(c) + "-i*" + ExaktText(s) + "=" + ExaktText(rho) + "*cis(" + ZahlText(-psi) +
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
  // The two real cubes. With d=0 they are identical, and so are u and v.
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
  // The other two roots are re + i*im and re - i*im. If u and v agree, im vanishes and both fall
  // together in a real root: p=-3 and q=2 give u=v=-1, so x=-2 and the double root 1.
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
              ExaktText(re) + " + i*" + ExaktText(im) + "\r\nx3 =  -(u+v)/2 - i(u-v)/2*sqrt(3)) = " + ExaktText(re) +
              " - i*" + ExaktText(im));
}

// --------------------------------------------------------------- general cubic

void HornerAbspalten(Real a, Real b, Real c, Real z0, Real& q1, Real& q0) {
  // Divides a*z^3+b*z^2+c*z+d by (z-z0) and leaves a*z^2+q1*z+q0. The remainder is not computed,
  // so z0 must already be a root. For 1, -4, 1 and z0=3 the result is q1=-1 and q0=-2.
  q1 = P(b + a * z0);
  q0 = P(c + z0 * q1);
}

// Normalises the equation, removes the square term with z=x-A/3, takes one root from
// KubischeNullstelle and solves the quadratic that remains. The example z^3-4z^2+z+6=0 gives
// p=-13/3, q=70/27 and x0=5/3, so z0=3; z^2-z-2=0 then yields 2 and -1.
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
  const Real p = P(B - A * A / 3);
  // The decimal factor is 2/27 from the substitution formula in KubischKopf.
  const Real q = P(C + A * A * A * 0.074074074074074074075L - A * B / 3);
  f.Anhaengen("reduzierte kubische Gleichung mit x=z" + VorzeichenExaktText(A / 3) + " => p=" + ExaktText(p) +
              " q=" + ExaktText(q));
  f.Anhaengen("x^3" + VorzeichenExaktText(p) + "*x" + VorzeichenExaktText(q) + "=0");
  // The root is computed directly as a number. The sub-task below only adds the worked steps to
  // the text.
  const Real x0 = KubischeNullstelle(0, p, q);
  f.Anhaengen("--------------- Zwischenrechnung -------------------");
  // The sub-task gets p and q as numbers too: their text may not read back exactly.
  TeilaufgabeAnhaengen(f, "reduzierte kubische Gleichung p=" + BruchText(p) + " q=" + BruchText(q), 32,
                       {{1, {p, q}}});
  f.Anhaengen("--------------- Ende der Zwischenrechnung ------------");
  f.Anhaengen("Eine Lösung: x="_cp + ExaktText(x0) + " Probe:x^3" + VorzeichenExaktText(p) + "*x" +
              VorzeichenExaktText(q) + "=" + ExaktText(P(x0 * x0 * x0 + p * x0 + q)));
  const Real z0 = P(x0 - A / 3);
  // This root goes into Nullstelle3, because QuadratischLoesen writes its roots to Nullstelle1 and
  // Nullstelle2. The eigenvalue task collects all three.
  f.Nullstelle3 = z0;
  f.Anhaengen("             z=" + ExaktText(z0) + " Probe: " + ExaktText(a) + "*z^3" + VorzeichenExaktText(b) +
              "*z^2" + VorzeichenExaktText(c) + "*z" + VorzeichenExaktText(d) + "=" +
              ExaktText(P(a * z0 * z0 * z0 + b * z0 * z0 + c * z0 + d)));
  Real q1, q0;
  HornerAbspalten(a, b, c, z0, q1, q0);
  f.Anhaengen("Weitere Lösungen sind die Lösungen der quadratischen Gleichung \r\n   "_cp + ExaktText(a) + "*z^2" +
              VorzeichenExaktText(q1) + "*z" + VorzeichenExaktText(q0) + "=0");
  // The quotient still has the original leading coefficient a, as HornerAbspalten worked on a, b
  // and c and not on A, B and C.
  QuadratischLoesen(f, "z", 1, a, q1, q0);
}

// --------------------------------------------------------------- quartic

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
  // Coefficients of the resolvent from step 1. The example has k2=-17.5, k1=101 and k0=-192.5, and
  // its roots are 5, 5.5 and 7.
  const Real k2 = -B / 2, k1 = P(A * C / 4 - D), k0 = P((4 * B * D - A * A * D - C * C) / 8);
  f.Anhaengen("\r\n1.Schritt:");
  f.Anhaengen("y^3" + VorzeichenExaktText(k2) + "*y^2" + VorzeichenExaktText(k1) + "*y" + VorzeichenExaktText(k0) +
              "=0");
  // The same reduction as for the general cubic, here with y=z-k2/3.
  const Real p = P(k1 - k2 * k2 / 3);
  const Real q = P(k2 * k2 * k2 * 0.074074074074074074075L - k2 * k1 / 3 + k0);
  f.Anhaengen("reduzierte kubische Gleichung p=" + ExaktText(p) + " q=" + ExaktText(q));
  f.Anhaengen("z^3" + VorzeichenExaktText(p) + "*z" + VorzeichenExaktText(q) + "=0");
  // The largest root makes s^2=A^2/4+2y-B as large as possible, which favours a real s. If the
  // resolvent has only one branch (d >= 0), the three calls return the same value.
  const Real z = std::max({KubischeNullstelle(0, p, q), KubischeNullstelle(1, p, q), KubischeNullstelle(2, p, q)});
  const Real y = P(z - k2 / 3);
  f.Anhaengen("Eine Lösung: z="_cp + ExaktText(z));
  f.Anhaengen("             y=" + ExaktText(y));
  // s = 0 and a negative radicand are decided here, not left to a failing division or root.
  const Real s2 = NullWennKlein(P(A * A / 4 + 2 * y - B));
  // A radicand that is zero or negative leads to s=0 and thereby to the second formula for t,
  // since the first divides by 2s.
  const Real s = s2 > 0 ? std::sqrt(s2) : 0;
  Real t = 0;
  if (s != 0) {
    t = P((A * y - C) / (2 * s));
  } else {
    const Real t2 = NullWennKlein(P(y * y - D));
    if (t2 > 0) t = std::sqrt(t2);
  }
  f.Anhaengen("2. Schritt: s=" + GemischtText(s) + " t=" + GemischtText(t));
  // f1 and f0 belong to the first factor, g1 and g0 to the second. They differ only in the signs
  // of s and t, so t must keep the sign it got from s.
  const Real f1 = P(A / 2 + s), f0 = P(y + t), g1 = P(A / 2 - s), g0 = P(y - t);
  f.Anhaengen("Zu lösen bleibt:(x^2"_cp + VorzeichenExaktText(f1) + "*x" + VorzeichenExaktText(f0) + ")*(" + "x^2" +
              VorzeichenExaktText(g1) + "*x" + VorzeichenExaktText(g0) + ")=0");
  // Both factors have leading coefficient 1. The indices 1 and 3 make the output count from x1 to
  // x4.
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
