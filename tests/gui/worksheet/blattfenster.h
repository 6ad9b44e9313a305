#pragma once
// The real sheet window as its tests start it: state files in a temporary folder, scripted
// dialogs, engine and sheet settings reset, tone off.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../frischerzustand.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "worksheet/blatttermwert.h"
#include "worksheet/blattzustand.h"
#include "worksheet/rechenblattfenster.h"

// `UI` is the scripted Oberflaeche the test needs (a ProtokollOberflaeche or one derived from it).
template <class UI>
class BlattFensterTest : public ::testing::Test {
protected:
  using Zeilen = std::vector<std::string>;

  QTemporaryDir ordner;
  UI ui;
  std::unique_ptr<TForm1rechenblatt> w;

  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    BlattVariablenLeeren();
    w = std::make_unique<TForm1rechenblatt>();
    w->Tonaus1->setChecked(true);
  }
  void TearDown() override {
    w.reset();
    BlattZustandZuruecksetzen();
    OberflaecheSetzen(nullptr);
  }
  Zeilen Spalte(QTextEdit* e) const { return w->Zeilen(e); }
};

// Runs `schritt` on the modal dialog of type T once its exec() is running.
template <class T>
void ImDialog(std::function<void(T*)> schritt) {
  QTimer::singleShot(0, [schritt = std::move(schritt)] {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    schritt(d);
  });
}
