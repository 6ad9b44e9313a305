// PrZ(10^7) from a cold start against primesieve's n-th prime on the same machine.
// A cold start needs a fresh process (a freed table would leave its pages mapped), so
// every round runs this program once more for quorbel and then primesieve, alternately;
// the best round of each counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ctime>
#include <string>

#include <unistd.h>

#include "engine/primzahlen.h"

namespace {
using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point a, Uhr::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Runs the command, returns its first output line and the wall time (process start included).
std::string Ausfuehren(const std::string& befehl, double& zeit) {
  const auto start = Uhr::now();
  FILE* p = popen(befehl.c_str(), "r");
  std::string zeile;
  if (p) {
    char puffer[256];
    if (std::fgets(puffer, sizeof puffer, p)) zeile = puffer;
    while (std::fgets(puffer, sizeof puffer, p)) {
    }
    pclose(p);
  }
  zeit = Sekunden(start, Uhr::now());
  while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
  return zeile;
}

double Rechenzeit() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// One cold run in this process: "<seconds> <prime> <table size> <warm seconds> <CPU seconds>".
int Kalt(long n) {
  const double rechenStart = Rechenzeit();
  const auto start = Uhr::now();
  const Real p = PrZ(n);
  const double kalt = Sekunden(start, Uhr::now());
  const double rechen = Rechenzeit() - rechenStart;
  const auto warm = Uhr::now();
  PrZ(n);
  std::printf("%.6f %.0Lf %ld %.6f %.6f\n", kalt, p, primZustand().Primanzahl() + 1, Sekunden(warm, Uhr::now()),
              rechen);
  return 0;
}

std::string Last() {
  std::ifstream f("/proc/loadavg");
  std::string a, b, c;
  f >> a >> b >> c;
  return a + " " + b + " " + c;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--kalt") == 0) return Kalt(std::atol(argv[2]));
  // Another n and number of rounds may be given; 10^7 is the figure the project tracks.
  const long n = argc > 1 ? std::atol(argv[1]) : 10000000;
  const int runden = argc > 2 ? std::atoi(argv[2]) : 5;
  // The shell popen starts would resolve /proc/self/exe to itself.
  char pfad[4096];
  const ssize_t laenge = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
  if (laenge <= 0) return 1;
  pfad[laenge] = 0;
  const std::string selbst = "'" + std::string(pfad) + "' --kalt " + std::to_string(n);
  const std::string peer = "primesieve -n -q " + std::to_string(n) + " 2>/dev/null";

  std::printf("PrZ(%ld) kalt, %d Runden abwechselnd, Last %s\n", n, runden, Last().c_str());
  double besterQ = 1e30, besterP = 1e30;
  std::string ergebnisQ, ergebnisP;
  for (int r = 0; r < runden; ++r) {
    double prozess = 0, zeitP = 0;
    const std::string q = Ausfuehren(selbst, prozess);
    double zeitQ = 0, warm = 0, rechen = 0;
    char prim[64] = "";
    long tabelle = 0;
    if (std::sscanf(q.c_str(), "%lf %63s %ld %lf %lf", &zeitQ, prim, &tabelle, &warm, &rechen) != 5) {
      std::printf("quorbel-Lauf ohne Ergebnis: %s\n", q.c_str());
      return 1;
    }
    ergebnisQ = prim;
    ergebnisP = Ausfuehren(peer, zeitP);
    std::printf("Runde %d: quorbel %.3f s (Rechenzeit %.3f s, Tabelle %ld Primzahlen, warm %.6f s), primesieve %.3f s\n",
                r + 1, zeitQ, rechen, tabelle, warm, ergebnisP.empty() ? 0.0 : zeitP);
    besterQ = std::min(besterQ, zeitQ);
    besterP = std::min(besterP, zeitP);
  }

  std::printf("PrZ(%ld) = %s\n", n, ergebnisQ.c_str());
  std::printf("quorbel   kalt  %8.3f s   (bester Lauf, ohne Prozessstart)\n", besterQ);
  if (ergebnisP.empty()) {
    std::printf("primesieve nicht gefunden (Debian-Paket primesieve)\n");
    return 0;
  }
  std::printf("primesieve      %8.3f s   (bester Lauf, Ergebnis %s, Prozessstart eingeschlossen)\n", besterP,
              ergebnisP.c_str());
  if (ergebnisP != ergebnisQ) {
    std::printf("ABWEICHUNG vom Ergebnis von primesieve!\n");
    return 1;
  }
  std::printf("Verhaeltnis quorbel/primesieve: %.2f\n", besterQ / besterP);
  return 0;
}
