#include "plot/linienparameter.h"

#include <algorithm>

#include "plot/kurvenliste.h"

namespace {

// Start of the parameter text, npos when the line sets none (as the renderer reads it).
size_t ParameterAnfang(const std::string& zeile) {
  if (!KurvenzeileLesen(zeile).setztParameter) return std::string::npos;
  return zeile.find("  ");
}

// Calls f(name, start of value, end of value) for each word "name=wert" from position p.
template <class F>
void Woerter(const std::string& zeile, size_t p, F&& f) {
  while (p < zeile.size()) {
    while (p < zeile.size() && zeile[p] == ' ') ++p;
    const size_t ende = std::min(zeile.find(' ', p), zeile.size());
    const size_t gleich = zeile.find('=', p);
    if (gleich != std::string::npos && gleich > p && gleich < ende)
      if (!f(zeile.substr(p, gleich - p), gleich + 1, ende)) return;
    p = ende;
  }
}

}  // namespace

std::vector<Linienparameter> ParameterDerZeile(const std::string& zeile) {
  std::vector<Linienparameter> r;
  const size_t p = ParameterAnfang(zeile);
  if (p == std::string::npos) return r;
  Woerter(zeile, p, [&](const std::string& name, size_t von, size_t bis) {
    for (const Linienparameter& schon : r)
      if (schon.name == name) return true;  // the first entry wins, as in the parameter list
    r.push_back({name, zeile.substr(von, bis - von)});
    return true;
  });
  return r;
}

std::string ParameterSetzen(const std::string& zeile, const std::string& name, const std::string& wert) {
  const size_t p = ParameterAnfang(zeile);
  if (p == std::string::npos) return zeile;
  std::string neu = zeile;
  Woerter(zeile, p, [&](const std::string& n, size_t von, size_t bis) {
    if (n != name) return true;
    neu = zeile.substr(0, von) + wert + zeile.substr(bis);
    return false;
  });
  return neu;
}
