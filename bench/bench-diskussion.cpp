// Cost of the curve discussion, the value table and the solver: the quartic of "Beispiel
// ganzr. Funktion" on [-5;5] at 1/5 (bound 10 ms), sin(1/x) on [-1;1] at 1/1000 (bound 1 s,
// the densest oscillation the scan meets in school use), a value table of 100 000 rows, plain
// and with the derivative column (bound 200 ms each), 100 polynomial discussions (1 s), the
// solver on a flat difference (2 s) and quorbel-cli on ln(x) at 1/10000 (2 s, 100 MB). The
// table is set against the same rows evaluated by the engine alone and by muParser, so the
// share of formatting stays visible.
#include <muParser.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "plot/diskussion.h"
#include "plot/wertetafel.h"
#include "worksheet/gleichungsloeser.h"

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

// quorbel-cli beside this program, run to its end: wall time and peak memory of the child.
bool CliPruefen(const std::vector<std::string>& argumente, double grenzeMs, long grenzeMb) {
  char pfad[4096];
  const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
  if (n <= 0) return false;
  pfad[n] = 0;
  std::string cli(pfad);
  cli = cli.substr(0, cli.rfind('/') + 1) + "quorbel-cli";
  std::vector<char*> argv{cli.data()};
  std::vector<std::string> kopie = argumente;
  for (std::string& a : kopie) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t umleitung;
  posix_spawn_file_actions_init(&umleitung);
  posix_spawn_file_actions_addopen(&umleitung, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&umleitung, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t kind = 0;
  if (posix_spawn(&kind, cli.c_str(), &umleitung, nullptr, argv.data(), environ) != 0) {
    std::printf("%s nicht startbar\n", cli.c_str());
    return false;
  }
  int status = 0;
  rusage verbrauch{};
  wait4(kind, &status, 0, &verbrauch);
  posix_spawn_file_actions_destroy(&umleitung);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const long mb = verbrauch.ru_maxrss / 1024;
  std::string was = "quorbel-cli";
  for (const std::string& a : argumente) was += " " + a;
  bool gut = Pruefen(was.c_str(), ms, grenzeMs) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::printf("  Speicherspitze %ld MB (Grenze %ld MB)%s\n", mb, grenzeMb, mb <= grenzeMb ? "" : "  ZU VIEL");
  return gut && mb <= grenzeMb;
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
    const int proZeile = ableitung ? 5 : 1;
    volatile long double senke = 0;
    const double rein = BesteZeit(5, [&] {
      long double s = 0;
      for (long k = 0; k < zeilen; ++k) {
        const long double x = k;
        s += TermWert("x^2", x);
        // The derivative column takes four values per row (fourth-order differences).
        if (ableitung)
          for (long double h : {-2e-5L, -1e-5L, 1e-5L, 2e-5L}) s += TermWert("x^2", x + h);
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
  // 100 polynomials of degree 2 to 5 with rational roots, as a class would type them.
  std::mt19937 zufall(7);
  std::vector<std::string> polynome;
  for (int i = 0; i < 100; ++i) {
    std::string t = std::to_string(1 + zufall() % 9);
    for (int g = 0; g < 2 + i % 4; ++g) t += "*(x-(" + std::to_string(static_cast<int>(zufall() % 81) - 40) + ")/" + std::to_string(1 + zufall() % 10) + ")";
    polynome.push_back(t);
  }
  long summe = 0;
  const double hundert = BesteZeit(3, [&] {
    summe = 0;
    for (const std::string& t : polynome) summe += Diskutieren(t, "-5", "5", "1/10").auswertungen;
  });
  gut &= Pruefen("100 Polynome vom Grad 2 bis 5 [-5;5] 1/10", hundert, 1000);
  std::printf("  %ld Auswertungen, %.0f ns je Auswertung\n", summe, hundert * 1e6 / summe);

  // A numerically flat difference: the touching-point test must not re-evaluate per step.
  const double flach = BesteZeit(1, [&] {
    Gleichungsloeser g;
    g.gleichung = "x-ber(200)";
    std::vector<std::string> ziel;
    GleichungLoesen(g, ziel);
  });
  gut &= Pruefen("gleichung \"x-ber(200)\" [-20;20] 0,1", flach, 2000);

  // The batch program as a teacher runs it: a million muted reports must not pile up.
  gut &= CliPruefen({"diskussion", "--abstand", "1/10000", "ln(x)"}, 2000, 100);
  OberflaecheSetzen(nullptr);
  return gut ? 0 : 1;
}
