// Sheet lines as Maple commands.
#include "maple.h"

#include "engine/cp1252.h"
#include "engine/texthilfen.h"

namespace {

void ErstesErsetzen(std::string& s, const std::string& alt, const std::string& neu) {
  const size_t p = s.find(alt);
  if (p != std::string::npos) s.replace(p, alt.size(), neu);
}

void AllesErsetzen(std::string& s, const std::string& alt, const std::string& neu) {
  for (size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size())) s.replace(p, alt.size(), neu);
}


}  // namespace

std::string MapleZeile(const std::string& zeile) {
  std::string s;
  if (zeile.starts_with("  ")) {
    s = "#  " + zeile;
  } else {
    s = Getrimmt(zeile);
    // The first blank starts the line's comment, which stays as written.
    const size_t blank = s.find(' ');
    std::string kommentar;
    if (blank != std::string::npos) {
      kommentar = "; #" + s.substr(blank + 1);
      s.erase(blank);
    }
    ErstesErsetzen(s, "=", ":=");
    AllesErsetzen(s, "°"_cp, "*Pi/180");
    AllesErsetzen(s, "cis(", "exp(I*");
    // "i" becomes "I" everywhere; "sin" and "Pi" are mended afterwards.
    AllesErsetzen(s, "i", "I");
    AllesErsetzen(s, "PI", "Pi");
    AllesErsetzen(s, "sIn", "sin");
    s += kommentar;
  }
  if (s.find(';') == std::string::npos) s += ";";
  // Long assignments are simplified; the length counts ":=" and the final ";".
  const size_t gleich = s.find('=');
  if (gleich != std::string::npos && gleich < s.find(';') && s.size() > 16) {
    ErstesErsetzen(s, "=", "=simplify(");
    ErstesErsetzen(s, ";", ");");
  }
  return s;
}

std::vector<std::string> MapleExport(const std::vector<std::string>& eingabe) {
  std::vector<std::string> aus{"restart:"};
  for (const std::string& z : eingabe)
    if (!Getrimmt(z).empty()) aus.push_back(MapleZeile(z));
  return aus;
}
