#pragma once
// The equation solver's graph: both sides of links = rechts over [a; b], sampled with step s.
// x runs across the whole width, y from -10 (bottom) to 10 (top); white ground, black axes,
// the left side blue, the right side red (not drawn when it is the constant "0").
#include <string>

#include "engine/real.h"
#include "plot/leinwand.h"

void GleichungsgraphZeichnen(Leinwand& l, const std::string& links, const std::string& rechts, Real a, Real b,
                             Real s);
