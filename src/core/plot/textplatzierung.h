#pragma once
// A label placed with the mouse on the graph window becomes a "Text" line of the curve list.
#include <string>

#include "plot/massstab.h"

// The list line for a text whose top-left corner lies at pixel (links, oben) of the screen
// frame of breite x hoehe pixels (its square scale): "Text  x  y  12 |text", x and y in world units with at most
// two decimals.
std::string TextzeileAusPixel(int links, int oben, int breite, int hoehe, const Massstab& m,
                              const std::string& text);
