// "Als LaTeX kopieren": the task field after a 3x3 elimination, compiled by pdflatex.
#include "linalg/aufgabenlatex.h"

#include "aufgabentest.h"
#include "support/latexpruefung.h"

namespace {

using AufgabenLatex = AufgabenTest;

TEST_F(AufgabenLatex, DreiMalDreiEliminationAlsArrayMitStrich) {
  Rechne({"n=3 m=3", "2 1 -1 8", "-3 -1 2 -11", "-2 1 2 -3"});
  ASSERT_GT(f.Feld.size(), 10u);
  const std::vector<std::string> latex = AufgabenfeldLatex(f.Feld);
  EXPECT_EQ(latex, LatexVorlage("lgs3x3.tex"));
  const Latexlauf lauf = LatexUebersetzen(latex);
  EXPECT_TRUE(lauf.uebersetzt) << lauf.protokoll;
  // The solution and the prose come out as text a reader finds.
  for (const char* teil : {"x1 = 2", "x2 = 3", "x3 = −1", "Probe mit L"})
    EXPECT_NE(lauf.text.find(teil), std::string::npos) << teil << "\n" << lauf.text;
}

TEST_F(AufgabenLatex, ProsaSonderzeichenUndLeereZeilenUebersetzen) {
  const std::vector<std::string> feld{
      "// Kommentar mit \"Anf\xFChrung\" & 100% {Klammer} $5 #1 a_b ~ ^ \\",
      "",
      "5   -7  |9",
      "-3   2  |4",
      "*************************************************",
      "*    Jetzt auf \"Rechne Lin. Gl.-System\" klicken *",
      "x = -1'1/2 + sqrt(3)  und  y=4,5E-3",
      "  ",
      "Punkt (1|2|3) und (1'1/2;-2/3)"};
  const std::vector<std::string> latex = AufgabenfeldLatex(feld);
  const Latexlauf lauf = LatexUebersetzen(latex);
  EXPECT_TRUE(lauf.uebersetzt) << lauf.protokoll;
  // Both typed matrix rows form one array with the bar before the last column.
  const std::string alles = [&] {
    std::string s;
    for (const std::string& z : latex) s += z + "\n";
    return s;
  }();
  EXPECT_NE(alles.find("\\begin{array}{rr|r}\n5 & -7 & 9 \\\\\n-3 & 2 & 4\n\\end{array}"), std::string::npos) << alles;
  EXPECT_NE(lauf.text.find("Kommentar mit “Anf"), std::string::npos) << lauf.text;
}

}  // namespace
