#pragma once
// State files "quorbel.in<c>" in the per-user folder (or $QUORBEL_ZUSTAND).
#include <string>
#include <vector>

// Full path of the state file with key c.
std::string Zustandsdatei(char c);
// The folder that holds the state files (created on demand by the writers).
std::string Zustandsordner();
// State files larger than this are no window's content but damage or a runaway history: read,
// they would stall the start for many seconds and fill the memory.
inline constexpr long long ZustandHoechstgroesse = 5LL * 1024 * 1024;
// Lines of the file; false (and no lines) if missing, unreadable or larger than
// ZustandHoechstgroesse. Such a file is moved aside to its name + ".zu-gross" (replacing an older
// one there), so the window starts empty and its next save loses nothing. Never reports.
bool ZustandLesen(char c, std::vector<std::string>& zeilen);
// Writes atomically; false on failure. Never reports.
bool ZustandSchreiben(char c, const std::vector<std::string>& zeilen);
