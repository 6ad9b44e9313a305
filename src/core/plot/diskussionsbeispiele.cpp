/*
 * Holds the table of ready-made example terms, each with a step width and an explanatory message,
 * and keeps the "f(x)=" labels in a list of drawing lines in step with the current term. Anlegen
 * builds the table, DiskussionsBeispiele hands it out. BeispielListenzeile and
 * BeispielbeschriftungAbgleichen share the prefix Beschriftung, so a label written by the one is
 * recognised by the other.
 */
#include "plot/diskussionsbeispiele.h"

#include "engine/cp1252.h"
#include "engine/texthilfen.h"

namespace {

// Named first: brace-initialised tables with these literals crash one compiler.
constexpr auto kGanzrational = "2*x^4-20*x^3+70*x^2-100*x+47";
constexpr auto kPolMeldung =
    "Vorzeichenwechsel von f(x) sind nicht automatisch Nullstellen.\rEs sind auch Polstellen mit Vorzeichenwechsel "
    "möglich."_cp;
constexpr auto kFalschMeldung =
    "Der Abstand der Nullstellen ist zu groß eingeben. Hier ist der Abstand = 1. Dadurch werden zwei Nullstellen "
    "nicht entdeckt! (Das Programm sucht Vorzeichenwechel im angegeben Intervall.)"_cp;
constexpr auto kQuadratMeldung =
    "Die Funktion hat keinen Vorzeichenwechsel. Die Nullstelle wird zufällig auf Grund des Wechsels des "
    "Monotonieverhaltens gefunden."_cp;
constexpr auto kGanzMeldung1 = "zwischen -5 und 5 liegen und der minimale Abstand zweier Nullstellen größer als 1/5 ist. \r\r"_cp;
constexpr auto kGanzMeldung2 =
    "Die Funktion wird beim ersten Arbeitsblatt eingeben.Dort können Sie auch die Längeneinheiten und den "
    "Mittelpunkt des Schaubildes so lange verändern, bis Sie einen Überblick über alle Nullstellen haben. Meistens "
    "genügt die Maßstabsveränderung über \"+\" und \"-\" auf dem Arbeitsbalatt hier.\r\r"_cp;
constexpr auto kGanzMeldung3 = "Die Werte -5, 5 und 1/5 werden hier eingetragen. \r\rKlick auf \"Rechne\" ermittelt nun alle Nullstellen."_cp;
constexpr auto kIntegralMeldung =
    "Der Tafel wurde zugefügt x1 = 1/3 und x2 = 7/3 (Nullstellen)\rDamit wird das Integral von 1/3 bis 7/3 "
    "berechnet."_cp;

// kGanzrational appears twice on purpose: at whole numbers it is 47, -1, -1, -1, -1, 47 for x = 0
// to 5, but 0.125 at x = 2.5. A step of 1 on whole numbers therefore sees two of its four sign
// changes, which kFalschMeldung explains.
std::vector<DiskussionsBeispiel> Anlegen() {
  const std::string ganz = std::string("Sie sehen am Schaubild, dass die Nullstellen der Funktion\r") + kGanzrational +
                           "\r" + std::string(kGanzMeldung1) + kGanzMeldung2 + kGanzMeldung3;
  std::vector<DiskussionsBeispiel> v;
  v.push_back({"Beispiel ganzr. Funktion", kGanzrational, "1/5", ganz, false});
  v.push_back({"Beispiel gebr. rat. Polstellen", "1/(x^2 - 2)", "1/5", kPolMeldung, false});
  v.push_back({"Beispiel trigonometrische Funktion", "-cos(2*x)+2*sin(x)-1/2", "1/5", "", false});
  v.push_back({"Beispiel e-Funktion", "x*exp(2-x)", "1/5", "", false});
  v.push_back({"Beispiel ln-Funktion", "2*ln(x)/x", "1/5", "", false});
  v.push_back({"Beispiel falsche Eingabe", kGanzrational, "1", kFalschMeldung, false});
  v.push_back({"Beispiel unstetige Funktion", "x/5 - int(x/5) - 1/2", "1/5",
               "Zwar Vorzeichenwechsel aber keine Nullstelle", false});
  v.push_back({"Beispiel y=(x-2)^2", "(x-2)^2", "1/5", kQuadratMeldung, false});
  v.push_back({"Beispiel Integral", "-x^4+8/3*x^3-16/9*x^2+24/9*x-7/9", "1/5", kIntegralMeldung, true});
  return v;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<DiskussionsBeispiel>& DiskussionsBeispiele() {
  static const std::vector<DiskussionsBeispiel> b = Anlegen();
  return b;
}

namespace {
constexpr const char* Beschriftung = "Text -2 5 12 |f(x)=";
}

std::string BeispielListenzeile(const DiskussionsBeispiel& b) { return Beschriftung + b.term; }

// Rewrites every line with the prefix whose term differs from ETerm, or erases it when ETerm is
// blank; returns whether anything changed. Blanks around the term do not count as a difference.
bool BeispielbeschriftungAbgleichen(std::vector<std::string>& liste, const std::string& ETerm) {
  const std::string term = Getrimmt(ETerm), anfang = Beschriftung;
  bool geaendert = false;
  for (auto z = liste.begin(); z != liste.end();) {
    if (!z->starts_with(anfang) || Getrimmt(z->substr(anfang.size())) == term) {
      ++z;
      continue;
    }
    geaendert = true;
    // erase returns the following line, so only the other branch advances z.
    if (term.empty()) {
      z = liste.erase(z);
    } else {
      *z = anfang + term;
      ++z;
    }
  }
  return geaendert;
}

// The limits 1/3 and 7/3 are zeros of the integral example's term and are repeated in
// kIntegralMeldung; change them together.
const char* const BeispielIntegralZeilen =
    "Integralgrenze x1 = 1/3\r\nIntegralgrenze x2 = 7/3\r\nSimpsonschritte pro Einheit n = 500";
const char* const BeispielIntegralMeldung = kIntegralMeldung;
