// libFuzzer target: the bint arithmetic against schoolbook arithmetic on digit texts.
// The input gives two digit texts (repeated bytes make the runs of nines and zeros that
// carry through whole limbs), their signs, the places and the operation: a product, a
// quotient by one or two limbs with remainder, a fixed-point quotient by one limb, a
// quotient by any divisor against its product, a factorial against the product in turn
// under the digit bound. Any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "precision/bint.h"
#include "support/ziffernrechnung.h"
#include "fuzzprotokoll.h"

namespace {
void Pruefen(bool ok) {
  if (!ok) std::abort();
}

// The factorial by FestMultiplizieren in turn; false if the digit bound refused it.
bool FakultaetNacheinander(long long n, bint& r) {
  r = TextZuBint("1");
  try {
    for (long long i = 2; i <= n; ++i) r = FestMultiplizieren(r, TextZuBint(std::to_string(i)));
  } catch (const BintFehler&) {
    return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 2 || groesse > 1500) return 0;
  GenauZustandZuruecksetzen();
  ui.Protokoll.clear();
  const int stellenwahl[] = {0, 4, 8, 36};
  const int stellen = stellenwahl[daten[0] & 3];
  genauZustand().Nachkommastellen = stellen;
  const bool na = daten[0] & 4, nb = daten[0] & 8;
  std::string a, b;
  bool zweiter = false;
  for (size_t i = 1; i < groesse; ++i) {
    if (daten[i] == 0xFF) zweiter = true;
    else (zweiter ? b : a) += char('0' + daten[i] % 10);
  }
  a = OhneFuehrendeNullen(a);
  b = OhneFuehrendeNullen(b);
  const bint x = ZiffernZuBint(MitVorzeichen(na, a));

  switch (daten[0] >> 4 & 7) {
    case 0: {
      bint p = GanzMultiplizieren(x, ZiffernZuBint(MitVorzeichen(nb, b)));
      Pruefen(BintZiffern(p) == MitVorzeichen(na != nb, ZiffernProdukt(a, b)));
      break;
    }
    case 1: {
      const unsigned d = static_cast<unsigned>(std::stoul(b.substr(0, 8)));
      bint q, r;
      if (d == 0) {
        bool geworfen = false;
        try {
          DivMitRest(x, GanzzahlZuBint(0), q, r);
        } catch (const BintFehler&) {
          geworfen = true;
        }
        Pruefen(geworfen);
        break;
      }
      DivMitRest(x, ZiffernZuBint(MitVorzeichen(nb, std::to_string(d))), q, r);
      unsigned rest;
      Pruefen(BintZiffern(q) == MitVorzeichen(na != nb, ZiffernDurch(a, d, rest)));
      Pruefen(BintZiffern(r) == MitVorzeichen(na, std::to_string(rest)));
      break;
    }
    case 2: {
      // The divisor: up to four digits, shifted by whole limbs of zeros.
      const unsigned d = static_cast<unsigned>(std::stoul(b.substr(0, 4)));
      if (d == 0) break;
      const std::string nenner = std::to_string(d) + std::string(4 * (b.size() % 16), '0');
      const bint q = FestDividieren(x, ZiffernZuBint(MitVorzeichen(nb, nenner)));
      Pruefen(BintZiffern(q) == MitVorzeichen(na != nb, FestQuotientZiffern(a, nenner, stellen)));
      break;
    }
    case 4: {
      // Any divisor: q * y + r = x with |r| < |y|, q truncated, r with the sign of x.
      const bint y = ZiffernZuBint(MitVorzeichen(nb, b));
      if (IstNull(y)) break;
      bint q, r;
      DivMitRest(x, y, q, r);
      Pruefen(Gleich(BintAddieren(GanzMultiplizieren(q, y), r), x));
      Pruefen(BetragKleiner(r, y));
      Pruefen(IstNull(r) || (sgn(r.m()) < 0) == na);
      Pruefen(IstNull(q) || (sgn(q.m()) < 0) == (na != nb));
      break;
    }
    default: {
      const long long n = std::stoll(a.substr(0, 3)) % 500;
      genauZustand().MaxStellen = 20 + static_cast<long>(b.size()) * 8;
      bint erwartet, r;
      if (FakultaetNacheinander(n, erwartet)) {
        Pruefen(BintZiffern(FestFakultaet(n)) == BintZiffern(erwartet));
      } else {
        bool geworfen = false;
        try {
          r = FestFakultaet(n);
        } catch (const BintFehler&) {
          geworfen = true;
        }
        Pruefen(geworfen);
      }
    }
  }
  return 0;
}
