// The list of callable functions shared by the help texts.
#include "funktionsliste.h"

#include <algorithm>

#include "kodierung.h"

// The table is a function-local static: the first call builds it, later calls return the same
// object, and the reference stays valid while the program runs. Groups and entries appear in the
// help in the order written here. The titles and explanations are shared by all callers and
// therefore const.
const std::vector<Funktionsgruppe>& Funktionsgruppen() {
  static const std::vector<Funktionsgruppe> gruppen = {
      {"Standardfunktionen:",
       {{"abs(x)", "Betrag"},
        {"wur(x), sqrt(x), wurzel(x)", "Quadratwurzel"},
        {"sgn(x)", "Vorzeichen: 1 für x >= 0, sonst -1"},
        {"cbw(x), cbrt(x)", "Kubikwurzel"},
        {"rnd(x)", "Zufallszahl z mit 0 <= z < x"},
        {"int(x)", "größte ganze Zahl <= x"},
        {"rou(x), round(x)", "Runden"},
        {"exp(x)", "e hoch x"},
        {"ln(x)", "natürlicher Logarithmus"},
        {"lg(x)", "Zehnerlogarithmus"},
        {"lb(x)", "Zweierlogarithmus"},
        {"PrZ(n)", "die n-te Primzahl"}},
       false},
      {"Trigonometrische Funktionen im Bogenmaß:", {{"sin(x), cos(x), tan(x), cot(x)", ""}}, true},
      {"im Gradmaß:", {{"si_(x), co_(x), ta_(x)   (oder sin(45°))", ""}}, false},
      {"Umkehrfunktionen, Ergebnis im Bogenmaß:",
       {{"atn(x), asn(x), acs(x)", ""}, {"arctan(x), arcsin(x), arccos(x)", ""}},
       true},
      {"Ergebnis im Gradmaß:", {{"at_(x), as_(x), ac_(x)", ""}}, false},
      {"Statistik (Parameter n, p und a im %P):",
       {{"fak(n)", "Fakultät n!"},
        {"nue(k)", "Binomialkoeffizient (n über k)"},
        {"Bin(k)", "(n über k)*p^k*(1-p)^(n-k)"},
        {"BiS(k)", "Summe von Bin(i) für i = 0 bis k"},
        {"Phi(x)", "Wahrscheinlichkeitsintegral (Normalverteilung)"},
        {"GSU(x)", "Gauß'sche Summenfunktion"},
        {"AGM(x)", "arithmetisch-geometrisches Mittel von a und x"}},
       true},
      {"Lambertsche W-Funktion (Genauigkeit 1E-12):",
       {{"lam(x)", "oberer Zweig w mit w*e^w = x,\nfür -1/e <= x, w >= -1"},
        {"Lam(x)", "unterer Zweig, für -1/e <= x <= 0, w <= -1"}},
       true},
      {"Zahlen und Schreibweise:",
       {{"Pi, e", "Kreiszahl, Eulersche Zahl (ein Parameter e gilt vor der Zahl e)"},
        {"1,5E-4, 2e10", "Zahlen in E-Schreibweise: 1,5*10^-4, 2*10^10"},
        {"2^-1, 3*-x", "+ oder - nach Rechenzeichen oder \"(\" ist Vorzeichen: 2^-1 = 0,5"},
        {"-2^2, 2^3^2", "bleiben -(2^2) = -4 und (2^3)^2 = 64"},
        {"(1+2)3, 2x", "Zahl oder Name nach \")\" oder einer Zahl: mal, (1+2)3 = 9"},
        {"3+, sin()", "ein fehlender Operand ist ein Syntaxfehler"}},
       true},
  };
  return gruppen;
}

// Each entry line brings its own leading CR LF, and a group's breaks go in front of its title, so
// nothing has to be trimmed at the end. The text is assembled in UTF-8 and converted once as a
// whole.
std::string FunktionslisteText(const Funktionslistenform& form) {
  // Calls take 16 columns after the indent, so the explanations line up.
  constexpr size_t spalte = 16;
  // The continuation is a line break and 2 + 16 = 18 blanks, the column where the explanations
  // start. It uses the size of einzug, which must be declared first.
  const std::string einzug = "  ", fortsetzung = "\r\n" + std::string(einzug.size() + spalte, ' ');
  std::string text;
  for (const Funktionsgruppe& g : Funktionsgruppen()) {
    // The first group gets no break whatever its absatzDavor says, because text is still empty.
    if (!text.empty()) text += g.absatzDavor ? "\r\n\r\n" : "\r\n";
    std::string titel = g.titel;
    // Works on a copy of the title, so the shared table keeps its "%P" for the next form. Only the
    // first "%P" is replaced.
    if (const size_t p = titel.find("%P"); p != std::string::npos) titel.replace(p, 2, form.parameterfeld);
    text += titel;
    for (const Funktionseintrag& e : g.eintraege) {
      std::string zeile = einzug + e.aufrufe;
      if (*e.bedeutung) {
        // "abs(x)" with its indent has 8 characters and is padded to 18. "wur(x), sqrt(x),
        // wurzel(x)" already has 28, so it gets a single blank and its explanation starts further
        // right. The size counts bytes, which equals columns because the calls that have an
        // explanation are pure ASCII.
        zeile.resize(std::max(zeile.size() + 1, einzug.size() + spalte), ' ');
        for (const char* c = e.bedeutung; *c; ++c)
          if (*c != '\n')
            zeile += *c;
          else
            zeile += form.umbrechen ? fortsetzung : " ";
      }
      text += "\r\n" + zeile;
    }
  }
  // The parameterfeld of the caller is converted along with the table, so it is expected in UTF-8
  // as well.
  return Utf8ZuCp1252(text);
}
