#pragma once
// Process-wide settings and memory of the worksheets, with a reset for tests.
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
  // (value, closed form) pairs; an empty text means searched and nothing found.
  std::vector<std::pair<Real, std::string>> TermSpeicher;
};

BlattZustand& blattZustand();
void BlattZustandZuruecksetzen();
