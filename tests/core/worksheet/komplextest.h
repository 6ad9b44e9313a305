#pragma once
// Fixture of the complex-sheet tests: the worksheet fixture plus empty complex variables
// and the raw texts of the questions and messages (the protocol folds line breaks).
#include "blatttest.h"
#include "engine/kodierung.h"
#include "worksheet/komplex.h"

// Test texts are written in UTF-8; core texts are Windows-1252.
inline std::string Cp(const char* utf8) { return Utf8ZuCp1252(utf8); }

class FragenOberflaeche : public ProtokollOberflaeche {
public:
  std::vector<std::string> Fragen, Meldungen;
  bool JaNeinFrage(const std::string& text) override {
    Fragen.push_back(text);
    return ProtokollOberflaeche::JaNeinFrage(text);
  }
  void Meldung(const std::string& text) override {
    Meldungen.push_back(text);
    ProtokollOberflaeche::Meldung(text);
  }
};

class KomplexTest : public BlattTest {
protected:
  FragenOberflaeche fragen;
  void SetUp() override {
    BlattTest::SetUp();
    OberflaecheSetzen(&fragen);
    KomplexVariablenLeeren();
  }
  void TearDown() override {
    KomplexVariablenLeeren();
    BlattTest::TearDown();
  }
};
