// Cost of drawing: one redraw of "Beispiel mit Parameter" (its curves with derivatives at 400
// values per cm) and the sine curve of "Beispiel mit Diskussion" at 100 values per cm, both into
// the recording canvas, as ns per sample against muParser and against the engine alone evaluating
// the same sine term. The renderer (sampling, clipping, canvas calls) must cost less than twice
// pure evaluation.
#include <muParser.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <string>

#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "plot/aufzeichnung.h"
#include "plot/plotbeispiele.h"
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

}  // namespace

int main() {
  ProtokollOberflaeche leise;
  OberflaecheSetzen(&leise);
  DezimalzeichenSetzen(',');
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
  return nsQuorbel / nsRein < 2 ? 0 : 1;
}
