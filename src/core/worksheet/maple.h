#pragma once
// Sheet lines as Maple commands (the clipboard text of "Export nach Maple").
#include <string>
#include <vector>

// One line of the sheet as a Maple command (also used by the complex sheet).
std::string MapleZeile(const std::string& zeile);
// "restart:" followed by the converted non-empty lines.
std::vector<std::string> MapleExport(const std::vector<std::string>& eingabe);
