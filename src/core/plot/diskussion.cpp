/*
 * Samples a term on an even grid over an interval and turns the signs of the values and of their
 * differences into zeros, extrema and inflection points plus the memo text. Diskutieren drives
 * this: Gitter supplies samples as they are needed, a single pass compares the latest points, and
 * each suspicion goes to DiskussionsSuche, whose collected results are read back at the end. Fwert
 * works through the shared termZustand() and clears LetzterFehler first, so an error noted earlier
 * is gone afterwards. The slope functions stand apart from the scan and need f at four points
 * around x.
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
#include "plot/diskussionssuche.h"

namespace {

// Compared while the quotient is still a Real, before it is cast to long; it also bounds what
// Gitter has to store.
constexpr long MaxSchritte = 1000000;

// Drops everything from the first '[' on and trims the rest: "x^2 [0;1]" gives "x^2". Without a
// bracket the text comes back unchanged, blanks included.
std::string OhneIntervall(const std::string& term) {
  const size_t k = term.find('[');
  if (k == std::string::npos) return term;
  std::string t = term.substr(0, k);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  return t;
}

// The scan grid a + k*s, k = -2..n, sampled in blocks through the batch entry of the engine
// as the scan reaches them. Computed from a, not accumulated: a zero on a grid point stays
// on it.
class Gitter {
public:
  Gitter(const std::string& term, Real a, Real s, long n) : term_(term), a_(a), s_(s), n_(n) {}

  Real x(long k) const { return a_ + static_cast<Real>(k) * s_; }
  // Ask this before using y(k): y answers 0 for an undefined point, which would otherwise pass for
  // a zero.
  bool da(long k) {
    Fuellen(k);
    return da_[static_cast<size_t>(k + 2)];
  }
  Real y(long k) {
    Fuellen(k);
    return y_[static_cast<size_t>(k + 2)];
  }
  long auswertungen = 0;

private:
  // Appends blocks of up to 1024 points until index k + 2 exists; the shift by 2 puts k = -2 at
  // index 0. k must not exceed n_: beyond it a block has no points left and the loop would not
  // end.
  void Fuellen(long k) {
    while (static_cast<long>(y_.size()) <= k + 2) {
      const long von = static_cast<long>(y_.size()) - 2;
      const long bis = std::min(n_, von + 1023);
      const size_t m = static_cast<size_t>(bis - von + 1);
      std::vector<Real> xs(m), ys(m);
      for (size_t i = 0; i < m; ++i) xs[i] = x(von + static_cast<long>(i));
      for (size_t i = 0; i < m;) {
        // The batch call returns how many leading points it handled. The point it stopped at goes
        // through Fwert alone, then the batch resumes behind it, so values are stored in grid
        // order.
        const size_t vorab = TermWerteVorab(term_, xs.data() + i, ys.data() + i, m - i);
        for (size_t j = i; j < i + vorab; ++j) Ablegen(ys[j], std::isfinite(ys[j]));
        i += vorab;
        if (i < m) {
          const auto v = Fwert(term_, xs[i]);
          Ablegen(v.value_or(0), v.has_value());
          ++i;
        }
      }
      auswertungen += static_cast<long>(m);
    }
  }
  void Ablegen(Real y, bool da) {
    y_.push_back(da ? y : 0);
    da_.push_back(da);
  }

  // Only a reference: the string must outlive the grid.
  const std::string& term_;
  Real a_, s_;
  long n_;
  std::vector<Real> y_;
  std::vector<char> da_;
};

// Sign of a grid value; values at rounding-noise level next to their neighbours count as 0,
// so a double zero whose sample rounds to -1e-19 is not read as two sign changes.
int Vorzeichen(Gitter& g, long k, long n) {
  const Real y = g.y(k);
  if (y == 0) return 0;
  // The smaller magnitude of the defined neighbours; -1 means there is none, and then the plain
  // sign counts. For y = -1e-19 between two values of 0.04 the limit is 1e-14 * max(1, 0.04) =
  // 1e-14, so the result is 0.
  Real nachbar = -1;
  for (long j : {k - 1, k + 1})
    if (j >= -2 && j <= n && g.da(j)) nachbar = nachbar < 0 ? std::fabs(g.y(j)) : std::min(nachbar, std::fabs(g.y(j)));
  if (nachbar >= 0 && std::fabs(y) <= 1e-14L * std::max<Real>(1, nachbar)) return 0;
  return y > 0 ? 1 : -1;
}

}  // namespace

std::optional<Real> Fwert(const std::string& term, Real x) {
  TermZustand& z = termZustand();
  z.LetzterFehler.clear();
  const Real y = TermWert(term, x);
  if (!z.LetzterFehler.empty() || !std::isfinite(y)) return std::nullopt;
  return y;
}

// Gives 2^-17 (about 7.6e-6) for |x| <= 1 and 2^-7 for x = 1000.
Real Steigungsschritt(Real x) { return std::ldexp(Real(1), std::ilogb(1e-5L * std::max<Real>(1, std::fabs(x)))); }

Real SteigungAusWerten(const Real werte[4], Real h) {
  // Five-point formula whose error shrinks with h^4. Check with f(x) = x: 8 * 2h - 4h = 12h, so m
  // = 1.
  const Real m = (8 * (werte[2] - werte[1]) - (werte[3] - werte[0])) / (12 * h);
  if (!std::isfinite(m) || m == 0) return m;
  // m = 2.5 has ziffer 0 and is rounded at the eleventh decimal. For extremely small m the power
  // overflows, gerundet is not finite and m is returned unrounded.
  const int ziffer = static_cast<int>(std::floor(std::log10(std::fabs(m))));
  const Real stelle = std::pow(Real(10), Real(11 - ziffer));
  const Real gerundet = std::round(m * stelle) / stelle;
  return std::isfinite(gerundet) ? gerundet : m;
}

Real Fsteigung(const std::string& term, Real x) {
  const Real h = Steigungsschritt(x);
  const Real werte[4] = {TermWert(term, x - 2 * h), TermWert(term, x - h), TermWert(term, x + h),
                         TermWert(term, x + 2 * h)};
  return SteigungAusWerten(werte, h);
}

std::string SteigungsText(Real m) {
  const std::string bruch = BruchOderGemischt(true, 1e-15L, m);
  return bruch.empty() ? AllgemeinText(m, 12) : bruch;
}

// Zero belongs to both sides, so 0 and 3 pass as well; a NaN never does.
bool Wechsel(Real a, Real b) { return (a <= 0 && 0 <= b) || (b <= 0 && 0 <= a); }

std::string TangentenText(Real m, Real x, Real y) {
  // The intercept: slope 2 through (1|5) gives 5 - 2 * 1 = 3, hence "y=2*x+3".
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
  // Written as !(s > 0) so that NaN is refused too. The two sums catch a step that rounding
  // swallows at either end, such as 1e-30 at a = 5, where grid points would coincide.
  if (!(s > 0) || a + s == a || b + s == b) {
    erg.fehler = "Der Abstand der Nullstellen muss größer als 0 sein (und groß genug, dass x + Abstand "
                 "sich von x unterscheidet)."_cp;
    return erg;
  }
  if (b > a && (b - a) / s > MaxSchritte) {
    erg.fehler = "Zu viele Schritte: (Bis - Von) / Abstand darf höchstens 1000000 sein."_cp;
    return erg;
  }
  // Steps x_k -> x_k+1 for k = 0..n-1 reach the first grid point at or beyond b; one more
  // point lets an extremum or a zero on b itself show.
  long n = 0;
  if (b > a) {
    // Rounding can put the quotient off by one, so n is corrected with the formula the grid itself
    // uses. For a = 0, b = 1, s = 0.3 it is ceil(3.33) = 4, confirmed by 0.9 < 1 <= 1.2.
    n = static_cast<long>(std::ceil((b - a) / s));
    while (n > 1 && a + static_cast<Real>(n - 1) * s >= b) --n;
    while (a + static_cast<Real>(n) * s < b) ++n;
  }
  DiskussionsSuche l(term, s);
  l.von = a;
  l.bis = b;
  Gitter g(term, a, s, n + 1);
  // Zeros: the last grid point of nonzero sign, and what lies between it and the current one.
  long letzter = -3;
  // Counts of samples since letzter that read as 0 or were undefined. nullpunkt is the first of
  // those zeros, exakt tells whether all of them are exactly 0.
  int nullen = 0, luecken = 0;
  long nullpunkt = 0;
  bool exakt = true;
  // The round with k = -1 only enters grid point 0 into the zero search. The difference tests
  // start at k = 0 and reach back to points -1 and -2, left of a.
  for (long k = -1; k <= n; ++k) {
    const long e = k + 1;
    if (k >= 0) {
      if (k < n && weiter && !weiter()) {
        erg.abgebrochen = true;
        erg.auswertungen = g.auswertungen + l.auswertungen;
        return erg;
      }
      if (!g.da(e)) {
        // Symmetry is tested where f is undefined, once at each end of an undefined stretch.
        if (g.da(k) || (e + 1 <= n + 1 && g.da(e + 1))) l.Symmetrie(g.x(e));
      } else if (std::fabs(g.y(e)) > 8) {
        l.PolSuche(g.x(e));
      }
      if (g.da(k - 1) && g.da(k) && g.da(e)) {
        // The last two differences: values 1, 2, 1.5 give d1 = 1 and p = -0.5, so a maximum is
        // suspected between x(k - 1) and x(e).
        const Real p = g.y(e) - g.y(k), d1 = g.y(k) - g.y(k - 1);
        if (Wechsel(p, d1) && !l.waagrechtVoll) l.ExtremumSuchen(g.x(k - 1), g.x(k), g.x(e));
        if (g.da(k - 2)) {
          // Second differences centred on k and k - 1. A change between them is searched around
          // their midpoint, x(k) - s / 2. On a straight line both are mere rounding residue, which
          // rauschen holds back.
          const Real q = p - d1, d2 = d1 - (g.y(k - 1) - g.y(k - 2));
          const Real rauschen =
              1e-15L * std::max<Real>({1, std::fabs(g.y(k - 1)), std::fabs(g.y(k)), std::fabs(g.y(e))});
          if (Wechsel(q, d2) && std::max(std::fabs(q), std::fabs(d2)) > rauschen && l.wendeLaenge < 400)
            l.WendepunktSuchen(g.x(k - 1) - s / 2, g.x(k) - s / 2, g.x(k) + s / 2);
        }
      }
    }
    if (!g.da(e)) {
      ++luecken;
      continue;
    }
    const int v = Vorzeichen(g, e, n + 1);
    if (v == 0) {
      if (nullen++ == 0) nullpunkt = e;
      exakt = exakt && g.y(e) == 0;
      continue;
    }
    if (letzter >= -2 && !l.nullenVoll) {
      const int vl = g.y(letzter) > 0 ? 1 : -1;
      const Real xl = g.x(letzter), xe = g.x(e), yl = g.y(letzter), ye = g.y(e);
      // Signs +, 0, + mean a touching zero; +, - or +, 0, - a sign change. A single undefined
      // sample between opposite signs is followed up too, as with 1/x sampled at 0; longer gaps
      // are not.
      if (luecken == 0 && nullen == 1 && vl == v) {
        l.BeruehrpunktMelden(g.x(nullpunkt));
      } else if (vl != v && ((luecken == 0 && (nullen <= 1 || !exakt)) || (luecken == 1 && nullen == 0))) {
        // A stretch where f is exactly 0 (int(x) on [0;1)) holds no single zero.
        l.VorzeichenwechselKlaeren(xl, xe, yl, ye);
      }
    }
    letzter = e;
    nullen = luecken = 0;
    exakt = true;
  }
  std::string nullText, waagrechtText, wendeText;
  const std::string mehr = "\r\nMehr als " + std::to_string(DiskussionsSuche::HoechstPunkte) +
                           " Punkte: Die weiteren sind nicht aufgeführt."_cp;
  int nummer = 0;
  for (DiskussionsPunkt& p : l.nullen) {
    // Must precede the copy into erg.punkte, because the name is later cut from this text at its
    // first bracket.
    if (p.art != 'B') p.text = "N" + std::to_string(++nummer) + "(" + p.text;
    nullText += "\r\n" + p.text;
    erg.punkte.push_back(p);
  }
  if (l.nullenVoll) nullText += mehr;
  for (const DiskussionsPunkt& p : l.waagrecht) {
    waagrechtText += "\r\n" + p.text;
    // 'W' entries are listed in this memo section only; inflection points join the result from
    // l.wende.
    if (p.art != 'W') erg.punkte.push_back(p);
  }
  if (l.waagrechtVoll) waagrechtText += mehr;
  for (const DiskussionsPunkt& p : l.wende) wendeText += "\r\n" + p.text;
  // What the memo leaves out is no point of the result either.
  if (wendeText.size() < 400) erg.punkte.insert(erg.punkte.end(), l.wende.begin(), l.wende.end());
  for (DiskussionsPunkt& p : erg.punkte) p.name = p.text.substr(0, p.text.find('('));
  // Stable, so at equal x the entries of l.nullen stay ahead of l.waagrecht, and these ahead of
  // l.wende.
  std::stable_sort(erg.punkte.begin(), erg.punkte.end(),
                   [](const DiskussionsPunkt& u, const DiskussionsPunkt& v) { return u.x < v.x; });
  std::string text = "f(x)=" + termzeile + "\r" + "Intervall [" + PlattformText(a) + ";" + PlattformText(b) + "]";
  text += "\r\n";
  if (!nullText.empty())
    text += "Nullstellen (f(x)=0 und VZW von f):" + nullText;
  else
    text += "Keine Nullstelle mit Vorzeichenwechsel von f gefunden.";
  text += "\r\n";
  if (!waagrechtText.empty())
    text += "Punkte mit waagrechter Tangente (f'(x)=0 und VZW von f'):" + waagrechtText;
  else
    text += "Keine Punkte mit f'(x)=0 und Vorzeichenwechsel von f' gefunden";
  if (wendeText.size() < 400) {
    text += "\r\n";
    if (!wendeText.empty())
      text += "Wendepunkte (f''(x)=0 und VZW von f''):" + wendeText;
    else
      text += "Keine Punkte mit f''(x)=0 und Vorzeichenwechsel von f'' gefunden";
  }
  if (!l.symmetrie.empty()) text += "\r\n" + l.symmetrie;
  erg.zeilen = ZeilenTeilen(text);
  erg.auswertungen = g.auswertungen + l.auswertungen;
  return erg;
}
