// Polynomial equations (codes 31 to 34, menu Gleichungen).
#include "aufgabenregister.h"

Aufgabenfamilie GleichungenAufgaben() { return {}; }
