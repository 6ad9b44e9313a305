// Planes and point-plane distance (codes 41 to 44, 47).
#include "aufgabenregister.h"

Aufgabenfamilie EbenenAufgaben() { return {}; }
