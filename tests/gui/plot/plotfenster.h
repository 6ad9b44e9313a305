#pragma once
// A plot module as the program builds it: graph window, input window, scripted dialogs,
// state files in a temporary folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <ctime>
#include <memory>
#include <string>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "plot/diskussionsfenster.h"
#include "plot/eingabefenster.h"
#include "plot/schaubildfenster.h"
#include "plot/wertetafelfenster.h"
#include "shell/modulkennung.h"
#include "../frischerzustand.h"

// Processor time of this thread: other work on a shared machine stretches the wall clock, not this.
inline qint64 ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Scripted dialogs that let window events run while a picture is drawn.
struct PlotOberflaeche : ProtokollOberflaeche {
  std::function<void()> beiNachrichten;
  void Nachrichten() override {
    QCoreApplication::processEvents();
    if (beiNachrichten) beiNachrichten();
  }
  // Lines of the protocol that begin with art ("Hinweis: ", "Meldung: ", "Frage: ").
  int Anzahl(const std::string& art) const {
    int n = 0;
    for (const std::string& z : Protokoll) n += z.rfind(art, 0) == 0;
    return n;
  }
  bool Enthaelt(const std::string& teil) const {
    for (const std::string& z : Protokoll)
      if (z.find(teil) != std::string::npos) return true;
    return false;
  }
};

class PlotFensterTest : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  PlotOberflaeche ui;
  std::unique_ptr<TForm2sb> form2;
  std::unique_ptr<TForm1sb> form1;

  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    Modulkennung() = 's';
    Neu();
  }
  void Neu() {
    form1.reset();
    form2 = std::make_unique<TForm2sb>();
    form1 = std::make_unique<TForm1sb>(form2.get());
  }
  void TearDown() override {
    form1.reset();
    form2.reset();
    OberflaecheSetzen(nullptr);
    TermZustandZuruecksetzen();
    qunsetenv("QUORBEL_ZUSTAND");
  }
  QString Pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
};

// The plot module with its discussion window and value table, connected as the program does.
class PlotModulTest : public PlotFensterTest {
protected:
  std::unique_ptr<TForm7> form7;
  std::unique_ptr<TForm4sb> form4;

  void SetUp() override {
    PlotFensterTest::SetUp();
    form7 = std::make_unique<TForm7>();
    form4 = std::make_unique<TForm4sb>(form1.get(), form7.get());
    DiskussionAnschliessen(*form1, *form4, *form7);
  }
  void TearDown() override {
    ui.beiNachrichten = nullptr;
    form4.reset();
    form7.reset();
    PlotFensterTest::TearDown();
  }
};
