// Closed-form recognition: Quorbel's quick search TermZumWert against the Debian program
// ries (RIES, inverse symbolic calculator) on the same values, and the slow searches of
// the dialog "Term suchen" (root sums with N = 400, the root table) on a value without form.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "worksheet/blattzustand.h"
#include "worksheet/termsuche.h"

namespace {
using Uhr = std::chrono::steady_clock;

double Millisekunden(Uhr::time_point a, Uhr::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double CpuMillisekunden() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// Best of several rounds: the least disturbed measurement of the same work. On a shared
// machine the wall time also counts waiting for a core; the CPU time does not.
struct Zeit {
  double wand = 1e300, cpu = 1e300;
};
template <class F>
Zeit BesteZeit(int runden, int wiederholungen, F&& arbeit) {
  Zeit best;
  for (int r = 0; r < runden; ++r) {
    auto t0 = Uhr::now();
    double c0 = CpuMillisekunden();
    for (int w = 0; w < wiederholungen; ++w) arbeit();
    best.cpu = std::min(best.cpu, (CpuMillisekunden() - c0) / wiederholungen);
    best.wand = std::min(best.wand, Millisekunden(t0, Uhr::now()) / wiederholungen);
  }
  return best;
}

long RssKiB() {
  std::ifstream f("/proc/self/status");
  std::string zeile;
  while (std::getline(f, zeile))
    if (zeile.rfind("VmRSS:", 0) == 0) return std::stol(zeile.substr(6));
  return 0;
}

struct Ries {
  bool vorhanden = false;
  bool gefunden = false;  // ries stopped on a match within 1e-15
  double ms = 0;          // wall time of the whole run (process start included)
  std::string gleichung;  // its best equation
};

Ries RiesFragen(long double x) {
  Ries r;
  char befehl[128];
  std::snprintf(befehl, sizeof befehl, "ries %.19Lg 2>/dev/null", x);
  auto t0 = Uhr::now();
  FILE* p = popen(befehl, "r");
  if (!p) return r;
  std::string aus;
  char puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) aus.append(puffer, n);
  pclose(p);  // ries ends with a non-zero status after an exact match
  r.ms = Millisekunden(t0, Uhr::now());
  r.vorhanden = aus.find("Your target value") != std::string::npos;
  r.gefunden = aus.find("Stopping now because best match is within") != std::string::npos ||
               aus.find("'exact' match") != std::string::npos;
  // The last equation line ("lhs = rhs   for x = T ...") is its best one.
  size_t pos = 0;
  while ((pos = aus.find("for x = T", pos)) != std::string::npos) {
    size_t anfang = aus.rfind('\n', pos) + 1;
    r.gleichung = aus.substr(anfang, pos - anfang);
    r.gleichung.erase(0, r.gleichung.find_first_not_of(' '));
    r.gleichung.erase(r.gleichung.find_last_not_of(' ') + 1);
    ++pos;
  }
  return r;
}

struct Wert {
  const char* name;
  long double x;
};
}  // namespace

int main() {
  ProtokollOberflaeche leise;
  OberflaecheSetzen(&leise);
  DezimalzeichenSetzen(',');
  const long double grad = Pi / 180;
  const Wert werte[] = {
      {"0,123456789123 (ohne Form)", 0.123456789123L},
      {"0,00002", 0.00002L},
      {"3,5", 3.5L},
      {"sqrt(1/3)", std::sqrt(1.0L / 3)},
      {"cbrt(16)", std::cbrt(16.0L)},
      {"sqrt(2)+sqrt(3)", std::sqrt(2.0L) + std::sqrt(3.0L)},
      {"sin(18°)", std::sin(18 * grad)},
      {"sin(3°)", std::sin(3 * grad)},
      {"tan(7,5°)", std::tan(7.5L * grad)},
      {"lb(sqrt(6))", std::log2(std::sqrt(6.0L))},
      {"ln(1,5)", std::log(1.5L)},
      {"Pi/4", Pi / 4},
      {"e (ohne Form)", std::exp(1.0L)},
  };

  std::printf("TermZumWert (jeder Aufruf sucht neu) gegen ries (Debian, Standardstufe, Prozessstart inbegriffen)\n");
  std::printf("%-28s %10s %10s %10s %9s  %-34s %s\n", "Wert", "quorbel ms", "(CPU ms)", "ries ms", "ries/q",
              "quorbel findet", "ries findet (beste Gleichung)");
  int quorbelGefunden = 0, riesGefunden = 0;
  double summeQ = 0, summeR = 0;
  bool riesDa = true;
  for (const Wert& w : werte) {
    std::string text;
    Zeit z = BesteZeit(7, 40, [&] {
      blattZustand().TermSpeicher.clear();
      text = TermZumWert(w.x, true);
    });
    double q = z.wand;
    Ries r = RiesFragen(w.x);
    riesDa = riesDa && r.vorhanden;
    quorbelGefunden += !text.empty();
    riesGefunden += r.gefunden;
    summeQ += q;
    summeR += r.ms;
    std::string riesText = !r.vorhanden ? "(ries fehlt)" : (r.gefunden ? "ja: " : "nein: ") + r.gleichung;
    std::printf("%-28s %10.3f %10.3f %10.1f %9.0f  %-34s %s\n", w.name, q, z.cpu, r.ms, r.vorhanden ? r.ms / q : 0.0,
                text.empty() ? "-" : text.c_str(), riesText.c_str());
  }
  std::printf("gefunden: quorbel %d von %zu, ries %d von %zu; Zeit gesamt quorbel %.2f ms, ries %.0f ms (Faktor %.0f)\n",
              quorbelGefunden, std::size(werte), riesGefunden, std::size(werte), summeQ, summeR,
              riesDa ? summeR / summeQ : 0.0);

  const long double ohne = 0.123456789123L;
  std::string t;
  Zeit summe = BesteZeit(3, 1, [&] { WurzelsummenForm(400, ohne, t); });
  std::printf("\nWurzelsummenForm(400, 0,123456789123): %.1f ms, CPU %.1f ms (Grenze 1000 ms)\n", summe.wand,
              summe.cpu);

  long rssVorher = RssKiB();
  auto t0 = Uhr::now();
  double c0 = CpuMillisekunden();
  WurzeltabelleAufbauen();
  auto t1 = Uhr::now();
  bool f1 = WurzeltabellenForm(ohne, t);
  bool f2 = WurzelkombinationsForm(ohne, t);
  auto t2 = Uhr::now();
  double c2 = CpuMillisekunden();
  long rssNachher = RssKiB();
  std::printf("Wurzeltabelle: %ld Einträge, Aufbau %.1f ms, WurzeltabellenForm + WurzelkombinationsForm %.1f ms, "
              "zusammen %.1f ms, CPU %.1f ms (Grenze 3000 ms); gefunden %s\n",
              WurzeltabellenGroesse(), Millisekunden(t0, t1), Millisekunden(t1, t2), Millisekunden(t0, t2), c2 - c0,
              f1 || f2 ? "ja" : "nein");
  std::printf("Speicher der Tabelle: %.1f MB (belegt), RSS-Zuwachs %.1f MB (Grenze 100 MB)\n",
              WurzeltabellenSpeicher() / 1048576.0, (rssNachher - rssVorher) / 1024.0);
  std::string sin3;
  WurzeltabellenForm(std::sin(3 * grad), sin3);
  std::printf("sin(3°) über die Tabelle: %s\n", sin3.c_str());
  return 0;
}
