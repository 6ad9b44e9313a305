#pragma once
// The one list of quorbel-cli's subcommands. Dispatch, --help, the manual page and the bash
// completion are all made from it, so a new subcommand is one entry in befehlstabelle.cpp.
// Texts are UTF-8 (they are the tool's own, printed as they are).
#include <string>
#include <vector>

#include "engine/oberflaeche.h"

struct CliOption {
  const char* name;                  // "--nenner"
  const char* wert;                  // placeholder of its value ("E"), empty for a switch
  const char* text;                  // one sentence for help and manual page
  std::vector<const char*> auswahl;  // the values the completion offers, if there is a fixed set
};

struct CliBefehl {
  const char* name;
  std::vector<const char*> aufrufe;  // usage lines, without "quorbel-cli NAME "
  const char* kurz;                  // one line for the overview
  const char* text;                  // description; an empty line starts a new paragraph
  std::vector<CliOption> optionen;
  std::vector<const char*> woerter;  // fixed words the completion offers for plain arguments
  // Negative: wrong usage (the caller prints the usage and exits with 2).
  int (*ausfuehren)(std::vector<std::string>& args, ProtokollOberflaeche& o);
};

const std::vector<CliBefehl>& CliBefehle();
// Options every subcommand takes (besides --help).
const std::vector<CliOption>& CliAllgemeineOptionen();
const CliBefehl* CliBefehlSuchen(const std::string& name);

// "quorbel-cli --help": the usage lines of all subcommands and the general options.
std::string CliUebersicht();
// "quorbel-cli NAME --help": usage, description and options of one subcommand.
std::string CliBefehlHilfe(const CliBefehl& b);
// The usage lines of one subcommand, shown on wrong usage.
std::string CliAufrufe(const CliBefehl& b);
// quorbel-cli(1) in troff (man macros), German.
std::string CliHandbuchseite();
// A bash completion script for quorbel-cli.
std::string CliVervollstaendigung();
