#pragma once
// The nine examples of the "Diskussion" menu: term, fields and the message shown afterwards.
#include <string>
#include <vector>

struct DiskussionsBeispiel {
  std::string menuetext;
  std::string term;
  std::string abstand;  // "1/5", "1" for the wrong input
  std::string meldung;  // empty: none
  bool integral = false;
};

const std::vector<DiskussionsBeispiel>& DiskussionsBeispiele();
// The list line the example puts into the curve list.
std::string BeispielListenzeile(const DiskussionsBeispiel& b);
// The example's label follows the term: a label line of another term becomes the line of
// `ETerm` (dropped when ETerm is empty). True when the list changed.
bool BeispielbeschriftungAbgleichen(std::vector<std::string>& liste, const std::string& ETerm);
// The memo lines the integral example adds before computing.
extern const char* const BeispielIntegralZeilen;
extern const char* const BeispielIntegralMeldung;
