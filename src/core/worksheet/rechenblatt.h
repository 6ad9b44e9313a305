#pragma once
// The real worksheet as lines: input, values, closed forms and the preset column.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/real.h"
#include "termsuche.h"

struct Rechenblatt {
  std::vector<std::string> eingabe;  // column 1 (RE1)
  std::vector<std::string> werte;    // column 2 (RE2)
  std::vector<std::string> terme;    // column 3 (RE_term)
  std::vector<std::string> vorgabe;  // preset column (REvorgabe)
  // Columns 2 and 3 of the preset lines, which are computed first.
  std::vector<std::string> vorgabeWerte;
  std::vector<std::string> vorgabeTerme;
  // Set by the window that runs the sheet: line k (1-based) of n is about to be computed.
  std::function<void(std::size_t k, std::size_t n)> Fortschritt;
};

// The closed-form search for column 3 (TermZumWert, or a replacement in tests).
using Termsuche = std::string (*)(Real wert, bool gemischt);

inline constexpr const char* Abbruch = " Abbruch! ";
// How the accuracy report and an abort name a line of the preset column.
inline const std::string VorgabeZeile = "Vorgabe Zeile ";

// Ergebnisformat applied to v, with a decimal comma.
std::string Ergebnistext(Real v);

// Computes the lines of `spalte` into `werte` (by row) and `terme` (appended).
void SpalteBerechnen(std::vector<std::string>& spalte, std::vector<std::string>& werte,
                     std::vector<std::string>& terme, Termsuche suche = TermZumWert,
                     const std::function<void(std::size_t, std::size_t)>& fortschritt = {});
// Full computation: variables and result columns cleared, preset column, then input.
void BlattBerechnen(Rechenblatt& blatt, Termsuche suche = TermZumWert);
// Recomputes input lines 0..e into column 2 (not column 3) before the term dialog opens;
// false (with a message) if one of rows 0..e already holds an abort.
bool BlattTeilweiseBerechnen(Rechenblatt& blatt, int e);

// "Einzelrechnung": the value and closed form (with mixed number) of one term with the
// sheet's variables; a fault gives its report as the value ("Abbruch! ...") and no form.
struct Einzelergebnis {
  std::string wert;
  std::string term;
};
Einzelergebnis EinzelRechnen(const std::string& term);

// Writes the abort message into row r of `werte` (padding with empty rows), unless the
// row already holds this message.
void AbbruchEintragen(std::vector<std::string>& werte, size_t r, const std::string& meldung);
bool EnthaeltAbbruch(const std::vector<std::string>& werte);
