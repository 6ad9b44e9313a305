#pragma once
// Real values as the digit-grouped texts shown to pupils, and numbers read back from texts.
#include <string>
#include <vector>

#include "real.h"

std::string ZahlText(Real x);
std::string ZahlTextStellen(int stellen, Real x);
std::string ZahlTextKurz(Real x);
std::string ZahlTextOhneGruppen(int stellen, Real x);
std::string GlattZahlText(Real x);
std::string Dreiergruppen(const std::string& ziffern);
std::string ErsteLueckeSchliessen(const std::string& text);
std::string VorzeichenZeichen(Real x);
std::string VorzeichenText(Real x);

// Throws KonvertierFehler on a malformed number.
Real TextZahl(const std::string& text);
// Rounded half away from zero; 0 if reading fails.
long long TextGanzzahl(const std::string& text);
Real ZahlNr(const std::string& text, int n);
Real ZahlAusText(const std::string& text, int n);
// The items that ZahlAusText(text, 1), (text, 2), ... evaluate, in order, so a caller that
// needs many numbers of one text splits it once.
std::vector<std::string> ZahlAusTextTeile(const std::string& text);
// One such item: a number in E notation as the program writes it beyond 18 digits
// ("1,5E20", "-1E300") is read correctly rounded; anything else is a term (WertOderNull).
Real ZahlElementWert(const std::string& element);
long long GanzzahlNr(const std::string& text, int n);
