#include "zahltext.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "cp1252.h"
#include "gleitkommaformat.h"
#include "termwert.h"
#include "sonderfunktionen.h"
#include "termzustand.h"

namespace {

// Values from here on do not fit a signed 64-bit integer: they fall back to the general format.
constexpr Real kGanzzahlGrenze = 9223372036854775808.0L;  // 2^63

// Blank after every third fraction digit, counted from the separator: "123 456 7".
std::string bruchGruppen(const std::string& ziffern) {
  std::string s;
  for (size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && i % 3 == 0) s += ' ';
    s += ziffern[i];
  }
  return s;
}

// The argument must lie between 0 and 2^63. The callers test |x| against that limit first, so even
// ganz + 1 after a carry fits the unsigned type.
std::string ganzText(Real ganz) { return std::to_string(static_cast<unsigned long long>(ganz)); }

// The fraction part f (0 <= f < 1) rounded to `stellen` digits: its digits without
// trailing zeros, or `eins` set if it rounds up to a whole unit.
std::string bruchZiffern(Real f, int stellen, bool& eins) {
  if (stellen < 0) stellen = 0;
  // The result is a bare "0" or "1", or a zero, the separator and digits. Cutting two characters
  // off "0,125" leaves "125"; a bare digit leaves nothing.
  std::string t = FormatFloat("0." + std::string(stellen, '#'), f);
  eins = t == "1";
  return t.size() > 2 ? t.substr(2) : "";
}

// Digit places among the first `stellen` characters of "## ### ### ### ### ### ###".
int rundungsStellen(int stellen) {
  // The first 18 characters hold 14 places and 4 gaps, so rundungsStellen(18) is 14; the whole
  // pattern holds 20 places.
  static const std::string muster = "## ### ### ### ### ### ###";
  int k = 0;
  for (int i = 0; i < stellen && i < static_cast<int>(muster.size()); ++i)
    if (muster[i] == '#') ++k;
  return k;
}

// The order counts: the missing zero goes in before the minus sign, so ",5" becomes "0,5" and then
// "-0,5".
std::string abschliessen(std::string t, bool negativ) {
  if (t.empty()) t = "0";
  if (t[0] == Dezimalzeichen()) t.insert(0, "0");
  if (negativ) t.insert(0, "-");
  return t;
}

std::string stellenText(int stellen, Real x, bool gruppen) {
  if (!std::isfinite(x) || std::fabs(x) >= kGanzzahlGrenze) return PlattformText(x);
  const Real a = std::fabs(x);
  std::string t;
  auto gruppiert = [gruppen](const std::string& z) { return gruppen ? Dreiergruppen(z) : z; };
  if (IstGanzzahl(1e-18L, x)) {
    const Real r = std::round(a);
    // Rounding may reach the limit itself, so it is tested again before the conversion to an
    // integer.
    if (r >= kGanzzahlGrenze) return PlattformText(x);
    t = gruppiert(ganzText(r));
  } else {
    const Real ganz = std::trunc(a);
    const Real bruch = a - ganz;
    bool eins;
    // This pass only asks whether the fraction rounds up to a whole unit; its digits are dropped.
    // With grouping and stellen = 18 it uses 14 places, so 2.999999999999999 (15 nines) is written
    // as 3 and not as a run of nines.
    bruchZiffern(bruch, gruppen ? rundungsStellen(stellen) : stellen, eins);
    if (eins) {
      t = ganzText(ganz + 1);
    } else {
      std::string z = bruchZiffern(bruch, std::min(stellen, 20), eins);
      if (eins) {
        t = ganzText(ganz + 1);
      } else {
        // A zero integer part adds nothing here; abschliessen puts the 0 in front of the
        // separator.
        if (ganz > 0) t = gruppiert(ganzText(ganz));
        if (!z.empty()) t += Dezimalzeichen() + (gruppen ? bruchGruppen(z) : z);
      }
    }
  }
  t = abschliessen(t, x < 0);
  if (t.find('E') != std::string::npos) t = PlattformText(x);
  return ErsteLueckeSchliessen(t);
}

// Unlike stellenText, this takes only an exactly zero fraction as whole, and tests the carry at
// the same precision that it writes.
std::string kurzText(int s, Real x) {
  if (!std::isfinite(x) || std::fabs(x) >= kGanzzahlGrenze) return PlattformText(x);
  Real ganz = std::trunc(std::fabs(x));
  const Real bruch = std::fabs(x) - ganz;
  std::string t;
  if (bruch == 0) {
    t = Dreiergruppen(ganzText(ganz));
  } else {
    bool eins;
    std::string z = bruchZiffern(bruch, std::min(s, 20), eins);
    // A fraction that rounds up to 1 carries into the integer part.
    if (eins) ganz += 1;
    if (ganz > 0) t = Dreiergruppen(ganzText(ganz));
    if (!z.empty() && !eins) t += Dezimalzeichen() + bruchGruppen(z);
  }
  Real v = x;  // |x| < 1e-12 counts as 0, so rounding noise never gets a minus sign
  t = abschliessen(t, IstNegativ(v));
  if (t.find('E') != std::string::npos) t = PlattformText(x);
  return ErsteLueckeSchliessen(t);
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ZahlText(Real x) { return ZahlTextStellen(18, x); }

std::string ZahlTextStellen(int stellen, Real x) {
  std::string t = stellenText(stellen, x, true);
  // A tiny negative value such as -1e-30 rounds to 0 but keeps its sign, which gives "-0".
  return t == "-0" ? "0" : t;
}

std::string ZahlTextKurz(Real x) {
  // Rounding noise shows as a run of zeros or nines: drop three digits and try again.
  for (int s = 18;; s -= 3) {
    // s runs through 18, 15, 12 and 9, and the text at 9 is taken whatever it shows, so the loop
    // ends. With a comma as separator, 0.100000000000000006 gives "0,100 000 000 000 000 006" at
    // 18 and "0,1" at 15, where the trailing zeros fall away.
    std::string t = kurzText(s, x);
    if (s <= 9 || (t.find("000 000 000") == std::string::npos && t.find("999 999 999") == std::string::npos))
      return t;
  }
}

std::string ZahlTextOhneGruppen(int stellen, Real x) { return stellenText(stellen, x, false); }

std::string GlattZahlText(Real x) {
  const Real tausend = x * 1000;
  if (std::isfinite(tausend) && IstGanzzahl(1e-12L, tausend)) {
    // Rounds the absolute value half up to four decimals; copysign then restores the sign. For
    // 0.125 this is trunc(1250.5) / 10000 = 0.125. If x * 10000 overflows, r is infinite and x
    // stays as it was.
    const Real r = std::trunc(std::fabs(x) * 10000 + 0.5L) / 10000;
    if (std::isfinite(r)) x = std::copysign(r, x);
  }
  return AllgemeinText(x, 18);
}

std::string Dreiergruppen(const std::string& ziffern) {
  std::string s;
  const size_t n = ziffern.size();
  for (size_t i = 0; i < n; ++i) {
    s += ziffern[i];
    // n - 1 - i digits are still to come, and a gap follows when that is a multiple of three. For
    // "1234567" the gaps fall after 1 and 4: "1 234 567".
    if (i + 1 < n && (n - 1 - i) % 3 == 0) s += ' ';
  }
  return s;
}

// Joins a single leading digit to the next group: "1 234 567" becomes "1234 567", while "12 345"
// keeps its gap.
std::string ErsteLueckeSchliessen(const std::string& text) {
  std::string s = text;
  while (s.size() >= 2 && s[1] == ' ') s.erase(1, 1);
  return s;
}

// Zero and negative zero count as positive; NaN fails the comparison and gets the minus sign.
std::string VorzeichenZeichen(Real x) { return x >= 0 ? "+" : "-"; }
std::string VorzeichenText(Real x) { return x >= 0 ? "" : "-"; }

Real TextZahl(const std::string& text) {
  const char sep = Dezimalzeichen();
  const char fremd = sep == ',' ? '.' : ',';
  size_t start = text.find_first_of("+-0123456789");
  std::string t = start == std::string::npos ? "" : text.substr(start);

  while (t.size() >= 2 && (t[0] == '+' || t[0] == '-') && t[1] == ' ') t.erase(1, 1);
  // Single blanks are group gaps and are removed below, but two in a row end the number: "12 345
  // 7" reads as 12345.
  size_t doppelt = t.find("  ");
  if (doppelt != std::string::npos) t.resize(doppelt);
  std::erase(t, ' ');

  // Either separator is accepted: the first foreign one is changed to the current one, then the
  // text is cut at a second one. With a comma as separator, "1.5" becomes "1,5" and "1,2,3" is cut
  // to "1,2".
  size_t p = t.find(fremd);
  if (p != std::string::npos) t[p] = sep;
  p = t.find(sep);
  if (p != std::string::npos) {
    size_t zweites = t.find(sep, p + 1);
    if (zweites != std::string::npos) t.resize(zweites);
  }

  // The first character, then digits, "E" and the separator; a sign directly after
  // "E" belongs to the exponent, any other sign ends the number.
  std::string z;
  if (!t.empty()) {
    z = t[0];
    for (size_t i = 1; i < t.size(); ++i) {
      const char c = t[i];
      if (istZiffer(c) || c == 'E' || c == sep || ((c == '+' || c == '-') && t[i - 1] == 'E'))
        z += c;
      else
        break;
    }
  }
  if (z.empty()) z = "0";

  p = z.find('E', 1);
  // Splits at the E if a digit from 1 to 9 stands before it; otherwise StrToFloat gets the whole
  // text. "1,5E20" gives 1.5 * 10^20. The mantissa part holds no further E, so the recursion ends.
  if (p != std::string::npos && z[p - 1] >= '1' && z[p - 1] <= '9') {
    const Real mantisse = TextZahl(z.substr(0, p));
    const long long e = TextGanzzahl(z.substr(p + 1));
    const Real zehn = std::pow(10.0L, static_cast<Real>(e < 0 ? -e : e));
    // A negative exponent divides by the positive power: "2E-3" is 2 / 1000, which avoids the
    // inexact factor 10^-3.
    const Real v = e < 0 ? mantisse / zehn : mantisse * zehn;
    if (!std::isfinite(v)) throw KonvertierFehler("'" + text + "' ist kein gültiger Gleitkommawert"_cp);
    return v;
  }
  if (z == "+" || z == "-") return 0;
  return StrToFloat(z);
}

long long TextGanzzahl(const std::string& text) {
  try {
    const Real v = TextZahl(text);
    // llround has no defined result for values outside long long, so these yield 0, as NaN does.
    if (!std::isfinite(v) || std::fabs(v) >= kGanzzahlGrenze) return 0;
    return std::llround(v);
  } catch (const std::exception&) {
    return 0;
  }
}

namespace {

// "[+-]d[,.d]E[+-]d". The term syntax has no such numbers (there "E20" is a name), so the
// texts that GemischtText and ZahlText write for huge values would not read back.
bool IstENotation(const std::string& t) {
  // i is the shared read position: ziffern moves it over a run of digits and reports whether there
  // was one. "-1E300" is consumed to its end; "1,5E" fails for lack of exponent digits.
  size_t i = t.size() > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  auto ziffern = [&] {
    const size_t anfang = i;
    while (i < t.size() && istZiffer(t[i])) ++i;
    return i > anfang;
  };
  if (!ziffern()) return false;
  if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
    ++i;
    if (!ziffern()) return false;
  }
  if (i >= t.size() || t[i] != 'E') return false;
  ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  return ziffern() && i == t.size();
}

}  // namespace

Real ZahlElementWert(const std::string& element) {
  if (IstENotation(element)) {
    std::string t = element;
    for (char& c : t)
      if (c == ',' || c == '.') c = Dezimalzeichen();
    Real w;
    if (TextZuReal(t, w)) return w;
  }
  return WertOderNull(element);
}

Real ZahlNr(const std::string& text, int n) {
  std::string t = text;
  for (;;) {
    const size_t start = t.find_first_of("()+,-.0123456789");
    if (start == std::string::npos) return 0;
    t.erase(0, start);
    const size_t ende = t.find_first_of("| ");
    // An item ends at a blank or a bar, and n below 2 means the first one. For "x=3 | 4 5" and n =
    // 2, the "3" is dropped, "| 4 5" is searched again and "4" is evaluated. A missing item gives
    // 0.
    if (n < 2) return ZahlElementWert(ende == std::string::npos ? t : t.substr(0, ende));
    if (ende == std::string::npos) return 0;
    t.erase(0, ende + 1);
    --n;
  }
}

namespace {
// A label with its bracket, "P(4|6|2)", leaves the numbers: the letter before "(" and the
// brackets become blanks.
std::string OhneBeschriftung(const std::string& text) {
  std::string t = text;
  for (size_t i = 1; i < t.size(); ++i) {
    if (t[i] == '(') {
      t[i - 1] = ' ';
      t[i] = ' ';
    } else if (t[i] == ')') {
      t[i] = ' ';
    }
  }
  return t;
}
}  // namespace

Real ZahlAusText(const std::string& text, int n) {
  const std::string t = OhneBeschriftung(text);
  return ZahlNr(t, n);
}

std::vector<std::string> ZahlAusTextTeile(const std::string& text) {
  const std::string t = OhneBeschriftung(text);
  // The steps of ZahlNr, recording each item instead of counting down to one.
  std::vector<std::string> teile;
  size_t pos = 0;
  for (;;) {
    const size_t start = t.find_first_of("()+,-.0123456789", pos);
    if (start == std::string::npos) break;
    const size_t ende = t.find_first_of("| ", start);
    teile.push_back(t.substr(start, ende == std::string::npos ? std::string::npos : ende - start));
    if (ende == std::string::npos) break;
    pos = ende + 1;
  }
  return teile;
}

long long GanzzahlNr(const std::string& text, int n) {
  std::string t = text;
  for (;;) {
    const size_t start = t.find_first_of("+-0123456789");
    t.erase(0, start == std::string::npos ? t.size() : start);
    // Only a blank ends an item here, unlike in ZahlNr: "3|4" is one item, and TextZahl stops at
    // the bar and reads 3.
    const size_t ende = t.find(' ');
    if (n < 2) return TextGanzzahl(ende == std::string::npos ? t : t.substr(0, ende));
    if (ende == std::string::npos) return 0;
    t.erase(0, ende + 1);
    --n;
  }
}
