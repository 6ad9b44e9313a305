#pragma once
// Operators and functions of the worksheet evaluator, with the sheet's guards.
#include <cstdint>
#include <string>

#include "engine/real.h"

// Counts work of the running evaluation; throws BlattAufwandFehler beyond the limit.
void BlattAufwand(std::int64_t schritte);
// A number with decimal comma (whatever the Dezimalzeichen).
bool BlattZahlLesen(const std::string& text, Real& wert);

Real BlattDivision(Real a, Real b);
Real BlattPotenz(Real a, Real b);
// n über k by the recursion c(k, n) = c(k-1, n-1)*n/k, rounded at every step; 0 for
// k > n and k < 0, 1 for k = n and for k = 0. An arithmetic error inside is reported and gives 1.
Real BlattNUeberK(Real k, Real n);
// Bernoulli number with B(1) = +1/2.
Real BlattBernoulli(Real m);

Real BlattLn(Real a);
Real BlattLg(Real a);
Real BlattLb(Real a);
Real BlattSin(Real a);
Real BlattCos(Real a);
Real BlattTan(Real a);
Real BlattCot(Real a);
Real BlattLam(Real a);
Real BlattLamUnten(Real a);
Real BlattArctan(Real a);
Real BlattArcsin(Real a);
Real BlattArccos(Real a);
Real BlattSinGrad(Real a);
Real BlattCosGrad(Real a);
Real BlattTanGrad(Real a);
Real BlattArctanGrad(Real a);
Real BlattArcsinGrad(Real a);
Real BlattArccosGrad(Real a);
Real BlattAbs(Real a);
Real BlattExp(Real a);
Real BlattFak(Real a);
Real BlattBer(Real a);
Real BlattNue(Real a);
Real BlattBin(Real a);
Real BlattBiS(Real a);
Real BlattFau(Real a);
Real BlattInt(Real a);
Real BlattRnd(Real a);
Real BlattPrZ(Real a);
Real BlattSqrt(Real a);
Real BlattSign(Real a);
Real BlattCbrt(Real a);
Real BlattRound(Real a);
