#pragma once
// Binds parameters into a translated program, computes constant parts ahead and merges
// simple operands into the operations that use them.
#include <cstddef>

#include "termeintrag.h"

namespace termintern {
// The runnable form of one of e's raw programs for the current parameter list.
Programm Binden(const Eintrag& e, const Programm& roh);
// Stack slots the program needs.
size_t StapelTiefe(const Programm& p);
// Leaves the folding mode (tests: a reset between runs).
void FaltModusZuruecksetzen();
}  // namespace termintern
