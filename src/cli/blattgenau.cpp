// quorbel-cli blatt --genau N | --mod N | --real DATEI: the arbitrary-precision and
// modulo-n sheet. Prints the sheet's lines as the window shows them after the run.
#include <cstdio>
#include <cstdlib>

#include "befehle.h"
#include "precision/bint.h"
#include "precision/rechenblattgenau.h"

namespace {
bool Ganzzahl(const std::string& text, long& n) {
  // Nine digits give at most 999999999, which fits a 32-bit long, so atol cannot overflow. The
  // digit test below also refuses signs and spaces.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  n = std::atol(text.c_str());
  return true;
}
}  // namespace

int BlattGenauBefehl(std::vector<std::string>& args, ProtokollOberflaeche&) {
  std::string genau, modul;
  bool fehler = false;
  bool mitGenau = OptionNehmen(args, "--genau", genau, fehler);
  bool mitModul = OptionNehmen(args, "--mod", modul, fehler);
  bool real = false;
  // The first --real alone is removed. A second one stays in args and makes the count test below
  // fail.
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == "--real") {
      real = true;
      args.erase(args.begin() + static_cast<long>(i));
      break;
    }
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  long n = 0;
  // The three bools add up as 0 or 1, so the sum is 1 exactly when one mode was chosen. One
  // argument, the path, must remain.
  if (fehler || mitGenau + mitModul + real != 1 || args.size() != 1) return -1;
  if (mitGenau && !Ganzzahl(genau, n)) return -1;
  if (mitModul && !Ganzzahl(modul, n)) return -1;

  std::vector<std::string> zeilen;
  if (!ZeilenLesen(args.front(), zeilen)) return 1;
  GenauLaufErgebnis erg;
  if (mitGenau) {
    int stellen = static_cast<int>(n);
    erg = GenauLauf(zeilen, stellen);
  } else {
    // --mod passes its modulus; --real passes 0 in that place.
    erg = RealLauf(zeilen, mitModul ? n : 0);
  }
  (void)erg;
  // The run works on zeilen in place, so the sheet is printed from there and not from erg.
  for (const auto& z : zeilen) Ausgeben(z);
  return 0;
}
