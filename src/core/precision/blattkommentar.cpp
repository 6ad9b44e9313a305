// Comments behind a formula of the precision sheet.
#include "precision/blattkommentar.h"

#include <algorithm>

Zeilenteile ZeileTeilen(const std::string& zeile, std::size_t formelbreite) {
  // Comment lines (two leading blanks, at most one character) are never changed anyway.
  if (zeile.size() <= 1 || zeile.compare(0, 2, "  ") == 0) return {zeile, {}};
  if (const std::size_t m = zeile.find(KommentarMarke); m != std::string::npos)
    return {zeile.substr(0, m), zeile.substr(m + std::char_traits<char>::length(KommentarMarke))};
  const std::size_t p = zeile.find("  ");
  if (p == std::string::npos) return {zeile, {}};
  const std::size_t q = zeile.find_first_not_of(' ', p);
  if (q == std::string::npos) return {zeile.substr(0, p), {}};
  // What a run wrote: the formula padded to the column, then two blanks. A formula as long as
  // the column leaves the two readings alike; the program's own form wins there.
  if (q == std::max(p, formelbreite) + 2) return {zeile, {}};
  return {zeile.substr(0, p), zeile.substr(q)};
}

std::string KommentarAnhaengen(const std::string& gerechnet, const std::string& kommentar) {
  if (kommentar.empty()) return gerechnet;
  if (gerechnet.find("  ") == std::string::npos) return gerechnet + "  " + kommentar;
  return gerechnet + KommentarMarke + kommentar;
}
