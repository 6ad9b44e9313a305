#pragma once
// Segmented sieve of Eratosthenes on the 30-wheel: one bit per number prime to 30, so a
// byte holds 30 numbers; segments fit the first-level cache, and the multiples of the
// primes 7 ... 53 are laid on from patterns instead of being crossed off.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class Primsieb {
public:
  static constexpr std::size_t StandardSegment = 32 * 1024;

  // Hands out the primes >= von, segment by segment; each segment covers
  // 30 * segmentBytes numbers (segmentBytes: a positive multiple of 8).
  explicit Primsieb(std::uint64_t von, std::size_t segmentBytes = StandardSegment);

  // Sieves the next segment (the first call the one holding von).
  void Sieben();
  // The last sieved segment covers the numbers below Ende() (from the previous Ende(),
  // or from von for the first one).
  std::uint64_t Ende() const { return 30 * (lo_ + laenge_); }
  // Number of primes in the last sieved segment.
  std::size_t Anzahl() const;
  // The k-th prime of the last sieved segment (0-based, k < Anzahl()).
  std::uint64_t Kte(std::size_t k) const;

  // Calls f(p) for every prime p of the last sieved segment, ascending.
  template <class F>
  void JedePrimzahl(F&& f) const {
    for (std::uint64_t p : vorweg_) f(p);
    const std::uint64_t* w = worte_.data();
    std::uint64_t basis = 30 * lo_;
    for (std::size_t i = 0; i < worte_.size(); ++i, basis += 240) {
      for (std::uint64_t bits = w[i]; bits; bits &= bits - 1) f(basis + wortZahl_[std::countr_zero(bits)]);
    }
  }

  // Writes the primes of the last sieved segment ascending to ziel, which must have room
  // for Platzbedarf() entries (those past the primes are scratch); for segments below
  // 2^32. Returns the number of primes.
  std::size_t Schreiben(std::uint32_t* ziel) const;
  std::size_t Platzbedarf() const { return 8 * laenge_ + 8; }

private:
  // Per prime the state of its crossing-off: next multiple as byte offset into the
  // coming segment and the position of its cofactor on the wheel.
  struct Siebprimzahl {
    std::uint32_t q;     // p / 30
    std::uint32_t k;     // byte of the next multiple, relative to the segment start
    std::uint8_t rest;   // index of p % 30 among the residues prime to 30
    std::uint8_t rad;    // index of the cofactor % 30 among them
  };

  // Bit b of a 64-bit word stands for this number above 30 * (first byte of the word).
  static constexpr std::array<std::uint16_t, 64> wortZahl_ = [] {
    constexpr std::uint16_t reste[8] = {1, 7, 11, 13, 17, 19, 23, 29};
    std::array<std::uint16_t, 64> z{};
    for (int b = 0; b < 64; ++b) z[b] = static_cast<std::uint16_t>(30 * (b / 8) + reste[b % 8]);
    return z;
  }();

  void BasisBis(std::uint64_t ende);
  void KleineErweitern();
  void Schneiden();

  std::uint64_t von_;
  std::uint64_t lo_;  // first byte of the segment (number 30 * lo_)
  std::size_t laenge_;
  bool erstes_ = true;
  std::vector<std::uint64_t> worte_;
  std::vector<std::uint64_t> vorweg_;  // 2, 3, 5 when the first segment asks for them
  std::vector<Siebprimzahl> basis_;
  std::vector<std::uint32_t> kleine_;  // base primes after the patterns, by a plain sieve
  std::size_t naechste_ = 0;
  std::uint64_t kleinBis_ = 0;
};
