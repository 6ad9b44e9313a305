/*
 * Callers share one static character and can change it through the reference.
 */
#include "modulkennung.h"

char& Modulkennung() {
  static char kennung = ' ';
  return kennung;
}
