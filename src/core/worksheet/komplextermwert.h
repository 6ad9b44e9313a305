#pragma once
// The complex sheet's evaluator and the two texts it shows for a value.
#include <string>

#include "komplex.h"

// Trims a calculation and protects the "i" of sin(, si_(, cis( and Pi.
std::string KomplexVorbereitung(const std::string& rechnung);
// Value of a prepared term. Known faults go to BlattFehler and count 0; arithmetic
// errors are thrown (MathFehler), as are the guards' BlattAufwandFehler.
Komplex KomplexTermWert(const std::string& term);
// A literal such as "2,5i", "-3i", "xi" or a real term without i.
Komplex KomplexZahl(const std::string& text);
// "name=term": the value (0 and a report if it throws), stored under the name.
Komplex KomplexZuweisung(const std::string& zeile);

// Column 2: "3+4i=5*cis(53,13°)", "i=cis(90°)", "-1".
std::string KomplexText(Komplex z);
// Column 3: closed forms of both parts, "1/2+1/2*sqrt(3)i"; empty if none.
std::string KomplexTermZumWert(Komplex z);
