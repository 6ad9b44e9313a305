#include "plot/achsenzahlen.h"

#include <algorithm>
#include <cmath>

#include "engine/zahltext.h"

namespace {

// Decimals of the axis numbers: two as long as they tell neighbouring ticks (a cm apart) apart
// to a tenth of their distance; zoomed in further, as many as that takes, so every number is
// the value where it stands.
int Achsenstellen(Real einheit) {
  const Real abstand = 1 / std::fabs(einheit);  // units per cm
  int stellen = 2;
  for (Real faktor = 10; stellen < 15 && abstand * faktor < 1 - 1e-9L; faktor *= 10) ++stellen;
  return stellen;
}

Real Achsenwert(Real w, int stellen) {
  Real faktor = 100;
  for (int i = 2; i < stellen; ++i) faktor *= 10;
  return std::nearbyint(w * faktor) / faktor;
}

// Whether the digits of two numbers meet: digits fill the line's height but for about a sixth
// above (the room of accents) and below (of descenders).
bool Ueberdecken(const Achsenzahl& a, const Achsenzahl& b) {
  const int ra = a.hoehe / 6, rb = b.hoehe / 6;
  return a.x < b.x + b.breite && b.x < a.x + a.breite && a.y + ra < b.y + b.hoehe - rb && b.y + rb < a.y + a.hoehe - ra;
}

// The whole cm nearest to a position, kept in a sane range.
long NaechsterZentimeter(Real cm) {
  if (!std::isfinite(cm)) return 0;
  return static_cast<long>(std::nearbyint(std::clamp<Real>(cm, -1e9L, 1e9L)));
}

// Shows every k-th number of a row, counted from number `anker` (the one at the origin's
// tick), with the smallest k of 1, 2, 5, 10, 20, ... that keeps each shown number clear of
// the next: where numbers are wider than a centimetre they thin out evenly, never overlap.
template <class Frei>
void Ausduennen(std::vector<Achsenzahl>& zahlen, long anker, Frei frei) {
  const long n = static_cast<long>(zahlen.size());
  auto dabei = [&](long i, long k) { return ((i - anker) % k + k) % k == 0; };
  long k = 1;
  for (int stufe = 1;; ++stufe) {
    bool passt = true;
    long vorige = -1;
    for (long i = 0; i < n && passt; ++i) {
      if (!dabei(i, k)) continue;
      passt = vorige < 0 || frei(zahlen[static_cast<size_t>(vorige)], zahlen[static_cast<size_t>(i)]);
      vorige = i;
    }
    if (passt || k >= n) break;
    k = (stufe % 3 == 0 ? 1 : stufe % 3 == 1 ? 2 : 5) * static_cast<long>(std::pow(10, stufe / 3));
  }
  for (long i = 0; i < n; ++i) zahlen[static_cast<size_t>(i)].gezeigt = dabei(i, k);
}

}  // namespace

Achsenzahlen AchsenzahlenLegen(Leinwand& lw, const Massstab& m, int ersterX, const std::vector<int>& xLagen, int yAchse,
                               int ersterY, const std::vector<int>& yLagen, int xAchse) {
  Achsenzahlen r;
  const int hoehe = lw.TextHoehe();
  const int stellenX = Achsenstellen(m.LEx);
  for (size_t k = 0; k < xLagen.size(); ++k) {
    const std::string t = ZahlTextKurz(Achsenwert((ersterX + static_cast<int>(k) - m.ox) / m.LEx, stellenX));
    r.x.push_back({xLagen[k], yAchse, lw.TextBreite(t), hoehe, t});
  }
  const int stellenY = Achsenstellen(m.LEy);
  for (size_t k = 0; k < yLagen.size(); ++k) {
    const std::string t = ZahlTextKurz(Achsenwert((ersterY + static_cast<int>(k) - m.oy) / m.LEy, stellenY));
    r.y.push_back({xAchse + 8, yLagen[k] - 11, lw.TextBreite(t), hoehe, t});
  }

  // The screen shows W of the picture's 3W/2.
  const int leinwandBreite = lw.Breite(), leinwandHoehe = lw.Hoehe();
  auto sichtbar = [&](const Achsenzahl& z) {
    return z.x < leinwandBreite && z.x + z.breite > 0 && z.y < leinwandHoehe && z.y + z.hoehe > 0;
  };
  Ausduennen(r.x, NaechsterZentimeter(m.ox) - ersterX, [&](const Achsenzahl& z, const Achsenzahl& weiter) {
    // A quarter line apart, long numbers a fifth of their width: "-7,84" and "-7,09" must not
    // read as one run of digits.
    const int luft = std::max({2, hoehe / 4, z.breite / 5});
    return !sichtbar(z) || !sichtbar(weiter) || weiter.x - z.x >= z.breite + luft;
  });
  Ausduennen(r.y, NaechsterZentimeter(m.oy) - ersterY, [&](const Achsenzahl& z, const Achsenzahl& weiter) {
    // The line's own leading keeps stacked numbers apart.
    return !sichtbar(z) || !sichtbar(weiter) || z.y - weiter.y >= z.hoehe;
  });
  for (size_t k = 0; k < r.y.size(); ++k) {
    Achsenzahl& z = r.y[k];
    // The number on the x-axis would name the origin, which the x-axis numbers do; one that
    // meets an x-axis number (near the origin) gives way to it.
    if (static_cast<Real>(ersterY + static_cast<int>(k)) == m.oy) z.gezeigt = false;
    for (const Achsenzahl& x : r.x)
      if (z.gezeigt && x.gezeigt && Ueberdecken(z, x)) z.gezeigt = false;
  }
  return r;
}
