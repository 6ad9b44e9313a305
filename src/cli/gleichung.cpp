// "quorbel-cli gleichung": the equation solver without its window.
#include <string>
#include <vector>

#include "befehle.h"
#include "worksheet/blattzustand.h"
#include "worksheet/gleichungsloeser.h"
#include "worksheet/rechenblatt.h"

int GleichungBefehl(std::vector<std::string>& args) {
  // The options write straight into the solver's fields, so one that is left out keeps the value
  // Gleichungsloeser starts with.
  Gleichungsloeser g;
  std::string blattPfad;
  bool falsch = false;
  OptionNehmen(args, "--von", g.minimum, falsch);
  OptionNehmen(args, "--bis", g.maximum, falsch);
  OptionNehmen(args, "--schritt", g.schritt, falsch);
  const bool mitBlatt = OptionNehmen(args, "--blatt", blattPfad, falsch);
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (falsch || args.size() != 1) return -1;
  g.gleichung = args.front();

  Rechenblatt blatt;
  if (mitBlatt) {
    if (!ZeilenLesen(blattPfad, blatt.eingabe)) return 1;
    // The window computes the sheet first, so the equation may use its variables.
    BlattBerechnen(blatt);
  }
  std::vector<std::string> zeilen;
  const Loeserlauf lauf = GleichungLoesen(g, zeilen);
  if (mitBlatt) {
    // The solver's lines become further input of the sheet, which is then computed a second time.
    // Without that second run, werte and terme would not cover the appended lines in the columns
    // printed next.
    blatt.eingabe.insert(blatt.eingabe.end(), zeilen.begin(), zeilen.end());
    BlattBerechnen(blatt);
    SpaltenAusgeben(blatt.eingabe, blatt.werte, blatt.terme);
    Ausgeben("--- Genauigkeitsbericht ---");
    for (const auto& zeile : blattZustand().Genauigkeitsbericht) Ausgeben(zeile);
  } else {
    for (const auto& zeile : zeilen) Ausgeben(zeile);
  }
  Ausgeben("--- Bemerkungen ---");
  for (const auto& zeile : g.bemerkungen) Ausgeben(zeile);
  // Exit code 1 stands for a rejected equation; every other outcome of the solver counts as
  // success, with its remarks printed above.
  return lauf == Loeserlauf::Abgelehnt ? 1 : 0;
}
