#pragma once
// Fixture for engine tests: fresh engine state, a recording Oberflaeche, a fixed separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"

class MotorTest : public ::testing::Test {
protected:
  ProtokollOberflaeche ui;

  void SetUp() override {
    TermZustandZuruecksetzen();
    DezimalzeichenSetzen(',');
    ui.Feld.clear();
    OberflaecheSetzen(&ui);
  }
  void TearDown() override { OberflaecheSetzen(nullptr); }

  void Parameter(const std::string& feld) {
    ui.Feld = feld;
    ParameterlisteAufbauen();
  }
  // The report texts recorded since the last call.
  std::vector<std::string> Meldungen() {
    std::vector<std::string> m;
    for (const std::string& z : ui.Protokoll)
      if (z.rfind("Meldung: ", 0) == 0) m.push_back(z.substr(9));
    ui.Protokoll.clear();
    return m;
  }
};

#include "engine/kodierung.h"
inline std::string Utf8ZuCp1252Test(const std::string& s) { return Utf8ZuCp1252(s); }
