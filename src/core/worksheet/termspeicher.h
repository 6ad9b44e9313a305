#pragma once
// Memory of closed forms (TermSpeicher) and the accuracy report.
#include <optional>
#include <string>

#include "engine/real.h"

// Records (wert, text) and checks a present text against the value: a line goes to the
// accuracy report, and a text off by more than 1e-15 is stored as empty.
void TermMerken(const std::optional<std::string>& text, Real wert);
// Text of the first remembered pair whose value equals `wert` exactly.
bool TermNachschlagen(Real wert, std::string& text);
