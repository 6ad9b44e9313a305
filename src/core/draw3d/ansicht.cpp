/*
 * Bounds the view of the 3D picture, changes it by menu item and describes it in a status text.
 * The menu texts are constants shared by the list of items and the table of changes, so an item
 * offered is found again by comparing strings. A change is applied without any limit; bringing the
 * result back into range is the separate job of AnsichtNormalisieren, which has to run before the
 * view is relied on to be bounded.
 */
#include "draw3d/ansicht.h"

#include <cmath>

#include "engine/cp1252.h"
#include "engine/real.h"
#include "engine/zahltext.h"

namespace {

constexpr float kEinheitMin = 1.0f / 1048576;  // 2^-20
constexpr float kEinheitMax = 1048576;         // 2^20

float Einheit(float v, float standard) {
  if (!std::isfinite(v)) return standard;
  if (v < kEinheitMin) return kEinheitMin;  // also a unit of 0 or below: the picture stays drawable
  if (v > kEinheitMax) return kEinheitMax;
  return v;
}

// Shifts may be 0 or negative, so unlike a unit length they are bounded symmetrically, with the
// largest unit as the limit. Infinity and NaN become 0, not the limit.
float Verschiebung(float v) {
  if (!std::isfinite(v)) return 0;
  if (v < -kEinheitMax) return -kEinheitMax;
  if (v > kEinheitMax) return kEinheitMax;
  return v;
}

// Named first: clang 14 crashes on _cp literals inside a braced static table.
const std::string kAlphaPlus = "Alpha vergrößern"_cp;
const std::string kAlphaMinus = "Alpha verkleinern";
const std::string kXPlus = "Einheit x-Achse vergrößern"_cp;
const std::string kXMinus = "Einheit x-Achse verkleineren";
const std::string kYPlus = "Einheit y-Achse vergrößern"_cp;
const std::string kYMinus = "Einheit y-Achse verkleinern";
const std::string kZPlus = "Einheit z-Achse vergrößern"_cp;
const std::string kZMinus = "Einheit z-Achse verkleineren";
const std::string kUnten = "Nach unten";
const std::string kOben = "Nach oben";
const std::string kRechts = "Nach rechts";
const std::string kLinks = "Nach links";

}  // namespace

void AnsichtNormalisieren(Ansicht& a) {
  const Ansicht standard;
  if (!std::isfinite(a.al)) a.al = standard.al;
  if (a.al > 270 || a.al < -90) {
    // One step of 360 for what the menu can reach; a remainder for anything farther off.
    if (a.al > 270 && a.al - 360 >= -90 && a.al - 360 <= 270) {
      // For example, 275 becomes -85.
      a.al -= 360;
    } else if (a.al < -90 && a.al + 360 <= 270 && a.al + 360 >= -90) {
      a.al += 360;
    } else {
      // fmod keeps the sign and stays within 360 of zero, so one correction is enough: 1000 leaves
      // 280 and becomes -80, -500 leaves -140 and becomes 220.
      float r = std::fmod(a.al, 360.0f);
      if (r > 270) r -= 360;
      if (r < -90) r += 360;
      a.al = r;
    }
  }
  a.k = Einheit(a.k, standard.k);
  a.LEy = Einheit(a.LEy, standard.LEy);
  a.LEz = Einheit(a.LEz, standard.LEz);
  a.senkrecht = Verschiebung(a.senkrecht);
  a.waagrecht = Verschiebung(a.waagrecht);
}

const std::vector<std::string>& AnsichtMenuepunkte() {
  static const std::vector<std::string> punkte{kAlphaPlus, kAlphaMinus, kXPlus, kXMinus, kYPlus, kYMinus,
                                               kZPlus,     kZMinus,     kUnten, kOben,   kRechts, kLinks};
  return punkte;
}

bool AnsichtAendern(Ansicht& a, const std::string& p) {
  // Each item changes one field: a step added, or a unit length times or through sqrt(2).
  struct Aenderung {
    const std::string* punkt;
    // A pointer to member lets one loop serve all six fields of the view.
    float Ansicht::*feld;
    bool mal;
    float schritt;  // with `mal` only its sign counts: up or down
  };
  static const Aenderung aenderungen[] = {
      {&kAlphaPlus, &Ansicht::al, false, 5},         {&kAlphaMinus, &Ansicht::al, false, -5},
      {&kXPlus, &Ansicht::k, true, 1},               {&kXMinus, &Ansicht::k, true, -1},
      {&kYPlus, &Ansicht::LEy, true, 1},             {&kYMinus, &Ansicht::LEy, true, -1},
      {&kZPlus, &Ansicht::LEz, true, 1},             {&kZMinus, &Ansicht::LEz, true, -1},
      {&kUnten, &Ansicht::senkrecht, false, -1},     {&kOben, &Ansicht::senkrecht, false, 1},
      {&kRechts, &Ansicht::waagrecht, false, 1},     {&kLinks, &Ansicht::waagrecht, false, -1},
  };
  for (const Aenderung& e : aenderungen) {
    if (*e.punkt != p) continue;
    float& v = a.*e.feld;
    // Two steps up double a unit: 1 goes to about 1.414 and then 2. The product is formed in Real
    // and narrowed by AlsFloat, which gives infinity beyond the float range.
    const Real w = std::sqrt(2.0L);
    if (!e.mal)
      v += e.schritt;
    else
      v = AlsFloat(e.schritt > 0 ? v * w : v / w);
    return true;
  }
  return false;
}

std::string AnsichtStatus(const Ansicht& a) {
  // Rounds to three decimals: 0.70710678 becomes 707 thousandths, 0.707. The angle below is cut
  // toward zero instead, so 137.9 shows as 137.
  const auto drei = [](float v) { return ZahlText(std::nearbyint(static_cast<Real>(v) * 1000) / 1000); };
  return "al=" + ZahlText(std::trunc(static_cast<Real>(a.al))) + " k=" + drei(a.k) + " LEy=" + drei(a.LEy) +
         " LEz=" + drei(a.LEz);
}
