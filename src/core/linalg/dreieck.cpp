// Triangle, sphere through four points, vectors (codes 412, 413, 45).
#include "aufgabenregister.h"

Aufgabenfamilie DreieckAufgaben() { return {}; }
