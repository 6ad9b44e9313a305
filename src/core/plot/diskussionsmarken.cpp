#include "plot/diskussionsmarken.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "plot/kurvenverfolgung.h"
#include "plot/massstab.h"

namespace {

std::string NameAusText(const DiskussionsPunkt& p, const std::vector<std::string>& zeilen) {
  if (!p.name.empty()) return p.name;
  for (const std::string& z : zeilen) {
    const size_t stelle = p.text.empty() ? std::string::npos : z.find(p.text);
    if (stelle == std::string::npos) continue;
    const size_t klammer = z.find('(');
    if (klammer != std::string::npos && klammer > 0 && klammer <= stelle + 1) return z.substr(0, klammer);
  }
  return std::string(1, p.art);
}

}  // namespace

std::vector<Diskussionsmarke> DiskussionsmarkenAus(const DiskussionsErgebnis& ergebnis, const std::string& termzeile) {
  std::vector<Diskussionsmarke> marken;
  const Kurvenzeile k = KurvenzeileLesen(termzeile);
  TermZustand& tz = termZustand();
  const std::string vorher = tz.Parameterliste();
  if (k.setztParameter) tz.ParameterlisteSetzen(k.parameterliste);
  for (const DiskussionsPunkt& p : ergebnis.punkte) {
    // The discussion's own value: machine code declines some exact points (0^3 at x = 0).
    const std::optional<Real> y = std::isfinite(p.y) ? std::optional<Real>(p.y) : StillerWert(k.term, p.x);
    if (!y) continue;
    const std::string name = NameAusText(p, ergebnis.zeilen);
    // The same point found twice (a zero that is also an inflection point keeps both names).
    const bool doppelt = std::any_of(marken.begin(), marken.end(), [&](const Diskussionsmarke& m) {
      return m.name == name && m.x == p.x;
    });
    if (!doppelt) marken.push_back({p.x, *y, name});
  }
  if (k.setztParameter) tz.ParameterlisteSetzen(vorher);
  return marken;
}

void MarkenUebernehmen(SchaubildEinstellungen& s, std::vector<Diskussionsmarke> marken, const std::string& ETerm) {
  s.Marken = std::move(marken);
  s.MarkenTerm = Getrimmt(ETerm);
}

bool MarkenGelten(const SchaubildEingabe& e, const SchaubildEinstellungen& s) {
  return s.MarkenZeigen && !s.Marken.empty() && Getrimmt(e.ETerm) == s.MarkenTerm;
}

void DiskussionsmarkenZeichnen(Leinwand& lw, const Zeichenziel& ziel, const SchaubildEingabe& e,
                               const SchaubildEinstellungen& s) {
  if (!MarkenGelten(e, s)) return;
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  const int v = s.Verkleinerung < 1 ? 1 : s.Verkleinerung;
  // Sizes follow the target: 5 pixels on a 1600 pixel screen, as much on paper.
  const int r = std::max(3, ziel.W / 320 / v);
  // In the colour of the discussed curve, as the renderer chose it.
  const Farbe farbe = Kurvenfarbe(e.ETerm, Kurvennummer(e.Liste, e.ETerm), false, FarbwahlFuer(ziel, s));
  lw.stift = {farbe, std::max(1, s.Dicke), Stiftart::Durchgezogen};
  lw.pinsel.art = Pinselart::Leer;
  lw.schrift.farbe = farbe;
  lw.schrift.fett = true;
  lw.schrift.groesse = 12;
  // Points that fall on one spot (a zero that is also an inflection point) share one ring and
  // one label, "N2, W", instead of printing their names over each other.
  struct Stelle {
    int x, y;
    std::string namen;
  };
  std::vector<Stelle> stellen;
  for (const Diskussionsmarke& mk : s.Marken) {
    const int x = PixelX(Bildrahmen(ziel.W, ziel.H), m.XCm(mk.x), v) + ziel.xVersatz,
              y = PixelY(Bildrahmen(ziel.W, ziel.H), m.YCm(mk.y), v);
    if (x < -r || y < -r || x > 3 * ziel.W / 2 + ziel.xVersatz + r || y > ziel.H + r) continue;
    auto gleich = std::find_if(stellen.begin(), stellen.end(),
                               [&](const Stelle& st) { return std::abs(st.x - x) <= r && std::abs(st.y - y) <= r; });
    if (gleich != stellen.end())
      gleich->namen += ", " + mk.name;
    else
      stellen.push_back({x, y, mk.name});
  }
  for (const Stelle& st : stellen) {
    lw.Ellipse(st.x - r, st.y - r, st.x + r, st.y + r);
    lw.Text(st.x + r + 2, st.y - 3 * r - 12, st.namen);
  }
}
