/*
 * Builds a value table as text lines. The texts for start, end and step are evaluated and checked
 * first, so refused input returns with an error and no lines; then come two headings and one row
 * per x. Rows take f and f' from the engine, whose error text in the shared termZustand() helps
 * decide whether a slope is shown.
 */
#include "plot/wertetafel.h"

#include <cmath>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/parameter.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "plot/diskussion.h"

namespace {

void Auffuellen(std::string& t, size_t n) {
  if (t.size() < n) t.append(n - t.size(), ' ');
}

}  // namespace

WertetafelErgebnis WertetafelFuellen(const std::string& termzeile, const std::string& von, const std::string& bis,
                                     const std::string& schritt, int stellen, bool ableitung, bool brueche,
                                     const std::function<bool()>& weiter) {
  WertetafelErgebnis erg;
  std::string text = termzeile;
  if (const size_t k = text.find('['); k != std::string::npos) {
    text = text.substr(0, k);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  }
  const Real a = WertOderNull(von), b = WertOderNull(bis), s = WertOderNull(schritt);
  if (b >= a) {
    // The second test catches a step too small to change the start value, which would repeat the
    // same x row after row.
    if (!(s > 0) || a + s == a) {
      erg.fehler = "Die Schrittweite muss größer als 0 sein."_cp;
      return erg;
    }
    // A quotient of 100000 would already mean 100001 rows, since the start value has its own.
    if ((b - a) / s >= WertetafelMaxZeilen) {
      erg.fehler = "Zu viele Zeilen: höchstens 100000 Werte (Schrittweite größer wählen)."_cp;
      return erg;
    }
  }
  erg.zeilen.push_back("f(x)=" + text);
  erg.zeilen.push_back(ableitung ? " x       f(x)           f'(x)" : " x       f(x)");
  std::string term;
  TermUndParameter(text, term);
  const std::string format = "0." + std::string(static_cast<size_t>(std::max(0, stellen)), '#');
  if (b < a) return erg;
  // The small addend rescues quotients just below a whole number: 0 to 1 by 0.1 must give n = 10,
  // hence 11 rows.
  const long n = static_cast<long>(std::floor((b - a) / s + 1e-9L));
  erg.zeilen.reserve(static_cast<size_t>(n) + 3);
  for (long k = 0; k <= n; ++k) {
    if (weiter && !weiter()) {
      erg.abgebrochen = true;
      return erg;
    }
    // Computed from the start, not accumulated: 0.1 steps must end exactly on the end value.
    Real x = a + k * s;
    if (x > b) x = b;
    std::string zeile = FormatFloat("0.###", x) + " ";
    Auffuellen(zeile, 8);
    const auto y = Fwert(term, x);
    if (!y) {
      zeile += "-";
      erg.zeilen.push_back(zeile);
      continue;
    }
    zeile += FormatFloat(format, *y);
    if (brueche) zeile += BruchZusatz(*y);
    zeile += " ";
    if (ableitung) {
      Auffuellen(zeile, 25);
      TermZustand& z = termZustand();
      // Emptied first, so that a report left by f cannot blank the slope.
      z.LetzterFehler.clear();
      const Real d = Fsteigung(term, x);
      zeile += z.LetzterFehler.empty() && std::isfinite(d) ? FormatFloat(format, d) : "-";
    }
    erg.zeilen.push_back(zeile);
  }
  return erg;
}
