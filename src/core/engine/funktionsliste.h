#pragma once
// The functions a term may call, by group, as the help of the calculator and of the task
// window list them.
#include <string>
#include <vector>

struct Funktionseintrag {
  const char* aufrufe;    // "abs(x)", "wur(x), sqrt(x)"
  // Empty for a line of calls only. A '\n' marks where a narrow layout continues the
  // explanation on a second line.
  const char* bedeutung;
};

struct Funktionsgruppe {
  // A "%P" in the title stands for the field that holds the parameters n, p and a.
  const char* titel;
  std::vector<Funktionseintrag> eintraege;
  bool absatzDavor;  // an empty line separates it from the group before
};

// UTF-8 texts; FunktionslisteText converts them.
const std::vector<Funktionsgruppe>& Funktionsgruppen();

struct Funktionslistenform {
  // Where n, p and a are typed, as the statistics title names it.
  const char* parameterfeld;
  // Long explanations continue on a second line (the calculator's narrower hint dialog).
  bool umbrechen;
};

// The list as CP1252 lines joined by CR LF, without a break after the last line.
std::string FunktionslisteText(const Funktionslistenform& form);
