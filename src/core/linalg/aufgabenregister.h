#pragma once
// Where the task families plug into the task window.
//
// How a family plugs in: its file (lgs.cpp, gleichungen.cpp, ...) defines the one function
// declared for it below and returns its handlers, by task code (what "Rechnen" runs) and by
// menu item (the control names of aufgabenmenue.cpp, which also holds captions and CLI slugs).
// A handler gets the model and its Sender: "" when "Rechnen" calls it, else the name of
// the clicked menu item (MenueSperre() is the guard). The window, "Rechnen" and "quorbel-cli
// aufgabe" find the handlers here, and a code or item without a handler answers with the
// explanation text. Code 42 runs the handler of 41. A new family is declared below and listed
// in Aufgabenfamilien(); a field read back from a file finds its code only through a rule for
// its first line in AufgabencodeBeimOeffnen().
// Keep "..."_cp literals out of braced initializers of static tables: clang 14, which
// builds the fuzz targets, crashes on them (name them as constants first).
#include <string>
#include <vector>

#include "aufgabenfenster.h"

using Aufgabenhandler = void (*)(Aufgabenfenster& f, const std::string& sender);

struct Codehandler {
  int code;
  Aufgabenhandler handler;
};
struct Menuehandler {
  const char* name;  // control name of the menu item
  Aufgabenhandler handler;
};
struct Aufgabenfamilie {
  std::vector<Codehandler> codes;
  std::vector<Menuehandler> menue;
};

Aufgabenfamilie LgsAufgaben();
Aufgabenfamilie GleichungenAufgaben();
Aufgabenfamilie EbenenAufgaben();
Aufgabenfamilie GeradenAufgaben();
Aufgabenfamilie DreieckAufgaben();
Aufgabenfamilie KettenbruchAufgaben();
Aufgabenfamilie PythagorasAufgaben();
Aufgabenfamilie PolynomeAufgaben();
Aufgabenfamilie RegressionAufgaben();
Aufgabenfamilie EigenwerteAufgaben();

// Every family above, in registration order: a new family is declared above and listed there.
const std::vector<Aufgabenfamilie>& Aufgabenfamilien();

// Handler of a task code or a menu item; nullptr if none is registered.
Aufgabenhandler HandlerFuerCode(int code);
Aufgabenhandler HandlerFuerMenuepunkt(const std::string& name);
// Control names of every menu item that has a handler (for the check against the menus).
std::vector<std::string> RegistrierteMenuepunkte();
