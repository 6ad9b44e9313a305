// Division. GMP's truncated division; the fixed-point quotient with four guard digits,
// rounded by them, is the exact quotient rounded half away from zero, and is computed so.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "bint.h"
#include "bintintern.h"
#include "bintquotient.h"
#include "engine/cp1252.h"

using namespace bintintern;

namespace {
[[noreturn]] void DurchNull() { throw BintFehler("Division durch Null"); }
}  // namespace

void DivMitRest(const bint& a, const bint& b, bint& q, bint& r) {
  if (IstNull(b)) DurchNull();
  const mpz_class x = Roh(a), y = Roh(b);
  VorLangerArbeit(mpz_sizeinbase(y.get_mpz_t(), 2));
  mpz_class qq, rr;
  mpz_tdiv_qr(qq.get_mpz_t(), rr.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  q = bint(std::move(qq), 0);
  r = bint(std::move(rr), 0);
}

bint GanzDividieren(const bint& a, const bint& b) {
  bint q, r;
  DivMitRest(a, b, q, r);
  return q;
}

namespace {
// |m| if it fits one 64-bit word, else 0. A kept quotient is never short: its mantissa
// has at least 20 digits.
std::uint64_t Kurz(const bint& b) {
  if (b.Quelle()) return 0;
  const mpz_srcptr m = b.m().get_mpz_t();
  return mpz_size(m) == 1 ? mpz_getlimbn(m, 0) : 0;
}
}  // namespace

bint FestDividieren(const bint& a, const bint& b) {
  if (IstNull(b)) DurchNull();
  if (IstNull(a)) return {};
  // raw(a) * 10^scale / raw(b) = m_a * 10^e / m_b.
  const long e = a.d + static_cast<long>(Skala()) - b.d;
  if (e >= 0 && (b.m() == 1 || b.m() == -1)) {
    bint r = b.m() == 1 ? a : Negiert(a);
    r.d = e;
    return r;
  }
  static_assert(GMP_NUMB_BITS == 64, "one limb holds a 64-bit word");
  if (e >= static_cast<long>(kQuotientAbStellen)) {
    const std::uint64_t zaehler = Kurz(a), nenner = Kurz(b);
    if (zaehler != 0 && nenner != 0) {
      if (genauZustand().AbbruchGewuenscht) return {};
      auto q = std::make_shared<Quotient>();
      q->negativ = (a.Vorzeichen() < 0) != (b.Vorzeichen() < 0);
      q->zaehler = zaehler;
      q->nenner = nenner;
      q->e = static_cast<unsigned long>(e);
      return bint(std::move(q));
    }
  }
  mpz_class n = a.m(), t = b.m(), q;
  if (e >= 0) n *= Zehnhoch(static_cast<unsigned long>(e));
  else t *= Zehnhoch(static_cast<unsigned long>(-e));
  if (VorLangerArbeit(mpz_sizeinbase(t.get_mpz_t(), 2))) return {};
  RundTeilen(q, n, t);
  VorLangerArbeit(mpz_sizeinbase(t.get_mpz_t(), 2));
  return bint(std::move(q), 0);
}
