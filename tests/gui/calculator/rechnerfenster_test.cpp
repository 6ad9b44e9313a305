/*
 * Drives the real calculator window through menu actions, keys and mouse clicks and checks its
 * result lines, history and parameter field. A scripted surface records messages and answers the
 * input dialog, while calls for the parameter field and the cancel window go on to the real Qt
 * surface. Each test starts with fresh state in a temporary folder. Destroying a window saves its
 * state and building one loads it, so tests play a program restart by replacing the window, which
 * then has to be bound to the surface again. Long prime runs are cancelled from inside the
 * surface's message callback, at a chosen refresh.
 */
#include "calculator/rechnerfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "engine/abbruchfenster.h"
#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/primzahlen.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "shell/qtoberflaeche.h"
#include "../frischerzustand.h"

namespace {

// Scripted dialogs, but the parameter field and the cancel window are the real ones.
struct FensterOberflaeche : ProtokollOberflaeche {
  // Built without a window; NeuesFenster binds the current calculator and its parameter field, and
  // the forwarding methods below rely on that.
  QtOberflaeche qt{nullptr};
  std::string von = "1", bis = "10";
  // False plays a cancelled input dialog. Both texts are filled in all the same, so the caller has
  // to go by the return value.
  bool eingabeOk = true;
  // Refreshes of the cancel window; at `abbrechenBei` the user cancels and confirms.
  int refreshes = 0;
  // Zero means no cancelling, because the counter is raised before it is compared and so starts at
  // 1.
  int abbrechenBei = 0;

  std::string Parameterfeld() override { return qt.Parameterfeld(); }
  void ParameterfeldSetzen(const std::string& text) override { qt.ParameterfeldSetzen(text); }
  void AbbruchfensterZeigen(bool zeigen) override { qt.AbbruchfensterZeigen(zeigen); }
  void AbbruchfensterText(const std::string& text) override { qt.AbbruchfensterText(text); }
  void Nachrichten() override {
    QCoreApplication::processEvents();
    // The count goes up with each call, whether or not the cancel window is open. Since the
    // comparison is for equality, a cancel whose call finds no open window is not made up for
    // later.
    if (++refreshes == abbrechenBei && TFormabbrechen::Offen()) {
      // Has to be queued before the click below: the click opens a modal question that blocks
      // until it is answered, and this timer fires inside that question's event loop to press Yes.
      // Queued afterwards, it would come too late and the test would hang.
      QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
      });
      TFormabbrechen::Offen()->babbrechen->click();
    }
  }
  bool Eingabe2(const std::string& titel, const std::string& f1, const std::string& f2, const std::string& h,
                std::string& w1, std::string& w2) override {
    // The base class logs the question, which the tests look for as "Frage: ..."; the scripted
    // limits then replace whatever it put into the two texts.
    ProtokollOberflaeche::Eingabe2(titel, f1, f2, h, w1, w2);
    w1 = von;
    w2 = bis;
    return eingabeOk;
  }
  // Compares only the beginning of a logged line, so long help texts need not be spelled out in
  // full.
  bool Gemeldet(const std::string& anfang) const {
    for (const std::string& z : Protokoll)
      if (z.rfind(anfang, 0) == 0) return true;
    return false;
  }
};

class RechnerfensterTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    // Comes before the window is built, because the window loads its saved state on creation and
    // would otherwise not start from the fresh one.
    FrischerZustand(ordner, ui);
    NeuesFenster();
  }
  void TearDown() override {
    // The window goes first, while the surface and the state folder are still in place, because it
    // saves on its way out. Only then are the surface, the prime settings and the environment
    // variable reset for the next test.
    fenster.reset();
    OberflaecheSetzen(nullptr);
    PrimZustandZuruecksetzen();
    qunsetenv("QUORBEL_ZUSTAND");
  }
  // Program end and restart: the old window saves, the new one loads.
  void NeuesFenster() {
    // The reset is needed although the next line assigns anyway: make_unique would otherwise build
    // the new window, and load, before the old one had saved.
    fenster.reset();
    fenster = std::make_unique<TFRechne>();
    ui.qt.RechnerVerbinden(fenster.get(), fenster->MParameter);
  }
  // An empty history gives a list with one empty string, not an empty list, so a size of 1 does
  // not prove that there is an entry.
  QStringList Verlauf() const { return fenster->MVerlauf->toPlainText().split(QLatin1Char('\n')); }
  void Eintippen(const QString& text) {
    fenster->EEing->clear();
    // Sends single key presses, so whatever the field does while the pupil types takes effect;
    // tests that use setText put the whole text in at once.
    QTest::keyClicks(fenster->EEing, text);
  }

  // Folder and surface are declared before the window, so they outlive it when members are
  // destroyed in reverse order.
  QTemporaryDir ordner;
  FensterOberflaeche ui;
  std::unique_ptr<TFRechne> fenster;
};

TEST_F(RechnerfensterTest, AufbauUndVorgaben) {
  TFRechne& f = *fenster;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechnen"));
  EXPECT_EQ(f.size(), QSize(550, 225));
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f.EEing->text(), QStringLiteral("2*8+4*(27-3/2)"));
  EXPECT_EQ(f.MParameter->toPlainText(), QStringLiteral("x=1\nx0=0\nx'=0"));
  EXPECT_EQ(f.LVerlauf->text(), QStringLiteral("Verlauf(Zurückholen: Klick auf Zeile)"));
  EXPECT_EQ(f.LParameter->text(), QStringLiteral("Parameter"));
  QStringList menue;
  for (QAction* a : f.menuBar()->actions()) menue << a->text();
  // Comparing whole lists fixes the order of the menus as well as their titles.
  EXPECT_EQ(menue, (QStringList{"Schließen", "Rechnen", "PFZ", "Als Wurzel", "Beispiele", "Primzahlen", "Hilfe",
                                "Verlauf", "Extras"}));
  EXPECT_EQ(f.gross1->text(), QStringLiteral("groß"));
  EXPECT_EQ(f.Zurueckholen1->text(), QStringLiteral("Zeile zurückholen"));
  EXPECT_EQ(f.Vordergrund1->text(), QStringLiteral("Fenster immer im Vordergrund"));
}

TEST_F(RechnerfensterTest, VorgabetermUndPfz) {
  TFRechne& f = *fenster;
  f.Rechnen1->trigger();
  // 16 + 4*25.5 = 118. A whole number leaves the fraction line empty and enables the prime
  // factors, but not the root form.
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("118"));
  EXPECT_EQ(f.EBruch->text(), QString());
  EXPECT_TRUE(f.PFZ1->isEnabled());
  EXPECT_FALSE(f.AlsWurzel->isEnabled());
  f.PFZ1->trigger();
  EXPECT_EQ(f.EBruch->text(), QStringLiteral("2*59"));
  // The factors get a history line of their own, and the newest line stands on top.
  EXPECT_EQ(Verlauf(), (QStringList{"118=2*59", "2*8+4*(27-3/2) = 118"}));
}

TEST_F(RechnerfensterTest, EnterRechnetEinmalImVerlauf) {
  TFRechne& f = *fenster;
  Eintippen(QStringLiteral("5/2"));
  QTest::keyClick(f.EEing, Qt::Key_Return);
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("2,5"));
  // A result that is a fraction appears as improper and mixed number; neither prime factors nor
  // the root form is offered for it.
  EXPECT_EQ(f.EBruch->text(), QStringLiteral("5/2 = 2'1/2"));
  EXPECT_FALSE(f.PFZ1->isEnabled());
  EXPECT_FALSE(f.AlsWurzel->isEnabled());
  // The same term again adds no second line.
  QTest::keyClick(f.EEing, Qt::Key_Return);
  EXPECT_EQ(Verlauf(), QStringList{"5/2 = 2,5 = 5/2 = 2'1/2"});
  // Typing clears the result lines.
  QTest::keyClicks(f.EEing, QStringLiteral("0"));
  EXPECT_EQ(f.EAusg->text(), QString());
  EXPECT_EQ(f.EBruch->text(), QString());
}

TEST_F(RechnerfensterTest, RauteWirdHochkomma) {
  TFRechne& f = *fenster;
  Eintippen(QStringLiteral("1#1/2"));
  // The # is replaced during typing, so the term, the result and the history all deal with 1'1/2,
  // which is 1 + 1/2.
  EXPECT_EQ(f.EEing->text(), QStringLiteral("1'1/2"));
  QTest::keyClick(f.EEing, Qt::Key_Return);
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("1,5"));
  EXPECT_EQ(f.EBruch->text(), QStringLiteral("3/2 = 1'1/2"));
  EXPECT_EQ(Verlauf(), QStringList{"1'1/2 = 1,5 = 3/2 = 1'1/2"});
}

TEST_F(RechnerfensterTest, AlsWurzel) {
  TFRechne& f = *fenster;
  Eintippen(QStringLiteral("sqrt(32/225)*sqrt(21)"));
  f.Rechnen1->trigger();
  EXPECT_TRUE(f.EAusg->text().startsWith(QStringLiteral("1,728 ")));
  EXPECT_TRUE(f.AlsWurzel->isEnabled());
  f.AlsWurzel->trigger();
  // The product is sqrt(672/225), and 672 = 16*42, which leaves 4/15*sqrt(42), about 1.728. Unlike
  // the prime factors, the root form adds no history line.
  EXPECT_EQ(f.EBruch->text(), QStringLiteral("4/15*sqrt(42)"));
  EXPECT_EQ(Verlauf().size(), 1);
  // A fraction switches the root form off.
  Eintippen(QStringLiteral("0.5"));
  f.Rechnen1->trigger();
  EXPECT_EQ(f.EBruch->text(), QStringLiteral("1/2"));
  EXPECT_FALSE(f.AlsWurzel->isEnabled());
}

TEST_F(RechnerfensterTest, VerlaufszeileZurueckholen) {
  TFRechne& f = *fenster;
  f.MVerlauf->setPlainText(QStringLiteral("2^10 = 1024\nsin(45°)    = (oder)  si_(45) Winkel im Gradmaß"));
  f.show();
  // The click positions below come from the laid-out text, so the window has to be on screen
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const QRect zweite = f.MVerlauf->cursorRect(QTextCursor(f.MVerlauf->document()->findBlockByNumber(1)));
  QTest::mouseClick(f.MVerlauf->viewport(), Qt::LeftButton, {}, zweite.center() + QPoint(30, 0));
  // What stands before the first "=" comes back unchanged, including its trailing blanks; the rest
  // of the line is dropped.
  EXPECT_EQ(f.EEing->text(), QStringLiteral("sin(45°)    "));
  const QRect erste = f.MVerlauf->cursorRect(QTextCursor(f.MVerlauf->document()->findBlockByNumber(0)));
  QTest::mouseClick(f.MVerlauf->viewport(), Qt::LeftButton, {}, erste.center() + QPoint(30, 0));
  EXPECT_EQ(f.EEing->text(), QStringLiteral("2^10 "));
  f.Rechnen1->trigger();
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("1024"));
  EXPECT_EQ(Verlauf().size(), 3) << "the spelling with the blank is a new line";
}

TEST_F(RechnerfensterTest, PrimzahllisteEinsBisZehn) {
  TFRechne& f = *fenster;
  f.Primzahlen1->trigger();
  EXPECT_TRUE(ui.Gemeldet("Frage: Berechnung von Primzahlen"));
  // A * in place of the blank joins twin primes, such as 11 and 13. A number can belong to two
  // pairs, as 5 does in 3*5*7.
  EXPECT_EQ(Verlauf(), (QStringList{"            Primzahlen (*=Zwillinge)", "2 3*5*7 11*13 17*19 23 29"}));
  EXPECT_EQ(f.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
  ui.eingabeOk = false;
  f.Primzahlen1->trigger();
  // A cancelled input leaves just the heading; the list from the run before is gone.
  EXPECT_EQ(Verlauf(), QStringList{"            Primzahlen (*=Zwillinge)"});
}

TEST_F(RechnerfensterTest, VerlaufUndParameterUeberstehenNeustart) {
  fenster->MParameter->setPlainText(QStringLiteral("x=2\na=5"));
  Eintippen(QStringLiteral("a*x"));
  fenster->Rechnen1->trigger();
  EXPECT_EQ(fenster->EAusg->text(), QStringLiteral("10"));
  NeuesFenster();
  EXPECT_EQ(fenster->MParameter->toPlainText(), QStringLiteral("x=2\na=5"));
  EXPECT_EQ(Verlauf(), QStringList{"a*x = 10"});
  // The input is refilled with the term of the top history line. As the parameters are back too,
  // computing it again gives 5*2 = 10.
  EXPECT_EQ(fenster->EEing->text(), QStringLiteral("a*x"));
  fenster->Rechnen1->trigger();
  EXPECT_EQ(fenster->EAusg->text(), QStringLiteral("10"));

  // At program end only the 30 newest lines are kept.
  QStringList viele;
  for (int i = 1; i <= 40; ++i) viele << QStringLiteral("%1 = %1").arg(i);
  fenster->MVerlauf->setPlainText(viele.join(QLatin1Char('\n')));
  NeuesFenster();
  EXPECT_EQ(Verlauf(), viele.mid(0, 30));
  EXPECT_EQ(fenster->EEing->text(), QStringLiteral("1"));
  std::vector<std::string> datei;
  // Reading the file itself shows that the cut is made on saving, not just on loading.
  ASSERT_TRUE(ZustandLesen('v', datei));
  EXPECT_EQ(datei.size(), 30u);
}

TEST_F(RechnerfensterTest, NeuerParameterImParameterfeld) {
  TFRechne& f = *fenster;
  // What a function with a preset parameter does while the calculator computes.
  EXPECT_EQ(ParameterMitVorgabe("n", "10"), 10);
  EXPECT_EQ(f.MParameter->toPlainText(), QStringLiteral("x=1\nx0=0\nx'=0\nn=10"));
  EXPECT_TRUE(ui.Gemeldet("Hinweis: Neuen Parameter gesetzt:n=10"));
  Eintippen(QStringLiteral("n*x"));
  f.Rechnen1->trigger();
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("10"));

  // A function of the engine that needs a parameter the field lacks.
  f.MParameter->setPlainText(QStringLiteral("x=1"));
  ui.Protokoll.clear();
  Eintippen(QStringLiteral("nue(6)"));
  f.Rechnen1->trigger();
  EXPECT_EQ(f.MParameter->toPlainText(), QStringLiteral("x=1\nn=49"));
  EXPECT_TRUE(ui.Gemeldet("Hinweis: Neuen Parameter gesetzt:n=49"));
  // With n=49 this is the binomial coefficient 49 over 6. Results are shown with the digits
  // grouped in threes.
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("13 983 816"));
}

TEST_F(RechnerfensterTest, EnterImParameterfeldRechnet) {
  TFRechne& f = *fenster;
  f.MParameter->setPlainText(QStringLiteral("x=3"));
  Eintippen(QStringLiteral("x^2"));
  // Setting the text leaves the cursor at the start, where Enter would put the line break before
  // x=3 instead of after it.
  f.MParameter->moveCursor(QTextCursor::End);
  QTest::keyClick(f.MParameter, Qt::Key_Return);
  // Handles events still waiting, so the result is also there if Enter merely queued the
  // calculation.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.MParameter->toPlainText(), QStringLiteral("x=3\n"));
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("9"));
}

TEST_F(RechnerfensterTest, FalscheEingabenBeendenNichts) {
  TFRechne& f = *fenster;
  struct Fall {
    QString term;
    QString ausgabe;
  };
  // An empty second text means that the output is not fixed, only that there must be some. For
  // "(2+3" the value shown is the 3.
  const Fall faelle[] = {
      {QStringLiteral("(2+3"), QStringLiteral("3")},
      {QStringLiteral("2+3)"), QString()},
      {QStringLiteral("1E5"), QString()},
      {QString(10000, QLatin1Char('7')), QString()},
      {QString(5000, QLatin1Char('(')), QString()},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.term.left(20).toStdString());
    f.EEing->setText(fall.term);
    f.Rechnen1->trigger();
    // Triggering a disabled action does nothing in Qt, so both calls may be made whatever state
    // the bad term left the menus in.
    f.PFZ1->trigger();
    f.AlsWurzel->trigger();
    EXPECT_FALSE(f.EAusg->text().isEmpty());
    if (!fall.ausgabe.isEmpty()) {
      EXPECT_EQ(f.EAusg->text(), fall.ausgabe);
    }
  }
  EXPECT_TRUE(ui.Gemeldet("Meldung: "));

  // An unreadable x: the message, nothing in the history.
  f.MVerlauf->clear();
  f.MParameter->setPlainText(QStringLiteral("x=abc"));
  f.EEing->setText(QStringLiteral("x+1"));
  ui.Protokoll.clear();
  f.Rechnen1->trigger();
  EXPECT_EQ(f.MVerlauf->toPlainText(), QString());
  EXPECT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_TRUE(ui.Gemeldet("Hinweis: "));
}

// The result lines belong to the term shown or are empty: no menu brings back the
// result of an earlier term.
TEST_F(RechnerfensterTest, KeinAltesErgebnisNebenNeuemTerm) {
  TFRechne& f = *fenster;
  // Each entry is one way to act after the term has changed. The cancelled dialog sets its flag
  // back, so that the next entry starts from the normal case.
  const std::pair<const char*, std::function<void()>> wege[] = {
      {"Beispiele", [&] { f.Beispiele1->trigger(); }},
      {"Primzahlen", [&] { f.Primzahlen1->trigger(); }},
      {"Primzahlen abgebrochen", [&] {
         ui.eingabeOk = false;
         f.Primzahlen1->trigger();
         ui.eingabeOk = true;
       }},
      {"x unlesbar", [&] {
         f.MParameter->setPlainText(QStringLiteral("x=abc"));
         Eintippen(QStringLiteral("x+1"));
         f.Rechnen1->trigger();
       }},
  };
  for (const auto& [name, weg] : wege) {
    SCOPED_TRACE(name);
    // Restores a readable x for each round, because one of the ways leaves x=abc behind.
    f.MParameter->setPlainText(QStringLiteral("x=1"));
    Eintippen(QStringLiteral("5/2"));
    f.Rechnen1->trigger();
    ASSERT_EQ(f.EAusg->text(), QStringLiteral("2,5"));
    // Typing already empties both result lines, so any text found after weg() was put there by
    // that way itself.
    Eintippen(QStringLiteral("3+3"));
    weg();
    EXPECT_EQ(f.EAusg->text(), QString());
    EXPECT_EQ(f.EBruch->text(), QString());
  }
  // Unchanged term and result: "Beispiele" leaves them together.
  Eintippen(QStringLiteral("5/2"));
  f.MParameter->setPlainText(QStringLiteral("x=1"));
  f.Rechnen1->trigger();
  f.Beispiele1->trigger();
  EXPECT_EQ(f.EEing->text(), QStringLiteral("5/2"));
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("2,5"));
  EXPECT_EQ(f.EBruch->text(), QStringLiteral("5/2 = 2'1/2"));
}

TEST_F(RechnerfensterTest, LangePrimzahllisteAbbrechen) {
  TFRechne& f = *fenster;
  f.show();
  // "E9" is no number (only "1E9" is): a syntax report and 0, no long run.
  f.EEing->setText(QStringLiteral("PrZ(1*E9)"));
  f.Rechnen1->trigger();
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("0"));
  EXPECT_TRUE(ui.Gemeldet("Meldung: Syntaxfehler"));

  // The cancel window opens at once and the user cancels during its third refresh.
  primZustand().AbbruchfensterNachSekunden = 0;
  primZustand().AbbruchfensterTakt = 0;
  // Earlier steps may have counted refreshes already, and the cancel needs the exact number, so
  // counting starts again right before the run.
  ui.refreshes = 0;
  ui.abbrechenBei = 3;
  ui.von = "1";
  ui.bis = "10^9";
  f.Primzahlen1->trigger();
  // Exactly three: after the confirmed cancel the run ends without another refresh.
  EXPECT_EQ(ui.refreshes, 3);
  const QStringList zeilen = Verlauf();
  ASSERT_GE(zeilen.size(), 2);
  // The primes found before the cancel stay in the history.
  EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("2 3*5*7 11*13")));
  EXPECT_EQ(TFormabbrechen::Offen(), nullptr);
  EXPECT_TRUE(f.isEnabled());
  EXPECT_TRUE(f.isVisible());

}

TEST_F(RechnerfensterTest, PrZImTermAbbrechen) {
  TFRechne& f = *fenster;
  f.show();
  primZustand().AbbruchfensterNachSekunden = 0;
  primZustand().AbbruchfensterTakt = 0;
  ui.abbrechenBei = 3;
  f.EEing->setText(QStringLiteral("PrZ(10^9)"));
  f.Rechnen1->trigger();
  EXPECT_EQ(ui.refreshes, 3);
  // A cancelled count inside a term yields 0 rather than the number of primes found so far.
  EXPECT_EQ(f.EAusg->text(), QStringLiteral("0"));
  EXPECT_EQ(TFormabbrechen::Offen(), nullptr);
  EXPECT_TRUE(f.isEnabled());
}

TEST_F(RechnerfensterTest, MenuesGrossBeispieleLoeschenFehler) {
  TFRechne& f = *fenster;
  f.Beispiele1->trigger();
  EXPECT_GE(f.height(), 300);
  // The title names what the next click does: with the window enlarged by the examples it offers
  // "Klein", and that click restores the starting size.
  EXPECT_EQ(f.gross1->text(), QStringLiteral("Klein"));
  EXPECT_EQ(Verlauf().size(), 16);
  EXPECT_EQ(Verlauf()[1], QStringLiteral("1'1/2+4'5/22      =(gemischte Zahlen mit Hochkomma oder \"#\")"));
  EXPECT_TRUE(ui.Gemeldet("Hinweis: Alle Standardfunktionen"));
  f.gross1->trigger();
  EXPECT_EQ(f.size(), QSize(550, 225));
  EXPECT_EQ(f.gross1->text(), QStringLiteral("Gross"));

  ui.Protokoll.clear();
  f.LetzterFehler1->trigger();
  EXPECT_EQ(ui.Protokoll, std::vector<std::string>{"Hinweis: Es ist kein Fehler aufgetreten"});
  f.EEing->setText(QStringLiteral("1/0"));
  f.Rechnen1->trigger();
  // Computing 1/0 may log something itself; clearing the log leaves just the answer of the menu
  // item to compare.
  ui.Protokoll.clear();
  f.LetzterFehler1->trigger();
  EXPECT_EQ(ui.Protokoll, std::vector<std::string>{"Meldung: Div. durch Null"});

  f.Hinweis1->trigger();
  EXPECT_TRUE(ui.Gemeldet("Hinweis: Gib einen Rechenausdruck"));
  f.Zurueckholen1->trigger();
  EXPECT_TRUE(ui.Gemeldet("Hinweis: Bei jedem Klick auf \"Rechne\""));

  f.Loeschen1->trigger();
  EXPECT_EQ(f.MVerlauf->toPlainText(), QString());
  EXPECT_EQ(f.MParameter->toPlainText(), QString());
}

TEST_F(RechnerfensterTest, EscSchliesstUndStartfensterKommtWieder) {
  TFRechne& f = *fenster;
  QWidget start;
  f.StartfensterSetzen(&start);
  QObject::connect(&f, &TFRechne::Geschlossen, &start, &QWidget::show);
  f.UntenRechtsZeigen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(f.frameGeometry().bottomRight(), schirm.bottomRight());
  f.EAusg->setFocus();  // a click into the result field
  // The key goes to the history while the result field was given the focus, so Esc has to work
  // from a child field and not only from the input.
  QTest::keyClick(f.MVerlauf, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(start.isVisible());
  // Opened again, the pupil types into the input, not into the field last clicked before closing.
  f.UntenRechtsZeigen();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_TRUE(f.EEing->hasFocus());

  f.show();
  f.Vordergrund1->trigger();
  // The plain start window had no such flag before, so it was set by this click; the calculator,
  // which starts with it, has lost it by the end.
  EXPECT_TRUE(start.windowFlags() & Qt::WindowStaysOnTopHint);
  // Parked whole in the lower right corner of the free area, not pushed out over its edge.
  EXPECT_EQ(start.frameGeometry().bottomRight(), schirm.bottomRight());
  EXPECT_TRUE(schirm.contains(start.frameGeometry()));
  f.Schliessen1->trigger();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
