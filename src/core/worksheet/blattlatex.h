#pragma once
// "Export nach LaTeX": a sheet as one align* environment (amsmath), one line per sheet line:
// the input, its value and its closed form, each typeset as a formula; comments as text.
#include <string>
#include <vector>

// The three columns of the real or complex sheet.
std::vector<std::string> BlattLatex(const std::vector<std::string>& eingabe, const std::vector<std::string>& werte,
                                    const std::vector<std::string>& terme);
// The lines of the arbitrary-precision sheet ("formula  result = exact form").
std::vector<std::string> GenauBlattLatex(const std::vector<std::string>& zeilen);
