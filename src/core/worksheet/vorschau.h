#pragma once
// The text of the export preview "Exportvorschau": one line per row of the sheet.
#include <string>
#include <vector>

struct VorschauOptionen {
  bool feld2 = true;        // "Feld 2"
  bool feld3 = true;        // "Feld 3"
  bool umgekehrt = true;    // "umgekehrte Reihenfolge"
  bool nurFeld3 = false;    // "Nur, falls Feld 3 Wert zeigt" (real sheet only)
  bool reellesBlatt = true;
};

// "=" + the part after the first "=" cut before the first two blanks; empty if nothing is left.
std::string VorschauFeld(const std::string& text);
std::vector<std::string> VorschauText(const std::vector<std::string>& eingabe, const std::vector<std::string>& werte,
                                      const std::vector<std::string>& terme, const VorschauOptionen& o);
