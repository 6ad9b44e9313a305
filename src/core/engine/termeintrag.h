#pragma once
// A translated term as the cache keeps it, and what its parts share: not part of the
// engine's interface.
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "real.h"
#include "termjit.h"
#include "termprogramm.h"

namespace termintern {
using namespace termprogramm;

struct FaltAbbruch {};  // not a std::exception: only the folding code catches it
// Set while a constant part is computed ahead: side effects abort instead (termbinder.cpp).
extern bool faltModus;

struct FaltSchutz {
  bool vorher = faltModus;
  FaltSchutz() { faltModus = true; }
  ~FaltSchutz() { faltModus = vorher; }
};

struct Gebunden {
  std::vector<Programm> programme;  // [0] is the term, the rest are Wert arguments
  std::vector<size_t> stapel;
  std::unique_ptr<JitCode> jit;  // machine code for [0] where it has no side effects
  uint64_t version = 0;
  char dezimalzeichen = 0;
  // What the parameter list said about the term's names when it was bound (Listenauszug).
  std::string auszug;
};

struct Eintrag {
  std::string schluessel;
  bool vorbereitet = false;  // schluessel is a prepared text (from a term with mixed numbers)
  std::deque<std::string> puffer;
  std::deque<std::vector<int32_t>> paare;  // for ")" the position of its "(" (or -1)
  std::vector<Programm> roh;
  std::unique_ptr<Gebunden> gebunden;
  // Bindings to other parameter lists, newest last: a redraw sets one list per curve and
  // comes back to each, so a term is not bound and translated to machine code again.
  std::vector<std::unique_ptr<Gebunden>> frueher;
  std::vector<std::string> namen;  // the names of all programs, once
  bool namenGesammelt = false;

  std::string Text(const TextRef& r) const {
    return (r.null ? "0" : "") + puffer[r.puffer].substr(r.anfang, r.laenge);
  }
};

inline bool wertFehlt(Real v) { return !std::isfinite(v); }

// b^n for n >= 0 by repeated squaring. b is left as the last square: an overflow on the way
// leaves it or the result non-finite, so one check afterwards sees every step.
inline Real Quadrierpotenz(Real& b, long n) {
  Real r = 1;
  while (n > 0) {
    if (n & 1) {
      r *= b;
      --n;
    } else {
      n >>= 1;
      b *= b;
    }
  }
  return r;
}

}  // namespace termintern
