// bint against bc and against GMP/MPFR (the practical limit), measured side by side in
// interleaved rounds of one run: the same results with all digits, the time of each (best
// of the rounds; bc's includes starting the process, as a user would call it; the
// libraries' includes the decimal text, as bint's does). The last line is the smallest
// speed-up over bc.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
  std::function<std::string()> bibliothek;  // the same with GMP/MPFR, as digit text
};

// 'ziffern' significant digits of x, computed with enough bits for them.
std::string MpfrText(int ziffern, const std::function<void(mpfr_t)>& rechnung) {
  mpfr_t x;
  mpfr_init2(x, static_cast<mpfr_prec_t>(std::ceil(ziffern * 3.3219280948873623)) + 64);
  rechnung(x);
  mpfr_exp_t e;
  char* t = mpfr_get_str(nullptr, &e, 10, static_cast<size_t>(ziffern), x, MPFR_RNDN);
  std::string s(t);
  mpfr_free_str(t);
  mpfr_clear(x);
  return s;
}

std::string MpzText(const std::function<void(mpz_t)>& rechnung) {
  mpz_t x;
  mpz_init(x);
  rechnung(x);
  char* t = mpz_get_str(nullptr, 10, x);
  std::string s(t);
  void (*freigeben)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &freigeben);
  freigeben(t, std::char_traits<char>::length(t) + 1);
  mpz_clear(x);
  return s;
}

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
double Zeit(F f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count();
}

// All digits equal, or (rounded against truncated or rounded texts) all but the last.
bool ZiffernPassen(const std::string& unser, const std::string& ihr, int vergleich) {
  std::string zu = Ziffern(unser), zi = Ziffern(ihr);
  if (vergleich < 0) return zu == zi;
  size_t n = zu.size() - 1;
  return zu.size() >= static_cast<size_t>(vergleich) && zi.size() >= n && zu.compare(0, n, zi, 0, n) == 0;
}

}  // namespace

int main() {
  static ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  DezimalzeichenSetzen(',');
  const auto wurzel2 = [](int stellen) {
    return [stellen] { return MpfrText(stellen + 1, [](mpfr_t x) { mpfr_sqrt_ui(x, 2, MPFR_RNDN); }); };
  };
  const std::vector<Fall> faelle = {
      {"sqrt(2), 1000 Stellen", 1000, "sqrt(2)", "scale=1000; sqrt(2)", 999, 7, wurzel2(1000)},
      {"sqrt(2), 10000 Stellen", 10000, "sqrt(2)", "scale=10000; sqrt(2)", 9999, 1, wurzel2(10000)},
      {"1/7, 100000 Stellen", 100000, "1/7", "scale=100000; 1/7", 99999, 7,
       [] { return MpfrText(100000, [](mpfr_t x) {
         mpfr_set_ui(x, 7, MPFR_RNDN);
         mpfr_ui_div(x, 1, x, MPFR_RNDN);
       }); }},
      {"fak(1000)", 36, "fak(1000)", "scale=0; r=1; for(i=2;i<=1000;i++) r*=i; r", -1, 7,
       [] { return MpzText([](mpz_t x) { mpz_fac_ui(x, 1000); }); }},
      {"3^20000", 36, "3^20000", "scale=0; 3^20000", -1, 7,
       [] { return MpzText([](mpz_t x) { mpz_ui_pow_ui(x, 3, 20000); }); }},
  };
  constexpr int kRunden = 7;
  double minimum = 1e300;
  bool gleich = true;
  for (const auto& f : faelle) {
    genauZustand().Nachkommastellen = f.stellen;
    std::string unser, ihr, bib;
    double tq = 1e300, tb = 1e300, tm = 1e300;
    for (int runde = 0; runde < kRunden; ++runde) {
      tq = std::min(tq, Zeit([&] { unser = BintText(BintWert(f.term)); }));
      tm = std::min(tm, Zeit([&] { bib = f.bibliothek(); }));
      if (runde < f.laeufe) tb = std::min(tb, Zeit([&] { ihr = BcAusfuehren(f.bc); }));
    }
    bool ok = ZiffernPassen(unser, ihr, f.vergleich) && ZiffernPassen(unser, bib, f.vergleich);
    gleich = gleich && ok;
    double r = tb / tq;
    minimum = std::min(minimum, r);
    std::printf("%-24s bc %9.2f ms  quorbel %8.3f ms  mpfr %8.3f ms  bc/quorbel=%7.1f  quorbel/mpfr=%7.2f  Ziffern %s (%zu)\n",
                f.name, tb * 1e3, tq * 1e3, tm * 1e3, r, tq / tm, ok ? "gleich" : "VERSCHIEDEN", Ziffern(unser).size());
  }
  std::printf("min bc/quorbel=%.1f\n", minimum);
  return gleich ? 0 : 1;
}
