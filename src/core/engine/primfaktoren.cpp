// Smallest prime factor and factorisation text. Trial division against the prime table
// would need up to 1.5e8 divisions for a number near 2^63; deterministic Miller-Rabin and
// Pollard's rho give the same factors in well under a millisecond.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

#include "cp1252.h"
#include "gleitkommaformat.h"
#include "oberflaeche.h"
#include "primzahlen.h"
#include "termwert.h"

namespace {
using u64 = std::uint64_t;
using u128 = unsigned __int128;

u64 MulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

u64 PotMod(u64 b, u64 e, u64 m) {
  u64 r = 1;
  b %= m;
  while (e) {
    if (e & 1) r = MulMod(r, b, m);
    b = MulMod(b, b, m);
    e >>= 1;
  }
  return r;
}

constexpr u64 kleinePrimzahlen[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47,
                                    53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

// A nontrivial factor of the odd composite n (Brent's cycle finding with batched gcds).
u64 Rho(u64 n) {
  for (u64 c = 1;; ++c) {
    auto f = [&](u64 x) { return static_cast<u64>((static_cast<u128>(x) * x + c) % n); };
    u64 y = 2 + c, x = y, ys = y, q = 1, g = 1;
    const u64 m = 128;
    for (u64 r = 1; g == 1; r *= 2) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = f(y);
      for (u64 k = 0; k < r && g == 1; k += m) {
        ys = y;
        for (u64 i = 0; i < std::min(m, r - k); ++i) {
          y = f(y);
          q = MulMod(q, x > y ? x - y : y - x, n);
        }
        g = std::gcd(q, n);
      }
    }
    if (g == n) {
      do {
        ys = f(ys);
        g = std::gcd(x > ys ? x - ys : ys - x, n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

void Zerlegen(u64 n, std::vector<u64>& faktoren) {
  if (n == 1) return;
  if (IstPrimzahl64(n)) {
    faktoren.push_back(n);
    return;
  }
  u64 d = Rho(n);
  Zerlegen(d, faktoren);
  Zerlegen(n / d, faktoren);
}

// Index of the prime p (p < 1000) in the prime table, counted without growing the table;
// a large value for other numbers.
long long KleinerIndex(u64 p) {
  if (p >= 1000) return std::numeric_limits<long long>::max();
  long long index = -1;
  for (u64 q = 2; q <= p; ++q) index += IstPrimzahl64(q);
  return index;
}

// Integers as plain digits; anything else as the platform's float text.
std::string FaktorText(Real p) {
  if (p == std::floor(p) && p < 18446744073709551616.0L) return std::to_string(static_cast<u64>(p));
  return PlattformText(p);
}
}  // namespace

bool IstPrimzahl64(std::uint64_t n) {
  if (n < 2) return false;
  for (u64 p : kleinePrimzahlen)
    if (n % p == 0) return n == p;
  if (n < 97 * 97) return true;
  u64 d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  // These seven bases decide every n < 2^64.
  for (u64 a : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
    a %= n;
    if (a == 0) continue;
    u64 x = PotMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool zeuge = true;
    for (int r = 1; r < s && zeuge; ++r) {
      x = MulMod(x, x, n);
      if (x == n - 1) zeuge = false;
    }
    if (zeuge) return false;
  }
  return true;
}

std::vector<std::uint64_t> Primfaktoren64(std::uint64_t n) {
  std::vector<u64> f;
  if (n < 2) return f;
  for (u64 p : kleinePrimzahlen)
    while (n % p == 0) {
      f.push_back(p);
      n /= p;
    }
  Zerlegen(n, f);
  std::sort(f.begin(), f.end());
  return f;
}

Real KleinsterPrimteiler(Real x) {
  const Real a = std::fabs(x);
  if (!std::isfinite(a) || a < 2) return x;
  // A Real from 2^64 on has at most 64 significant bits, so it is an even integer.
  if (a >= 18446744073709551616.0L) return 2;
  // "Divides within 0.5": x = k + f is divisible by p exactly when p divides k and f < 0.5.
  const Real k = std::floor(a);
  if (a - k >= 0.5L) return x;
  const u64 n = static_cast<u64>(k);
  const u64 p = Primfaktoren64(n).front();
  // Candidates are the primes with index up to round(sqrt(x)); a prime k itself only
  // qualifies while its index is that small (2, 3, 5, 7), otherwise x comes back.
  if (p == n && KleinerIndex(p) > std::llround(std::sqrt(a))) return x;
  return static_cast<Real>(p);
}

std::string PFZText(Real x) {
  Real v = x;
  if (IstGanzzahl(1e-12L, x)) v = std::round(x);
  if (!(std::fabs(v) > 1)) return "";
  if (std::fabs(v) > 1e19L)
    oberflaeche().Meldung("Durch Rundungsfehler der Fließkommazahl ist PFZ möglicherweise nicht korrekt!"_cp);
  if (!std::isfinite(v)) return "";
  std::string t = v >= 0 ? " " : "-";
  v = std::fabs(v);
  Real p;
  do {
    p = KleinsterPrimteiler(v);
    v = v / p;
    if (t.size() > 1) t += "*";
    t += FaktorText(p);
  } while (v > 1.5L);
  const auto anfang = t.find_first_not_of(' ');
  t.erase(0, anfang);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (std::fabs(p - std::fabs(x)) < 0.5L) t += "(PZ)";
  return t;
}
