/*
 * Pins down the exact fraction parser: a term yields a reduced fraction as text, or an empty
 * result if it is malformed.
 */
#include "linalg/bruchzahl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Left binding makes 10-4-3 equal 3, not 9. -1'1/2 is the mixed number -3/2, so adding 3 gives
// 3/2.
TEST(BruchzahlLesen, RechnetExaktMitVorrangUndLinksBindung) {
  const struct {
    const char* term;
    const char* wert;
  } faelle[] = {
      {"1+2*3", "7"},           {"10-4-3", "3"},   {"12/3/2", "2"},    {"2*(3+4)", "14"},
      {"1/2+1/3", "5/6"},       {"6/4", "3/2"},    {"2-3*4/6", "0"},   {"-1'1/2+3", "3/2"},
      {"+-2", "-2"},            {"2*-3", "-6"},    {"1/3*3", "1"},     {"(1-2)*(3-5)/4", "1/2"},
  };
  for (const auto& f : faelle) {
    const auto b = BruchzahlLesen(f.term);
    // Aborts before b-> would dereference an empty result.
    ASSERT_TRUE(b) << f.term;
    EXPECT_EQ(b->Text(), f.wert) << f.term;
  }
}

TEST(BruchzahlLesen, LehntUnvollstaendigesUndNullteilerAb) {
  for (const char* term : {"1/0", "1/(2-2)", "3*4/(1-1)+2", "1+", "2*", "(1+2", "1+2)", "1,5", "x", "", "1'2"})
    EXPECT_FALSE(BruchzahlLesen(term)) << term;
}

}  // namespace
