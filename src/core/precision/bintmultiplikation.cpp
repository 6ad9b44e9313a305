// Products and powers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"

using namespace bintintern;

namespace {
std::size_t Bits(const bint& b) { return mpz_sizeinbase(b.m().get_mpz_t(), 2); }

bint Produkt(const bint& a, const bint& b) {
  if (IstNull(a) || IstNull(b)) return {};
  Groessepruefen(a, b);
  VorLangerArbeit(std::min(Bits(a), Bits(b)));
  bint p(a.m() * b.m(), a.d + b.d);
  VorLangerArbeit(std::min(Bits(a), Bits(b)));
  return p;
}
}  // namespace

bint MalZahlVerschoben(long long n, const bint& b, long k) {
  bint p = Produkt(b, GanzzahlZuBint(n));
  if (!IstNull(p) && k > 0) p.d += 4 * k;
  return p;
}

bint GanzMultiplizieren(const bint& a, const bint& b) { return Produkt(a, b); }

bint GanzPotenz(const bint& b, long long n) {
  bint r = GanzzahlZuBint(1), x = b;
  while (n > 0) {
    if (n & 1) r = GanzMultiplizieren(r, x);
    n >>= 1;
    if (n > 0) x = GanzMultiplizieren(x, x);
  }
  return r;
}

void Divisiondurch10hochFestkommaMitRunden(bint& b) {
  const unsigned long s = Skala();
  if (s == 0 || IstNull(b)) return;
  if (static_cast<unsigned long>(b.d) >= s) {
    b.d -= static_cast<long>(s);
    return;
  }
  b = bint(OhneStellen(b, s), 0);
}

bint FestMultiplizieren(const bint& a, const bint& b) {
  bint p = GanzMultiplizieren(a, b);
  Divisiondurch10hochFestkommaMitRunden(p);
  return p;
}

namespace {
// The exponent as the integer its text shows; anything else is no exponent.
long long Exponent(const bint& e) {
  const std::string t = BintText(e);
  const std::optional<long long> n = bintintern::Int32AusText(t);
  if (!n) throw BintFehler("'" + t + "' ist kein gültiger Integerwert"_cp);
  return *n;
}

// log10 |b| of the value (b != 0).
double Log10(const bint& b) {
  long exp2 = 0;
  const double mant = mpz_get_d_2exp(&exp2, b.m().get_mpz_t());
  return std::log10(std::fabs(mant)) + static_cast<double>(exp2) * std::log10(2.0) + static_cast<double>(b.d) -
         static_cast<double>(std::max(0, genauZustand().Nachkommastellen));
}

// Below this many digits an integer power is one call to GMP.
constexpr double kGanzePotenzBis = 100000;

bint PositivePotenz(bint b, long long n) {
  // Refuse at once what the digit bound would refuse after minutes of squaring.
  if (n > 1 && !IstNull(b)) {
    const double stellen = Log10(b) * static_cast<double>(n);
    if (stellen > static_cast<double>(genauZustand().MaxStellen) + 16) ZuGross(std::floor(stellen) + 1);
    // An integer's products below lose no digit, whatever their order: the loop's result
    // is m^n, its places unchanged. Far from the digit bound (where the loop's own checks
    // would decide) GMP's power gives it with a few squarings and products by m.
    const long skala = static_cast<long>(Skala());
    const long platz = std::max(0, genauZustand().Nachkommastellen);
    long exp2 = 0;
    const double mant = mpz_get_d_2exp(&exp2, b.m().get_mpz_t());
    const double ziffern = (std::log10(std::fabs(mant)) + static_cast<double>(exp2) * std::log10(2.0)) * static_cast<double>(n);
    if (b.d >= skala && ziffern < kGanzePotenzBis) {
      const long d = platz + static_cast<long>(n) * (b.d - skala);
      // The largest raw product of the loop, before its places are divided off.
      const double groesste = ziffern + 3 + static_cast<double>(d + skala);
      if (groesste + 64 < ErlaubteStellen()) {
        mpz_class p;
        mpz_pow_ui(p.get_mpz_t(), b.m().get_mpz_t(), static_cast<unsigned long>(n));
        Unterbrechen();
        return bint(std::move(p), d);
      }
    }
  }
  bint r = RealZuBint(1);
  while (n > 0) {
    if (n % 2 == 1) {
      r = FestMultiplizieren(r, b);
      n -= 1;
    } else {
      b = FestMultiplizieren(b, b);
      n /= 2;
    }
    if (Unterbrechen()) break;
  }
  return r;
}
}  // namespace

bint FestPotenz(const bint& b, const bint& e) {
  long long n = Exponent(e);
  if (n < 0) return FestDividieren(RealZuBint(1), PositivePotenz(b, -n));
  return PositivePotenz(b, n);
}
