/*
 * Converts between Real and text with the current Dezimalzeichen, independent of the process
 * locale. For output, ziffernUndExponent reduces the number to digits and a decimal exponent, and
 * AllgemeinText arranges these as fixed or exponent notation. For input, TextZuReal checks the
 * text itself and rewrites it into C notation before strtold_l reads it; StrToFloat turns its
 * failure into an exception.
 */
#include "gleitkommaformat.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cp1252.h"
#include "termzustand.h"

namespace {
locale_t cLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Decimal digits (without trailing zeros) and exponent e with |x| = d.ddd * 10^e.
void ziffernUndExponent(Real x, int stellen, std::string& ziffern, int& e) {
  char puffer[128];
  // uselocale affects the calling thread only, and the previous locale is put back right after the
  // call.
  locale_t alt = uselocale(cLocale());
  std::snprintf(puffer, sizeof puffer, "%.*Le", stellen - 1, std::fabs(x));
  uselocale(alt);
  ziffern.clear();
  const char* p = puffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') ziffern += *p;
  // The exponent is read after rounding: 9.99 with two digits prints as 1.0e+01, giving the digit
  // 1 and e = 1.
  e = (*p == 'e') ? std::atoi(p + 1) : 0;
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
}
}  // namespace

std::string AllgemeinText(Real x, int stellen) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";
  if (stellen < 1) stellen = 1;
  if (stellen > 40) stellen = 40;
  std::string z;
  int e;
  ziffernUndExponent(x, stellen, z, e);
  const char sep = Dezimalzeichen();
  std::string s = x < 0 ? "-" : "";
  // With 18 digits, 1e17 is still written out, while 1e18 has e + 1 = 19 and becomes "1E18".
  if (e + 1 > stellen || e < -4) {
    s += z[0];
    if (z.size() > 1) {
      s += sep;
      s.append(z, 1, std::string::npos);
    }
    s += 'E';
    s += std::to_string(e);
  } else if (e >= 0) {
    // 1200 arrives as digits "12" with e = 3, so two zeros fill the integer part.
    if (static_cast<int>(z.size()) <= e + 1) {
      s += z;
      s.append(e + 1 - z.size(), '0');
    } else {
      s.append(z, 0, e + 1);
      s += sep;
      s.append(z, e + 1, std::string::npos);
    }
  } else {
    // 0.00125 has the digits "125" and e = -3, so two zeros follow the separator.
    s += '0';
    s += sep;
    s.append(-e - 1, '0');
    s += z;
  }
  return s;
}

std::string PlattformText(Real x) { return AllgemeinText(x, 18); }

bool TextZuReal(const std::string& text, Real& wert) {
  const char sep = Dezimalzeichen();
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  std::string c;
  c.reserve(n - i + 1);
  if (i < n && (text[i] == '+' || text[i] == '-')) c += text[i++];
  size_t ziffern = 0;
  bool trenner = false;
  for (; i < n; ++i) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      c += ch;
      ++ziffern;
    } else if (ch == sep && !trenner) {
      c += '.';
      trenner = true;
    } else {
      break;
    }
  }
  // One digit on either side of the separator is enough; a separator or sign alone is rejected.
  if (ziffern == 0) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    c += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) c += text[i++];
    size_t expZiffern = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i, ++expZiffern) c += text[i];
    if (expZiffern == 0) return false;
  }
  if (i != n) return false;
  char* ende = nullptr;
  Real v = strtold_l(c.c_str(), &ende, cLocale());
  // Overflow to infinity counts as failure. wert is written only on success, so a failed call
  // leaves the caller's value unchanged.
  if (ende != c.c_str() + c.size() || std::isinf(v) || std::isnan(v)) return false;
  wert = v;
  return true;
}

Real StrToFloat(const std::string& text) {
  Real v;
  if (!TextZuReal(text, v)) throw KonvertierFehler("'" + text + "' ist kein gültiger Gleitkommawert"_cp);
  return v;
}
