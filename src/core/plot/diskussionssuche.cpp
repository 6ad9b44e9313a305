#include "plot/diskussionssuche.h"

#include <algorithm>
#include <cmath>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"

namespace {

// Each pole search stops after this many evaluations: a constant piece would otherwise
// split into thirds 3^20 times.
constexpr long PolBudget = 10000;
// The discussion's limit for extrema and inflection points: beyond it a value counts as a pole.
constexpr Real Wertgrenze = 10000;

Real Skala(Real x) { return std::max<Real>(1, std::fabs(x)); }

// Largest power of two not above v: x +- h then stays exact for moderate x.
Real Zweierpotenz(Real v) {
  int e = 0;
  std::frexp(v, &e);
  return std::ldexp(Real(1), e - 1);
}

bool Gegensinnig(Real a, Real b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// Root of g in [a, b] where g(a), g(b) have opposite signs (Brent: bisection safety with
// inverse interpolation speed). Nothing when g is undefined on the way.
template <class G>
std::optional<Real> Nullstelle(G&& g, Real a, Real b, Real fa, Real fb) {
  Real c = a, fc = fa, d = b - a, e = d;
  for (int i = 0; i < 200; ++i) {
    if (Gegensinnig(fb, fc) == false) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    // Far below the six printed decimals, well above the noise of a derivative estimate.
    const Real tol = 1e-14L * std::max<Real>(1, std::fabs(b));
    const Real m = (c - b) / 2;
    if (std::fabs(m) <= tol || fb == 0) return b;
    if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
      Real p, q, r;
      const Real s = fb / fa;
      if (a == c) {
        p = 2 * m * s;
        q = 1 - s;
      } else {
        q = fa / fc;
        r = fb / fc;
        p = s * (2 * m * q * (q - r) - (b - a) * (r - 1));
        q = (q - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q; else p = -p;
      if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = m;
        e = m;
      }
    } else {
      d = m;
      e = m;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
    const auto v = g(b);
    if (!v) return std::nullopt;
    fb = *v;
  }
  return b;
}

std::string Nullstellenformat(Real x) { return FormatFloat("0.##############", x); }

}  // namespace

std::optional<Real> DiskussionsSuche::f(Real x) {
  ++auswertungen;
  return Fwert(term_, x);
}

Real DiskussionsSuche::Stencilschritt(Real x, Real anteil) const {
  return Zweierpotenz(std::min(anteil * Skala(x), s_ / 4));
}

// Fourth-order central differences: the rounding of f, not the step, limits them.
std::optional<Real> DiskussionsSuche::Ableitung1(Real x, Real h) {
  const auto a = f(x - 2 * h), b = f(x - h), c = f(x + h), d = f(x + 2 * h);
  if (!a || !b || !c || !d) return std::nullopt;
  return (8 * (*c - *b) - (*d - *a)) / (12 * h);
}

std::optional<Real> DiskussionsSuche::Ableitung2(Real x, Real h) {
  const auto a = f(x - 2 * h), b = f(x - h), m = f(x), c = f(x + h), d = f(x + 2 * h);
  if (!a || !b || !m || !c || !d) return std::nullopt;
  return (16 * (*b + *c) - (*a + *d) - 30 * *m) / (12 * h * h);
}

bool DiskussionsSuche::Schonda(const std::vector<DiskussionsPunkt>& liste, Real x, const std::string& text) const {
  // The list is sorted by x and equal texts mean equal printed places: only the neighbourhood
  // needs a look, so a scan with many thousand points stays linear.
  const Real nah = std::max<Real>(1e-4L, 1e-9L * Skala(x));
  auto p = std::lower_bound(liste.begin(), liste.end(), x - nah,
                            [](const DiskussionsPunkt& q, Real v) { return q.x < v; });
  for (; p != liste.end() && p->x <= x + nah; ++p)
    if (p->text == text || std::fabs(p->x - x) <= 1e-9L * Skala(x)) return true;
  return false;
}

void DiskussionsSuche::Einfuegen(std::vector<DiskussionsPunkt>& liste, DiskussionsPunkt p) {
  // The grid reaches a little beyond bis (and the windows before von).
  const Real rand = 1e-9L * std::max<Real>({1, std::fabs(von), std::fabs(bis)});
  if (p.x < von - rand || p.x > bis + rand) return;
  if (liste.size() >= HoechstPunkte) {
    (&liste == &nullen ? nullenVoll : waagrechtVoll) = true;
    return;
  }
  if (&liste == &wende) wendeLaenge += 2 + p.text.size();
  auto stelle = std::upper_bound(liste.begin(), liste.end(), p.x,
                                 [](Real x, const DiskussionsPunkt& q) { return x < q.x; });
  liste.insert(stelle, std::move(p));
}

void DiskussionsSuche::Symmetrie(Real x, bool ausSuche) {
  if (!symmetrie.empty()) return;
  int gleich = 0;
  for (int j = 1; j <= 12; ++j) {
    auto l = f(x - 1 - j * s_), r = f(x + 1 + j * s_);
    if (l && r && std::fabs(*l - *r) < 1e-6L) ++gleich;
  }
  if (gleich >= 10) {
    symmetrie = "Achsensymmetrisch zu x = " + FormatFloat("0.######", x) + "(lokal)";
    return;
  }
  Real yc;
  if (auto y = f(x)) {
    yc = *y;
  } else {
    auto a = f(x + s_), b = f(x - s_);
    yc = (a.value_or(0) + b.value_or(0)) / 2;
  }
  int punkt = 0;
  for (int j = 1; j <= 12; ++j) {
    auto l = f(x - 1 - j * s_), r = f(x + 1 + j * s_);
    if (l && r && std::fabs(*l + *r - 2 * yc) < 1e-4L) ++punkt;
  }
  if (punkt >= 10) {
    symmetrie = "Punktymmetrisch zu S(" + FormatFloat("0.####", x) + "|" + FormatFloat("0.####", yc) + ")" + "(lokal)";
    return;
  }
  if (!ausSuche) return;
  Real z = 0, n = 1;
  if (Kettenbruch(z, n, 0.001L, x) && n != 0) {
    const Real b = z / n;
    if (std::fabs(b - x) <= 0.001L && b != x) Symmetrie(b, false);
  }
}

// An undefined point m inside a sign change: a pole when f grows towards it, a gap when it
// stays bounded, nothing when f is undefined on a whole stretch there.
void DiskussionsSuche::Sonderfall(Real m, Real fl, Real fr) {
  const Real d = 1e-9L * Skala(m);
  const auto l = f(m - d), r = f(m + d);
  if (!l || !r) return;
  const Real nah = std::max(std::fabs(*l), std::fabs(*r));
  const bool pol = nah > 100 * std::max<Real>({1, std::fabs(fl), std::fabs(fr)});
  const std::string text = Nullstellenformat(m) + "|?; Sonderfall: " + (pol ? "Pol?)" : "Lücke?)"_cp);
  Symmetrie(m);
  if (!Schonda(nullen, m, text)) Einfuegen(nullen, {'P', m, NAN, text, {}});
}

void DiskussionsSuche::VorzeichenwechselKlaeren(Real l, Real r, Real fl, Real fr) {
  const Real fl0 = fl, fr0 = fr;
  for (int i = 0; i < 300; ++i) {
    const Real m = l + (r - l) / 2;
    if (m == l || m == r) break;
    const auto fm = f(m);
    if (!fm) return Sonderfall(m, fl0, fr0);
    if (*fm == 0) {
      l = r = m;
      fl = fr = 0;
      break;
    }
    if (Gegensinnig(fl, *fm)) {
      r = m;
      fr = *fm;
    } else {
      l = m;
      fl = *fm;
    }
  }
  const Real m = std::fabs(fl) <= std::fabs(fr) ? l : r;
  const Real fm = std::min(std::fabs(fl), std::fabs(fr));
  const Real groesse = std::max<Real>({1, std::fabs(fl0), std::fabs(fr0)});
  if (fm <= 1e-6L) {
    const Real steigung = Fsteigung(term_, m);
    const std::string text = Nullstellenformat(m) + BruchZusatz(m) + "|0" + ";" + SteigungsText(steigung) + ")" +
                             " Tangente: " + TangentenText(steigung, m, 0);
    if (!Schonda(nullen, m, text)) Einfuegen(nullen, {'N', m, 0, text, {}});
  } else if (fm > 1e6L * groesse) {
    // Values beyond every sampled one at the end of the halving: the sign changes at a pole.
    const std::string text = Nullstellenformat(m) + "|?; Sonderfall: Pol?)";
    Symmetrie(m);
    if (!Schonda(nullen, m, text)) Einfuegen(nullen, {'P', m, NAN, text, {}});
  }
  // Otherwise a jump: not a zero.
}

void DiskussionsSuche::BeruehrpunktMelden(Real x) {
  const std::string text = "N(" + FormatFloat("0.######", x) + "|0)";
  for (const DiskussionsPunkt& p : nullen)
    if (p.art == 'B' && std::fabs(p.x - x) < s_ / 2) return;
  Einfuegen(nullen, {'B', x, 0, text, {}});
  Symmetrie(x);
}

// A sign change of the estimate d on [l, r] that is a root, not a jump: at a jump (or a
// pole) the estimate changes sign through huge values and stays huge at the found point.
// Near a pole the stencil's far point alone can turn its sign: the finer estimate, whose
// points stay away from the pole, must change sign across the root too.
template <class D, class F>
std::optional<Real> Vorzeichenwurzel(D&& d, F&& fein, Real h, Real l, Real r, Real dl, Real dr, Real rauschen) {
  if (!Gegensinnig(dl, dr) || std::fabs(dl) <= rauschen || std::fabs(dr) <= rauschen) return std::nullopt;
  const auto x = Nullstelle(d, l, r, dl, dr);
  if (!x) return std::nullopt;
  const auto dx = d(*x);
  if (!dx || std::fabs(*dx) > 0.01L * std::max(std::fabs(dl), std::fabs(dr))) return std::nullopt;
  const auto links = fein(*x - h), rechts = fein(*x + h);
  if (!links || !rechts || !Gegensinnig(*links, *rechts)) return std::nullopt;
  return x;
}

// The roots of the estimate d in the window [l, r] with centre c, each with the sign of d to
// its left. Both halves: equal samples at the ends of a window can hide a pair of roots. A
// root on the centre itself leaves the estimate there at 0: then the whole window.
struct Fensterwurzel {
  Real x;
  bool linksPositiv;
};
template <class D, class F>
std::vector<Fensterwurzel> FensterWurzeln(D&& d, F&& fein, Real h, const Real enden[3], const Real werte[3],
                                          Real rauschen) {
  const bool mitte = std::fabs(werte[1]) > rauschen;
  const Real e[3] = {enden[0], mitte ? enden[1] : enden[2], enden[2]};
  const Real w[3] = {werte[0], mitte ? werte[1] : werte[2], werte[2]};
  std::vector<Fensterwurzel> r;
  for (int i = 0; i < (mitte ? 2 : 1); ++i)
    if (const auto x = Vorzeichenwurzel(d, fein, h, e[i], e[i + 1], w[i], w[i + 1], rauschen))
      r.push_back({*x, w[i] > 0});
  return r;
}

struct DiskussionsSuche::Ableitungsnullen {
  std::vector<Fensterwurzel> wurzeln;
  Real fl, fr, groesse;
};

template <int Ordnung>
std::optional<DiskussionsSuche::Ableitungsnullen> DiskussionsSuche::AbleitungsNullen(Real l, Real c, Real r) {
  const Real h = Stencilschritt(c, Ordnung == 1 ? 1e-3L : 1e-2L);
  auto schaetzung = [&](Real t, Real schritt) {
    if constexpr (Ordnung == 1)
      return Ableitung1(t, schritt);
    else
      return Ableitung2(t, schritt);
  };
  auto d = [&](Real t) { return schaetzung(t, h); };
  auto fein = [&](Real t) { return schaetzung(t, h / 4); };
  const auto dl = d(l), dc = d(c), dr = d(r);
  const auto fl = f(l), fr = f(r);
  if (!dl || !dc || !dr || !fl || !fr) return std::nullopt;
  // Rounding noise of the estimate: a flat piece must not change sign by chance.
  const Real groesse = std::max<Real>({1, std::fabs(*fl), std::fabs(*fr)});
  const Real rauschen = 1e-15L * groesse / (Ordnung == 1 ? h : h * h);
  const Real enden[3] = {l, c, r}, ableitungen[3] = {*dl, *dc, *dr};
  return Ableitungsnullen{FensterWurzeln(d, fein, h, enden, ableitungen, rauschen), *fl, *fr, groesse};
}

void DiskussionsSuche::ExtremumSuchen(Real l, Real c, Real r) {
  const auto n = AbleitungsNullen<1>(l, c, r);
  if (!n) return;
  const Real fl = n->fl, fr = n->fr, groesse = n->groesse;
  for (const Fensterwurzel& w : n->wurzeln) {
    const Real x = w.x;
    const auto y = f(x);
    if (!y || std::fabs(*y) > Wertgrenze) {
      Symmetrie(x);
      continue;
    }
    const bool hoch = w.linksPositiv;
    // A genuine extremum lies above (below) both window ends.
    const Real toleranz = 1e-12L * groesse;
    if (hoch ? (*y < std::max(fl, fr) - toleranz) : (*y > std::min(fl, fr) + toleranz)) continue;
    const std::string text =
        std::string(hoch ? "H(" : "T(") + FormatFloat("0.######", x) + "|" + FormatFloat("0.#####", *y) + ")";
    Symmetrie(x);
    if (std::fabs(*y) <= 1e-13L * groesse) BeruehrpunktMelden(x);
    if (!Schonda(waagrecht, x, text)) Einfuegen(waagrecht, {hoch ? 'H' : 'T', x, *y, text, {}});
  }
}

void DiskussionsSuche::WendeText(Real x) {
  Symmetrie(x);
  const auto y = f(x);
  if (!y || std::fabs(*y) > Wertgrenze) return;
  const Real m = Fsteigung(term_, x);
  const std::string text = "W(" + FormatFloat("0.####", x) + "|" + FormatFloat("0.####", *y) + ";" +
                           FormatFloat("0.####", m) + ")" + " Tangente: " + TangentenText(m, x, *y);
  if (Schonda(wende, x, text)) return;
  Einfuegen(wende, {'W', x, *y, text, {}});
  // A saddle point: horizontal tangent without a sign change of f'.
  if (std::fabs(m) <= 1e-12L * std::max<Real>(1, std::fabs(*y)) && !Schonda(waagrecht, x, text))
    Einfuegen(waagrecht, {'W', x, *y, text, {}});
}

void DiskussionsSuche::WendepunktSuchen(Real l, Real c, Real r) {
  if (const auto n = AbleitungsNullen<2>(l, c, r))
    for (const Fensterwurzel& w : n->wurzeln) WendeText(w.x);
}

void DiskussionsSuche::PolVorzeichen(Real e, Real st, int n, long& budget) {
  if (--budget < 0) return;
  auto a = f(e);
  if (!a) return Symmetrie(e);
  auto b = f(e + st);
  if (!b) return Symmetrie(e + st);
  if ((*a > 0 && *b > 0) || (*a < 0 && *b < 0)) return;
  if (n < 0) return Symmetrie(e);
  st /= 2;
  auto m = f(e + st);
  if (!m) return Symmetrie(e + st);
  if ((*a < 0 && 0 < *m) || (*a > 0 && 0 > *m)) return PolVorzeichen(e, st, n - 1, budget);
  PolVorzeichen(e + st, st, n - 1, budget);
}

void DiskussionsSuche::PolMonotonie(Real e, Real st, int n, long& budget) {
  if (budget <= 0) return;
  if (n < 0) return Symmetrie(e);
  budget -= 4;
  auto f0 = f(e);
  if (!f0) return Symmetrie(e);
  auto f1 = f(e + st / 3);
  if (!f1) return Symmetrie(e + st);
  auto f2 = f(e + 2 * st / 3);
  if (!f2) return Symmetrie(e + st / 2);
  auto f3 = f(e + st);
  if (!f3) return Symmetrie(e + st / 2);
  const Real a = *f1 - *f0, b = *f2 - *f1, c = *f3 - *f2;
  // Equal differences (a constant piece included) are monotone: nothing to locate.
  if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return;
  for (int k = 0; k < 3; ++k) PolMonotonie(e + k * st / 3, st / 3, n - 1, budget);
}

void DiskussionsSuche::PolSuche(Real e) {
  // The search only feeds the symmetry test, which speaks once.
  if (!symmetrie.empty()) return;
  long budget = PolBudget;
  PolVorzeichen(e, s_, 20, budget);
  budget = PolBudget;
  PolMonotonie(e, s_, 20, budget);
}
