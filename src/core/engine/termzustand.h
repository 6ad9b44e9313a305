#pragma once
// Process-wide state of the term engine, kept in one place with a reset for tests.
#include <cstdint>
#include <random>
#include <string>

struct TermZustand {
  std::string LetzterFehler;
  long Fehleranzahl = 0;
  // The first report since whoever needs it cleared it: a curve that draws nothing shows it.
  std::string ErsteMeldung;
  // "," or "."; see DezimalzeichenBestimmen.
  char Dezimalzeichen = ',';
  // Flag of the stop window: set by "Abbrechen" in the error window, polled by long drawings.
  bool StoppAngefordert = false;
  // Seeded once from the clock when the program starts.
  std::mt19937_64 Zufall;

  TermZustand();

  const std::string& Parameterliste() const { return parameterliste_; }
  // Every writer replaces the list as a whole; the version lets caches notice.
  void ParameterlisteSetzen(std::string liste) {
    parameterliste_ = std::move(liste);
    ++parameterVersion_;
  }
  std::uint64_t ParameterVersion() const { return parameterVersion_; }

private:
  std::string parameterliste_;
  std::uint64_t parameterVersion_ = 1;
};

// One object for the whole run (constructed before main, used only after).
extern TermZustand gTermZustand;
inline TermZustand& termZustand() { return gTermZustand; }
// Back to program-start values (tests); keeps Dezimalzeichen.
void TermZustandZuruecksetzen();

inline char Dezimalzeichen() { return termZustand().Dezimalzeichen; }
void DezimalzeichenSetzen(char c);
// The system's separator unless QUORBEL_DEZIMALZEICHEN ("," or ".") overrides it.
char DezimalzeichenBestimmen(char systemZeichen);
