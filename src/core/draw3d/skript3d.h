#pragma once
// The lines of the 3D drawing script: one object per line, chosen by its keyword, drawn in
// the oblique projection; computed points are written back into the line.
#include <string>
#include <vector>

#include "draw3d/projektion.h"

// Draws one line and returns its text, extended or corrected by the computed points (the
// fourth corner of a parallelogram, four corners of a spat, the trace points of a GERADE).
// A line without a keyword draws nothing and comes back unchanged.
std::string SkriptzeileZeichnen(Raumzeichner& z, const std::string& zeile);

// One item of the "Beispiel" menu: the line it appends and the hint it shows ("" for none).
struct Skriptbeispiel {
  std::string menuepunkt;
  std::string zeile;
  std::string hinweis;
};
const std::vector<Skriptbeispiel>& Skriptbeispiele();
// The line an empty script gets before it is drawn.
const std::string& KreisBeispielzeile();
// "Beispiel mit Erklärung": its nine lines, the hint after them and the one for a script
// that is not empty.
std::vector<std::string> BeispielMitErklaerungZeilen();
const std::string& BeispielMitErklaerungHinweis();
const std::string& ZuerstAllesLoeschenHinweis();
// The menu item "Hinweis".
const std::string& SkriptHinweistext();
