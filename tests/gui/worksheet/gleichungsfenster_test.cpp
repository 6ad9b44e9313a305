// The equation solver window from both sheets and from the examples, driven offscreen.
#include "worksheet/gleichungsfenster.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "../fensterstapel.h"
#include "blattfenster.h"
#include "shell/qtext.h"
#include "worksheet/beispielfenster.h"
#include "worksheet/komplexblattfenster.h"

namespace {

using Zeilen = std::vector<std::string>;

// Runs `schritt` on the modal solver once its exec() is running, then closes it.
void ImLoeser(std::function<void(TForm3rechenblatt*)> schritt) {
  // Must be called before the action that opens the solver, because that action returns only when
  // exec() has ended. A fatal assertion inside `schritt` leaves just that lambda, so the solver is
  // still closed and the test cannot hang.
  ImDialog<TForm3rechenblatt>([schritt = std::move(schritt)](TForm3rechenblatt* d) {
    schritt(d);
    d->BSchliessen->click();
  });
}

// Compares whole lines: "x1=2" is not found in a line "x1=2,5" or "x1=2   (Minimum)".
bool Enthaelt(const Zeilen& z, const std::string& zeile) { return std::find(z.begin(), z.end(), zeile) != z.end(); }

// Pixels of the image in one colour.
int Anzahl(const QImage& bild, QRgb farbe) {
  // The mask drops the alpha byte: qRgb(0, 0, 255) is 0xFF0000FF, and only 0x0000FF is compared.
  int n = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) n += (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
  return n;
}

class Gleichungsfenster : public BlattFensterTest<ProtokollOberflaeche> {};

TEST_F(Gleichungsfenster, RealesBlattBekommtDieLoesungenUndRechnetSieNach) {
  EXPECT_TRUE(w->Gleichung1->isEnabled());
  w->RE1->setPlainText(QStringLiteral("a=5"));
  QString memo, eingabe;
  ImLoeser([&](TForm3rechenblatt* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Berechnung der Lösungen einer Gleichung"));
    EXPECT_EQ(d->ES->text(), QStringLiteral("0,1"));
    // With a=5 from the sheet this is x^2-5x+6, which has the roots 2 and 3 and its lowest point
    // at 2,5 with 6,25-12,5+6 = -0,25. The memo and the sheet lines below follow from these
    // numbers.
    d->EGl->setText(QStringLiteral("x^2-a*x+6"));
    // click() returns only when the run is over, so the memo and the completed equation can be
    // read at once.
    d->BBerechnen->click();
    memo = d->Memo1->toPlainText();
    eingabe = d->EGl->text();
    EXPECT_FALSE(d->BStop->isVisible());
  });
  w->Gleichung1->trigger();
  EXPECT_EQ(eingabe, QStringLiteral("x^2-a*x+6 = 0"));
  EXPECT_EQ(memo, QStringLiteral("  Min. -0,25 bei 2,5\n2 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!"));
  EXPECT_EQ(w->Zeilen(w->RE1), (Zeilen{"a=5", "  x^2-a*x+6 = 0 hat die Lösungen:"_cp, "x1=2", "x2=3"}));
  // The heading written by the solver starts with two blanks and so counts as a comment; the
  // solution lines compute like typed ones.
  w->Berechnen(true);
  EXPECT_TRUE(Enthaelt(w->Zeilen(w->RE2), "x1=2"));
  EXPECT_TRUE(Enthaelt(w->Zeilen(w->RE2), "x2=3"));
}

TEST_F(Gleichungsfenster, KomplexesBlattSchreibtInDenGenauigkeitsbericht) {
  auto k = std::make_unique<TForm1rechenblatt2>(w->Form2);
  EXPECT_TRUE(k->Gleichung1->isEnabled());
  // A variable of an earlier real sheet must not reach the equation.
  BlattVariableSetzen("a", 100);
  ImLoeser([](TForm3rechenblatt* d) {
    d->EGl->setText(QStringLiteral("x^2-2"));
    d->BBerechnen->click();
  });
  k->Gleichung1->trigger();
  EXPECT_EQ(ui.Protokoll.front(), "Hinweis: Rechnung nur im Reellen und ohne Variablen");
  Real a = 0;
  EXPECT_FALSE(BlattVariableSuchen("a", a));
  // The closed-form search reports its own accuracy lines before; the solution lines end the report.
  const Zeilen& bericht = blattZustand().Genauigkeitsbericht;
  ASSERT_GE(bericht.size(), 3u);
  // Only the last three lines are compared. The size check above has to be fatal, because end() -
  // 3 on a shorter report would be undefined.
  EXPECT_EQ(Zeilen(bericht.end() - 3, bericht.end()),
            (Zeilen{"  x^2-2 = 0 hat die Lösungen:"_cp, "x1=-sqrt(2)", "x2=sqrt(2)"}));
  EXPECT_TRUE(k->RE1->toPlainText().isEmpty()) << "the complex sheet keeps its input";
}

TEST_F(Gleichungsfenster, StopBeendetDenLaufOhneAusgabe) {
  TForm3rechenblatt* d = w->Form3;
  int angehaengt = 0;
  // Takes the place of the sheet as receiver of the solution lines, so a stopped run that still
  // delivered some would be counted.
  d->ZeilenAnhaengen = [&](const Zeilen&) { ++angehaengt; };
  // Shown without exec(), so the test itself can click the buttons and no modal loop has to be
  // left.
  d->show();
  d->EGl->setText(QStringLiteral("sin(x)=0,5"));
  d->ES->setText(QStringLiteral("0,00005"));
  bool gesperrt = false, stopSichtbar = false;
  // The timer fires inside the click() below, while the run handles events. The button states are
  // therefore stored here and checked afterwards. The run has to last longer than 20 ms, or the
  // flags would not show a running state.
  QTimer::singleShot(20, [&] {
    gesperrt = !d->BBerechnen->isEnabled() && !d->BSchliessen->isEnabled() && !d->BSchaubild->isEnabled() &&
               !d->BBeispiele[0]->isEnabled();
    stopSichtbar = d->BStop->isVisible();
    d->BStop->click();
  });
  d->BBerechnen->click();
  EXPECT_TRUE(gesperrt);
  EXPECT_TRUE(stopSichtbar);
  EXPECT_EQ(d->Memo1->toPlainText(), QStringLiteral("Berechnung abgebrochen!"));
  EXPECT_EQ(angehaengt, 0);
  EXPECT_FALSE(d->BStop->isVisible());
  EXPECT_TRUE(d->BBerechnen->isEnabled());
  d->close();
}

TEST_F(Gleichungsfenster, Beispiel4ZeichnetUndSchreibtInsBlatt) {
  TForm3rechenblatt* d = w->Form3;
  ImLoeser([&](TForm3rechenblatt* f) {
    // This one click fills the fields, draws the picture and computes, so everything can be
    // checked straight after it.
    f->BBeispiele[3]->click();
    EXPECT_EQ(f->ES->text(), QStringLiteral("0,01"));
    EXPECT_EQ(f->EMin->text(), QStringLiteral("-2"));
    EXPECT_TRUE(f->Form4->isVisible());
    EXPECT_EQ(f->Form4->windowTitle(), QStringLiteral("Schaubild"));
    const QImage& bild = f->Form4->Bild;
    ASSERT_FALSE(bild.isNull());
    // A curve across the picture colours roughly one pixel or more per column, so half the width
    // is a loose lower bound that does not depend on the exact drawing.
    EXPECT_GT(Anzahl(bild, qRgb(0, 0, 255)), bild.width() / 2) << "left side in blue";
    EXPECT_EQ(Anzahl(bild, qRgb(255, 0, 0)), 0) << "right side 0 is not drawn";
    EXPECT_GT(Anzahl(bild, qRgb(0, 0, 0)), bild.width()) << "axes";
    // Saves a picture of the solver for viewing by hand, only when the variable names a target
    // file.
    if (qEnvironmentVariableIsSet("QUORBEL_FOTO")) f->grab().save(qEnvironmentVariable("QUORBEL_FOTO"));
  });
  w->Gleichung1->trigger();
  const Zeilen eingabe = w->Zeilen(w->RE1);
  // The remark behind three blanks stays in the input column, while the computed column shows just
  // "x3=2". The closed form of x1 is about -1,618, so it comes before the minimum at 2.
  EXPECT_TRUE(Enthaelt(eingabe, "x3=2   (Minimum)"));
  EXPECT_TRUE(Enthaelt(eingabe, "x1=-1/2-1/2*sqrt(5)"));
  // The example computed the sheet after the run.
  EXPECT_TRUE(Enthaelt(w->Zeilen(w->RE2), "x3=2"));
  EXPECT_FALSE(d->isVisible());
}

TEST_F(Gleichungsfenster, SchaubildMitPolen) {
  TForm3rechenblatt* d = w->Form3;
  // The left side has its pole at 0 and the right side at 1. Both curves must still leave pixels,
  // blue for the left and red for the right.
  d->EGl->setText(QStringLiteral("1/x = x/(1-x)"));
  d->Button7Click();
  const QImage& bild = d->Form4->Bild;
  EXPECT_GT(Anzahl(bild, qRgb(0, 0, 255)), 0);
  EXPECT_GT(Anzahl(bild, qRgb(255, 0, 0)), 0);
  d->Form4->close();
}

// The solver's picture belongs to a modal dialog above the maximised sheet: one click back into
// the solver once buried it behind the sheet, and "Schaubild" seemed to do nothing.
TEST_F(Gleichungsfenster, SchaubildBleibtVorDemBlattSichtbar) {
  // Stacking order is read only on X11 ("xcb"); on other platforms the test checks just that the
  // picture gets shown.
  const bool mitFenstermanager = QGuiApplication::platformName() == QStringLiteral("xcb");
  w->AusAuswahlZeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  bool gezeigt = false;
  // -1 is also what indexOf returns for a window missing from the stack, so the ASSERT_GE lines
  // below catch both cases.
  qsizetype blatt = -1, loeser = -1, bild = -1;
  bool ueberdeckt = false;
  ImLoeser([&](TForm3rechenblatt* d) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    d->EGl->setText(QStringLiteral("x^2 = 2"));
    d->BSchaubild->click();
    gezeigt = QTest::qWaitForWindowExposed(d->Form4);
    // The pupil goes on in the solver: "Berechnen", another example.
    d->raise();
    d->activateWindow();
    if (mitFenstermanager) {
      // Raising is a request to the window manager, so it gets time to restack before the order is
      // read.
      QTest::qWait(300);
      const QList<WId> stapel = Stapel();
      blatt = stapel.indexOf(w->winId());
      loeser = stapel.indexOf(d->winId());
      bild = stapel.indexOf(d->Form4->winId());
      // A solver above the picture is acceptable as long as the frames do not overlap.
      ueberdeckt = loeser > bild && d->frameGeometry().intersects(d->Form4->frameGeometry());
    }
    d->Form4->close();
  });
  w->Gleichung1->trigger();
  EXPECT_TRUE(gezeigt);
  if (mitFenstermanager) {
    ASSERT_GE(blatt, 0);
    ASSERT_GE(loeser, 0);
    EXPECT_GT(bild, blatt) << "the picture is hidden behind the sheet";
    EXPECT_FALSE(ueberdeckt) << "the solver covers the picture";
  }
}

TEST_F(Gleichungsfenster, BeispieleReichenDieGleichungWeiter) {
  // Example 6 only presets the equation field.
  w->Form6Beispiele->Waehlen(6);
  // Example 6 opens no modal solver, so nothing is queued for it. Example 15 below does open one
  // and needs its ImLoeser step beforehand.
  w->Form6Beispiele->BBeispielZeigen->click();
  EXPECT_EQ(w->Form3->EGl->text(), QStringLiteral("x^3+b1*x^2+b2*x+b3=0"));
  EXPECT_FALSE(w->Form3->isVisible());

  // Emptied so that the solver's heading is the first line when it is checked at the end.
  w->RE1->clear();
  QString gleichung, von, bis, memo;
  bool gezeichnet = false;
  ImLoeser([&](TForm3rechenblatt* f) {
    // The presets and the memo are read before BBerechnen is clicked, because that run writes to
    // the memo itself.
    gleichung = f->EGl->text();
    von = f->EMin->text();
    bis = f->EMax->text();
    memo = f->Memo1->toPlainText();
    gezeichnet = f->Form4->isVisible() && !f->Form4->Bild.isNull();
    f->BBerechnen->click();
  });
  w->Form6Beispiele->Waehlen(15);
  w->Form6Beispiele->BBeispielZeigenClick();
  EXPECT_EQ(gleichung, QStringLiteral("x^4+5x^3-2x^2-20x+16=0"));
  EXPECT_EQ(von, QStringLiteral("-10"));
  EXPECT_EQ(bis, QStringLiteral("+10"));
  EXPECT_FALSE(memo.isEmpty());
  EXPECT_TRUE(gezeichnet);
  // The solver wrote into the real sheet.
  const Zeilen eingabe = w->Zeilen(w->RE1);
  ASSERT_FALSE(eingabe.empty());
  EXPECT_EQ(eingabe.front(), "  x^4+5x^3-2x^2-20x+16=0 hat die Lösungen:"_cp);
}

}  // namespace
