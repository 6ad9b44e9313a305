/*
 * Drives a TFormRechenblatt through its own widgets and checks what lands in the sheet text, the
 * captions, the dialogs, the state file, the clipboard and a printed PDF. The fixture gives each
 * test a temporary folder and a recording user-interface port that forwards polls and captions to
 * Qt. A run started by a button click is synchronous: the call returns when the run has ended, so
 * tests look into a run through the port's poll hook or a timer set beforehand. Expected result
 * lines are built by one helper that fixes the column where results begin.
 */
#include "precision/rechenblattfenster.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "precision/bint.h"
#include "precision/rechenblattbeispiele.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "shell/qtoberflaeche.h"
#include "../frischerzustand.h"
#include "../pdfwerkzeug.h"
#include "shell/druckerwahl.h"
#include <QClipboard>
#include <QPrinter>

namespace {

// Dialogs are recorded; window events and captions go through the real Qt port.
struct FensterOberflaeche : ProtokollOberflaeche {
  QtOberflaeche qt{nullptr};
  // Counts polls since the fixture was built. Leeren() leaves it alone, so a hook waiting for a
  // certain number counts across the runs of a test.
  int nachrichten = 0;
  // Runs at every poll of a run (the test's hand on the buttons meanwhile).
  std::function<void(int)> beiNachrichten;

  // The Qt port goes first, so the hook runs after this poll has been handled. The count already
  // includes the current poll: the first call passes 1.
  void Nachrichten() override {
    qt.Nachrichten();
    ++nachrichten;
    if (beiNachrichten) beiNachrichten(nachrichten);
  }
  void FensterTitel(const std::string& text) override {
    ProtokollOberflaeche::FensterTitel(text);
    qt.FensterTitel(text);
  }
  // Raw texts of the hint dialogs and of the plain message boxes.
  std::vector<std::string> hinweise, meldungen;
  bool Hinweis(const std::string& text) override {
    hinweise.push_back(text);
    return ProtokollOberflaeche::Hinweis(text);
  }
  void Meldung(const std::string& text) override {
    meldungen.push_back(text);
    ProtokollOberflaeche::Meldung(text);
  }
  void Leeren() {
    Protokoll.clear();
    hinweise.clear();
    meldungen.clear();
  }
};

// Builds a sheet line as a run writes it: the formula padded to 30 columns, two blanks, then the
// result, which therefore begins at index 32. leftJustified does not cut a longer formula, so the
// index holds for formulas of up to 30 characters.
QString Zeile(const char* formel, const QString& ergebnis) {
  return QString::fromUtf8(formel).leftJustified(30) + QStringLiteral("  ") + ergebnis;
}

class RechenblattfensterTest : public ::testing::Test {
protected:
  // The window is built last, after FrischerZustand has been given folder and port, so its
  // constructor already runs against the test's own surroundings.
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    FrischerZustand(ordner, ui);
    fenster = std::make_unique<TFormRechenblatt>();
  }
  // Order matters: the window goes while the port it may still call is alive. The port is a member
  // of the fixture and dies with it, so the global pointer is cleared before that. The environment
  // variable belongs to the process and would otherwise reach the next test.
  void TearDown() override {
    fenster.reset();
    OberflaecheSetzen(nullptr);
    GenauZustandZuruecksetzen();
    qunsetenv("QUORBEL_ZUSTAND");
  }
  // setPlainText also empties the editor's undo history, so what is set here is the oldest state
  // that Ctrl+Z can reach.
  void Blatt(const QStringList& zeilen) { fenster->Memo1->setPlainText(zeilen.join(QLatin1Char('\n'))); }
  QStringList Blatt() const { return fenster->Memo1->toPlainText().split(QLatin1Char('\n')); }

  QTemporaryDir ordner;
  FensterOberflaeche ui;
  std::unique_ptr<TFormRechenblatt> fenster;
};

TEST_F(RechenblattfensterTest, AufbauUndVorgaben) {
  TFormRechenblatt& f = *fenster;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechenblatt"));
  EXPECT_EQ(f.SpinEdit1->value(), 36);
  EXPECT_EQ(f.SpinEdit2->value(), 1000);
  EXPECT_FALSE(f.Bstop->isEnabled());
  EXPECT_EQ(f.Label2->text(), QStringLiteral("Da \"Rechnen\" ein separates Rechenblatt ist, "
                                             "sind hier \"Rechnen\", und \"?\"  unsichtbar"));
  EXPECT_EQ(f.Panel1->height(), f.Button8->sizeHint().height());
  EXPECT_TRUE(f.Memo1->font().bold());
  EXPECT_EQ(f.Memo1->font().pointSize(), 16);
  EXPECT_EQ(f.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);

  QStringList knoepfe;
  for (QPushButton* k : {f.Button5, f.Button6, f.Button2, f.Bstop, f.BRechnungenloeschen, f.Button3, f.Button8,
                         f.Button7, f.Button10, f.Button9})
    knoepfe << k->text();
  EXPECT_EQ(knoepfe, (QStringList{"Rechnen mit ", "Rechnen mod ", "Rechnen", "Stop", "Rechnungen löschen",
                                  "Alles löschen", "Schließen", "?", "?", "?"}));
  QStringList menue;
  for (QAction* titel : f.menuBar()->actions()) {
    menue << titel->text();
    for (QAction* a : titel->menu()->actions()) menue << QStringLiteral("  ") + a->text();
  }
  EXPECT_EQ(menue, (QStringList{"Datei", "  Einlesen", "  Speichern", "  Drucken …", "  Export nach LaTeX",
                                "  Schließen", "Beispiele",
                                "  Beispiel quadratische Gleichung", "  Beispiel Heronverfahren",
                                "  Beispiel Wahrscheinlichkeitsrechnung", "  Beispiel: Hohe Potenzen"}));
}

TEST_F(RechenblattfensterTest, ArtBestimmtDieSichtbarenKnoepfe) {
  TFormRechenblatt& f = *fenster;
  struct Fall {
    void (TFormRechenblatt::*oeffnen)();
    bool genau;
  };
  // The same window opens as exact, modulo and exact again; the third case shows that widgets
  // hidden by the second come back.
  for (const Fall& fall : {Fall{&TFormRechenblatt::OeffnenGenau, true}, Fall{&TFormRechenblatt::OeffnenModulo, false},
                           Fall{&TFormRechenblatt::OeffnenGenau, true}}) {
    SCOPED_TRACE(fall.genau ? "beliebige Genauigkeit" : "modulo n");
    // A blank first, so that the 'r' below must come from this opening and not from the previous
    // round.
    Modulkennung() = ' ';
    (f.*fall.oeffnen)();
    EXPECT_EQ(Modulkennung(), 'r');
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Button5, f.SpinEdit1, f.Button7})
      EXPECT_EQ(w->isVisible(), fall.genau) << w->objectName().toStdString();
    EXPECT_EQ(f.Label1->isVisible(), fall.genau);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Stellen"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.Button6, f.SpinEdit2, f.Button10})
      EXPECT_EQ(w->isVisible(), !fall.genau) << w->objectName().toStdString();
    // Hidden in both kinds of opening; the tests that need the floating-point run call
    // Button2Click() directly.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Button2, f.Button9}) EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(f.Bstop->isVisible());
    f.close();
  }
}

TEST_F(RechenblattfensterTest, BeispielAusDreiZeilenInBeidenLaeufen) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  // The last line starts with blanks and so counts as a comment: its formula is neither computed
  // nor given a result.
  Blatt({"a=5/3", "b=2/3", "c=a+b", "  c=a+b bleibt Kommentar"});
  f.Button2Click();
  QStringList real = Blatt();
  ASSERT_EQ(real.size(), 4);
  // 5/3 + 2/3 = 7/3. Prefix and suffix are compared separately, which leaves the number of
  // floating-point digits between them open; the fraction at the end is the exact form.
  EXPECT_TRUE(real[2].startsWith(Zeile("c=a+b", QStringLiteral("2,333")))) << real[2].toStdString();
  EXPECT_TRUE(real[2].endsWith(QStringLiteral(" = 7/3"))) << real[2].toStdString();
  EXPECT_EQ(real[3], QStringLiteral("  c=a+b bleibt Kommentar"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Berechnungen mit den üblichen 18 signifikante Stellen "
                                            "in Gleitkommarechnung durchgeführt"));
  EXPECT_FALSE(f.Bstop->isEnabled());

  // The places are raised to a multiple of 4; old results are replaced, not extended.
  f.SpinEdit1->setValue(35);
  QString titelImLauf;
  // The caption of a running calculation can be seen only from inside the run, because click()
  // returns after its end. The hook refers to a local variable and is therefore removed right
  // after.
  ui.beiNachrichten = [&](int) { titelImLauf = f.windowTitle(); };
  f.Button5->click();
  ui.beiNachrichten = nullptr;
  EXPECT_EQ(f.SpinEdit1->value(), 36);
  // The sum must come from values kept more exactly than shown: adding the two printed numbers,
  // which end in 667 after rounding, would end in 334, whereas 7/3 ends in 333.
  EXPECT_EQ(Blatt(), (QStringList{Zeile("a=5/3", QStringLiteral("1,666666666666666666666666666666666667")),
                                  Zeile("b=2/3", QStringLiteral("0,666666666666666666666666666666666667")),
                                  Zeile("c=a+b", QStringLiteral("2,333333333333333333333333333333333333")),
                                  QStringLiteral("  c=a+b bleibt Kommentar")}));
  EXPECT_EQ(titelImLauf, QStringLiteral("Rechenblatt rechnet mit 36 Dezimalstellen"));
  // A progress caption left standing would claim a run that is over.
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechenblatt"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(f.Bstop->isEnabled());
  EXPECT_FALSE(f.Memo1->isReadOnly());
  f.Button5->click();
  EXPECT_EQ(Blatt()[2], Zeile("c=a+b", QStringLiteral("2,333333333333333333333333333333333333")));

  f.BRechnungenloeschen->click();
  EXPECT_EQ(Blatt(), (QStringList{"a=5/3", "b=2/3", "c=a+b", "  c=a+b bleibt Kommentar"}));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechenblatt"));
  f.Button3->click();
  EXPECT_EQ(f.Memo1->toPlainText(), QString());
}

// Both runs and "Alles löschen" are steps of the sheet's undo history, as typing is.
TEST_F(RechenblattfensterTest, StrgZNimmtLaeufeUndLoeschenZurueck) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  Blatt({"a=5/3", "c=a+1"});
  const QString vorher = f.Memo1->toPlainText();
  f.Button2Click();
  const QString real = f.Memo1->toPlainText();
  ASSERT_TRUE(real.contains(QStringLiteral(" = 8/3"))) << real.toStdString();
  f.SpinEdit1->setValue(8);
  f.Button5->click();
  const QString genau = f.Memo1->toPlainText();
  ASSERT_TRUE(genau.contains(QStringLiteral("2,66666667"))) << genau.toStdString();
  f.Button3->click();
  ASSERT_EQ(f.Memo1->toPlainText(), QString());
  // Newest step first: the first Ctrl+Z brings back the sheet before the deletion, the second that
  // before the exact run, the third that before the floating-point run. Each action must therefore
  // be a single undo step, however many lines it rewrites.
  for (const QString& stand : {genau, real, vorher}) {
    QTest::keyClick(f.Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Memo1->toPlainText(), stand);
  }
}

// Formulas and results as a table on paper, and the sheet as LaTeX with the exact forms.
TEST_F(RechenblattfensterTest, DruckenUndExportNachLatex) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  Blatt({"  Drittel", "a=1/3", "c=a+2"});
  f.Button2Click();
  const QString druck = ordner.filePath(QStringLiteral("genau.pdf"));
  // Takes the place of the printer choice: it directs the output to a PDF file and returns true to
  // let the printing go on. It captures the local path by reference, so it is taken out again
  // after printing.
  DruckerwahlSetzen([&](QPrinter& d, bool) {
    d.setOutputFormat(QPrinter::PdfFormat);
    d.setOutputFileName(druck);
    return true;
  });
  f.Drucken1->trigger();
  DruckerwahlSetzen({});
  const QString text = PdfText(druck);
  for (const char* teil : {"Rechnung Ergebnis", "Drittel", "a=1/3 0,333", "= 1/3", "c=a+2 2,333", "= 7/3"})
    EXPECT_TRUE(text.contains(QLatin1String(teil))) << teil << "\n" << text.toStdString();
  f.Latex1->trigger();
  const QString latex = QApplication::clipboard()->text();
  EXPECT_TRUE(latex.contains(QStringLiteral("c &= a+2 = 2{,}333"))) << latex.toStdString();
  EXPECT_TRUE(latex.contains(QStringLiteral("= \\frac{7}{3}"))) << latex.toStdString();
}

TEST_F(RechenblattfensterTest, ModulRechnung) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenModulo();
  f.SpinEdit2->setValue(7);
  Blatt({"2,5", "a=2,5", "b=23", "b*b"});
  f.Button6->click();
  // A fraction gives an error text in its own line and the run goes on: 23 mod 7 = 2, and b*b = 4.
  // The assignment with an error carries a trailing 0 that the bare expression lacks.
  EXPECT_EQ(Blatt(), (QStringList{Zeile("2,5", QStringLiteral(" Fehler mod: nur ganze Zahlen erlaubt ")),
                                  Zeile("a=2,5", QStringLiteral(" Fehler mod: nur ganze Zahlen erlaubt 0")),
                                  Zeile("b=23", QStringLiteral("2")), Zeile("b*b", QStringLiteral("4"))}))
      << Blatt().join(QLatin1Char('|')).toStdString();
}

TEST_F(RechenblattfensterTest, HohePotenzenModEineMillion) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenModulo();
  // "Rechnen mod " into an empty sheet loads the high-powers example with its modulus.
  f.Button6->click();
  EXPECT_EQ(ui.hinweise, std::vector<std::string>{"Rechne mod zum Beispiel 1000000!"});
  EXPECT_EQ(f.SpinEdit2->value(), 1000000);
  const GenauBeispiel& b = GenauBeispiele()[kBeispielPotenzen];
  ASSERT_EQ(Blatt().size(), static_cast<qsizetype>(b.zeilen.size()));
  EXPECT_EQ(Blatt().front(), ZuQString(b.zeilen.front()));
  EXPECT_FALSE(f.Bstop->isEnabled());

  f.Button6->click();
  unsigned long long erwartet = 1;
  // An independent reference for 9002^887 mod 1000000, made by plain repeated multiplication. The
  // intermediate product stays below 9002 * 1000000, about 9 * 10^9, which needs more than 32 bits
  // but fits unsigned long long.
  for (int i = 0; i < 887; ++i) erwartet = erwartet * 9002 % 1000000;
  QString y;
  for (const QString& z : Blatt())
    if (z.startsWith(QStringLiteral("y=y*x512"))) y = z;
  ASSERT_FALSE(y.isEmpty());
  // mid(32) skips the padded formula; blanks in the result are dropped so that the digits alone
  // are compared.
  EXPECT_EQ(y.mid(32).remove(QLatin1Char(' ')), QString::number(erwartet)) << y.toStdString();

  // With 36 places every power of the example fits the sheet: 9002^512 has 2025 digits.
  f.BRechnungenloeschen->click();
  f.Button5Click();
  QStringList genau = Blatt();
  const auto x512 = std::find_if(genau.begin(), genau.end(),
                                 [](const QString& z) { return z.startsWith(QStringLiteral("x512=")); });
  ASSERT_NE(x512, genau.end());
  // 512 * log10(9002) is about 2024.6, hence 2025 digits. After the 32 columns of the formula part
  // the length leaves no room for separators or missing digits.
  EXPECT_EQ(x512->size(), 32 + 2025);
  EXPECT_FALSE(f.Bstop->isEnabled());
}

TEST_F(RechenblattfensterTest, BeispieleNurInsLeereBlatt) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  struct Fall {
    QAction* aktion;
    int nr;
  };
  for (const Fall& fall : {Fall{f.BeispielQuadratisch, kBeispielQuadratisch}, Fall{f.BeispielHeron, kBeispielHeron},
                           Fall{f.BeispielWahrscheinlichkeit, kBeispielWahrscheinlichkeit},
                           Fall{f.BeispielPotenzen, kBeispielPotenzen}}) {
    const GenauBeispiel& b = GenauBeispiele()[static_cast<std::size_t>(fall.nr)];
    SCOPED_TRACE(b.menuText);
    // Each round clears the sheet and sets the modulus back to 1000, because the examples load
    // into an empty sheet only and just the high-powers one may change the modulus.
    f.Button3->click();
    f.SpinEdit2->setValue(1000);
    ui.Leeren();
    fall.aktion->trigger();
    QStringList erwartet;
    for (const std::string& z : b.zeilen) erwartet << ZuQString(z);
    EXPECT_EQ(Blatt(), erwartet);
    EXPECT_EQ(ui.hinweise, std::vector<std::string>{b.hinweis});
    EXPECT_EQ(f.SpinEdit2->value(), fall.nr == kBeispielPotenzen ? 1000000 : 1000);

    // A second example would overwrite the pupil's work.
    f.BeispielHeron->trigger();
    EXPECT_EQ(Blatt(), erwartet);
    EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Zuerst \"Alles löschen\" klicken!"_cp});
    EXPECT_EQ(ui.hinweise.size(), 1u);
  }

  // Heron's lines converge to the square root of 2 in the arbitrary-precision run.
  f.Button3->click();
  f.BeispielHeron->trigger();
  f.Button5->click();
  const QStringList heron = Blatt();
  // The root above is shown rounded to 36 places, while its square appears as plain 2: any
  // deviation lies beyond the shown places.
  EXPECT_EQ(heron.last(), Zeile("Probe=x^2", QStringLiteral("2")));
  EXPECT_EQ(heron[heron.size() - 3], Zeile("x=1/2(x+a/x)", QStringLiteral("1,414213562373095048801688724209698079")));
}

TEST_F(RechenblattfensterTest, LeeresBlattBeimGenauenRechnen) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  // On an empty sheet the click loads the quadratic example and computes nothing: the lines must
  // equal the example's text without results.
  f.Button5->click();
  QStringList erwartet;
  for (const std::string& z : GenauBeispiele()[kBeispielQuadratisch].zeilen) erwartet << ZuQString(z);
  EXPECT_EQ(Blatt(), erwartet);
  EXPECT_FALSE(f.Bstop->isEnabled());
  EXPECT_TRUE(f.Button5->isEnabled());
}

TEST_F(RechenblattfensterTest, StopUnterbrichtLangeWurzel) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  // A million places of Pi take most of a second (a root of 200000 places only 30 ms).
  Blatt({"a=Pi", "b=a*a"});
  f.SpinEdit1->setValue(1000000);
  QElapsedTimer uhr;
  bool warAn = false;
  QString titelBeimStop;
  // The timer is set before the click because the click blocks until the run is over. It can fire
  // within the run only because the run polls for events; if the run ended before 300 ms, the
  // clock would stay unset and the assertion below would fail.
  QTimer::singleShot(300, &f, [&] {
    warAn = f.Bstop->isEnabled() && f.Memo1->isReadOnly() && !f.Button5->isEnabled() && !f.SpinEdit1->isEnabled();
    uhr.start();
    f.Bstop->click();
    titelBeimStop = f.windowTitle();
  });
  f.Button5->click();
  ASSERT_TRUE(uhr.isValid()) << "the run never let the timer fire";
  // The clock starts at the click on Stop, so this limits the time from the request to the end of
  // the run, not the length of the run.
  EXPECT_LT(uhr.elapsed(), 500);
  EXPECT_TRUE(warAn);
  EXPECT_EQ(titelBeimStop, QStringLiteral("Rechnung wird abgebrochen!"));
  // Once the run has ended, the notice goes.
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechenblatt"));
  EXPECT_FALSE(f.Bstop->isEnabled());
  EXPECT_TRUE(f.Button5->isEnabled());
  EXPECT_FALSE(f.Memo1->isReadOnly());
  EXPECT_EQ(Blatt().last(), QStringLiteral("b=a*a")) << "the line after the stop stays uncomputed";
}

TEST_F(RechenblattfensterTest, GestoppterRealLaufLaesstStopAn) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenModulo();
  Blatt({"a=1", "b=a+1", "c=b+1", "d=c+1"});
  // The count starts at 0 with the fixture, so 2 means the second poll of this first run. The stop
  // there leaves one computed line: a=1 has its result, the others stay bare.
  ui.beiNachrichten = [&f](int n) {
    if (n == 2) f.Bstop->click();
  };
  f.Button6->click();
  ui.beiNachrichten = nullptr;
  EXPECT_EQ(Blatt(), (QStringList{Zeile("a=1", QStringLiteral("1")), "b=a+1", "c=b+1", "d=c+1"}));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechenblatt"));
  // After a stopped modulo run Stop stays enabled, unlike after a stopped exact run; the complete
  // run at the end of this test disables it.
  EXPECT_TRUE(f.Bstop->isEnabled());
  // "Stop" between runs stops nothing and leaves the caption alone.
  f.Bstop->click();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Rechenblatt"));
  EXPECT_TRUE(f.Button6->isEnabled());
  // A new run starts afresh.
  f.Button6->click();
  EXPECT_EQ(Blatt().last(), Zeile("d=c+1", QStringLiteral("4")));
  EXPECT_FALSE(f.Bstop->isEnabled());
}

TEST_F(RechenblattfensterTest, FortschrittErreichtDasBlattAuchOhneFokus) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  QWidget anderes;
  anderes.setWindowTitle(QStringLiteral("anderes"));
  anderes.show();
  anderes.activateWindow();
  // Where the platform refuses activation the progress must still reach the sheet.
  if (!QTest::qWaitForWindowActive(&anderes))
    std::cout << "[ NOTE ] the platform did not activate the other window\n";
  Blatt({"a=1/7"});
  QString titelImLauf, anderesImLauf;
  // Reads both captions at each poll; the last reading stands. Progress written to the active
  // window instead of the sheet would show up in anderesImLauf.
  ui.beiNachrichten = [&](int) {
    titelImLauf = f.windowTitle();
    anderesImLauf = anderes.windowTitle();
  };
  f.Button5->click();
  ui.beiNachrichten = nullptr;
  EXPECT_EQ(titelImLauf, QStringLiteral("Rechenblatt rechnet mit 36 Dezimalstellen"));
  EXPECT_EQ(anderesImLauf, QStringLiteral("anderes"));
  EXPECT_EQ(anderes.windowTitle(), QStringLiteral("anderes"));
}

TEST_F(RechenblattfensterTest, ModalAberDasFehlerfensterBleibtBedienbar) {
  TFormRechenblatt& f = *fenster;
  QWidget offen;
  offen.show();
  // Not shown when the sheet opens, so it is not among the windows that opening locks.
  QWidget versteckt;
  f.OeffnenGenau();
  EXPECT_FALSE(offen.isEnabled());
  EXPECT_TRUE(f.isEnabled());
  // Shown during a run, as the error window is.
  versteckt.show();
  EXPECT_TRUE(versteckt.isEnabled());
  // Opening again while open changes nothing; closing frees exactly what was locked.
  f.OeffnenModulo();
  f.close();
  EXPECT_TRUE(offen.isEnabled());
  EXPECT_TRUE(versteckt.isEnabled());
}

TEST_F(RechenblattfensterTest, SchliessenWaehrendDesLaufs) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  // A million places of Pi take most of a second (a root of 200000 places only 30 ms).
  Blatt({"a=Pi", "b=a*a"});
  f.SpinEdit1->setValue(1000000);
  QSignalSpy geschlossen(&f, &TFormRechenblatt::Geschlossen);
  QElapsedTimer uhr;
  QTimer::singleShot(200, &f, [&] {
    uhr.start();
    // Closing in the middle of a run has to end the run, emit Geschlossen once and write the state
    // file before click() returns, since the checks follow directly.
    f.Schliessen1->trigger();
  });
  f.Button5->click();
  ASSERT_TRUE(uhr.isValid());
  EXPECT_LT(uhr.elapsed(), 500);
  EXPECT_EQ(geschlossen.count(), 1);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Laeuft());
  std::vector<std::string> datei;
  ASSERT_TRUE(ZustandLesen('r', datei));
  EXPECT_EQ(datei, (std::vector<std::string>{"a=Pi", "b=a*a"}));
}

TEST_F(RechenblattfensterTest, HilfeKnoepfe) {
  TFormRechenblatt& f = *fenster;
  struct Fall {
    QPushButton* knopf;
    std::string text;
  };
  for (const Fall& fall : {Fall{f.Button7, HilfeStellen()}, Fall{f.Button10, HilfeModul()},
                           Fall{f.Button9, HilfeFunktionen()}}) {
    ui.Leeren();
    fall.knopf->click();
    EXPECT_EQ(ui.hinweise, std::vector<std::string>{fall.text});
  }
  EXPECT_NE(HilfeStellen().find("Stop"), std::string::npos);
}

TEST_F(RechenblattfensterTest, BlattUeberstehtNeustart) {
  fenster->OeffnenGenau();
  Blatt({"a=5/3", "  Kommentar mit ä", "c=a*3"});
  QSignalSpy geschlossen(fenster.get(), &TFormRechenblatt::Geschlossen);
  fenster->Button8->click();
  EXPECT_EQ(geschlossen.count(), 1);
  EXPECT_FALSE(fenster->isVisible());

  // The new window is constructed before the assignment destroys the old one. Its sheet is still
  // empty, because the lines are read on opening and not in the constructor. Opening as modulo
  // finds the lines of the exact sheet, since both kinds use state 'r'.
  fenster = std::make_unique<TFormRechenblatt>();
  EXPECT_EQ(fenster->Memo1->toPlainText(), QString());
  fenster->OeffnenModulo();
  EXPECT_EQ(Blatt(), (QStringList{"a=5/3", "  Kommentar mit ä", "c=a*3"}));
  std::vector<std::string> datei;
  ASSERT_TRUE(ZustandLesen('r', datei));
  // One byte for ä: the state file is in code page 1252, not UTF-8.
  EXPECT_EQ(datei[1], "  Kommentar mit \xE4");

  // Reopening without a state file leaves an empty sheet, not the old lines.
  fenster->Schliessen1->trigger();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Zustandsdatei('r'))));
  fenster->OeffnenGenau();
  EXPECT_EQ(fenster->Memo1->toPlainText(), QString());
}

TEST_F(RechenblattfensterTest, EinlesenUndSpeichern) {
  TFormRechenblatt& f = *fenster;
  f.OeffnenGenau();
  QString gefragt;
  QString antwort;
  // Both dialog hooks note what they were offered and return antwort. While it is still unset they
  // act like a cancelled dialog, which the first two messages below confirm.
  f.SpeichernDialog = [&](const QString& vorgabe) {
    gefragt = vorgabe;
    return antwort;
  };
  f.OeffnenDialog = [&](const QString& ordnerName) {
    gefragt = ordnerName;
    return antwort;
  };

  f.Speichern1->trigger();
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Nicht gespeichert"});
  f.Einlesen1->trigger();
  EXPECT_EQ(ui.meldungen.back(), "Abbruch!");

  const QString pfad = ordner.filePath(QStringLiteral("blätter/meins.txt"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
  Blatt({"a=2", "  größer"});
  antwort = pfad;
  f.Speichern1->trigger();
  QFile geschrieben(pfad);
  ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
  // Each line ends with CR LF, the last one too, and the text is code page 1252: ö is F6, ß is DF.
  // The literal is split before "er" because the e would otherwise be read as a further hex digit
  // of the escape.
  EXPECT_EQ(geschrieben.readAll(), QByteArray("a=2\r\n  gr\xF6\xDF" "er\r\n"));

  f.Button3->click();
  antwort = pfad;
  f.Einlesen1->trigger();
  EXPECT_EQ(gefragt, QFileInfo(pfad).absolutePath()) << "opening starts in the folder of the last file";
  EXPECT_EQ(Blatt(), (QStringList{"a=2", "  größer"}));
  f.Speichern1->trigger();
  EXPECT_EQ(gefragt, pfad) << "saving is preset with the last file";

  // A save into a missing folder says so instead of pretending success.
  ui.Leeren();
  antwort = ordner.filePath(QStringLiteral("fehlt/x.txt"));
  f.Speichern1->trigger();
  ASSERT_EQ(ui.meldungen.size(), 1u);
  // rfind with position 0 tests for a prefix; the reason after the colon is left open.
  EXPECT_EQ(ui.meldungen[0].rfind("Die Datei " + ZuCp1252(antwort) + " konnte nicht gespeichert werden: ", 0), 0u)
      << ui.meldungen[0];
}

}  // namespace
