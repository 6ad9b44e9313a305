// Line edits of the real sheet's window.
#include "blattbearbeitung.h"

#include <cmath>

#include "engine/gleitkommaformat.h"
#include "engine/real.h"
#include "engine/textdatei.h"
#include "engine/texthilfen.h"

// Lines of blanks count too. Of 6 lines with 3 blank ones at the end, two are dropped and 4
// remain.
void LeerzeilenVorRechnung(std::vector<std::string>& eingabe) {
  while (eingabe.size() >= 5 && Getrimmt(eingabe.back()).empty()) eingabe.pop_back();
}

void LeerzeilenNachRechnung(std::vector<std::string>& eingabe) {
  // Just truly empty lines count here, and one of each pair stays: "a", "", "" becomes "a", "".
  // The test n-- > 1 stops at a single line, before n - 1 could wrap around.
  for (size_t n = eingabe.size(); n-- > 1 && eingabe[n].empty() && eingabe[n - 1].empty();) eingabe.pop_back();
}

bool AufgabenEinfuegen(std::vector<std::string>& eingabe, const std::string& text) {
  bool gekuerzt = false;
  for (std::string z : ZeilenTeilen(text)) {
    const size_t erstes = z.find('=');
    const size_t zweites = erstes == std::string::npos ? erstes : z.find('=', erstes + 1);
    // "a=b=c" is cut to "a=b".
    if (zweites != std::string::npos) {
      z.erase(zweites);
      gekuerzt = true;
    }
    if (!Getrimmt(z).empty()) eingabe.push_back(z);
  }
  return gekuerzt;
}

// About 16 million pairs are tried. The pair (0, 0) is a hit in each run, so zeile must be
// callable, while zwischendurch may be empty.
void CentSuche(const std::function<void(const std::string&)>& zeile, const std::function<void()>& zwischendurch) {
  const Real terz = 1200 * std::log2(5.0L / 4.0L);
  const Real quinte = 1200 * std::log2(3.0L / 2.0L);
  // A coarse pass in double picks the candidates; the hits are computed again in Real.
  const double terzD = static_cast<double>(terz), quinteD = static_cast<double>(quinte);
  for (int m = -2000; m <= 2000; ++m) {
    for (int n = -2000; n <= 2000; ++n) {
      const double grob = m * terzD + n * quinteD;
      // This limit is 100 times the final 0.0001 cent, so rounding in double does not lose a hit.
      if (std::fabs(grob - 1200 * std::nearbyint(grob / 1200)) >= 0.01) continue;
      Real c = m * terz + n * quinte;
      // Into the octave around zero, so near misses on either side count.
      const Real k = std::nearbyint(c / 1200);
      c -= k * 1200;
      if (std::fabs(c) < 0.0001L)
        zeile(std::to_string(m) + " " + std::to_string(n) + " " + std::to_string(static_cast<long>(k)) + " " +
              FormatFloat("0.######", c) + " cent ");
    }
    if (zwischendurch) zwischendurch();
  }
}
