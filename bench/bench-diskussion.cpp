// Cost of the curve discussion and the value table: the quartic of "Beispiel ganzr. Funktion"
// on [-5;5] at 1/5 (bound 10 ms), sin(1/x) on [-1;1] at 1/1000 (bound 1 s, the densest
// oscillation the scan meets in school use) and a value table of 100 000 rows, plain and with
// the derivative column (bound 200 ms each). The table is set against the same rows evaluated
// by the engine alone and by muParser, so the share of formatting stays visible.
#include <muParser.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "plot/diskussion.h"
#include "plot/wertetafel.h"

namespace {

// CPU time of this thread: on a shared machine the wall clock also counts other people's work.
double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class F>
double BesteZeit(int runden, F&& arbeit) {
  // Best of several rounds: the least disturbed measurement of the same work.
  double best = 1e300;
  for (int r = 0; r < runden; ++r) {
    const double t0 = CpuMs();
    arbeit();
    best = std::min(best, CpuMs() - t0);
  }
  return best;
}

bool Pruefen(const char* was, double ms, double grenze) {
  const bool gut = ms <= grenze;
  std::printf("%-58s %9.2f ms  (Grenze %g ms)%s\n", was, ms, grenze, gut ? "" : "  ZU LANGSAM");
  return gut;
}

}  // namespace

int main() {
  ProtokollOberflaeche leise;
  OberflaecheSetzen(&leise);
  DezimalzeichenSetzen(',');
  bool gut = true;

  long auswertungen = 0;
  const double quartik = BesteZeit(20, [&] {
    const auto e = Diskutieren("2*x^4-20*x^3+70*x^2-100*x+47", "-5", "5", "1/5");
    auswertungen = e.auswertungen;
    if (e.zeilen.size() != 15) std::exit(2);
  });
  gut &= Pruefen("Diskussion 2*x^4-20*x^3+70*x^2-100*x+47 [-5;5] 1/5", quartik, 10);
  std::printf("  %ld Auswertungen, %.0f ns je Auswertung\n", auswertungen, quartik * 1e6 / auswertungen);

  const double sinus = BesteZeit(3, [&] {
    const auto e = Diskutieren("sin(1/x)", "-1", "1", "1/1000");
    auswertungen = e.auswertungen;
    if (e.zeilen.empty()) std::exit(2);
  });
  gut &= Pruefen("Diskussion sin(1/x) [-1;1] 1/1000", sinus, 1000);
  std::printf("  %ld Auswertungen, %.0f ns je Auswertung\n", auswertungen, sinus * 1e6 / auswertungen);

  const long zeilen = 100000;
  const std::string bis = std::to_string(zeilen - 1);
  for (bool ableitung : {false, true}) {
    const double tafel = BesteZeit(5, [&] {
      const auto t = WertetafelFuellen("x^2", "0", bis, "1", 3, ableitung, false);
      if (t.zeilen.size() != static_cast<size_t>(zeilen) + 2) std::exit(2);
    });
    // The same rows evaluated without any text: the engine, then the peer.
    const int proZeile = ableitung ? 3 : 1;
    volatile long double senke = 0;
    const double rein = BesteZeit(5, [&] {
      long double s = 0;
      for (long k = 0; k < zeilen; ++k) {
        const long double x = k;
        s += TermWert("x^2", x);
        if (ableitung) s += TermWert("x^2", x + 1e-12L) - TermWert("x^2", x - 1e-12L);
      }
      senke = s;
    });
    mu::Parser parser;
    double xd = 0;
    parser.DefineVar("x", &xd);
    parser.SetExpr("x^2");
    const double mu = BesteZeit(5, [&] {
      double s = 0;
      for (long k = 0; k < zeilen; ++k)
        for (int i = 0; i < proZeile; ++i) {
          xd = static_cast<double>(k) + i * 1e-12;
          s += parser.Eval();
        }
      senke = s;
    });
    gut &= Pruefen(ableitung ? "Wertetafel x^2, 100 000 Zeilen mit Ableitung" : "Wertetafel x^2, 100 000 Zeilen", tafel,
                   200);
    std::printf("  TermWert allein %.2f ms, muParser %.2f ms: Tafel/TermWert=%.2f  Tafel/muParser=%.2f\n", rein, mu,
                tafel / rein, tafel / mu);
  }
  OberflaecheSetzen(nullptr);
  return gut ? 0 : 1;
}
