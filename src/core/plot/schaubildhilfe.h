#pragma once
// The text of "Hinweise" in the plot input window.
#include <string>

// CP1252, lines separated by CR; the functions come from the shared function list.
std::string SchaubildHilfeText();
