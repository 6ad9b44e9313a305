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
// Central difference quotient with a step scaled to |x|, divided by the step actually taken.
Real Fsteigung(const std::string& term, Real x);
// a <= 0 <= b or b <= 0 <= a.
bool Wechsel(Real a, Real b);
// "y=" + m + "*x" + n with "0.###", a "+" before a non-negative n.
std::string TangentenText(Real m, Real x, Real y);

struct DiskussionsPunkt {
  char art;  // 'N' zero, 'H' maximum, 'T' minimum, 'W' inflection
  Real x;
  std::string text;
};

struct DiskussionsErgebnis {
  // Empty on refusal or stop.
  std::vector<std::string> zeilen;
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
