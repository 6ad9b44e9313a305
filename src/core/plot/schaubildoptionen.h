#pragma once
// The plot's "Extras" options kept across runs in their own state file ("Kurven farbig",
// "Legende"); the curve list file keeps its format.
#include "plot/kurvenliste.h"

// Reads the options into s; a missing or unreadable file leaves s as it is.
void SchaubildOptionenLesen(SchaubildEinstellungen& s);
// False when the file could not be written (state files fail silently).
bool SchaubildOptionenSchreiben(const SchaubildEinstellungen& s);
