#include "termcache.h"

#include <memory>

#include "termbinder.h"
#include "termjit.h"
#include "termuebersetzer.h"
#include "termvorbereitung.h"
#include "termzustand.h"

namespace termintern {

Cache gCache;

namespace {
constexpr size_t kMaxEintraege = 512;
}  // namespace

Eintrag& Nachschlagen(const std::string& term, bool vorbereitet) {
  Cache& c = cache();
  for (Eintrag* z : c.zuletzt)
    if (z && z->vorbereitet == vorbereitet && GleicherText(z->schluessel, term)) return *z;
  std::string schluessel = (vorbereitet ? "V" : "R") + term;
  auto it = c.eintraege.find(schluessel);
  Eintrag* e;
  if (it != c.eintraege.end()) {
    e = it->second.get();
  } else {
    if (c.eintraege.size() >= kMaxEintraege) c.Leeren();
    auto neu = std::make_unique<Eintrag>();
    neu->schluessel = term;
    neu->vorbereitet = vorbereitet;
    Uebersetzen(*neu, vorbereitet ? term : Termvorbereitung(term));
    e = neu.get();
    c.eintraege.emplace(std::move(schluessel), std::move(neu));
  }
  c.zuletzt[c.naechster] = e;
  c.naechster = (c.naechster + 1) & 3;
  return *e;
}

const Gebunden& Gebunden_(Eintrag& e) {
  TermZustand& z = termZustand();
  if (e.gebunden && e.gebunden->version == z.ParameterVersion() && e.gebunden->dezimalzeichen == z.Dezimalzeichen)
    return *e.gebunden;
  auto g = std::make_unique<Gebunden>();
  g->version = z.ParameterVersion();
  g->dezimalzeichen = z.Dezimalzeichen;
  for (const Programm& p : e.roh) {
    g->programme.push_back(Binden(e, p));
    g->stapel.push_back(StapelTiefe(g->programme.back()));
  }
  if (g->programme.size() == 1) g->jit = JitUebersetzen(g->programme[0]);
  if (e.gebunden) cache().friedhofBindungen.push_back(std::move(e.gebunden));
  e.gebunden = std::move(g);
  return *e.gebunden;
}

void TermCacheZuruecksetzen() {
  gCache.Leeren();
  gCache.aktiv = 0;
  gCache.Aufraeumen();
  gCache.naechster = 0;
  FaltModusZuruecksetzen();
}

}  // namespace termintern
