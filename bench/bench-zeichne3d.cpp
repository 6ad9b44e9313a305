// The 3D scene: the nine example lines at 1920x1080 into the recording canvas (bound 5 ms per
// scene) and a script of 10 000 PUNKT lines (bound 1 s). The scene has no peer program; the
// ratio printed is the time against its bound.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "draw3d/skript3d.h"
#include "draw3d/zeichne3d.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "plot/aufzeichnung.h"

namespace {
using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point a, Uhr::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

// Median seconds of one drawing of the script (written back once before timing).
double Messen(std::vector<std::string> skript, int laeufe) {
  Aufzeichnung lw(1920, 1080);
  Ansicht a;
  Zeichne3D(lw, a, skript);
  std::vector<double> zeiten;
  for (int i = 0; i < laeufe; ++i) {
    lw.Leeren();
    const auto t0 = Uhr::now();
    Zeichne3D(lw, a, skript);
    zeiten.push_back(Sekunden(t0, Uhr::now()));
  }
  return Median(zeiten);
}
}  // namespace

int main() {
  ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  TermZustandZuruecksetzen();
  int fehler = 0;

  const double beispiel = Messen(BeispielMitErklaerungZeilen(), 51);
  std::printf("zeichne3d Beispiel mit Erklärung 1920x1080: %.3f ms je Bild (Grenze 5 ms, Verhältnis %.2f)\n",
              beispiel * 1e3, beispiel / 5e-3);
  if (beispiel > 5e-3) fehler = 1;

  std::vector<std::string> punkte;
  for (int i = 0; i < 10000; ++i)
    punkte.push_back("PUNKT(" + std::to_string(i % 13 - 3) + " " + std::to_string(i % 17 - 4) + " " +
                     std::to_string(i % 7) + ")");
  const double viele = Messen(punkte, 5);
  std::printf("zeichne3d 10 000 PUNKT-Zeilen: %.3f s (Grenze 1 s, Verhältnis %.2f)\n", viele, viele / 1.0);
  if (viele > 1.0) fehler = 1;
  return fehler;
}
