// Continued fractions and the Pell equation (codes 62 to 64).
#include "aufgabenregister.h"

Aufgabenfamilie KettenbruchAufgaben() { return {}; }
