/*
 * Finds the point of a drawn curve that belongs to a pixel position, and supplies the marker's
 * colour and text. Both tracing calls build a Verfolgungslage, turn the pixel column into an x,
 * may move it onto a near snap value and let Punkt evaluate the curve there. Punkt switches the
 * engine's shared Parameterliste to the curve's own, and the Verfolgungslage puts the old one back
 * when the call ends. A result's curve index counts in the order of VerfolgbareKurven, so it fits
 * only an unchanged input.
 */
#include "plot/kurvenverfolgung.h"

#include <algorithm>
#include <cmath>

#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "plot/schaubild.h"
#include "plot/sichtaenderung.h"

std::optional<Real> StillerWert(const std::string& term, Real x, bool ableitung) {
  Real y = 0;
  const size_t n = ableitung ? AbleitungswerteVorab(term, &x, &y, 1) : TermWerteVorab(term, &x, &y, 1);
  if (n != 1 || !std::isfinite(y)) return std::nullopt;
  return y;
}

namespace {

struct Kurve {
  Kurvenzeile k;
  std::string parameter;  // the Parameterliste in force for this curve
};

// Parameters carry forward: a line that sets none takes those of the nearest earlier line that
// did, and lines before the first setting take the list in force at the call. If only B of the
// lines A, B, C sets parameters, A keeps the old list while B and C share B's.
std::vector<Kurve> KurvenLesen(const SchaubildEingabe& e) {
  std::vector<Kurve> kurven;
  std::string parameter = termZustand().Parameterliste();
  for (const std::string& z : VerfolgbareKurven(e)) {
    Kurve c;
    c.k = KurvenzeileLesen(z);
    if (c.k.setztParameter) parameter = c.k.parameterliste;
    c.parameter = parameter;
    kurven.push_back(std::move(c));
  }
  return kurven;
}

// The parameters must be in force before IntervallBerechnen, because the engine evaluates the
// bounds too. The negated range test also turns away a NaN. A missing slope does not drop the
// point; steigung just stays empty.
std::optional<Verfolgungspunkt> Punkt(const Kurve& c, size_t nummer, const Massstab& m, int W, int H, Real x) {
  TermZustand& tz = termZustand();
  if (tz.Parameterliste() != c.parameter) tz.ParameterlisteSetzen(c.parameter);
  const Intervall iv = IntervallBerechnen(c.k);
  if (!(x >= iv.a && x <= iv.b)) return std::nullopt;
  const std::optional<Real> y = StillerWert(c.k.term, x, false);
  if (!y) return std::nullopt;
  Verfolgungspunkt p;
  p.kurve = nummer;
  p.zeile = c.k.zeile;
  p.x = x;
  p.y = *y;
  p.steigung = StillerWert(c.k.term, x, true);
  p.px = PixelX(Bildrahmen(W, H), m.XCm(x));
  p.py = PixelY(Bildrahmen(W, H), m.YCm(*y));
  return p;
}

// Tracing sets each curve's parameters; afterwards the list is as the last redraw left it.
struct ParameterZurueck {
  std::string vorher = termZustand().Parameterliste();
  ~ParameterZurueck() {
    if (termZustand().Parameterliste() != vorher) termZustand().ParameterlisteSetzen(vorher);
  }
};

// What both tracing calls read: the picture's scale and its curves; the parameters as before afterwards.
struct Verfolgungslage {
  explicit Verfolgungslage(const SchaubildEingabe& e)
      : m(MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0)), kurven(KurvenLesen(e)) {}
  const Massstab m;
  // Members are initialised in declaration order, so the old list is saved before the curves are
  // read.
  ParameterZurueck zurueck;
  const std::vector<Kurve> kurven;
};

Real Gerastet(Real x, const Massstab& m, int W, int H, const std::vector<Real>& rast, Real fang, bool& eingerastet) {
  eingerastet = false;
  if (fang <= 0) return x;
  const Real breite = PixelbreiteX(m, W, H) * fang;
  Real best = x, abstand = breite;
  for (Real r : rast)
    if (std::fabs(r - x) <= abstand) {
      abstand = std::fabs(r - x);
      best = r;
      eingerastet = true;
    }
  return best;
}

}  // namespace

std::vector<std::string> VerfolgbareKurven(const SchaubildEingabe& e) {
  std::vector<std::string> kurven;
  for (const Zeichenschritt& s : Zeichenfolge(e))
    if (!s.ableitung && ZeilenartBestimmen(s.zeile) == Zeilenart::Kurve) kurven.push_back(s.zeile);
  return kurven;
}

std::optional<Verfolgungspunkt> KurveVerfolgen(const SchaubildEingabe& e, int W, int H, Real px, Real py,
                                               const std::vector<Real>& rastpunkte, Real fangPixel) {
  const Verfolgungslage lage(e);
  bool eingerastet = false;
  const Real x0 = PixelZuWelt(lage.m, W, H, px, py).x;
  std::optional<Verfolgungspunkt> best;
  for (size_t i = 0; i < lage.kurven.size(); ++i) {
    // Snapping is offered only where the curve itself is the nearest one at the plain column.
    std::optional<Verfolgungspunkt> p = Punkt(lage.kurven[i], i, lage.m, W, H, x0);
    if (!p || p->py < 0 || p->py > H) continue;
    // Only a strictly nearer curve replaces the best: for py = 100, a curve at 90 drawn first
    // stays ahead of one at 110.
    if (!best || std::fabs(p->py - py) < std::fabs(best->py - py)) best = p;
  }
  if (!best) return best;
  const Real x = Gerastet(x0, lage.m, W, H, rastpunkte, fangPixel, eingerastet);
  if (eingerastet) {
    // Without a value at the snapped x, the unsnapped point stays the result.
    if (std::optional<Verfolgungspunkt> p = Punkt(lage.kurven[best->kurve], best->kurve, lage.m, W, H, x)) {
      best = p;
      best->eingerastet = true;
    }
  }
  return best;
}

std::optional<Verfolgungspunkt> AufKurve(const SchaubildEingabe& e, int W, int H, size_t kurve, Real px,
                                         const std::vector<Real>& rastpunkte, Real fangPixel) {
  const Verfolgungslage lage(e);
  if (kurve >= lage.kurven.size()) return std::nullopt;
  bool eingerastet = false;
  const Real x = Gerastet(PixelZuWelt(lage.m, W, H, px, 0).x, lage.m, W, H, rastpunkte, fangPixel, eingerastet);
  std::optional<Verfolgungspunkt> p = Punkt(lage.kurven[kurve], kurve, lage.m, W, H, x);
  if (p) p->eingerastet = eingerastet;
  return p;
}

Farbe VerfolgungsFarbe(const SchaubildEingabe& e, const Zeichenziel& ziel, const SchaubildEinstellungen& s,
                       const Verfolgungspunkt& p) {
  // The line as it is listed: the point's own line has lost its colour word.
  const std::vector<std::string> kurven = VerfolgbareKurven(e);
  const std::string& zeile = p.kurve < kurven.size() ? kurven[p.kurve] : p.zeile;
  return Kurvenfarbe(zeile, Kurvennummer(e.Liste, zeile), false, FarbwahlFuer(ziel, s));
}

std::string VerfolgungsText(const SchaubildEingabe& e, int W, int H, const Verfolgungspunkt& p) {
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  const int sx = PixelStellen(PixelbreiteX(m, W, H)), sy = PixelStellen(PixelhoeheY(m, W, H));
  // A snapped point is a found point: show it as the discussion's precision allows.
  const int stellenX = p.eingerastet ? std::max(sx, 6) : sx;
  std::string t = "(" + SichtZahl(p.x, stellenX) + "|" + SichtZahl(p.y, p.eingerastet ? std::max(sy, 6) : sy) + ")";
  // The slope gets at least 3 places even where a pixel needs fewer.
  t += "  f'(x)=" + (p.steigung ? SichtZahl(*p.steigung, std::max(sy, 3)) : std::string("?"));
  return t;
}
