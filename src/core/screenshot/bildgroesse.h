#pragma once
// "Größe verändern" of the screenshot preview: the new picture size for a percentage.
#include <string>

// Larger sides would make the stretched picture allocate gigabytes.
inline constexpr int GroessteBildseite = 16384;

struct Bildgroesse {
  bool ok = false;
  int breite = 0, hoehe = 0;
  // Why the picture keeps its size (German, CP1252); empty when ok.
  std::string meldung;
};

// round(breite * p / 100) x round(hoehe * p / 100), ties to even as the platform's round.
// Text that is not a number counts as 100; decimal comma or point and a trailing "%" are
// accepted. Refused unless both sides end within 1..GroessteBildseite.
Bildgroesse NeueBildgroesse(int breite, int hoehe, const std::string& prozentText);
