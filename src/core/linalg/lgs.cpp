// Linear systems by Gaussian elimination (code 21, menu LSG).
#include "aufgabenregister.h"

Aufgabenfamilie LgsAufgaben() { return {}; }
