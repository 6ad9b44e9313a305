#include "sonderfunktionen.h"

#include "x87.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "cp1252.h"
#include "gleitkommaformat.h"
#include "parameter.h"
#include "zahltext.h"

namespace {

// An invalid operation, raised the way the evaluator raises its own.
[[noreturn]] void ungueltig() {
  Pruefen(std::numeric_limits<Real>::quiet_NaN());
  throw MathFehler("Invalid floating point operation");
}

// A recursion of more than 1e7 levels would exhaust any stack; past that many
// steps the coefficient fails as such a recursion would, instead of looping on.
constexpr Real kMaxNUeberKSchritte = 1e7L;
// Exact integer arithmetic of the recursion ends near 2^64; below a depth of 1e6
// the recursion is walked in its own order so that every rounding step is kept.
constexpr Real kSymmetrieAbTiefe = 1e6L;

std::string nUeberKText(Real n, Real k) {
  auto text = [](Real v) { return std::isfinite(v) ? ZahlText(v) : PlattformText(v); };
  return "n_ueber_k(" + text(n) + " " + text(k) + ")";
}

// Int of a value >= 0 without floor's change of the x87 rounding mode, which
// dominates the coefficient loop (up to n^2/2 steps in BiS): adding 2^63 leaves
// no fraction bits, so the sum is rounded to an integer.
inline Real abrunden(Real v) {
  if (!(v < 0x1p62L)) return std::floor(v);
  const Real summe = v + 0x1p63L;
  const Real r = summe - 0x1p63L;
  return r > v ? r - 1 : r;
}

bool istGanz(Real v) { return std::isfinite(v) && std::floor(v) == v; }

// The recursion c(k, n) = Int(c(k-1, n-1)*n/k + 0.5) with c = 1 once k <= 0,
// walked bottom-up: level j holds (k-j, n-j). Below 2^63 those differences are
// exact; beyond, k is integral and the levels are counted from (1, n-k+1) upwards.
Real nUeberKSchleife(Real k, Real n) {
  const Real tiefe = std::ceil(k);  // levels with k-j > 0
  const Real m = n - k;
  const bool exakt = tiefe < 0x1p63L;
  Real c = 1;
  for (Real i = 0; i < tiefe; i += 1) {
    const Real j = tiefe - 1 - i;
    const Real kk = exakt ? k - j : 1 + i;
    const Real nn = exakt ? n - j : kk + m;
    const Real y = c * nn / kk;
    if (!std::isfinite(y)) ungueltig();  // overflow; checked inline, this loop is hot
    const Real neu = abrunden(y + 0.5L);
    // Once c*m/kk stays below 1/4, every higher level rounds back to c.
    if (neu == c && c * m / kk < 0.25L) return c;
    c = neu;
    if (i >= kMaxNUeberKSchritte) ungueltig();
  }
  return c;
}

}  // namespace

Real Fakultaet(Real x) {
  if (x > 1754.5L) {
    FehlerMelden("Fehler: Fakultät wurde zwar berechnet:\r\nfak("_cp + FormatFloat("0", x) + ")=" +
                 StirlingText(x) + "\r\nAber der Wert ist zum Weiterrechnen zu groß."_cp);
    return 0;
  }
  // x*(x-1)*... multiplied from the smallest factor up, as the recursion does.
  long faktoren = 0;
  while (x - faktoren > 1) ++faktoren;
  Real r = 1;
  for (long i = faktoren - 1; i >= 0; --i) r = (x - i) * r;
  return r;
}

std::string StirlingText(Real x) {
  const Real e = std::exp(1.0L);
  const Real l = Pruefen(x * std::log10(x / e) + 0.5L * std::log10(2 * Pi * x) +
                         std::log10(1 + 1 / (12 * x) + 1 / (288 * x * x)));
  // Trunc to a 64-bit integer, as the exponent is written.
  if (!(std::fabs(l) < 9.2e18L)) ungueltig();
  const std::int64_t exponent = static_cast<std::int64_t>(l);
  const Real mantisse = std::pow(10.0L, l - static_cast<Real>(exponent));
  return FormatFloat("#.######", mantisse) + "E" + std::to_string(exponent);
}

Real Ln(Real v) {
  if (v < 1e-15L) {
    FehlerMelden("Logarithmus von " + PlattformText(v));
    return 0;
  }
  return x87::Ln(v);
}

Real NUeberK(Real k, Real n) {
  // No way to choose fewer than none or more than there are.
  if (k > n || k < 0) return 0;
  if (k >= n || k <= 0) return 1;
  try {
    if (!std::isfinite(k) || !std::isfinite(n)) ungueltig();
    // Deep integer recursions take the shorter side n über (n-k); exact while
    // the values stay below 2^64, and as good as the long way beyond.
    if (k > kSymmetrieAbTiefe && istGanz(k) && istGanz(n) && n - k < k) return nUeberKSchleife(n - k, n);
    return nUeberKSchleife(k, n);
  } catch (const MathFehler&) {
    FehlerAusloesen(nUeberKText(n, k));
  }
}

Real NUeberKParameter(Real k) {
  const Real n = ParameterMitVorgabe("n", "49");
  return NUeberK(k, n);
}

Real Binomial(Real k) {
  const Real n = ParameterMitVorgabe("n", "49");
  const Real p = ParameterMitVorgabe("p", "1/6");
  // An impossible number of hits has probability 0 (the powers would fail for p = 0 or 1).
  if (k < 0 || k > n) return 0;
  return Pruefen(NUeberK(k, n) * Potenz(k, p) * Potenz(n - k, 1 - p));
}

Real BinomialSumme(Real k) {
  const Real n = ParameterMitVorgabe("n", "50");
  const Real p = ParameterMitVorgabe("p", "1/6");
  if (std::isnan(k) || std::isnan(n)) ungueltig();
  const Real m = std::nearbyint(k);  // round half to even, as the platform rounds
  if (m < 0) return 0;
  // Terms beyond n have the coefficient 0; they are not formed, so a huge k costs
  // nothing and cannot overflow in (1-p)^(n-i). A huge n ends in the coefficient's
  // overflow report within a few thousand terms.
  const Real bis = std::fmin(m, std::floor(n));
  Real summe = 0;
  for (Real i = 0; i <= bis; i += 1) summe += NUeberK(i, n) * Potenz(i, p) * Potenz(n - i, 1 - p);
  return Pruefen(summe);
}

Real AGM(Real x) {
  if (x < 0) return 0;
  Real a = ParameterMitVorgabe("a", "1");
  // The absolute stop test cannot be met once the ulp of the values exceeds
  // 1e-12 (from about 1e7 on); the pair then cycles between neighbouring floats.
  // A repeated pair or the step limit ends the loop with the current mean.
  Real vorX = std::numeric_limits<Real>::quiet_NaN(), vorA = vorX;
  for (long schritt = 0;; ++schritt) {
    const Real m = Pruefen((x + a) / 2);
    const Real g = Pruefen(std::sqrt(x * a));
    if (std::fabs(x - a) <= 1e-12L || schritt >= 100000) return m;
    if ((m == x && g == a) || (m == vorX && g == vorA)) return m;
    vorX = x;
    vorA = a;
    x = m;
    a = g;
  }
}
