#pragma once
// The cache of translated terms: one entry per term text, bound per version of the
// parameter list and per decimal separator.
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "termeintrag.h"

namespace termintern {

struct Cache {
  std::unordered_map<std::string, std::unique_ptr<Eintrag>> eintraege;
  Eintrag* zuletzt[4] = {};
  int naechster = 0;
  // Entries and bindings replaced while an evaluation runs (reports let window events run,
  // which may evaluate again) are kept until the outermost evaluation ends.
  int aktiv = 0;
  std::vector<std::unique_ptr<Eintrag>> friedhofEintraege;
  std::vector<std::unique_ptr<Gebunden>> friedhofBindungen;

  void Leeren() {
    for (auto& [k, v] : eintraege) friedhofEintraege.push_back(std::move(v));
    eintraege.clear();
    for (auto& z : zuletzt) z = nullptr;
    Aufraeumen();
  }
  void Aufraeumen() {
    if (aktiv == 0) {
      friedhofEintraege.clear();
      friedhofBindungen.clear();
    }
  }
};

extern Cache gCache;
inline Cache& cache() { return gCache; }

// Plotting asks for the same short term thousands of times in a row: compare in words.
inline bool GleicherText(const std::string& a, const std::string& b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t u, v;
    std::memcpy(&u, p + i, 8);
    std::memcpy(&v, q + i, 8);
    if (u != v) return false;
  }
  for (; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

inline Eintrag* Zuletzt(const std::string& term) {
  Eintrag* l = gCache.zuletzt[(gCache.naechster + 3) & 3];
  if (l && !l->vorbereitet && GleicherText(l->schluessel, term)) return l;
  for (Eintrag* z : gCache.zuletzt)
    if (z && !z->vorbereitet && GleicherText(z->schluessel, term)) return z;
  return nullptr;
}

// The entry of a term text (translated on first use).
Eintrag& Nachschlagen(const std::string& term, bool vorbereitet);
// The entry bound to the current parameter list.
const Gebunden& Gebunden_(Eintrag& e);

struct AktivZaehler {
  AktivZaehler() { ++cache().aktiv; }
  ~AktivZaehler() {
    if (--cache().aktiv == 0) cache().Aufraeumen();
  }
};

// Drops every entry, binding and the folding mode, as at program start (tests).
void TermCacheZuruecksetzen();

}  // namespace termintern
