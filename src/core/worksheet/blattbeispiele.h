#pragma once
// The sixteen example sheets of the real worksheet: texts, window layouts and the extra
// action each one takes after its text is in the input column.
#include <string>
#include <vector>

#include "engine/real.h"
#include "rechenblatt.h"

inline constexpr int BeispielAnzahl = 16;

// How "Beispiel zeigen" arranges the sheet window.
enum class BeispielLayout {
  Unveraendert,
  Drittel,           // input and value columns one third of the screen width each
  Spalten40_30,      // window 90 % of the screen, centred; columns 40 % and 30 % of it
  Spalten30_30,      // the same with 30 % and 30 %
  Vollbild,          // window the size of the screen, columns one third each
  VollbildSpalten,   // window the size of the screen, columns as they are
};

// What the equation solver is given by an example. `oeffnen`: it is drawn and shown
// modally in its mode for calls from the real sheet; otherwise only its equation
// field is preset.
struct Gleichungsvorgabe {
  std::string gleichung;
  std::string bemerkung;  // text for its memo ("" leaves the memo alone)
  std::string minimum, maximum;  // "" leaves the interval alone
  bool oeffnen = false;
};

struct Blattbeispiel {
  std::string titel;
  BeispielLayout layout = BeispielLayout::Unveraendert;
  std::vector<std::string> text;  // the new input column
  std::string meldung;            // message box shown after the text is in place ("" none)
  std::string rtfText;            // rich-text exercise sheet shown at 90 % ("" none)
  bool rechnenUndVorschau = false;  // compute the sheet, then show the export preview
  bool mitGleichungsloeser = false;
  Gleichungsvorgabe gleichungsloeser;
};

// Example n (1..16); all texts Windows-1252.
Blattbeispiel BlattBeispiel(int n);
// The sixteen titles of the radio group "Auswahl", in order.
std::vector<std::string> BeispielTitel();

// False if the input column holds typed work and the user answers No to
// "Bisherige Rechnung überschreiben?"; nothing is changed then. Otherwise columns 1 to 3
// are cleared and the example's text becomes the input column.
bool BlattBeispielLaden(Rechenblatt& blatt, int n);

// The line an example leaves for the user to replace by the absolutely smallest solution of
// x^3+b1*x^2+b2*x+b3=0 (the equation preset in the solver).
inline constexpr const char* BeispielPlatzhalter = "u=...";
// What the user does between the two runs of such an example: after a first computation
// (which stopped at the placeholder and left b1, b2, b3 in the variables), replaces the
// placeholder line by "u=" and that solution, and returns the new line. "" (nothing
// changed) without a placeholder, without b1, b2, b3 or without a real solution.
std::string BeispielPlatzhalterErsetzen(Rechenblatt& blatt);

// Real solutions of x^3+b1*x^2+b2*x+b3=0 in ascending order (a double root once).
std::vector<Real> KubischeLoesungen(Real b1, Real b2, Real b3);

// One line describing a hand-over to the equation solver (for protocols and the CLI).
std::string GleichungsvorgabeText(const Gleichungsvorgabe& v);
// The exercise sheet of the rich-text hint as plain lines (for the CLI).
std::vector<std::string> RtfTextZeilen(const std::string& html);
