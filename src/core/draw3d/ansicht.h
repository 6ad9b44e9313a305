#pragma once
// The view of the 3D picture (angle and unit lengths of the oblique projection, shifts) and
// the changes of the graph window's pop-up menu.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/real.h"

// A value as the 32-bit float the projection works with; beyond the float range it is an
// infinity (a plain conversion would be undefined there).
inline float AlsFloat(Real v) {
  if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

struct Ansicht {
  float al = 135;        // angle of the x1-axis in degrees, like a polar angle on the screen
  float k = 0.70710678f;  // drawn length of one x1 unit in cm (sqrt(2)/2)
  float LEy = 1;         // cm per unit of x2
  float LEz = 1;         // cm per unit of x3
  float senkrecht = 0;   // added to x3 before scaling
  float waagrecht = 0;   // added to x2 before scaling
  bool operator==(const Ansicht&) const = default;
};

// Keeps every redraw bounded: al in (-90, 270] (above 270 minus 360, below -90 plus 360, as
// often as needed), unit lengths in [2^-20, 2^20], shifts in [-2^20, 2^20], non-finite
// values back to their defaults.
void AnsichtNormalisieren(Ansicht& a);

// The view-changing items of the pop-up menu, in menu order.
const std::vector<std::string>& AnsichtMenuepunkte();
// Applies one item (its exact text); false for an unknown text, the view then stays as it is.
bool AnsichtAendern(Ansicht& a, const std::string& menuepunkt);

// "al=135 k=0,707 LEy=1 LEz=1" with the current decimal separator.
std::string AnsichtStatus(const Ansicht& a);
