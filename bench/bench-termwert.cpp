// Time per sample of one plotted curve (2401 samples, x from -8 to 16) for six terms:
// Quorbel one call per sample (TermWert) and all samples at once (TermWerte, as the plot
// samples) against muParser (double) and hand-written long double code.
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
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

double ThreadNs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

// Best of several rounds, the contestants taking turns within each round: the least disturbed
// measurement of the same work, under the same load for all of them. Thread CPU time leaves
// out what other processes on a loaded machine take.
std::vector<double> nsProProbe(const std::vector<std::function<void()>>& kurven) {
  std::vector<double> best(kurven.size(), 1e30);
  for (int runde = 0; runde < 9; ++runde) {
    for (size_t k = 0; k < kurven.size(); ++k) {
      const int wiederholungen = 40;
      double t0 = ThreadNs();
      for (int w = 0; w < wiederholungen; ++w) kurven[k]();
      double ns = (ThreadNs() - t0) / (wiederholungen * kProben);
      best[k] = std::min(best[k], ns);
    }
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

  double logMu = 0, logMuEinzeln = 0, logHand = 0;
  int abweichend = 0;
  std::printf("%-32s %10s %10s %11s %9s %10s %10s %10s %10s\n", "Term", "einzeln ns", "stapel ns", "muparser ns",
              "hand ns", "einz./mu", "stapel/mu", "st./hand", "max.abw.");
  for (const Fall& f : faelle) {
    volatile long double senke = 0;
    std::string term = f.quorbel;
    std::vector<long double> ys(kProben);

    mu::Parser parser;
    double xd = 0;
    parser.DefineVar("x", &xd);
    parser.DefineFun("int", muInt);
    parser.SetExpr(f.muparser);

    std::vector<double> ns = nsProProbe({
        [&] {
          long double s = 0;
          for (long double x : xs) s += TermWert(term, x);
          senke = s;
        },
        [&] {
          TermWerte(term, xs.data(), ys.data(), xs.size());
          senke = ys[kProben / 2];
        },
        [&] {
          double s = 0;
          for (long double x : xs) {
            xd = static_cast<double>(x);
            s += parser.Eval();
          }
          senke = s;
        },
        [&] {
          long double s = 0;
          for (long double x : xs) s += f.hand(x);
          senke = s;
        },
    });
    double q = ns[0], st = ns[1], m = ns[2], h = ns[3];

    // The four must compute the same curve (muParser only to double precision); the batch
    // must give the single calls' bits.
    TermWerte(term, xs.data(), ys.data(), xs.size());
    long double abw = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      long double x = xs[i];
      long double a = TermWert(term, x), b = f.hand(x);
      if (std::memcmp(&a, &ys[i], 10) != 0) ++abweichend;
      xd = static_cast<double>(x);
      double c = parser.Eval();
      if (std::fabs(b) < 1e12L) {
        abw = std::max(abw, std::fabs(a - b) / std::max(1.0L, std::fabs(b)));
        abw = std::max(abw, std::fabs(static_cast<long double>(c) - b) / std::max(1.0L, std::fabs(b)) / 1e3L);
      }
    }
    std::printf("%-32s %10.2f %10.2f %11.2f %9.2f %10.3f %10.3f %10.3f %10.2Le\n", f.quorbel, q, st, m, h, q / m,
                st / m, st / h, abw);
    logMuEinzeln += std::log(q / m);
    logMu += std::log(st / m);
    logHand += std::log(st / h);
  }
  double n = static_cast<double>(faelle.size());
  if (abweichend) std::printf("FEHLER: %d Stapelwerte weichen von den Einzelwerten ab\n", abweichend);
  std::printf("einzeln: geomittel quorbel/muparser=%.3f\n", std::exp(logMuEinzeln / n));
  // The plot and every other sampler use the batch entry: its figure is the one that counts.
  std::printf("geomittel quorbel/muparser=%.3f (stapel) quorbel/handgeschrieben=%.3f\n", std::exp(logMu / n),
              std::exp(logHand / n));
  return abweichend ? 1 : 0;
}
