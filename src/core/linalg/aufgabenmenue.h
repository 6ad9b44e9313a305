#pragma once
// The task menus of the task window: captions, control names (the Sender a handler gets)
// and the short names with which "quorbel-cli aufgabe --menue" picks an item.
#include <string>
#include <vector>

struct Menuepunkt {
  const char* name;   // control name; "" for a separator
  const char* titel;  // caption (CP1252); "-" for a separator
  const char* kurz;   // CLI short name; "" for a separator
  bool sichtbar = true;
  const char* hinweis = "";
};

struct Aufgabenmenue {
  const char* name;   // MLSG1, MGleichungen, MGeometrie, MKettenbrueche, MAlgebra
  const char* titel;
  std::vector<Menuepunkt> punkte;
};

// In the order of the menu bar (between "Datei" and "Hilfe"; "Zeichne" stands after "Geometrie").
const std::vector<Aufgabenmenue>& Aufgabenmenues();
// The item with that short name, nullptr if there is none.
const Menuepunkt* MenuepunktMitKurzname(const std::string& kurz);
// Control name of the item that opens the complex worksheet (the window handles it).
inline constexpr const char* KomplexMenuepunkt = "Gleichungenloesenkomplex1";
