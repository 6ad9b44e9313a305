/*
 * Paints the 3D scene and carries out the commands that act on it. Zeichne3D normalises the view,
 * derives the axis lengths from the frame, then paints background, status text, grids, axes and
 * script lines in that order, storing each returned line back into the script. The other functions
 * work on a Zeichnung3D: the drawing ones pass its script and view to Zeichne3D, while the two
 * example functions only change the script and show hints.
 */
#include "draw3d/zeichne3d.h"

#include <cmath>

#include "draw3d/projektion.h"
#include "draw3d/skript3d.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"

namespace {

// round() to even, kept within what a loop count may be.
long long Einheiten(Real v) {
  // Has to come first: NaN fails both comparisons below and would reach the cast, which is
  // undefined for it.
  if (!std::isfinite(v)) return 0;
  const Real r = std::nearbyint(v);
  if (r > 1e15L) return 1000000000000000LL;
  if (r < -1e15L) return -1000000000000000LL;
  return static_cast<long long>(r);
}

Farbe Gitterfarbe(Farbe grund, Farbe gerade, long long i) { return i % 2 == 0 ? grund + gerade : grund; }

// Each call of paar walks along one axis and draws, at every step, one line in each of the two
// planes that contain this axis.
void Gitter(Raumzeichner& z, long long m, long long p, long long q, long long waagrecht) {
  using namespace farben3d;
  const Punkt3 e1{1, 0, 0}, e2{0, 1, 0}, e3{0, 0, 1};
  const Real mr = static_cast<Real>(m), pr = static_cast<Real>(p), qr = static_cast<Real>(q);
  // Both families of one loop are drawn in turn, so the loop runs over the union of what
  // either can show.
  const auto paar = [&](const Punkt3& a1, const Punkt3& b1, const Punkt3& a2, const Punkt3& b2, const Punkt3& d,
                        long long bis, Farbe f1, Farbe g1, Farbe f2, Farbe g2) {
    long long von1 = 1, bis1 = bis, s1, von2 = 1, bis2 = bis, s2;
    z.Sichtbar(a1, b1, d, von1, bis1, s1);
    z.Sichtbar(a2, b2, d, von2, bis2, s2);
    const bool leer1 = von1 > bis1, leer2 = von2 > bis2;
    if (leer1 && leer2) return;
    // An empty range must stay out of the minimum and maximum: 1 to 0 beside 40 to 50 would
    // otherwise start the loop at 1.
    const long long von = leer1 ? von2 : leer2 ? von1 : std::min(von1, von2);
    const long long ende = leer1 ? bis2 : leer2 ? bis1 : std::max(bis1, bis2);
    // Both families share one counter, so the coarser step is taken for both.
    const long long schritt = std::max(s1, s2);
    for (long long i = von; i <= ende; i += schritt) {
      const Real r = static_cast<Real>(i);
      z.Strecke(Gitterfarbe(f1, g1, i), a1 + d * r, b1 + d * r);
      z.Strecke(Gitterfarbe(f2, g2, i), a2 + d * r, b2 + d * r);
    }
  };
  // Each plane gets its two line families from two different calls and keeps one colour pair:
  // Purpur for x1-x2, Gruen for x1-x3, Blau for x2-x3.
  paar(e2 * pr, Punkt3{}, e3 * qr, Punkt3{}, e1, waagrecht + m, Purpur, 50, Gruen, 12800);
  paar(e1 * mr, Punkt3{}, e3 * qr, Punkt3{}, e2, p, Purpur, 50, Blau, 150);
  paar(e1 * mr, Punkt3{}, e2 * pr, Punkt3{}, e3, q, Gruen, 12800, Blau, 150);
}

void Achsen(Raumzeichner& z, long long m, long long p, long long q) {
  const Real mr = static_cast<Real>(m), pr = static_cast<Real>(p), qr = static_cast<Real>(q);
  const Punkt3 o{}, e1{1, 0, 0}, e2{0, 1, 0}, e3{0, 0, 1};
  z.Strecke(farben::Weiss, e1 * mr, o);
  z.Strecke(farben::Weiss, e2 * pr, o);
  z.Strecke(farben::Weiss, e3 * qr, o);
  const Punkt3 rand{0, 0.04L, 0.04L};
  for (const auto& [e, laenge] : {std::pair{e1, m}, std::pair{e2, p}, std::pair{e3, q}})
    if (laenge > 5)
      z.Reihe(o - rand, o + rand, e * 5, 1, (laenge - 1) / 5, [&](long long, const Punkt3& a, const Punkt3& b) {
        z.Kreis(farben::Weiss, (a + b) * 0.5L, 0.04L, e1);
      });
  // Arrowheads: two strokes from each tip back to 95 % of the axis, 0.1 units to the side.
  z.Strecke(farben::Weiss, e1 * mr, Punkt3{0.95L * mr, 0, 0.1L});
  z.Strecke(farben::Weiss, e1 * mr, Punkt3{0.95L * mr, 0.1L, 0});
  z.Strecke(farben::Weiss, e2 * pr, Punkt3{0, 0.95L * pr, 0.1L});
  z.Strecke(farben::Weiss, e2 * pr, Punkt3{0, 0.95L * pr, -0.1L});
  z.Strecke(farben::Weiss, e3 * qr, Punkt3{0, -0.1L, 0.95L * qr});
  z.Strecke(farben::Weiss, e3 * qr, Punkt3{0, 0.1L, 0.95L * qr});
}

}  // namespace

void Zeichne3D(Leinwand& lw, Ansicht& ansicht, std::vector<std::string>& skript, int bildschirmBreite,
               int bildschirmHoehe) {
  // Must precede everything else, since the projection, the divisions by LEy, k and LEz and the
  // status text read the normalised values through a.
  AnsichtNormalisieren(ansicht);
  const Ansicht& a = ansicht;
  const Projektion pr(a, bildschirmBreite > 0 ? bildschirmBreite : lw.Breite(),
                      bildschirmHoehe > 0 ? bildschirmHoehe : lw.Hoehe());
  // Axis lengths follow the frame: x2 to 2 cm beyond the half width (past the right edge, as the
  // origin lies 100 pixels left of the centre), x1 and x3 to the half height; on a 4:3 frame
  // that is 10, 6 and 6 cm, and a wider screen shows longer axes.
  const Real halbeBreite = pr.Rahmen().HalbeBreiteCm(), halbeHoehe = pr.Rahmen().HalbeHoeheCm();
  const long long p = Einheiten((halbeBreite + 2 - static_cast<Real>(a.waagrecht)) / a.LEy);
  // Solves m * k / sqrt(2) = half height: 6 cm and k = 0.5 give 16.97, so 17 units.
  const long long m = Einheiten(halbeHoehe * std::sqrt(2.0L) / a.k);
  const long long q = Einheiten((halbeHoehe - static_cast<Real>(a.senkrecht)) / a.LEz);

  lw.Fuellen(farben::Schwarz);
  lw.schrift = Schrift{10, farben::Weiss, false};
  lw.Text(30, 30, AnsichtStatus(a));
  lw.Text(30, 50, "Ändern: Rechte Maustaste"_cp);

  Raumzeichner z(lw, pr);
  Gitter(z, m, p, q, static_cast<long long>(std::trunc(a.waagrecht)));
  Achsen(z, m, p, q);
  // The stored text is the input of the next drawing, so SkriptzeileZeichnen has to replace its
  // earlier additions rather than append to them.
  for (std::string& zeile : skript) zeile = SkriptzeileZeichnen(z, zeile);
}

void SkriptZeichnen(Zeichnung3D& z, Leinwand& lw) {
  if (z.skript.empty()) z.skript.push_back(KreisBeispielzeile());
  if (!z.ansicht) z.ansicht = Ansicht{};
  Zeichne3D(lw, *z.ansicht, z.skript, z.bildschirmBreite, z.bildschirmHoehe);
}

bool StandardeinheitenZeichnen(Zeichnung3D& z, Leinwand& lw) {
  if (z.skript.empty()) {
    // The line is now in the script, so a second call goes on to draw it.
    z.skript.push_back(KreisBeispielzeile());
    return false;
  }
  z.ansicht = Ansicht{};
  Zeichne3D(lw, *z.ansicht, z.skript, z.bildschirmBreite, z.bildschirmHoehe);
  return true;
}

bool AnsichtMenueKlick(Zeichnung3D& z, Leinwand& lw, const std::string& menuepunkt) {
  if (!z.ansicht) return false;
  // Works on a copy, so the stored view stays untouched if the item is rejected.
  Ansicht neu = *z.ansicht;
  if (!AnsichtAendern(neu, menuepunkt)) return false;
  z.ansicht = neu;
  Zeichne3D(lw, *z.ansicht, z.skript, z.bildschirmBreite, z.bildschirmHoehe);
  return true;
}

bool AnsichtMenueKlicks(Zeichnung3D& z, Leinwand& lw, const std::vector<std::string>& menuepunkte) {
  if (!z.ansicht) return false;
  Ansicht neu = *z.ansicht;
  bool geaendert = false;
  // The |= does not short-circuit: each item is applied even after one has succeeded, and unknown
  // ones in between do not stop the rest.
  for (const std::string& p : menuepunkte) geaendert |= AnsichtAendern(neu, p);
  if (!geaendert) return false;
  z.ansicht = neu;
  Zeichne3D(lw, *z.ansicht, z.skript, z.bildschirmBreite, z.bildschirmHoehe);
  return true;
}

bool BeispielHinzufuegen(Zeichnung3D& z, const std::string& menuepunkt) {
  for (const Skriptbeispiel& b : Skriptbeispiele()) {
    if (b.menuepunkt != menuepunkt) continue;
    // Only the script grows here; the new object appears with the next drawing.
    z.skript.push_back(b.zeile);
    if (!b.hinweis.empty()) oberflaeche().Hinweis(b.hinweis);
    return true;
  }
  return false;
}

void BeispielMitErklaerung(Zeichnung3D& z) {
  if (!z.skript.empty()) {
    oberflaeche().Hinweis(ZuerstAllesLoeschenHinweis());
    return;
  }
  z.skript = BeispielMitErklaerungZeilen();
  oberflaeche().Hinweis(BeispielMitErklaerungHinweis());
}
