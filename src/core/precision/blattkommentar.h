#pragma once
// Comments behind a formula of the precision sheet. A typed line reads "formula  comment"; a run
// writes the result where the comment stood, so the comment moves behind the result, after
// KommentarMarke, where the next run finds it again.
#include <string>

// Two blanks, the guillemet (CP1252 0xBB), a blank: never part of a result.
inline constexpr const char* KommentarMarke = "  \xBB ";

struct Zeilenteile {
  std::string rechnung;   // the line without its comment
  std::string kommentar;  // empty when there is none
};

// A typed comment follows the formula after two blanks, but not at the result column: a result
// stands behind the formula padded to `formelbreite` and two blanks.
Zeilenteile ZeileTeilen(const std::string& zeile, std::size_t formelbreite);
// The computed line with its comment again: behind the result after the mark, or as typed when
// the line computed nothing.
std::string KommentarAnhaengen(const std::string& gerechnet, const std::string& kommentar);
