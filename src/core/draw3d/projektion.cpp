#include "draw3d/projektion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/massstab.h"

namespace {

using Breit = __int128;  // products of two saturated pixel coordinates and their moves fit

// Moves the end (x, y) along the segment to the other end (ox, oy) until x == grenze.
bool Verschieben(Breit& x, Breit& y, Breit ox, Breit oy, Breit grenze) {
  if (ox == x) return false;
  // Needs the old x, so y is computed first. Multiplying before dividing keeps the precision:
  // (-10, 0) towards (10, 20) with border 0 gives y = 0 + 20 * 10 / 20 = 10.
  y = y + (oy - y) * (grenze - x) / (ox - x);
  x = grenze;
  return true;
}

// Keeps the far-off values of an extrapolated move inside what a canvas takes.
int Saettigen(Breit v) {
  if (v > PixelGrenze) return PixelGrenze;
  if (v < -PixelGrenze) return -PixelGrenze;
  return static_cast<int>(v);
}

// Most members of one family of segments that a redraw draws.
constexpr long long kReiheGrenze = 20000;

}  // namespace

// A segment wholly beyond one border collapses: (-10, 0)-(-5, 5) has end a moved to (0, 10), then
// end b to the same point, and the final test reports nothing to draw. A false from one of the
// border steps leaves the arguments unchanged.
bool Abschneiden(long long& xa0, long long& ya0, long long& xb0, long long& yb0, int W, int H) {
  Breit xa = xa0, ya = ya0, xb = xb0, yb = yb0;
  // x borders move along x, y borders along y: swap roles by passing (y, x).
  if (xa < 0 && !Verschieben(xa, ya, xb, yb, 0)) return false;
  if (xb < 0 && !Verschieben(xb, yb, xa, ya, 0)) return false;
  if (xa > W && !Verschieben(xa, ya, xb, yb, W)) return false;
  if (xb > W && !Verschieben(xb, yb, xa, ya, W)) return false;
  if (ya < 0 && !Verschieben(ya, xa, yb, xb, 0)) return false;
  if (yb < 0 && !Verschieben(yb, xb, ya, xa, 0)) return false;
  if (ya > H && !Verschieben(ya, xa, yb, xb, H)) return false;
  if (yb > H && !Verschieben(yb, xb, ya, xa, H)) return false;
  xa0 = Saettigen(xa);
  ya0 = Saettigen(ya);
  xb0 = Saettigen(xb);
  yb0 = Saettigen(yb);
  return !(xa0 == xb0 && ya0 == yb0);
}

Projektion::Projektion(const Ansicht& ansicht, int breite, int hoehe)
    : ansicht_(ansicht),
      W_(std::max(breite, 1) - 1),
      H_(std::max(hoehe, 1) - 1),
      // The frame is the screen less one pixel: on a 4:3 screen W/16 and H/12 stay as they are
      // (they differ by a fiftieth of a pixel per cm, and no pixel of such a picture moves).
      rahmen_(W_, H_, 3LL * breite == 4LL * hoehe) {
  const Real al = static_cast<Real>(ansicht_.al) * std::numbers::pi_v<Real> / 180;
  cosAl_ = std::cos(al);
  sinAl_ = std::sin(al);
}

// With the default view one unit of x1 moves the point by k * cos(135°) = -0.5 in X and by -k *
// sin(135°) = -0.5 in Y, towards the lower left. Coordinates beyond the float range become
// infinite here, which Pixel then rejects.
void Projektion::Cm(const Punkt3& p, Real& X, Real& Y) const {
  const Real x1 = AlsFloat(p.x1), x2 = AlsFloat(p.x2), x3 = AlsFloat(p.x3);
  const Real k = ansicht_.k;
  X = k * cosAl_ * x1 + static_cast<Real>(ansicht_.LEy) * (x2 + ansicht_.waagrecht);
  Y = -k * sinAl_ * x1 + static_cast<Real>(ansicht_.LEz) * (x3 + ansicht_.senkrecht);
}

void Projektion::PixelReal(const Punkt3& p, Real& x, Real& y) const {
  Real X, Y;
  Cm(p, X, Y);
  x = rahmen_.XPixel(X) + static_cast<Real>(W_) / 2 - 100;
  y = static_cast<Real>(H_) / 2 - rahmen_.YPixel(Y);
}

bool Projektion::Pixel(const Punkt3& p, int& x, int& y) const {
  Real X, Y;
  Cm(p, X, Y);
  if (!std::isfinite(X) || !std::isfinite(Y)) return false;
  x = PixelX(rahmen_, X) - 100;
  y = PixelY(rahmen_, Y);
  return true;
}

void Raumzeichner::Linie(Farbe farbe, Stiftart art, const Punkt3& p, const Punkt3& q) {
  int xa, ya, xb, yb;
  if (!pr_.Pixel(p, xa, ya) || !pr_.Pixel(q, xb, yb)) return;
  long long a = xa, b = ya, c = xb, d = yb;
  // A zero-length segment would still light a pixel on some canvases.
  if (!Abschneiden(a, b, c, d, pr_.W(), pr_.H())) return;
  lw_.stift.farbe = farbe;
  lw_.stift.art = art;
  lw_.stift.breite = 1;
  lw_.Linie(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
}

void Raumzeichner::Strecke(Farbe farbe, const Punkt3& p, const Punkt3& q) {
  Linie(farbe, Stiftart::Durchgezogen, p, q);
}

void Raumzeichner::Gepunktet(Farbe farbe, const Punkt3& p, const Punkt3& q) {
  Linie(farbe, Stiftart::Gepunktet, p, q);
}

void Raumzeichner::Kreuz(const Punkt3& p) {
  Strecke(farben::Weiss, p + Punkt3{0, 0.05L, 0.05L}, p - Punkt3{0, 0.05L, 0.05L});
  Strecke(farben::Weiss, p + Punkt3{0, -0.05L, 0.05L}, p + Punkt3{0, 0.05L, -0.05L});
}

void Raumzeichner::StrichX2(const Punkt3& p) {
  Strecke(farben3d::Gelb, p - Punkt3{0, 0.03L, 0}, p + Punkt3{0, 0.03L, 0});
}

void Raumzeichner::StrichX1(const Punkt3& p) {
  Strecke(farben3d::Gelb, p - Punkt3{0.03L, 0, 0}, p + Punkt3{0.03L, 0, 0});
}

void Raumzeichner::Beschriftung(char erstes, char zweites, const Punkt3& p) {
  lw_.schrift.farbe = farben::Weiss;
  lw_.schrift.pixelhoehe = 18;
  lw_.schrift.fett = false;
  const auto schreibe = [&](char c, const Punkt3& q) {
    int x, y;
    if (c != ' ' && pr_.Pixel(q, x, y)) lw_.Text(x, y, std::string(1, c));
  };
  schreibe(erstes, p);
  // Dividing by LEy cancels the scaling in Cm, so the gap stays 0.2 cm at every zoom: with LEy = 2
  // it is 0.1 units.
  schreibe(zweites, p - Punkt3{0, 0.2L / static_cast<Real>(pr_.ansicht().LEy), 0});
}

void Raumzeichner::Fusspunkt(const Punkt3& p) {
  const Punkt3 f{p.x1, p.x2, 0};
  Gepunktet(farben3d::Gelb, p, f);
  const Real s = p.x3 >= 0 ? 1 : -1;
  const Punkt3 halb{0, 0.03L, 0};
  // Whole parts of huge coordinates do not fit a count; the visible range bounds the loop.
  const auto ganz = [](Real v) -> long long {
    // The negated test also catches NaN; negative values give 0, so the ticks along x1 and x2
    // below appear only for positive coordinates.
    if (!(v >= 1)) return 0;
    return v >= 1e15L ? 1000000000000000LL : static_cast<long long>(v);
  };
  // The ticks start at height 1 and go towards the point: x3 = -2.5 gives two, at -1 and -2.
  Reihe(f - halb, f + halb, Punkt3{0, 0, s}, 1, ganz(std::fabs(p.x3)),
        [&](long long, const Punkt3& a, const Punkt3& b) { Strecke(farben3d::Gelb, a, b); });
  const Punkt3 o{}, a1{p.x1, 0, 0}, a2{0, p.x2, 0};
  if (p.x1 < 0) {
    Gepunktet(farben3d::Oliv, o, a1);
    Gepunktet(farben3d::Oliv, a2, f);
    Gepunktet(farben3d::Oliv, a1, f);
    const Punkt3 q{0.03L, 0, 0};
    Reihe(a1 - q, a1 + q, Punkt3{0, 1, 0}, 1, ganz(p.x2),
          [&](long long, const Punkt3& a, const Punkt3& b) { Strecke(farben3d::Gelb, a, b); });
  }
  if (p.x2 < 0) {
    Gepunktet(farben3d::Oliv, o, a2);
    Gepunktet(farben3d::Oliv, a1, f);
    Gepunktet(farben3d::Oliv, a2, f);
    Reihe(a2 - halb, a2 + halb, Punkt3{1, 0, 0}, 1, ganz(p.x1),
          [&](long long, const Punkt3& a, const Punkt3& b) { Strecke(farben3d::Gelb, a, b); });
  }
}

// u is chosen so that its scalar product with n is 0, dividing only by a component that is not 0:
// n = (1, 2, 4) gives u = (0, 1, -0.5), and 2 - 2 = 0. The cross product then supplies v.
bool KreisAchsen(Real r, const Punkt3& n0, Punkt3& u, Punkt3& v) {
  Punkt3 n = n0;
  if (n.x3 != 0)
    u = {0, 1, -n.x2 / n.x3};
  else if (n.x2 != 0)
    u = {0, -n.x3 / n.x2, 1};
  else if (n.x1 != 0)
    u = {0, 1, 0};
  else {
    u = {0, 1, 0};
    // With the zero vector the cross product would vanish and v could not be scaled.
    n = {0, 0, 1};
  }
  v = {n.x2 * u.x3 - n.x3 * u.x2, n.x3 * u.x1 - n.x1 * u.x3, n.x1 * u.x2 - n.x2 * u.x1};
  const auto laenge = [](const Punkt3& p) { return std::sqrt(p.x1 * p.x1 + p.x2 * p.x2 + p.x3 * p.x3); };
  const Real lu = laenge(u), lv = laenge(v);
  // The negated comparisons also reject NaN. On false, u and v hold unscaled values and must not
  // be used.
  if (!(lu > 0) || !(lv > 0) || !std::isfinite(lu) || !std::isfinite(lv) || !std::isfinite(r)) return false;
  u = u * (r / lu);
  v = v * (r / lv);
  return true;
}

void Raumzeichner::Kreis(Farbe farbe, const Punkt3& m, Real r, const Punkt3& n) {
  Punkt3 u, v;
  if (!(r > 0) || !KreisAchsen(r, n, u, v)) return;
  const Real zweiPi = 2 * std::numbers::pi_v<Real>;
  // An arc of 0.05 units per step, but no more than 20000 steps for a huge radius.
  const Real schritt = std::max(0.05L / r, zweiPi / 20000);
  const auto punkt = [&](Real t) { return m + u * std::cos(t) + v * std::sin(t); };
  Punkt3 p = punkt(0);
  bool hinten = false;  // every second segment behind the centre is left out
  for (long i = 1;; ++i) {
    // The last step is cut to exactly one full turn, which closes the circle and ends the loop.
    const Real t = std::min(i * schritt, zweiPi);
    const Punkt3 q = punkt(t);
    if (p.x1 < m.x1) {
      if (!hinten) Strecke(farbe, p, q);
      hinten = !hinten;
    } else {
      Strecke(farbe, p, q);
    }
    p = q;
    if (t >= zweiPi) break;
  }
}

// The projection is linear apart from a fixed shift, so member i lies i times (dx, dy) from member
// 0. Three projected points therefore describe the whole family, and the range can be solved for
// instead of tried out.
void Raumzeichner::Sichtbar(const Punkt3& a, const Punkt3& b, const Punkt3& d, long long& von, long long& bis,
                            long long& schritt) const {
  schritt = 1;
  Real ax, ay, bx, by, dx, dy;
  pr_.PixelReal(a, ax, ay);
  pr_.PixelReal(b, bx, by);
  pr_.PixelReal(a + d, dx, dy);
  dx -= ax;
  dy -= ay;
  // One sum tests all six values, since an infinity or NaN in any of them carries through.
  if (!std::isfinite(ax + ay + bx + by + dx + dy)) {
    // Some member may still be finite; leave it to the per-segment checks, bounded.
    bis = std::min(bis, von + kReiheGrenze - 1);
    return;
  }
  Real lo = static_cast<Real>(von), hi = static_cast<Real>(bis);
  const auto begrenzen = [&](Real min0, Real max0, Real di, Real grenze) {
    // Members whose extent [min0 + i*di, max0 + i*di] meets [-2, grenze + 2].
    if (std::fabs(di) < 1e-30L) {
      // A family that does not move in this direction is inside or outside as a whole; hi below lo
      // marks it as empty.
      if (max0 < -2 || min0 > grenze + 2) hi = lo - 1;
      return;
    }
    // Example: extent -50 to -40, step 10 and border 100 give 3.8 and 15.2, widened to 2 and 17.
    // The extra member on each side absorbs rounding, and the swap handles a negative step.
    Real i1 = (-2 - max0) / di, i2 = (grenze + 2 - min0) / di;
    if (i1 > i2) std::swap(i1, i2);
    lo = std::max(lo, std::floor(i1) - 1);
    hi = std::min(hi, std::ceil(i2) + 1);
  };
  begrenzen(std::min(ax, bx), std::max(ax, bx), dx, pr_.W());
  begrenzen(std::min(ay, by), std::max(ay, by), dy, pr_.H());
  if (lo > hi) {
    bis = von - 1;
    return;
  }
  von = static_cast<long long>(lo);
  bis = static_cast<long long>(hi);
  const long long anzahl = bis - von + 1;
  // Rounds up so that the limit holds: 50000 members give step 3 and about 16667 segments.
  if (anzahl > kReiheGrenze) schritt = (anzahl + kReiheGrenze - 1) / kReiheGrenze;
  // Members closer than a pixel cover each other; one per pixel shows the same picture.
  const Real abstand = std::hypot(dx, dy);
  if (abstand < 1) {
    // A distance of 0.3 pixels needs step 4. At distance 0 all members coincide, and a step of the
    // whole count leaves just the first.
    const Real noetig = abstand > 0 ? std::ceil(1 / abstand) : static_cast<Real>(anzahl);
    // Compared before the cast, because a tiny distance can give a value too large for long long.
    if (noetig > static_cast<Real>(schritt)) schritt = noetig >= static_cast<Real>(anzahl) ? anzahl : static_cast<long long>(noetig);
  }
}

// von and bis are copies that Sichtbar narrows. Each member is computed from its index and not by
// repeated addition, so rounding errors do not pile up along a long row.
void Raumzeichner::Reihe(const Punkt3& a, const Punkt3& b, const Punkt3& d, long long von, long long bis,
                         const std::function<void(long long, const Punkt3&, const Punkt3&)>& zeichne) const {
  long long schritt;
  Sichtbar(a, b, d, von, bis, schritt);
  for (long long i = von; i <= bis; i += schritt) {
    const Real r = static_cast<Real>(i);
    zeichne(i, a + d * r, b + d * r);
  }
}
