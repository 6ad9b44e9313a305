// Closing a modal sheet must hand the program back: the start window and the calculator react at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "../frischerzustand.h"
#include "calculator/rechnerfenster.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "precision/rechenblattfenster.h"
#include "shell/startfenster.h"
#include "worksheet/auswahlfenster.h"
#include "worksheet/blattzustand.h"
#include "worksheet/komplexblattfenster.h"
#include "worksheet/rechenblattfenster.h"

namespace {

// A click delivered through the platform window, as a real one is: a modal block swallows it
// (QTest's widget overload hands the event straight to the widget and bypasses the block).
void Klick(QWidget* w) {
  QWidget* fenster = w->window();
  ASSERT_NE(fenster->windowHandle(), nullptr);
  const QPoint mitte = w->mapTo(fenster, w->rect().center());
  QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier, mitte);
}

// The windows wired as the program wires them, without the ones these tests do not touch.
class BlattSchliessen : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;
  std::unique_ptr<TFormStart> start;
  std::unique_ptr<TFRechne> rechner;
  std::unique_ptr<TFormRechenblatt> genau;
  std::unique_ptr<TForm1rechenblatt> reell;
  std::unique_ptr<TForm1rechenblatt2> komplex;
  std::unique_ptr<TForm8rechenblattauswahl> auswahl;

  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    start = std::make_unique<TFormStart>();
    rechner = std::make_unique<TFRechne>();
    genau = std::make_unique<TFormRechenblatt>();
    reell = std::make_unique<TForm1rechenblatt>();
    komplex = std::make_unique<TForm1rechenblatt2>(reell->Form2);
    auswahl = std::make_unique<TForm8rechenblattauswahl>();
    reell->Tonaus1->setChecked(true);
    komplex->TonAus1->setChecked(true);

    TFormStart* s = start.get();
    QObject::connect(rechner.get(), &TFRechne::Geschlossen, s, &QWidget::show);
    start->ModulAktivieren(start->Button3, [this] { rechner->UntenRechtsZeigen(); });
    QObject::connect(genau.get(), &TFormRechenblatt::Geschlossen, s, &QWidget::show);
    QObject::connect(reell.get(), &TForm1rechenblatt::Geschlossen, s, &QWidget::show);
    QObject::connect(komplex.get(), &TForm1rechenblatt2::Geschlossen, s, &QWidget::show);
    QObject::connect(auswahl.get(), &TForm8rechenblattauswahl::Abgebrochen, s, &QWidget::show);
    auswahl->ReellOeffnen = [this] { reell->AusAuswahlZeigen(); };
    auswahl->KomplexOeffnen = [this] { komplex->Oeffnen(); };
    auswahl->GenauOeffnen = [this] { genau->OeffnenGenau(); };
    auswahl->ModOeffnen = [this] { genau->OeffnenModulo(); };
    start->ModulAktivieren(start->Button5, [this] { auswahl->open(); });
    start->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start.get()));
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    auswahl.reset();
    komplex.reset();
    reell.reset();
    genau.reset();
    rechner.reset();
    start.reset();
    BlattZustandZuruecksetzen();
    OberflaecheSetzen(nullptr);
  }

  // Start window "Rechenblatt", then the chooser's kind and "Rechenblatt zeigen".
  void BlattOeffnen(QRadioButton* art) {
    Klick(start->Button5);
    ASSERT_TRUE(auswahl->isVisible());
    art->setChecked(true);
    Klick(auswahl->BZeigen);
    QCoreApplication::processEvents();
  }

  // What the user sees after a sheet closed: nothing blocks, a click on "Rechnen" opens the calculator.
  void StartfensterReagiert() {
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    ASSERT_TRUE(start->isVisible());
    Klick(start->Button3);
    EXPECT_TRUE(rechner->isVisible());
    EXPECT_FALSE(start->isVisible());
  }
};

// The close box reaches a window through its QWindow, not through QWidget::close().
void Schliesskasten(QWidget* w) {
  ASSERT_NE(w->windowHandle(), nullptr);
  w->windowHandle()->close();
}

TEST_F(BlattSchliessen, ReellesBlattGibtDasProgrammFrei) {
  for (bool perMenue : {true, false}) {
    SCOPED_TRACE(perMenue ? "Zurück zum Auswahlmenü" : "Schließkasten");
    BlattOeffnen(auswahl->RBreell);
    ASSERT_TRUE(reell->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), reell.get());
    reell->RE1->setPlainText(QStringLiteral("a=5\na*2"));
    if (perMenue)
      reell->Zurueck1->trigger();
    else
      Schliesskasten(reell.get());
    EXPECT_FALSE(reell->isVisible());
    StartfensterReagiert();
    std::vector<std::string> x;
    ASSERT_TRUE(ZustandLesen('x', x));
    EXPECT_EQ(x, (std::vector<std::string>{"a=5", "a*2"}));
    rechner->close();
  }
}

TEST_F(BlattSchliessen, KomplexesBlattGibtDasProgrammFrei) {
  for (bool perMenue : {true, false}) {
    SCOPED_TRACE(perMenue ? "Zurück zum Auswahlmenü" : "Schließkasten");
    BlattOeffnen(auswahl->RBkomplex);
    ASSERT_TRUE(komplex->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), komplex.get());
    komplex->RE1->setPlainText(QStringLiteral("z=1+i"));
    if (perMenue)
      komplex->Zurueck1->trigger();
    else
      Schliesskasten(komplex.get());
    StartfensterReagiert();
    std::vector<std::string> y;
    ASSERT_TRUE(ZustandLesen('y', y));
    EXPECT_EQ(y, (std::vector<std::string>{"z=1+i"}));
    rechner->close();
  }
}

TEST_F(BlattSchliessen, GenauesBlattGibtDasProgrammFrei) {
  for (bool perKnopf : {true, false}) {
    SCOPED_TRACE(perKnopf ? "Schließen" : "Schließkasten");
    BlattOeffnen(auswahl->RBgenau);
    ASSERT_TRUE(genau->isVisible());
    if (perKnopf)
      Klick(genau->Button8);
    else
      Schliesskasten(genau.get());
    StartfensterReagiert();
    rechner->close();
  }
}

// The history must not depend on a clean program end: a hang or a kill would lose it.
TEST_F(BlattSchliessen, RechnerVerlaufUeberstehtKeinSauberesEnde) {
  Klick(start->Button3);
  ASSERT_TRUE(rechner->isVisible());
  rechner->EEing->setText(QStringLiteral("6*7"));
  rechner->BRechneClick();
  std::vector<std::string> v;
  ASSERT_TRUE(ZustandLesen('v', v));
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v.front(), "6*7 = 42");
  rechner->MParameter->setPlainText(QStringLiteral("x=3"));
  rechner->close();
  std::vector<std::string> p;
  ASSERT_TRUE(ZustandLesen('2', p));
  EXPECT_EQ(p, (std::vector<std::string>{"x=3"}));
}

}  // namespace
