#pragma once
// The numbers at the whole-cm ticks of the axes: each the value where it stands, with the
// decimals its ticks need, and laid out so that no number meets another on any target.
#include <string>
#include <vector>

#include "plot/leinwand.h"
#include "plot/massstab.h"

// A number's top-left corner and the box its text covers on the canvas.
struct Achsenzahl {
  int x = 0, y = 0, breite = 0, hoehe = 0;
  std::string text;
  bool gezeigt = true;  // false: left out, it would meet another number
};

struct Achsenzahlen {
  std::vector<Achsenzahl> x, y;
};

// x numbers for the ticks i = ersterX, ersterX + 1, ... at the pixel columns xLagen, on the
// x-axis row yAchse; y numbers for j = ersterY, ... at the pixel rows yLagen, 8 pixels right of
// the y-axis column xAchse and 11 above their tick. Measured in the canvas's current font.
// Where numbers are wider (or higher) than a centimetre every 2nd, 5th, 10th, ... is shown,
// counted from the origin's tick; the y number on the x-axis and any that meets an x number is
// left out. Only numbers on the canvas count: clipped ones may run into each other.
Achsenzahlen AchsenzahlenLegen(Leinwand& lw, const Massstab& m, int ersterX, const std::vector<int>& xLagen, int yAchse,
                               int ersterY, const std::vector<int>& yLagen, int xAchse);
