// Task-window tests: a fresh window over empty state files in their own folder, with the
// surface `UI` answering the window's questions.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/lsgfenster.h"
#include "shell/modulkennung.h"
#include "../frischerzustand.h"

template <class UI>
class LsgFensterGrundlage : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui, QStringLiteral("zustand"));
    Modulkennung() = ' ';
    fenster = std::make_unique<TFormLSG>();
  }
  void TearDown() override {
    fenster.reset();
    OberflaecheSetzen(nullptr);
    qunsetenv("QUORBEL_ZUSTAND");
  }

  QTemporaryDir ordner;
  UI ui;
  std::unique_ptr<TFormLSG> fenster;
};
