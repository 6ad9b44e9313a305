/*
 * Turns a term text into a runnable binding in two steps. Nachschlagen finds or translates the
 * entry, trying four recent pointers before the map. Gebunden_ then picks or builds that entry's
 * binding for the parameter list and decimal separator in termZustand. Replaced objects go to the
 * cache's graveyards, so references stay usable while an AktivZaehler lives.
 */
#include "termcache.h"

#include <algorithm>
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
  // The prefix keeps a prepared and a raw entry with the same text apart in the map.
  std::string schluessel = (vorbereitet ? "V" : "R") + term;
  auto it = c.eintraege.find(schluessel);
  Eintrag* e;
  if (it != c.eintraege.end()) {
    e = it->second.get();
  } else {
    // A full cache is emptied as a whole. With aktiv at 0 this destroys the entries at once, so
    // earlier references end here.
    if (c.eintraege.size() >= kMaxEintraege) c.Leeren();
    auto neu = std::make_unique<Eintrag>();
    neu->schluessel = term;
    neu->vorbereitet = vorbereitet;
    Uebersetzen(*neu, vorbereitet ? term : Termvorbereitung(term));
    e = neu.get();
    c.eintraege.emplace(std::move(schluessel), std::move(neu));
  }
  c.zuletzt[c.naechster] = e;
  // The newest entry sits at (naechster + 3) & 3, where Zuletzt looks first: after writing slot 3,
  // naechster is 0 and (0 + 3) & 3 is 3.
  c.naechster = (c.naechster + 1) & 3;
  return *e;
}

namespace {
constexpr size_t kMaxFruehere = 7;

// Binding reads the list only through its names: whether " name=" occurs and the value text
// behind the first occurrence. Equal extracts bind to the same program.
std::string Listenauszug(Eintrag& e, const std::string& liste) {
  if (!e.namenGesammelt) {
    for (const Programm& p : e.roh)
      for (const Befehl& b : p)
        if (b.op == NAME) e.namen.push_back(e.Text(b.text));
    std::sort(e.namen.begin(), e.namen.end());
    e.namen.erase(std::unique(e.namen.begin(), e.namen.end()), e.namen.end());
    e.namenGesammelt = true;
  }
  // With names a and b, the list " a=3 c=1" gives "a=3\x02b\x01"; c has no influence.
  std::string auszug;
  for (const std::string& name : e.namen) {
    auszug += name;
    const size_t p = liste.find(" " + name + "=");
    if (p == std::string::npos) {
      auszug += '\x01';
      continue;
    }
    const size_t anfang = p + name.size() + 2, ende = liste.find(' ', anfang);
    auszug += '=';
    auszug.append(liste, anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    auszug += '\x02';
  }
  return auszug;
}
}  // namespace

const Gebunden& Gebunden_(Eintrag& e) {
  TermZustand& z = termZustand();
  if (e.gebunden && e.gebunden->version == z.ParameterVersion() && e.gebunden->dezimalzeichen == z.Dezimalzeichen)
    return *e.gebunden;
  std::string auszug = Listenauszug(e, z.Parameterliste());
  auto passt = [&](const std::unique_ptr<Gebunden>& g) {
    return g->dezimalzeichen == z.Dezimalzeichen && g->auszug == auszug;
  };
  if (e.gebunden && passt(e.gebunden)) {
    // The new version stamp lets the next call return before building an extract.
    e.gebunden->version = z.ParameterVersion();
    return *e.gebunden;
  }
  // Replaced bindings stay alive: an evaluation further out may still run one.
  for (auto it = e.frueher.begin(); it != e.frueher.end(); ++it) {
    if (!passt(*it)) continue;
    std::unique_ptr<Gebunden> g = std::move(*it);
    e.frueher.erase(it);
    // One binding leaves frueher and at most one enters, so the limit needs no check here.
    if (e.gebunden) e.frueher.push_back(std::move(e.gebunden));
    g->version = z.ParameterVersion();
    e.gebunden = std::move(g);
    return *e.gebunden;
  }
  auto g = std::make_unique<Gebunden>();
  g->version = z.ParameterVersion();
  g->dezimalzeichen = z.Dezimalzeichen;
  g->auszug = std::move(auszug);
  for (const Programm& p : e.roh) {
    g->programme.push_back(Binden(e, p));
    g->stapel.push_back(StapelTiefe(g->programme.back()));
  }
  if (g->programme.size() == 1) g->jit = JitUebersetzen(g->programme[0]);
  if (e.gebunden) e.frueher.push_back(std::move(e.gebunden));
  // Up to seven earlier bindings stay beside the current one; the oldest, at the front, goes
  // first.
  if (e.frueher.size() > kMaxFruehere) {
    cache().friedhofBindungen.push_back(std::move(e.frueher.front()));
    e.frueher.erase(e.frueher.begin());
  }
  e.gebunden = std::move(g);
  return *e.gebunden;
}

void TermCacheZuruecksetzen() {
  gCache.Leeren();
  // No AktivZaehler may be alive here, or its destructor would take aktiv below 0.
  gCache.aktiv = 0;
  gCache.Aufraeumen();
  gCache.naechster = 0;
  FaltModusZuruecksetzen();
}

}  // namespace termintern
