#pragma once
// The prime table of the workbench (grows on demand, kept for the run), the n-th prime,
// smallest prime factors and the prime factorisation text.
#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "real.h"

// Storage of the prime table: large blocks on 2 MiB pages, and entries the sieve is about
// to write are not zeroed first (tens of megabytes that were written twice).
void* TabellenspeicherHolen(std::size_t bytes);
template <class T>
struct Tabellenspeicher {
  using value_type = T;
  Tabellenspeicher() = default;
  template <class U>
  Tabellenspeicher(const Tabellenspeicher<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(TabellenspeicherHolen(n * sizeof(T))); }
  void deallocate(T* p, std::size_t) { ::operator delete(p); }
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
  template <class U>
  bool operator==(const Tabellenspeicher<U>&) const {
    return true;
  }
};

struct PrimZustand {
  // Ascending primes, index 0 = 2; only grows. Primanzahl = index of the last entry.
  std::vector<std::uint32_t, Tabellenspeicher<std::uint32_t>> Primtabelle{2, 3};
  // Beyond this many entries primes are counted, not stored (memory stays bounded).
  std::size_t TabelleMax = std::size_t{1} << 24;
  // Set by the cancel window's button once the user confirmed; cleared when it opens.
  bool AbbruchAngefordert = false;
  bool AbbruchfensterOffen = false;
  // The cancel window only appears once a computation has run this long.
  double AbbruchfensterNachSekunden = 0.3;
  // ... and is refreshed (label, window events, flag) at most this often.
  double AbbruchfensterTakt = 0.05;
  // Counting beyond the table resumes here: next number to sieve and the index of
  // the last prime below it (0 = not started).
  std::uint64_t ZaehlPosition = 0;
  std::uint64_t ZaehlIndex = 0;
  // A computation is running (window events of its refreshes may ask for primes again).
  bool Rechnet = false;

  long Primanzahl() const { return static_cast<long>(Primtabelle.size()) - 1; }
};

PrimZustand& primZustand();
// Back to program-start values (tests).
void PrimZustandZuruecksetzen();

// The prime with 0-based index i; 0 if the computation was cancelled (or i < 0), and 0
// when asked beyond the table from inside a running computation.
std::uint64_t Primzahl(long long i);
// The v-th prime (PrZ(1) = 2); 0 for v outside 1 ... 2147483647 or after a cancel.
Real PrZ(Real v);
// Smallest prime factor of x; x itself if no prime divides it (within 0.5).
Real KleinsterPrimteiler(Real x);
// " 2*2*3" style factorisation text ("-2*2*3", "524287(PZ)"); "" for |x| <= 1.
std::string PFZText(Real x);

// Exact 64-bit helpers behind KleinsterPrimteiler and PFZText.
bool IstPrimzahl64(std::uint64_t n);
// Prime factors of n (n >= 2) in ascending order, with repetition.
std::vector<std::uint64_t> Primfaktoren64(std::uint64_t n);
