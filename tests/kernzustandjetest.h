#pragma once
// Every test program starts each case from the core's program-start state, whatever the
// case before it left behind (the programs also run shuffled in one process).
#include <gtest/gtest.h>

#include "shell/kernzustand.h"

class KernZustandJeTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { KernZuruecksetzen(); }
};

inline void KernZustandJeTestAnmelden() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new KernZustandJeTest);
}
