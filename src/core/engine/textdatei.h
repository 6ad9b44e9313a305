#pragma once
// User and state files: written as Windows-1252 with CR LF, atomically (temporary file
// in the same folder renamed over the target); read leniently (CP1252 or UTF-8; CR LF, LF or CR).
// Paths are file-system bytes (UTF-8 on Linux), not CP1252 texts; the reasons are CP1252.
#include <string>
#include <vector>

// On failure returns false and a German reason in `grund` (if given).
bool TextdateiSchreiben(const std::string& pfad, const std::vector<std::string>& zeilen,
                        std::string* grund = nullptr);
// The same atomic write for bytes as they are (pictures).
bool DateiSchreiben(const std::string& pfad, const std::string& inhalt, std::string* grund = nullptr);
bool TextdateiLesen(const std::string& pfad, std::vector<std::string>& zeilen, std::string* grund = nullptr);
// Splits a text at CR LF, LF or CR.
std::vector<std::string> ZeilenTeilen(const std::string& text);
