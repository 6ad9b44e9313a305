// The text of the export preview.
#include "vorschau.h"

#include <algorithm>

namespace {
// Columns may differ in length; a missing row reads as empty. The static string gives the returned
// reference something that outlives the call.
const std::string& Zeile(const std::vector<std::string>& spalte, size_t i) {
  static const std::string leer;
  return i < spalte.size() ? spalte[i] : leer;
}
}  // namespace

std::string VorschauFeld(const std::string& text) {
  const size_t gleich = text.find('=');
  // "7/2=3'1/2" becomes "=3'1/2", so of a fraction with its mixed number the mixed number is
  // shown.
  std::string s = gleich == std::string::npos ? text : text.substr(gleich + 1);
  const size_t kommentar = s.find("  ");
  if (kommentar != std::string::npos) s.erase(kommentar);
  return s.empty() ? s : "=" + s;
}

std::vector<std::string> VorschauText(const std::vector<std::string>& eingabe, const std::vector<std::string>& werte,
                                      const std::vector<std::string>& terme, const VorschauOptionen& o) {
  std::vector<std::string> aus;
  const size_t n = std::max({eingabe.size(), werte.size(), terme.size()});
  for (size_t i = 0; i < n; ++i) {
    std::string a = Zeile(eingabe, i), k;
    const size_t p = a.find("  ");
    if (p != std::string::npos) {
      k = a.substr(p + 1);
      a.erase(p);
    }
    std::string f2 = o.feld2 && !a.empty() ? VorschauFeld(Zeile(werte, i)) : "";
    std::string f3 = o.feld3 && !a.empty() ? VorschauFeld(Zeile(terme, i)) : "";
    // With field 2 switched off, a row without a term still shows its value, in the place of field
    // 3.
    if (!o.feld2 && !a.empty() && f3.empty()) f3 = VorschauFeld(Zeile(werte, i));
    // Whatever repeats what stands before it is left out.
    if (VorschauFeld(a) == VorschauFeld(f2)) f2.clear();
    // Both sides go through VorschauFeld, so an input "x=5" counts as equal to "=5" and the result
    // is not repeated.
    if (VorschauFeld(a) == VorschauFeld(f3)) f3.clear();
    if (VorschauFeld(f2) == VorschauFeld(f3)) f3.clear();
    if (o.reellesBlatt && o.nurFeld3) {
      f3 = VorschauFeld(Zeile(terme, i));
      if (!f3.empty()) aus.push_back(a + f3);
      continue;
    }
    aus.push_back(o.umgekehrt ? a + f3 + f2 + "  " + k : a + f2 + f3 + "  " + k);
  }
  return aus;
}
