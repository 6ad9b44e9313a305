// Windows placed by the program lie inside the screen's free area with their frames, where a
// window manager draws title bars and borders around them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "../frischerzustand.h"
#include "calculator/rechnerfenster.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "shell/bildschirmplatz.h"
#include "shell/eingabedialog.h"
#include "shell/rtfhinweis.h"
#include "worksheet/blattzustand.h"
#include "worksheet/einzelrechnung.h"
#include "worksheet/komplexblattfenster.h"
#include "worksheet/rechenblattfenster.h"

namespace {

// Gives "10,20 300x200" for a rectangle at (10, 20); comparing these texts makes a failed check
// readable.
std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Mapped, and with a window manager also framed: only then does the frame geometry tell.
void Abwarten(QWidget* w) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  // The offscreen platform draws no frames, so there the wait could only run into its timeout.
  // Elsewhere a window that stays without a frame is tolerated here and judged by the later
  // checks.
  if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
    (void)QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 3000);
}

// The condition may need the window manager's round trip; a wrong placement costs the timeout.
bool Warten(const std::function<bool()>& bedingung) { return QTest::qWaitFor(bedingung, 3000); }

void ImBereich(QWidget* w) {
  Abwarten(w);
  // Asked for after the window is on the screen, and for this window.
  const QRect bereich = FreierBereich(w);
  // The result is dropped on purpose: the check below tests the same condition again and prints
  // both rectangles if it fails.
  Warten([&] { return bereich.contains(w->frameGeometry()); });
  EXPECT_TRUE(bereich.contains(w->frameGeometry()))
      << w->windowTitle().toStdString() << ": " << Text(w->frameGeometry()) << " in " << Text(bereich);
}

// soll is the outer rectangle including title bar and borders; the content inside may be smaller.
void RahmenGleich(QWidget* w, const QRect& soll) {
  Abwarten(w);
  Warten([&] { return w->frameGeometry() == soll; });
  EXPECT_EQ(Text(w->frameGeometry()), Text(soll)) << w->windowTitle().toStdString();
}

TEST(Bildschirmplatz, WunschrechteckWirdInDenFreienBereichGebracht) {
  const QRect a = FreierBereich();
  struct Fall {
    const char* name;
    QRect wunsch;
    QRect erwartet;  // the frame geometry
  };
  // right() and bottom() name the last pixel inside, hence 299 and 199: with a last column of 1919
  // the left edge is 1919 - 299 = 1620, and 1620 + 300 - 1 = 1919. A rectangle that fits stays,
  // one that sticks out is moved at full size, and one that is too large shrinks to the free area.
  const Fall faelle[] = {
      {"passt", QRect(a.x() + 50, a.y() + 40, 300, 200), QRect(a.x() + 50, a.y() + 40, 300, 200)},
      {"ragt rechts unten hinaus", QRect(a.right() - 100, a.bottom() - 80, 300, 200),
       QRect(a.right() - 299, a.bottom() - 199, 300, 200)},
      {"ragt links oben hinaus", QRect(a.x() - 500, a.y() - 300, 300, 200), QRect(a.x(), a.y(), 300, 200)},
      {"größer als der Bildschirm", a.adjusted(-20, -30, 40, 50), a},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QWidget w;
    w.setWindowTitle(QString::fromUtf8(f.name));
    // Placed before it is shown, when the size of its frame cannot be known yet.
    RahmenSetzen(&w, f.wunsch);
    w.show();
    RahmenGleich(&w, f.erwartet);
    // A second placement of the shown window, whose frame is known by now.
    RahmenSetzen(&w, f.wunsch.translated(7, 5));
    // Shifted by (7, 5), the wish has no expected value in the table, so it is enough that the
    // frame lies inside.
    ImBereich(&w);
  }
}

TEST(Bildschirmplatz, UnverkleinerbaresFensterBehaeltDieTitelleisteAufDemBildschirm) {
  const QRect a = FreierBereich();
  QWidget w;
  // 200 pixels more than the free area in both directions, so no position fits. The upper left
  // corner wins and the excess goes off at the right and the bottom.
  w.setMinimumSize(a.size() + QSize(200, 200));
  RahmenSetzen(&w, QRect(a.right() - 50, a.bottom() - 50, 100, 100));
  w.show();
  Abwarten(&w);
  Warten([&] { return w.frameGeometry().topLeft() == a.topLeft(); });
  EXPECT_EQ(w.frameGeometry().topLeft(), a.topLeft());
}

TEST(Bildschirmplatz, GroesseSetzenVerschiebtNurWasHinausragt) {
  const QRect a = FreierBereich();
  QWidget w;
  // The upper left corner starts in the centre of the free area, which leaves about half the area
  // to the right and below.
  RahmenSetzen(&w, QRect(a.center(), QSize(200, 150)));
  w.show();
  Abwarten(&w);
  // Grown beyond the lower right edge, as "groß" after "Klein" would be without the move.
  const QSize gross(a.width() / 2 + 100, a.height() / 2 + 100);
  // With 1920 x 1000 free this asks for 1060 x 600 from about (959, 499), some 100 pixels too far
  // on both axes. The size given is that of the content, without the frame.
  GroesseSetzen(&w, gross);
  Warten([&] { return w.size() == gross; });
  EXPECT_EQ(w.size(), gross);
  ImBereich(&w);
  // The window is moved just as far as needed: its frame ends exactly at the corner of the free
  // area.
  EXPECT_EQ(w.frameGeometry().bottomRight(), a.bottomRight());
  // Shrunk again: the corner stays where the larger window had to go.
  const QPoint ecke = w.frameGeometry().topLeft();
  GroesseSetzen(&w, QSize(200, 150));
  Warten([&] { return w.size() == QSize(200, 150); });
  EXPECT_EQ(w.size(), QSize(200, 150));
  EXPECT_EQ(w.frameGeometry().topLeft(), ecke);
}

class BildschirmplatzFenster : public ::testing::Test {
protected:
  QTemporaryDir ordner;
  ProtokollOberflaeche ui;

  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
  }
  void TearDown() override {
    // Hides top-level windows that are still there, so that they do not disturb the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    BlattZustandZuruecksetzen();
    // ui is a member of the fixture and dies with it, so the pointer to it is cleared first.
    OberflaecheSetzen(nullptr);
  }
};

TEST_F(BildschirmplatzFenster, RechnerInAllenAnsichten) {
  TFRechne rechner;
  const QRect a = FreierBereich(&rechner);
  rechner.UntenRechtsZeigen();
  Abwarten(&rechner);
  Warten([&] { return rechner.frameGeometry().bottomRight() == a.bottomRight(); });
  EXPECT_EQ(rechner.frameGeometry().bottomRight(), a.bottomRight());
  ImBereich(&rechner);

  rechner.gross1Click();
  // The large view leaves 100 pixels free at the left and at the top and reaches the right and
  // lower edges.
  RahmenGleich(&rechner, a.adjusted(100, 100, 0, 0));
  rechner.gross1Click();
  // The second click returns to the small view; 550 x 225 is the content without the frame.
  EXPECT_EQ(rechner.size(), QSize(550, 225));
  ImBereich(&rechner);

  // "Beispiele" toggles like "groß": first the large view, then the small one again.
  rechner.Beispiele1Click();
  EXPECT_EQ(rechner.gross1->text(), QStringLiteral("Klein"));
  RahmenGleich(&rechner, a.adjusted(100, 100, 0, 0));
  rechner.Beispiele1Click();
  EXPECT_EQ(rechner.gross1->text(), QStringLiteral("Gross"));
  ImBereich(&rechner);

  rechner.Primzahlen1Click();
  // This view takes the whole free area, without the margin of 100 pixels.
  RahmenGleich(&rechner, a);
  EXPECT_TRUE(rechner.MVerlauf->toPlainText().contains(QStringLiteral("2 3*5*7 11*13")));
}

// Modal hint dialogs are looked at while they run, then closed.
TEST_F(BildschirmplatzFenster, HinweisdialogeLiegenAufDemBildschirm) {
  QString lang;
  // Sixty lines make the dialogs ask for a lot of height.
  for (int i = 1; i <= 60; ++i) lang += QStringLiteral("Zeile %1 eines langen Hinweises\r").arg(i);
  struct Fall {
    const char* name;
    std::function<void()> zeigen;
  };
  const Fall faelle[] = {
      {"Hinweis", [&] { KzHinweis(lang); }},
      {"Eingabe2", [&] {
         QString a = QStringLiteral("1"), b = QStringLiteral("2");
         KzEingabe2(QStringLiteral("Titel"), QStringLiteral("eins"), QStringLiteral("zwei"), lang, a, b);
       }},
      {"RtfHinweis", [&] { RtfHinweis(QStringLiteral("Hinweis"), lang, 100); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bool gesehen = false;
    // Has to be queued before f.zeigen(), which does not return until the dialog is closed; the
    // dialog's own event loop then runs this function. The dialog may not be active at the first
    // moment, hence the wait.
    QTimer::singleShot(0, [&] {
      Warten([] { return QApplication::activeModalWidget() != nullptr; });
      QWidget* dlg = QApplication::activeModalWidget();
      ASSERT_NE(dlg, nullptr);
      gesehen = true;
      ImBereich(dlg);
      // Ends the dialog and with it the call to f.zeigen() below.
      dlg->close();
    });
    f.zeigen();
    // Fails if the function never ran or found no dialog; without it such a round would pass
    // unnoticed.
    EXPECT_TRUE(gesehen);
  }
}

TEST_F(BildschirmplatzFenster, BlattStreifenImVordergrund) {
  TForm1rechenblatt reell;
  TForm1rechenblatt2 komplex(reell.Form2);
  const QRect a = FreierBereich(&reell);
  reell.show();
  // F11: the right-hand third (or the sheet's minimum width), full height.
  reell.VordergrundKlein1->trigger();
  ImBereich(&reell);
  const QRect f = reell.frameGeometry();
  EXPECT_EQ(f.right(), a.right());
  EXPECT_EQ(f.top(), a.top());
  EXPECT_EQ(f.bottom(), a.bottom());
  // With 1000 pixels free, a third is 1000 - 666 = 334, as the division rounds down. The minimum
  // width is that of the content, so the width of the borders, frame minus content, is added
  // before the larger value is taken.
  EXPECT_EQ(f.width(), std::max(a.width() - a.width() * 2 / 3, reell.minimumSizeHint().width() + f.width() - reell.width()));
  // In the narrow strip each header keeps to its column.
  QWidget* const koepfe[] = {reell.LEingabe, reell.LRechnung, reell.LTerm, reell.LVorgabe};
  QWidget* const spalten[] = {reell.RE1, reell.RE2, reell.RE_term, reell.REvorgabe};
  for (int i = 0; i < 4; ++i) {
    // Headers and columns may have different parents, so their right edges are converted to
    // coordinates of the sheet before they are compared.
    const int kopfRechts = koepfe[i]->mapTo(&reell, QPoint(koepfe[i]->width(), 0)).x();
    EXPECT_LE(kopfRechts, spalten[i]->mapTo(&reell, QPoint(spalten[i]->width(), 0)).x()) << i;
    if (i < 3) {
      // A header must also end before the next one begins; the fourth has no neighbour to the
      // right.
      EXPECT_LT(kopfRechts, koepfe[i + 1]->mapTo(&reell, QPoint()).x()) << i;
    }
  }
  reell.Vordergrund1->trigger();
  // The strip is 200 high and starts at bottom() - 199, so its last row is the last free row. The
  // sheet for complex numbers must give the same strip.
  RahmenGleich(&reell, QRect(a.x(), a.bottom() - 199, a.width(), 200));
  komplex.show();
  komplex.Vordergrund1->trigger();
  RahmenGleich(&komplex, QRect(a.x(), a.bottom() - 199, a.width(), 200));
}

TEST_F(BildschirmplatzFenster, EinzelrechnungLaesstDieMenueleisteFreiUndSchliesstMitEsc) {
  TForm1rechenblatt blatt;
  blatt.Tonaus1->setChecked(true);
  TForm1rechenblatt_einzeln* einzeln = blatt.Form1einzeln;
  // Runs once for the normal sheet and once for the low strip. The menu bar is located anew in
  // each run because the sheet has moved in between, and in screen coordinates because the frame
  // geometry uses them too.
  auto pruefen = [&] {
    ASSERT_TRUE(einzeln->isVisible());
    ImBereich(einzeln);
    const QRect leiste(blatt.menuBar()->mapToGlobal(QPoint(0, 0)), blatt.menuBar()->size());
    Warten([&] { return !einzeln->frameGeometry().intersects(leiste); });
    EXPECT_FALSE(einzeln->frameGeometry().intersects(leiste))
        << Text(einzeln->frameGeometry()) << " über " << Text(leiste);
  };
  blatt.AusAuswahlZeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&blatt));
  blatt.Einzelrechnung1->trigger();
  pruefen();
  // The key goes to an input field, so Esc has to close the window even while a field has the
  // focus.
  einzeln->Edit1->setFocus();
  QTest::keyClick(einzeln->Edit1, Qt::Key_Escape);
  EXPECT_FALSE(einzeln->isVisible());

  // The low strip at the bottom leaves no room inside the sheet.
  blatt.Vordergrund1->trigger();
  Abwarten(&blatt);
  // The single calculation is placed relative to the sheet, so the strip must have its final
  // height before it is opened.
  Warten([&] { return blatt.frameGeometry().height() == 200; });
  blatt.Einzelrechnung1->trigger();
  pruefen();
  QTest::keyClick(einzeln->Edit2, Qt::Key_Escape);
  EXPECT_FALSE(einzeln->isVisible());
  blatt.setWindowModality(Qt::NonModal);
}

}  // namespace
