// libFuzzer target: any byte string as a term. The evaluator must not crash or hang, and
// for short terms it must agree (value and reports) with the evaluator that works on text.
// The batch entry must give, over a row of samples, the bits and reports of the interpreter
// called once per sample.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

#include "engine/termjit.h"
#include "engine/parameter.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "support/termwertdirekt.h"
#include "fuzzprotokoll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  // Functions may create parameters: both evaluations start from the same list.
  auto parameter = [] {
    ui.Feld = "a=2 b=1/0 q=10^5000 n=3,5 2=7";
    ParameterlisteAufbauen();
  };
  if (groesse < 1) return 0;
  // The first byte picks the variable's value and the separator.
  const Real xs[] = {0, 1, -1, 2.5L, 1e-20L, 1e4000L, -7, 3.14159L};
  Real x = xs[daten[0] & 7];
  DezimalzeichenSetzen((daten[0] & 8) ? '.' : ',');
  std::string term(reinterpret_cast<const char*>(daten + 1), groesse - 1);

  (void)Termvorbereitung(term);
  parameter();
  ui.Protokoll.clear();
  termZustand().LetzterFehler.clear();
  termZustand().Zufall.seed(7);  // "rnd" must draw the same in both evaluations
  Real a = TermWert(term, x);
  auto ma = ui.Protokoll;
  std::string la = termZustand().LetzterFehler;
  if (term.size() <= 160) {
    parameter();
    ui.Protokoll.clear();
    termZustand().LetzterFehler.clear();
    termZustand().Zufall.seed(7);
    Real b = TermWertDirekt(term, x);
    bool gleich = (a == b) || (a != a && b != b);
    if (!gleich || ma != ui.Protokoll || la != termZustand().LetzterFehler) std::abort();
  }
  if (term.size() <= 160) {
    // A sweep with the special values in it, starting from the chosen one.
    std::vector<Real> reihe;
    for (int i = 0; i < 20; ++i) {
      reihe.push_back(xs[(daten[0] + i) & 7]);
      reihe.push_back(-4 + i * 0.45L);
    }
    reihe.push_back(static_cast<Real>(INFINITY));
    reihe.push_back(static_cast<Real>(NAN));
    auto lauf = [&](bool stapel, std::vector<Real>& werte) {
      JitErlauben(stapel);
      TermCacheLeeren();
      parameter();
      ui.Protokoll.clear();
      termZustand().LetzterFehler.clear();
      termZustand().Zufall.seed(7);
      werte.assign(reihe.size(), 0);
      if (stapel)
        TermWerte(term, reihe.data(), werte.data(), reihe.size());
      else
        for (size_t i = 0; i < reihe.size(); ++i) werte[i] = TermWert(term, reihe[i]);
      JitErlauben(true);
    };
    // Without machine code the batch is the single calls: only terms with it are worth the time.
    parameter();
    bool maschinencode = false;
    for (size_t i = 0; i < reihe.size() && !maschinencode; ++i) {
      Real y;
      maschinencode = TermWerteVorab(term, &reihe[i], &y, 1) == 1;
    }
    if (!maschinencode) {
      ui.Protokoll.clear();
      return 0;
    }
    std::vector<Real> einzeln, stapel;
    lauf(false, einzeln);
    auto me = ui.Protokoll;
    std::string le = termZustand().LetzterFehler;
    lauf(true, stapel);
    for (size_t i = 0; i < reihe.size(); ++i)
      if (std::memcmp(&einzeln[i], &stapel[i], 10) != 0) std::abort();
    if (me != ui.Protokoll || le != termZustand().LetzterFehler) std::abort();
  }
  ui.Protokoll.clear();
  return 0;
}
