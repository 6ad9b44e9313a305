#pragma once
// The complex worksheet as lines: the computation, the slow search and the examples.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct Komplexblatt {
  std::vector<std::string> eingabe;  // column 1 (RE1)
  std::vector<std::string> werte;    // column 2 (RE2)
  std::vector<std::string> terme;    // column 3 (RE_term)
  // Set by the window that runs the sheet: line k (1-based) of n is about to be computed,
  // and a "stop" line is about to ask (the window shows what is computed so far).
  std::function<void(std::size_t k, std::size_t n)> Fortschritt;
  std::function<void()> VorRueckfrage;
};

// Computes every line; "stop" lines ask whether the sheet was checked (No ends the
// computation, Yes turns the line into a comment). False when a "stop" was answered No.
bool KomplexblattBerechnen(Komplexblatt& blatt);

// Down arrow on line `zeile` (0-based): keeps at least five lines below the caret.
void KomplexPfeilRunter(std::vector<std::string>& eingabe, int zeile);

// "Term für einen Zeilenwert suchen": root sums of the parts of line e's value, remembered
// for column 3; true if a form was found (the sheet is then computed again).
bool KomplexZeilenwertSuchen(Komplexblatt& blatt, int e);

// "Rechenaufgaben einfügen": the lines without what follows a second "=", appended
// when not blank; true if a line was shortened (the window then says so).
bool KomplexAufgabenEinfuegen(std::vector<std::string>& eingabe, const std::vector<std::string>& zeilen);

// The examples of the "Hilfe" menu.
enum class KomplexBeispiel { Beispiel, Quadratisch, Cardano, Kubisch, Grad4 };
std::vector<std::string> KomplexBeispieltext(KomplexBeispiel b);
// Asks before overwriting a sheet of six lines or more; false on No (nothing changed).
bool KomplexBeispielLaden(Komplexblatt& blatt, KomplexBeispiel b);

// Text of "Hinweis": what the complex sheet computes.
std::string KomplexHinweistext();
