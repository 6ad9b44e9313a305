#pragma once
// The last file name of the open and save dialogs, shared by every window that opens or
// saves user files ("i" text windows, "0" screenshot preview).
#include <string>

// First line of the state file with key c; "" if it cannot be read.
std::string LetzterDateiname(char c);
// Writes name as the only line of that state file; failures are ignored.
void DateinameMerken(char c, const std::string& name);
