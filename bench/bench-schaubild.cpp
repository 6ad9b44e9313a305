// Cost of drawing: one redraw of "Beispiel mit Parameter" (its curves with derivatives at 400
// values per cm) and the sine curve of "Beispiel mit Diskussion" at 100 values per cm, both into
// the recording canvas, as ns per sample against muParser and against the engine alone evaluating
// the same sine term. The renderer (sampling, clipping, canvas calls) must cost less than twice
// pure evaluation.
// Then the interactive redraw of the parameter example on a 1920x1080 picture through QPainter,
// antialiased (at most 16 ms, so wheel, drag and sliders keep 60 Hz), and the whole process of
// an export as SVG, PDF and PNG against gnuplot's svg, pdfcairo and pngcairo terminals in the
// same run (PNG at most half of gnuplot's time). Both draw the same view: x from -8 to 16,
// y from -6 to 6, 3 curves x 2401 samples; gnuplot at 1366x768, ours from a 1024x768 frame, the
// one frame whose picture (1536x768, 12 % more pixels than gnuplot's) shows exactly that view
// with the default 100 samples per cm.
#include <muParser.h>
#include <spawn.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "plot/aufzeichnung.h"
#include "plot/plotbeispiele.h"
#include "plot/qtleinwand.h"
#include "plot/schaubild.h"

namespace {

// CPU time of this thread: on a shared machine the wall clock also counts other people's work.
double CpuNs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

template <class F>
double BesteZeit(int runden, int wiederholungen, F&& arbeit) {
  // Best of several rounds: the least disturbed measurement of the same work.
  double best = 1e300;
  for (int r = 0; r < runden; ++r) {
    const double t0 = CpuNs();
    for (int w = 0; w < wiederholungen; ++w) arbeit();
    best = std::min(best, (CpuNs() - t0) / wiederholungen);
  }
  return best;
}

const Plotbeispiel& Beispiel(const std::string& name) {
  for (const Plotbeispiel& b : Plotbeispiele())
    if (b.name == name) return b;
  std::fprintf(stderr, "Beispiel fehlt: %s\n", name.c_str());
  std::exit(1);
}

struct Prozesszeit {
  double cpu = -1, uhr = -1;  // ms: user + system, and wall clock
};

// Processor time (user + system) and wall clock of a whole child process; -1 when it failed.
Prozesszeit ProzessMs(const std::vector<std::string>& befehl) {
  std::vector<char*> argv;
  for (const std::string& a : befehl) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  timespec t0{}, t1{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  const int fehler = posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&aktionen);
  if (fehler != 0) return {};
  int status = 0;
  rusage r{};
  if (wait4(pid, &status, 0, &r) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  clock_gettime(CLOCK_MONOTONIC, &t1);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return {ms(r.ru_utime) + ms(r.ru_stime),
          static_cast<double>(t1.tv_sec - t0.tv_sec) * 1e3 + static_cast<double>(t1.tv_nsec - t0.tv_nsec) / 1e6};
}

// Best of several runs, the two programs in turns so a busy moment hits both alike.
std::pair<Prozesszeit, Prozesszeit> Vergleich(const std::vector<std::string>& wir, const std::vector<std::string>& peer) {
  Prozesszeit a{1e300, 1e300}, b{1e300, 1e300};
  for (int i = 0; i < 9; ++i) {
    const Prozesszeit x = ProzessMs(wir), y = ProzessMs(peer);
    if (x.cpu < 0 || y.cpu < 0) return {};
    a = {std::min(a.cpu, x.cpu), std::min(a.uhr, x.uhr)};
    b = {std::min(b.cpu, y.cpu), std::min(b.uhr, y.uhr)};
  }
  return {a, b};
}

bool RedrawAufBild() {
  // The graph window's interactive redraw: fields as a wheel turn leaves them, derivatives on,
  // the screen's own 100 values per cm.
  SchaubildEingabe e;
  SchaubildEinstellungen s;
  BeispielAnwenden(Beispiel("Beispiel mit Parameter"), e, s);
  e.CBAbleitung = true;
  e.ELEx = e.ELEy = "1,1";
  e.Ex0 = "0,3636";
  e.Ey0 = "0,2727";
  const int W = 1920, H = 1080;
  QImage bild(W, H, QImage::Format_RGB32);
  Zeichenziel ziel = ZielBildschirm(W, H, s);
  auto messen = [&](bool glatt) {
    return BesteZeit(7, 3, [&] {
      QPainter p(&bild);
      QtLeinwand lw(p, W, H, glatt);
      SchaubildZeichnen(lw, ziel, e, s);
    });
  };
  const double glatt = messen(true), scharf = messen(false);
  std::printf("Neuzeichnen 1920x1080 (Beispiel mit Parameter, %zu Kurven mit Ableitung, QPainter auf QImage): "
              "%.1f ms geglaettet (Grenze 16), %.1f ms pixelgenau\n",
              e.Liste.size(), glatt / 1e6, scharf / 1e6);
  return glatt / 1e6 <= 16;
}

// The samples per curve that quorbel-cli reports for the export's list and frame: the printed
// comparison names them, so the bench checks them instead of trusting a constant.
bool ProbenPruefen(const std::string& cli, const std::string& liste, const char* rahmen, int erwartet) {
  const std::string befehl = "'" + cli + "' schaubild --alle --groesse " + rahmen + " --liste '" + liste + "'";
  FILE* aus = popen(befehl.c_str(), "r");
  if (!aus) return false;
  char zeile[512];
  int kurven = 0, richtig = 0;
  while (std::fgets(zeile, sizeof zeile, aus)) {
    // "Funktion<TAB>term<TAB>samples<TAB>...".
    if (std::strncmp(zeile, "Funktion\t", 9) != 0) continue;
    ++kurven;
    const char* nach = std::strchr(zeile + 9, '\t');
    if (nach && std::atoi(nach + 1) == erwartet) ++richtig;
  }
  const bool ok = pclose(aus) == 0 && kurven == 3 && richtig == 3;
  if (!ok) std::printf("Export: quorbel-cli zeichnet nicht 3 Kurven x %d Werte im Rahmen %s\n", erwartet, rahmen);
  return ok;
}

bool ExportGegenGnuplot(const std::string& ordner) {
  namespace fs = std::filesystem;
  const fs::path tmp = fs::temp_directory_path() / ("bench-schaubild-" + std::to_string(getpid()));
  fs::create_directories(tmp);
  const std::string liste = (tmp / "liste.txt").string();
  {
    std::ofstream f(liste);
    f << "sin(x)\r\n1\r\n1\r\n0\r\n0\r\nsin(x)\r\ncos(x)\r\nx^2/10-3\r\n";
  }
  auto skript = [&](const std::string& terminal, const std::string& datei) {
    const std::string pfad = (tmp / (terminal + ".gp")).string();
    std::ofstream f(pfad);
    f << "set terminal " << terminal << " size 1366,768\nset output '" << (tmp / datei).string()
      << "'\nset samples 2401\nset xrange [-8:16]\nset yrange [-6:6]\nset grid\n"
      << "plot sin(x), cos(x), x**2/10-3\n";
    return pfad;
  };
  const std::string cli = ordner + "/quorbel-cli", gui = ordner + "/quorbel";
  // Units of 1 cm about M(0|0) on a 4:3 frame: the picture spans x -8 .. 16 and y -6 .. 6.
  const char* const rahmen = "1024x768";
  if (!ProbenPruefen(cli, liste, rahmen, 2401)) {
    fs::remove_all(tmp);
    return false;
  }
  const std::vector<std::string> groesse{"--groesse", rahmen, "--alle", "--liste", liste};
  auto mit = [&](std::vector<std::string> v) {
    v.insert(v.end(), groesse.begin(), groesse.end());
    return v;
  };
  struct Fall {
    const char* name;
    std::vector<std::string> wir, peer;
    double grenze;
  };
  const Fall faelle[] = {
      {"SVG (quorbel-cli schaubild -o)", mit({cli, "schaubild", "-o", (tmp / "q.svg").string()}),
       {"gnuplot", skript("svg", "g.svg")}, 0},
      {"PDF (quorbel --export)", mit({gui, "--export", (tmp / "q.pdf").string()}),
       {"gnuplot", skript("pdfcairo", "g.pdf")}, 0},
      {"PNG (quorbel --export)", mit({gui, "--export", (tmp / "q.png").string()}),
       {"gnuplot", skript("pngcairo", "g.png")}, 0.5},
  };
  bool gut = true;
  for (const Fall& f : faelle) {
    const auto [wir, peer] = Vergleich(f.wir, f.peer);
    if (wir.cpu < 0) {
      std::printf("%s: ein Programm fehlt oder scheiterte (gnuplot aus scripts/abhaengigkeiten?)\n", f.name);
      gut = false;
      continue;
    }
    // The bound is on processor time: on a shared machine the wall clock also counts waiting.
    const double verhaeltnis = wir.cpu / peer.cpu;
    std::printf("Export %s, x -8..16, y -6..6, 3 Kurven x 2401 Werte, Bild 1536x768 (gnuplot 1366x768): "
                "Rechenzeit %.1f ms, gnuplot %.1f ms, Verhaeltnis %.2f",
                f.name, wir.cpu, peer.cpu, verhaeltnis);
    if (f.grenze > 0) std::printf(" (Grenze %.1f)", f.grenze);
    std::printf("; Uhrzeit %.1f ms, gnuplot %.1f ms, Verhaeltnis %.2f\n", wir.uhr, peer.uhr, wir.uhr / peer.uhr);
    if (f.grenze > 0 && verhaeltnis > f.grenze) gut = false;
  }
  fs::remove_all(tmp);
  return gut;
}

bool RendererGegenMuParser() {
  const int W = 1600, H = 1200;
  Aufzeichnung lw(3 * W / 2, H);
  lw.elemente.reserve(200000);

  // Redraw of the parameter example with derivatives.
  SchaubildEingabe e;
  SchaubildEinstellungen s;
  BeispielAnwenden(Beispiel("Beispiel mit Parameter"), e, s);
  e.CBAbleitung = true;
  s.WerteProCm = 400;
  const Zeichenziel ziel = ZielBildschirm(W, H, s);
  long proben = 0;
  const double redraw = BesteZeit(5, 3, [&] {
    lw.Leeren();
    proben = 0;
    for (const GezeichneteZeile& g : SchaubildZeichnen(lw, ziel, e, s))
      proben += g.ergebnis.art == Zeilenart::Kurve ? (g.ergebnis.ableitung ? 2 : 1) * (g.ergebnis.werte + 1) : 0;
  });
  std::printf("Beispiel mit Parameter, %zu Kurven mit Ableitung, 400 Werte/cm: %.1f ms je Neuzeichnen, "
              "%.1f ns je Auswertung\n",
              e.Liste.size(), redraw / 1e6, redraw / static_cast<double>(proben));

  // The sine example alone: renderer against muParser.
  SchaubildEingabe sinus;
  SchaubildEinstellungen s100;
  BeispielAnwenden(Beispiel("Beispiel mit Diskussion"), sinus, s100);
  const Zeichenziel ziel100 = ZielBildschirm(W, H, s100);
  long werte = 0;
  mu::Parser parser;
  double xd = 0;
  parser.DefineVar("x", &xd);
  parser.SetExpr("sin(_pi*x)+1/2*sin(5*_pi*x)");
  volatile double senke = 0;
  const int n = s100.WerteProCm;
  const std::string term = KurvenzeileLesen(sinus.ETerm).term;
  // The three are measured in turns, so a busy moment of the machine hits all of them alike.
  double zeile = 1e300, mu = 1e300, rein = 1e300;
  for (int runde = 0; runde < 15; ++runde) {
    zeile = std::min(zeile, BesteZeit(1, 20, [&] {
      lw.Leeren();
      werte = ZeichneZeile(false, sinus.ETerm, lw, false, ziel100, sinus, s100).werte + 1;
    }));
    mu = std::min(mu, BesteZeit(1, 20, [&] {
      double summe = 0;
      for (int i = -8 * n; i <= 16 * n; ++i) {
        xd = static_cast<double>(i) / n;
        summe += parser.Eval();
      }
      senke = summe;
    }));
    // Pure evaluation of the same samples with the engine: what the renderer adds on top.
    rein = std::min(rein, BesteZeit(1, 20, [&] {
      long double summe = TermWert(term, -8);
      for (int i = -8 * n; i <= 16 * n; ++i) summe += TermWert(term, static_cast<long double>(i) / n);
      senke = static_cast<double>(summe);
    }));
  }
  const double nsQuorbel = zeile / static_cast<double>(werte);
  const double nsMu = mu / (24.0 * n + 1);
  const double nsRein = rein / (24.0 * n + 2);
  std::printf("%s, 100 Werte/cm: Schaubild %.2f ns je Wert, TermWert allein %.2f ns, muParser %.2f ns\n",
              sinus.ETerm.c_str(), nsQuorbel, nsRein, nsMu);
  std::printf("Schaubild/TermWert=%.3f (Grenze 2)  Schaubild/muParser=%.3f  TermWert/muParser=%.3f\n",
              nsQuorbel / nsRein, nsQuorbel / nsMu, nsRein / nsMu);
  return nsQuorbel / nsRein < 2;
}

}  // namespace

int main(int argc, char** argv) {
  ProtokollOberflaeche leise;
  OberflaecheSetzen(&leise);
  DezimalzeichenSetzen(',');
  const bool renderer = RendererGegenMuParser();
  // QPainter needs the fonts of a GUI application, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool redraw = RedrawAufBild();
  const std::string ordner = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  const bool export_ = ExportGegenGnuplot(ordner);
  OberflaecheSetzen(nullptr);
  return renderer && redraw && export_ ? 0 : 1;
}
