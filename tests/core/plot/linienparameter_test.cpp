/*
 * Reads the parameter entries behind a term and overwrites one of them, comparing both results
 * with fixed texts for seven lines.
 */
#include "plot/linienparameter.h"

#include "support/motor.h"

namespace {

class LinienparameterTest : public MotorTest {};

// Entries count only after two blanks, so "a*x a=1" yields none. In "k=2 k=5" both reading and
// setting touch the first k.
TEST_F(LinienparameterTest, LesenUndSetzenLassenDenRestDerZeileStehen) {
  struct Fall {
    const char* zeile;
    const char* parameter;  // "name=wert;..." as read
    const char* name;
    const char* wert;
    const char* danach;
  };
  const Fall faelle[] = {
      {"a*x^3+b*x  a=1/3 b=-3", "a=1/3;b=-3;", "a", "0,5", "a*x^3+b*x  a=0,5 b=-3"},
      {"a*x^3+b*x  a=1   b=-3 ...", "a=1;b=-3;", "b", "-2,25", "a*x^3+b*x  a=1   b=-2,25 ..."},
      {"k*sin(x)  k=2 k=5", "k=2;", "k", "3", "k*sin(x)  k=3 k=5"},  // the first entry wins
      {"a*x  a=1", "a=1;", "b", "2", "a*x  a=1"},                      // no such parameter
      {"a*x a=1", "", "a", "2", "a*x a=1"},                            // one blank: no parameters
      {"x^2  [0;2]", "", "a", "2", "x^2  [0;2]"},
      {"4 - c*(t-2)^2  c=1/4", "c=1/4;", "c", "0,3", "4 - c*(t-2)^2  c=0,3"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    std::string gelesen;
    // One joined string checks order, number and values together; a line without parameters must
    // leave it empty.
    for (const Linienparameter& p : ParameterDerZeile(f.zeile)) gelesen += p.name + "=" + p.wert + ";";
    EXPECT_EQ(gelesen, f.parameter);
    EXPECT_EQ(ParameterSetzen(f.zeile, f.name, f.wert), f.danach);
  }
}

}  // namespace
