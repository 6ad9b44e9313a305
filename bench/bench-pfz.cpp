// PFZText on hard 64-bit numbers against coreutils `factor` on the same list.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/primzahlen.h"
#include "engine/termzustand.h"

namespace {
using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point a, Uhr::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// "n: p q r" of factor as our text "p*q*r" ("(PZ)" for a prime).
std::string AlsPFZ(const std::string& zeile) {
  std::istringstream s(zeile.substr(zeile.find(':') + 1));
  std::string p, t;
  int anzahl = 0;
  while (s >> p) {
    if (anzahl++) t += "*";
    t += p;
  }
  return anzahl == 1 ? t + "(PZ)" : t;
}
}  // namespace

int main() {
  DezimalzeichenSetzen('.');
  const std::vector<unsigned long long> zahlen = {
      2305843009213693951ULL,  // 2^61 - 1, prime
      998244359987710471ULL,   // 998244353 * 1000000007
      9223372036854775783ULL,  // largest prime below 2^63
      9223372036854775807ULL,  // 2^63 - 1
      4611686014132420609ULL,  // (2^31 - 1)^2
      9223371994482243049ULL,  // 3037000493^2
      9223371678634194337ULL,  // 3037000453 * 3037000429, two primes near 2^31.5
      9223372021822390277ULL,  // 4294967291 * 2147483647
      8444177611420442149ULL,  // prime
      1000000016000000063ULL,  // 1000000007 * 1000000009
      999999999999999989ULL,   // prime
      3825123056546413051ULL,  // strong pseudoprime to the bases up to 37
      600851475143ULL,
      7420738134810ULL,
  };

  double schlimmste = 0, summe = 0;
  std::vector<std::string> texte;
  // Best of five per number, so that a busy machine does not decide the figures.
  for (unsigned long long n : zahlen) {
    double t = 1e9;
    std::string text;
    for (int wiederholung = 0; wiederholung < 5; ++wiederholung) {
      const auto start = Uhr::now();
      text = PFZText(static_cast<Real>(n));
      t = std::min(t, Sekunden(start, Uhr::now()));
    }
    texte.push_back(text);
    summe += t;
    if (t > schlimmste) schlimmste = t;
    std::printf("%20llu  %9.3f ms  %s\n", n, t * 1e3, texte.back().c_str());
  }

  // factor runs as a process: its start-up is measured with a trivial call and reported apart.
  auto Lauf = [](const std::string& befehl, std::vector<std::string>& zeilen) {
    const auto start = Uhr::now();
    FILE* p = popen((befehl + " 2>/dev/null").c_str(), "r");
    if (p) {
      char puffer[512];
      while (std::fgets(puffer, sizeof puffer, p)) {
        std::string z = puffer;
        while (!z.empty() && z.back() == '\n') z.pop_back();
        zeilen.push_back(z);
      }
      pclose(p);
    }
    return Sekunden(start, Uhr::now());
  };
  // Throughput: the list 20 times, in-process against one factor process (start-up apart).
  const int runden = 20;
  const auto durchsatzStart = Uhr::now();
  for (int r = 0; r < runden; ++r)
    for (unsigned long long n : zahlen) PFZText(static_cast<Real>(n));
  const double durchsatz = Sekunden(durchsatzStart, Uhr::now());
  std::string befehl = "factor";
  for (int r = 0; r < runden; ++r)
    for (unsigned long long n : zahlen) befehl += " " + std::to_string(n);
  std::vector<std::string> leer, peer;
  double start = 1e9;
  for (int i = 0; i < 3; ++i) start = std::min(start, Lauf("factor 2", leer));
  double factor = Lauf(befehl, peer);
  for (int i = 0; i < 2; ++i) {
    std::vector<std::string> nochmal;
    factor = std::min(factor, Lauf(befehl, nochmal));
  }

  std::printf("quorbel PFZText (je bestes von 5): %.3f ms gesamt, langsamste Zahl %.3f ms (Grenze 50 ms)\n", summe * 1e3,
              schlimmste * 1e3);
  if (peer.size() != zahlen.size() * runden) {
    std::printf("factor (coreutils) nicht gefunden\n");
    return 0;
  }
  const double netto = std::max(factor - start, 1e-6);
  std::printf("Liste %d-mal: quorbel %.3f ms, factor (coreutils, bestes von 3) %.3f ms, davon Prozessstart ~%.3f ms\n",
              runden, durchsatz * 1e3, factor * 1e3, start * 1e3);
  std::printf("Verhaeltnis quorbel/factor: %.2f (ohne Prozessstart: %.2f)\n", durchsatz / factor, durchsatz / netto);
  int abweichungen = 0;
  for (std::size_t i = 0; i < zahlen.size(); ++i)
    if (AlsPFZ(peer[i]) != texte[i]) {
      std::printf("ABWEICHUNG bei %llu: %s / %s\n", zahlen[i], texte[i].c_str(), peer[i].c_str());
      ++abweichungen;
    }
  return abweichungen ? 1 : (schlimmste < 0.05 ? 0 : 1);
}
