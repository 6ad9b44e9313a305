// main of the core test programs: gtest with the core reset before every case.
#include <gtest/gtest.h>

#include "kernzustandjetest.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  KernZustandJeTestAnmelden();
  return RUN_ALL_TESTS();
}
