/*
 * Supplies the built-in example sheets and the help texts as fixed or generated strings. Three
 * builders assemble the longer sheets, and GenauBeispiele collects them with the quadratic
 * equation into one list, from which BeispielLaden copies the lines into an empty sheet. The
 * sheets run from top to bottom, so a line may use only variables assigned above it. Text lines
 * begin with at least two blanks, which is how the sheet tells them from calculations.
 */
#include "rechenblattbeispiele.h"

#include "engine/cp1252.h"

namespace {

// Arrays of pointers rather than braced lists of strings: clang 14 crashes on _cp
// literals inside the latter.
template <std::size_t N>
std::vector<std::string> Zeilen(const char* const (&z)[N]) {
  return std::vector<std::string>(z, z + N);
}

// Computes x^887 by repeated squaring, using 887 = 512+256+64+32+16+4+2+1. The powers x8 and x128
// appear only as steps to the next square, since 8 and 128 are not in that sum.
std::vector<std::string> Potenzen() {
  static const char* const anfang[] = {
      "        Dieses Rechenblatt kann nur mod n gerechnet werden, da die Potenzen",
      "        sonst viel zu groß werden."_cp,
      "        Hohe Potenzen modulo n braucht man zum Beispiel beim RSA-Algorithmus.",
      "x=9002",
      "x2=x*x",
  };
  std::vector<std::string> z = Zeilen(anfang);
  // Generates eight lines from x4=x2*x2 to x512=x256*x256. Each reads the variable of the line
  // before it, and the first needs x2 from the opening lines.
  for (int e = 4; e <= 512; e *= 2)
    z.push_back("x" + std::to_string(e) + "=x" + std::to_string(e / 2) + "*x" + std::to_string(e / 2));
  // Each product extends the y of the line before, so the factors here must match the binary
  // digits of 887; leaving one out gives another exponent.
  for (const char* s : {"y=x*x2", "y=y*x4", "y=y*x16", "y=y*x32", "y=y*x64", "y=y*x256", "y=y*x512"}) z.push_back(s);
  // The leading blanks are essential: without them the sheet would take the "=" for an assignment.
  z.push_back("    Nun ist y=x*x^2*x^4*x^16*x^32*x^64*x^256*x^512");
  z.push_back("    =x^887 (kann hier nicht direkt berechnet werden, da Potenz zu hoch)");
  return z;
}

std::vector<std::string> Heron() {
  std::vector<std::string> z = {"     Beispiel: Heronverfahren", "a=2", "x=1"};
  // The same line repeats because each run replaces x by the mean of x and a/x: 1, 1.5,
  // 1.41666..., 1.4142156... The factor 1/2 applies to the whole bracket. Probe then squares x and
  // should come close to a=2.
  for (int i = 0; i < 7; ++i) z.push_back("x=1/2(x+a/x)");
  z.push_back("");
  z.push_back("Probe=x^2");
  return z;
}

// nue, Bin and BiS take n, and the latter two also p, from the variables, so each assignment must
// stand before the calls that use it; n changes from 49 to 20, 50 and 100. Several results check
// each other: a and b both give 13983816 for the lottery, and c equals d. More than 47 hits means
// 48 to 50, hence 1-BiS(47).
std::vector<std::string> Wahrscheinlichkeit() {
  static const char* const zeilen[] = {
      "    Beispiel: Wahrscheinlichkeitsrechnung",
      "  n über k auf zwei Arten (Lotto 6 aus 49)"_cp,
      "a=fak(49)/(fak(6)*fak(49-6))",
      "n=49",
      "b=nue(6)",
      "  Binomialverteilung: n Versuche, k Treffer, Trefferwahrscheinlichkeit p",
      "n=20",
      "k=6",
      "p=1/6",
      "a=nue(k)*p^k*(1-p)^(n-k)",
      "b=Bin(k)",
      "c=Bin(0)+Bin(1)+Bin(2)+Bin(3)",
      "d=BiS(3)",
      "  Aufgabe: Ein Schütze trifft mit 95 % Wahrscheinlichkeit. Wie wahrscheinlich"_cp,
      "  sind bei 50 Schüssen mehr als 47 Treffer?"_cp,
      "n=50",
      "p=95/100",
      "Ergebnis=1-BiS(47)",
      "InProzent=100*Ergebnis",
      "  Fibonacci-Zahlen mit der Formel von Binet",
      "q=sqrt(5)",
      "a=(1+q)/2",
      "b=(1-q)/2",
      "n=100",
      "fib=(a^n-b^n)/q",
  };
  return Zeilen(zeilen);
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// BeispielLaden uses a GenauBeispielNr as the index, so a new or moved entry needs the enum
// changed too. In the quadratic example d is 100-28=72, and the check lines should give 10/7 and
// 1/7.
const std::vector<GenauBeispiel>& GenauBeispiele() {
  static const std::string jetzt = "Jetzt auf \"Rechnen\" oder \"Rechnen mit 36 Stellen\" klicken!";
  static const std::vector<GenauBeispiel> beispiele = {
      {"Beispiel quadratische Gleichung",
       {"    Beispiel: quadratische Gleichung", "a=7", "b=-10", "c=1", "d=b*b - 4a*c", "q=sqrt(d)",
        "x1=(-b+q)/(2*a)", "x2=(-b-q)/(2*a)", "  Satz von Vieta (Kommentare nach zwei Leerstellen)", "x1+x2",
        "x1*x2"},
       jetzt},
      {"Beispiel Heronverfahren", Heron(), jetzt},
      {"Beispiel Wahrscheinlichkeitsrechnung", Wahrscheinlichkeit(), jetzt},
      {"Beispiel: Hohe Potenzen", Potenzen(), "Rechne mod zum Beispiel 1000000!", 1000000},
  };
  return beispiele;
}

// The rounding to multiples of 4 described here is done in GenauLauf, where 5 places become 8;
// both must change together.
std::string HilfeStellen() {
  return "Rechnen mit beliebiger Genauigkeit\r"
         "Geben Sie die gewünschte Anzahl der Nachkommastellen ein; sie wird automatisch\r"
         "auf ein Vielfaches von 4 erhöht.\r"
         "Erlaubt sind alle Terme mit \"+\", \"-\", \"*\", \"/\", \"^\" und Klammern sowie die Funktionen\r"
         "sqrt(x) = wurzel(x), abs(x), fak(k),\r"
         "exp(x), ln(x), sin(x), cos(x), tan(x) (Bogenmaß, oder im Gradmaß sin(30°)),\r"
         "arctan(x) = atn(x) und die Konstanten Pi (auch pi) und e,\r"
         "nue(k) = n über k (zuerst n setzen, zum Beispiel n=49),\r"
         "Bin(k) = (n über k)*p^k*(1-p)^(n-k) (zum Beispiel n=50, p=1/6),\r"
         "BiS(x) = Summe der Bin(k) für k = 0 bis x.\r"
         "Ein Vorzeichen direkt nach einem Rechenzeichen oder \"(\" gehört zur folgenden Zahl:\r"
         "2^-1 = 0,5, 3--a = 3+a. Zahlen auch als 1,5E-4 (= 0,00015); (1+2)3 = (1+2)*3.\r"
         "Lange Rechnungen können mit \"Stop\" abgebrochen werden."_cp;
}

// ModReduzieren reaches the same range with a remainder instead of repeated steps: modulo 1000, -1
// becomes 999.
std::string HilfeModul() {
  return "Rechnen mod zum Beispiel mod 1000 heißt\rZum Ergebnis einer Rechnung wird solange 1000\r"
         "addiert oder subtahiert bis das Ergebnis zwischen\r0 und 999 liegt."_cp;
}

// A hand-written list, not derived from the evaluator, so new or renamed functions must be entered
// here as well.
std::string HilfeFunktionen() {
  return "Schreiben Sie Zeilen mit Variablen, zum Beispiel\r"
         "a=5/3\rb=2/3\rc=a+b\r"
         "und klicken Sie dann auf \"Rechnen\".\r"
         "Indizierte Variablen wie x1=sqrt(6) sind erlaubt.\r"
         "\r"
         "Funktionen:\r"
         "sin(x), cos(x), tan(x) (Bogenmaß); si_(x), co_(x), ta_(x) (Gradmaß)\r"
         "asn(x), acs(x), atn(x); as_(x), ac_(x), at_(x) (Gradmaß)\r"
         "lg(x), ln(x), lb(x), exp(x)\r"
         "wur(x) = sqrt(x), cbw(x) = cbrt(x)\r"
         "abs(x), sgn(x), int(x), rou(x), rnd(n)\r"
         "fak(n), nue(k), Bin(k), BiS(k), PrZ(n)\r"
         "lam(x), Lam(x), AGM(x), Phi(x), GSU(x)"_cp;
}

std::string HinweisUnsichtbar() {
  return "Da \"Rechnen\" ein separates Rechenblatt ist, sind hier \"Rechnen\", und \"?\"  unsichtbar";
}
