#pragma once
// The legend: the term of every drawn curve in its colour, in a box in the top right corner
// of the visible frame, on every target.
#include <string>
#include <vector>

#include "plot/schaubild.h"

struct Legendeneintrag {
  std::string text;  // the list line without its colour word; a derivative as "(term)'"
  Farbe farbe;
};

// One entry per drawn curve and derivative, in drawing order.
std::vector<Legendeneintrag> Legendeneintraege(const SchaubildEingabe& e, const Zeichenziel& ziel,
                                               const SchaubildEinstellungen& s);

// Draws the box with the entries (nothing for none); the canvas state is left as it was.
void LegendeZeichnen(Leinwand& lw, const Zeichenziel& ziel, const SchaubildEinstellungen& s,
                     const std::vector<Legendeneintrag>& eintraege);
