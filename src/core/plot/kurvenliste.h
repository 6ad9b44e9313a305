#pragma once
// The plot model: the input window's fields, the module settings, the grammar of the curve
// list's lines, the summary label, and the list file. Everything the plot windows, the curve
// discussion and the command-line program share.
#include <string>
#include <vector>

#include "engine/real.h"

// A point found by the curve discussion, marked on the graph with its name ("N1", "H", "W").
struct Diskussionsmarke {
  Real x = 0, y = 0;
  std::string name;
};

// Module settings, kept for the life of the program.
struct SchaubildEinstellungen {
  int Dicke = 2;                  // width of axes and curves
  bool Millimeterlinien = false;
  int WerteProCm = 100;           // function values per cm on screen
  int Verkleinerung = 1;          // 2 only while a half-size picture is made
  bool DiskussionAktiv = false;
  std::string Listendatei;
  bool KurvenFarbig = false;      // "Extras|Kurven farbig": each curve its own colour
  bool Legende = false;           // "Extras|Legende": the terms in their colours in a corner box
  // The points of the last discussion; drawn while the term is MarkenTerm and MarkenZeigen
  // ("Punkte im Schaubild") is on.
  std::vector<Diskussionsmarke> Marken;
  std::string MarkenTerm;
  bool MarkenZeigen = true;
};

// The input window's fields and the curve list (memo lines, CP1252).
struct SchaubildEingabe {
  std::string ETerm;
  std::string ELEx = "1", ELEy = "1";
  std::string Ex0 = "0", Ey0 = "0";
  bool CBAbleitung = false;
  bool CBAlle = false;
  std::vector<std::string> Liste;
};

// EingabeZuruecksetzen: empty term and list, units 1, centre 0, both boxes off.
void EingabeZuruecksetzen(SchaubildEingabe& e);

enum class Zeilenart { Kommentar, Text, Kreis, Rechteck, Strecke, Kaestchen, Kurve };

// By the line's beginning, case-sensitive, in the order of the grammar.
Zeilenart ZeilenartBestimmen(const std::string& zeile);
// "Kommentar", "Text", "Kreis", "Rechteck", "Strecke", "Kästchen" (CP1252), "Kurve".
std::string ZeilenartName(Zeilenart art);
bool IstKommentar(const std::string& zeile);

// Default bounds of a curve without interval.
inline constexpr Real UntereGrenzeOffen = -1e100L;
inline constexpr Real ObereGrenzeOffen = 1e100L;

// A curve line taken apart (no evaluation yet).
struct Kurvenzeile {
  std::string zeile;          // after t -> x
  std::string term;           // blanks removed, canonical spelling
  bool hatIntervall = false;
  std::string untereGrenze;   // bound texts; a missing bound is marked below
  std::string obereGrenze;
  bool untereDa = false, obereDa = false;
  bool setztParameter = false;
  std::string parameterliste; // new Parameterliste (begins and ends with a blank)
  bool hellrot = false;       // "..." somewhere in the line
  std::string farbwort;       // the word of "farbe=WORT", taken out of the line
};

// Steps of reading a curve line: t -> x (only a standalone t, and only without any "x"),
// interval "[a;b]", parameters after a double blank, blanks removed, canonical spelling.
Kurvenzeile KurvenzeileLesen(const std::string& zeile);
// Replaces every standalone t (not part of a longer name) by x.
std::string TDurchX(const std::string& zeile);

// The bounds of a curve line evaluated with the engine: [a;b], swapped when b < a.
struct Intervall {
  Real a = UntereGrenzeOffen, b = ObereGrenzeOffen;
};
Intervall IntervallBerechnen(const Kurvenzeile& k);

// Label8 of the input window (ListeAnzeigen).
struct Listenanzeige {
  bool sichtbar = false;  // more than one list line
  std::string text;       // the summary
  std::string ETerm;      // ETerm afterwards (the last listed curve when it was empty)
};
Listenanzeige ListeAnzeigen(const std::vector<std::string>& liste, const std::string& ETerm);

// Not empty, ends with a digit, only digits, "," and "/".
bool IstEinfacheZahl(const std::string& text);

// Before each redraw: offers ETerm to the list when all curves are drawn and it is not
// there yet (question through Oberflaeche; No clears ETerm).
void TermInListe(SchaubildEingabe& e);

// Drops every line that is empty after trimming (the list editor does it when it opens).
void LeereListenzeilenLoeschen(SchaubildEingabe& e);

// File format: ETerm, ELEx, ELEy, Ex0, Ey0, then the list lines.
std::vector<std::string> ListenDateiZeilen(const SchaubildEingabe& e);
// False (and e unchanged) with fewer than five lines.
bool ListeAusZeilen(const std::vector<std::string>& zeilen, SchaubildEingabe& e);
// Atomic write; false with a German reason.
bool ListeSpeichern(const std::string& pfad, const SchaubildEingabe& e, std::string* grund = nullptr);
bool ListeLaden(const std::string& pfad, SchaubildEingabe& e, std::string* grund = nullptr);
// The state file "1" of the input window; failures are silent.
bool SchaubildZustandLesen(SchaubildEingabe& e);
bool SchaubildZustandSchreiben(const SchaubildEingabe& e);

// WerteProCm from a typed value: below 1 refused (false, German hint), above 10 000 capped
// (true, hint); the usual hints below 10 and above 400.
bool WerteProCmSetzen(const std::string& eingabe, int& werteProCm, std::string& hinweis);
bool WerteProCmSetzen(Real wert, int& werteProCm, std::string& hinweis);
