/*
 * Provides the numbered example sheets and loads them into the real sheet. Private builders return
 * the lines as UTF-8; BlattBeispiel picks one by number, adds layout, message and equation-solver
 * presets, and converts the texts to CP1252 at the end. BlattBeispielLaden puts the lines into a
 * sheet, asking first if it holds something. The fourth-degree example needs two runs: after the
 * first, BeispielPlatzhalterErsetzen reads b1, b2 and b3 and replaces the placeholder line by a
 * solution. Two further functions turn solver presets and HTML into plain text.
 */
#include "blattbeispiele.h"

#include <cmath>
#include <iterator>

#include "blatttermwert.h"
#include "bruchaufgaben.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/texthilfen.h"

namespace {

using L = BeispielLayout;

// Lines opening with two blanks are headings, and text after two blanks behind a term is a remark,
// so a term itself may contain single blanks at most.
std::vector<std::string> Ueberblick() {
  return {
      "  Brüche",
      "6*(1/2+1/3+1/5+4/7)",
      "  Wurzeln",
      "sqrt(108/5)",
      "1/2*sqrt(3/5)",
      "sqrt(3/2)+sqrt(5/4)",
      "  Trigonometrische Funktionen",
      "sin(60°)",
      "sin(15°)",
      "cos(15°)",
      "tan(15°)",
      "sin(18°)",
      "arcsin(1/2)  im Bogenmaß",
      "arcsi_(1/2)  im Gradmaß",
      "  Logarithmen: lg zur Basis 10, ln zur Basis e, lb zur Basis 2",
      "lg(7000)",
      "lg(1001)",
      "lg(sqrt(7))",
      "ln(4,5)",
      "lb(12)",
      "ln(12)",
  };
}

// The numbers under "Teilweises Radizieren" have a square factor to extract: 44=4*11 gives
// 2*sqrt(11), 162=81*2 gives 9*sqrt(2) and 245=49*5 gives 7*sqrt(5). Likewise 686=343*2 gives
// 7*cbrt(2). x and a are set anew for the cube roots, where a is 343.
std::vector<std::string> Wurzeln() {
  return {
      "  Quadratwurzeln",
      "x=7",
      "a=x^2",
      "x=sqrt(49)",
      "sqrt(490000)",
      "sqrt(0.0049)",
      "sqrt(64/81)",
      "  Teilweises Radizieren",
      "sqrt(44)",
      "sqrt(162)",
      "sqrt(245)",
      "  Nenner rational machen",
      "sqrt(1/7)",
      "sqrt(3/2)",
      "sqrt(34/8)",
      "  Kubikwurzeln",
      "x=7",
      "a=7^3",
      "x=cbrt(a)",
      "1/50*cbrt(2000000)",
      "cbrt(686)",
      "cbrt(1/2)",
      "cbrt(16/5)",
  };
}

// negativ must fit c, as the sign of d is not checked here. With a=1 and b=2, c=-4 gives d=4+16=20
// and c=4 gives d=4-16=-12.
std::vector<std::string> Quadratisch(const char* c, bool negativ) {
  std::vector<std::string> z = {
      "  Quadratische Gleichung a*x^2+b*x+c=0",
      "a=1",
      "b=2",
      std::string("c=") + c,
      "d=b^2-4*a*c  Diskriminante",
  };
  // The explanation goes in front of q=sqrt(d), the first line that has no real value when d is
  // negative.
  if (negativ)
    z.insert(z.end(), {
                          "  Die Diskriminante d ist negativ. Die Wurzel aus d gibt es bei den reellen Zahlen",
                          "  nicht, deshalb kann der Rest nicht berechnet werden: Die Gleichung hat keine Lösung.",
                      });
  z.insert(z.end(), {"q=sqrt(d)", "x1=(-b+q)/(2*a)", "x2=(-b-q)/(2*a)"});
  return z;
}

// Descartes' factorisation: x=y-a/4 turns the equation into y^4+e*y^2+h*y+g=0, and
// (y^2+w*y+m)(y^2-w*y+n) fits it when u=w^2 solves the resolvent cubic; b1, b2, b3 are
// its coefficients written in a, b, c, d.
std::vector<std::string> Grad4() {
  // With the preset values h is 17 and the resolvent is x^3-31x^2+255x-289=0, solved by 17, about
  // 12.66 and about 1.343. b1, b2 and b3 must stand above the placeholder, because its replacement
  // is computed from them. The lines below divide by w=sqrt(u); for h=0 the resolvent has the
  // solution 0, so the remarks treat that case separately. The check overwrites a to d and
  // therefore comes after p, q, s and t, from which alone x1 to x4 are computed.
  return {
      "  Gleichung 4. Grades x^4+a*x^3+b*x^2+c*x+d=0",
      "  Zerlegung x^4+ax^3+bx^2+cx+d=(x^2+px+q)(x^2+sx+t)",
      "a=2",
      "b=-14",
      "c=2",
      "d=1",
      "  Mit x=y-a/4 wird daraus y^4+e*y^2+h*y+g=0 mit e=b-3a^2/8 und",
      "h=c-a*b/2+a^3/8",
      "  Sonderfall h=0: y^4+e*y^2+g=0 ist biquadratisch. Mit z=y^2 wird daraus",
      "  z^2+e*z+g=0 mit g=d-a*c/4+a^2*b/16-3a^4/256; dann y=sqrt(z) und x=y-a/4.",
      "  Sonst (h nicht 0): Koeffizienten der kubischen Resolvente x^3+b1*x^2+b2*x+b3=0",
      "b1=2*b-3*a^2/4",
      "b2=b^2-a^2*b+3*a^4/16+a*c-4*d",
      "b3=-h^2",
      "  Die nächste Zeile durch die betragskleinste Lösung von x^3+b1*x^2+b2*x+b3=0 ersetzen,",
      "  z.B. u=0,5 (Rechnen|Eine Gleichung zwischendurch lösen), dann nochmal rechnen",
      BeispielPlatzhalter,
      "w=sqrt(u)",
      "p=a/2+w",
      "q=a^2/16+a*w/4+(b1/2+u-h/w)/2",
      "s=a/2-w",
      "t=a^2/16-a*w/4+(b1/2+u+h/w)/2",
      "  Probe: Hier muss wieder a, b, c und d herauskommen",
      "a=s+p",
      "b=t+p*s+q",
      "c=p*t+q*s",
      "d=q*t",
      "  Die Lösungen aus x^2+px+q=0 und x^2+sx+t=0",
      "x1=-p/2+sqrt(p^2/4-q)",
      "x2=-p/2-sqrt(p^2/4-q)",
      "x3=-s/2+sqrt(s^2/4-t)",
      "x4=-s/2-sqrt(s^2/4-t)",
  };
}

// q is reused for the three cosines 29/36, 43/48 and -11/24, so each angle must be computed before
// q changes; the angles add up to 180 degrees. Upper and lower case differ: the side a is still
// needed after the area A is set.
std::vector<std::string> Dreieck() {
  return {
      "  Dreieck mit den Seiten a, b und c",
      "a=4",
      "b=3",
      "c=6",
      "  Flächeninhalt mit der Formel von Heron",
      "s=(a+b+c)/2",
      "A=sqrt(s*(s-a)*(s-b)*(s-c))",
      "  Winkel mit dem Kosinussatz, arcco_ gibt Grad",
      "q=(b^2+c^2-a^2)/(2*b*c)  cos(alpha)",
      "alpha=arcco_(q)",
      "q=(a^2+c^2-b^2)/(2*a*c)  cos(beta)",
      "beta=arcco_(q)",
      "q=(a^2+b^2-c^2)/(2*a*b)  cos(gamma)",
      "gamma=arcco_(q)",
      "winkelsumme=alpha+beta+gamma  Probe",
  };
}

// The diagonal AC runs inside the figure, so the areas of the two triangles add up: 600+1400=2000.
// s is used for both, so I1 has to be computed before s changes.
std::vector<std::string> Viereck() {
  return {
      "  Viereck A(20|10), B(60|10), C(70|40), D(10|60)",
      "a1=20",
      "a2=10",
      "b1=60",
      "b2=10",
      "c1=70",
      "c2=40",
      "d1=10",
      "d2=60",
      "  Seiten a=AB, b=BC, c=CD, d=DA und Diagonale e=AC",
      "a=sqrt((b1-a1)^2+(b2-a2)^2)",
      "b=sqrt((c1-b1)^2+(c2-b2)^2)",
      "c=sqrt((d1-c1)^2+(d2-c2)^2)",
      "d=sqrt((a1-d1)^2+(a2-d2)^2)",
      "e=sqrt((c1-a1)^2+(c2-a2)^2)",
      "  Dreieck ABC mit der Formel von Heron",
      "s=(a+b+e)/2",
      "I1=sqrt(s*(s-a)*(s-b)*(s-e))",
      "  Dreieck ACD",
      "s=(c+d+e)/2",
      "I2=sqrt(s*(s-c)*(s-d)*(s-e))",
      "  Flächeninhalt des Vierecks",
      "I=I1+I2",
  };
}

// "x1y2" is read as x1*y2: a digit followed by a letter gets a "*".
std::vector<std::string> Fuenfeck() {
  // Each bracket is the cross product of two neighbouring corners: -5, 26, 48, 20 and -5 add up to
  // 84, so a is 42. The halving must come before the centroid, which divides by 6*a: x=1001/252
  // and y=1163/252. Clockwise corners would make a negative, but the sums for x and y would change
  // sign too, so S would stay the same.
  return {
      "  Fünfeck P1(1|1), P2(7|2), P3(8|6), P4(4|9), P5(0|5), gegen den Uhrzeigersinn",
      "x1=1",
      "y1=1",
      "x2=7",
      "y2=2",
      "x3=8",
      "y3=6",
      "x4=4",
      "y4=9",
      "x5=0",
      "y5=5",
      "  Flächeninhalt a mit der Gaußschen Trapezformel, Zeile für Zeile aufgebaut",
      "  x1y2 bedeutet x1*y2",
      "a=x1y2-x2y1",
      "a=a+x2y3-x3y2",
      "a=a+x3y4-x4y3",
      "a=a+x4y5-x5y4",
      "a=a+x5y1-x1y5",
      "a=a/2",
      "  Schwerpunkt S(x|y)",
      "x=(x1+x2)*(x1y2-x2y1)",
      "x=x+(x2+x3)*(x2y3-x3y2)",
      "x=x+(x3+x4)*(x3y4-x4y3)",
      "x=x+(x4+x5)*(x4y5-x5y4)",
      "x=x+(x5+x1)*(x5y1-x1y5)",
      "x=x/(6*a)",
      "y=(y1+y2)*(x1y2-x2y1)",
      "y=y+(y2+y3)*(x2y3-x3y2)",
      "y=y+(y3+y4)*(x3y4-x4y3)",
      "y=y+(y4+y5)*(x4y5-x5y4)",
      "y=y+(y5+y1)*(x5y1-x1y5)",
      "y=y/(6*a)",
  };
}

std::vector<std::string> Zinseszins() {
  std::vector<std::string> z = {
      "  Zinseszins: Zinssatz p, Jahr n, Kapital k",
      "p=8,5%",
      "n=0",
      "k=100",
      "  Die nächsten drei Zeilen kopieren und so oft wie gewünscht darunter einfügen",
  };
  // The interest has to be taken before k grows. The three rounds bring k to 108.5, 117.7225 and
  // 127.7289125.
  for (int i = 0; i < 3; ++i) z.insert(z.end(), {"zins=p*k", "k=k+zins", "n=n+1"});
  return z;
}

// The two years written out bring k to 198000 and 195920. After n years it is 250000-50000*1.04^n,
// which first turns negative at n=42; with 41 pasted copies the sheet reaches year 43.
std::vector<std::string> Hypothek() {
  return {
      "  Hypothek von 200000 EUR mit 4 % Zinsen und 10000 EUR Rückzahlung im Jahr",
      "p=4%",
      "t=10000",
      "n=0",
      "k=200000",
      "  Ein Jahr: Die Schuld k wächst um 4 % Zinsen und sinkt um die Rückzahlung von",
      "  10000 EUR, also k=k*1,04-10000. Die nächsten zwei Zeilen kopieren und 41 mal",
      "  darunter einfügen. Wird k negativ, ist die Hypothek im Jahr n abbezahlt.",
      "n=n+1",
      "k=k*1,04-10000",
      "n=n+1",
      "k=k*1,04-10000",
  };
}

std::vector<std::string> Sinus3() {
  std::vector<std::string> z = {
      "  Wurzelterme für sin, cos und tan besonderer Winkel",
  };
  // Twelve angles with three functions each give 36 lines, grouped by angle. The angles are texts,
  // so their decimal commas reach the sheet as written.
  for (const char* w : {"3", "4,5", "6", "18", "84", "85,5", "87", "7,5", "9", "15", "81", "82,5"})
    for (const char* f : {"sin", "cos", "tan"}) z.push_back(std::string(f) + "(" + w + "°)");
  return z;
}

std::vector<std::string> Luftlinie() {
  std::vector<std::string> z = {"  Entfernung auf der Erdkugel (Radius 6378,388 km), Breite lat, Länge lon"};
  struct Ort {
    const char* name;
    const char* breite;
    const char* laenge;
  };
  const std::pair<Ort, Ort> paare[] = {
      {{"Berlin", "52,52", "13,41"}, {"Lissabon", "38,72", "-9,14"}},
      {{"Frankfurt am Main", "50,11", "8,68"}, {"New York", "40,71", "-74,01"}},
  };
  // Both pairs use the same variable names; the second block overwrites lat1 to lon2 after the
  // first dist has been computed.
  for (const auto& [von, nach] : paare) {
    z.push_back(std::string("  ") + von.name + " - " + nach.name + " (östliche Länge positiv, westliche negativ)");
    z.push_back(std::string("lat1=") + von.breite + "°  " + von.name);
    z.push_back(std::string("lon1=") + von.laenge + "°");
    z.push_back(std::string("lat2=") + nach.breite + "°  " + nach.name);
    z.push_back(std::string("lon2=") + nach.laenge + "°");
    // By the spherical law of cosines h is the cosine of the angle between the two places seen
    // from the centre of the globe. arccos gives that angle in radians, so multiplying by the
    // radius yields kilometres. For Berlin and Lissabon the difference in longitude is
    // -9,14-13,41=-22,55 degrees.
    z.push_back("h=sin(lat1)* sin(lat2)+cos(lat1)*cos(lat2)*cos(lon2 - lon1)");
    z.push_back("dist=6378.388*arccos(h)  km");
  }
  return z;
}

// Values are computed in two ways as a check: a agrees with b in both sections, and c with d. n
// must be set before nue, Bin and BiS are used. At least 48 hits is the complement of at most 47,
// hence 1-BiS(47).
std::vector<std::string> Binomial() {
  return {
      "  Lotto 6 aus 49: Fakultät und n über k",
      "a=fak(49)/(fak(6)*fak(49-6))",
      "n=49",
      "b=nue(6)",
      "  Binomialverteilung: 20 Würfe eines Würfels, genau k=6 Sechsen",
      "n=20",
      "k=6",
      "p=1/6",
      "a=nue(k)*p^k*(1-p)^(n-k)",
      "b=Bin(k)",
      "  Höchstens 3 Sechsen",
      "c=Bin(0)+Bin(1)+Bin(2)+Bin(3)",
      "d=BiS(3)",
      "  Aufgabe: Ein Automat trifft mit der Wahrscheinlichkeit 95 %. Wie wahrscheinlich sind",
      "  bei 50 Versuchen mindestens 48 Treffer?",
      "n=50",
      "p=95/100",
      "Ergebnis=1-BiS(47)",
      "InProzent=100*Ergebnis",
  };
}

// Here det=4*4-(-3)*3=25, and P(0,5|1) maps to (7|4,5), the point that is then fed into the
// inverse. The inverse needs a det other than 0. Its coefficients are computed from a to f, which
// must stay unchanged down to the line for f1.
std::vector<std::string> Affin() {
  return {
      "  Affine Abbildung x'=a*x+c*y+e, y'=b*x+d*y+f",
      "a=4",
      "b=-3",
      "c=3",
      "d=4",
      "e=2",
      "f=2",
      "  Bild des Punktes P(0,5|1)",
      "x=0,5",
      "y=1",
      "xs=a*x+c*y+e",
      "ys=b*x+d*y+f",
      "  Umkehrabbildung x=a1*x'+c1*y'+e1, y=b1*x'+d1*y'+f1",
      "det=a*d-b*c",
      "a1=d/det",
      "b1=-b/det",
      "c1=-c/det",
      "d1=a/det",
      "e1=(c*f-d*e)/det",
      "f1=(b*e-a*f)/det",
      "  Urbild des Bildpunktes P'(7|4,5): es muss wieder P(0,5|1) herauskommen",
      "x=7",
      "y=4,5",
      "xs=a1*x+c1*y+e1",
      "ys=b1*x+d1*y+f1",
  };
}

// Entry n-1 belongs to case n in BlattBeispiel, so the two must be reordered together. More titles
// than BeispielAnzahl do not compile; fewer would leave null pointers at the end.
const char* const Titel[BeispielAnzahl] = {
    "Überblick: Brüche, Wurzeln, trigonometrische Funktionen",
    "Bruchrechenaufgaben",
    "Wurzeln: Teilweises Radizieren und Nenner rational machen",
    "Quadratische Gleichung mit posiver Diskriminante",
    "Quadratische Gleichung mit negativer Diskriminante",
    "Gleichung 4. Grades mit reellen Koeffizienten",
    "Dreiecksberechnungen",
    "Flächeninhalt des Vierecks A(a1|a2)B(b1|b2)C(c1|c2)D(d1|d2)",
    "Flächeninhalt und Schwerpunkt eines Fünfecks",
    "Zinseszins",
    "Hypothek",
    "Spezialität: sin(3°) etc.",
    "Entfernung Luftlinie Berlin Lissabon etc.",
    "Fakultät, n über k, Binominialverteilung ",
    "Gleichung lösen",
    "Affine Abbildung (2-dim.)",
};

std::vector<std::string> Cp1252(std::vector<std::string> z) {
  for (auto& zeile : z) zeile = Utf8ZuCp1252(zeile);
  return z;
}

// Lines of blanks count as empty, so a sheet holding nothing else is replaced without a question.
bool Leer(const std::vector<std::string>& z) {
  for (const auto& zeile : z)
    if (!Getrimmt(zeile).empty()) return false;
  return true;
}

}  // namespace

std::vector<std::string> BeispielTitel() { return Cp1252({std::begin(Titel), std::end(Titel)}); }

Blattbeispiel BlattBeispiel(int n) {
  Blattbeispiel b;
  // An unknown number gives back the result as constructed, without a title being set.
  if (n < 1 || n > BeispielAnzahl) return b;
  b.titel = Utf8ZuCp1252(Titel[n - 1]);
  // Texts are written as UTF-8 and converted once (clang 14 crashes on many compile-time literals).
  std::string meldung;
  switch (n) {
    case 1:
      b.layout = L::Drittel;
      b.text = Ueberblick();
      meldung =
          "Berechnen Sie die Beispiele mit \"Rechnen|Werte berechnen\" oder mit Strg+Enter.\n"
          "\"Rechnen|Brüche im Ergebnis als gemischte Zahl\" schaltet zwischen unechten Brüchen "
          "(z.B. 7/2) und gemischten Zahlen (z.B. 3'1/2) um.";
      break;
    case 2:
      b.layout = L::Spalten40_30;
      // This example comes in two forms. text is converted to CP1252 at the end like the others,
      // while rtfText stays as it was delivered.
      b.text = BruchaufgabenZeilen();
      b.rtfText = BruchaufgabenBlatt();
      break;
    case 3:
      b.layout = L::Drittel;
      b.text = Wurzeln();
      break;
    case 4:
      b.layout = L::Spalten30_30;
      b.text = Quadratisch("-4", false);
      break;
    case 5:
      b.layout = L::Spalten30_30;
      b.text = Quadratisch("4", true);
      break;
    case 6:
      b.layout = L::Spalten30_30;
      b.text = Grad4();
      meldung =
          "Dieses Beispiel braucht zwei Rechnungen:\n"
          "Die erste Rechnung hält bei der Zeile \"u=...\" an. Lösen Sie dann mit \"Rechnen|Eine Gleichung "
          "zwischendurch lösen\" die Gleichung x^3+b1*x^2+b2*x+b3=0 (sie steht schon im Gleichungsfeld), "
          "ersetzen Sie die Zeile \"u=...\" durch die betragskleinste Lösung, z.B. u=x1, und rechnen Sie noch einmal.";
      b.mitGleichungsloeser = true;
      // The coefficients are names, not numbers, so solving this equation needs the values that
      // the first run assigns to b1, b2 and b3.
      b.gleichungsloeser.gleichung = "x^3+b1*x^2+b2*x+b3=0";
      break;
    case 7:
      b.text = Dreieck();
      break;
    case 8:
      b.text = Viereck();
      break;
    case 9:
      b.text = Fuenfeck();
      break;
    case 10:
      b.layout = L::Vollbild;
      b.text = Zinseszins();
      break;
    case 11:
      b.layout = L::Vollbild;
      b.text = Hypothek();
      break;
    case 12:
      b.layout = L::VollbildSpalten;
      b.text = Sinus3();
      meldung =
          "Nicht für jeden dieser Werte findet das Rechenblatt selbst einen Wurzelterm.\n"
          "Setzen Sie den Cursor in die Zeile, öffnen Sie mit \"Rechnen|Term für einen Wert suchen\" (Shift+Enter) "
          "den Dialog \"Term suchen\" und klicken Sie dort auf \"Wurzelterm für sin(3°) etc\".";
      break;
    case 13:
      b.text = Luftlinie();
      break;
    case 14:
      b.text = Binomial();
      meldung =
          "Das Programm zeigt das Ergebnis der Übersichtlichkeit halber in einem Feld: "
          "Das Rechenblatt wird jetzt berechnet und in der Exportvorschau gezeigt.";
      b.rechnenUndVorschau = true;
      break;
    case 15:
      b.mitGleichungsloeser = true;
      // This example sets no sheet lines, just the solver. The solutions 1, -4, -1+sqrt(5) and
      // -1-sqrt(5) lie within -10 to +10.
      b.gleichungsloeser = {"x^4+5x^3-2x^2-20x+16=0",
                            "Nach \"Berechnen\" werden die Lösungen im Rechenblatt notiert und können dort "
                            "weiterverwendet werden.",
                            "-10", "+10", true};
      break;
    case 16:
      b.text = Affin();
      break;
  }
  // The conversion is done here for all cases, so a new case must supply UTF-8. The equation
  // itself is not converted and therefore has to stay plain ASCII.
  b.text = Cp1252(std::move(b.text));
  b.meldung = Utf8ZuCp1252(meldung);
  b.gleichungsloeser.bemerkung = Utf8ZuCp1252(b.gleichungsloeser.bemerkung);
  return b;
}

bool BlattBeispielLaden(Rechenblatt& blatt, int n) {
  if (n < 1 || n > BeispielAnzahl) return false;
  // Any typed line is someone's work: ask before it goes.
  if (!Leer(blatt.eingabe) && !oberflaeche().JaNeinFrage("Bisherige Rechnung überschreiben?"_cp)) return false;
  // Values and terms belong to the old lines and go with them. A refused question returns before
  // this point and leaves the sheet untouched.
  blatt.werte.clear();
  blatt.terme.clear();
  // Just the lines are taken over; layout, message and solver presets have to be fetched from
  // BlattBeispiel separately.
  blatt.eingabe = BlattBeispiel(n).text;
  return true;
}

// The remark must already be CP1252, as BlattBeispiel returns it, because the fixed parts are.
// Example 15 names its range as " von -10 bis +10"; without a minimum and maximum that part is
// left out.
std::string GleichungsvorgabeText(const Gleichungsvorgabe& v) {
  std::string t = "Gleichungslöser: \""_cp + v.gleichung + "\"";
  if (!v.minimum.empty() || !v.maximum.empty()) t += " von " + v.minimum + " bis " + v.maximum;
  t += v.oeffnen ? ", Schaubild gezeichnet, Fenster geöffnet"_cp : " ins Gleichungsfeld"_cp;
  if (!v.bemerkung.empty()) t += ", Bemerkung: " + v.bemerkung;
  return t;
}

std::vector<std::string> RtfTextZeilen(const std::string& html) {
  // Block ends become line breaks, cells a blank, tags vanish, the few entities used are spelled out.
  std::vector<std::string> zeilen;
  std::string zeile;
  // Text is trimmed before it is stored, so a row of empty cells leaves no line.
  auto umbruch = [&] {
    std::string t = Getrimmt(zeile);
    if (!t.empty()) zeilen.push_back(t);
    zeile.clear();
  };
  static const std::pair<const char*, const char*> entitaeten[] = {
      {"&middot;", "\xB7"}, {"&minus;", "-"}, {"&frasl;", "/"}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
  for (size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      size_t ende = html.find('>', i);
      // A "<" without a closing ">" ends the scan; the text gathered so far is still stored by the
      // last umbruch().
      if (ende == std::string::npos) break;
      std::string tag = html.substr(i + 1, ende - i - 1);
      // Tags are compared exactly, so opening tags other than "br" and tags with attributes just
      // vanish. "<tr><td>1</td><td>2</td></tr>" gives "1 2": each cell end adds a blank, and
      // trimming removes the last one.
      if (tag == "/tr" || tag == "/p" || tag == "/h2" || tag == "/h3" || tag == "br" || tag == "/li") umbruch();
      else if (tag == "/td") zeile += ' ';
      i = ende + 1;
      continue;
    }
    bool ersetzt = false;
    // i moves past the whole entity, so its replacement is not decoded again: "&amp;lt;" becomes
    // "&lt;". An "&" that starts no listed entity is copied as it is.
    if (html[i] == '&')
      for (auto [name, zeichen] : entitaeten)
        if (html.compare(i, std::char_traits<char>::length(name), name) == 0) {
          zeile += zeichen;
          i += std::char_traits<char>::length(name);
          ersetzt = true;
          break;
        }
    if (!ersetzt) zeile += html[i++];
  }
  umbruch();
  return zeilen;
}

// Replaces the first placeholder line in the sheet and returns its new text. An empty result means
// that nothing was changed: there is no placeholder, one of b1 to b3 was not found, or the cubic
// gave no solution.
std::string BeispielPlatzhalterErsetzen(Rechenblatt& blatt) {
  for (std::string& zeile : blatt.eingabe) {
    if (Getrimmt(zeile) != BeispielPlatzhalter) continue;
    Real b1, b2, b3;
    if (!BlattVariableSuchen("b1", b1) || !BlattVariableSuchen("b2", b2) || !BlattVariableSuchen("b3", b3))
      return "";
    const std::vector<Real> l = KubischeLoesungen(b1, b2, b3);
    if (l.empty()) return "";
    // The solution nearest to zero is taken, whatever its sign, and on a tie the first one stays.
    // With the preset values of the example that is about 1.343 rather than 12.66 or 17.
    Real u = l.front();
    for (Real x : l)
      if (std::fabs(x) < std::fabs(u)) u = x;
    // Plain decimals: the sheet would read an exponent "E-5" as a variable.
    zeile = "u=" + FormatFloat("0.####################", u);
    return zeile;
  }
  return "";
}
