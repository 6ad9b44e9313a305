#pragma once
// State files "quorbel.in<c>" in the per-user folder (or $QUORBEL_ZUSTAND).
#include <string>
#include <vector>

// Full path of the state file with key c.
std::string Zustandsdatei(char c);
// The folder that holds the state files (created on demand by the writers).
std::string Zustandsordner();
// Lines of the file; false (and no lines) if missing or unreadable. Never reports.
bool ZustandLesen(char c, std::vector<std::string>& zeilen);
// Writes atomically; false on failure. Never reports.
bool ZustandSchreiben(char c, const std::vector<std::string>& zeilen);
