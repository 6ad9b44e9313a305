#pragma once
// The parameters of a curve line ("a*x^2+b  a=1/4 b=-4"): read them, and set one of them
// without touching the rest of the line (the parameter window's sliders).
#include <string>
#include <vector>

struct Linienparameter {
  std::string name;
  std::string wert;  // the text after "=", a term
};

// The "name=wert" words after the line's first double blank, in order; empty when the line
// sets no parameters (no "=", no double blank, or an interval, which wins).
std::vector<Linienparameter> ParameterDerZeile(const std::string& zeile);
// The line with the first parameter called name set to wert; unchanged when it has none.
std::string ParameterSetzen(const std::string& zeile, const std::string& name, const std::string& wert);
