#include "plot/kurvenuebergang.h"

#include <cmath>
#include <cstdint>

#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"

namespace {

// Bisection steps at most: a long double interval of one sample's width has no midpoint left
// after about 64 halvings; a pole or jump is located to far below a pixel well before.
constexpr int kTiefe = 60;

bool Aussen(Real y, const Uebergangsgrenzen& g) { return !(std::fabs(y) <= g.streifen); }

Uebergang Bruch(Real xEnde, Real yEnde, Real xAnfang, Real yAnfang) {
  Uebergang u;
  u.art = Uebergang::Art::Bruch;
  u.xEnde = xEnde;
  u.yEnde = yEnde;
  u.xAnfang = xAnfang;
  u.yAnfang = yAnfang;
  return u;
}

}  // namespace

bool StillerWert(const std::string& term, bool ableitung, Real x, Real& y) {
  Real xs[1] = {x}, ys[1] = {0};
  if ((ableitung ? AbleitungswerteVorab(term, xs, ys, 1) : TermWerteVorab(term, xs, ys, 1)) == 1) {
    y = ys[0];
    return true;
  }
  TermZustand& tz = termZustand();
  const std::string fehler = tz.LetzterFehler;
  const long anzahl = tz.Fehleranzahl;
  const std::uint64_t version = tz.ParameterVersion();
  const std::string liste = tz.Parameterliste();
  Oberflaeche* vorher = &oberflaeche();
  // A probe between two samples: nothing it meets is the user's business, nothing is asked.
  StilleOberflaeche still(*vorher, false, false);
  OberflaecheSetzen(&still);
  bool gut = true;
  try {
    y = ableitung ? Ableitungswert(term, x) : TermWert(term, x);
  } catch (...) {
    gut = false;
  }
  OberflaecheSetzen(vorher);
  if (tz.Fehleranzahl != anzahl) gut = false;
  tz.LetzterFehler = fehler;
  tz.Fehleranzahl = anzahl;
  if (tz.ParameterVersion() != version) tz.ParameterlisteSetzen(liste);
  return gut;
}

Uebergang RandSuchen(const Kurvenpunkt& f, Real xIn, Real yIn, Real xAus, Real yAus, const Uebergangsgrenzen& g) {
  for (int tiefe = 0; tiefe < kTiefe; ++tiefe) {
    if (std::fabs(yAus - yIn) <= g.toleranz) {
      // Continuous: the edge point on the chord of the last tiny interval.
      Uebergang u;
      u.art = Uebergang::Art::Rand;
      u.y = yAus > 0 ? g.streifen : -g.streifen;
      u.x = xIn + (xAus - xIn) * ((u.y - yIn) / (yAus - yIn));
      return u;
    }
    const Real m = xIn + (xAus - xIn) / 2;
    if (m == xIn || m == xAus) break;
    Real ym;
    if (!f(m, ym)) {
      if (tiefe == 0) return {};
      break;
    }
    if (Aussen(ym, g)) {
      xAus = m;
      yAus = ym;
    } else {
      xIn = m;
      yIn = ym;
    }
  }
  // The values stayed apart down to no width at all: the curve leaves through a pole or a
  // jump, and ends at its last inside point.
  return Bruch(xIn, yIn, xIn, yIn);
}

Uebergang BruchSuchen(const Kurvenpunkt& f, Real x0, Real y0, Real x1, Real y1, const Uebergangsgrenzen& g) {
  Real l = x0, yl = y0, r = x1, yr = y1;
  for (int tiefe = 0;; ++tiefe) {
    const Real sprung = std::fabs(yr - yl);
    if (sprung <= g.toleranz) break;
    // Still apart on an interval far below a pixel: a jump or a pole.
    if (tiefe == kTiefe) return Bruch(l, yl, r, yr);
    const Real m = l + (r - l) / 2;
    if (m == l || m == r) return Bruch(l, yl, r, yr);
    Real ym;
    if (!f(m, ym)) {
      if (tiefe == 0) return {};
      return Bruch(l, yl, r, yr);
    }
    const Real links = std::fabs(ym - yl), rechts = std::fabs(yr - ym);
    // A smooth run splits its change about evenly; a jump or pole keeps it in one half.
    if (std::isfinite(sprung) && std::isfinite(ym) && std::fmax(links, rechts) <= 0.75L * sprung) break;
    if (links >= rechts || !std::isfinite(ym)) {
      r = m;
      yr = ym;
    } else {
      l = m;
      yl = ym;
    }
  }
  Uebergang u;
  u.art = Uebergang::Art::Stetig;
  return u;
}
