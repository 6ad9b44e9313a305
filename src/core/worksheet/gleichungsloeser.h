#pragma once
// Numerical solution of one equation in x over an interval: a scan for sign changes of
// left minus right side refined by bisection, plus a search of maxima and minima that
// catches zeros without sign change. Sides are evaluated with the real sheet's
// evaluator, so they may use its variables; solutions become lines "x1=..." of a sheet.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/real.h"

// "0,1" with the current decimal separator.
std::string GleichungsStandardSchritt();

// The solver window's fields (Windows-1252 texts) and its memo "Bemerkungen".
struct Gleichungsloeser {
  std::string gleichung;
  std::string minimum = "-20", maximum = "+20";
  std::string schritt = GleichungsStandardSchritt();
  std::vector<std::string> bemerkungen;
};

inline constexpr int GleichungsHoechstLoesungen = 100;
inline constexpr Real GleichungsHoechstSchritte = 1e6L;

// The two sides, trimmed: before and after the first "="; without one, R is "0" and the
// equation field is rewritten as L + " = 0".
std::pair<std::string, std::string> GleichungTeilen(Gleichungsloeser& g);

// Minimum, maximum and step; an unreadable field is set back to its default and that
// value is used. False with a German message for a step <= 0, minimum >= maximum or
// more than GleichungsHoechstSchritte steps.
bool GleichungsIntervall(Gleichungsloeser& g, Real& a, Real& b, Real& s, std::string& meldung);

enum class Loeserlauf { Fertig, Abgebrochen, Abgelehnt };

// "Berechnen": appends the heading and the solution lines to `ziel` and the notes to the
// memo. `weiter` runs before every step (pending events of a window); false stops the run
// without output. Messages go to oberflaeche().
Loeserlauf GleichungLoesen(Gleichungsloeser& g, std::vector<std::string>& ziel,
                           const std::function<bool()>& weiter = {});

// Consecutive defined points (x, value of `seite`) from a to b in steps of s, for the plot.
std::vector<std::pair<Real, Real>> SeitenPunkte(const std::string& seite, Real a, Real b, Real s);

// The complex sheet hands the solver a sheet without the real sheet's variables, except x.
void GleichungsloeserNurX();

// One of the solver's five example buttons. Empty texts leave a field alone.
struct GleichungsBeispiel {
  std::string schritt, gleichung, minimum, maximum;
  std::vector<std::string> blatt;  // the new input column of the real sheet ("" none)
  std::string hinweis;             // message after the run
  bool schaubild = false;
  bool blattRechnen = false;       // compute the real sheet after the run
};
inline constexpr int GleichungsBeispielAnzahl = 5;
GleichungsBeispiel GleichungsBeispielNr(int n);  // 1..5
