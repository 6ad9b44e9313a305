// Eigenvalues and eigenvectors (code 415).
#include "aufgabenregister.h"

Aufgabenfamilie EigenwerteAufgaben() { return {}; }
