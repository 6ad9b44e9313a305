#pragma once
// The arbitrary-precision and modulo-n sheet without its window: the sheet is a list of
// lines; a run replaces each line by the line with its result.
#include <string>
#include <vector>

#include "engine/real.h"

// Every "x" becomes the byte 0xFE, so that x is an ordinary variable here.
std::string XErsetzen(std::string text);
// Removes the entry of `name` (found as plain text) from a variable text.
void EintragEntfernen(const std::string& name, std::string& liste);
// v into [0, ModulN) for ModulN >= 2.
void ModReduzieren(Real& v);
// Parameterliste := the three variable texts.
void GenauParameterlisteSetzen();

std::string ZeileReal(const std::string& zeile);
// Computes at Nachkommastellen and shows the value rounded to 4 places less (GenauLauf
// sets Nachkommastellen to the shown places + 4); variables keep the finer value.
std::string ZeileGenau(const std::string& zeile);

// "Rechnungen löschen": every line is cut before its first double blank (from position 2); a
// comment behind the formula stays (blattkommentar.h).
void RechnungenLoeschen(std::vector<std::string>& zeilen);

// A menu example: only into an empty sheet (else the message "Zuerst "Alles löschen"
// klicken!"); shows the example's hint. The window also takes over its modulus.
bool BeispielLaden(std::vector<std::string>& zeilen, int nr);

struct GenauLaufErgebnis {
  // The sheet was empty: it now holds this example (GenauBeispielNr, its hint shown) and
  // nothing was computed.
  int beispiel = -1;
  bool abgebrochen = false;
};
// "Rechnen mod " (modul = the spin edit) and the hidden "Rechnen" (modul = 0).
GenauLaufErgebnis RealLauf(std::vector<std::string>& zeilen, long modul);
// "Rechnen mit ": `stellen` is raised to a multiple of 4 (the spin edit shows it).
GenauLaufErgebnis GenauLauf(std::vector<std::string>& zeilen, int& stellen);
