#pragma once
// The 3D picture: background, status line, the three coordinate planes with grids, the axes,
// then every script line. And the actions of the 3D window and of the graph window's pop-up
// menu on a script and its current view.
#include <optional>
#include <string>
#include <vector>

#include "draw3d/ansicht.h"
#include "plot/leinwand.h"

// Draws the whole scene on the canvas with the view, after normalising the view; every script
// line is replaced by its written-back text. The picture is laid out on the screen size
// (the graph window's canvas may be wider); 0 takes the canvas size.
void Zeichne3D(Leinwand& leinwand, Ansicht& ansicht, std::vector<std::string>& skript, int bildschirmBreite = 0,
               int bildschirmHoehe = 0);

// What the 3D window keeps: its script and the view of the last picture (none before the
// first one).
struct Zeichnung3D {
  std::vector<std::string> skript;
  std::optional<Ansicht> ansicht;
  int bildschirmBreite = 0, bildschirmHoehe = 0;  // 0: the canvas size
};

// "Zeichne": an empty script gets the KREIS example first; draws with the current view, or
// with the default one before the first picture.
void SkriptZeichnen(Zeichnung3D& z, Leinwand& leinwand);
// "Zurücksetzen auf Standardeinheiten": an empty script only gets the KREIS example (false,
// nothing drawn); otherwise the default view is drawn.
bool StandardeinheitenZeichnen(Zeichnung3D& z, Leinwand& leinwand);
// A view item of the pop-up menu: changes the current view and redraws. False, and nothing
// changed, while no picture exists or for a text that is no view item.
bool AnsichtMenueKlick(Zeichnung3D& z, Leinwand& leinwand, const std::string& menuepunkt);
// Several view items (a drag, a wheel turn) applied in order, then one redraw.
bool AnsichtMenueKlicks(Zeichnung3D& z, Leinwand& leinwand, const std::vector<std::string>& menuepunkte);
// An item of the "Beispiel" menu: appends its line and shows its hint. False for an unknown item.
bool BeispielHinzufuegen(Zeichnung3D& z, const std::string& menuepunkt);
// "Beispiel mit Erklärung": only into an empty script, else the hint to clear it first.
void BeispielMitErklaerung(Zeichnung3D& z);
