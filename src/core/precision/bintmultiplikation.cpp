// Products and powers: schoolbook below a threshold, Karatsuba above it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"

using namespace bintintern;

namespace {

constexpr std::size_t kKaratsubaAb = 40;
constexpr std::size_t kNachrichtAb = 4096;

// r[0 .. na+nb) := a*b with normalised limbs, na >= nb. 64-bit column sums stay exact up
// to 1.8e11 limb products per column, far beyond any length here. The long operand runs
// in the inner loop, which the compiler vectorises.
void Schulmethode(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb, std::int32_t* r) {
  std::vector<std::uint64_t> s(na + nb, 0);
  for (std::size_t j = 0; j < nb; ++j) {
    const std::uint64_t bj = static_cast<std::uint32_t>(b[j]);
    if (bj == 0) continue;
    std::uint64_t* z = s.data() + j;
    for (std::size_t i = 0; i < na; ++i) z[i] += bj * static_cast<std::uint32_t>(a[i]);
  }
  std::uint64_t c = 0;
  for (std::size_t k = 0; k < na + nb; ++k) {
    std::uint64_t v = s[k] + c;
    c = v / kBasis;
    r[k] = static_cast<std::int32_t>(v - c * kBasis);
  }
}

// r[0 .. na] := a*d for one limb d: one pass, no column sums.
void MalLimb(const std::int32_t* a, std::size_t na, std::uint32_t d, std::int32_t* r) {
  std::uint32_t c = 0;
  for (std::size_t i = 0; i < na; ++i) {
    const std::uint32_t v = static_cast<std::uint32_t>(a[i]) * d + c;
    c = v / kBasis;
    r[i] = static_cast<std::int32_t>(v - c * kBasis);
  }
  r[na] = static_cast<std::int32_t>(c);
}

// r[off ..] += m, carrying upward inside r.
void Hinzufuegen(std::int32_t* r, std::size_t nr, std::size_t off, const Mag& m) {
  std::int32_t c = 0;
  std::size_t i = 0;
  for (; i < m.size() || c; ++i) {
    if (off + i >= nr) break;
    std::int32_t s = r[off + i] + (i < m.size() ? m[i] : 0) + c;
    c = s >= kBasis;
    r[off + i] = c ? s - kBasis : s;
  }
}

void Multiplizieren(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb, std::int32_t* r);

void Karatsuba(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb, std::int32_t* r) {
  // na >= nb > na/2; split both at m.
  std::size_t m = na / 2;
  std::fill(r, r + na + nb, 0);
  std::size_t na0 = OhneNullen(a, m), nb0 = OhneNullen(b, m);
  Mag z0(na0 + nb0), z2(na - m + nb - m);
  Multiplizieren(a, na0, b, nb0, z0.data());
  Multiplizieren(a + m, na - m, b + m, nb - m, z2.data());
  Mag sa = Summe(a, na0, a + m, na - m), sb = Summe(b, nb0, b + m, nb - m);
  Mag z1(sa.size() + sb.size());
  Multiplizieren(sa.data(), sa.size(), sb.data(), sb.size(), z1.data());
  Kuerzen(z0);
  Kuerzen(z2);
  Kuerzen(z1);
  z1 = Differenz(z1.data(), z1.size(), z0.data(), z0.size());
  z1 = Differenz(z1.data(), z1.size(), z2.data(), z2.size());
  std::copy(z0.begin(), z0.end(), r);
  std::copy(z2.begin(), z2.end(), r + 2 * m);
  Hinzufuegen(r, na + nb, m, z1);
}

void Multiplizieren(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb, std::int32_t* r) {
  if (na < nb) {
    std::swap(a, b);
    std::swap(na, nb);
  }
  if (nb == 0) {
    std::fill(r, r + na + nb, 0);
    return;
  }
  if (nb == 1 && b[0] >= 0 && b[0] < kBasis) {
    MalLimb(a, na, static_cast<std::uint32_t>(b[0]), r);
    return;
  }
  if (nb < kKaratsubaAb) {
    Schulmethode(a, na, b, nb, r);
    return;
  }
  // Products of a million limbs take seconds: let "Stop" reach them. After a stop every
  // result is discarded, so the skipped part may stay zero.
  if (nb >= kNachrichtAb && Unterbrechen()) {
    std::fill(r, r + na + nb, 0);
    return;
  }
  if (na >= 2 * nb) {
    // Unbalanced: slices of a as long as b.
    std::fill(r, r + na + nb, 0);
    Mag teil(2 * nb);
    for (std::size_t off = 0; off < na; off += nb) {
      std::size_t n = std::min(nb, na - off);
      teil.assign(n + nb, 0);
      Multiplizieren(a + off, n, b, nb, teil.data());
      Hinzufuegen(r, na + nb, off, teil);
    }
    return;
  }
  Karatsuba(a, na, b, nb, r);
}

}  // namespace

namespace bintintern {
void MalWort(Mag& m, std::uint64_t w) {
  std::uint64_t c = 0;
  for (auto& limb : m) {
    const std::uint64_t v = static_cast<std::uint64_t>(limb) * w + c;
    c = v / kBasis;
    limb = static_cast<std::int32_t>(v - c * kBasis);
  }
  for (; c > 0; c /= kBasis) m.push_back(static_cast<std::int32_t>(c % kBasis));
}

Mag Produkt(const std::int32_t* a, std::size_t na, const std::int32_t* b, std::size_t nb) {
  na = OhneNullen(a, na);
  nb = OhneNullen(b, nb);
  if (na == 0 || nb == 0) return {};
  // Fixed-point operands end in zero limbs; multiply without them and shift.
  std::size_t za = 0, zb = 0;
  while (a[za] == 0) ++za;
  while (b[zb] == 0) ++zb;
  Groessepruefen(na + nb);
  Mag r(na + nb, 0);
  Multiplizieren(a + za, na - za, b + zb, nb - zb, r.data() + za + zb);
  Kuerzen(r);
  return r;
}
}  // namespace bintintern

bint MalZahlVerschoben(long long n, const bint& b, long k) {
  bint f = GanzzahlZuBint(n);
  Mag x = Betragsteil(b), y = Betragsteil(f);
  Mag p = Produkt(x.data(), x.size(), y.data(), y.size());
  if (!p.empty() && k > 0) p.insert(p.begin(), static_cast<std::size_t>(k), 0);
  return AusBetrag(Vorzeichen(b) * Vorzeichen(f), std::move(p));
}

bint GanzMultiplizieren(const bint& a, const bint& b) {
  Mag x = Betragsteil(a), y = Betragsteil(b);
  return AusBetrag(Vorzeichen(a) * Vorzeichen(b), Produkt(x.data(), x.size(), y.data(), y.size()));
}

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
  const std::size_t k = static_cast<std::size_t>(std::max(0, genauZustand().Nachkommastellen)) / 4;
  if (k == 0) return;
  int v = Vorzeichen(b);
  Mag m = Betragsteil(b);
  if (m.size() < k) {
    b = {1, 0};
    return;
  }
  bool auf = m[k - 1] >= 5000;
  m.erase(m.begin(), m.begin() + static_cast<long>(k));
  if (auf) {
    Mag eins{1};
    m = Summe(m.data(), m.size(), eins.data(), 1);
  }
  b = AusBetrag(v, std::move(m));
}

bint FestMultiplizieren(const bint& a, const bint& b) {
  bint p = GanzMultiplizieren(a, b);
  Divisiondurch10hochFestkommaMitRunden(p);
  return p;
}

namespace {
// The exponent as the integer its text shows; anything else is no exponent.
long long Exponent(const bint& e) {
  std::string t = BintText(e);
  std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
  bool ok = i < t.size() && t.size() - i <= 10;
  for (std::size_t j = i; ok && j < t.size(); ++j) ok = t[j] >= '0' && t[j] <= '9';
  long long n = ok ? std::atoll(t.c_str()) : 0;
  if (!ok || n > 2147483647LL || n < -2147483648LL)
    throw BintFehler("'" + t + "' ist kein gültiger Integerwert"_cp);
  return n;
}

// Decimal digits of the integer part of |b|, counting a fraction as one digit.
double Ganzstellen(const bint& b) {
  Mag m = Betragsteil(b);
  const std::size_t k = static_cast<std::size_t>(std::max(0, genauZustand().Nachkommastellen)) / 4;
  if (m.size() <= k) return 0;
  double oben = m.back() + (m.size() >= 2 ? m[m.size() - 2] / 1e4 : 0) + 1e-4;
  return std::log10(oben) + 4.0 * static_cast<double>(m.size() - 1 - k);
}

bint PositivePotenz(bint b, long long n) {
  // Refuse at once what the digit bound would refuse after minutes of squaring.
  if (n > 1 && Ganzstellen(b) * static_cast<double>(n) > static_cast<double>(genauZustand().MaxStellen))
    throw BintFehler("Wert zu groß"_cp);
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
