#pragma once
// File-name memory of the open and save dialogs: the name chosen last, one state file per key
// ("i" for the text windows, "0" for the screenshot preview).
#include <string>

// First line of the state file with key c; "" if it cannot be read.
std::string LetzterDateiname(char c);
// Keeps name as the only line of that state file; failures are ignored.
void DateinameMerken(char c, const std::string& name);
