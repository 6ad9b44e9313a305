/*
 * Keeps one shared state object, reset in place so references stay valid.
 */
#include "blattzustand.h"

namespace {
BlattZustand zustand;
}

BlattZustand& blattZustand() { return zustand; }
void BlattZustandZuruecksetzen() { zustand = BlattZustand{}; }
