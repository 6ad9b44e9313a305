#pragma once
// Numerical curve discussion of the plot term on an interval: zeros, points with a horizontal
// tangent, inflection points, local symmetry, poles; and the Simpson integral. Results are the
// memo lines of the discussion window (CP1252).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/real.h"

// f(x), or nothing when the engine reported an error (an undefined point, never a 0).
std::optional<Real> Fwert(const std::string& term, Real x);
// f'(x) from central differences with a step scaled to |x|, rounded to the twelve
// significant digits it is good for. Errors of f go to LetzterFehler as in TermWert.
Real Fsteigung(const std::string& term, Real x);
// Its parts, for callers that sample many x at once: the step h at x (a power of two), and
// the slope from f at x - 2h, x - h, x + h, x + 2h.
Real Steigungsschritt(Real x);
Real SteigungAusWerten(const Real werte[4], Real h);
// A slope as a fraction or mixed number when it is one, else with twelve significant digits.
std::string SteigungsText(Real m);
// a <= 0 <= b or b <= 0 <= a.
bool Wechsel(Real a, Real b);
// "y=" + m + "*x" + n with "0.###", a "+" before a non-negative n.
std::string TangentenText(Real m, Real x, Real y);

// One result of the discussion as the memo lists it (also what a graph marks).
struct DiskussionsPunkt {
  // 'N' zero with sign change, 'B' zero without one ("N(x|0)"), 'P' pole or gap
  // ("Sonderfall"), 'H' maximum, 'T' minimum, 'W' inflection point.
  char art;
  Real x;
  Real y;            // NaN for 'P'
  std::string text;  // the memo line, e.g. "N1(2|0;...", "H(1|2,71828)"
  std::string name;  // the line's beginning before "(": "N1", "N", "H", "T", "W"
};

struct DiskussionsErgebnis {
  // Empty on refusal or stop.
  std::vector<std::string> zeilen;
  // Zeros (with poles and gaps), extrema and inflection points, sorted by x.
  std::vector<DiskussionsPunkt> punkte;
  // Refused input (German message); empty otherwise.
  std::string fehler;
  bool abgebrochen = false;
  long auswertungen = 0;
};

// termzeile is the full text of the input field (heading); the evaluated term drops a
// "[a;b]" part and sets the parameter list when the line carries parameters. weiter is asked
// once per grid step (the user interface runs there); false stops without results.
DiskussionsErgebnis Diskutieren(const std::string& termzeile, const std::string& von, const std::string& bis,
                                const std::string& abstand, const std::function<bool()>& weiter = {});

// The "?" text.
extern const char* const DiskussionHilfe;

struct IntegralErgebnis {
  std::vector<std::string> zeilen;  // memo afterwards
  std::string meldung;              // instruction when a limit line was missing
  bool berechnet = false;
};

// "Integral": reads the limit lines from the memo, appends missing ones with their defaults
// and, when both limits were there, the result and its Simpson error estimate.
IntegralErgebnis IntegralRechnen(const std::string& termzeile, const std::vector<std::string>& memo);
