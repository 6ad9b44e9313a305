// Wurzeltabelle: sums, differences and products of nested square roots behind
// "Wurzelterm für sin(3°) etc", and the scan of it and of root combinations.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "blattzustand.h"
#include "kettenbruch.h"
#include "termsuche.h"

namespace {
// The position in this list is the index stored in the recipes. The array grund in
// WurzeltabelleAufbauen must keep the same order, and Konjugiert names its pairs by these numbers,
// so a reordering has to be made in all three places.
const std::array<const char*, 13> kGrundtexte = {
    "sqrt(2)",         "sqrt(3)",         "sqrt(5)",         "(sqrt(5)-1)",     "(sqrt(5)+1)",
    "(sqrt(3)-1)",     "(sqrt(3)+1)",     "(5+sqrt(5))",     "(5-sqrt(5))",     "sqrt(2+sqrt(2))",
    "sqrt(2-sqrt(2))", "sqrt(5+sqrt(5))", "sqrt(5-sqrt(5))"};

// An entry is kept as its value and a 32-bit recipe for its text (kind, up to five entry
// indices, multiplier, sign): 20 bytes instead of a string of up to ~100 characters.
enum Art : std::uint32_t { Grund, Summe, Produkt, ProduktPlus, ProduktPlusProdukt, TripelPlus, TripelPlusProdukt };

// Both vectors run in parallel: position i holds the value and the recipe of the same entry, so
// they must be filled and emptied together.
struct Tabelle {
  std::vector<Real> werte;
  std::vector<std::uint32_t> rezepte;
};
Tabelle tabelle;

// Bits 0 to 3 hold the kind, then four bits follow per index, up to bit 23; bits 24 and 25 hold
// the multiplier index and bit 26 the minus sign. Summe with {0, 1}, mIndex 1 and minus gives
// 0x5000101, read back as (sqrt(2)-2*sqrt(3)). An index above 15 would run into its neighbour.
std::uint32_t Rezept(Art art, std::initializer_list<int> idx, int mIndex, bool minus) {
  std::uint32_t r = art, shift = 4;
  for (int i : idx) {
    r |= static_cast<std::uint32_t>(i) << shift;
    shift += 4;
  }
  return r | static_cast<std::uint32_t>(mIndex) << 24 | static_cast<std::uint32_t>(minus) << 26;
}
int Index(std::uint32_t r, int n) { return static_cast<int>(r >> (4 + 4 * n) & 15); }

// Products of these pairs collapse to something simpler: (sqrt(5)-1)*(sqrt(5)+1) is 4, and
// sqrt(2+sqrt(2))*sqrt(2-sqrt(2)) is sqrt(2).
bool Konjugiert(int i, int j) {
  return (i == 3 && j == 4) || (i == 5 && j == 6) || (i == 9 && j == 10) || (i == 11 && j == 12);
}

// Appends A +- m*B for m = 1, 2, 4, 8, sum before difference, dropping values below eps.
void Kombinationen(Real a, Real b, Art art, std::initializer_list<int> idx, Real eps) {
  static const Real m[4] = {1, 2, 4, 8};
  for (int mi = 0; mi < 4; ++mi)
    for (int minus = 0; minus < 2; ++minus) {
      Real v = minus ? a - m[mi] * b : a + m[mi] * b;
      // Differences can vanish, as when a product is subtracted from itself with m = 1;
      // WurzeltabellenForm divides by the values. The recipe is skipped along with the value,
      // which keeps the vectors aligned.
      if (std::fabs(v) < eps) continue;
      tabelle.werte.push_back(v);
      tabelle.rezepte.push_back(Rezept(art, idx, mi, minus));
    }
}

std::string Verbindung(std::uint32_t r) {
  static const char* m[4] = {"", "2*", "4*", "8*"};
  return std::string(r >> 26 & 1 ? "-" : "+") + m[r >> 24 & 3];
}
}  // namespace

// The values depend on the tolerance in force when they were built. Emptying the table makes the
// next WurzeltabelleAufbauen start over with the current one.
void WurzeltabelleLeeren() {
  tabelle.werte = {};
  tabelle.rezepte = {};
}

long WurzeltabellenGroesse() { return static_cast<long>(tabelle.werte.size()); }
Real WurzeltabellenWert(long i) { return tabelle.werte.at(static_cast<size_t>(i)); }

std::size_t WurzeltabellenSpeicher() {
  return tabelle.werte.capacity() * sizeof(Real) + tabelle.rezepte.capacity() * sizeof(std::uint32_t);
}

std::string WurzeltabellenText(long i) {
  std::uint32_t r = tabelle.rezepte.at(static_cast<size_t>(i));
  // Each operand is itself a table entry, so its text comes from a recursive call. The recursion
  // ends at the kind Grund; index 13, a sum, goes one level deeper.
  auto T = [&](int n) { return WurzeltabellenText(Index(r, n)); };
  switch (static_cast<Art>(r & 15)) {
    case Grund: return kGrundtexte[Index(r, 0)];
    case Summe: return "(" + T(0) + Verbindung(r) + T(1) + ")";
    case Produkt: return T(0) + "*" + T(1);
    case ProduktPlus: return "(" + T(0) + "*" + T(1) + Verbindung(r) + T(2) + ")";
    case ProduktPlusProdukt: return "(" + T(0) + "*" + T(1) + Verbindung(r) + T(2) + "*" + T(3) + ")";
    case TripelPlus: return "(" + T(0) + "*" + T(1) + "*" + T(2) + Verbindung(r) + T(3) + ")";
    case TripelPlusProdukt:
      return "(" + T(0) + "*" + T(1) + "*" + T(2) + Verbindung(r) + T(3) + "*" + T(4) + ")";
  }
  return "";
}

void WurzeltabelleAufbauen() {
  // A filled table is kept, so every search may call this first at little cost.
  if (!tabelle.werte.empty()) return;
  const Real eps = blattZustand().maxFehler;
  const Real w2 = std::sqrt(2.0L), w3 = std::sqrt(3.0L), w5 = std::sqrt(5.0L);
  const Real grund[13] = {w2,     w3,     w5,         w5 - 1,     w5 + 1,
                          w3 - 1, w3 + 1, 5 + w5,     5 - w5,     std::sqrt(2 + w2),
                          std::sqrt(2 - w2), std::sqrt(5 + w5), std::sqrt(5 - w5)};
  // The upper bound when nothing is dropped: 13 basic terms, 728 sums, 74 products, then 7696,
  // 43808, 25168 and 143264 combinations in the order of the loops below. Reserving it avoids
  // regrowth while filling.
  tabelle.werte.reserve(220751);
  tabelle.rezepte.reserve(220751);
  for (int i = 0; i < 13; ++i) {
    tabelle.werte.push_back(grund[i]);
    tabelle.rezepte.push_back(Rezept(Grund, {i}, 0, false));
  }
  // Index 13 is the first sum appended here; it takes part as a second operand.
  for (int i = 0; i <= 12; ++i)
    for (int j = i + 1; j <= 13; ++j) Kombinationen(tabelle.werte[i], tabelle.werte[j], Summe, {i, j}, eps);
  // Of the 78 pairs of different basic terms, 74 remain without the conjugate ones.
  std::vector<std::array<int, 2>> paare;
  for (int i = 0; i <= 12; ++i)
    for (int j = i + 1; j <= 12; ++j)
      if (!Konjugiert(i, j)) paare.push_back({i, j});
  std::vector<std::array<int, 3>> tripel;
  for (int i = 0; i <= 12; ++i)
    for (int j = i + 1; j <= 12; ++j)
      for (int k = j + 1; k <= 12; ++k)
        if (!Konjugiert(i, j) && !Konjugiert(i, k) && !Konjugiert(j, k)) tripel.push_back({i, j, k});
  for (auto [i, j] : paare) {
    tabelle.werte.push_back(grund[i] * grund[j]);
    tabelle.rezepte.push_back(Rezept(Produkt, {i, j}, 0, false));
  }
  for (auto [i, j] : paare)
    for (int k = 0; k <= 12; ++k) Kombinationen(grund[i] * grund[j], grund[k], ProduktPlus, {i, j, k}, eps);
  // Both orders of two pairs are needed, because A + 2*B and B + 2*A are different values.
  for (auto [i, j] : paare)
    for (auto [k, l] : paare)
      Kombinationen(grund[i] * grund[j], grund[k] * grund[l], ProduktPlusProdukt, {i, j, k, l}, eps);
  for (auto [i, j, k] : tripel)
    for (int l = 0; l <= 12; ++l)
      Kombinationen(grund[i] * grund[j] * grund[k], grund[l], TripelPlus, {i, j, k, l}, eps);
  for (auto [i, j, k] : tripel)
    for (auto [l, m] : paare)
      Kombinationen(grund[i] * grund[j] * grund[k], grund[l] * grund[m], TripelPlusProdukt, {i, j, k, l, m}, eps);
}

// The first entry whose quotient is a small fraction wins, so the build order decides which text
// is shown. The denominator is written even when it is 1: 3*sqrt(2) becomes 3/1*sqrt(2).
bool WurzeltabellenForm(Real x, std::string& text) {
  WurzeltabelleAufbauen();
  const Real eps = blattZustand().maxFehler;
  const size_t n = tabelle.werte.size();
  for (size_t i = 0; i < n; ++i) {
    Real y = x / tabelle.werte[i];
    if (!std::isfinite(y)) return false;  // overflow ends the search
    Real p, q;
    if (!KettenbruchNaeherungBis(eps, y, p, q, 501, 501) || !(std::fabs(p) <= 500 && std::fabs(q) <= 500)) continue;
    text = GanzText(p) + "/" + GanzText(q) + "*" + WurzeltabellenText(static_cast<long>(i));
    return true;
  }
  return false;
}

bool WurzelkombinationsForm(Real x, std::string& text) {
  const Real R[4] = {std::sqrt(2.0L), std::sqrt(3.0L), std::sqrt(5.0L), std::sqrt(6.0L)};
  const char* texte[4] = {"sqrt(2)", "sqrt(3)", "sqrt(5)", "sqrt(6)"};
  const Real eps = blattZustand().maxFehler;
  const int zeichen[2] = {1, -1};
  for (int s1 : zeichen)
    for (int s2 : zeichen)
      for (int s3 : zeichen)
        for (int a = 0; a <= 3; ++a)
          for (int b = 1; b <= 3; ++b)
            for (int c = 2; c <= 3; ++c)
              for (int n = 1; n <= 10; ++n) {
                // a, b and c may coincide, so doubled or cancelling roots are tried too.
                Real h = s1 * R[a] + s2 * R[b] + s3 * R[c] + n;
                Real y = x / h;
                if (!std::isfinite(y)) return false;
                Real p, q;
                if (!KettenbruchNaeherungBis(eps, y, p, q, 501, 501) || !(std::fabs(p) <= 500 && std::fabs(q) <= 500))
                  continue;
                auto z = [](int s) { return s > 0 ? "+" : "-"; };
                // The first root carries its sign as well: the very first combination, with
                // quotient 1, reads 1/1*(+sqrt(2)+sqrt(3)+sqrt(5)+1).
                text = GanzText(p) + "/" + GanzText(q) + "*(" + z(s1) + texte[a] + z(s2) + texte[b] + z(s3) + texte[c] +
                       "+" + std::to_string(n) + ")";
                return true;
              }
  return false;
}
