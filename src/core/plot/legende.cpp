/*
 * Builds the legend in two steps: Legendeneintraege turns the drawing order into texts with
 * colours, and LegendeZeichnen lays them out in one box. Every measure of the box derives from the
 * letter height, so a change there scales it all. The canvas's pen, brush and font are saved first
 * and restored last, because later drawing relies on them.
 */
#include "plot/legende.h"

#include <algorithm>
#include <cmath>

#include "engine/texthilfen.h"
#include "plot/massstab.h"

namespace {

// "(term)'" for a derivative: the interval and the parameters stay behind the bracket.
std::string Ableitungstext(const std::string& text) {
  // npos is the largest size_t, so min picks whichever mark comes first and stays npos when both
  // are missing. "x^2 [0;3]" is cut at 4 and becomes "(x^2)' [0;3]".
  size_t ende = std::min(text.find("  "), text.find('['));
  if (ende == std::string::npos) ende = text.size();
  std::string term = text.substr(0, ende);
  while (!term.empty() && term.back() == ' ') term.pop_back();
  return "(" + term + ")'" + (ende < text.size() ? " " + Getrimmt(text.substr(ende)) : std::string());
}

}  // namespace

std::vector<Legendeneintrag> Legendeneintraege(const SchaubildEingabe& e, const Zeichenziel& ziel,
                                               const SchaubildEinstellungen& s) {
  std::vector<Legendeneintrag> r;
  const Farbwahl w = FarbwahlFuer(ziel, s);
  for (const Zeichenschritt& z : Zeichenfolge(e)) {
    if (ZeilenartBestimmen(z.zeile) != Zeilenart::Kurve) continue;
    std::string wort;
    // The colour word is removed only from the text; Kurvenfarbe below still needs the full line.
    const std::string text = Getrimmt(FarbangabeAbtrennen(z.zeile, wort));
    if (text.empty()) continue;
    r.push_back({z.ableitung ? Ableitungstext(text) : text,
                 Kurvenfarbe(z.zeile, Kurvennummer(e.Liste, z.zeile), z.ableitung, w)});
  }
  return r;
}

void LegendeZeichnen(Leinwand& lw, const Zeichenziel& ziel, const SchaubildEinstellungen& s,
                     const std::vector<Legendeneintrag>& eintraege) {
  if (eintraege.empty()) return;
  const Stift stift = lw.stift;
  const Pinsel pinsel = lw.pinsel;
  const Schrift schrift = lw.schrift;

  const int verkleinerung = s.Verkleinerung < 1 ? 1 : s.Verkleinerung;
  // Letters a quarter of a centimetre high, so the box has the same size on the paper as on
  // the screen; a canvas cannot measure text, so widths are estimated generously.
  const Real proCm = Bildrahmen(ziel.W, ziel.H).ProCm() / verkleinerung;
  // At 100 pixels per cm the letters are 28 high, giving rand 14, probe 56 and zeile 42; ten
  // characters then make a box 14 + 56 + 14 + 173 + 14 = 271 wide.
  const int hoehe = std::max(10, static_cast<int>(std::lround(static_cast<double>(proCm) * 0.28)));
  const int rand = hoehe / 2, probe = 2 * hoehe, zeile = hoehe * 3 / 2;
  size_t zeichen = 0;
  for (const Legendeneintrag& l : eintraege) zeichen = std::max(zeichen, l.text.size());
  const int breite = rand + probe + rand + static_cast<int>(zeichen) * hoehe * 62 / 100 + rand;
  const int rechts = ziel.W / verkleinerung + ziel.xVersatz - rand;
  // Below the graph window's close button in the top right corner.
  const int links = std::max(ziel.xVersatz, rechts - breite), oben = hoehe + rand;
  const int unten = oben + rand + static_cast<int>(eintraege.size()) * zeile;

  const bool dunkel = ziel.hintergrund == farben::Schwarz;
  lw.pinsel = {ziel.hintergrund, Pinselart::Voll};
  lw.stift = {dunkel ? farben::Weiss : farben::Schwarz, 1, Stiftart::Durchgezogen};
  lw.Rechteck(links, oben, rechts, unten);
  // A pixelhoehe above 0 overrides the 10 points.
  lw.schrift = Schrift{10, farben::Schwarz, false, hoehe};
  for (size_t i = 0; i < eintraege.size(); ++i) {
    const Legendeneintrag& l = eintraege[i];
    const int y = oben + rand + static_cast<int>(i) * zeile;
    lw.stift = {l.farbe, std::max(2, s.Dicke), Stiftart::Durchgezogen};
    lw.Linie(links + rand, y + hoehe / 2 + 1, links + rand + probe, y + hoehe / 2 + 1);
    lw.schrift.farbe = l.farbe;
    lw.Text(links + rand + probe + rand, y, l.text);
  }

  lw.stift = stift;
  lw.pinsel = pinsel;
  lw.schrift = schrift;
}
