// Long division of a short quotient in base 10^19. Each step divides a two-word number by
// the one-word divisor with a precomputed reciprocal (no hardware division), and writes 19
// digits. The remainder decides everything that follows; once it repeats, the digits
// repeat, so a divisor with a short period (7, 3, 9973) costs a copy of the text after one
// period.
#include "bintquotient.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "bintintern.h"

namespace bintintern {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

static_assert(sizeof(unsigned long) == sizeof(u64), "GMP's unsigned long takes the 64-bit operands");

constexpr int kSchritt = 19;
constexpr u64 kSchrittBasis = 10'000'000'000'000'000'000ULL;

// Division by an invariant word: d shifted until its top bit is set, v its reciprocal
// floor((2^128 - 1) / d) - 2^64. Remainders are kept shifted by s as well.
struct Teiler {
  int s;
  u64 d, v;
  explicit Teiler(u64 t)
      : s(__builtin_clzll(t)), d(t << s), v(static_cast<u64>(((static_cast<u128>(~d) << 64) | ~u64{0}) / d)) {}

  // <hoch, tief> / d for hoch < d; r gets the remainder.
  u64 Teilen(u64 hoch, u64 tief, u64& r) const {
    u128 p = static_cast<u128>(v) * hoch;
    p += (static_cast<u128>(hoch + 1) << 64) | tief;
    u64 q = static_cast<u64>(p >> 64);
    u64 rest = tief - q * d;
    if (rest > static_cast<u64>(p)) {
      --q;
      rest += d;
    }
    if (rest >= d) {
      ++q;
      rest -= d;
    }
    r = rest;
    return q;
  }

  // The next `basis` digits' worth: (R * basis) / d with R the shifted remainder, which
  // becomes the next one. R * basis < d * 2^64 as R < d and basis < 2^64.
  u64 Schritt(u64& R, u64 basis) const {
    const u128 p = static_cast<u128>(R) * basis;
    return Teilen(static_cast<u64>(p >> 64), static_cast<u64>(p), R);
  }
};

constexpr char kPaare[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void Vier(char* p, unsigned x) {
  std::memcpy(p, kPaare + 2 * (x / 100), 2);
  std::memcpy(p + 2, kPaare + 2 * (x % 100), 2);
}

void Acht(char* p, unsigned x) {
  Vier(p, x / 10000);
  Vier(p + 4, x % 10000);
}

// q < 10^19 as 19 digits, in short independent pieces.
void Neunzehn(char* p, u64 q) {
  const unsigned kopf = static_cast<unsigned>(q / 10'000'000'000'000'000ULL);
  const u64 rest = q % 10'000'000'000'000'000ULL;
  p[0] = static_cast<char>('0' + kopf / 100);
  std::memcpy(p + 1, kPaare + 2 * (kopf % 100), 2);
  Acht(p + 3, static_cast<unsigned>(rest / 100'000'000));
  Acht(p + 11, static_cast<unsigned>(rest % 100'000'000));
}

// q < 10^n as n digits.
void Stellen(char* p, u64 q, std::size_t n) {
  for (std::size_t i = n; i-- > 0; q /= 10) p[i] = static_cast<char>('0' + q % 10);
}

u64 Zehnhoch64(std::size_t n) {
  u64 z = 1;
  while (n-- > 0) z *= 10;
  return z;
}

}  // namespace

namespace {

// Appends the e digits of rest/nenner (rest < nenner) to t, which has room for them;
// true if the remainder after them rounds the last one up (half a unit or more).
bool BruchAnhaengen(std::string& t, u64 rest, const Teiler& teiler, unsigned long e) {
  const std::size_t anfang = t.size(), voll = e / kSchritt, teil = e % kSchritt;
  // The remainders before each step; from step kVorlauf on they lie on their cycle, as a
  // divisor below 2^64 has fewer than 4 * 19 factors 2 or 5.
  constexpr std::size_t kVorlauf = 4;
  std::vector<u64> reste;
  reste.reserve(std::min<std::size_t>(voll, 1 << 16) + 1);
  u64 R = rest << teiler.s;
  reste.push_back(R);
  char stueck[kSchritt];
  std::size_t periode = 0;
  for (std::size_t k = 0; k < voll; ++k) {
    Neunzehn(stueck, teiler.Schritt(R, kSchrittBasis));
    t.append(stueck, kSchritt);
    reste.push_back(R);
    if (k + 1 > kVorlauf && R == reste[kVorlauf]) {
      periode = k + 1 - kVorlauf;
      break;
    }
  }
  if (periode > 0) {
    // Steps from kVorlauf on repeat with the period: append the periodic stretch, doubled
    // each time.
    const std::size_t von = anfang + kVorlauf * kSchritt, ende = anfang + voll * kSchritt;
    while (t.size() < ende) t.append(t, von, std::min(t.size() - von, ende - t.size()));
    R = reste[kVorlauf + (voll - kVorlauf) % periode];
  }
  if (teil > 0) {
    Stellen(stueck, teiler.Schritt(R, Zehnhoch64(teil)), teil);
    t.append(stueck, teil);
  }
  // R and d are scaled alike.
  return R >= teiler.d - R;
}

// The digits of zaehler / nenner before the point ("" for none).
std::size_t Kopf(u64 zaehler, u64 nenner, char (&kopf)[24]) {
  const u64 ganz = zaehler / nenner;
  return ganz == 0 ? 0 : static_cast<std::size_t>(std::to_chars(kopf, kopf + sizeof kopf, ganz).ptr - kopf);
}

}  // namespace

std::string QuotientZiffern(std::uint64_t zaehler, std::uint64_t nenner, unsigned long e, std::size_t platz) {
  char kopf[24];
  const std::size_t kopfLaenge = Kopf(zaehler, nenner, kopf);
  std::string t;
  // One more for a carry of the rounding.
  t.reserve(std::max(kopfLaenge + e + 1, platz));
  t.append(kopf, kopfLaenge);
  if (BruchAnhaengen(t, zaehler % nenner, Teiler(nenner), e)) Erhoehen(t);
  const std::size_t erste = t.find_first_not_of('0');
  if (erste == std::string::npos) return "0";
  t.erase(0, erste);
  return t;
}

std::string QuotientText(const Quotient& q, char komma) {
  char kopf[24];
  const std::size_t kopfLaenge = Kopf(q.zaehler, q.nenner, kopf);
  std::string t;
  t.reserve(kopfLaenge + q.e + 3);
  if (q.negativ) t += '-';
  if (kopfLaenge == 0) t += '0';
  else t.append(kopf, kopfLaenge);
  const std::size_t bruch = t.size() + 1;
  t += komma;
  if (BruchAnhaengen(t, q.zaehler % q.nenner, Teiler(q.nenner), q.e)) {
    std::size_t i = t.size();
    while (i > bruch && t[i - 1] == '9') t[--i] = '0';
    // A carry into the integer digits: the caller writes the text the general way.
    if (i == bruch) return {};
    ++t[i - 1];
  }
  return t;
}

const mpz_class& Quotient::Mantisse() const {
  if (!gemacht_) {
    mpz_class n, t;
    mpz_set_ui(n.get_mpz_t(), zaehler);
    mpz_set_ui(t.get_mpz_t(), nenner);
    n *= Zehnhoch(e);
    RundTeilen(mantisse_, n, t);
    if (negativ) mantisse_ = -mantisse_;
    gemacht_ = true;
  }
  return mantisse_;
}

}  // namespace bintintern
