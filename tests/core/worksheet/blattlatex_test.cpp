// "Export nach LaTeX": the quadratic-equation example sheet as align*, compiled by pdflatex.
#include "worksheet/blattlatex.h"

#include "blatttest.h"
#include "support/latexpruefung.h"
#include "worksheet/blattbeispiele.h"

namespace {

using BlattLatexTest = BlattTest;

// The result is compared with the template and also compiled, since a matching text could still be
// one that pdflatex refuses.
TEST_F(BlattLatexTest, QuadratischeGleichungAlsAlign) {
  Rechenblatt blatt;
  ASSERT_TRUE(BlattBeispielLaden(blatt, 4));
  BlattBerechnen(blatt);
  const std::vector<std::string> latex = BlattLatex(blatt.eingabe, blatt.werte, blatt.terme);
  EXPECT_EQ(latex, LatexVorlage("quadratisch.tex"));
  const Latexlauf lauf = LatexUebersetzen(latex);
  EXPECT_TRUE(lauf.uebersetzt) << lauf.protokoll;
  EXPECT_NE(lauf.text.find("Diskriminante"), std::string::npos) << lauf.text;
}

struct Fall {
  const char* eingabe;
  const char* wert;
  const char* term;
  const char* zeile;
};

// A value or exact term that only repeats the input is left out: a=5 appears once, while sqrt(8)
// gets both.
TEST_F(BlattLatexTest, WertUndTermNurWennSieNeuesSagen) {
  const Fall faelle[] = {
      {"a=5", "a=5", "a=5", "a &= 5"},
      {"sqrt(8)", "2,828427125", "2*sqrt(2)", "\\sqrt{8} &= 2{,}828427125 = 2\\cdot \\sqrt{2}"},
      {"b=1/3  ein Drittel", "b=0,333333333", "b=1/3", "b &= \\frac{1}{3} = 0{,}333333333 && \\text{ein Drittel}"},
      {"c=1/0", " Abbruch! Division durch 0", "", "c &= \\frac{1}{0} = \\text{Abbruch! Division durch 0}"},
      {"  Kommentar mit a=2", "", "", "&\\text{Kommentar mit $a=2$}"},
  };
  for (const Fall& f : faelle) {
    const auto latex = BlattLatex({f.eingabe}, {f.wert}, {f.term});
    // One sheet line gives four LaTeX lines, and the row itself is the third.
    ASSERT_EQ(latex.size(), 4u);
    EXPECT_EQ(latex[2], f.zeile) << f.eingabe;
  }
  // These characters need escaping: a bare % would comment out the rest of its row, and a bare _
  // in text stops the compile.
  const Latexlauf lauf = LatexUebersetzen(BlattLatex({"c=1/0", "  Kommentar mit a=2", "x%y"}, {" Abbruch! x_1 & 5"}, {}));
  EXPECT_TRUE(lauf.uebersetzt) << lauf.protokoll;
}

// Here formula and result share one line, parted by blanks. The digit groups are joined by thin
// spaces, 7/3 becomes a fraction, and the last row carries no row break.
TEST_F(BlattLatexTest, GenauesBlattTrenntErgebnisUndExakteForm) {
  const auto latex = GenauBlattLatex({"    Beispiel", "c=a+b                           2,333 333 333 = 7/3", "x"});
  ASSERT_EQ(latex.size(), 6u);
  EXPECT_EQ(latex[2], "&\\text{Beispiel} \\\\");
  EXPECT_EQ(latex[3], "c &= a+b = 2{,}333\\,333\\,333 = \\frac{7}{3} \\\\");
  EXPECT_EQ(latex[4], "x &");
}

}  // namespace
