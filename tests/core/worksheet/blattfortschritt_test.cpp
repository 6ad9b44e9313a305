// What a window learns while a sheet computes: the line being computed, and the values so far
// before a "stop" line asks the user to check them.
#include <functional>
#include <utility>

#include "komplextest.h"
#include "worksheet/komplexblatt.h"
#include "worksheet/rechenblatt.h"

namespace {

using Meldungen = std::vector<std::pair<std::size_t, std::size_t>>;

class Blattfortschritt : public KomplexTest {
protected:
  Meldungen gemeldet;
  std::function<void(std::size_t, std::size_t)> melden = [this](std::size_t k, std::size_t n) {
    gemeldet.emplace_back(k, n);
  };
};

// Presets first, then the input column, each counted on its own; an abort ends the count.
TEST_F(Blattfortschritt, ReellesBlattMeldetJedeZeile) {
  struct Fall {
    const char* name;
    std::vector<std::string> vorgabe, eingabe;
    Meldungen erwartet;
  };
  const Fall faelle[] = {
      {"nur Eingabe", {}, {"a=2", "", "a*3"}, {{1, 3}, {2, 3}, {3, 3}}},
      {"mit Vorgabe", {"b=1"}, {"b+1", "b+2"}, {{1, 1}, {1, 2}, {2, 2}}},
      {"Abbruch", {}, {"1/0", "2", "3"}, {{1, 3}, {2, 3}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gemeldet.clear();
    Rechenblatt blatt;
    blatt.vorgabe = f.vorgabe;
    blatt.eingabe = f.eingabe;
    blatt.Fortschritt = melden;
    BlattBerechnen(blatt);
    EXPECT_EQ(gemeldet, f.erwartet);
  }
}

TEST_F(Blattfortschritt, KomplexesBlattZeigtVorDerFrageDieWerteBisDahin) {
  Komplexblatt blatt;
  blatt.eingabe = {"a=2+i", "a*2", Cp("stop  Prüfen"), "a*3"};
  std::vector<std::string> werteBeiFrage;
  std::size_t fragenVorher = 0;
  blatt.Fortschritt = melden;
  blatt.VorRueckfrage = [&] {
    werteBeiFrage = blatt.werte;
    fragenVorher = fragen.Fragen.size();
  };
  fragen.Antworten = {false};
  EXPECT_FALSE(KomplexblattBerechnen(blatt));
  ASSERT_EQ(werteBeiFrage.size(), 2u);
  EXPECT_TRUE(werteBeiFrage[0].starts_with("a=2+i=")) << werteBeiFrage[0];
  EXPECT_TRUE(werteBeiFrage[1].starts_with("4+2i=")) << werteBeiFrage[1];
  EXPECT_EQ(fragenVorher, 0u) << "the values come before the question";
  EXPECT_EQ(fragen.Fragen.size(), 1u);
  EXPECT_EQ(gemeldet, (Meldungen{{1, 4}, {2, 4}, {3, 4}}));
}

}  // namespace
