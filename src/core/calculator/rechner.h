#pragma once
// The pocket calculator's computations on a model of its window: input line, result
// lines, the two menu switches and the history. The window only mirrors this model;
// quorbel-cli runs the same code. The parameter field is read through oberflaeche().
#include <string>
#include <vector>

#include "engine/real.h"

struct Rechner {
  std::string Eingabe = "2*8+4*(27-3/2)";  // EEing
  std::string Ausgabe;                     // EAusg
  std::string Bruch;                       // EBruch
  std::vector<std::string> Verlauf;        // MVerlauf, newest first
  bool PfzAktiv = true;                    // menu item "PFZ"
  bool WurzelAktiv = true;                 // menu item "Als Wurzel"

  // "Rechnen". Returns the value. A malformed parameter x throws (nothing is added to the
  // history then); engine errors are reported by the engine and the line still counts.
  Real Rechnen();
  // "PFZ": calculate, then the prime factorisation of an integral value. Never throws.
  void Pfz();
  // "Als Wurzel": calculate, then the root form where the switch allows it. Never throws.
  void AlsWurzel();
  // "Primzahlen": asks for the range through Eingabe2 and lists the primes, twins marked
  // with "*". The history is replaced. Never throws.
  void Primzahlen();
  // "Beispiele": the example lines become the history.
  void Beispiele();

  // The whole history as the memo holds it (CR LF between lines).
  std::string VerlaufText() const;
  // Inserts a line at the top unless the history text contains it already.
  void VerlaufNeu(const std::string& zeile);
};

// Decimal result line: digit groups of three on both sides, up to 18 decimals.
std::string RechnerZahlText(Real a);
// A history line as a term: trimmed and cut before its first "=".
std::string TermAusVerlaufszeile(const std::string& zeile);
// At most `anzahl` lines remain (the last ones go).
void VerlaufKuerzen(std::vector<std::string>& verlauf, std::size_t anzahl = 30);

// The texts of the calculator's menus.
const std::vector<std::string>& RechnerBeispiele();
const std::string& RechnerBeispielHinweis();
const std::string& RechnerHilfe();
const std::string& VerlaufZurueckholenHinweis();
extern const char* const PrimzahlUeberschrift;
