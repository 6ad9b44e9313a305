#pragma once
// The fraction exercises of the example "Bruchrechenaufgaben": as sheet lines and typeset
// as a numbered worksheet for the rich-text hint window.
#include <string>
#include <vector>

// The input column: group comments and one line per exercise ("2/7*11/9  1. Aufgabe").
std::vector<std::string> BruchaufgabenZeilen();
// HTML (Windows-1252): "1. Aufgabe:" and so on with the fractions typeset.
std::string BruchaufgabenBlatt();
// One sheet term typeset as HTML: "5'5/12" as a mixed number, "*" as a dot, brackets
// around a single fraction dropped.
std::string BruchtermHtml(const std::string& term);
