/*
 * Finds a readable closed form for a floating-point value by testing whether a transformed value
 * is close to a fraction with small terms. WurzelText tries x squared, then x/Pi, then shifted
 * multiples of x, and the first text found wins. ExaktText puts integers and fractions before
 * these forms and falls back to decimals.
 */
#include "wurzeltext.h"

#include <cmath>
#include <cstdio>

#include "brueche.h"
#include "gleitkommaformat.h"
#include "primzahlen.h"
#include "termwert.h"
#include "termzustand.h"
#include "zahltext.h"

namespace {
bool Enthaelt(const std::string& t, const char* s) { return t.find(s) != std::string::npos; }

// Takes square factors p^2 out of r (the first 1001 primes, while p^2 <= r) into a.
void QuadrateHeraus(Real& r, Real& a) {
  for (long long i = 0; i < 1001; ++i) {
    const Real p = static_cast<Real>(Primzahl(i));
    if (p == 0 || p * p > r) break;
    // a times the root of r stays the same throughout: r = 12, a = 1 becomes r = 3, a = 2. A prime
    // is taken out as often as its square divides r, so 16 gives a = 4.
    while (IstGanzzahl(1e-15L, r / (p * p))) {
      a *= p;
      r /= p * p;
    }
  }
}
}  // namespace

std::string KompaktZahlText(Real x) {
  std::string t = AllgemeinText(x, 4);
  return t.find('E') != std::string::npos ? PlattformText(x) : t;
}

std::string WurzelForm(Real r, Real n, Real a, Real x) {
  Kuerzen(a, n);
  // The factor carries its leading "*" so that it can be appended; where it stands alone, the star
  // is cut off again.
  std::string wurzel = std::fabs(r - 1) < 1e-15L ? "" : "*sqrt(" + KompaktZahlText(r) + ")";
  std::string t;
  if (n != 1)
    t = KompaktZahlText(a) + "/" + KompaktZahlText(n) + wurzel;
  else if (a != 1)
    t = KompaktZahlText(a) + wurzel;
  else if (!wurzel.empty())
    t = wurzel.substr(1);
  else
    t = "1";  // |x| = 1: without this the text would be empty (or a lone "-")
  return x < 0 ? "-" + t : t;
}

std::string WurzelText(Real x) {
  std::string t;
  Real z, n;
  // With x*x = z/n, |x| is sqrt(z*n)/n. For x*x = 4/3 the radicand is 12, which becomes
  // 2/3*sqrt(3). Squaring loses the sign, so WurzelForm also gets x.
  if (Kettenbruch(z, n, 1e-15L, x * x) && std::fabs(n) < 1e9L) {
    if (std::fabs(z) < 1e-12L) {
      t = "0";
    } else {
      // |x| = sqrt(r)/n. Only small radicands make a readable root form; for larger
      // ones the Pi and sum forms get their turn (pi/4 must read "1/4*Pi").
      Real r = z * n, a = 1;
      if (r <= 1e6L) {
        QuadrateHeraus(r, a);
        t = WurzelForm(r, n, a, x);
      }
    }
  }
  if (t.empty()) t = PiText(x);
  if (t.empty()) t = SummenWurzelText(x);
  return t;
}

std::string WurzelZusatz(Real x) {
  std::string t = WurzelText(x);
  // Plain integers and whole multiples of Pi add nothing: "2*Pi" gives "", but "1/4*Pi" gives
  // "=1/4*Pi".
  return Enthaelt(t, "/") || Enthaelt(t, "sqrt") ? "=" + t : "";
}

std::string PiText(Real x) {
  if (x > 1e9L) return "";
  Real z, n;
  // Written as a negated "less than" so that a NaN denominator is refused too.
  if (!Kettenbruch(z, n, 1e-15L, x / Pi) || !(std::fabs(n) < 1000000)) return "";
  if (n != 1) return KompaktZahlText(z) + "/" + KompaktZahlText(n) + "*Pi";
  if (z == 1) return "Pi";
  if (z == -1) return "-Pi";
  return KompaktZahlText(z) + "*Pi";
}

std::string WurzelPrimText(Real y) {
  Real a = 1;
  QuadrateHeraus(y, a);
  if (a != 1) return PlattformText(a) + "*sqrt(" + PlattformText(y) + ")";
  return "sqrt(" + PlattformText(y) + ")";
}

std::string SummenWurzelText(Real x) {
  for (int i = 1; i <= 10; ++i) {
    for (int j = -10; j <= 10; ++j) {
      // If y*y = z/n, then x = (j*n +- sqrt(z*n))/(i*n). For x = 1.618..., i = 2 and j = 1 give
      // y*y = 5 and so (1+sqrt(5))/2.
      const Real y = i * x - j;
      Real z, n;
      if (!Kettenbruch(z, n, 1e-12L, y * y) || !(std::fabs(z * n) < 1000)) continue;
      const Real b = y * n, s = std::sqrt(z * n);
      // y may be negative, so the sign is taken from whichever of s and -s lies nearer to b.
      const bool minus = std::fabs(b - s) >= std::fabs(b + s);
      if (std::fabs(minus ? b + s : b - s) > 1e-12L) return "";
      std::string t = "(" + PlattformText(j * n) + (minus ? "-" : "+") + WurzelPrimText(z * n) + ")";
      if (!GleichGanz(i * n, 1)) t += "/" + PlattformText(i * n);
      return t;
    }
  }
  return "";
}

std::string ExaktText(Real x) {
  const std::string wert = AllgemeinText(x, 12);
  try {
    if (IstGanzzahl(1e-12L, x)) {
      const Real g = std::round(x);
      // Plain digits as far as they are exact integers of the 64-bit range.
      if (std::fabs(g) >= 9223372036854775807.0L) return PlattformText(g);
      char puffer[32];
      std::snprintf(puffer, sizeof puffer, "%lld", static_cast<long long>(g));
      return puffer;
    }
    std::string t = BruchOderGemischt(true, 1e-15L, x);
    if (Enthaelt(t, "/")) return t;
    // Roots are tried only if no fraction text came back; if they fail as well, the decimal value
    // stands alone.
    if (t.empty()) t = WurzelText(x);
    return t.empty() ? wert : t + "=" + wert;
  } catch (...) {
    return ErsteLueckeSchliessen(FormatFloat("0.#########", x)) + "=" + wert;
  }
}

std::string ExaktText3(Real x) {
  std::string t = ExaktText(x);
  // A fraction such as 2/3 shows no separator and gets its decimals added; a root form already
  // carries its value.
  if (t.find(Dezimalzeichen()) == std::string::npos && !IstGanzzahl(1e-15L, x))
    t += " = " + ZahlTextOhneGruppen(3, x);
  return t;
}
