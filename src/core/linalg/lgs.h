#pragma once
// The linear-system task of the task window and its examples.
#include <string>
#include <vector>

#include "aufgabenfenster.h"

// "Rechne Lin. Gl.-System allgemein" (and "Rechnen" with code 21); the Sender
// "RechneLinGlSystemallgemeinmglichstganzzahlig1" rescales the rows to small integers.
void RechneLSG1Click(Aufgabenfenster& f, const std::string& sender);
// The seven examples of the menu LSG, chosen by the Sender; only into an empty field.
void LinGlZweiMalZweiClick(Aufgabenfenster& f, const std::string& sender);
// The lines of the example of that menu item with the common closing lines (the 5*4
// example for any other name).
std::vector<std::string> LgsBeispiel(const std::string& name);
