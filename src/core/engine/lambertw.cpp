// Both real branches of Lambert's W function.
#include <cmath>

#include "cp1252.h"
#include "gleitkommaformat.h"
#include "sonderfunktionen.h"

namespace {

Real f(Real w, Real x) { return Pruefen(w * std::exp(w) - x); }
Real fStrich(Real w) { return Pruefen(std::exp(w) * (w + 1)); }

Real newtonSchritt(Real w, Real x) { return Pruefen(w - f(w, x) / fStrich(w)); }

int vorzeichen(Real v) { return (v > 0) - (v < 0); }

// The ends must enclose a sign change; halves until they are closer than 1e-15.
Real Bisektion(Real links, Real rechts, Real x) {
  int vl = vorzeichen(f(links, x));
  const int vr = vorzeichen(f(rechts, x));
  if (vl * vr > 0) throw MathFehler("Lambert W: kein Vorzeichenwechsel");
  // 200 halvings exceed any width the callers pass; the guard only bounds the loop.
  for (int i = 0; i < 200 && rechts - links >= 1e-15L; ++i) {
    const Real mitte = (links + rechts) / 2;
    const int vm = vorzeichen(f(mitte, x));
    if (vl * vm <= 0) {
      rechts = mitte;
    } else {
      links = mitte;
      vl = vm;
    }
  }
  return (links + rechts) / 2;
}

// w + ln w = ln x, solved by Newton's method: no e^w, so no overflow for any x.
Real GrosserWert(Real x) {
  const Real lnx = std::log(x);
  Real w = lnx;  // the first step lands below the root, the next ones rise to it
  for (int i = 0; i < 100; ++i) {
    const Real neu = w - (w + std::log(w) - lnx) / (1 + 1 / w);
    if (std::fabs(neu - w) <= 1e-19L * std::fabs(w)) return neu;
    w = neu;
  }
  return w;
}

}  // namespace

Real LambertW(LambertZweig zweig, Real x) {
  const Real einsDurchE = std::exp(-1.0L);
  if (x < -einsDurchE - 1e-15L) {
    FehlerMelden("In Lambert'sche W-Funktion muß x < -1/e sein: Hier x="_cp + PlattformText(x));
    return 0;
  }
  if (std::fabs(x + einsDurchE) < 1e-15L) return -1;
  if (std::isnan(x)) return Pruefen(x);

  if (IstNegativ(x)) {
    if (zweig == LambertZweig::Haupt) return Bisektion(-1, 0, x);
    Real w = -1;
    for (int schritt = 0; schritt < 1000 && !(f(w, x) > 0); ++schritt) w -= 1;
    return Bisektion(w, -1, x);
  }

  // x >= 0, both branches: one counter serves the scan and the Newton steps.
  long zaehler = 0;
  Real w = 0;
  do {
    w += 0.1L;
    ++zaehler;
  } while (!(f(w, x) > 0) && zaehler <= 1000);
  if (f(w, x) > 0) {
    while (std::fabs(f(w, x)) >= 1e-15L && zaehler < 1001) {
      w = newtonSchritt(w, x);
      ++zaehler;
    }
    w = newtonSchritt(w, x);
  } else {
    // The scan ends at w = 100.1, below the root for x above about 2.9e45; a
    // Newton step from there would jump far off. Start above the root instead.
    w = GrosserWert(x);
  }
  if (zaehler > 1000) FehlerMelden("Die Lambertsche Funktion ist möglicherweise ungenau!"_cp);
  return w;
}
