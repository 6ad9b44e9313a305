#pragma once
// Process-wide settings and memory of the worksheets, with a reset for tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/real.h"

struct BlattZustand {
  // Tolerance of every zero test, integer test and continued fraction of the sheet.
  Real maxFehler = 1e-15L;
  // Largest denominator for fractions; bound for root and logarithm forms.
  Real maxNenner = 10000;
  // Pattern of the value column.
  std::string Ergebnisformat = "0.#########";
  // "Brüche als gemischte Zahl ausgeben"
  bool gemischt = true;
  // Set by "Berechnungen stoppen" of the complex sheet: no closed forms while set.
  bool stopp = false;
  // (value, closed form) pairs; an empty text means searched and nothing found. The
  // texts are stored as found with the mixed number ("7/2=3'1/2"), so the setting does
  // not change what is remembered. The complex sheet keeps its own pairs: a form chosen
  // or searched for one sheet never replaces a value's form in the other.
  std::vector<std::pair<Real, std::string>> TermSpeicher;
  std::vector<std::pair<Real, std::string>> KomplexTermSpeicher;
  // Set while the complex sheet searches: the searches use KomplexTermSpeicher.
  bool komplexSpeicher = false;
  // The tolerance and bound the remembered forms were found with; other settings
  // empty both memories before the next lookup.
  Real speicherFehler = 1e-15L;
  Real speicherNenner = 10000;

  // The sheet's variables in order of creation; the first entry of a name wins.
  std::vector<std::pair<std::string, Real>> BlattVariablen;
  // Lines of the settings window's accuracy report, and how they name a line: preset
  // lines are named apart, as their numbers restart in their own column.
  std::vector<std::string> Genauigkeitsbericht;
  std::string berichtZeile = "Zeile ";
  // Primes in order, grown on demand (only ever grows during a run).
  std::vector<std::int64_t> Primzahlen{2, 3};

  // Guards of one evaluation (see blatttermwert.cpp).
  int tiefe = 0;
  std::int64_t aufwand = 0;
  int fehlerStumm = 0;
};

BlattZustand& blattZustand();
void BlattZustandZuruecksetzen();
