#pragma once
// Translates a prepared term text into the postfix programs of its entry.
#include <string>

#include "termeintrag.h"

namespace termintern {
// Appends the programs of `vorbereitet` to e.roh ([0] the term, then Wert arguments).
void Uebersetzen(Eintrag& e, const std::string& vorbereitet);
}  // namespace termintern
