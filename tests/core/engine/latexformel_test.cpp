// Terms and prose lines as LaTeX.
#include "engine/latexformel.h"

#include <gtest/gtest.h>

#include "engine/cp1252.h"

namespace {

// Both tables use this pair. Only the term table may leave latex null; the prose loop compares it
// without a null check, so every row there needs an expected text.
struct Fall {
  const char* term;
  const char* latex;  // nullptr: no term
};

TEST(LatexFormel, TermeWieSieDasProgrammSchreibt) {
  // A fraction takes the whole product to its left but only one factor to its right: a*b/c puts
  // a*b on top, while 1/2*sqrt(3) keeps the root outside. The literal for "Größe" is split because
  // the hex escape \xDF would otherwise swallow the following e as another digit.
  const Fall faelle[] = {
      {"1/2", "\\frac{1}{2}"},
      {"(-b+q)/(2*a)", "\\frac{-b+q}{2\\cdot a}"},
      {"1/2*sqrt(3)", "\\frac{1}{2}\\cdot \\sqrt{3}"},
      {"2/3/4", "\\frac{\\frac{2}{3}}{4}"},
      {"a*b/c", "\\frac{a\\cdot b}{c}"},
      {"1'1/2", "1\\tfrac12"},
      {"-9'22/35", "-9\\tfrac{22}{35}"},
      {"sqrt(5)-1", "\\sqrt{5}-1"},
      {"cbrt(1+i)", "\\sqrt[3]{1+i}"},
      {"x^(1/3)", "{x}^{\\frac{1}{3}}"},
      {"2^-1", "{2}^{-1}"},
      {"4,472135955", "4{,}472135955"},
      {"1,5E-4", "1{,}5\\cdot 10^{-4}"},
      {"1 234 567,5", "1\\,234\\,567{,}5"},
      {"sin(45\xB0)", "\\sin\\left(45^{\\circ}\\right)"},
      {"2*Pi", "2\\cdot \\pi "},
      {"x1=2", "x_{1}=2"},
      {"probe1=x1*x2", "\\mathit{probe}_{1}=x_{1}\\cdot x_{2}"},
      {"4a*c", "4a\\cdot c"},
      {"(1'1/2|0|-2)", "\\left(1\\tfrac12\\,|\\,0\\,|\\,-2\\right)"},
      {"(2;3;-1)", "\\left(2;\\,3;\\,-1\\right)"},
      {"p=8,5%", "p=8{,}5\\%"},
      {"fak(49)", "\\mathrm{fak}\\left(49\\right)"},
      {"si_(30)", "\\mathrm{si\\_}\\left(30\\right)"},
      {"a<=b", "a\\le b"},
      // No term: the caller sets them as text.
      {"(Zahl", nullptr},
      {"o.K.", nullptr},
      {"2+", nullptr},
      {"a=", nullptr},
      {"Gr\xF6\xDF" "e", nullptr},
      {"", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.term);
    const auto l = LatexFormel(f.term);
    if (!f.latex) {
      // The message is evaluated only when the expectation fails, so *l is read only if it holds a
      // value.
      EXPECT_FALSE(l.has_value()) << *l;
    } else {
      // ASSERT leaves the test here, since the next line must not dereference an empty result.
      ASSERT_TRUE(l.has_value());
      EXPECT_EQ(*l, f.latex);
    }
  }
}

// Nesting as deep as a pupil may type is a formula; far deeper is text, without a stack overflow.
TEST(LatexFormel, TiefeVerschachtelungBleibtBeschraenkt) {
  // Puts n brackets on each side: 2 and "1" give ((1)).
  auto geschachtelt = [](int n, const char* innen) {
    return std::string(static_cast<size_t>(n), '(') + innen + std::string(static_cast<size_t>(n), ')');
  };
  EXPECT_TRUE(LatexFormel(geschachtelt(60, "1/2")).has_value());
  EXPECT_FALSE(LatexFormel(geschachtelt(100000, "1")).has_value());
  EXPECT_FALSE(LatexFormel(std::string(100000, '-') + "1").has_value());
  // 100000 brackets plus the digit make 100001 characters, so the fallback text adds neither \left
  // nor dollar signs.
  EXPECT_EQ(LatexZeile(std::string(100000, '(') + "1").size(), 100001u);
}

TEST(LatexFormel, ProsaMitFormelnUndZeichenDieLatexVorbehaelt) {
  // Only the parts recognised as formulas go between dollar signs, and a double blank shrinks to
  // one.
  const Fall faelle[] = {
      {"o.K.  Probe mit L\xF6sung (2;3;-1)", "o.K. Probe mit L\xF6sung $\\left(2;\\,3;\\,-1\\right)$"},
      {"n=3 (Zahl der Unbekannten)", "$n=3$ (Zahl der Unbekannten)"},
      // A word of several letters keeps a term-like word in the text.
      {"die x-Achse", "die x-Achse"},
      {"Klicken Sie auf \"Rechnen\"!", "Klicken Sie auf ``Rechnen''!"},
      {"100% & $ # _ { } ~ ^ \\", "$100\\%$ \\& \\$ \\# \\_ \\{ \\} \\~{} \\^{} \\textbackslash{}"},
      {"Winkel 30\xB0 \x96 fertig", "Winkel $30^{\\circ}$ -- fertig"},
      {"a<b", "$a<b$"},
      {"Text | mit <Zeichen>", "Text $|$ mit $<$Zeichen$>$"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(LatexZeile(f.term), f.latex) << f.term;
}

}  // namespace
