// The keys users bring from other programs reach the menu items of the windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "calculator/rechnerfenster.h"
#include "engine/oberflaeche.h"
#include "precision/rechenblattfenster.h"
#include "worksheet/blattzustand.h"
#include "worksheet/komplexblattfenster.h"
#include "worksheet/rechenblattfenster.h"
#include "../frischerzustand.h"

namespace {

// One key press and the object name of the action it must trigger.
struct Taste {
  const char* aktion;
  int taste;
  Qt::KeyboardModifiers mod;
};

// A window under test with its keys. It is described by a factory, so each window is created just
// before its turn and destroyed at the end of its loop pass.
struct Fenster {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> bauen;
  std::vector<Taste> tasten;
};

TEST(Standardtasten, ErreichenIhreMenuepunkte) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  ProtokollOberflaeche ui;
  FrischerZustand(ordner, ui);
  // The complex sheet borrows the real sheet's settings window.
  TForm1rechenblatt einstellungsquelle;
  const Qt::KeyboardModifiers strg = Qt::ControlModifier, ohne = Qt::NoModifier;
  const Fenster faelle[] = {
      {"reelles Blatt",
       [] { return std::make_unique<TForm1rechenblatt>(); },
       {{"Oeffnen1", Qt::Key_O, strg},
        {"Speichern1", Qt::Key_S, strg},
        {"Erlaeuterung1", Qt::Key_F1, ohne},
        {"Groesser1", Qt::Key_Plus, strg},
        {"Kleiner1", Qt::Key_Minus, strg},
        {"Werteberechnen1", Qt::Key_Return, strg}}},
      {"komplexes Blatt",
       [&] { return std::make_unique<TForm1rechenblatt2>(einstellungsquelle.Form2); },
       {{"Oeffnen1", Qt::Key_O, strg}, {"Speichern1", Qt::Key_S, strg}, {"Hinweis1", Qt::Key_F1, ohne}}},
      {"genaues Blatt",
       [] { return std::make_unique<TFormRechenblatt>(); },
       {{"Einlesen1", Qt::Key_O, strg}, {"Speichern1", Qt::Key_S, strg}, {"Hilfe1", Qt::Key_F1, ohne}}},
      {"Rechner", [] { return std::make_unique<TFRechne>(); }, {{"Hinweis1", Qt::Key_F1, ohne}}},
  };
  for (const Fenster& f : faelle) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<QWidget> w = f.bauen();
    w->show();
    w->activateWindow();
    // Shortcuts work only in the active window, so keys sent earlier would be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const Taste& t : f.tasten) {
      SCOPED_TRACE(t.aktion);
      auto* a = w->findChild<QAction*>(QLatin1String(t.aktion));
      ASSERT_NE(a, nullptr);
      // Only whether the key arrives is asked here; the actions themselves open dialogs.
      QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
      // Created after the disconnect, which would otherwise cut the spy's own connection too and
      // leave the count at 0.
      QSignalSpy ausgeloest(a, &QAction::triggered);
      // The key goes to the widget that has the focus, as in real use, so an editor that swallows
      // it for itself makes the test fail. The window is the target only when nothing has the
      // focus.
      QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
      QTest::keyClick(ziel, static_cast<Qt::Key>(t.taste), t.mod);
      // Exactly one: a shortcut assigned twice in a window is ambiguous to Qt and triggers neither
      // action, which gives 0.
      EXPECT_EQ(ausgeloest.count(), 1);
    }
    w->hide();
  }
  BlattZustandZuruecksetzen();
  // The recording surface is a local of this test, so the global pointer is cleared before it goes
  // away.
  OberflaecheSetzen(nullptr);
  qunsetenv("QUORBEL_ZUSTAND");
}

}  // namespace
