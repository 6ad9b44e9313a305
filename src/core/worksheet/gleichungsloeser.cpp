#include "gleichungsloeser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "blatttermwert.h"
#include "blattzustand.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "blattziel.h"
#include "termsuche.h"

namespace {

// Takes the sheet's reports for the solver while it evaluates: a point whose evaluation
// reported a fault is undefined, and nothing may land in a sheet's columns meanwhile.
class FehlerFang {
public:
  FehlerFang() = default;
  FehlerFang(const FehlerFang&) = delete;
  FehlerFang& operator=(const FehlerFang&) = delete;
  bool gemeldet = false;

private:
  const Blattziel ziel_{nullptr, nullptr, [this](const std::string&) { gemeldet = true; }};
  BlattzielAktiv aktiv_{ziel_};
};

// Value of one side at x; false when undefined.
bool SeitenWert(FehlerFang& fang, const std::string& seite, Real& wert) {
  try {
    wert = BlattTermWert(seite);
  } catch (const MathFehler&) {
    return false;
  } catch (const BlattAufwandFehler&) {
    return false;
  }
  return !fang.gemeldet && std::isfinite(wert);
}

class Lauf {
public:
  Lauf(std::string l, std::string r, std::vector<std::string>& memo) : L(std::move(l)), R(std::move(r)), memo_(memo) {}

  // F(x) = L(x) - R(x); false when undefined.
  bool F(Real x, Real& wert) {
    fang_.gemeldet = false;
    BlattVariableSetzen("x", x);
    Real l, r;
    if (!SeitenWert(fang_, L, l) || !SeitenWert(fang_, R, r)) return false;
    wert = l - r;
    return std::isfinite(wert);
  }
  // F where defined, else NaN: every comparison with it is false.
  Real Fn(Real x) {
    Real w;
    return F(x, w) ? w : NAN;
  }

  // F(u) = c and F(w) differ in sign.
  void Bisektion(Real u, Real w, Real c) {
    if (std::fabs(c) < maxFehler()) return Hinzufuegen(u, "");
    for (int i = 0; i < 101 && std::fabs(u - w) >= 1e-20L; ++i) {
      Real m = static_cast<double>((u + w) / 2);
      Real e;
      // An undefined midpoint (a pole hit exactly) counts to u's side: the search then
      // closes in on it from the defined side instead of losing the sign.
      if (!F(m, e)) {
        u = m;
      } else if (Wechsel(e, c)) {
        w = m;
      } else {
        u = m;
        c = e;
      }
    }
    Hinzufuegen((u + w) / 2, "");
  }

  // Golden-section search for a maximum (or minimum) of F on [lo, hi] = [x - 2s, x]; an
  // extremum at height zero is a touching point and thus a solution. The search ends at a
  // width far below the printed digits, so each grid step costs a bounded number of values.
  void Extremum(Real lo, Real hi, bool maximum) {
    const std::string art = maximum ? Max : Min;
    const Real mitte = Fn((lo + hi) / 2);
    if (std::fabs(mitte) < maxFehler()) return Hinzufuegen(Gerundet((lo + hi) / 2), art);
    // Larger is better: NaN (undefined) never is.
    auto g = [&](Real x) { return maximum ? Fn(x) : -Fn(x); };
    const Real goldenerSchnitt = (std::sqrt(Real(5)) - 1) / 2;
    const Real gl = g(lo), gm = maximum ? mitte : -mitte, gh = g(hi);
    Real a = lo, b = hi;
    Real c = b - goldenerSchnitt * (b - a), d = a + goldenerSchnitt * (b - a);
    Real gc = g(c), gd = g(d);
    const Real breite = 1e-11L * std::max({Real(1), std::fabs(lo), std::fabs(hi)});
    for (int i = 0; i < 200 && b - a > breite; ++i) {
      if (gc >= gd) {
        b = d;
        d = c;
        gd = gc;
        c = b - goldenerSchnitt * (b - a);
        gc = g(c);
      } else {
        a = c;
        c = d;
        gc = gd;
        d = a + goldenerSchnitt * (b - a);
        gd = g(d);
      }
    }
    const Real x = (a + b) / 2;
    const Real c0 = Fn(x), gx = maximum ? c0 : -c0;
    if (!(std::fabs(c0) <= 2000)) return;
    // An extremum lies inside the window and above (below) its three grid values; a search
    // that ran into a pole or a jump ends at an edge or below them.
    const Real toleranz = 1e-12L * std::max({Real(1), std::fabs(gl), std::fabs(gm), std::fabs(gh)});
    if (!(gx >= gl - toleranz && gx >= gm - toleranz && gx >= gh - toleranz)) return;
    if (x - lo <= 2 * breite || hi - x <= 2 * breite) return;
    if (std::fabs(c0) < maxFehler()) return Hinzufuegen(Gerundet(x), art);
    if (std::fabs(Fn(x)) >= 100) return;
    memo_.push_back((maximum ? "  Max. " : "  Min. ") + FormatFloat("0.#####", c0) + " bei " +
                    FormatFloat("0.######", x));
  }

  static constexpr const char* Max = "   (Maximum)";
  static constexpr const char* Min = "   (Minimum)";

  static bool Wechsel(Real g, Real d) { return (d <= 0 && 0 < g) || (d >= 0 && 0 > g); }

  std::vector<std::string> loesungen;
  bool zuViele = false;

private:
  static Real maxFehler() { return blattZustand().maxFehler; }
  // Touching points are good to about 1e-9 only; rounding lets the closed-form search
  // see 2 instead of 1,9999999995.
  static Real Gerundet(Real x) { return std::round(x * 1e9L) / 1e9L; }

public:
  void Hinzufuegen(Real x, const std::string& art) {
    // A touching point on the grid is seen by the zero bookkeeping and by the extremum search.
    for (Real y : stellen_)
      if (std::fabs(x - y) <= 1e-8L * std::max<Real>(1, std::fabs(x))) return;
    stellen_.push_back(x);
    if (static_cast<int>(loesungen.size()) >= GleichungsHoechstLoesungen) {
      zuViele = true;
      return;
    }
    bool verdaechtig = true;
    fang_.gemeldet = false;
    BlattVariableSetzen("x", x);
    Real l, r;
    if (SeitenWert(fang_, L, l) && SeitenWert(fang_, R, r))
      verdaechtig = std::fabs(l - r) > 1e-10L * std::max({Real(1), std::fabs(l), std::fabs(r)});
    const Real mf = maxFehler();
    std::string text;
    Real ganz = std::fabs(x) + mf;
    if (ganz - std::floor(ganz) < 2 * mf) {
      text = FormatFloat("0", std::round(x));
    } else {
      text = TermZumWert(x, blattZustand().gemischt);
      text = text.substr(0, text.find('='));
      if (text.empty()) text = FormatFloat("0.####################", x);
    }
    // Two blanks make the warning a comment, so the sheet can still compute the line.
    if (verdaechtig) text += "  Bitte überprüfen, das Nachbarwerte übermäßig groß!"_cp;
    loesungen.push_back(text + art);
  }

private:

  std::string L, R;
  std::vector<Real> stellen_;
  std::vector<std::string>& memo_;
  FehlerFang fang_;
};

bool Lesen(std::string& feld, Real vorgabe, const std::string& vorgabeText, Real& wert) {
  if (TextZuReal(feld, wert) && std::isfinite(wert)) return true;
  feld = vorgabeText;
  wert = vorgabe;
  return false;
}

}  // namespace

std::string GleichungsStandardSchritt() { return std::string("0") + Dezimalzeichen() + "1"; }

std::pair<std::string, std::string> GleichungTeilen(Gleichungsloeser& g) {
  const auto p = g.gleichung.find('=');
  if (p != std::string::npos) return {Getrimmt(g.gleichung.substr(0, p)), Getrimmt(g.gleichung.substr(p + 1))};
  std::string l = Getrimmt(g.gleichung);
  g.gleichung = l + " = 0";
  return {l, "0"};
}

bool GleichungsIntervall(Gleichungsloeser& g, Real& a, Real& b, Real& s, std::string& meldung) {
  Lesen(g.minimum, -20, "-20", a);
  Lesen(g.maximum, 20, "20", b);
  Lesen(g.schritt, 0.1L, GleichungsStandardSchritt(), s);
  if (!(s > 0)) {
    meldung = "Die Schrittweite muss größer als 0 sein."_cp;
    return false;
  }
  if (!(a < b)) {
    meldung = "Das Minimum für x muss kleiner als das Maximum sein."_cp;
    return false;
  }
  if (!((b - a) / s <= GleichungsHoechstSchritte)) {
    meldung = "Zu viele Schritte (höchstens 1000000): Bitte die Schrittweite vergrößern!"_cp;
    return false;
  }
  // Far from 0 a step below the spacing of the numbers vanishes in x + s, and the scan
  // would stand still.
  const Real rand = std::max(std::fabs(a), std::fabs(b)) + s;
  if (s < std::nextafter(rand, std::numeric_limits<Real>::infinity()) - rand) {
    meldung = "Die Schrittweite ist für dieses Intervall zu klein: Bitte die Schrittweite vergrößern!"_cp;
    return false;
  }
  return true;
}

Loeserlauf GleichungLoesen(Gleichungsloeser& g, std::vector<std::string>& ziel, const std::function<bool()>& weiter) {
  g.bemerkungen.clear();
  if (g.gleichung.find('x') == std::string::npos) {
    g.gleichung = "x^2-5*x+6=0";
    oberflaeche().Meldung("In der Gleichung muss x vorkommen");
    return Loeserlauf::Abgelehnt;
  }
  auto [L, R] = GleichungTeilen(g);
  Real a, b, s;
  std::string meldung;
  if (!GleichungsIntervall(g, a, b, s, meldung)) {
    oberflaeche().Meldung(meldung);
    return Loeserlauf::Abgelehnt;
  }
  Lauf lauf(L, R, g.bemerkungen);
  const Real mf = blattZustand().maxFehler;
  Real x = a, d = 0;
  while (!lauf.F(x, d) && x <= b) {
    if (weiter && !weiter()) return Loeserlauf::Abgebrochen;
    x += s;
  }
  if (x > b) {
    ziel.push_back("  " + g.gleichung + " hat die Lösungen:"_cp);
    g.bemerkungen.push_back("Keine Lösung gefunden."_cp);
    return Loeserlauf::Fertig;
  }
  // +1 rising, -1 falling; equal neighbours keep the direction, so a flat difference is no
  // turn and a tie at a vertex between two grid points is not one either.
  int richtung = lauf.Fn(x + s) > d ? 1 : -1;
  bool alleNull = std::fabs(d) < mf;
  int definiert = 1;
  // Grid points where F is zero already, and the last value that was not: whether such a
  // point is a crossing or a touching point shows only at the next non-zero value.
  std::vector<Real> nullen;
  Real dz = 0;
  if (alleNull)
    nullen.push_back(x);
  else
    dz = d;
  while (x < b) {
    // Bisection starts at the last defined point, not at x - s, which may be undefined.
    const Real vorher = x;
    Real gw = 0;
    bool da = false;
    while (!da) {
      if (weiter && !weiter()) return Loeserlauf::Abgebrochen;
      x += s;
      da = lauf.F(x, gw);
      // A run of undefined points must not carry the scan past the interval.
      if (!da && x >= b) break;
    }
    if (!da) break;
    ++definiert;
    const bool null = std::fabs(gw) < mf;
    alleNull = alleNull && null;
    if (null) {
      nullen.push_back(x);
    } else if (!nullen.empty()) {
      // One isolated zero between values of equal sign touches the axis.
      const bool beruehrt = nullen.size() == 1 && dz != 0 && !Lauf::Wechsel(gw, dz);
      for (Real n : nullen) lauf.Hinzufuegen(n, beruehrt ? (gw < 0 ? Lauf::Max : Lauf::Min) : "");
      nullen.clear();
    } else if (Lauf::Wechsel(gw, d)) {
      lauf.Bisektion(vorher, x, d);
    }
    // A turn of direction, also where a neighbour is an exact zero.
    if (richtung > 0 && gw < d)
      lauf.Extremum(x - 2 * s, x, true);
    else if (richtung < 0 && gw > d)
      lauf.Extremum(x - 2 * s, x, false);
    if (gw != d) richtung = gw > d ? 1 : -1;
    d = gw;
    if (!null) dz = gw;
    if (lauf.zuViele) break;
  }
  if (alleNull && definiert > 1) {
    g.bemerkungen.push_back("Die Gleichung ist für alle x erfüllt."_cp);
    return Loeserlauf::Fertig;
  }
  for (Real n : nullen) lauf.Hinzufuegen(n, "");
  if (lauf.zuViele) g.bemerkungen.push_back("Mehr als 100 Lösungen: Die Suche endet hier."_cp);
  ziel.push_back("  " + g.gleichung + " hat die Lösungen:"_cp);
  const auto& l = lauf.loesungen;
  if (l.empty()) {
    g.bemerkungen.push_back("Keine Lösung gefunden."_cp);
  } else if (l.size() == 1) {
    ziel.push_back("x=" + l.front());
    g.bemerkungen.push_back("Eine Lösung x gefunden. Siehe Rechenblatt!"_cp);
  } else {
    for (size_t i = 0; i < l.size(); ++i) ziel.push_back("x" + std::to_string(i + 1) + "=" + l[i]);
    g.bemerkungen.push_back(std::to_string(l.size()) + " Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!"_cp);
  }
  return Loeserlauf::Fertig;
}

std::vector<std::pair<Real, Real>> SeitenPunkte(const std::string& seite, Real a, Real b, Real s) {
  std::vector<std::pair<Real, Real>> punkte;
  FehlerFang fang;
  for (long k = 0;; ++k) {
    const Real x = a + static_cast<Real>(k) * s;
    fang.gemeldet = false;
    BlattVariableSetzen("x", x);
    Real y;
    if (SeitenWert(fang, seite, y)) punkte.emplace_back(x, y);
    if (x >= b) break;
  }
  return punkte;
}

void GleichungsloeserNurX() {
  Real x = 0;
  BlattVariableSuchen("x", x);
  BlattVariablenLeeren();
  BlattVariableSetzen("x", x);
}

GleichungsBeispiel GleichungsBeispielNr(int n) {
  const std::string sep(1, Dezimalzeichen());
  GleichungsBeispiel b;
  switch (n) {
    case 1:
      b.gleichung = "1/x = x/(1-x)";
      b.schaubild = true;
      break;
    case 2:
      b.gleichung = "(x^2-5)^2-24=0";
      b.schaubild = true;
      break;
    case 3:
      b.blatt = {"a=2", "b=-1", "c=-6", "d=3"};
      b.gleichung = "a*x^3+b*x^2+c*x+d=0";
      break;
    case 4:
      b.schritt = "0" + sep + "01";
      b.gleichung = "x^4-3x^3-x^2+8x-4 = 0";
      b.minimum = "-2";
      b.maximum = "4";
      b.schaubild = true;
      b.blattRechnen = true;
      break;
    case 5:
      b.schritt = "0" + sep + "001";
      b.minimum = "-1";
      b.maximum = "3";
      b.gleichung = "(x^2-4x+4)*(x-2" + sep + "01) = 0";
      b.schaubild = true;
      b.blattRechnen = true;
      b.hinweis = "Hinweis:Bei diesem konstruierten Beispiel ist es notwendig, die Schrittweite auf 0,001 "
                  "verfeinern!\r\nsiehe x1=2 und x2=2,01";
      break;
    default:
      break;
  }
  return b;
}
