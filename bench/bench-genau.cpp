// bint against bc, measured side by side in one run: the same results with all digits,
// the time of each (best of several runs; bc's includes starting the process, as a user
// would call it). The last line is the smallest speed-up over the cases.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "precision/bint.h"
#include "precision/bintwert.h"

extern char** environ;

namespace {

struct Fall {
  const char* name;
  int stellen;          // working precision of the sheet
  const char* term;     // for BintWert
  std::string bc;       // script for bc -l
  int vergleich;        // -1: all digits equal (integers); else at least this many, all but the last equal
  int laeufe;           // runs of bc (slow cases once)
};

// Runs bc with the script on stdin and returns its stdout.
std::string BcAusfuehren(const std::string& skript) {
  int ein[2], aus[2];
  if (pipe(ein) != 0 || pipe(aus) != 0) std::abort();
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, ein[0], 0);
  posix_spawn_file_actions_adddup2(&fa, aus[1], 1);
  posix_spawn_file_actions_addclose(&fa, ein[1]);
  posix_spawn_file_actions_addclose(&fa, aus[0]);
  const char* argv[] = {"bc", "-l", nullptr};
  std::vector<std::string> env = {"BC_LINE_LENGTH=0", "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "bc", &fa, nullptr, const_cast<char**>(argv), envp.data()) != 0) {
    std::fprintf(stderr, "bc fehlt (scripts/abhaengigkeiten)\n");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&fa);
  close(ein[0]);
  close(aus[1]);
  std::string s = skript + "\nquit\n";
  if (write(ein[1], s.data(), s.size()) != static_cast<ssize_t>(s.size())) std::abort();
  close(ein[1]);
  std::string ergebnis;
  char puffer[65536];
  ssize_t n;
  while ((n = read(aus[0], puffer, sizeof puffer)) > 0) ergebnis.append(puffer, static_cast<size_t>(n));
  close(aus[0]);
  int status;
  waitpid(pid, &status, 0);
  while (!ergebnis.empty() && (ergebnis.back() == '\n' || ergebnis.back() == '\\')) ergebnis.pop_back();
  return ergebnis;
}

// Digits only, leading zeros before the point dropped: "1.414" and "1,414" both "1414".
std::string Ziffern(const std::string& t) {
  std::string z;
  for (char c : t)
    if (c >= '0' && c <= '9') z += c;
  size_t p = z.find_first_not_of('0');
  return p == std::string::npos ? "0" : z.substr(p);
}

template <class F>
double Bestzeit(int laeufe, F f) {
  double best = 1e300;
  for (int i = 0; i < laeufe; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
  }
  return best;
}

}  // namespace

int main() {
  static ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  DezimalzeichenSetzen(',');
  const std::vector<Fall> faelle = {
      {"sqrt(2), 1000 Stellen", 1000, "sqrt(2)", "scale=1000; sqrt(2)", 999, 5},
      {"sqrt(2), 10000 Stellen", 10000, "sqrt(2)", "scale=10000; sqrt(2)", 9999, 1},
      {"1/7, 100000 Stellen", 100000, "1/7", "scale=100000; 1/7", 99999, 3},
      {"fak(1000)", 36, "fak(1000)", "scale=0; r=1; for(i=2;i<=1000;i++) r*=i; r", -1, 5},
      {"3^20000", 36, "3^20000", "scale=0; 3^20000", -1, 5},
  };
  double minimum = 1e300;
  bool gleich = true;
  for (const auto& f : faelle) {
    genauZustand().Nachkommastellen = f.stellen;
    std::string unser, ihr;
    double tq = Bestzeit(5, [&] { unser = BintText(BintWert(f.term)); });
    double tb = Bestzeit(f.laeufe, [&] { ihr = BcAusfuehren(f.bc); });
    std::string zu = Ziffern(unser), zb = Ziffern(ihr);
    bool ok;
    if (f.vergleich < 0) {
      ok = zu == zb;
    } else {
      // bc truncates, the sheet rounds: the last place may differ.
      size_t n = zu.size() - 1;
      ok = zu.size() >= static_cast<size_t>(f.vergleich) && zb.size() >= n && zu.compare(0, n, zb, 0, n) == 0;
    }
    gleich = gleich && ok;
    double r = tb / tq;
    minimum = std::min(minimum, r);
    std::printf("%-24s bc %9.2f ms  quorbel %8.3f ms  bc/quorbel=%7.1f  Ziffern %s (%zu)\n", f.name, tb * 1e3,
                tq * 1e3, r, ok ? "gleich" : "VERSCHIEDEN", zu.size());
  }
  std::printf("min bc/quorbel=%.1f\n", minimum);
  return gleich ? 0 : 1;
}
