#pragma once
// Which lines a redraw draws, in which order: the screen, the picture for saving and the
// printer share one selection (curves of the list or the input term, derivatives first,
// then every "Text" line once more so labels lie on top).
#include <string>
#include <vector>

#include "plot/zeichnezeile.h"

struct GezeichneteZeile {
  std::string zeile;
  Zeilenergebnis ergebnis;
};

// The lines in drawing order with their derivative flags.
struct Zeichenschritt {
  std::string zeile;
  bool ableitung = false;
  bool ueberschrift = false;
};
std::vector<Zeichenschritt> Zeichenfolge(const SchaubildEingabe& e, bool mitText = false);

// SchaubildVorbereiten's drawing part: clears LetzterFehler and fills the background.
void SchaubildVorbereiten(Leinwand& lw, const Zeichenziel& ziel);

// The report a drawing shows in one line: the first of a curve that drew nothing or whose
// interval bound is unreadable (empty if there is none). Never empty axes without a word.
std::string Zeichenmeldung(const std::vector<GezeichneteZeile>& zeilen);

// Prepares the canvas and draws the selection, with the Zeichenmeldung in the top left
// corner; one result per drawn line.
std::vector<GezeichneteZeile> SchaubildZeichnen(Leinwand& lw, const Zeichenziel& ziel, const SchaubildEingabe& e,
                                                const SchaubildEinstellungen& s, bool mitText = false);
