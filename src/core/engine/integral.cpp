// Simpson integration and the two probability integrals built on it.
#include <exception>

#include "oberflaeche.h"
#include "sonderfunktionen.h"

namespace {
// sqrt(2*Pi), written as the constant the probability integrals divide by.
constexpr Real kWurzelZweiPi = 2.5066282746310005025L;
const char* const kGlocke = "exp(-x^2/2)";
}  // namespace

namespace {
Real nichtBerechenbar() {
  oberflaeche().Meldung("Integral kann nicht berechnet werden!");
  return 0;
}
}  // namespace

Real Integral(const std::string& term, long n, Real u, Real o) {
  if (n < 0) return 0;
  if (n == 0) return nichtBerechenbar();  // the step width would divide by zero
  try {
    const Real h = Pruefen((o - u) / n);
    Real summe = 0;
    for (long i = 0; i <= n; ++i) {
      const Real f = TermWert(term, u + i * h);
      const Real gewicht = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
      summe = Pruefen(summe + gewicht * f);
    }
    return Pruefen(h / 3 * summe);
  } catch (const std::exception&) {
    return nichtBerechenbar();
  }
}

Real Phi(Real v) {
  if (v < -11) return -1;
  if (v <= 10) return Integral(kGlocke, 1000, 0, v) * 2 / kWurzelZweiPi;
  return 1;
}

// The thresholds -11 and 10 are not symmetric; both are far out in the tails.
Real GSU(Real v) {
  if (v < -11) return 0;
  if (v <= 10) return Integral(kGlocke, 1000, 0, v) / kWurzelZweiPi + 0.5L;
  return 1;
}
