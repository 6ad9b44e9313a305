#pragma once
// The colour of each curve: the one choice that the graph window, pictures, SVG, PDF and print
// share. A list line may name its colour ("x^2  farbe=blau"); with "Kurven farbig" every other
// curve takes the next colour of a palette readable on the black screen, on white paper and
// for colour-blind viewers; otherwise the target's plain colour (white or black) stays.
#include <string>
#include <vector>

#include "plot/leinwand.h"

// A colour word and its two shades: for the black screen (light) and for white paper (dark).
struct Farbwort {
  const char* wort;  // lower case, CP1252
  Farbe dunkel;      // drawn on black
  Farbe hell;        // drawn on white
};
// Every accepted word, the palette's six first in palette order, then further words and spellings.
const std::vector<Farbwort>& Farbwoerter();
inline constexpr int Palettengroesse = 6;

// Splits a "farbe=WORT" word (at the start of the line or after a blank) off a list line: the
// line without it and the blanks before it; wort gets the word ("" when the line has none).
std::string FarbangabeAbtrennen(const std::string& zeile, std::string& wort);

// What a target draws with when nothing else is chosen.
struct Farbwahl {
  bool farbig = false;  // "Kurven farbig"
  bool dunkel = true;   // black background (screen) or white (pictures, print)
  Farbe kurve = farben::Weiss;
  Farbe ableitung = farben::Rot;
};

// Position of a curve among the curve lines of the list (comments, objects and empty lines do
// not count); a line that is not in the list (the input field alone) is curve 0.
int Kurvennummer(const std::vector<std::string>& liste, const std::string& zeile);

// Colour of list line `zeile`, curve number `nummer`: its colour word, else the light red of a
// line with "...", else with "Kurven farbig" the palette colour of its number, else the plain
// colour. A derivative takes a lighter shade of its curve's colour.
Farbe Kurvenfarbe(const std::string& zeile, int nummer, bool ableitung, const Farbwahl& w);
