// Long division. Knuth's algorithm D on pairs of base-10000 limbs gives the same truncated
// quotient and remainder as trial digits corrected by adding back, in far fewer steps.
#include <algorithm>

#include "bint.h"
#include "bintintern.h"
#include "engine/cp1252.h"

using namespace bintintern;

namespace {

// Window events run after this many quotient limbs.
constexpr std::size_t kSchritteJeNachricht = 256;

void KurzTeilen(const Mag& u, std::int32_t d, Mag* q, Mag* r) {
  Mag qq(u.size());
  const std::uint32_t rest = DurchLimb(u.data(), u.size(), 0, static_cast<std::uint32_t>(d), qq.data());
  Kuerzen(qq);
  if (q) *q = std::move(qq);
  if (r) {
    r->clear();
    if (rest) r->push_back(static_cast<std::int32_t>(rest));
  }
}

// Long division runs on pairs of limbs, digits of base 10^8: a quarter of the inner steps,
// each still exact in 64 bits.
constexpr std::int64_t kPaarBasis = std::int64_t{kBasis} * kBasis;
using Paare = std::vector<std::int64_t>;

Paare AlsPaare(const Mag& a) {
  Paare p((a.size() + 1) / 2, 0);
  for (std::size_t i = 0; i < a.size(); ++i) p[i / 2] += i % 2 ? std::int64_t{a[i]} * kBasis : a[i];
  return p;
}

Mag AlsLimbs(const Paare& p) {
  Mag m(2 * p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    m[2 * i] = static_cast<std::int32_t>(p[i] % kBasis);
    m[2 * i + 1] = static_cast<std::int32_t>(p[i] / kBasis);
  }
  Kuerzen(m);
  return m;
}

// Divisor below 10^8 (two limbs).
void PaarKurzTeilen(const Paare& u, std::int64_t d, Mag* q, Mag* r) {
  Paare qq(u.size());
  std::int64_t rest = 0;
  for (std::size_t i = u.size(); i-- > 0;) {
    const std::int64_t s = rest * kPaarBasis + u[i];
    qq[i] = s / d;
    rest = s % d;
    if ((u.size() - i) % kSchritteJeNachricht == 0 && Unterbrechen()) break;
  }
  if (q) *q = AlsLimbs(qq);
  if (r) *r = AlsLimbs(Paare{rest});
}

void LangTeilen(const Mag& u0, const Mag& v0, Mag* q, Mag* r) {
  const Paare uu = AlsPaare(u0), vv = AlsPaare(v0);
  const std::size_t n = vv.size(), m = uu.size() - n;
  if (n == 1) {
    PaarKurzTeilen(uu, vv[0], q, r);
    return;
  }
  // Scale so that the divisor's top digit is at least half the base.
  const std::int64_t f = kPaarBasis / (vv.back() + 1);
  Paare u(uu.size() + 1, 0), v(n);
  std::int64_t c = 0;
  for (std::size_t i = 0; i < uu.size(); ++i) {
    std::int64_t s = uu[i] * f + c;
    c = s / kPaarBasis;
    u[i] = s - c * kPaarBasis;
  }
  u[uu.size()] = c;
  c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::int64_t s = vv[i] * f + c;
    c = s / kPaarBasis;
    v[i] = s - c * kPaarBasis;
  }
  Paare qq(m + 1, 0);
  const std::int64_t v1 = v[n - 1], v2 = v[n - 2];
  for (std::size_t j = m + 1; j-- > 0;) {
    std::int64_t oben = u[j + n] * kPaarBasis + u[j + n - 1];
    std::int64_t qd = oben / v1, rd = oben % v1;
    while (qd >= kPaarBasis || qd * v2 > rd * kPaarBasis + u[j + n - 2]) {
      --qd;
      rd += v1;
      if (rd >= kPaarBasis) break;
    }
    // u[j .. j+n] -= qd * v
    std::int64_t borg = 0, tr = 0;
    std::int64_t* uj = u.data() + j;
    for (std::size_t i = 0; i < n; ++i) {
      std::int64_t p = qd * v[i] + tr;
      tr = p / kPaarBasis;
      std::int64_t s = uj[i] - (p - tr * kPaarBasis) - borg;
      borg = s < 0;
      uj[i] = s + borg * kPaarBasis;
    }
    std::int64_t s = uj[n] - tr - borg;
    if (s < 0) {
      // Estimate one too large: add the divisor back.
      uj[n] = s + kPaarBasis;
      --qd;
      std::int64_t cc = 0;
      for (std::size_t i = 0; i < n; ++i) {
        std::int64_t t = uj[i] + v[i] + cc;
        cc = t >= kPaarBasis;
        uj[i] = cc ? t - kPaarBasis : t;
      }
      uj[n] = (uj[n] + cc) % kPaarBasis;
    } else {
      uj[n] = s;
    }
    qq[j] = qd;
    if ((m - j) % kSchritteJeNachricht == kSchritteJeNachricht - 1 && Unterbrechen()) break;
  }
  if (q) *q = AlsLimbs(qq);
  if (r) {
    // Undo the scaling.
    Paare rr(n);
    std::int64_t rest = 0;
    for (std::size_t i = n; i-- > 0;) {
      std::int64_t s = rest * kPaarBasis + u[i];
      rr[i] = s / f;
      rest = s % f;
    }
    *r = AlsLimbs(rr);
  }
}

}  // namespace

namespace bintintern {

std::uint32_t DurchLimb(const std::int32_t* x, std::size_t n, std::size_t nullen, std::uint32_t d, std::int32_t* q) {
  // A hardware division per limb costs tens of cycles. Two limbs at a time, s < d * 10^8,
  // and floor(s * m / 2^54) with m = floor(2^54 / d) + 1 is exact while s * d < 2^54.
  const std::uint64_t m = (std::uint64_t{1} << 54) / d + 1;
  const auto teile = [m](std::uint64_t s) {
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(s) * m) >> 54);
  };
  std::uint64_t rest = 0;
  const auto limb = [&](std::size_t i) -> std::uint64_t {
    return i >= nullen ? static_cast<std::uint64_t>(x[i - nullen]) : 0;
  };
  // Window events after every kTakt-th limb, counted from the bottom.
  constexpr std::size_t kTakt = kSchritteJeNachricht * 64;
  std::size_t i = n + nullen;
  if (i % 2 == 1) {
    --i;
    const std::uint64_t s = rest * kBasis + limb(i);
    const std::uint64_t qq = teile(s);
    rest = s - qq * d;
    q[i] = static_cast<std::int32_t>(qq);
    if (i % kTakt == 0 && Unterbrechen()) return static_cast<std::uint32_t>(rest);
  }
  while (i >= 2) {
    i -= 2;
    const std::uint64_t s = rest * (kBasis * kBasis) + limb(i + 1) * kBasis + limb(i);
    const std::uint64_t qq = teile(s);
    rest = s - qq * d;
    const std::uint64_t oben = qq / kBasis;
    q[i + 1] = static_cast<std::int32_t>(oben);
    q[i] = static_cast<std::int32_t>(qq - oben * kBasis);
    if (i % kTakt == 0 && Unterbrechen()) break;
  }
  return static_cast<std::uint32_t>(rest);
}

void Teilen(const Mag& u, const Mag& v, Mag* q, Mag* r) {
  if (v.empty()) throw BintFehler("Division durch Null");
  if (Vergleich(u.data(), u.size(), v.data(), v.size()) < 0) {
    if (q) q->clear();
    if (r) *r = u;
    return;
  }
  // Zero limbs at the bottom of the divisor (fixed-point constants) leave the quotient
  // unchanged when the dividend loses as many; the remainder gets them back.
  std::size_t t = 0;
  while (v[t] == 0) ++t;
  Mag vs(v.begin() + static_cast<long>(t), v.end());
  Mag us(u.begin() + static_cast<long>(t), u.end());
  Mag rs;
  if (vs.size() == 1) KurzTeilen(us, vs[0], q, r ? &rs : nullptr);
  else LangTeilen(us, vs, q, r ? &rs : nullptr);
  if (r) {
    Mag rr(u.begin(), u.begin() + static_cast<long>(t));
    rr.insert(rr.end(), rs.begin(), rs.end());
    Kuerzen(rr);
    *r = std::move(rr);
  }
}
}  // namespace bintintern

void DivMitRest(const bint& a, const bint& b, bint& q, bint& r) {
  Mag u = Betragsteil(a), v = Betragsteil(b), qm, rm;
  Teilen(u, v, &qm, &rm);
  q = AusBetrag(Vorzeichen(a) * Vorzeichen(b), std::move(qm));
  r = AusBetrag(Vorzeichen(a), std::move(rm));
}

bint GanzDividieren(const bint& a, const bint& b) {
  Mag u = Betragsteil(a), v = Betragsteil(b), qm;
  Teilen(u, v, &qm, nullptr);
  return AusBetrag(Vorzeichen(a) * Vorzeichen(b), std::move(qm));
}

bint FestDividieren(const bint& a, const bint& b) {
  const std::size_t k = static_cast<std::size_t>(std::max(0, genauZustand().Nachkommastellen)) / 4;
  const std::size_t nu = a.size() < 2 ? 0 : OhneNullen(a.data() + 1, a.size() - 1);
  const std::size_t nv = b.size() < 2 ? 0 : OhneNullen(b.data() + 1, b.size() - 1);
  if (nv == 0) throw BintFehler("Division durch Null");
  const int vorzeichen = Vorzeichen(a) * Vorzeichen(b);
  // Four guard digits below the working precision, rounded away half up.
  std::size_t t = 0;
  while (b[1 + t] == 0) ++t;
  if (nv - t == 1 && nu > 0 && b[1 + t] > 0 && b[1 + t] < kBasis) {
    // One significant divisor limb (1/7, x/2): divide a * 10000^(k+1) / 10000^t straight
    // into the result, the guard limb landing where the sign goes.
    const std::int32_t* u = a.data() + 1;
    std::size_t n = nu, nullen = k + 1;
    if (t > nullen) {
      const std::size_t weg = std::min(n, t - nullen);
      u += weg;
      n -= weg;
      nullen = 0;
    } else {
      nullen -= t;
    }
    const std::int32_t d = b[1 + t];
    // A dividend below the divisor gives zero without a division step.
    if (n == 0 || (n + nullen == 1 && u[0] < d)) return {1, 0};
    bint r(n + nullen, 0);
    DurchLimb(u, n, nullen, static_cast<std::uint32_t>(d), r.data());
    const bool auf = r[0] >= 5000;
    r[0] = 1;
    std::size_t i = 1;
    for (; auf && i < r.size() && r[i] == kBasis - 1; ++i) r[i] = 0;
    if (auf) {
      if (i < r.size()) ++r[i];
      else r.push_back(1);
    }
    r.resize(1 + OhneNullen(r.data() + 1, r.size() - 1));
    if (r.size() == 1) return {1, 0};
    r[0] = vorzeichen;
    return r;
  }
  Mag u = Betragsteil(a), v = Betragsteil(b), qm;
  if (!u.empty()) u.insert(u.begin(), k + 1, 0);
  Teilen(u, v, &qm, nullptr);
  bool auf = !qm.empty() && qm[0] >= 5000;
  if (!qm.empty()) qm.erase(qm.begin());
  if (auf) {
    Mag eins{1};
    qm = Summe(qm.data(), qm.size(), eins.data(), 1);
  }
  return AusBetrag(vorzeichen, std::move(qm));
}
