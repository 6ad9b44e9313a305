/*
 * Walks from a to b in steps of s and watches the value, its first difference and its second
 * difference for sign changes. Each change starts a search in Lauf that narrows the step until a
 * zero, extremum or inflection point is pinned down; undefined or large values lead to the pole
 * search and the symmetry test. Lauf carries the term, the result texts, the points and the
 * evaluation count through the whole walk. Diskutieren has to split off the parameters before the
 * first evaluation and joins the texts into lines at the end.
 */
#include "plot/diskussion.h"

#include <algorithm>
#include <cmath>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/parameter.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "engine/zahltext.h"

namespace {

constexpr long MaxSchritte = 1000000;
// Each pole search stops after this many evaluations: a constant piece would otherwise
// split into thirds 3^20 times.
constexpr long PolBudget = 10000;
// Fifty halvings divide a step by about 1.1e15, so a grid distance of 0.2 ends near 1.8e-16, below
// the smallest limit Grenze returns.
constexpr int Tiefe = 50;

// Position limits grow with |x| so that halving can still reach them for large abscissae.
Real Grenze(Real x) { return 1e-15L * std::max<Real>(1, std::fabs(x)); }

std::string Nullstellenformat(Real x) { return FormatFloat("0.##############", x); }

// "x^2 [-1;3]" becomes "x^2". A term without a bracket comes back untouched, outer blanks
// included.
std::string OhneIntervall(const std::string& term) {
  const size_t k = term.find('[');
  if (k == std::string::npos) return term;
  std::string t = term.substr(0, k);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  return t;
}

class Lauf {
public:
  explicit Lauf(std::string term) : term_(std::move(term)) {}

  std::optional<Real> f(Real x) {
    // Counts evaluations made through f only; Fsteigung calls the engine directly and does not
    // show up here.
    ++auswertungen;
    return Fwert(term_, x);
  }

  // Entries are stored with a leading line break. Waagrecht and Wende also serve as the record of
  // what was already reported: a new result is looked up in them before it is appended.
  std::string Nullstellen, Waagrecht, Wende, Symmetrietext;
  std::vector<DiskussionsPunkt> punkte;
  long auswertungen = 0;
  Real s = 0;

  // The refinements stop once neighbouring values agree, which leaves the position some 1e-8
  // off; a bisection on the sign of f' (or f'') near the found point makes it exact to ~1e-12.
  Real Nachschaerfen(Real c, int ordnung) {
    const Real d = 1e-4L * std::max<Real>(1, std::fabs(c));
    // Only the sign of the difference is used, so it is never divided by the step. The second
    // derivative gets a wider step because its differences are smaller and drown in rounding
    // sooner.
    auto zeichen = [&](Real x) -> std::optional<Real> {
      if (ordnung == 1) {
        const Real h = 1e-6L * std::max<Real>(1, std::fabs(x));
        auto r = f(x + h), l = f(x - h);
        if (!r || !l) return std::nullopt;
        return *r - *l;
      }
      const Real h = 1e-5L * std::max<Real>(1, std::fabs(x));
      auto r = f(x + h), m = f(x), l = f(x - h);
      if (!r || !m || !l) return std::nullopt;
      return (*r - *m) - (*m - *l);
    };
    Real lo = c - d, hi = c + d;
    auto zl = zeichen(lo), zh = zeichen(hi);
    // Bisection needs strictly opposite signs at the two ends. Without them, or with an undefined
    // end, the rough position c is returned as it came.
    if (!zl || !zh || (*zl < 0) == (*zh < 0) || *zl == 0 || *zh == 0) return c;
    // For c = 2 the bracket is 4e-4 wide and the limit 2e-15, which takes 38 halvings; the cap of
    // 80 only guards against a bracket that stops shrinking.
    for (int i = 0; i < 80 && hi - lo > Grenze(c); ++i) {
      const Real m = (lo + hi) / 2;
      auto zm = zeichen(m);
      if (!zm) return c;
      if (*zm == 0) return m;
      if ((*zm < 0) == (*zl < 0)) lo = m; else hi = m;
    }
    return (lo + hi) / 2;
  }

  // Compares twelve pairs left and right of x, starting at distance 1 + s; for s = 0.2 they lie
  // 1.2 to 3.4 away. Ten matches are enough, so one or two undefined pairs do no harm. The first
  // symmetry found is kept and later calls return at once.
  void Symmetrie(Real x, bool ausSuche = true) {
    if (!Symmetrietext.empty()) return;
    int gleich = 0;
    for (int j = 1; j <= 12; ++j) {
      auto l = f(x - 1 - j * s), r = f(x + 1 + j * s);
      if (l && r && std::fabs(*l - *r) < 1e-6L) ++gleich;
    }
    if (gleich >= 10) {
      Symmetrietext = "Achsensymmetrisch zu x = " + FormatFloat("0.######", x) + "(lokal)";
      return;
    }
    // A centre of point symmetry may itself be undefined, as for 1/x at 0. The mean of the two
    // neighbours then stands in: with s = 0.2 that is (5 - 5) / 2 = 0.
    Real yc;
    if (auto y = f(x)) {
      yc = *y;
    } else {
      auto a = f(x + s), b = f(x - s);
      yc = (a.value_or(0) + b.value_or(0)) / 2;
    }
    int punkt = 0;
    for (int j = 1; j <= 12; ++j) {
      auto l = f(x - 1 - j * s), r = f(x + 1 + j * s);
      if (l && r && std::fabs(*l + *r - 2 * yc) < 1e-4L) ++punkt;
    }
    if (punkt >= 10) {
      Symmetrietext = "Punktymmetrisch zu S(" + FormatFloat("0.####", x) + "|" + FormatFloat("0.####", yc) + ")" +
                      "(lokal)";
      return;
    }
    if (!ausSuche) return;
    // A slightly inexact centre can spoil the comparisons, so a fraction within 0.001 of x gets
    // one more try. Passing false keeps that second call from trying again.
    Real z = 0, n = 1;
    if (Kettenbruch(z, n, 0.001L, x) && n != 0) {
      const Real b = z / n;
      if (std::fabs(b - x) <= 0.001L && b != x) Symmetrie(b, false);
    }
  }

  // Bisects [c, e] and returns the text after "N1(", which the caller puts in front. An empty text
  // means no zero. gefunden is set only for a confirmed zero, not for the special cases marked
  // with "?".
  std::string NullSuche(Real c, Real e, int n, Real& gefunden) {
    const Real m = (c + e) / 2;
    if (n < 0) return Nullstellenformat(m) + "|?; Sonderfall: Lücke oder Pol?))"_cp;
    if (std::fabs(e - c) < Grenze(m)) {
      auto y = f(m);
      // A jump also changes sign but leaves no small value behind. For x/5 - int(x/5) - 1/2 the
      // search closes in on x = 5, where the values are near 0.5 and -0.5, and nothing is
      // reported.
      if (!y || std::fabs(*y) > 1e-6L) return "";
      gefunden = m;
      return Nullstellenformat(m) + BruchZusatz(m) + "|0" + ";" + GemischtText(Fsteigung(term_, m)) + ")" +
             " Tangente: " + TangentenText(Fsteigung(term_, m), m, 0);
    }
    auto fc = f(c), fm = f(m);
    if (!fc && !fm) return "";  // nothing defined on either side: no zero to speak of
    // With one side undefined, the size of the other decides: above 1 it is called a pole,
    // otherwise a gap. The undefined side enters as 0 and so cannot tip the choice.
    if (!fc || !fm) {
      const bool gross = std::fabs(fc.value_or(0)) > 1 || std::fabs(fm.value_or(0)) > 1;
      return Nullstellenformat(m) + "|?; Sonderfall: " + (gross ? "Pol?)" : "Lücke?)"_cp);
    }
    // An exact zero at the midpoint or the left end would otherwise be halved away to the right.
    if (*fm == 0) return NullSuche(m, m, n - 1, gefunden);
    if (*fc == 0 || (*fc < 0 && *fm > 0) || (*fc > 0 && *fm < 0)) return NullSuche(c, m, n - 1, gefunden);
    // The right half is taken without testing e, relying on the sign change the caller saw over
    // the whole interval.
    return NullSuche(m, e, n - 1, gefunden);
  }

  // Looks for a change of direction among the values at c - st, c - st/2, c and c + st/2, moves c
  // to the middle of it and goes on with half the step. If neither comparison shows one, it moves
  // right. Undefined values, values above 10000 and jumps above 20 end the search without a
  // result.
  std::string ExtremSuche(Real st, Real c, int n, Real& gefunden) {
    // Far below the nominal depth only a numerically stuck refinement remains.
    if (n < -200) return "";
    std::string h = FormatFloat("0.######", c) + "|";
    auto e = f(c);
    if (!e || std::fabs(*e) > 10000) {
      Symmetrie(c);
      return "";
    }
    h += FormatFloat("0.#####", *e);
    // A zero that only touches the axis, as in (x-2)^2, has no sign change for NullSuche to
    // follow, so it is recorded here when the extremum lies on the axis. Later refinement steps
    // pass the same spot again, hence the lookup before adding.
    if (std::fabs(*e) < 1e-15L) {
      const std::string z = "N(" + FormatFloat("0.######", c) + "|0)";
      if (Nullstellen.find(z) == std::string::npos) {
        Nullstellen += "\r\n" + z;
        punkte.push_back({'N', c, z});
      }
      Symmetrie(c);
    }
    auto f1 = f(c - st);
    if (!f1) return "";
    // Compares the value at c with one further left: lower means a minimum, higher a maximum,
    // equal a flat piece without a result. Diskutieren takes the first letter of the text as the
    // kind of the point.
    auto ergebnis = [&](Real vergleich) -> std::string {
      Symmetrie(c);
      if (*e == vergleich) return "";
      const Real x = Nachschaerfen(c, 1);
      auto y = f(x);
      if (!y) return "";
      gefunden = x;
      return (*e < vergleich ? "T(" : "H(") + FormatFloat("0.######", x) + "|" + FormatFloat("0.#####", *y) + ")";
    };
    if (std::fabs(st) < Grenze(c)) return ergebnis(*f1);
    st /= 2;
    auto g = f(c - st);
    if (!g || std::fabs(*g) > 10000) return "";
    if (std::fabs(*g - *f1) > 20 || std::fabs(*e - *g) > 20) return "";
    // Once neighbouring values agree this closely, further halving would compare rounding noise;
    // Nachschaerfen takes over from here.
    if (std::fabs(*e - *g) < 1e-15L) return ergebnis(*f1);
    if (Wechsel(*g - *f1, *e - *g)) return ExtremSuche(st, c - st, n - 1, gefunden);
    auto h2 = f(c + st);
    if (!h2 || std::fabs(*h2) > 10000 || std::fabs(*h2 - *e) > 20) return "";
    if (Wechsel(*e - *g, *h2 - *e)) return ExtremSuche(st, c, n - 1, gefunden);
    return ExtremSuche(st, c + st, n - 1, gefunden);
  }

  std::string WendeText(Real x, Real& gefunden) {
    x = Nachschaerfen(x, 2);
    std::string t = "W(" + FormatFloat("0.####", x) + "|";
    Symmetrie(x);
    auto y = f(x);
    if (!y) return "";
    t += FormatFloat("0.####", *y) + ";";
    const Real m = Fsteigung(term_, x);
    t += FormatFloat("0.####", m) + ")" + " Tangente: " + TangentenText(m, x, *y);
    // An inflection point with slope 0 also has a horizontal tangent, such as x^3 at 0, so it is
    // listed in both texts.
    if (std::fabs(m) < 1e-15L && Waagrecht.find(t) == std::string::npos) Waagrecht += "\r\n" + t;
    gefunden = x;
    return t;
  }

  // Samples seven points from c - 2*st to c + st at half the step, the same stretch the caller's
  // four grid values span. For c = 1 and st = 0.2 they run from 0.6 to 1.2. The search continues
  // where the second difference first changes sign.
  std::string WendeSuche(Real st, Real c, int n, Real& gefunden) {
    if (n < 0) return "";
    if (std::fabs(st) < Grenze(c)) return WendeText(c, gefunden);
    const Real h = st / 2;
    Real w[7];
    // Entries of w below this count are valid. d2(i) reads w[i + 1], so wert(i + 1) has to succeed
    // before it.
    int bekannt = 0;
    // Values are taken only as far as the walk gets.
    auto wert = [&](int i) -> bool {
      while (bekannt <= i) {
        auto v = f(c + (bekannt - 4) * h);
        if (!v || std::fabs(*v) > 10000) return false;
        if (bekannt > 0 && std::fabs(*v - w[bekannt - 1]) > 20) return false;
        w[bekannt++] = *v;
      }
      return true;
    };
    auto d2 = [&](int i) { return (w[i + 1] - w[i]) - (w[i] - w[i - 1]); };
    if (!wert(2)) return "";
    Real vorher = d2(1);
    if (std::fabs(vorher) < 1e-15L) return WendeText(c - 3 * h, gefunden);
    for (int i = 2; i <= 5; ++i) {
      if (!wert(i + 1)) return "";
      const Real d = d2(i);
      const Real stelle = c + (i - 4) * h;
      if (std::fabs(d) < 1e-15L) return WendeText(stelle, gefunden);
      // If no earlier position showed the change, it is taken to lie between c and c + h, and
      // centring on c keeps both in the next, narrower window.
      if (i == 5 || Wechsel(vorher, d)) return WendeSuche(h, i == 5 ? c : stelle, n - 1, gefunden);
      vorher = d;
    }
    return "";
  }

  // Follows a sign change in [e, e + st] by halving. An undefined point, or the place where the
  // depth runs out, is taken as the pole and tested for symmetry; equal signs at both ends stop
  // the search.
  void PolVorzeichen(Real e, Real st, int n, long& budget) {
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

  // Finds poles without a sign change, like that of 1/x^2, by the reversal of direction around
  // them. Unless the three thirds run the same way, each third is searched in turn, all drawing on
  // one budget.
  void PolMonotonie(Real e, Real st, int n, long& budget) {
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

  void PolSuche(Real e) {
    // The budget is renewed between the two searches so that the first cannot starve the second.
    // Neither returns anything; what they find reaches the result only through Symmetrietext.
    long budget = PolBudget;
    PolVorzeichen(e, s, 20, budget);
    budget = PolBudget;
    PolMonotonie(e, s, 20, budget);
  }

private:
  std::string term_;
};

}  // namespace

std::optional<Real> Fwert(const std::string& term, Real x) {
  TermZustand& z = termZustand();
  // The engine reports errors through shared state, so a message left from an earlier call would
  // make a valid point look undefined.
  z.LetzterFehler.clear();
  const Real y = TermWert(term, x);
  if (!z.LetzterFehler.empty() || !std::isfinite(y)) return std::nullopt;
  return y;
}

// Does not look at engine errors; the callers here check beforehand that f(x) itself is defined.
Real Fsteigung(const std::string& term, Real x) {
  const Real h = 1e-12L * std::max<Real>(1, std::fabs(x));
  const Real r = x + h, l = x - h;
  return (TermWert(term, r) - TermWert(term, l)) / (r - l);
}

// A 0 counts as a change against any number, so flat pieces and undefined values stored as 0 also
// start a search, which then has to rule them out.
bool Wechsel(Real a, Real b) { return (a <= 0 && 0 <= b) || (b <= 0 && 0 <= a); }

// The intercept is y - m*x: m = 2 at (1, 5) gives "y=2*x+3", and at (3, 1) it gives "y=2*x-5".
std::string TangentenText(Real m, Real x, Real y) {
  std::string n = FormatFloat("0.###", y - m * x);
  if (n.empty() || n[0] != '-') n = "+" + n;
  return "y=" + FormatFloat("0.###", m) + "*x" + n;
}

DiskussionsErgebnis Diskutieren(const std::string& termzeile, const std::string& von, const std::string& bis,
                                const std::string& abstand, const std::function<bool()>& weiter) {
  DiskussionsErgebnis erg;
  std::string term;
  TermUndParameter(OhneIntervall(termzeile), term);
  term = OhneIntervall(term);
  const Real a = WertOderNull(von), b = WertOderNull(bis), s = WertOderNull(abstand);
  // The negated comparison also catches NaN. The other two tests refuse a distance lost in
  // rounding, with which x would never advance.
  if (!(s > 0) || a + s == a || b + s == b) {
    erg.fehler = "Der Abstand der Nullstellen muss größer als 0 sein (und groß genug, dass x + Abstand "
                 "sich von x unterscheidet)."_cp;
    return erg;
  }
  if (b > a && (b - a) / s > MaxSchritte) {
    erg.fehler = "Zu viele Schritte: (Bis - Von) / Abstand darf höchstens 1000000 sein."_cp;
    return erg;
  }
  Lauf l(term);
  l.s = s;
  auto null = [](std::optional<Real> v) { return v.value_or(0); };
  // Two points left of a supply the first and second difference, so a change right at the start of
  // the interval is noticed. Undefined values leave the differences at 0.
  const auto fa = l.f(a), fa1 = l.f(a - s), fa2 = l.f(a - 2 * s);
  Real y0 = null(fa);
  bool y0definiert = fa.has_value();
  Real d1 = fa && fa1 ? *fa - *fa1 : 0;
  Real d2 = fa && fa1 && fa2 ? d1 - (*fa1 - *fa2) : 0;
  int k = 0;
  Real x = a;
  // The last step may reach past b: from 0 to 1 with distance 0.3 it ends at 1.2. With b <= a the
  // loop does not run and the result reports that nothing was found.
  while (x < b) {
    if (weiter && !weiter()) {
      erg.abgebrochen = true;
      erg.auswertungen = l.auswertungen;
      return erg;
    }
    const Real e = x + s;
    auto yw = l.f(e);
    Real y = 0;
    if (yw) {
      y = *yw;
    } else {
      l.Symmetrie(e);
    }
    // A large value hints at a pole nearby, so the stretch from e to e + s is searched as well.
    if (std::fabs(y) > 8) l.PolSuche(e);
    const Real p = y - y0, q = p - d1;
    if (Wechsel(p, d1)) {
      Real g = 0;
      const std::string r = l.ExtremSuche(s, x, Tiefe, g);
      if (!r.empty() && l.Waagrecht.find(r) == std::string::npos) {
        l.Waagrecht += "\r\n" + r;
        l.punkte.push_back({r[0], g, r});
      }
    }
    if (Wechsel(q, d2)) {
      Real g = 0;
      const std::string r = l.WendeSuche(s, x, Tiefe, g);
      if (!r.empty() && l.Wende.find(r) == std::string::npos) {
        l.Wende += "\r\n" + r;
        l.punkte.push_back({'W', g, r});
      }
    }
    d1 = p;
    d2 = q;
    // Undefined values are stored as 0. Without the second condition, two of them in a row, as for
    // ln(x) left of 0, would pass for a zero.
    if (Wechsel(y0, y) && (y0definiert || yw)) {
      Real g = 0;
      const std::string r = l.NullSuche(x, e, Tiefe, g);
      if (!r.empty()) {
        ++k;
        l.Nullstellen += "\r\nN" + std::to_string(k) + "(" + r;
        // Suspected gaps and poles take a number in the text but give no point.
        if (r.find('?') == std::string::npos) l.punkte.push_back({'N', g, r});
      }
    }
    x = e;
    y0 = y;
    y0definiert = yw.has_value();
  }
  std::string text = "f(x)=" + termzeile + "\r" + "Intervall [" + PlattformText(a) + ";" + PlattformText(b) + "]";
  text += "\r\n";
  if (!l.Nullstellen.empty())
    text += "Nullstellen (f(x)=0 und VZW von f):" + l.Nullstellen;
  else
    text += "Keine Nullstelle mit Vorzeichenwechsel von f gefunden.";
  text += "\r\n";
  if (!l.Waagrecht.empty())
    text += "Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):" + l.Waagrecht;
  else
    text += "Keine Punkte mit f'(x)=0 und Vorzeichenwechsel von f' gefunden";
  // A longer list of inflection points is dropped from the text together with its heading; the
  // points themselves stay in erg.punkte.
  if (l.Wende.size() < 400) {
    text += "\r\n";
    if (!l.Wende.empty())
      text += "Wendepunkte (f''(x)=0 und VZW von f''):" + l.Wende;
    else
      text += "Keine Punkte mit f''(x)=0 und Vorzeichenwechsel von f'' gefunden";
  }
  if (!l.Symmetrietext.empty()) text += "\r\n" + l.Symmetrietext;
  erg.zeilen = ZeilenTeilen(text);
  erg.punkte = std::move(l.punkte);
  erg.auswertungen = l.auswertungen;
  return erg;
}
