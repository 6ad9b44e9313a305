#include "primsieb.h"

#include <algorithm>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "bit b of a word is bit b % 8 of byte b / 8");

namespace {
using u64 = std::uint64_t;
using u32 = std::uint32_t;

// The residues prime to 30; the ninth closes the turn of the wheel (31 = 30 + 1).
constexpr u32 R[9] = {1, 7, 11, 13, 17, 19, 23, 29, 31};

constexpr int BitVon(u32 rest) {
  for (int b = 0; b < 8; ++b)
    if (R[b] == rest) return b;
  return -1;
}

// For p = 30q + R[ri] and cofactor m = 30a + R[w] the multiple p*m lies in byte
// p*a + q*R[w] + R[ri]*R[w]/30 at the bit of (R[ri]*R[w]) % 30.
constexpr std::uint8_t Maske(int ri, int w) {
  return static_cast<std::uint8_t>(~(1u << BitVon(R[ri] * R[w] % 30)));
}
constexpr u32 Uebertrag(int ri, int w) { return R[ri] * R[w] / 30; }

struct Radtabellen {
  std::uint8_t maske[8][8];
  u32 schritt[8][8];  // byte step to the next cofactor, without the q * (R[w+1] - R[w]) part
};
constexpr Radtabellen rad = [] {
  Radtabellen t{};
  for (int ri = 0; ri < 8; ++ri)
    for (int w = 0; w < 8; ++w) {
      t.maske[ri][w] = Maske(ri, w);
      t.schritt[ri][w] = Uebertrag(ri, w + 1) - Uebertrag(ri, w);
    }
  return t;
}();

// Crosses off the multiples of one prime in s[0, L) and leaves its state for the next segment.
// Within a whole turn of the wheel (cofactors 30a+1 ... 30a+29) the eight multiples sit
// at fixed offsets from the first, and the next turn starts p bytes on.
template <int RI>
void Streichen(std::uint8_t* s, u32 L, u32 q, u32& kRef, std::uint8_t& radRef) {
  constexpr const std::uint8_t* m = rad.maske[RI];
  u32 k = kRef;
  unsigned w = radRef;
  auto einzeln = [&] {
    s[k] &= m[w];
    k += q * (R[w + 1] - R[w]) + rad.schritt[RI][w];
    w = (w + 1) & 7;
  };
  while (w != 0 && k < L) einzeln();
  if (w == 0) {
    const u32 p = 30 * q + R[RI];
    const u32 o1 = q * 6 + Uebertrag(RI, 1), o2 = q * 10 + Uebertrag(RI, 2), o3 = q * 12 + Uebertrag(RI, 3),
              o4 = q * 16 + Uebertrag(RI, 4), o5 = q * 18 + Uebertrag(RI, 5), o6 = q * 22 + Uebertrag(RI, 6),
              o7 = q * 28 + Uebertrag(RI, 7);
    for (; k + o7 < L; k += p) {
      s[k] &= m[0];
      s[k + o1] &= m[1];
      s[k + o2] &= m[2];
      s[k + o3] &= m[3];
      s[k + o4] &= m[4];
      s[k + o5] &= m[5];
      s[k + o6] &= m[6];
      s[k + o7] &= m[7];
    }
  }
  while (k < L) einzeln();
  kRef = k - L;
  radRef = static_cast<std::uint8_t>(w);
}

using Streicher = void (*)(std::uint8_t*, u32, u32, u32&, std::uint8_t&);
constexpr Streicher streicher[8] = {Streichen<0>, Streichen<1>, Streichen<2>, Streichen<3>,
                                    Streichen<4>, Streichen<5>, Streichen<6>, Streichen<7>};

// The smallest primes are not crossed off one by one: for a group of them the bits of
// one period (the product of the group in bytes) are kept as a pattern; the first is
// copied into the segment, the others are and-ed in.
constexpr u32 mustergruppen[][4] = {{7, 11, 13, 17}, {19, 23, 29}, {31, 37}, {41, 43}, {47, 53}};
constexpr u32 erstePrimzahlNachMuster = 59;

struct Muster {
  std::vector<std::uint8_t> bits;
  std::vector<u32> primzahlen;
};

const std::vector<Muster>& Musterliste() {
  static const std::vector<Muster> liste = [] {
    std::vector<Muster> l;
    for (const auto& gruppe : mustergruppen) {
      Muster m;
      std::size_t periode = 1;
      for (u32 p : gruppe)
        if (p) {
          m.primzahlen.push_back(p);
          periode *= p;
        }
      m.bits.assign(periode, 0xFF);
      for (u64 p : m.primzahlen)
        for (u64 n = p; n < 30 * periode; n += 2 * p) {
          const int b = BitVon(static_cast<u32>(n % 30));
          if (b >= 0) m.bits[n / 30] &= static_cast<std::uint8_t>(~(1u << b));
        }
      l.push_back(std::move(m));
    }
    return l;
  }();
  return liste;
}

// Lays the pattern over s[0, laenge), which starts at byte lo of the number line.
template <class Verknuepfung>
void MusterAuflegen(std::uint8_t* s, std::size_t laenge, u64 lo, const Muster& m, Verknuepfung verknuepfen) {
  const std::size_t periode = m.bits.size();
  for (std::size_t i = 0, pos = static_cast<std::size_t>(lo % periode); i < laenge;) {
    const std::size_t n = std::min(laenge - i, periode - pos);
    verknuepfen(s + i, m.bits.data() + pos, n);
    i += n;
    pos = 0;
  }
}
}  // namespace

Primsieb::Primsieb(std::uint64_t von, std::size_t segmentBytes)
    : von_(von), lo_(von / 30), laenge_(segmentBytes), worte_(segmentBytes / 8) {}

void Primsieb::Sieben() {
  if (!erstes_) {
    lo_ += laenge_;
    vorweg_.clear();
  }
  BasisBis(Ende());

  // Patterns first, then every base prime after them.
  auto* s = reinterpret_cast<std::uint8_t*>(worte_.data());
  const auto& muster = Musterliste();
  MusterAuflegen(s, laenge_, lo_, muster[0],
                 [](std::uint8_t* z, const std::uint8_t* q, std::size_t n) { std::memcpy(z, q, n); });
  for (std::size_t g = 1; g < muster.size(); ++g)
    MusterAuflegen(s, laenge_, lo_, muster[g], [](std::uint8_t* z, const std::uint8_t* q, std::size_t n) {
      std::size_t j = 0;
      for (; j + 8 <= n; j += 8) {
        u64 a, b;
        std::memcpy(&a, z + j, 8);
        std::memcpy(&b, q + j, 8);
        a &= b;
        std::memcpy(z + j, &a, 8);
      }
      for (; j < n; ++j) z[j] &= q[j];
    });
  const u32 L = static_cast<u32>(laenge_);
  for (Siebprimzahl& e : basis_) streicher[e.rest](s, L, e.q, e.k, e.rad);
  // The patterns took their own primes for composite, and 1 is no prime.
  if (lo_ < 2) {
    for (const Muster& m : muster)
      for (u32 p : m.primzahlen)
        if (p / 30 >= lo_) s[p / 30 - lo_] |= static_cast<std::uint8_t>(1u << BitVon(p % 30));
    if (lo_ == 0) s[0] &= 0xFE;
  }
  if (erstes_) Schneiden();
  erstes_ = false;
}

// The first segment starts at von: drop what lies below, add 2, 3, 5 the wheel has no bits for.
void Primsieb::Schneiden() {
  for (u64 p : {2, 3, 5})
    if (p >= von_) vorweg_.push_back(p);
  const u32 rest = static_cast<u32>(von_ % 30);
  std::uint8_t behalten = 0;
  for (int b = 0; b < 8; ++b)
    if (R[b] >= rest) behalten |= static_cast<std::uint8_t>(1u << b);
  *reinterpret_cast<std::uint8_t*>(worte_.data()) &= behalten;
}

std::size_t Primsieb::Anzahl() const {
  std::size_t n = vorweg_.size();
  for (u64 w : worte_) n += static_cast<std::size_t>(std::popcount(w));
  return n;
}

// Per byte value its primes as offsets from the byte's first number, and how many there are.
struct Bytezahlen {
  u32 versatz[256][8];
  std::uint8_t anzahl[256];
};
constexpr Bytezahlen bytezahlen = [] {
  Bytezahlen t{};
  for (int b = 0; b < 256; ++b) {
    int n = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (b & (1 << bit)) t.versatz[b][n++] = R[bit];
    t.anzahl[b] = static_cast<std::uint8_t>(n);
  }
  return t;
}();

// Eight entries written per byte whatever its count, then advance by the count: no branch
// depends on the bits.
std::size_t Primsieb::Schreiben(std::uint32_t* ziel) const {
  std::uint32_t* z = ziel;
  for (u64 p : vorweg_) *z++ = static_cast<u32>(p);
  const auto* s = reinterpret_cast<const std::uint8_t*>(worte_.data());
  u32 basis = static_cast<u32>(30 * lo_);
  for (std::size_t i = 0; i < laenge_; ++i, basis += 30) {
    const std::uint8_t b = s[i];
    for (int j = 0; j < 8; ++j) z[j] = basis + bytezahlen.versatz[b][j];
    z += bytezahlen.anzahl[b];
  }
  return static_cast<std::size_t>(z - ziel);
}

std::uint64_t Primsieb::Kte(std::size_t k) const {
  if (k < vorweg_.size()) return vorweg_[k];
  k -= vorweg_.size();
  for (std::size_t i = 0;; ++i) {
    u64 bits = worte_[i];
    const auto n = static_cast<std::size_t>(std::popcount(bits));
    if (k >= n) {
      k -= n;
      continue;
    }
    for (; k; --k) bits &= bits - 1;
    return 30 * (lo_ + 8 * i) + wortZahl_[std::countr_zero(bits)];
  }
}

// Takes in every prime p after the patterns with p*p < ende, at its first multiple in the segment
// whose cofactor is prime to 30 (and not below p, smaller ones are crossed off already).
void Primsieb::BasisBis(std::uint64_t ende) {
  for (;;) {
    if (naechste_ >= kleine_.size()) KleineErweitern();
    const u64 p = kleine_[naechste_];
    if (p * p >= ende) return;
    u64 m = std::max(p, (30 * lo_ + p - 1) / p);
    const u64 a = m / 30, rest = m % 30;
    int w = 0;
    while (R[w] < rest) ++w;
    m = 30 * a + R[w];
    basis_.push_back(Siebprimzahl{static_cast<u32>(p / 30), static_cast<u32>(p * m / 30 - lo_),
                                  static_cast<std::uint8_t>(BitVon(static_cast<u32>(p % 30))),
                                  static_cast<std::uint8_t>(w)});
    ++naechste_;
  }
}

// Base primes by a plain sieve over the odd numbers that doubles its range when needed.
void Primsieb::KleineErweitern() {
  kleinBis_ = kleinBis_ ? 2 * kleinBis_ : 65536;
  std::vector<std::uint8_t> zusammengesetzt(kleinBis_ / 2 + 1, 0);  // index i: 2i + 1
  for (u64 i = 3; i * i <= kleinBis_; i += 2)
    if (!zusammengesetzt[i / 2])
      for (u64 j = i * i; j <= kleinBis_; j += 2 * i) zusammengesetzt[j / 2] = 1;
  const u64 von = kleine_.empty() ? erstePrimzahlNachMuster : kleine_.back() + 2;
  for (u64 i = von; i <= kleinBis_; i += 2)
    if (!zusammengesetzt[i / 2]) kleine_.push_back(static_cast<u32>(i));
}
