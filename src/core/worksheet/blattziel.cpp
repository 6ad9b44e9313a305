/*
 * Holds two lists of unowned target pointers and picks from them where a report goes. A running
 * computation's guard pushes its target and removes it on destruction; meanwhile the registered
 * targets are shadowed.
 */
#include "blattziel.h"

#include <algorithm>

namespace {
std::vector<const Blattziel*> aktive;
std::vector<const Blattziel*> angemeldet;
}  // namespace

BlattzielAktiv::BlattzielAktiv(const Blattziel& ziel) : ziel_(&ziel) { aktive.push_back(ziel_); }

BlattzielAktiv::~BlattzielAktiv() {
  // Targets end in reverse order of their start (they are scoped objects).
  const auto i = std::find(aktive.rbegin(), aktive.rend(), ziel_);
  // base() of a reverse iterator lies one past its element, hence next(). Nothing is found if
  // BlattzieleZuruecksetzen emptied the list first.
  if (i != aktive.rend()) aktive.erase(std::next(i).base());
}

void BlattzielAnmelden(const Blattziel* ziel) {
  if (ziel && std::find(angemeldet.begin(), angemeldet.end(), ziel) == angemeldet.end()) angemeldet.push_back(ziel);
}

void BlattzielAbmelden(const Blattziel* ziel) { std::erase(angemeldet, ziel); }

std::vector<const Blattziel*> AktuelleBlattziele() {
  if (!aktive.empty()) return {aktive.back()};
  return angemeldet;
}

const Blattziel* ZeilenBlattziel() {
  // Registered targets are not tried here, so faults inside the solver name no sheet row.
  if (!aktive.empty()) return aktive.back()->werte ? aktive.back() : nullptr;
  for (const Blattziel* z : angemeldet)
    if (z->werte) return z;
  return nullptr;
}

bool BlattzielLaeuft() { return !aktive.empty(); }

void BlattzieleZuruecksetzen() {
  aktive.clear();
  angemeldet.clear();
}
