// Square root. The result is the limit of Heron's rounded iteration x := (b/x + x)/2 at
// the working precision. GMP's integer root a of N = raw(b) * 10^scale, with N = a^2 + r,
// starts it next to that limit, and near a the quotient N/x needs no long division:
// N/(a+c) = (a-c) + (c^2+r)/(a+c).
#include <cmath>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"

using namespace bintintern;

namespace {

struct Wurzelrest {
  mpz_class a, r;  // N = a^2 + r
  const bint* b;

  // FestDividieren(b, x), through the remainder where x lies within a few units of a.
  bint Quotient(const bint& x) const {
    const mpz_class X = Roh(x);
    mpz_class c = X - a;
    if (sgn(X) <= 0 || mpz_cmpabs_ui(c.get_mpz_t(), 4) > 0 || mpz_cmp_ui(a.get_mpz_t(), 100) < 0)
      return FestDividieren(*b, x);
    mpz_class u = c * c + r, q;
    RundTeilen(q, u, X);
    return bint(a - c + q, 0);
  }
};

}  // namespace

bint FestWurzel(const bint& b) {
  if (sgn(b.m()) < 0) {
    oberflaeche().Hinweis("Fehler Sqrt von " + BintText(b));
    return RealZuBint(1);
  }
  // Heron from 1 ends at one unit of the last place for 0 (half a unit rounds up).
  if (IstNull(b)) return GanzzahlZuBint(1);
  oberflaeche().FensterTitel("Rechenblatt rechnet eine Quadratwurzel");
  if (Unterbrechen()) return {};
  Wurzelrest w;
  w.b = &b;
  {
    const mpz_class n = b.m() * Zehnhoch(static_cast<unsigned long>(b.d) + Skala());
    mpz_sqrtrem(w.a.get_mpz_t(), w.r.get_mpz_t(), n.get_mpz_t());
  }
  // Heron's iterates from 1 come down from above and stop at the first limit they meet
  // (there can be two neighbouring ones). The first step is taken as written; later
  // ones start from a point a little above the root unless the iteration is already
  // below it.
  const bint zwei = RealZuBint(2), eins = RealZuBint(1);
  bint x = FestDividieren(BintAddieren(FestDividieren(b, eins), eins), zwei);
  if (Gleich(x, eins)) return x;
  bint oben(w.a + 2, 0);
  if (BetragKleiner(oben, x)) x = oben;
  bint vorher, vorvorher;
  bool zweiVorher = false;
  for (int schritt = 0;; ++schritt) {
    if (Unterbrechen()) return {};
    vorvorher = std::move(vorher);
    zweiVorher = schritt >= 1;
    vorher = x;
    x = FestDividieren(BintAddieren(w.Quotient(x), x), zwei);
    if (Gleich(x, vorher)) return x;
    // The rounded iteration may alternate between two neighbours: take the smaller.
    // Longer cycles are not known to occur; should one, it must not hang the sheet.
    if ((zweiVorher && Gleich(x, vorvorher)) || schritt > 1000) return BetragKleiner(x, vorher) ? x : vorher;
  }
}
