/*
 * Looks up a number-to-text function by name and applies it to a value. TextFunktion() goes
 * through the table of functions that need just the value, then tries the two forms with a number
 * after a colon, which MitStellen() splits off. An unknown name returns false and leaves the text
 * untouched.
 */
#include <cstdlib>

#include "befehle.h"
#include "engine/brueche.h"
#include "engine/primzahlen.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"

namespace {
// "Name:N" gives the name and N; false if there is no valid ":N".
bool MitStellen(const std::string& name, const std::string& basis, int& n) {
  if (name.compare(0, basis.size() + 1, basis + ":") != 0) return false;
  const char* z = name.c_str() + basis.size() + 1;
  char* ende = nullptr;
  long v = std::strtol(z, &ende, 10);
  // "ZahlTextStellen:4" gives 4; nothing after the colon, trailing characters or a number outside
  // 0 to 100 are refused, and n then stays unset.
  if (ende == z || *ende != 0 || v < 0 || v > 100) return false;
  n = static_cast<int>(v);
  return true;
}
}  // namespace

namespace {
struct Eintrag {
  const char* name;
  std::string (*f)(Real);
};
const Eintrag kTexte[] = {
    {"ZahlText", ZahlText},
    {"ZahlTextKurz", ZahlTextKurz},
    {"GlattZahlText", GlattZahlText},
    {"BruchText", BruchText},
    {"GemischtText", GemischtText},
    {"BruchZusatz", BruchZusatz},
    {"WurzelText", WurzelText},
    {"WurzelZusatz", WurzelZusatz},
    {"PiText", PiText},
    {"SummenWurzelText", SummenWurzelText},
    {"ExaktText", ExaktText},
    {"ExaktText3", ExaktText3},
    {"KompaktZahlText", KompaktZahlText},
    {"PFZText", PFZText},
};
}  // namespace

bool TextFunktion(const std::string& name, long double wert, std::string& text) {
  for (const Eintrag& e : kTexte) {
    if (name == e.name) {
      text = e.f(wert);
      return true;
    }
  }
  int n;
  if (MitStellen(name, "ZahlTextStellen", n)) text = ZahlTextStellen(n, wert);
  else if (MitStellen(name, "ZahlTextOhneGruppen", n)) text = ZahlTextOhneGruppen(n, wert);
  else return false;
  return true;
}
