#include <cstdlib>

#include "befehle.h"
#include "engine/zahltext.h"

namespace {
// "Name:N" gives the name and N; false if there is no valid ":N".
bool MitStellen(const std::string& name, const std::string& basis, int& n) {
  if (name.compare(0, basis.size() + 1, basis + ":") != 0) return false;
  const char* z = name.c_str() + basis.size() + 1;
  char* ende = nullptr;
  long v = std::strtol(z, &ende, 10);
  if (ende == z || *ende != 0 || v < 0 || v > 100) return false;
  n = static_cast<int>(v);
  return true;
}
}  // namespace

bool TextFunktion(const std::string& name, long double wert, std::string& text) {
  int n;
  if (name == "ZahlText") text = ZahlText(wert);
  else if (name == "ZahlTextKurz") text = ZahlTextKurz(wert);
  else if (name == "GlattZahlText") text = GlattZahlText(wert);
  else if (MitStellen(name, "ZahlTextStellen", n)) text = ZahlTextStellen(n, wert);
  else if (MitStellen(name, "ZahlTextOhneGruppen", n)) text = ZahlTextOhneGruppen(n, wert);
  else return false;
  return true;
}
