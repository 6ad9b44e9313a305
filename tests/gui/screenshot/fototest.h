#pragma once
// Shared fixture of the screenshot window tests: the four windows, scripted dialogs, a
// patterned window whose every pixel tells where it sits.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "screenshot/bildschirmfoto.h"
#include "../frischerzustand.h"

struct FotoOberflaeche : ProtokollOberflaeche {
  std::vector<std::string> meldungen;  // raw texts of the plain message boxes
  std::string antwort = "100";
  bool eingabeOk = true;
  std::string titel, frage, vorgabe;
  int eingaben = 0;

  void Meldung(const std::string& text) override {
    meldungen.push_back(text);
    ProtokollOberflaeche::Meldung(text);
  }
  bool Eingabe(const std::string& t, const std::string& f, const std::string&, std::string& wert) override {
    ++eingaben;
    titel = t;
    frage = f;
    vorgabe = wert;
    if (eingabeOk) wert = antwort;
    return eingabeOk;
  }
  bool Gemeldet(const std::string& text) const {
    for (const std::string& m : meldungen)
      if (m == text) return true;
    return false;
  }
};

// Pixel (x, y) has a colour no other pixel of the first 241 x 241 block shares.
inline QImage Muster(int breite, int hoehe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) bild.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 13) % 256));
  return bild;
}

class Farbfeld : public QWidget {
public:
  explicit Farbfeld(const QRect& ort) : muster(Muster(ort.width(), ort.height())) {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(ort);
  }
  QImage muster;

protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, muster); }
};

class FotoTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui, QStringLiteral("zustand"));
    foto = std::make_unique<Bildschirmfoto>();
  }
  void TearDown() override {
    feld.reset();
    foto.reset();
    OberflaecheSetzen(nullptr);
    qunsetenv("QUORBEL_ZUSTAND");
  }

  void FeldZeigen(const QRect& ort) {
    feld = std::make_unique<Farbfeld>(ort);
    feld->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(feld.get()));
  }
  // Puts the top-left corner of "Links oben" and the bottom-right corner of "rechts unten".
  void Markieren(QPoint linksOben, QPoint rechtsUnten) {
    foto->Form_ba2.move(linksOben);
    const QSize g = foto->Form_ba3.frameGeometry().size();
    foto->Form_ba3.move(rechtsUnten - QPoint(g.width(), g.height()));
  }
  // "Vorschau" and the wait until the picture is taken; the result of the capture.
  bool Aufnehmen() {
    QSignalSpy fertig(&foto->Form_ba1, &TForm_ba1::Aufgenommen);
    foto->Form_ba1.BVorschauClick();
    if (!fertig.wait(10000)) {
      ADD_FAILURE() << "keine Aufnahme";
      return false;
    }
    return fertig.takeFirst().at(0).toBool();
  }
  QImage Gezeigt() const { return foto->Form_ba4.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

  QTemporaryDir ordner;
  FotoOberflaeche ui;
  std::unique_ptr<Bildschirmfoto> foto;
  std::unique_ptr<Farbfeld> feld;
};
