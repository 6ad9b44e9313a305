/*
 * Turns the positions of two marker windows into a capture rectangle clipped to the screen, and
 * computes where the markers start out around the centred control window. It is arithmetic on
 * coordinates without shared state.
 */
#include "aufnahmebereich.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int Rueckweg = 100;

// Window coordinates far off the screen must not overflow: the end is kept within
// 0..INT_MAX (below 0 the rectangle is empty anyway), so width and height can be subtracted.
int Ende(int anfang, int laenge) {
  const long long e = static_cast<long long>(anfang) + laenge;
  return static_cast<int>(std::clamp<long long>(e, 0, std::numeric_limits<int>::max()));
}

// Raising the value first keeps the subtraction from falling below INT_MIN.
int Zurueck(int ort) { return std::max(ort, std::numeric_limits<int>::min() + Rueckweg) - Rueckweg; }

}  // namespace

Aufnahmebereich AufnahmebereichBestimmen(const Fensterrechteck& linksOben, const Fensterrechteck& rechtsUnten,
                                         int bildschirmBreite, int bildschirmHoehe) {
  Aufnahmebereich b;
  b.links = std::max(linksOben.links, 0);
  b.oben = std::max(linksOben.oben, 0);
  b.rechts = Ende(rechtsUnten.links, rechtsUnten.breite);
  b.unten = Ende(rechtsUnten.oben, rechtsUnten.hoehe);
  b.markeLinks = rechtsUnten.links;
  b.markeOben = rechtsUnten.oben;
  // On a screen 1920 wide, a marker at 1850 with width 120 ends at 1970: rechts becomes 1920 and
  // the marker goes to 1750. An end exactly at 1920 changes nothing.
  if (b.rechts > bildschirmBreite) {
    b.rechts = bildschirmBreite;
    b.markeLinks = Zurueck(b.markeLinks);
    b.markeVerschoben = true;
  }
  if (b.unten > bildschirmHoehe) {
    b.unten = bildschirmHoehe;
    b.markeOben = Zurueck(b.markeOben);
    b.markeVerschoben = true;
  }
  return b;
}

Markenplatz MarkierungenPlatzieren(int bildschirmBreite, int bildschirmHoehe, int steuerBreite, int steuerHoehe) {
  Markenplatz p;
  p.steuerLinks = (bildschirmBreite - steuerBreite) / 2;
  p.steuerOben = (bildschirmHoehe - steuerHoehe) / 2;
  p.linksObenX = p.steuerLinks - 100;
  p.linksObenY = p.steuerOben - 100;
  p.rechtsUntenX = p.steuerLinks + 200;
  p.rechtsUntenY = p.steuerOben + 100;
  return p;
}
