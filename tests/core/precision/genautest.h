#pragma once
// Fixture of the precision tests: the core's start state, a protocol surface, decimal comma.
#include <gtest/gtest.h>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "precision/bint.h"
#include "shell/kernzustand.h"

class GenauTest : public ::testing::Test {
protected:
  ProtokollOberflaeche ui;
  void SetUp() override {
    KernZuruecksetzen();
    OberflaecheSetzen(&ui);
    DezimalzeichenSetzen(',');
  }
  void TearDown() override { KernZuruecksetzen(); }
};
