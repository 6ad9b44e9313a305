// Polynomial multiplication and division, product search (codes 111, 112).
#include "aufgabenregister.h"

Aufgabenfamilie PolynomeAufgaben() { return {}; }
