// The examples window of the real sheet, driven offscreen; dialogs answered by the script.
#include "worksheet/beispielfenster.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>

#include "blattfenster.h"
#include "shell/qtext.h"
#include "shell/rtfhinweis.h"
#include "worksheet/exportvorschau.h"
#include "worksheet/gleichungsfenster.h"
#include "worksheet/rechenblattfenster.h"

namespace {

using Zeilen = std::vector<std::string>;

// Space left on the primary screen beside panels and task bars; the expected window sizes are
// worked out from it, so the tests do not depend on one resolution.
QRect Schirm() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class Beispielfenster : public BlattFensterTest<ProtokollOberflaeche> {
protected:
  // Borrowed from the sheet window `w`, hence fetched after the base SetUp has created it and not
  // deleted here.
  TForm6Beispiele* b = nullptr;

  void SetUp() override {
    BlattFensterTest::SetUp();
    b = w->Form6Beispiele;
  }
  // Loads example n, counted from 1, without opening the examples window. If the example opens a
  // modal dialog, click() does not return until that dialog is closed, so the ImDialog step must
  // be queued before this call. The events afterwards let pending layout changes take effect.
  void Zeigen(int n) {
    b->Waehlen(n);
    b->BBeispielZeigen->click();
    QCoreApplication::processEvents();
  }
  // The first protocol line that starts with `anfang` ("" if none).
  std::string Protokolliert(const std::string& anfang) const {
    for (const std::string& z : ui.Protokoll)
      if (z.starts_with(anfang)) return z;
    // Searching this empty result for a text gives npos, so a missing message fails the callers'
    // checks without a special case.
    return "";
  }
};

TEST_F(Beispielfenster, AuswahlUndAnleitung) {
  EXPECT_EQ(b->windowTitle(), QStringLiteral("Beispiele"));
  EXPECT_EQ(b->RadioGroup1->title(), QStringLiteral("Auswahl"));
  const char* const titel[] = {
      "Überblick: Brüche, Wurzeln, trigonometrische Funktionen",
      "Bruchrechenaufgaben",
      "Wurzeln: Teilweises Radizieren und Nenner rational machen",
      "Quadratische Gleichung mit posiver Diskriminante",
      "Quadratische Gleichung mit negativer Diskriminante",
      "Gleichung 4. Grades mit reellen Koeffizienten",
      "Dreiecksberechnungen",
      "Flächeninhalt des Vierecks A(a1|a2)B(b1|b2)C(c1|c2)D(d1|d2)",
      "Flächeninhalt und Schwerpunkt eines Fünfecks",
      "Zinseszins",
      "Hypothek",
      "Spezialität: sin(3°) etc.",
      "Entfernung Luftlinie Berlin Lissabon etc.",
      "Fakultät, n über k, Binominialverteilung ",
      "Gleichung lösen",
      "Affine Abbildung (2-dim.)",
  };
  // Stops the test here if the number differs, because the loop below indexes the list.
  ASSERT_EQ(b->Eintraege.size(), 16u);
  // Entry i belongs to example i+1, so the order counts as much as the wording. The comparison is
  // exact, down to the blank at the end of example 14.
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(b->Eintraege[i]->text(), QString::fromUtf8(titel[i])) << i;
  EXPECT_TRUE(b->Eintraege[0]->isChecked());
  EXPECT_EQ(b->Gewaehlt(), 1);
  EXPECT_EQ(b->BBeispielZeigen->text(), QStringLiteral("Beispiel zeigen"));
  EXPECT_EQ(b->BAbbrechen->text(), QStringLiteral("Abbrechen"));
  const std::pair<QLabel*, QString> anleitung[] = {
      {b->Label1, QStringLiteral("1. Hier: Auswahl treffen")},
      {b->Label2, QStringLiteral("2.Hier: Klick auf \"Beispiel zeigen\"")},
      {b->Label3, QStringLiteral("3.Menü \"Rechnen|Werte berechnen\"")},
  };
  for (const auto& [label, text] : anleitung) {
    EXPECT_EQ(label->text(), text);
    // A label paints its palette's window colour only with this switched on; the red below would
    // otherwise be set but not seen.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  }

  // The help menu opens it modally; "Abbrechen" changes nothing.
  ASSERT_TRUE(w->Beispiele1->isEnabled());
  w->RE1->setPlainText(QStringLiteral("a=1\nb=a+1"));
  w->Berechnen(true);
  const Zeilen werte = Spalte(w->RE2);
  const QRect lage = w->geometry();
  bool offen = false;
  // Queued before the menu is triggered, since trigger() stays inside the dialog's own event loop
  // until the button is clicked. Example 10 is picked because loading it would replace the text
  // and enlarge the window, so an ignored cancel would show.
  ImDialog<TForm6Beispiele>([&](TForm6Beispiele* d) {
    offen = true;
    d->Waehlen(10);
    d->BAbbrechen->click();
  });
  w->Beispiele1->trigger();
  // Proves that the step really ran; the checks after it would also hold if the menu had opened
  // nothing.
  EXPECT_TRUE(offen);
  EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(b->result(), QDialog::Rejected);
  EXPECT_EQ(Spalte(w->RE1), (Zeilen{"a=1", "b=a+1"}));
  EXPECT_EQ(Spalte(w->RE2), werte);
  EXPECT_EQ(w->geometry(), lage);
  EXPECT_TRUE(ui.Protokoll.empty());
}

TEST_F(Beispielfenster, UeberschreibenNurNachFrage) {
  w->RE1->setPlainText(QStringLiteral("a=5"));
  w->Berechnen(true);
  // A single scripted No. The first question uses it up, and the second call gets the default
  // answer.
  ui.Antworten = {false};
  Zeigen(7);
  // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
  // and the b and e of the next word are such digits. The protocol holds Windows-1252 text.
  EXPECT_EQ(ui.Protokoll, Zeilen{"Frage: Bisherige Rechnung \xFC" "berschreiben? -> Nein"});
  EXPECT_EQ(Spalte(w->RE1), Zeilen{"a=5"});
  EXPECT_EQ(Spalte(w->RE2), Zeilen{"a=5"});
  EXPECT_EQ(Spalte(w->RE_term), Zeilen{"a=5"});
  EXPECT_NE(b->result(), QDialog::Accepted);

  ui.Protokoll.clear();
  Zeigen(7);  // Yes by default
  EXPECT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_EQ(Spalte(w->RE1), BlattBeispiel(7).text);
  // Loading only fills the input column. Old results and terms are cleared, so they do not stand
  // beside lines they do not belong to.
  EXPECT_TRUE(Spalte(w->RE2).empty());
  EXPECT_TRUE(Spalte(w->RE_term).empty());
  EXPECT_EQ(b->result(), QDialog::Accepted);

  // Blank lines are nobody's work: no question.
  ui.Protokoll.clear();
  w->RE1->setPlainText(QStringLiteral("  \n\n"));
  Zeigen(16);
  EXPECT_TRUE(ui.Protokoll.empty());
  EXPECT_EQ(Spalte(w->RE1), BlattBeispiel(16).text);
}

TEST_F(Beispielfenster, LayoutJeBeispiel) {
  w->show();
  // Frame sizes are dependable only once the window is on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  const QRect schirm = Schirm();
  // A start position that differs from both targets. On a screen of 800 x 800 it is 720 x 400 at
  // (10, 20), while the centred 90 % window would be 720 x 720 at (40, 40).
  const QRect klein(schirm.x() + 10, schirm.y() + 20, schirm.width() * 9 / 10, schirm.height() / 2);
  // Column widths in pixels, as double so that they compare directly with the computed shares.
  auto anteile = [&] {
    QList<double> a;
    for (int s : w->Splitter->sizes()) a << double(s);
    return a;
  };
  auto nah = [](double ist, double soll, const char* was, int n) {
    EXPECT_NEAR(ist, soll, 1.0) << was << " Beispiel " << n;
  };
  struct Fall {
    int beispiel;
    // What the example does to the window: leave its frame alone, centre it at 90 % of the screen,
    // or give it the full screen size.
    enum { Unveraendert, Mitte90, Ganz } fenster;
    double eingabe, wert;  // share of the window (>0) or of the screen (<0); 0: widths kept
  };
  constexpr double D = 1.0 / 3;
  const Fall faelle[] = {
      {2, Fall::Mitte90, 0.40, 0.30},  {4, Fall::Mitte90, 0.30, 0.30},   {5, Fall::Mitte90, 0.30, 0.30},
      {6, Fall::Mitte90, 0.30, 0.30},  {1, Fall::Unveraendert, -D, -D},  {3, Fall::Unveraendert, -D, -D},
      {10, Fall::Ganz, -D, -D},        {11, Fall::Ganz, -D, -D},         {12, Fall::Ganz, 0, 0},
      {7, Fall::Unveraendert, 0, 0},   {8, Fall::Unveraendert, 0, 0},    {9, Fall::Unveraendert, 0, 0},
      {13, Fall::Unveraendert, 0, 0},  {14, Fall::Unveraendert, 0, 0},   {15, Fall::Unveraendert, 0, 0},
      {16, Fall::Unveraendert, 0, 0},
  };
  for (const Fall& f : faelle) {
    // Each case starts from the same small window, since the case before may have enlarged it.
    w->setGeometry(klein);
    // Uneven widths, so that thirds or 30 % cannot be there by chance. The splitter scales the
    // four numbers to its own width, which is why the real values are read back into `alt`.
    w->Splitter->setSizes({100, 200, 300, 50});
    QCoreApplication::processEvents();
    const QRect vorher = w->frameGeometry();
    QCoreApplication::processEvents();
    const QList<double> alt = anteile();
    // An empty input column keeps the overwrite question out of this test.
    w->RE1->clear();
    // Example 2's exercise sheet and example 14's preview are modal: close them.
    if (f.beispiel == 2) ImDialog<TForm5rtf>([](TForm5rtf* d) { d->BOk->click(); });
    if (f.beispiel == 14) ImDialog<TForm5rechenblatt>([](TForm5rechenblatt* d) { d->BSchliessen->click(); });
    // Example 15 opens the equation window modally as well; without this queued click Zeigen would
    // not come back.
    if (f.beispiel == 15) ImDialog<TForm3rechenblatt>([](TForm3rechenblatt* d) { d->BSchliessen->click(); });
    Zeigen(f.beispiel);
    QCoreApplication::processEvents();
    const QRect g = w->frameGeometry();
    if (f.fenster == Fall::Unveraendert) {
      EXPECT_EQ(g, vorher) << f.beispiel;
    } else if (f.fenster == Fall::Ganz) {
      EXPECT_EQ(g.size(), schirm.size()) << f.beispiel;
    } else {
      // Integer arithmetic, rounded down; a rectangle computed in floating point could miss this
      // exact comparison by a pixel.
      const int breite = schirm.width() * 9 / 10, hoehe = schirm.height() * 9 / 10;
      EXPECT_EQ(g, QRect(schirm.x() + (schirm.width() - breite) / 2, schirm.y() + (schirm.height() - hoehe) / 2,
                         breite, hoehe))
          << f.beispiel;
    }
    const QList<double> neu = anteile();
    // The column headers follow the columns.
    for (auto [kopf, spalte] : {std::pair<QWidget*, QWidget*>{w->LRechnung, w->RE2}, {w->LTerm, w->RE_term}})
      EXPECT_NEAR(kopf->mapTo(w.get(), QPoint()).x(), spalte->mapTo(w.get(), QPoint()).x(), 4) << f.beispiel;
    if (f.eingabe == 0) {
      // The first three widths must match exactly, even for example 12, where the window grows.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(neu[i], alt[i]) << f.beispiel << " " << i;
      // The preset column takes what a larger window gives.
      if (f.fenster == Fall::Ganz) {
        EXPECT_GT(neu[3], alt[3]) << f.beispiel;
      }
    } else {
      // The sign only picks the reference width and abs() drops it. With 0.40 and a window 1000
      // pixels wide the input column gets 400; with -1/3 and a screen 1200 pixels wide it also
      // gets 400, whatever the window measures.
      const double bezug = f.eingabe > 0 ? w->width() : schirm.width();
      nah(neu[0], std::abs(f.eingabe) * bezug, "Eingabe", f.beispiel);
      nah(neu[1], std::abs(f.wert) * bezug, "Rechnung", f.beispiel);
      // The third column has no fixed share, but the two set before it must not squeeze it to
      // nothing.
      EXPECT_GT(neu[2], 0) << f.beispiel;
    }
  }
}

TEST_F(Beispielfenster, MaximiertesBlatt) {
  // As the chooser opens it.
  w->showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  const QRect schirm = Schirm();
  // Full size it has already: it stays maximised, with the columns in thirds.
  Zeigen(10);
  // A change of window state may be reported with a delay, so the events get a moment before the
  // state is read.
  QTest::qWait(20);
  EXPECT_TRUE(w->isMaximized());
  EXPECT_NEAR(w->Splitter->sizes()[0], schirm.width() / 3, 1);
  EXPECT_NEAR(w->Splitter->sizes()[1], schirm.width() / 3, 1);
  // 90 % centred needs the normal state, and keeps that geometry once it has it.
  Zeigen(4);
  QTest::qWait(20);
  EXPECT_FALSE(w->isMaximized());
  const int breite = schirm.width() * 9 / 10, hoehe = schirm.height() * 9 / 10;
  EXPECT_EQ(w->frameGeometry(), QRect(schirm.x() + (schirm.width() - breite) / 2,
                                      schirm.y() + (schirm.height() - hoehe) / 2, breite, hoehe));
  // The share refers to the width after shrinking, not to that of the maximised window.
  EXPECT_NEAR(w->Splitter->sizes()[0], w->width() * 30 / 100, 1);
}

TEST_F(Beispielfenster, MeldungenZuBeispiel1Und12) {
  Zeigen(1);
  const std::string m1 = Protokolliert("Hinweis: ");
  EXPECT_NE(m1.find("\"Rechnen|Werte berechnen\""), std::string::npos) << m1;
  EXPECT_NE(m1.find("Strg+Enter"), std::string::npos) << m1;
  EXPECT_NE(m1.find("\"Rechnen|Br\xFC" "che im Ergebnis als gemischte Zahl\""), std::string::npos) << m1;
  EXPECT_EQ(Spalte(w->RE1), BlattBeispiel(1).text);

  ui.Protokoll.clear();
  // The sheet still holds example 1, so example 12 asks first; the Yes lets it go on to its own
  // message.
  ui.Antworten = {true};
  Zeigen(12);
  EXPECT_EQ(ui.Protokoll.size(), 2u);  // the question, then the message
  const std::string m12 = Protokolliert("Hinweis: ");
  EXPECT_NE(m12.find("\"Term suchen\""), std::string::npos) << m12;
  EXPECT_NE(m12.find("\"Wurzelterm f\xFCr sin(3\xB0) etc\""), std::string::npos) << m12;
}

TEST_F(Beispielfenster, Bruchaufgabenblatt) {
  bool gezeigt = false;
  ImDialog<TForm5rtf>([&](TForm5rtf* d) {
    gezeigt = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Hinweis"));
    // 90 % of 1024 x 768, at most what the screen leaves beside the frame.
    const QSize rahmen = d->frameGeometry().size() - d->size();
    // 1024*90/100 gives 921 and 768*90/100 gives 691. On a screen 800 pixels wide the first limit
    // applies, 800 less the frame. The frame is measured on the open dialog because its thickness
    // depends on the platform.
    EXPECT_EQ(d->width(), std::min(Schirm().width() - rahmen.width(), 1024 * 90 / 100));
    EXPECT_EQ(d->height(), std::min(Schirm().height() - rahmen.height(), 768 * 90 / 100));
    EXPECT_TRUE(Schirm().contains(d->frameGeometry()));
    const QString text = d->RichEdit1->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("1. Aufgabe:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12. Aufgabe:")));
    EXPECT_TRUE(d->BOk->isVisible());
    // The same form can offer a Yes button; a plain notice must not show it.
    EXPECT_FALSE(d->BJa->isVisible());
    d->BOk->click();
  });
  Zeigen(2);
  // The checks above sit inside the dialog step, so without this flag a sheet that never opened
  // would go unnoticed.
  EXPECT_TRUE(gezeigt);
  EXPECT_EQ(Spalte(w->RE1), BlattBeispiel(2).text);
}

TEST_F(Beispielfenster, BinomialRechnetUndZeigtVorschau) {
  QString vorschau;
  ImDialog<TForm5rechenblatt>([&](TForm5rechenblatt* d) {
    // The text is copied while the preview is open and examined after Zeigen has returned.
    vorschau = d->Memo1->toPlainText();
    d->BSchliessen->click();
  });
  Zeigen(14);
  // Message first, then the computed sheet in the preview.
  ASSERT_FALSE(ui.Protokoll.empty());
  EXPECT_TRUE(ui.Protokoll[0].starts_with("Hinweis: Das Programm zeigt das Ergebnis")) << ui.Protokoll[0];
  EXPECT_TRUE(vorschau.contains(QStringLiteral("d=BiS(3)=0,566545638"))) << vorschau.toStdString();
  EXPECT_TRUE(vorschau.contains(QStringLiteral("b=nue(6)=13983816")));
  // The sheet itself must hold the results too, although no one started a run. find() compares
  // whole lines, where the checks on the preview accept a part of the text.
  const Zeilen werte = Spalte(w->RE2);
  EXPECT_NE(std::find(werte.begin(), werte.end(), "b=0,064705146"), werte.end());
}

TEST_F(Beispielfenster, GleichungsloeserBekommtSeineVorgabe) {
  std::vector<Gleichungsvorgabe> erhalten;
  b->GleichungsloeserVorgeben = [&](const Gleichungsvorgabe& v) {
    // The check bites for example 15 only: for the equation of example 6 the second half of the
    // condition is already true.
    erhalten.push_back(v);
    // The solver, opened modally, finds the sheet already cleared.
    EXPECT_TRUE(w->RE1->toPlainText().isEmpty() || v.gleichung != "x^4+5x^3-2x^2-20x+16=0");
  };
  Zeigen(6);
  // Leaves something in the result column, so that finding it empty after example 15 proves it was
  // cleared.
  w->RE2->setPlainText(QStringLiteral("alt"));
  ui.Antworten = {true};
  Zeigen(15);
  // Example 6 and example 15 each hand over one equation, in that order; the entries are indexed
  // below, so a wrong number ends the test here.
  ASSERT_EQ(erhalten.size(), 2u);
  EXPECT_EQ(erhalten[0].gleichung, "x^3+b1*x^2+b2*x+b3=0");
  // Example 6 only presets the equation, whereas example 15 also asks for the solver to be opened.
  EXPECT_FALSE(erhalten[0].oeffnen);
  EXPECT_EQ(erhalten[1].gleichung, "x^4+5x^3-2x^2-20x+16=0");
  EXPECT_EQ(erhalten[1].minimum, "-10");
  EXPECT_EQ(erhalten[1].maximum, "+10");
  EXPECT_TRUE(erhalten[1].oeffnen);
  EXPECT_TRUE(Spalte(w->RE1).empty());
  EXPECT_TRUE(Spalte(w->RE2).empty());
  // Example 6 explains its two runs after presetting the equation.
  EXPECT_NE(Protokolliert("Hinweis: Dieses Beispiel braucht zwei Rechnungen"), "");

  // Without a solver window the hand-over is told.
  b->GleichungsloeserVorgeben = nullptr;
  ui.Protokoll.clear();
  Zeigen(15);
  // The comparison covers the whole protocol, so it also shows that no overwrite question came:
  // the previous run of example 15 had left the sheet empty.
  EXPECT_EQ(ui.Protokoll, Zeilen{"Hinweis: " + GleichungsvorgabeText(BlattBeispiel(15).gleichungsloeser)});
}

TEST_F(Beispielfenster, AbbrechenAendertNichts) {
  w->RE1->setPlainText(QStringLiteral("x=2\ny=x^2"));
  w->Berechnen(true);
  const Zeilen eingabe = Spalte(w->RE1), werte = Spalte(w->RE2), terme = Spalte(w->RE_term);
  const QList<int> spalten = w->Splitter->sizes();
  const QRect lage = w->geometry();
  // These would each leave a different trace if loaded: an exercise sheet, a full-size window, a
  // preview and a call to the solver.
  for (int n : {2, 10, 14, 15}) {
    b->Waehlen(n);
    // Shown without its own event loop, so the button can be clicked directly and no queued step
    // is needed.
    b->show();
    b->BAbbrechen->click();
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(Spalte(w->RE1), eingabe);
    EXPECT_EQ(Spalte(w->RE2), werte);
    EXPECT_EQ(Spalte(w->RE_term), terme);
    EXPECT_EQ(w->Splitter->sizes(), spalten);
    EXPECT_EQ(w->geometry(), lage);
  }
  EXPECT_TRUE(ui.Protokoll.empty());
}

}  // namespace
