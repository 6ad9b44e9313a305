#include "plot/wertetafel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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
  // The term's parameters take effect first: the bounds may use them.
  std::string term;
  TermUndParameter(text, term);
  const Real a = WertOderNull(von), b = WertOderNull(bis), s = WertOderNull(schritt);
  if (b >= a) {
    if (!(s > 0) || a + s == a) {
      erg.fehler = "Die Schrittweite muss größer als 0 sein."_cp;
      return erg;
    }
    if ((b - a) / s >= WertetafelMaxZeilen) {
      erg.fehler = "Zu viele Zeilen: höchstens 100000 Werte (Schrittweite größer wählen)."_cp;
      return erg;
    }
  }
  erg.zeilen.push_back("f(x)=" + text);
  erg.zeilen.push_back(ableitung ? " x       f(x)           f'(x)" : " x       f(x)");
  const std::string format = "0." + std::string(static_cast<size_t>(std::max(0, stellen)), '#');
  if (b < a) return erg;
  const long n = static_cast<long>(std::floor((b - a) / s + 1e-9L));
  erg.zeilen.reserve(static_cast<size_t>(n) + 3);
  // Computed from the start, not accumulated: 0.1 steps must end exactly on the end value.
  std::vector<Real> xs(static_cast<size_t>(n) + 1), ys(xs.size());
  for (long k = 0; k <= n; ++k) xs[static_cast<size_t>(k)] = std::min(b, a + static_cast<Real>(k) * s);
  size_t vorab = 0;
  // The derivative's four points per row, batched the same way.
  std::vector<Real> ds, dys;
  if (ableitung) {
    ds.resize(4 * xs.size());
    dys.resize(ds.size());
    for (size_t i = 0; i < xs.size(); ++i) {
      const Real h = Steigungsschritt(xs[i]);
      const Real versatz[4] = {-2 * h, -h, h, 2 * h};
      for (int j = 0; j < 4; ++j) ds[4 * i + static_cast<size_t>(j)] = xs[i] + versatz[j];
    }
  }
  size_t dvorab = 0;
  for (long k = 0; k <= n; ++k) {
    if (weiter && !weiter()) {
      erg.abgebrochen = true;
      return erg;
    }
    const size_t i = static_cast<size_t>(k);
    const Real x = xs[i];
    std::string zeile = FormatFloat("0.###", x) + " ";
    Auffuellen(zeile, 8);
    // Rows the machine code computes without a report come in one batch; the next row then
    // goes through the engine alone, where its report arises in order.
    if (vorab <= i) vorab = i + TermWerteVorab(term, xs.data() + i, ys.data() + i, xs.size() - i);
    std::optional<Real> y;
    if (i < vorab && std::isfinite(ys[i]))
      y = ys[i];
    else if (i >= vorab)
      y = Fwert(term, x);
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
      if (dvorab <= 4 * i) dvorab = 4 * i + TermWerteVorab(term, ds.data() + 4 * i, dys.data() + 4 * i, ds.size() - 4 * i);
      Real d;
      bool gut;
      if (dvorab >= 4 * i + 4) {
        d = SteigungAusWerten(dys.data() + 4 * i, Steigungsschritt(x));
        gut = std::isfinite(d);
      } else {
        // A point of this row reports: the whole row through the engine, reports in order.
        TermZustand& z = termZustand();
        z.LetzterFehler.clear();
        d = Fsteigung(term, x);
        gut = z.LetzterFehler.empty() && std::isfinite(d);
        dvorab = 4 * i + 4;
      }
      zeile += gut ? FormatFloat(format, d) : "-";
    }
    erg.zeilen.push_back(zeile);
  }
  return erg;
}
