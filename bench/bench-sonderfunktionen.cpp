// Time per call of the special functions. Phi and GSU integrate the term text
// "exp(-x^2/2)" with 1000 Simpson steps through TermWert; the peer is the C
// library's erfl, which gives the same value in closed form.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/sonderfunktionen.h"
#include "engine/termzustand.h"

namespace {

volatile long double senke;

// Best of several rounds: the least disturbed measurement of the same work.
template <class F>
double usProAufruf(int aufrufe, F&& f) {
  double best = 1e30;
  for (int runde = 0; runde < 5; ++runde) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < aufrufe; ++i) senke = f(i);
    auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(t1 - t0).count() / aufrufe);
  }
  return best;
}

}  // namespace

int main() {
  ProtokollOberflaeche leise;
  OberflaecheSetzen(&leise);
  DezimalzeichenSetzen(',');

  const double phi = usProAufruf(500, [](int i) { return Phi(0.01L * (i % 300)); });
  const double erf = usProAufruf(500, [](int i) { return std::erf(0.01L * (i % 300) / std::sqrt(2.0L)); });
  std::printf("Phi (1000 Simpson-Schritte)   %10.2f us   erfl %8.3f us   Verhaeltnis %8.0f\n", phi, erf, phi / erf);
  std::printf("GSU (1000 Simpson-Schritte)   %10.2f us\n",
              usProAufruf(500, [](int i) { return GSU(0.01L * (i % 300) - 1.5L); }));

  leise.Feld = "n=49\r\np=1/6\r\na=1";
  ParameterlisteAufbauen();
  std::printf("nue(6), n=49                  %10.2f us\n", usProAufruf(2000, [](int) { return NUeberKParameter(6); }));
  std::printf("Bin(6), n=49                  %10.2f us\n", usProAufruf(2000, [](int) { return Binomial(6); }));
  std::printf("AGM(6), a=1                   %10.2f us\n", usProAufruf(2000, [](int) { return AGM(6); }));
  std::printf("lam(-0,2)                     %10.2f us\n", usProAufruf(2000, [](int) { return LambertWHaupt(-0.2L); }));
  std::printf("Lam(-0,2)                     %10.2f us\n", usProAufruf(2000, [](int) { return LambertWUnten(-0.2L); }));
  std::printf("lam(1000)                     %10.2f us\n", usProAufruf(2000, [](int) { return LambertWHaupt(1000); }));

  // The dearest sum that still fits into Real: every coefficient is its own recursion.
  leise.Feld = "n=16000\r\np=1/2";
  ParameterlisteAufbauen();
  std::printf("BiS(16000), n=16000, p=1/2    %10.0f us\n", usProAufruf(1, [](int) { return BinomialSumme(16000); }));
  leise.Feld = "n=50\r\np=1/6";
  ParameterlisteAufbauen();
  std::printf("BiS(10^9), n=50               %10.2f us\n", usProAufruf(100, [](int) { return BinomialSumme(1e9L); }));
  OberflaecheSetzen(nullptr);
}
