/*
 * Holds the one global state object, seeds its random generator from the clock, resets it for
 * tests and restricts the decimal separator to comma or point.
 */
#include "termzustand.h"

#include <chrono>
#include <cstdlib>

TermZustand::TermZustand()
    : Zufall(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

TermZustand gTermZustand;

void TermZustandZuruecksetzen() {
  TermZustand& z = termZustand();
  char d = z.Dezimalzeichen;
  z.LetzterFehler.clear();
  z.Fehleranzahl = 0;
  z.ErsteMeldung.clear();
  z.StoppAngefordert = false;
  // Going through the setter raises the parameter version, so caches notice the emptied list.
  z.ParameterlisteSetzen("");
  z.Dezimalzeichen = d;
}

void DezimalzeichenSetzen(char c) { termZustand().Dezimalzeichen = (c == '.') ? '.' : ','; }

char DezimalzeichenBestimmen(char systemZeichen) {
  if (const char* e = std::getenv("QUORBEL_DEZIMALZEICHEN")) {
    if (e[0] == ',' || e[0] == '.') return e[0];
  }
  return systemZeichen == '.' ? '.' : ',';
}
