// The closed-form searches behind column 3 of the worksheets.
#include "worksheet/termsuche.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/termwert.h"
#include "support/motor.h"
#include "worksheet/blattzustand.h"
#include "worksheet/kettenbruch.h"

namespace {
class TermsucheTest : public MotorTest {
protected:
  void SetUp() override {
    MotorTest::SetUp();
    BlattZustandZuruecksetzen();
  }
};

const Real w2 = std::sqrt(2.0L), w3 = std::sqrt(3.0L), w5 = std::sqrt(5.0L);
const Real grad = Pi / 180;

struct Fall {
  const char* name;
  Real x;
  const char* erwartet;
};

TEST_F(TermsucheTest, TermZumWertFindetDieErstePassendeForm) {
  const Fall faelle[] = {
      {"null", 0, "0"},
      {"winzig", 5e-16L, "0"},
      {"ganz", 12, "12"},
      {"ganz negativ", -7, "-7"},
      {"ganz fast", 3 + 4e-16L, "3"},
      {"gross ganz", 1e20L, "100000000000000000000"},
      {"halb", 0.5L, "1/2"},
      {"gemischt", 3.5L, "7/2=3'1/2"},
      {"gemischt negativ", -3.5L, "-7/2=-3'1/2"},
      {"klein", 0.00002L, "1/50000"},
      {"drittel", 1.0L / 3, "1/3"},
      {"wurzel acht", std::sqrt(8.0L), "2*sqrt(2)"},
      {"wurzel drittel", std::sqrt(1.0L / 3), "1/3*sqrt(3)"},
      {"wurzel negativ", -3 * std::sqrt(7.0L), "-3*sqrt(7)"},
      {"wurzel fuenf", w5, "sqrt(5)"},
      {"kubikwurzel", std::cbrt(16.0L), "2*cbrt(2)"},
      {"kubikwurzel negativ", -std::cbrt(16.0L), "-2*cbrt(2)"},
      {"kubikwurzel bruch", std::cbrt(2.0L) / 3, "1/3*cbrt(2)"},
      {"wurzelsumme", w2 + w3, "sqrt(2)+sqrt(3)"},
      {"wurzelsumme negativ", -(w2 + w3), "-sqrt(2)-sqrt(3)"},
      {"sin 18", std::sin(18 * grad), "1/4*sqrt(5)-1/4"},
      {"sin 3", std::sin(3 * grad),
       "1/16*(sqrt(2)*(sqrt(3)+1)*(sqrt(5)-1)-2*(sqrt(3)-1)*sqrt(5+sqrt(5)))"},
      {"tan 7,5", std::tan(7.5L * grad), "(sqrt(2)-sqrt(3)+sqrt(6)-2)"},
      {"lb 6", std::log2(6.0L), "1+lb(3)"},
      {"lb wurzel 6", std::log2(std::sqrt(6.0L)), "1/2+1/2*lb(3)"},
      {"lb 12", std::log2(12.0L), "2+lb(3)"},
      {"lg wurzel 7", std::log10(std::sqrt(7.0L)), "1/2*lg(7)"},
      {"ln 1,5", std::log(1.5L), "ln(3)-ln(2)"},
      {"ln halb", std::log(0.5L), "-ln(2)"},
      {"pi viertel", Pi / 4, "1/4*Pi"},
      {"zwei pi", 2 * Pi, "2*Pi"},
      {"minus pi", -Pi, "-Pi"},
  };
  for (const Fall& f : faelle) {
    BlattZustandZuruecksetzen();
    EXPECT_EQ(TermZumWert(f.x, true), f.erwartet) << f.name;
  }
}
}  // namespace
