#pragma once
// Line edits of the real sheet's window that are pure text rules: trailing empty lines,
// pasting exercises, and the built-in cent check of "Test".
#include <functional>
#include <string>
#include <vector>

// Before a menu computation: drops trailing blank lines while at least 5 lines remain.
void LeerzeilenVorRechnung(std::vector<std::string>& eingabe);
// After a computation: at most one empty line follows the last non-empty line.
void LeerzeilenNachRechnung(std::vector<std::string>& eingabe);

// Pasted text: lines with two "=" lose everything from the second one on; blank lines are
// dropped; the rest is appended. True if a line was shortened (the window says so).
bool AufgabenEinfuegen(std::vector<std::string>& eingabe, const std::string& text);
inline constexpr const char* AufgabenGekuerzt =
    "In Zeilen, bei denen zwei mal \"=\" vorkommt, alles nach dem zweiten \"=\" entfernt.";

// Pairs (m, n), -2000 <= m, n <= 2000, for which m major thirds plus n fifths, reduced by
// k octaves, come within 0.0001 cent of the octave. Each hit goes to `zeile` as
// "m n k c cent "; `zwischendurch` runs after every value of m so the window stays usable.
void CentSuche(const std::function<void(const std::string&)>& zeile, const std::function<void()>& zwischendurch);
