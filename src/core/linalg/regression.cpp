// Regression line and exponential regression (codes 114, 115).
#include "aufgabenregister.h"

Aufgabenfamilie RegressionAufgaben() { return {}; }
