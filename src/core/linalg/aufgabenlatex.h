#pragma once
// The task field as a LaTeX fragment (amsmath): prose lines with their terms as formulas, the
// matrices of an elimination as array with the "|" column kept, rows of stars as rules.
#include <string>
#include <vector>

std::vector<std::string> AufgabenfeldLatex(const std::vector<std::string>& feld);
