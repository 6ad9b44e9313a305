#pragma once
// Fixture of the worksheet tests: fresh sheet state, decimal comma, and a value and a
// closed-form column that BlattFehler writes into.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattziel.h"
#include "worksheet/blattzustand.h"

class BlattTest : public ::testing::Test {
protected:
  ProtokollOberflaeche ui;
  std::vector<std::string> werte, terme;
  // The columns a sheet window registers: reports outside a computation land there.
  const Blattziel ziel{&werte, &terme, {}};

  void SetUp() override {
    OberflaecheSetzen(&ui);
    TermZustandZuruecksetzen();
    DezimalzeichenSetzen(',');
    BlattZustandZuruecksetzen();
    BlattVariablenLeeren();
    BlattzielAnmelden(&ziel);
  }
  void TearDown() override {
    BlattzielAbmelden(&ziel);
    BlattZustandZuruecksetzen();
    OberflaecheSetzen(nullptr);
  }
  // What BlattFehler wrote into the row being computed ("" if nothing).
  std::string Gemeldet() const { return werte.empty() ? std::string() : werte[0]; }
};

// Seconds that f takes. Tests of linear time compare n with 4n (about 4 times as long;
// quadratic work would take 16 times as long), which holds on slow sanitizer builds too.
template <class F>
double Sekunden(F f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
