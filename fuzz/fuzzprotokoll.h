// The surface every fuzz target answers the engine's questions with, installed once per process.
#pragma once

#include "engine/oberflaeche.h"

inline ProtokollOberflaeche& FuzzProtokollOberflaeche() {
  static ProtokollOberflaeche ui;
  static const bool gesetzt = (OberflaecheSetzen(&ui), true);
  (void)gesetzt;
  return ui;
}
