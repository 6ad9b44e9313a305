#pragma once
// Brings a typed term into the canonical text form the evaluator splits.
#include <string>

// Steps 1..5: spellings, blanks, mixed numbers, implicit "*".
std::string Termvorbereitung(const std::string& term);
void NamenVereinheitlichen(std::string& term);
std::string OhneLeerzeichen(const std::string& text);
std::string GemischteZahlen(const std::string& term);
// Inserts "*" after ")" or a digit that a "(", a letter or (after ")") a digit follows; the
// "E" of a number in E notation stays.
void MalEinfuegen(std::string& term);

// The "E" or "e" at position e of the range [anfang, ende) of s begins the exponent of a
// number in E notation ("1,5E-4", "2e10"): digits and separators before it that do not
// continue a name, an optionally signed integer after it.
bool IstExponent(const std::string& s, size_t anfang, size_t ende, size_t e);
