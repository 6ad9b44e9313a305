/*
 * Checks the start window: its size and texts, the description shown for the control under the
 * mouse, and the way its buttons open modules. Hovering switches between two text areas, Memo1 for
 * the module buttons and RichEdit1 for the overview, info, help and close controls. Module buttons
 * begin disabled; ModulAktivieren enables one and attaches the callback that opens its module. A
 * click hides the window, sets the global Modulkennung for those modules that have one, and runs
 * the callback.
 */
#include "shell/startfenster.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <cmath>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include "calculator/rechner.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "shell/modulkennung.h"

namespace {

// Delivers an enter event straight to the widget, so no real pointer has to move and disabled
// buttons are reached as well. The point (2, 2) lies just inside the widget.
void MausDarueber(QWidget* w) {
  QEnterEvent ereignis(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
  QCoreApplication::sendEvent(w, &ereignis);
}

class StartfensterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The identifier is global, so a value left by an earlier test has to be wiped.
    Modulkennung() = ' ';
    fenster.show();
  }
  TFormStart fenster;
};

TEST_F(StartfensterTest, GeometrieUndTexte) {
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Start"));
  EXPECT_EQ(fenster.size(), QSize(812, 436));
  const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred up to the window frame, which move() includes.
  const QPointF abstand = QRectF(fenster.geometry()).center() - QRectF(bildschirm).center();
  EXPECT_LE(std::abs(abstand.x()), 5);
  EXPECT_LE(std::abs(abstand.y()), 5);

  EXPECT_EQ(fenster.LUebersicht->text(), QStringLiteral("Übersicht"));
  EXPECT_EQ(fenster.LInfo->text(), QStringLiteral("Info..."));
  EXPECT_EQ(fenster.LHilfe->text(), QStringLiteral("Hilfe"));

  // isHidden asks whether the widget itself was hidden, whatever the state of its parents.
  EXPECT_TRUE(fenster.RichEdit1->isHidden());
  EXPECT_FALSE(fenster.Memo1->isHidden());
  EXPECT_TRUE(fenster.Memo1->toPlainText().startsWith(
      QStringLiteral("Tipp: * Klicken Sie zuerst die \"Beispiele\" an!\n")))
      << fenster.Memo1->toPlainText().toStdString();
}

TEST_F(StartfensterTest, KnoepfeBisAufSchliessenGesperrt) {
  struct Fall {
    QPushButton* knopf;
    const char* text;
    bool frei;
  };
  // Only the close button starts enabled. The others wait for ModulAktivieren, which this test
  // never calls.
  const Fall faelle[] = {
      {fenster.Button2, "Schliessen", true},     {fenster.Button3, "Rechnen", false},
      {fenster.BSchaubild, "Schaubild", false},  {fenster.BLSG, "LGS", false},
      {fenster.BCardano, "Gleichungen", false},  {fenster.BGeometrie, "Geometrie", false},
      {fenster.Button4, "Kettenbrüche", false},  {fenster.BAlgebra, "Algebra", false},
      {fenster.B3D, "3D-Zeichnen", false},       {fenster.Button5, "Rechenblatt", false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(f.knopf->text(), QString::fromUtf8(f.text));
    EXPECT_EQ(f.knopf->isEnabled(), f.frei) << f.text;
    EXPECT_FALSE(f.knopf->isHidden()) << f.text;
  }
}

// Each control must switch to its own text area with its own content, also when disabled.
TEST_F(StartfensterTest, MausUeberZeigtDenPassendenText) {
  struct Fall {
    QWidget* steuerelement;
    bool reich;  // RichEdit1 instead of Memo1
    const char* enthaelt;
  };
  const Fall faelle[] = {
      {fenster.Button3, false, "2*8+4*(27-3/2)"},
      {fenster.Button3, false, "= 118"},
      {fenster.BSchaubild, false, "f(x)=a*x^2+b  a=1/4  b=-4"},
      {fenster.BLSG, false, "Gleichungssysteme"},
      {fenster.BCardano, false, "Cardano"},
      {fenster.BGeometrie, false, "Abstände"},
      {fenster.Button4, false, "355/113"},
      {fenster.BAlgebra, false, "x^2-x-6"},
      {fenster.B3D, false, "Großbuchstaben"},
      {fenster.Button5, false, "x1=(-b+q)/(2*a)"},
      {fenster.LUebersicht, true, "Kettenbrüche"},
      {fenster.LInfo, true, "Quorbel"},
      {fenster.Button2, true, "Version 0.1"},
      {fenster.LHilfe, true, "Rechnen"},
  };
  // Alternate with a control of the other kind so that every switch is exercised.
  for (const Fall& f : faelle) {
    // Puts the wrong text area in front first. For LUebersicht, which belongs to RichEdit1, that
    // is BLSG with Memo1; a control that ignored the mouse would then leave Memo1 showing and
    // fail.
    MausDarueber(f.reich ? static_cast<QWidget*>(fenster.BLSG) : fenster.LHilfe);
    MausDarueber(f.steuerelement);
    const QString erwartet = QString::fromUtf8(f.enthaelt);
    EXPECT_EQ(fenster.RichEdit1->isHidden(), !f.reich) << f.enthaelt;
    QTextEdit* sichtbar = f.reich ? fenster.RichEdit1 : fenster.Memo1;
    EXPECT_TRUE(sichtbar->toPlainText().contains(erwartet))
        << f.enthaelt << " fehlt in:\n" << sichtbar->toPlainText().toStdString();
  }
}

// The calculator's description shows what the calculator really prints for its examples.
TEST_F(StartfensterTest, RechnenTextStimmtMitDemRechner) {
  MausDarueber(fenster.Button3);
  const QString text = fenster.Memo1->toPlainText();
  ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  TermZustandZuruecksetzen();
  // The description is written with decimal commas, as in 2,5, so the calculator has to print them
  // too.
  DezimalzeichenSetzen(',');
  struct Fall {
    const char* term;
    // The calculator command to run on the term; null stands for the plain calculation.
    void (Rechner::*aktion)();
    const char* vor;  // what the text writes before the result
  };
  const Fall faelle[] = {
      {"5/2", nullptr, "= 2,5          = "},
      {"1/3+1/4", nullptr, "= 0,583 333... = "},
      {"sqrt(12)", &Rechner::AlsWurzel, "Als Wurzel: "},
      {"sin(45°)", &Rechner::AlsWurzel, "Als Wurzel: "},
      {"360", &Rechner::Pfz, "PFZ: "},
  };
  for (const Fall& f : faelle) {
    Rechner r;
    // The calculator works on Windows-1252 text, which matters for the ° in sin(45°); its result
    // is converted back below.
    r.Eingabe = Utf8ZuCp1252(f.term);
    if (f.aktion)
      (r.*f.aktion)();
    else
      r.Rechnen();
    // The closing line break ties the result to the end of its line, so a description that goes on
    // after the printed result does not match.
    const QString zeile = QString::fromUtf8(f.vor) + QString::fromStdString(Cp1252ZuUtf8(r.Bruch)) + "\n";
    EXPECT_TRUE(text.contains(zeile)) << zeile.toStdString() << " fehlt in:\n" << text.toStdString();
  }
  // The number in the text is checked against the trimming itself: 40 entries go in, and however
  // many remain must be the number the description names.
  std::vector<std::string> verlauf(40, "1");
  VerlaufKuerzen(verlauf);
  EXPECT_TRUE(text.contains(QStringLiteral("letzten %1 Rechnungen").arg(verlauf.size())));
  OberflaecheSetzen(nullptr);
}

TEST_F(StartfensterTest, UebersichtIstTabelleAllerModule) {
  MausDarueber(fenster.LUebersicht);
  const QString html = fenster.RichEdit1->toHtml();
  EXPECT_TRUE(html.contains(QStringLiteral("<table")));
  for (QPushButton* k : {fenster.Button3, fenster.BSchaubild, fenster.BLSG, fenster.BCardano, fenster.BGeometrie,
                         fenster.Button4, fenster.BAlgebra, fenster.B3D, fenster.Button5})
    EXPECT_TRUE(fenster.RichEdit1->toPlainText().contains(k->text())) << k->text().toStdString();
}

// The key goes to the text area, not to the window, so it also has to get through when the child
// has the focus.
TEST_F(StartfensterTest, JedeTasteMaximiert) {
  ASSERT_FALSE(fenster.isMaximized());
  QTest::keyClick(fenster.Memo1, Qt::Key_A);
  EXPECT_TRUE(fenster.isMaximized());
}

TEST_F(StartfensterTest, SchliessenBeendet) {
  QSignalSpy geschlossen(&fenster, &TFormStart::Geschlossen);
  QTest::mouseClick(fenster.Button2, Qt::LeftButton);
  EXPECT_EQ(geschlossen.count(), 1);
  EXPECT_FALSE(fenster.isVisible());
}

TEST_F(StartfensterTest, AktiviertesModulSetztKennungUndVersteckt) {
  struct Fall {
    QPushButton* knopf;
    char kennung;  // ' ': the button leaves Modulkennung alone
  };
  const Fall faelle[] = {
      {fenster.Button3, ' '}, {fenster.BSchaubild, 's'}, {fenster.BLSG, 'l'}, {fenster.BCardano, 'q'},
      {fenster.BGeometrie, 'g'}, {fenster.Button4, 'k'}, {fenster.BAlgebra, 'a'}, {fenster.B3D, '3'},
      {fenster.Button5, ' '},
  };
  for (const Fall& f : faelle) {
    int geoeffnet = 0;
    // Starts as true, so a callback that never runs fails the check below as well.
    bool startSichtbarBeimOeffnen = true;
    // The callback holds references to locals of this pass, so its button may be clicked only
    // within the same pass.
    fenster.ModulAktivieren(f.knopf, [&] {
      ++geoeffnet;
      startSichtbarBeimOeffnen = fenster.isVisible();
    });
    EXPECT_TRUE(f.knopf->isEnabled());
    // Without this reset the value of the previous pass would remain: after B3D it is '3', and
    // Button5, which must leave the blank alone, would fail.
    Modulkennung() = ' ';
    // The click of the previous pass hid the window.
    fenster.show();
    QTest::mouseClick(f.knopf, Qt::LeftButton);
    EXPECT_EQ(geoeffnet, 1) << f.knopf->text().toStdString();
    EXPECT_EQ(Modulkennung(), f.kennung) << f.knopf->text().toStdString();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_FALSE(startSichtbarBeimOeffnen) << "the start window hides before the module opens";
  }
}

}  // namespace
