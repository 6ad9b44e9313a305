#pragma once
// The examples of the plot input window's menu "Beispiele", as data.
#include <string>
#include <vector>

#include "plot/kurvenliste.h"

struct Plotbeispiel {
  // Every member has a default, so the example table names only what an example sets.
  std::string name{};           // menu text (CP1252)
  bool obenLinks = false;       // move the input window to the top-left screen corner
  std::string ETerm{}, ELEx = "1", ELEy = "1", Ex0 = "0", Ey0 = "0";
  bool CBAbleitung = false, CBAlle = false;
  std::vector<std::string> liste{};
  int werteProCm = 0;           // 0: leave the setting alone
  bool listeZeigen = false;     // also open the list editor
  bool diskussion = false;      // run the curve discussion over [0;2] with distance 1/10
  std::string meldung{};        // shown after the redraw, empty for none
};

const std::vector<Plotbeispiel>& Plotbeispiele();
// EingabeZuruecksetzen, then the example's fields (WerteProCm before the reset).
void BeispielAnwenden(const Plotbeispiel& b, SchaubildEingabe& e, SchaubildEinstellungen& s);
