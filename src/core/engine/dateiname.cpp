/*
 * Keeps one file name per key in a state file and hides read and write failures from callers.
 */
#include "dateiname.h"

#include <vector>

#include "zustandsdatei.h"

std::string LetzterDateiname(char c) {
  std::vector<std::string> zeilen;
  if (!ZustandLesen(c, zeilen) || zeilen.empty()) return "";
  return zeilen.front();
}

void DateinameMerken(char c, const std::string& name) { (void)ZustandSchreiben(c, {name}); }
