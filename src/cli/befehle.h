#pragma once
// The subcommands of quorbel-cli (listed in befehlstabelle.cpp). Arguments arrive as
// Windows-1252 texts; results are printed as UTF-8. A negative result means wrong usage.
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

// Prints a core (Windows-1252) text as one UTF-8 line on stdout.
void Ausgeben(const std::string& text);
// Removes "-k WERT" from args; false if the option is absent. A missing value is wrong usage.
bool OptionNehmen(std::vector<std::string>& args, const std::string& name, std::string& wert, bool& fehler);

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
// "zeichne3d [--bildschirm BREITExHÖHE] [--ansicht \"AL;K;LEY;LEZ;SENKRECHT;WAAGRECHT\"] [--menue EINTRAG]...
// [--liste] [--svg DATEI] DATEI|-": the 3D script drawn once, then once per pop-up item.
int Zeichne3DBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o);
