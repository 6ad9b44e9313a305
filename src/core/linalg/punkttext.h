#pragma once
// Text forms of points, coefficients and trace triangles shared by the tasks of the task
// window and by the 3D drawing.
#include <string>

#include "engine/real.h"

// A number text without the blanks of its digit groups: the 3D script and the readers of the
// task field split numbers at blanks.
std::string OhneZiffernluecken(std::string zahl);
// "(x1|x2|x3)" with mixed numbers, without digit-group blanks; trenner " " writes "(x1 x2 x3)".
std::string Punkttext(Real x1, Real x2, Real x3, const std::string& trenner = "|");
// The same with four decimal places.
std::string Punkttext4(Real x1, Real x2, Real x3);
// The mixed number, in brackets unless x is an integer.
std::string Klammertext(Real x);
// ExaktText without the decimal that follows a root form: a part of a longer expression,
// whose decimal would read as the value of the whole.
std::string ExaktTerm(Real x);
// ExaktTerm with "+" in front of a non-negative text: a coefficient inside a polynomial.
std::string VorzeichenExaktText(Real x);
// The 3D script line of the trace triangle of n1*x1 + n2*x2 + n3*x3 = d.
std::string Spurdreieck(Real n1, Real n2, Real n3, Real d);
