/*
 * Stores two drawing options as "name=1" or "name=0" lines under one state key and finds them
 * again by the same name constants.
 */
#include "plot/schaubildoptionen.h"

#include "engine/zustandsdatei.h"

namespace {

constexpr char kSchluessel = 'e';
constexpr const char* kFarbig = "Kurven farbig=";
constexpr const char* kLegende = "Legende=";

// True means that the line belongs to name, not that the option is on; anything but exactly "1"
// after the name switches it off.
bool Lesen(const std::string& zeile, const std::string& name, bool& wert) {
  if (zeile.rfind(name, 0) != 0) return false;
  wert = zeile.substr(name.size()) == "1";
  return true;
}

}  // namespace

void SchaubildOptionenLesen(SchaubildEinstellungen& s) {
  std::vector<std::string> zeilen;
  if (!ZustandLesen(kSchluessel, zeilen)) return;
  for (const std::string& z : zeilen) {
    if (!Lesen(z, kFarbig, s.KurvenFarbig)) Lesen(z, kLegende, s.Legende);
  }
}

bool SchaubildOptionenSchreiben(const SchaubildEinstellungen& s) {
  return ZustandSchreiben(kSchluessel, {std::string(kFarbig) + (s.KurvenFarbig ? "1" : "0"),
                                        std::string(kLegende) + (s.Legende ? "1" : "0")});
}
