#pragma once
// Complex numbers of the complex worksheet: arithmetic with the sheet's thresholds.
#include <string>
#include <utility>
#include <vector>

#include "engine/real.h"

struct Komplex {
  Real re = 0;
  Real im = 0;
};

// Below this magnitude a part counts as zero (texts, argument, parser); a divisor
// counts as zero when re^2 + im^2 is below it.
inline constexpr Real KomplexNull = 1e-12L;

// pi/2 or 3pi/2 on the imaginary axis, 0 or pi on the real axis, else atan2(im, re).
Real KomplexArgument(Komplex z);
Real KomplexBetrag(Komplex z);

Komplex KomplexPlus(Komplex z, Komplex w);
Komplex KomplexMinus(Komplex z, Komplex w);
Komplex KomplexMal(Komplex z, Komplex w);
// "Division durch 0" through BlattFehler and 0 for a divisor counted as zero.
Komplex KomplexGeteilt(Komplex z, Komplex w);
// Only real exponents: any other reports and gives 0.
Komplex KomplexHoch(Komplex z, Komplex w);
// r^q * cis(q*phi) with phi in [0, 2pi); 0^negative throws the engine's "Potenzieren".
Komplex KomplexPotenz(Komplex z, Real q);

Komplex KomplexSqrt(Komplex z);
Komplex KomplexCbrt(Komplex z);
Komplex KomplexExp(Komplex z);
Komplex KomplexSin(Komplex z);
Komplex KomplexCos(Komplex z);
Komplex KomplexTan(Komplex z);
// Principal logarithm, argument in (-pi, pi]; ln(0) throws.
Komplex KomplexLn(Komplex z);
Komplex KomplexAbs(Komplex z);
Komplex KomplexQue(Komplex z);
// Real part only, with a message box when an imaginary part is dropped.
Komplex KomplexArctan(Komplex z);

// The complex sheet's variables; they outlive every computation of the sheet.
std::vector<std::pair<std::string, Komplex>>& KomplexVariablen();
bool KomplexVariableSuchen(const std::string& name, Komplex& wert);
void KomplexVariableSetzen(const std::string& name, Komplex wert);
void KomplexVariablenLeeren();
