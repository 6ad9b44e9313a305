// libFuzzer target: any byte string as a term of the arbitrary-precision sheet. BintWert
// must end every input with a value, a hint or BintFehler (never another exception, a
// crash or a hang), and its result must be a normalised bint. The work per input is
// bounded by the sheet's own means: the digit limit and the stop flag, which a scripted
// surface sets after a number of window-event rounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "precision/bint.h"
#include "precision/bintwert.h"
#include "precision/modrechnung.h"
#include "precision/rechenblattgenau.h"

namespace {
class FuzzOberflaeche : public ProtokollOberflaeche {
public:
  long runden = 0;
  void Nachrichten() override {
    if (++runden >= 3000) genauZustand().AbbruchGewuenscht = true;
  }
};

void NormalisiertPruefen(const bint& b) {
  // The raw integer is m * 10^d with d >= 0; zero is stored as 0 * 10^0.
  if (b.d < 0 || (sgn(b.m()) == 0 && b.d != 0)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static FuzzOberflaeche ui;
  static bool bereit = [] {
    OberflaecheSetzen(&ui);
    return true;
  }();
  (void)bereit;
  if (groesse < 1 || groesse > 2000) return 0;
  const int stellen[] = {0, 4, 8, 12, 36, 40, 100, 200};
  GenauZustandZuruecksetzen();
  GenauZustand& z = genauZustand();
  z.Nachkommastellen = stellen[daten[0] & 7];
  z.MaxStellen = 3000;
  DezimalzeichenSetzen((daten[0] & 8) ? '.' : ',');
  termZustand().ParameterlisteSetzen("  a=2,5  b=-0,125  \xFE=3  n=30  p=0,25  k=7  q=1/0  ");
  ui.runden = 0;
  ui.Protokoll.clear();
  std::string term(reinterpret_cast<const char*>(daten + 1), groesse - 1);

  if (daten[0] & 16) {
    // The whole line through the sheet, which catches per line. With the sheet's guard
    // places a line with a function value may be computed again at more places, and a
    // later line recomputes a variable that holds one.
    if (daten[0] & 64) {
      z.Nachkommastellen += 4;
      z.Schutzstellen = 4;
      (void)ZeileGenau("v=" + term);
      (void)ZeileGenau("v*3-v+" + term);
      return 0;
    }
    (void)ZeileGenau(term);
    return 0;
  }
  if (daten[0] & 32) {
    // The exact integer terms of the modulo-n run: a value in [0, n) or no answer.
    termZustand().ParameterlisteSetzen("  a=12  \xFE=3  b=-7  c=2,5  ");
    const long n = 2 + (daten[0] >> 6) * 999999;
    long r = -1;
    if (ModWert(term, n, r) && (r < 0 || r >= n)) std::abort();
    return 0;
  }
  try {
    bint v = BintWert(term);
    NormalisiertPruefen(v);
    (void)BintText(v);
  } catch (const BintFehler&) {
  }
  return 0;
}
