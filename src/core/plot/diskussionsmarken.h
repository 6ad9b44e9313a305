#pragma once
// The found points of a curve discussion on the graph: a small ring and the point's name from
// the discussion text (N1, H, T, W) in the curve's colour, on every target.
#include <string>
#include <vector>

#include "plot/diskussion.h"
#include "plot/zeichnezeile.h"

// The marks of a result: each point with its name as its line of the text begins ("N1(...",
// "H(...") and y = f(x) of the term (points where f is undefined are left out).
std::vector<Diskussionsmarke> DiskussionsmarkenAus(const DiskussionsErgebnis& ergebnis, const std::string& termzeile);

// Keeps the marks in the settings for the term they belong to.
void MarkenUebernehmen(SchaubildEinstellungen& s, std::vector<Diskussionsmarke> marken, const std::string& ETerm);
// True when the settings' marks belong to this input and are switched on.
bool MarkenGelten(const SchaubildEingabe& e, const SchaubildEinstellungen& s);

// Draws the marks that hold for e (nothing otherwise).
void DiskussionsmarkenZeichnen(Leinwand& lw, const Zeichenziel& ziel, const SchaubildEingabe& e,
                               const SchaubildEinstellungen& s);
