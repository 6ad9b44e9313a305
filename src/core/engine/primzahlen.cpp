#include "primzahlen.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "oberflaeche.h"

PrimZustand& primZustand() {
  static PrimZustand z;
  return z;
}

void PrimZustandZuruecksetzen() { primZustand() = PrimZustand{}; }

namespace {
using u64 = std::uint64_t;

// Segmented sieve of Eratosthenes over odd numbers, one byte per odd number.
// The table used to be filled by trial division against itself; sieving gives the
// same primes orders of magnitude faster.
class Segmentsieb {
public:
  // anfang: odd, >= 3; laenge: odd numbers per segment (a multiple of 8).
  Segmentsieb(u64 anfang, std::size_t laenge) : lo_(anfang), seg_(laenge) {}

  // Sieves [Anfang(), Anfang() + 2 * Laenge()); Prim(k) then tells whether Anfang() + 2k is prime.
  void Sieben() {
    const std::size_t L = seg_.size();
    const u64 hi = lo_ + 2 * static_cast<u64>(L);
    BasisBis(hi);
    std::memset(seg_.data(), 1, L);
    for (std::size_t j = 0; j < basis_.size(); ++j) {
      const u64 p = basis_[j];
      u64 k = (vielfach_[j] - lo_) / 2;
      uint8_t* s = seg_.data();
      for (; k < L; k += p) s[k] = 0;
      vielfach_[j] = lo_ + 2 * k;
    }
  }
  void Weiter() { lo_ += 2 * static_cast<u64>(seg_.size()); }
  bool Prim(std::size_t k) const { return seg_[k] != 0; }
  u64 Anfang() const { return lo_; }
  std::size_t Laenge() const { return seg_.size(); }
  u64 Zahl(std::size_t k) const { return lo_ + 2 * static_cast<u64>(k); }

  std::size_t Anzahl() const {
    std::size_t n = 0;
    for (std::size_t k = 0; k < seg_.size(); k += 8) {
      u64 w;
      std::memcpy(&w, seg_.data() + k, 8);
      n += (w * 0x0101010101010101ULL) >> 56;
    }
    return n;
  }

private:
  // Takes in every odd prime p with p*p < hi, starting at its first odd multiple in range.
  void BasisBis(u64 hi) {
    for (;;) {
      if (naechste_ >= kleine_.size()) KleineErweitern();
      const u64 p = kleine_[naechste_];
      if (p * p >= hi) return;
      u64 m = std::max(p * p, (lo_ + p - 1) / p * p);
      if (m % 2 == 0) m += p;
      basis_.push_back(static_cast<uint32_t>(p));
      vielfach_.push_back(m);
      ++naechste_;
    }
  }
  // Odd primes for the base, by a plain sieve that doubles its range when needed.
  void KleineErweitern() {
    kleinBis_ = kleinBis_ ? 2 * kleinBis_ : 65536;
    std::vector<uint8_t> z(kleinBis_ + 1, 1);
    for (u64 i = 2; i * i <= kleinBis_; ++i)
      if (z[i])
        for (u64 j = i * i; j <= kleinBis_; j += i) z[j] = 0;
    const u64 von = kleine_.empty() ? 3 : kleine_.back() + 2;
    for (u64 i = von; i <= kleinBis_; i += 2)
      if (z[i]) kleine_.push_back(static_cast<uint32_t>(i));
  }

  u64 lo_;
  std::vector<uint8_t> seg_;
  std::vector<uint32_t> basis_;
  std::vector<u64> vielfach_;
  std::vector<uint32_t> kleine_;
  std::size_t naechste_ = 0;
  u64 kleinBis_ = 0;
};

// The cancel window of one long computation: opened only once the computation has run
// for a while, refreshed at a fixed pace, closed when the computation ends.
class Abbruchkontrolle {
public:
  Abbruchkontrolle() : start_(Uhr::now()) {}
  ~Abbruchkontrolle() {
    if (offen_) {
      primZustand().AbbruchfensterOffen = false;
      oberflaeche().AbbruchfensterZeigen(false);
    }
  }
  // False once the user has cancelled.
  bool Weitermachen(u64 primanzahl) {
    PrimZustand& z = primZustand();
    const auto jetzt = Uhr::now();
    if (!offen_) {
      if (std::chrono::duration<double>(jetzt - start_).count() < z.AbbruchfensterNachSekunden) return true;
      offen_ = true;
      z.AbbruchAngefordert = false;
      z.AbbruchfensterOffen = true;
      oberflaeche().AbbruchfensterZeigen(true);
    } else if (std::chrono::duration<double>(jetzt - letzte_).count() < z.AbbruchfensterTakt) {
      return !z.AbbruchAngefordert;
    }
    letzte_ = jetzt;
    oberflaeche().AbbruchfensterText(std::to_string(primanzahl));
    oberflaeche().Nachrichten();
    return !z.AbbruchAngefordert;
  }

private:
  using Uhr = std::chrono::steady_clock;
  Uhr::time_point start_, letzte_;
  bool offen_ = false;
};

constexpr std::size_t tabellenSegment = 1 << 16;
constexpr std::size_t zaehlSegment = 1 << 20;

// Grows the table until it has index i or reaches TabelleMax; false if cancelled.
bool TabelleErweitern(u64 i, Abbruchkontrolle& kontrolle) {
  PrimZustand& z = primZustand();
  auto& t = z.Primtabelle;
  const std::size_t grenze = std::min<std::size_t>(z.TabelleMax, i + 1);
  // Geometric growth (callers often ask for one prime after the other), with room for
  // the rest of the last segment, so that the table is never copied on the way.
  const std::size_t platz = grenze + tabellenSegment;
  if (platz > t.capacity()) t.reserve(std::min(z.TabelleMax, std::max(platz, 2 * t.capacity())));
  Segmentsieb sieb(t.back() + 2, tabellenSegment);
  std::vector<uint32_t> neu(sieb.Laenge());
  while (t.size() < grenze) {
    sieb.Sieben();
    // The table holds 32-bit entries: it ends below 2^32.
    if (sieb.Zahl(sieb.Laenge() - 1) > std::numeric_limits<uint32_t>::max()) {
      z.TabelleMax = t.size();
      break;
    }
    // Branch-free collection: write every candidate, advance only past primes.
    std::size_t m = 0;
    for (std::size_t k = 0; k < sieb.Laenge(); ++k) {
      neu[m] = static_cast<uint32_t>(sieb.Zahl(k));
      m += sieb.Prim(k);
    }
    m = std::min(m, z.TabelleMax - t.size());
    t.insert(t.end(), neu.begin(), neu.begin() + static_cast<std::ptrdiff_t>(m));
    sieb.Weiter();
    if (t.size() < grenze && !kontrolle.Weitermachen(t.size() - 1)) return false;
  }
  return true;
}

// The prime with index i beyond the table, by counting; 0 if cancelled.
u64 Zaehlen(u64 i, Abbruchkontrolle& kontrolle) {
  PrimZustand& z = primZustand();
  if (z.ZaehlPosition == 0 || i <= z.ZaehlIndex) {
    z.ZaehlPosition = z.Primtabelle.back() + 2;
    z.ZaehlIndex = z.Primtabelle.size() - 1;
  }
  Segmentsieb sieb(z.ZaehlPosition, zaehlSegment);
  for (;;) {
    sieb.Sieben();
    const std::size_t n = sieb.Anzahl();
    if (z.ZaehlIndex + n >= i) {
      u64 index = z.ZaehlIndex;
      for (std::size_t k = 0; k < sieb.Laenge(); ++k)
        if (sieb.Prim(k) && ++index == i) return sieb.Zahl(k);
    }
    z.ZaehlIndex += n;
    sieb.Weiter();
    z.ZaehlPosition = sieb.Anfang();
    if (!kontrolle.Weitermachen(z.ZaehlIndex)) return 0;
  }
}
}  // namespace

std::uint64_t Primzahl(long long i) {
  if (i < 0) return 0;
  PrimZustand& z = primZustand();
  const u64 index = static_cast<u64>(i);
  if (index < z.Primtabelle.size()) return z.Primtabelle[index];
  // A window event during a refresh must not grow the table under the running sieve.
  if (z.Rechnet) return 0;
  struct Markierung {
    bool& m;
    explicit Markierung(bool& b) : m(b) { m = true; }
    ~Markierung() { m = false; }
  } rechnet(z.Rechnet);
  Abbruchkontrolle kontrolle;
  if (!TabelleErweitern(index, kontrolle)) return 0;
  if (index < z.Primtabelle.size()) return z.Primtabelle[index];
  return Zaehlen(index, kontrolle);
}

Real PrZ(Real v) {
  if (!(v >= 1 && v <= 2147483647.0L)) return 0;
  return static_cast<Real>(Primzahl(std::llround(v) - 1));
}
