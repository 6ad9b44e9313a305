// PrZ(10^7) from a cold start against primesieve's n-th prime on the same machine.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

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
}  // namespace

int main(int argc, char** argv) {
  // Another n may be given; 10^7 is the figure the project tracks.
  const long n = argc > 1 ? std::atol(argv[1]) : 10000000;
  const auto start = Uhr::now();
  const Real p = PrZ(n);
  const double quorbel = Sekunden(start, Uhr::now());
  const auto warm = Uhr::now();
  PrZ(n);
  const double quorbelWarm = Sekunden(warm, Uhr::now());

  double peer = 0;
  const std::string ps = Ausfuehren("primesieve -n -q " + std::to_string(n) + " 2>/dev/null", peer);

  std::printf("PrZ(%ld) = %.0Lf\n", n, p);
  std::printf("quorbel   kalt  %8.3f s   (Tabelle danach: %ld Primzahlen, warm %.6f s)\n", quorbel,
              primZustand().Primanzahl() + 1, quorbelWarm);
  if (ps.empty()) {
    std::printf("primesieve nicht gefunden (Debian-Paket primesieve)\n");
    return 0;
  }
  std::printf("primesieve       %8.3f s   (Ergebnis %s, Prozessstart eingeschlossen)\n", peer, ps.c_str());
  std::printf("Verhaeltnis quorbel/primesieve: %.2f\n", quorbel / peer);
  if (ps != std::to_string(static_cast<long long>(p))) {
    std::printf("ABWEICHUNG vom Ergebnis von primesieve!\n");
    return 1;
  }
  return 0;
}
