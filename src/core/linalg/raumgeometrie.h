#pragma once
// Planes and linear systems in space shared by the plane, line and triangle tasks.
#include <array>
#include <string>

#include "engine/real.h"

using Vektor3 = std::array<Real, 3>;

struct Ebene {
  Real n1 = 0, n2 = 0, n3 = 0, d = 0;
};

// Coordinate equation of p + s*u + t*v, scaled to small integers where possible; (0,0,0,0)
// for parallel directions (after a message).
Ebene Koordinatenform(const Vektor3& p, const Vektor3& u, const Vektor3& v);

// Rows (a, b, c | r) for the unknowns x1, x2, x3. False if elimination (with up to two cyclic
// reorderings of the unknowns) finds no unique solution.
bool LGS3Loesen(const std::array<std::array<Real, 4>, 3>& zeilen, Vektor3& x);

// Foot of the perpendicular from p onto the line through a and b; a == b gives a.
Vektor3 Lotfusspunkt(const Vektor3& p, const Vektor3& a, const Vektor3& b);

// u x v counts as zero when it is tiny against |u|*|v|: decimal inputs rarely cancel exactly.
bool Parallel(const Vektor3& u, const Vektor3& v);
Vektor3 Kreuz(const Vektor3& u, const Vektor3& v);
Real Skalar(const Vektor3& u, const Vektor3& v);
