// Pythagorean triples and quadruples (menu Algebra).
#include "aufgabenregister.h"

Aufgabenfamilie PythagorasAufgaben() { return {}; }
