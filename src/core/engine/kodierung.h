#pragma once
// Core texts are Windows-1252 bytes; the outside world (Qt, terminals, files) speaks UTF-8.
#include <string>

std::string Cp1252ZuUtf8(const std::string& text);
// Characters outside Windows-1252 become "?"; invalid UTF-8 bytes are taken as Windows-1252.
std::string Utf8ZuCp1252(const std::string& text);
// True if the bytes form valid UTF-8 containing at least one multi-byte sequence.
bool SiehtNachUtf8Aus(const std::string& text);
