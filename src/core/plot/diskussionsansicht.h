#pragma once
// "+", "-", "->" and "<-" of the discussion window: a new scale or centre for the graph, and an
// interval that covers the visible 16 cm of it.
#include <string>

struct Diskussionsansicht {
  std::string ELEx, Ex0;         // new field texts of the input window
  std::string von, bis, abstand; // new interval fields; abstand empty: unchanged
};

// LEx times faktor (2 for "+", 1/2 for "-"); the distance becomes a tenth of a centimetre.
Diskussionsansicht MassstabAendern(const std::string& ELEx, const std::string& Ex0, long double faktor);
// The centre moves by a quarter of the visible width: richtung +1 for "->" (the graph moves
// right, so the centre goes left), -1 for "<-".
Diskussionsansicht AnsichtVerschieben(const std::string& ELEx, const std::string& Ex0, int richtung);
