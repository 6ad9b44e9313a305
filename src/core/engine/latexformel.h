#pragma once
// Terms and lines of the program's texts as LaTeX (amsmath): fractions as \frac, roots as
// \sqrt, mixed numbers as 1\tfrac12, "*" as \cdot, decimal commas as {,}. Texts are CP1252;
// umlauts stay as they are (LaTeX reads them as UTF-8 once the window or CLI converts).
#include <optional>
#include <string>

// A term (or a chain "a=b=c", a point "(1|2|3)", a list "(2;3;-1)") as LaTeX math without
// the $ signs; nothing when it is no term the converter understands.
std::optional<std::string> LatexFormel(const std::string& term);

// A line of prose: every word that is a term becomes $...$, the rest is escaped text; runs of
// blanks become one; straight quotes alternate between `` and ''.
std::string LatexZeile(const std::string& zeile);

// Text with the characters LaTeX reserves escaped (no math detection).
std::string LatexEscapen(const std::string& text);
