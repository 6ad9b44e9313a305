// The sheet with the real closed-form search: column 3, the memory of found forms
// and the accuracy report that the search's findings produce.
#include "blatttest.h"
#include "worksheet/rechenblatt.h"

namespace {

using Zeilen = std::vector<std::string>;

class BlattMitSuche : public BlattTest {
protected:
  Rechenblatt blatt;
  void Berechnen(Zeilen eingabe) {
    blatt.eingabe = std::move(eingabe);
    BlattBerechnen(blatt);
  }
  size_t Gemerkt(Real v) const {
    size_t n = 0;
    for (const auto& [w, t] : blattZustand().TermSpeicher) n += w == v;
    return n;
  }
};

TEST_F(BlattMitSuche, SpalteDreiUndBericht) {
  Berechnen({"a=2", "b=a+3", "sqrt(b)", "a/b", "c=7/2", "1/3", "x"});
  EXPECT_EQ(blatt.werte, (Zeilen{"a=2", "b=5", "2,236067977", "0,4", "c=3,5", "0,333333333", "0"}));
  EXPECT_EQ(blatt.terme, (Zeilen{"a=2", "b=5", "sqrt(5)", "2/5", "c=3'1/2", "1/3", "0"}));
  EXPECT_EQ(blattZustand().Genauigkeitsbericht,
            (Zeilen{"Zeile 1\" 2\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 2\" 5\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 3\" sqrt(5)\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 4\" 2/5\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 5\" 7/2=3'1/2\" ist mit der Computergenauigkeit vereinbar.",
                    "Zeile 6\" 1/3\" ist mit der Computergenauigkeit vereinbar."}));
}

TEST_F(BlattMitSuche, WiederholterWertWirdNurEinmalGesucht) {
  Berechnen({"1/3", "2/6", "a=1/3"});
  EXPECT_EQ(blatt.terme, (Zeilen{"1/3", "1/3", "a=1/3"}));
  EXPECT_EQ(Gemerkt(1.0L / 3), 1u);
  EXPECT_EQ(blattZustand().Genauigkeitsbericht.size(), 1u);

  // The memory outlives the computation and wins over a new search, also when it
  // holds an empty text (searched, nothing found).
  blattZustand().TermSpeicher.emplace_back(3.5L, "sieben Halbe");
  blattZustand().TermSpeicher.emplace_back(0.25L, "");
  Berechnen({"7/2", "b=1/4", "1/3"});
  EXPECT_EQ(blatt.terme, (Zeilen{"sieben Halbe", "", "1/3"}));
  EXPECT_EQ(Gemerkt(1.0L / 3), 1u);
  EXPECT_TRUE(blattZustand().Genauigkeitsbericht.empty());
}

}  // namespace
