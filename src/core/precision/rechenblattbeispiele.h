#pragma once
// Example sheets and help texts of the arbitrary-precision and modulo-n sheet.
#include <string>
#include <vector>

struct GenauBeispiel {
  std::string menuText;
  std::vector<std::string> zeilen;
  std::string hinweis;
  // The modulus field is set to this value; 0 leaves it.
  long modul = 0;
};

// In menu order: quadratische Gleichung, Heronverfahren, Wahrscheinlichkeitsrechnung,
// Hohe Potenzen.
const std::vector<GenauBeispiel>& GenauBeispiele();
enum GenauBeispielNr { kBeispielQuadratisch = 0, kBeispielHeron = 1, kBeispielWahrscheinlichkeit = 2, kBeispielPotenzen = 3 };

// "?" beside the places, "?" beside the modulus, the hidden "?" with the function list.
std::string HilfeStellen();
std::string HilfeModul();
std::string HilfeFunktionen();
// Label shown where the hidden controls would be.
std::string HinweisUnsichtbar();
