#pragma once
// Fixture of the 3D window tests: fresh state, the 3D module key, the graph window on a
// 1366 x 768 screen and the script window drawing into it.
#include <gtest/gtest.h>

#include <QRect>
#include <QTemporaryDir>
#include <memory>

#include "draw3d/skriptfenster.h"
#include "engine/oberflaeche.h"
#include "plot/schaubildfenster.h"
#include "shell/modulkennung.h"
#include "../frischerzustand.h"

class Fenster3DTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui, QStringLiteral("zustand"));
    Modulkennung() = '3';
    form2 = std::make_unique<TForm2sb>();
    form2->BildschirmVorgeben(QRect(0, 0, 1366, 768));
    form3 = std::make_unique<TForm3D>(form2.get());
  }
  void TearDown() override {
    form3.reset();
    form2.reset();
    OberflaecheSetzen(nullptr);
    qunsetenv("QUORBEL_ZUSTAND");
  }

  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  std::unique_ptr<TForm2sb> form2;
  std::unique_ptr<TForm3D> form3;
};
