// Lines: point-line distance, line-plane, two lines, line-sphere (codes 48, 49, 410, 411).
#include "aufgabenregister.h"

Aufgabenfamilie GeradenAufgaben() { return {}; }
