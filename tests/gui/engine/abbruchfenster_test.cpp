/*
 * Drives the cancel window of the prime calculation, first alone and then during a running
 * calculation. The window's functions work on one shared instance, and the cancel request travels
 * as a flag in the global prime state, so tests that touch this state reset it before and after.
 * In the last test the calculation calls back into the test's surface, which runs the event loop
 * and clicks the button from there.
 */
#include "engine/abbruchfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "engine/oberflaeche.h"
#include "engine/primzahlen.h"

namespace {
// Answers the next modal question box with the given button.
void BeantworteFrage(QMessageBox::StandardButton antwort, QString* frage) {
  // A modal box blocks the click that opens it, so the answer must be queued beforehand; the timer
  // fires inside the box's own event loop. Only the pointer is copied, so the target string must
  // outlive that click.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *frage = box->text() + " [" + box->button(QMessageBox::Yes)->text() + "|" + box->button(QMessageBox::No)->text() + "]";
    box->button(antwort)->click();
  });
}

// The Qt side as the calculator's Oberflaeche forwards to it.
struct FensterOberflaeche : ProtokollOberflaeche {
  QWidget* rechner;
  int refreshes = 0;
  void AbbruchfensterZeigen(bool zeigen) override { TFormabbrechen::Zeigen(zeigen, rechner); }
  void AbbruchfensterText(const std::string& text) override { TFormabbrechen::Text(text); }
  void Nachrichten() override {
    QCoreApplication::processEvents();
    // The user presses "Abbrechen" during the second refresh and confirms.
    if (++refreshes == 2) {
      QString frage;
      BeantworteFrage(QMessageBox::Yes, &frage);
      TFormabbrechen::Offen()->babbrechen->click();
    }
  }
};

TEST(Abbruchfenster, AufbauUndText) {
  QWidget rechner;
  rechner.show();
  TFormabbrechen::Zeigen(true, &rechner);
  TFormabbrechen* f = TFormabbrechen::Offen();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(rechner.isEnabled());
  EXPECT_EQ(f->windowTitle(), "Primzahlahlen werden berechnet");
  EXPECT_EQ(f->size(), QSize(250, 100));
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f->labbrechen->text(), "Bitte etwas Geduld!");
  EXPECT_EQ(f->babbrechen->text(), "Abbrechen");
  EXPECT_EQ(2 * f->babbrechen->x() + f->babbrechen->width(), 250);  // centred
  TFormabbrechen::Text("12345");
  EXPECT_EQ(f->labbrechen->text(), "12345");
  TFormabbrechen::Zeigen(false, &rechner);
  EXPECT_EQ(TFormabbrechen::Offen(), nullptr);
  EXPECT_TRUE(rechner.isEnabled());
  // Runs after the window is gone, when Offen() already returns null.
  TFormabbrechen::Text("ohne Fenster");  // nothing to update, no crash
}

TEST(Abbruchfenster, FrageSetztFlagNurBeiJa) {
  PrimZustandZuruecksetzen();
  TFormabbrechen f;
  QString frage;
  BeantworteFrage(QMessageBox::No, &frage);
  f.babbrechen->click();
  EXPECT_EQ(frage, "Wollen Sie wirklich abbrechen? [Ja|Nein]");
  EXPECT_FALSE(primZustand().AbbruchAngefordert);
  BeantworteFrage(QMessageBox::Yes, &frage);
  f.babbrechen->click();
  EXPECT_TRUE(primZustand().AbbruchAngefordert);
  PrimZustandZuruecksetzen();
}

TEST(Abbruchfenster, LangeRechnungAbbrechen) {
  PrimZustandZuruecksetzen();
  // Zero for both limits keeps the test independent of how fast the machine calculates.
  primZustand().AbbruchfensterNachSekunden = 0;
  primZustand().AbbruchfensterTakt = 0;
  QWidget rechner;
  rechner.show();
  FensterOberflaeche ui;
  ui.rechner = &rechner;
  OberflaecheSetzen(&ui);
  // A cancelled count returns 0, although more than one prime had been found by then.
  EXPECT_EQ(PrZ(5000000), 0);
  EXPECT_EQ(ui.refreshes, 2);
  EXPECT_EQ(TFormabbrechen::Offen(), nullptr);
  EXPECT_TRUE(rechner.isEnabled());
  EXPECT_GT(primZustand().Primanzahl(), 1);
  // The surface is a local object, so it is deregistered before it goes out of scope.
  OberflaecheSetzen(nullptr);
  PrimZustandZuruecksetzen();
}
}  // namespace
