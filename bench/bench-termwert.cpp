// Time per sample of one plotted curve (2401 samples, x from -8 to 16) for six terms:
// Quorbel's TermWert against muParser (double) and hand-written long double code.
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"

namespace {
constexpr int kProben = 2401;

long double x87Sin(long double v) {
  long double r;
  asm("fsin" : "=t"(r) : "0"(v));
  return r;
}

struct Fall {
  const char* quorbel;
  const char* muparser;
  std::function<long double(long double)> hand;
};

template <class F>
double nsProProbe(F&& kurve) {
  // Best of several rounds: the least disturbed measurement of the same work.
  double best = 1e30;
  for (int runde = 0; runde < 7; ++runde) {
    int wiederholungen = 40;
    auto t0 = std::chrono::steady_clock::now();
    for (int w = 0; w < wiederholungen; ++w) kurve();
    auto t1 = std::chrono::steady_clock::now();
    double ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / (wiederholungen * kProben);
    best = std::min(best, ns);
  }
  return best;
}

double muInt(double v) { return std::floor(v); }
}  // namespace

int main() {
  ProtokollOberflaeche leise;
  OberflaecheSetzen(&leise);
  DezimalzeichenSetzen(',');

  const long double pi = 3.14159265358979323846264338327950288L;
  std::vector<Fall> faelle = {
      {"2*x^4-20*x^3+70*x^2-100*x+47", "2*x^4-20*x^3+70*x^2-100*x+47",
       [](long double x) { return 2 * (x * x * x * x) - 20 * (x * x * x) + 70 * (x * x) - 100 * x + 47; }},
      {"x/(x+1)/(x-1)", "x/(x+1)/(x-1)", [](long double x) { return x / (x + 1) / (x - 1); }},
      {"sin(Pi*x)+1/2*sin(5*Pi*x)", "sin(_pi*x)+1/2*sin(5*_pi*x)",
       [pi](long double x) { return x87Sin(pi * x) + 0.5L * x87Sin(5 * (pi * x)); }},
      {"x*exp(2-x)", "x*exp(2-x)", [](long double x) { return x * std::exp(2 - x); }},
      {"1/50*exp(abs(x))*sin(Pi/2*x)", "1/50*exp(abs(x))*sin(_pi/2*x)",
       [pi](long double x) { return 0.02L * (std::exp(std::fabs(x)) * x87Sin(pi / 2 * x)); }},
      {"3*(x/2+1/3-int(x/2+1/3))", "3*(x/2+1/3-int(x/2+1/3))",
       [](long double x) { return 3 * (x / 2 + 1.0L / 3 - std::floor(x / 2 + 1.0L / 3)); }},
  };

  std::vector<long double> xs(kProben);
  for (int i = 0; i < kProben; ++i) xs[i] = -8 + i * (24.0L / (kProben - 1));

  double logMu = 0, logHand = 0;
  std::printf("%-32s %12s %12s %12s %10s %10s %10s\n", "Term", "quorbel ns", "muparser ns", "hand ns", "q/mu",
              "q/hand", "max.abw.");
  for (const Fall& f : faelle) {
    volatile long double senke = 0;
    std::string term = f.quorbel;
    double q = nsProProbe([&] {
      long double s = 0;
      for (long double x : xs) s += TermWert(term, x);
      senke = s;
    });

    mu::Parser parser;
    double xd = 0;
    parser.DefineVar("x", &xd);
    parser.DefineFun("int", muInt);
    parser.SetExpr(f.muparser);
    double m = nsProProbe([&] {
      double s = 0;
      for (long double x : xs) {
        xd = static_cast<double>(x);
        s += parser.Eval();
      }
      senke = s;
    });

    double h = nsProProbe([&] {
      long double s = 0;
      for (long double x : xs) s += f.hand(x);
      senke = s;
    });

    // The three must compute the same curve (muParser only to double precision).
    long double abw = 0;
    for (long double x : xs) {
      long double a = TermWert(term, x), b = f.hand(x);
      xd = static_cast<double>(x);
      double c = parser.Eval();
      if (std::fabs(b) < 1e12L) {
        abw = std::max(abw, std::fabs(a - b) / std::max(1.0L, std::fabs(b)));
        abw = std::max(abw, std::fabs(static_cast<long double>(c) - b) / std::max(1.0L, std::fabs(b)) / 1e3L);
      }
    }
    std::printf("%-32s %12.2f %12.2f %12.2f %10.3f %10.3f %10.2Le\n", f.quorbel, q, m, h, q / m, q / h, abw);
    logMu += std::log(q / m);
    logHand += std::log(q / h);
  }
  double n = static_cast<double>(faelle.size());
  std::printf("geomittel quorbel/muparser=%.3f quorbel/handgeschrieben=%.3f\n", std::exp(logMu / n),
              std::exp(logHand / n));
  return 0;
}
