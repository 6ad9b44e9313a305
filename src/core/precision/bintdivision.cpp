// Long division. Knuth's algorithm D on base-10000 limbs gives the same truncated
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
  std::int64_t rest = 0;
  for (std::size_t i = u.size(); i-- > 0;) {
    std::int64_t s = rest * kBasis + u[i];
    qq[i] = static_cast<std::int32_t>(s / d);
    rest = s % d;
    if (i % (kSchritteJeNachricht * 64) == 0 && Unterbrechen()) break;
  }
  Kuerzen(qq);
  if (q) *q = std::move(qq);
  if (r) {
    r->clear();
    if (rest) r->push_back(static_cast<std::int32_t>(rest));
  }
}

void LangTeilen(const Mag& u0, const Mag& v0, Mag* q, Mag* r) {
  const std::size_t n = v0.size(), m = u0.size() - n;
  // Scale so that the divisor's top limb is at least half the base.
  const std::int32_t f = kBasis / (v0.back() + 1);
  Mag u(u0.size() + 1, 0), v(n);
  std::int64_t c = 0;
  for (std::size_t i = 0; i < u0.size(); ++i) {
    std::int64_t s = static_cast<std::int64_t>(u0[i]) * f + c;
    u[i] = static_cast<std::int32_t>(s % kBasis);
    c = s / kBasis;
  }
  u[u0.size()] = static_cast<std::int32_t>(c);
  c = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::int64_t s = static_cast<std::int64_t>(v0[i]) * f + c;
    v[i] = static_cast<std::int32_t>(s % kBasis);
    c = s / kBasis;
  }
  Mag qq(m + 1, 0);
  const std::int64_t v1 = v[n - 1], v2 = v[n - 2];
  for (std::size_t j = m + 1; j-- > 0;) {
    std::int64_t oben = static_cast<std::int64_t>(u[j + n]) * kBasis + u[j + n - 1];
    std::int64_t qd = oben / v1, rd = oben % v1;
    while (qd >= kBasis || qd * v2 > rd * kBasis + u[j + n - 2]) {
      --qd;
      rd += v1;
      if (rd >= kBasis) break;
    }
    // u[j .. j+n] -= qd * v
    std::int64_t borg = 0, tr = 0;
    std::int32_t* uj = u.data() + j;
    for (std::size_t i = 0; i < n; ++i) {
      std::int64_t p = qd * v[i] + tr;
      tr = p / kBasis;
      std::int64_t s = uj[i] - (p - tr * kBasis) - borg;
      borg = s < 0;
      uj[i] = static_cast<std::int32_t>(s + borg * kBasis);
    }
    std::int64_t s = uj[n] - tr - borg;
    if (s < 0) {
      // Estimate one too large: add the divisor back.
      uj[n] = static_cast<std::int32_t>(s + kBasis);
      --qd;
      std::int32_t cc = 0;
      for (std::size_t i = 0; i < n; ++i) {
        std::int32_t t = uj[i] + v[i] + cc;
        cc = t >= kBasis;
        uj[i] = cc ? t - kBasis : t;
      }
      uj[n] = (uj[n] + cc) % kBasis;
    } else {
      uj[n] = static_cast<std::int32_t>(s);
    }
    qq[j] = static_cast<std::int32_t>(qd);
    if ((m - j) % kSchritteJeNachricht == kSchritteJeNachricht - 1 && Unterbrechen()) break;
  }
  Kuerzen(qq);
  if (q) *q = std::move(qq);
  if (r) {
    // Undo the scaling.
    Mag rr(n);
    std::int64_t rest = 0;
    for (std::size_t i = n; i-- > 0;) {
      std::int64_t s = rest * kBasis + u[i];
      rr[i] = static_cast<std::int32_t>(s / f);
      rest = s % f;
    }
    Kuerzen(rr);
    *r = std::move(rr);
  }
}

}  // namespace

namespace bintintern {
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
  Mag u = Betragsteil(a), v = Betragsteil(b), qm;
  if (v.empty()) throw BintFehler("Division durch Null");
  // Four guard digits below the working precision, rounded away half up.
  if (!u.empty()) u.insert(u.begin(), k + 1, 0);
  Teilen(u, v, &qm, nullptr);
  bool auf = !qm.empty() && qm[0] >= 5000;
  if (!qm.empty()) qm.erase(qm.begin());
  if (auf) {
    Mag eins{1};
    qm = Summe(qm.data(), qm.size(), eins.data(), 1);
  }
  return AusBetrag(Vorzeichen(a) * Vorzeichen(b), std::move(qm));
}
