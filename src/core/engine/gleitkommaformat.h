#pragma once
// The platform conversions between Real and text that the engine leans on,
// always with the current Dezimalzeichen (never the C locale's).
#include <stdexcept>
#include <string>

#include "real.h"

struct KonvertierFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// General format with `stellen` significant digits: fixed notation unless the
// decimal exponent is below -4 or above `stellen` ("1E-20", "1,979262E4930").
std::string AllgemeinText(Real x, int stellen);
// The platform's float-to-text conversion: general format, 18 significant digits.
std::string PlattformText(Real x);
// Pattern format: "0", "#", Dezimalzeichen position ".", grouping blanks,
// "E+00"/"E-00" exponents and ";"-sections (positive;negative;zero).
std::string FormatFloat(const std::string& muster, Real x);
// Text-to-float: optional blanks, sign, digits with at most one Dezimalzeichen,
// optional exponent "E[+-]ddd". Correctly rounded.
bool TextZuReal(const std::string& text, Real& wert);
// As TextZuReal, throws KonvertierFehler("'<text>' ist kein gültiger Gleitkommawert").
Real StrToFloat(const std::string& text);
