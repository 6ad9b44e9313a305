#pragma once
// Fixture of the task tests: fresh engine state, ',' as separator, a recording Oberflaeche
// and the model of one task window.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"

// CPU time of this thread: a loaded machine does not make a time bound fail.
inline double ThreadSekunden() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
// Time bounds hold for optimised builds; unoptimised and sanitizer builds run many times
// slower, so there a bound only separates the intended growth from a worse one.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
inline constexpr double Zeitfaktor = 1;
#else
inline constexpr double Zeitfaktor = 20;
#endif

// Keeps the texts of hints and messages as they are (the protocol escapes line breaks).
struct Aufnahme : ProtokollOberflaeche {
  std::vector<std::string> hinweise, meldungen;
  bool Hinweis(const std::string& text) override {
    hinweise.push_back(text);
    return ProtokollOberflaeche::Hinweis(text);
  }
  void Meldung(const std::string& text) override {
    meldungen.push_back(text);
    ProtokollOberflaeche::Meldung(text);
  }
};

class AufgabenTest : public ::testing::Test {
protected:
  void SetUp() override {
    TermZustandZuruecksetzen();
    DezimalzeichenSetzen(',');
    OberflaecheSetzen(&o);
  }
  void TearDown() override { OberflaecheSetzen(nullptr); }

  // "Rechnen" on a fresh window with these lines and the code it picks when it opens on them.
  void Rechne(const std::vector<std::string>& feld) {
    f = Aufgabenfenster{};
    f.Feld = feld;
    f.Aufgabencode = AufgabencodeBeimOeffnen(feld, 0);
    Abgesichert([&] { RechnenKlick(f); });
  }
  // "Rechnen" on the field as text, with the code a menu item of the task has left.
  void RechneText(const std::string& text, int code) {
    f.TextSetzen(text);
    f.Aufgabencode = code;
    Abgesichert([&] { RechnenKlick(f); });
  }
  void Menue(const std::string& name) {
    Abgesichert([&] { MenuepunktKlick(f, name); });
  }

  bool Zeile(const std::string& z) const { return std::find(f.Feld.begin(), f.Feld.end(), z) != f.Feld.end(); }
  // Some line contains this UTF-8 text.
  bool Zeigt(const std::string& teil) const {
    for (const std::string& z : f.Feld)
      if (z.find(Utf8ZuCp1252(teil)) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> Beginnend(const std::string& anfang) const {
    std::vector<std::string> r;
    for (const std::string& z : f.Feld)
      if (z.rfind(anfang, 0) == 0) r.push_back(z);
    return r;
  }
  // The field as UTF-8 text.
  std::string Feldtext() const { return Cp1252ZuUtf8(f.Text()); }
  // The hint texts in the protocol since it was last cleared.
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> r;
    for (const std::string& z : o.Protokoll)
      if (z.rfind("Hinweis: ", 0) == 0) r.push_back(z.substr(9));
    return r;
  }

  Aufnahme o;
  Aufgabenfenster f;
};
