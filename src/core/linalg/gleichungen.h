#pragma once
// Polynomial equations of degree two to four with worked steps (codes 31 to 34), and the
// solvers that other tasks reuse.
#include <string>

#include "aufgabenfenster.h"
#include "engine/real.h"

void quadreatischeGleichung1Click(Aufgabenfenster& f, const std::string& sender);
void redkubischeGleichung1Click(Aufgabenfenster& f, const std::string& sender);
void kubischeGleichung1Click(Aufgabenfenster& f, const std::string& sender);
void Gleichung4Grades1Click(Aufgabenfenster& f, const std::string& sender);
void beliebigeGleichung1Click(Aufgabenfenster& f, const std::string& sender);

// Solves a*v^2 + b*v + c = 0 for the variable named `buchstabe`, appends the result lines
// (roots named buchstabe + index and buchstabe + (index+1)) and stores the real roots in
// Nullstelle1 and Nullstelle2 (a double root only in Nullstelle1).
void QuadratischLoesen(Aufgabenfenster& f, const std::string& buchstabe, int index, Real a, Real b, Real c);
// Real root number k (0, 1, 2) of x^3 + p*x + q = 0; with a single real root every k gives it.
Real KubischeNullstelle(int k, Real p, Real q);
// a*z^2 + q1*z + q0, what remains of a*z^3 + b*z^2 + c*z + d after dividing by (z - z0).
void HornerAbspalten(Real a, Real b, Real c, Real z0, Real& q1, Real& q0);
