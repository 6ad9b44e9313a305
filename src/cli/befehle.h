#pragma once
// The subcommands of quorbel-cli (listed in befehlstabelle.cpp). Arguments arrive as
// Windows-1252 texts; results are printed as UTF-8. A negative result means wrong usage.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"

int WertBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
int VorbereitungBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
int TextBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
// "blatt": picks the real, complex or arbitrary-precision sheet by its options.
int BlattBefehlWaehlen(std::vector<std::string>& args, ProtokollOberflaeche& o);

// "blatt [--vorgabe DATEI] [--ohne-gemischt] [--nenner E] [--fehler E] [--stellen N] DATEI|-"
int BlattBefehl(std::vector<std::string>& args);
// "blatt" with --genau N, --mod N or --real: the arbitrary-precision and modulo-n sheet.
int BlattGenauBefehl(std::vector<std::string>& args, ProtokollOberflaeche& oberflaeche);
// "blatt --komplex DATEI|-": the complex sheet; "stop" lines are answered by the protocol.
int BlattKomplexBefehl(std::vector<std::string>& args, ProtokollOberflaeche& oberflaeche);

// Lines of a file ("-": standard input) as CP1252; false after a message on stderr.
bool ZeilenLesen(const std::string& pfad, std::vector<std::string>& zeilen);
// The three columns of a real sheet, one tab-separated line per row.
void SpaltenAusgeben(const std::vector<std::string>& eingabe, const std::vector<std::string>& werte,
                     const std::vector<std::string>& terme);
// "gleichung [--von Z] [--bis Z] [--schritt Z] [--blatt DATEI] GLEICHUNG": the equation solver.
int GleichungBefehl(std::vector<std::string>& args);

// Prints a core (Windows-1252) text as one UTF-8 line on stdout.
void Ausgeben(const std::string& text);
// Removes "-k WERT" from args; false if the option is absent. A missing value is wrong usage.
bool OptionNehmen(std::vector<std::string>& args, const std::string& name, std::string& wert, bool& fehler);
// The same for an option with several values ("--mitte X0 Y0"), filled in order.
bool OptionNehmen(std::vector<std::string>& args, const std::string& name, std::initializer_list<std::string*> werte,
                  bool& fehler);
// Removes the switch "--name" from args (not after "--"); false if it is absent.
bool FlagNehmen(std::vector<std::string>& args, const std::string& name);

// quorbel-cli termsuche [--form NAME] [--nenner E] [--fehler E] WERT-TERM
int TermsucheBefehl(std::vector<std::string>& args);
// "rechne [-p PARAMETERLISTE] [--pfz | --wurzel] TERM": the calculator's two result lines.
int Rechne(std::vector<std::string>& args, ProtokollOberflaeche& o);

// FUNKTION of "quorbel-cli text" applied to a value; false if the name is unknown.
bool TextFunktion(const std::string& name, long double wert, std::string& text);

// "aufgabe [--modus l|q|g|k|a] [--menue PUNKT] [--code N] [--weiter N] [--eingabe TEXT] [--runden N]
// [--saat S] [--zeichne] DATEI|-": the task window on that field; prints the field after the run.
int AufgabeBefehl(std::vector<std::string>& args, ProtokollOberflaeche& oberflaeche);

// "schaubild [--liste DATEI] [--alle] [--ableitung] [--lex T] [--ley T] [--mitte X0 Y0] [--werte-pro-cm N]
// [--duenn] [--millimeter] [--bild] [--halb] [--groesse BxH] [-o DATEI.svg] [TERM]": one line per drawn line.
int SchaubildBefehl(std::vector<std::string>& args, ProtokollOberflaeche& oberflaeche);
// "liste DATEI|-": the summary and every list line classified.
int ListeBefehl(std::vector<std::string>& args);

// "diskussion [--von T] [--bis T] [--abstand T] [--integral X1 X2 [--simpson N]] [-p LISTE] TERM":
// the discussion window's memo lines.
int DiskussionBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
// "wertetafel [--von T] [--bis T] [--schritt T] [--stellen N] [--ableitung] [--brueche] [-p LISTE] TERM".
int WertetafelBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
// "zeichne3d [--bildschirm BREITExHÖHE] [--ansicht \"AL;K;LEY;LEZ;SENKRECHT;WAAGRECHT\"] [--menue EINTRAG]...
// [--liste] [--svg DATEI] DATEI|-": the 3D script drawn once, then once per pop-up item.
int Zeichne3DBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
