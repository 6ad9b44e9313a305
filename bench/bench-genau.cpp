// bint against MPFR (the reference library) and bc, measured side by side in one run: the
// same digits, the time of each (best of the rounds; bc's without starting the process,
// since bint's and the libraries' have no start either: the best time of bc on an empty
// script, run beside it, is taken off; bc is given up after 60 s; the libraries' includes
// the decimal text, as bint's does, and bc's its printed digits). Then the sheet itself through quorbel-cli at a million places,
// with its time and peak memory. The last line is the worst ratio against MPFR.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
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
  std::string name;
  int stellen;          // working precision of the sheet
  const char* term;     // for BintWert
  std::string bc;       // script for bc -l
  int vergleich;        // -1: all digits equal (integers); else at least this many, all but the last equal
  int laeufe;           // runs of bc (0: not tried)
  int runden;           // rounds of bint and MPFR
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
  // bc gives up after 60 s of processor time.
  const char* argv[] = {"sh", "-c", "ulimit -t 60; exec bc -l", nullptr};
  std::vector<std::string> env = {"BC_LINE_LENGTH=0", "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, "sh", &fa, nullptr, const_cast<char**>(argv), envp.data()) != 0) {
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
  if (!WIFEXITED(status)) return "";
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


// The sheet through quorbel-cli (beside this program): seconds and peak memory in MB.
std::pair<double, double> Blatt(const std::string& zeile, int stellen) {
  char pfad[4096];
  const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
  if (n <= 0) std::abort();
  std::string cli(pfad, static_cast<size_t>(n));
  cli = cli.substr(0, cli.rfind('/') + 1) + "quorbel-cli";
  const std::string datei = "/tmp/bench-genau-blatt.txt";
  FILE* f = std::fopen(datei.c_str(), "wb");
  std::fprintf(f, "%s\r\n", zeile.c_str());
  std::fclose(f);
  const std::string st = std::to_string(stellen);
  const char* argv[] = {cli.c_str(), "blatt", "--genau", st.c_str(), datei.c_str(), nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  auto t0 = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, cli.c_str(), &fa, nullptr, const_cast<char**>(argv), environ) != 0) std::abort();
  int status;
  struct rusage nutzung;
  wait4(pid, &status, 0, &nutzung);
  auto t1 = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&fa);
  return {std::chrono::duration<double>(t1 - t0).count(), static_cast<double>(nutzung.ru_maxrss) / 1024.0};
}

}  // namespace

// An argument runs only the cases whose name holds it ("blatt" the sheet's).
int main(int argc, char** argv) {
  const std::string auswahl = argc > 1 ? argv[1] : "";
  const auto gewaehlt = [&](const std::string& name) { return auswahl.empty() || name.find(auswahl) != std::string::npos; };
  static ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  DezimalzeichenSetzen(',');
  // First, while this process is small: the peak of a spawned child includes its parent's
  // memory until the child runs its own program.
  for (const char* zeile : {"w=sqrt(2)", "p=Pi", "e=e", "l=ln(2)"}) {
    if (!gewaehlt("blatt")) break;
    auto [zeit, mb] = Blatt(zeile, 1000000);
    std::printf("blatt --genau 1000000 %-10s %6.2f s  Spitze %6.1f MB\n", zeile, zeit, mb);
  }
  const auto mpfr = [](int stellen, std::function<void(mpfr_t)> rechnung) {
    return [stellen, rechnung] { return MpfrText(stellen + 1, rechnung); };
  };
  const auto wurzel2 = [](mpfr_t x) { mpfr_sqrt_ui(x, 2, MPFR_RNDN); };
  const auto pi = [](mpfr_t x) { mpfr_const_pi(x, MPFR_RNDN); };
  const auto e = [](mpfr_t x) {
    mpfr_set_ui(x, 1, MPFR_RNDN);
    mpfr_exp(x, x, MPFR_RNDN);
  };
  const auto ln2 = [](mpfr_t x) { mpfr_const_log2(x, MPFR_RNDN); };
  std::vector<Fall> faelle;
  // bc is tried where it may finish within its minute.
  for (int stellen : {10000, 100000, 1000000}) {
    const std::string s = std::to_string(stellen);
    const int laeufe = stellen <= 10000 ? 1 : 0;
    const int runden = stellen >= 1000000 ? 1 : 3;
    faelle.push_back({"sqrt(2), " + s, stellen, "sqrt(2)", "scale=" + s + "; sqrt(2)", stellen - 1,
                      stellen <= 100000 ? 1 : 0, runden, mpfr(stellen, wurzel2)});
    faelle.push_back({"Pi, " + s, stellen, "Pi", "scale=" + s + "; 4*a(1)", stellen - 1, laeufe, runden, mpfr(stellen, pi)});
    faelle.push_back({"e, " + s, stellen, "e", "scale=" + s + "; e(1)", stellen - 1, laeufe, runden, mpfr(stellen, e)});
    faelle.push_back({"ln(2), " + s, stellen, "ln(2)", "scale=" + s + "; l(2)", stellen - 1, laeufe, runden, mpfr(stellen, ln2)});
  }
  // Cases of a fraction of a millisecond (bc's: milliseconds) on a shared machine: the best
  // of many runs, for all three alike.
  constexpr int kKurzRunden = 31, kKurzBc = 15;
  faelle.push_back({"1/7, 100000", 100000, "1/7", "scale=100000; 1/7", 99999, kKurzBc, kKurzRunden, mpfr(100000, [](mpfr_t x) {
                      mpfr_set_ui(x, 7, MPFR_RNDN);
                      mpfr_ui_div(x, 1, x, MPFR_RNDN);
                    })});
  faelle.push_back({"fak(1000)", 36, "fak(1000)", "scale=0; r=1; for(i=2;i<=1000;i++) r*=i; r", -1, kKurzBc, kKurzRunden,
                    [] { return MpzText([](mpz_t x) { mpz_fac_ui(x, 1000); }); }});
  faelle.push_back({"3^20000", 36, "3^20000", "scale=0; 3^20000", -1, kKurzBc, kKurzRunden,
                    [] { return MpzText([](mpz_t x) { mpz_ui_pow_ui(x, 3, 20000); }); }});
  double schlechtestes = 0, minimumBc = 1e300;
  bool gleich = true;
  for (const auto& f : faelle) {
    if (!gewaehlt(f.name)) continue;
    GenauZustandZuruecksetzen();
    genauZustand().Nachkommastellen = f.stellen;
    std::string unser, ihr, bib;
    double tq = 1e300, tb = 1e300, tm = 1e300;
    for (int runde = 0; runde < f.runden; ++runde) {
      // Constants are kept between lines of a run; each round starts without them.
      GenauZustandZuruecksetzen();
      genauZustand().Nachkommastellen = f.stellen;
      // The last round's texts are freed before the clock runs, for both.
      std::string().swap(unser);
      std::string().swap(bib);
      tq = std::min(tq, Zeit([&] { unser = BintText(BintWert(f.term)); }));
      // MPFR keeps its constants too: every round starts it without them as well.
      mpfr_free_cache();
      tm = std::min(tm, Zeit([&] { bib = f.bibliothek(); }));
    }
    // bc apart from the rounds (a process started between them would leave bint and MPFR
    // cold caches). Its start (sh, bc, its math library) is measured beside each of its
    // runs, under the same load, and taken off: the best run against the best start.
    double tbStart = 1e300;
    for (int lauf = 0; lauf < f.laeufe; ++lauf) {
      tbStart = std::min(tbStart, Zeit([] { BcAusfuehren(""); }));
      tb = std::min(tb, Zeit([&] { ihr = BcAusfuehren(f.bc); }));
    }
    tb -= tbStart;
    const bool bcFertig = f.laeufe > 0 && !ihr.empty();
    bool ok = ZiffernPassen(unser, bib, f.vergleich) && (!bcFertig || ZiffernPassen(unser, ihr, f.vergleich));
    gleich = gleich && ok;
    schlechtestes = std::max(schlechtestes, tq / tm);
    std::string bc = "    (nicht versucht)";
    if (f.laeufe > 0 && bcFertig) {
      char t[96];
      std::snprintf(t, sizeof t, "%9.1f ms (Start %.1f ms ab) bc/quorbel=%7.1f", tb * 1e3, tbStart * 1e3, tb / tq);
      bc = t;
      minimumBc = std::min(minimumBc, tb / tq);
    } else if (f.laeufe > 0) {
      bc = "    über 60 s";
    }
    std::printf("%-22s quorbel %9.3f ms  mpfr %9.3f ms  quorbel/mpfr=%5.2f  bc %s  Ziffern %s (%zu)\n", f.name.c_str(),
                tq * 1e3, tm * 1e3, tq / tm, bc.c_str(), ok ? "gleich" : "VERSCHIEDEN", Ziffern(unser).size());
  }
  std::printf("min bc/quorbel=%.1f\n", minimumBc);
  std::printf("max quorbel/mpfr=%.2f\n", schlechtestes);
  return gleich ? 0 : 1;
}
