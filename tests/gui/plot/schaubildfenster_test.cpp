#include "plot/schaubildfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <ctime>

#include "plot/listenfenster.h"
#include "plotfenster.h"
#include "shell/bildschirmplatz.h"
#include "shell/fehlerfenster.h"
#include "shell/qtext.h"

namespace {

class GraphfensterTest : public PlotFensterTest {
protected:
  void Gezeichnet(const char* term) {
    form1->Oeffnen();
    form1->ETerm->setText(QString::fromLatin1(term));
    form1->Schaubild1->trigger();  // from the menu: the input window stays hidden
    ASSERT_TRUE(form2->isVisible());
    ASSERT_FALSE(form1->isVisible());
  }
  void Klick(QPoint p) { QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, p); }
};

TEST_F(GraphfensterTest, RahmenlosImFreienBereichMitBild) {
  Gezeichnet("x^2");
  const QRect frei = FreierBereich(form2.get());
  EXPECT_TRUE(form2->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form2->windowTitle(), QStringLiteral("Schaubild"));
  // The whole window, its "X" included, lies on the screen; panning shows the rest.
  EXPECT_EQ(form2->geometry(), frei);
  EXPECT_EQ(form2->Rahmen(), frei.size());
  EXPECT_EQ(form2->BFom2sb_x->geometry().topRight(), QPoint(form2->width() - 1, 0));
  const QImage& bild = form2->Bild();
  EXPECT_EQ(bild.size() / bild.devicePixelRatio(), form2->size());
  // Black background, white curve: the vertex of x^2 lies at the frame centre.
  const qreal r = bild.devicePixelRatio();
  EXPECT_EQ(bild.pixelColor(QPoint(5, 5) * r), QColor(Qt::black));
  const QPoint scheitel(frei.width() / 2, frei.height() / 2);
  int weiss = 0;
  for (int dy = -2; dy <= 2; ++dy) weiss += bild.pixelColor((scheitel + QPoint(0, dy)) * r) == QColor(Qt::white);
  EXPECT_GT(weiss, 0);
}

TEST_F(GraphfensterTest, KlickSchaltetZiehenVerschiebtDieAnsicht) {
  form2->BildschirmVorgeben(QRect(0, 0, 1600, 1200));  // 100 pixels per cm
  form1->ELEy->setText(QStringLiteral("1/2"));
  Gezeichnet("x^2");
  Klick(QPoint(100, 100));
  EXPECT_TRUE(form1->isVisible());
  Klick(QPoint(100, 100));
  EXPECT_FALSE(form1->isVisible());

  struct Fall {
    QPoint weg;
    bool zieht;
    const char *x0, *y0;
  };
  // 3 pixels are a trembling click, 4 are a drag; the picture follows the mouse.
  const Fall faelle[] = {{{2, 1}, false, "0", "0"}, {{4, 0}, true, "-0,04", "0"}, {{100, -50}, true, "-1,04", "-1"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.weg.x());
    const bool vorher = form1->isVisible();
    const QPoint lage = form2->pos();
    QTest::mousePress(form2->Image1, Qt::LeftButton, {}, QPoint(200, 200));
    // In two moves: each move pans by its own part of the way.
    QTest::mouseMove(form2->Image1, QPoint(200, 200) + f.weg / 2);
    QTest::mouseMove(form2->Image1, QPoint(200, 200) + f.weg);
    QTest::mouseRelease(form2->Image1, Qt::LeftButton, {}, QPoint(200, 200) + f.weg);
    EXPECT_EQ(form2->pos(), lage);  // the window itself stays
    EXPECT_EQ(form1->isVisible(), f.zieht ? vorher : !vorher);
    EXPECT_EQ(form1->Ex0->text(), QString::fromLatin1(f.x0));
    EXPECT_EQ(form1->Ey0->text(), QString::fromLatin1(f.y0));
  }
}

TEST_F(GraphfensterTest, EscUndXHolenDasEingabefenster) {
  Gezeichnet("x^2");
  QTest::keyClick(form2.get(), Qt::Key_Escape);
  EXPECT_TRUE(form1->isVisible());

  form1->hide();
  form1->move(300, 200);
  form2->BFom2sb_x->click();
  EXPECT_TRUE(form1->isVisible());
  EXPECT_EQ(form1->pos(), QPoint(0, 0));
  form1->hide();
  form2->BFom2sb_x->click();
  // The hint comes the first time only.
  EXPECT_EQ(ui.Anzahl("Hinweis: Das Men\xFC wird mit \"KLick auf beliebige Stelle des Schaubildes\" an der alten "
                      "Stelle eingeblendet."),
            1);
  EXPECT_EQ(ui.Anzahl("Hinweis: "), 1);
}

TEST_F(GraphfensterTest, RechtsklickUndEnterHaengenDieTextzeileAn) {
  form2->BildschirmVorgeben(QRect(0, 0, 800, 600));
  form1->ELEx->setText(QStringLiteral("2"));
  form1->ELEy->setText(QStringLiteral("1/2"));
  form1->Ex0->setText(QStringLiteral("1"));
  form1->Listenfenster()->ZeilenSetzen({"x^3"});
  Gezeichnet("x^2");
  // 300 px of 800 is 6 cm, minus 8 cm from the centre and the shifted origin (+2 cm): x = 0;
  // 240 px of 600 is 4,8 cm below the top: y = 1,2 cm = 2,4 units of 1/2 cm.
  QTest::mouseClick(form2->Image1, Qt::RightButton, {}, QPoint(300, 240));
  ASSERT_TRUE(form2->Edit1->isVisible());
  EXPECT_EQ(form2->Edit1->pos(), QPoint(300, 240));
  EXPECT_EQ(form2->Edit1->text(), QStringLiteral("f(x) = x^2"));
  form2->Edit1->setText(QStringLiteral("Höhe"));
  QTest::keyClick(form2->Edit1, Qt::Key_Return);
  EXPECT_FALSE(form2->Edit1->isVisible());
  EXPECT_EQ(form1->Eingabe().Liste, (std::vector<std::string>{"x^3", "Text  0  2,4  12 |H\xF6he"}));
  EXPECT_FALSE(form1->isVisible());

  // A point off the whole centimetres gets two decimals.
  QTest::mouseClick(form2->Image1, Qt::RightButton, {}, QPoint(333, 0));
  QTest::keyClick(form2->Edit1, Qt::Key_Return);
  EXPECT_EQ(form1->Eingabe().Liste.back(), "Text  0,33  12  12 |f(x) = x^2");
}

TEST_F(GraphfensterTest, AndereModuleBekommenIhreEigenenHaken) {
  Gezeichnet("x^2");
  int klicks = 0, escs = 0;
  TForm2sb::Modul modul;
  modul.klick = [&] { ++klicks; };
  modul.esc = [&] { ++escs; };
  form2->ModulSetzen('3', modul);
  form2->PopupMenu1->addAction(QStringLiteral("Bidschirmausschnitt speichern"));
  Modulkennung() = '3';
  Klick(QPoint(50, 50));
  QTest::keyClick(form2.get(), Qt::Key_Escape);
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(escs, 1);
  EXPECT_FALSE(form1->isVisible());
  // Without a right-button hook the pop-up opens, and no text edit appears.
  QTest::mouseClick(form2->Image1, Qt::RightButton, {}, QPoint(60, 60));
  EXPECT_TRUE(form2->PopupMenu1->isVisible());
  EXPECT_FALSE(form2->Edit1->isVisible());
  form2->PopupMenu1->hide();
  // A module without hooks: nothing happens and nothing breaks.
  Modulkennung() = 'l';
  Klick(QPoint(50, 50));
  EXPECT_FALSE(form1->isVisible());
}

TEST_F(GraphfensterTest, EnterBisGezeichnetBeiFullHd) {
  form2->BildschirmVorgeben(QRect(0, 0, 1920, 1080));
  form1->Beispiele[12]->trigger();  // "Beispiel mit Parameter"
  ASSERT_TRUE(form1->CBAlle->isChecked());
  ui.Protokoll.clear();
  // The processor time of this thread is what the program spends; other work on a shared
  // machine stretches the wall clock, not this. The best of a few runs, both reported.
  qint64 besteCpu = 1'000'000, besteUhr = 1'000'000;
  for (int lauf = 0; lauf < 5; ++lauf) {
    form1->show();
    QElapsedTimer uhr;
    const qint64 cpuVorher = ThreadCpuMs();
    uhr.start();
    QTest::keyClick(form1->ETerm, Qt::Key_Return);
    form2->Image1->repaint();
    besteUhr = std::min(besteUhr, uhr.elapsed());
    besteCpu = std::min(besteCpu, ThreadCpuMs() - cpuVorher);
  }
  EXPECT_EQ(form2->Bild().width() / form2->Bild().devicePixelRatio(), 1920);
  EXPECT_TRUE(ui.Protokoll.empty());
  std::printf("Enter bis gezeichnet (Beispiel mit Parameter, 1920x1080): %lld ms Rechenzeit, %lld ms Uhrzeit\n",
              static_cast<long long>(besteCpu), static_cast<long long>(besteUhr));
  EXPECT_LE(besteCpu, 50);
}

TEST_F(GraphfensterTest, LangsamerTermStopptAusDemFehlerfenster) {
  TForm6 fehlerfenster;
  // The error window of the program: its "Abbrechen" raises the flag the renderer polls.
  struct Anzeige : PlotOberflaeche {
    TForm6* fenster = nullptr;
    void FehlerAnzeigen(const std::string& text, long anzahl) override {
      PlotOberflaeche::FehlerAnzeigen(text, anzahl);
      fenster->FehlerZeigen(ZuQString(text), anzahl);
    }
  } anzeige;
  anzeige.fenster = &fehlerfenster;
  OberflaecheSetzen(&anzeige);
  QElapsedTimer uhr;
  qint64 geklicktBei = -1;
  int runden = 0;
  anzeige.beiNachrichten = [&] {
    if (++runden == 3 && fehlerfenster.isVisible()) {
      fehlerfenster.Button2->click();
      geklicktBei = uhr.elapsed();
    }
  };
  form1->Einstellungen.WerteProCm = 400;
  form1->Oeffnen();
  form1->ETerm->setText(QStringLiteral("BiS(100000+x)  n=1000000 p=1/2"));
  uhr.start();
  form1->Schaubild1->trigger();
  const qint64 ende = uhr.elapsed();
  ASSERT_GE(geklicktBei, 0) << "the error window never showed";
  std::printf("Abbrechen bis Stopp: %lld ms\n", static_cast<long long>(ende - geklicktBei));
  EXPECT_LE(ende - geklicktBei, 100);
  EXPECT_TRUE(anzeige.Enthaelt("Hinweis: Abbruch! Tipp:"));
  // The stopped line brings the input window back; the error window has gone.
  EXPECT_TRUE(form1->isVisible());
  EXPECT_FALSE(fehlerfenster.isVisible());
  OberflaecheSetzen(&ui);
}

}  // namespace

namespace {

// "Extras|Kurven farbig" and "Extras|Legende": off at first, each click redraws, and the checked
// state survives the window in its state file.
TEST_F(GraphfensterTest, KurvenFarbigUndLegendeBleibenErhalten) {
  EXPECT_FALSE(form1->KurvenFarbig1->isChecked());
  EXPECT_FALSE(form1->Legende1->isChecked());
  Gezeichnet("x^2");
  const QImage& bild = form2->Bild();
  const qreal r = bild.devicePixelRatio();
  const QSize schirm = form2->Rahmen();
  const QPoint scheitel(schirm.width() / 2, schirm.height() / 2);
  auto farbeAmScheitel = [&](const QColor& farbe) {
    for (int dy = -2; dy <= 2; ++dy)
      if (form2->Bild().pixelColor((scheitel + QPoint(0, dy)) * r) == farbe) return true;
    return false;
  };
  EXPECT_TRUE(farbeAmScheitel(QColor(Qt::white)));
  form1->KurvenFarbig1->trigger();
  EXPECT_TRUE(form1->Einstellungen.KurvenFarbig);
  EXPECT_TRUE(farbeAmScheitel(QColor(0x56, 0xB4, 0xE9)));  // the first palette colour on black
  const auto weissVorher = [&] {
    int n = 0;
    for (int x = schirm.width() * 3 / 5; x < schirm.width(); ++x)
      for (int y = 0; y < 40; ++y) n += form2->Bild().pixelColor(QPoint(x, y) * r) == QColor(Qt::white);
    return n;
  }();
  EXPECT_LT(weissVorher, 20);
  form1->Legende1->trigger();
  EXPECT_TRUE(form1->Einstellungen.Legende);
  // The legend box lies in the top right corner of the screen part, with the white border.
  auto weissOben = [&] {
    int n = 0;
    for (int x = schirm.width() * 3 / 5; x < schirm.width(); ++x)
      for (int y = 0; y < 40; ++y) n += form2->Bild().pixelColor(QPoint(x, y) * r) == QColor(Qt::white);
    return n;
  };
  EXPECT_GT(weissOben(), 100);

  Neu();
  EXPECT_TRUE(form1->KurvenFarbig1->isChecked());
  EXPECT_TRUE(form1->Legende1->isChecked());
  EXPECT_TRUE(form1->Einstellungen.KurvenFarbig);
  form1->KurvenFarbig1->trigger();
  form1->Legende1->trigger();
  Neu();
  EXPECT_FALSE(form1->KurvenFarbig1->isChecked());
  EXPECT_FALSE(form1->Legende1->isChecked());
}

}  // namespace
