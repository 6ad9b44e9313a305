#pragma once
// Brings a typed term into the canonical text form the evaluator splits.
#include <string>

// Steps 1..5: spellings, blanks, mixed numbers, implicit "*".
std::string Termvorbereitung(const std::string& term);
void NamenVereinheitlichen(std::string& term);
std::string OhneLeerzeichen(const std::string& text);
std::string GemischteZahlen(const std::string& term);
void MalEinfuegen(std::string& term);
