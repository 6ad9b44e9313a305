/*
 * Drives the task window through its menu actions, keys and buttons and checks what the user would
 * see, what lands in the state files and what goes to the drawing callback or the calculator. The
 * fixture supplies the window, a scripted user interface and a test folder. Messages, questions
 * and input dialogs end in that interface, so no case waits for a person. The module letter, the
 * stop flag and the state files are shared with the core, so many cases depend on the order in
 * which they open, change and close windows.
 */
#include "linalg/lsgfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>

#include "lsgfenstertest.h"
#include "shell/bildschirmplatz.h"
#include "calculator/rechnerfenster.h"
#include "engine/cp1252.h"
#include "engine/dateiname.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/zustandsdatei.h"
#include "linalg/polynom.h"
#include "shell/stopfenster.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"

namespace {

// Hints, messages and questions go into separate lists, so a test can compare one kind exactly
// without the others in between.
struct FensterOberflaeche : ProtokollOberflaeche {
  std::vector<std::string> hinweise, meldungen, fragen;
  // Typed answers of the input dialog (front first); without one the preset stays.
  std::deque<std::string> eingaben;
  // Calls of Nachrichten(); each lets the window events run and then calls beiNachrichten.
  int nachrichten = 0;
  // The callback runs inside the computation that called Nachrichten(), which lets a test click or
  // close something in the middle of it. One that captures locals must be removed before they go
  // out of scope.
  std::function<void(int)> beiNachrichten;
  // Records the text without calling the base class and reports true, so a hint opens no dialog
  // and takes the focus from no window.
  bool Hinweis(const std::string& text) override {
    hinweise.push_back(text);
    return true;
  }
  void Meldung(const std::string& text) override { meldungen.push_back(text); }
  // Only records the question; the answer still comes from the base class, which tests script
  // through Antworten.
  bool HinweisFrage(const std::string& text) override {
    fragen.push_back(text);
    return ProtokollOberflaeche::HinweisFrage(text);
  }
  bool Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
               std::string& wert) override {
    // The base class goes first, so a typed answer taken from the queue replaces whatever it left
    // in wert. Its result is returned unchanged, even when the queue supplied the text.
    const bool ok = ProtokollOberflaeche::Eingabe(titel, frage, hinweis, wert);
    if (!eingaben.empty()) {
      wert = eingaben.front();
      eingaben.pop_front();
    }
    return ok;
  }
  void Nachrichten() override {
    // Pending events run before the counter and the callback, so the callback sees a window that
    // is already up to date.
    QCoreApplication::processEvents();
    ++nachrichten;
    if (beiNachrichten) beiNachrichten(nachrichten);
  }
};

class LsgFensterTest : public LsgFensterGrundlage<FensterOberflaeche> {
protected:
  // Sets the text without key events. Tests that depend on real typing use QTest::keyClicks
  // instead.
  void Feld(const QString& text) { fenster->Memo1->setPlainText(text); }
  QString Feld() const { return fenster->Memo1->toPlainText(); }
};

// Goes by the visible flag of the actions and keeps the order of the bar, so a comparison covers
// both the choice and the sequence of the menus.
QStringList SichtbareMenues(QMenuBar* leiste) {
  QStringList namen;
  for (QAction* a : leiste->actions())
    if (a->isVisible()) namen << a->text();
  return namen;
}

TEST_F(LsgFensterTest, MenuesUndTitelJeModus) {
  struct Fall {
    char modus;
    const char* titel;
    QStringList menues;
  };
  const Fall faelle[] = {
      {'l', "Linare Gleichungssysteme", {"Datei", "Bearbeiten", "LSG", "Hilfe", "Extras"}},
      {'q', "quadratische Gleichung und Gleichungen 3. und 4. Grades", {"Datei", "Bearbeiten", "Gleichungen", "Hilfe", "Extras"}},
      {'g', "Geometrie im Raum", {"Datei", "Bearbeiten", "Geometrie", "Zeichne", "Hilfe", "Extras"}},
      {'k', "Kettenbrüche", {"Datei", "Bearbeiten", "Kettenbrüche", "Hilfe", "Extras"}},
      {'a', "Polynome und Pythagoreische Zahlen", {"Datei", "Bearbeiten", "Algebra", "Hilfe", "Extras"}},
  };
  // The same window passes through all five modes without being closed, so opening a mode must
  // also hide the task menus of the one before.
  for (const Fall& f : faelle) {
    fenster->Oeffnen(f.modus);
    EXPECT_EQ(Modulkennung(), f.modus);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), QString::fromUtf8(f.titel));
    EXPECT_EQ(SichtbareMenues(fenster->menuBar()), f.menues) << f.modus;
  }
  // The 3D window opened in front of this one: only "Zeichne" among the task menus.
  Modulkennung() = '3';
  // The last mode was 'a'. With the module letter now '3', activation alone has to replace
  // "Algebra" by "Zeichne", with no new call of Oeffnen.
  fenster->FormActivate();
  EXPECT_EQ(SichtbareMenues(fenster->menuBar()), (QStringList{"Datei", "Bearbeiten", "Zeichne", "Hilfe", "Extras"}));

  // Hidden menus are included here, which fixes the order of the whole bar whatever the mode.
  QStringList leiste;
  for (QAction* a : fenster->menuBar()->actions()) leiste << a->text();
  EXPECT_EQ(leiste, (QStringList{"Datei", "Bearbeiten", "Algebra", "LSG", "Gleichungen", "Geometrie", "Zeichne", "Kettenbrüche",
                                 "Hilfe", "Extras"}));
  QStringList geometrie;
  for (QAction* a : fenster->MGeometrie->actions()) geometrie << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(geometrie,
            (QStringList{"Ebene x=p+s*u+t*v", "Ebene ABC", "Ebene ax1+bx2+cx3=d", "Zwei Ebenen", "Vektor",
                         "Zwei Vektoren", "Abstand Punkt Ebene", "Abstand Punkt Gerade", "Gerade Ebene",
                         "Abstand windschiefer Geraden", "Gerade-Kugel", "Dreieck", "Kugel durch ABCD", "-",
                         "Eigenwerte"}));
  EXPECT_FALSE(fenster->Menuepunkte.at("Polynommultiplikation1")->isVisible());
  EXPECT_TRUE(fenster->Menuepunkte.at("Polynomdivision1")->isVisible());
  // actions() counts separators as well, so adding one changes this number just as a new entry
  // does.
  EXPECT_EQ(fenster->MLSG1->actions().size(), 9);
  QStringList knoepfe;
  for (QPushButton* k : {fenster->BSchliessen, fenster->BRechneLsg, fenster->Bloeschen}) knoepfe << k->text();
  EXPECT_EQ(knoepfe, (QStringList{"Schließen", "Rechnen", "Alles löschen"}));
  EXPECT_TRUE(fenster->Memo1->font().bold());
  EXPECT_EQ(fenster->Memo1->font().pixelSize(), 16);
  EXPECT_EQ(fenster->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
  // These two labels are never shown; they carry the task code as text, and other cases read it
  // from there.
  EXPECT_TRUE(fenster->amenu->isHidden());
  EXPECT_TRUE(fenster->LRechne->isHidden());
}

// Closing writes the field under the module's letter and opening reads it back, with the task code
// following the module and its text: 13 for the fresh 'q', 411 for the lines in 'g', 34 once the
// quartic equation is back.
TEST_F(LsgFensterTest, SchliessenUndWiederOeffnenStelltFeldUndCodeHer) {
  fenster->Oeffnen('q');
  EXPECT_EQ(fenster->amenu->text(), QStringLiteral("13"));
  Feld(QStringLiteral("Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24\nÄndern Sie die Werte\n"));
  // The file for 'g' is written directly, so the text seen after the switch can only come from the
  // file and not from the field that was just closed.
  ASSERT_TRUE(ZustandSchreiben('g', {"Gerade p(-8 8 14) u(4 0 -3)", "Kugel M(3 8 4) r=5"}));
  fenster->close();
  EXPECT_FALSE(fenster->isVisible());

  fenster->Oeffnen('g');
  EXPECT_EQ(Feld(), QStringLiteral("Gerade p(-8 8 14) u(4 0 -3)\nKugel M(3 8 4) r=5"));
  EXPECT_EQ(fenster->amenu->text(), QStringLiteral("411"));
  fenster->close();

  // A second window has no memory of the first one, so the text must have come through the state
  // file. The line break at its end has to survive too.
  auto zweites = std::make_unique<TFormLSG>();
  zweites->Oeffnen('q');
  EXPECT_EQ(zweites->Memo1->toPlainText(),
            QStringLiteral("Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24\nÄndern Sie die Werte\n"));
  EXPECT_EQ(zweites->Modell().Aufgabencode, 34);
  EXPECT_EQ(zweites->amenu->text(), QStringLiteral("34"));
}

// Closing must save under the module the window was opened for, here 'g', and not under the
// current module letter. Going by the letter would overwrite the drawing lines stored for '3'.
TEST_F(LsgFensterTest, SchliessenImModulDreiLaesstDessenZustandInRuhe) {
  ASSERT_TRUE(ZustandSchreiben('3', {"PUNKT P(1|2|3)"}));
  fenster->Oeffnen('g');
  Feld(QStringLiteral("Ebene Dreieck A(4 2 3)B(1 1 5)C(-1 -2 4)"));
  Modulkennung() = '3';
  // Esc in the field closes the window.
  QTest::keyClick(fenster->Memo1, Qt::Key_Escape);
  EXPECT_FALSE(fenster->isVisible());
  std::vector<std::string> drei, g;
  ASSERT_TRUE(ZustandLesen('3', drei));
  EXPECT_EQ(drei, std::vector<std::string>{"PUNKT P(1|2|3)"});
  ASSERT_TRUE(ZustandLesen('g', g));
  EXPECT_EQ(g, std::vector<std::string>{"Ebene Dreieck A(4 2 3)B(1 1 5)C(-1 -2 4)"});
}

// A message in between (it activates the window again) once reset the key count, and the typed
// task went without a question.
TEST_F(LsgFensterTest, AllesLoeschenFragtNachEinerMeldungNochImmer) {
  fenster->Oeffnen('l');
  Feld(QString());
  QTest::keyClicks(fenster->Memo1, QStringLiteral("n=2"));
  fenster->MErluterung3Click();
  // The hint was only recorded and no dialog took the focus, so the activation that follows a real
  // message is sent by hand.
  QEvent aktiviert(QEvent::WindowActivate);
  QCoreApplication::sendEvent(fenster.get(), &aktiviert);
  ui.Antworten = {false};
  fenster->Bloeschen->click();
  // The core's texts are in cp1252, hence the _cp suffix on expected texts with umlauts.
  EXPECT_EQ(ui.fragen, std::vector<std::string>{"Wirklich alles löschen?"_cp});
  EXPECT_EQ(Feld(), QStringLiteral("n=2"));
  EXPECT_EQ(fenster->amenu->text(), QStringLiteral("0"));
  // The single scripted refusal is used up by the first click; on this one the clearing is
  // expected to go through.
  fenster->Bloeschen->click();
  EXPECT_EQ(Feld(), QString());

  // An empty field is cleared at once.
  ui.fragen.clear();
  fenster->Bloeschen->click();
  EXPECT_TRUE(ui.fragen.empty());
}

TEST_F(LsgFensterTest, RechnenWaehltDenCodeUndMeldet) {
  fenster->Oeffnen('l');
  Feld(QStringLiteral("n=3 m=2\n1 2 3 | 4"));
  // Code 13 is a wrong start value on purpose: the text with "n=3 m=2" must make the click choose
  // 21 by itself.
  fenster->Modell().Aufgabencode = 13;
  fenster->BRechneLsg->click();
  EXPECT_EQ(fenster->LRechne->text(), QStringLiteral("21"));
  EXPECT_EQ(fenster->amenu->text(), QStringLiteral("21"));

  // Same start code, but this text leads to no task. The user then gets a hint and the field stays
  // as it was.
  Feld(QStringLiteral("  d=7"));
  fenster->Modell().Aufgabencode = 13;
  ui.hinweise.clear();
  fenster->BRechneLsg->click();
  EXPECT_EQ(ui.hinweise, std::vector<std::string>{"Wähle passendes Menü (evtl. vorher \"alles löschen\"!"_cp});
  EXPECT_EQ(Feld(), QStringLiteral("  d=7"));

  ui.hinweise.clear();
  fenster->MErluterung3->trigger();
  ASSERT_EQ(ui.hinweise.size(), 1u);
  EXPECT_EQ(ui.hinweise[0], ErlaeuterungText());
}

// Saving and loading share one remembered file name under the key 'i', although the window is in
// module 'a'. Each step below therefore starts from the name the previous one left.
TEST_F(LsgFensterTest, EinlesenUndSpeichern) {
  fenster->Oeffnen('a');
  const QString datei = ordner.filePath(QStringLiteral("aufgabe.txt"));
  QString vorschlag;
  fenster->SpeichernDialog = [&](const QString& v) {
    vorschlag = v;
    return datei;
  };
  Feld(QStringLiteral("Polynomdivision\n(x^4+7x^3):(2x^2+4x+6)"));
  fenster->Speichern1->trigger();
  EXPECT_TRUE(ui.meldungen.empty());
  EXPECT_EQ(vorschlag, QString());
  EXPECT_EQ(LetzterDateiname('i'), ZuCp1252(datei));
  QFile f(datei);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is opened without text mode, so the raw bytes count: CRLF after each line, also after
  // the last one, which has no line break in the field.
  EXPECT_EQ(f.readAll(), QByteArray("Polynomdivision\r\n(x^4+7x^3):(2x^2+4x+6)\r\n"));
  f.close();

  // A path that cannot be written: the message names the file; the name is still kept.
  const QString falsch = ordner.filePath(QStringLiteral("fehlt/unter/aufgabe.txt"));
  fenster->SpeichernDialog = [&](const QString& v) {
    vorschlag = v;
    return falsch;
  };
  fenster->Speichern1->trigger();
  // The dialog is offered the path of the previous save.
  EXPECT_EQ(vorschlag, datei);
  ASSERT_EQ(ui.meldungen.size(), 1u);
  // rfind with position 0 tests for a prefix. The reason after the colon is left open, because its
  // wording is not fixed here.
  EXPECT_EQ(ui.meldungen[0].rfind("Die Datei " + ZuCp1252(falsch) + " konnte nicht gespeichert werden: ", 0), 0u)
      << ui.meldungen[0];
  EXPECT_EQ(LetzterDateiname('i'), ZuCp1252(falsch));

  // An empty path from the dialog means that the user cancelled.
  fenster->SpeichernDialog = [](const QString&) { return QString(); };
  ui.meldungen.clear();
  fenster->Speichern1->trigger();
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Nicht gespeichert"});

  // The failed save left the unwritable path as the remembered name. The good one is put back,
  // since the open dialog starts in the folder of the remembered file.
  DateinameMerken('i', ZuCp1252(datei));
  QString start;
  fenster->OeffnenDialog = [&](const QString& ordnerVorschlag) {
    start = ordnerVorschlag;
    return datei;
  };
  // Emptied first, so that the text expected below can only come from the file.
  Feld(QString());
  fenster->Einlesen1->trigger();
  EXPECT_EQ(start, ordner.path());
  EXPECT_EQ(Feld(), QStringLiteral("Polynomdivision\n(x^4+7x^3):(2x^2+4x+6)"));

  fenster->OeffnenDialog = [](const QString&) { return QString(); };
  ui.meldungen.clear();
  fenster->Einlesen1->trigger();
  EXPECT_EQ(ui.meldungen, std::vector<std::string>{"Abbruch!"});
  EXPECT_EQ(Feld(), QStringLiteral("Polynomdivision\n(x^4+7x^3):(2x^2+4x+6)"));
}

TEST_F(LsgFensterTest, ZeichneGibtDieZeichenzeilenWeiter) {
  fenster->Oeffnen('g');
  // The menu entry stays disabled until someone has connected a receiver for the lines.
  EXPECT_FALSE(fenster->M3DZeichnen->isEnabled());
  std::vector<std::string> erhalten;
  fenster->ZeichnenVerbinden([&](const std::vector<std::string>& z) { erhalten = z; });
  EXPECT_TRUE(fenster->M3DZeichnen->isEnabled());
  // Of these three lines the first and the third are drawable and must arrive unchanged and in
  // order; the plain equation between them is dropped.
  Feld(QStringLiteral("Ebene DREIECK  A(4|2|3)B(1|1|5)C(-1|-2|4)\nx1-x2+x3=5\nSTRECKE P(1|2|3) F(0|0|0)"));
  fenster->M3DZeichnen->trigger();
  EXPECT_EQ(erhalten, (std::vector<std::string>{"Ebene DREIECK  A(4|2|3)B(1|1|5)C(-1|-2|4)",
                                                "STRECKE P(1|2|3) F(0|0|0)"}));
  Feld(QStringLiteral("x1-x2+x3=5"));
  fenster->M3DZeichnen->trigger();
  EXPECT_EQ(ui.hinweise, std::vector<std::string>{"Es kann nichts gezeichnet werden."});
}

TEST_F(LsgFensterTest, HilfeFunktionenUndVordergrund) {
  fenster->Oeffnen('k');
  fenster->Funktionen1->trigger();
  QWidget* liste = fenster->Funktionenfenster();
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->isVisible());
  EXPECT_EQ(liste->windowTitle(), QStringLiteral("Liste aller Funktionen"));
  // 926 x 622 where the screen has room; smaller screens (or scale factors) get the whole free area.
  const QRect frei = FreierBereich(liste);
  // 960 x 680 leaves 34 and 58 pixels beyond the wanted size for frame and title bar. On a smaller
  // area only the containment check below applies.
  if (frei.width() >= 960 && frei.height() >= 680) {
    EXPECT_EQ(liste->size(), QSize(926, 622));
  }
  EXPECT_TRUE(frei.contains(liste->frameGeometry()));
  // Esc closes it like "Schließen".
  liste->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(liste));
  QTest::keyClick(liste, Qt::Key_Escape);
  EXPECT_FALSE(liste->isVisible());
  fenster->Funktionen1->trigger();
  auto* feld = liste->findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
  ASSERT_NE(feld, nullptr);
  EXPECT_EQ(feld->lineWrapMode(), QPlainTextEdit::NoWrap);
  const QString text = feld->toPlainText();
  for (const char* name : {"sqrt", "PrZ", "si_", "at_", "Phi", "AGM", "lam", "Lam"})
    EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
  // The line breaks at both ends pin down one complete line, including the blanks that align its
  // columns.
  EXPECT_TRUE(text.contains(QStringLiteral("\n  lam(x)          oberer Zweig w mit w*e^w = x, für -1/e <= x, w >= -1\n")));
  QPushButton* schliessen = nullptr;
  for (QPushButton* k : liste->findChildren<QPushButton*>())
    if (k->text() == QStringLiteral("Schließen")) schliessen = k;
  ASSERT_NE(schliessen, nullptr);
  schliessen->click();
  EXPECT_FALSE(liste->isVisible());
  fenster->Funktionen1->trigger();
  // The list window is hidden on closing and used again, so the pointer taken at the start stays
  // valid through all the reopening.
  EXPECT_EQ(fenster->Funktionenfenster(), liste);
  EXPECT_TRUE(liste->isVisible());

  QWidget start;
  start.show();
  fenster->StartfensterSetzen(&start);
  fenster->FensterimmerimVordergrund1->trigger();
  // Qt hides a window when its flags change, so both windows have to be shown again afterwards;
  // the two visibility checks below cover that.
  EXPECT_TRUE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(start.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(start.isVisible());
  EXPECT_TRUE(fenster->isVisible());
  // "Schließen" of the menu first takes the window out of the foreground.
  fenster->Schlieen1->trigger();
  EXPECT_FALSE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(fenster->isVisible());
}

TEST_F(LsgFensterTest, KomplexblattOeffnetUnterKennungY) {
  fenster->Oeffnen('q');
  int komplex = 0;
  fenster->KomplexblattVerbinden([&] { ++komplex; });
  fenster->Menuepunkte.at("Gleichungenloesenkomplex1")->trigger();
  EXPECT_EQ(komplex, 1);
  // Besides calling the receiver, the menu entry must move the module letter from 'q' to 'y'.
  EXPECT_EQ(Modulkennung(), 'y');
}

// Integer coefficients of a polynomial text, constant first.
std::vector<long long> Koeffizienten(const std::string& text) {
  Polynom p;
  std::string fehler;
  // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile in
  // a function that returns one.
  EXPECT_TRUE(PolynomAusText(text, p, fehler)) << text;
  std::vector<long long> k;
  for (Real c : p) {
    // Checked before the cast, which would silently cut off a fraction and could make a wrong
    // product look right.
    EXPECT_EQ(c, std::round(c)) << text;
    k.push_back(static_cast<long long>(c));
  }
  return k;
}

// "(F)*(G) = P": P must be F times G, multiplied out with exact integers.
void IstWahresProdukt(const std::string& zeile) {
  SCOPED_TRACE(zeile);
  // For "(x^2-1)*(x+1) = x^3+x^2-x-1" mal is 6 and gleich is 12, so the three pieces are "x^2-1",
  // "x+1" and everything from position 16 on.
  const size_t mal = zeile.find(")*("), gleich = zeile.find(") = ");
  // The fatal form leaves the function here, so the substr calls below never compute with npos.
  ASSERT_TRUE(zeile.rfind('(', 0) == 0 && mal != std::string::npos && gleich != std::string::npos);
  const std::vector<long long> f = Koeffizienten(zeile.substr(1, mal - 1)),
                               g = Koeffizienten(zeile.substr(mal + 3, gleich - mal - 3)),
                               p = Koeffizienten(zeile.substr(gleich + 4));
  // Degrees add up, so 3 and 2 coefficients give 4 places: {-1,0,1} times {1,1} is {-1,-1,1,1}.
  // Zeros at the high end are dropped before comparing, but one place always remains.
  std::vector<long long> produkt(f.size() + g.size() - 1, 0);
  for (size_t i = 0; i < f.size(); ++i)
    for (size_t j = 0; j < g.size(); ++j) produkt[i + j] += f[i] * g[j];
  while (produkt.size() > 1 && produkt.back() == 0) produkt.pop_back();
  EXPECT_EQ(p, produkt);
}

// The search runs until the stop window's button is clicked (or the window is closed
// otherwise); the same seed and the same moment of the stop give the same lines.
TEST_F(LsgFensterTest, ProduktsucheEndetUeberDasStopfenster) {
  fenster->Oeffnen('a');
  QString laeufe[2];
  for (QString& lauf : laeufe) {
    // The first run stops the search with the button, the second by closing the stop window; both
    // ways must have the same effect.
    const bool knopf = &lauf == &laeufe[0];
    fenster->Bloeschen->click();
    // Seed, call counter and empty field are reset for each run. The stop is timed by the counter,
    // so the two results are comparable only if all three start alike.
    fenster->Modell().Zufallssaat = 2026;
    ui.nachrichten = 0;
    // -1 means not stopped yet, 0 is the moment of the stop, and every later call of Nachrichten()
    // adds one.
    int nachKlick = -1;
    bool gezeigt = false, gesperrt = false;
    QString feldWaehrendDerSuche;
    ui.beiNachrichten = [&](int n) {
      if (nachKlick >= 0) {
        ++nachKlick;
        // A stop that does not work: give up after a while instead of hanging.
        if (nachKlick > 200) termZustand().StoppAngefordert = true;
        return;
      }
      // The first 39 calls just let the search find some lines; the stop comes at the 40th.
      if (n < 40) return;
      TForm5& stopp = TForm5::Fenster();
      // These values have to be taken inside the callback, because trigger() returns only after
      // the search has ended and the stop window is gone.
      gezeigt = stopp.isVisible();
      gesperrt = !fenster->isEnabled();
      feldWaehrendDerSuche = Feld();
      if (gezeigt && knopf)
        QTest::mouseClick(stopp.Button1, Qt::LeftButton);
      else if (gezeigt)
        stopp.close();
      else
        termZustand().StoppAngefordert = true;  // end the search all the same
      nachKlick = 0;
    };
    fenster->Menuepunkte.at("BeispielezuPolynommultiplikation1")->trigger();
    // The callback refers to locals of this loop pass, so it must not outlive them.
    ui.beiNachrichten = nullptr;
    EXPECT_TRUE(gezeigt) << "no stop window during the search";
    // Still 0 means that the search did not call Nachrichten() even once more after the stop.
    EXPECT_EQ(nachKlick, 0) << "the search went on after the stop";
    EXPECT_TRUE(gesperrt) << "the task window stays usable during the search";
    EXPECT_FALSE(TForm5::Fenster().isVisible());
    EXPECT_TRUE(fenster->isEnabled());
    lauf = Feld();
    // Lines found so far are shown while the search runs.
    EXPECT_FALSE(feldWaehrendDerSuche.isEmpty());
    // Lines may only be appended: what was visible during the search must be the unchanged
    // beginning of the final text.
    EXPECT_TRUE(lauf.startsWith(feldWaehrendDerSuche));
  }
  EXPECT_EQ(laeufe[0], laeufe[1]);
  const QStringList zeilen = laeufe[0].split(QLatin1Char('\n'));
  ASSERT_GE(zeilen.size(), 2);
  for (const QString& z : zeilen) {
    // The part after the first ") = " is put back behind the expected middle, which in effect
    // demands x+1 as the second factor whatever the product is.
    EXPECT_TRUE(z.endsWith(QStringLiteral(")*(x+1) = ") + z.section(QStringLiteral(") = "), 1))) << z.toStdString();
    IstWahresProdukt(ZuCp1252(z));
  }
  // The flag belongs to the shared core state and would otherwise still be set after this test.
  termZustand().StoppAngefordert = false;
}

// The window only hides for the calculator; reopened from the start window it reads its state
// file, which must hold what the field held.
TEST_F(LsgFensterTest, KettenbruchFeldUeberstehtDieUebergabe) {
  TFRechne rechner;
  fenster->RechnerVerbinden(&rechner);
  fenster->Oeffnen('k');
  Feld(QString());
  // Typed key by key, as a user would do it, and not set from the program.
  QTest::keyClicks(fenster->Memo1, QStringLiteral("[1 2 3]"));
  fenster->Menuepunkte.at("EingabeKettenbruch1")->trigger();
  ASSERT_FALSE(fenster->isVisible());
  ASSERT_TRUE(rechner.isVisible());
  rechner.close();
  fenster->Oeffnen('k');
  // Only the beginning is compared, so text added during the handover does no harm.
  EXPECT_TRUE(Feld().startsWith(QStringLiteral("[1 2 3]"))) << Feld().toStdString();
}

// "Eingabe Kettenbruch" hands the value of the first 40 terms to the calculator, which
// shows it as a root; the task window makes way for it.
TEST_F(LsgFensterTest, EingabeKettenbruchZeigtDenWertImRechner) {
  TFRechne rechner;
  fenster->RechnerVerbinden(&rechner);
  QString zweien, nullen;
  // With the leading 1 this makes 24 terms for the preset. The 39 zeros below follow a 3, which
  // makes 40 terms and puts the 4 in place 41: it no longer counts for the value but still appears
  // in the list.
  for (int i = 0; i < 23; ++i) zweien += QStringLiteral(" 2");
  for (int i = 0; i < 39; ++i) nullen += QStringLiteral(" 0");
  struct Fall {
    QString eingabe;  // empty: the preset
    QString wert, wurzel, liste;
  };
  const Fall faelle[] = {
      {QString(), QStringLiteral("1,414 213 562 373 095 05"), QStringLiteral("sqrt(2)"),
       QStringLiteral(" 1") + zweien + " "},
      // 41 terms: the 41st would turn 3 into 3,25.
      {QStringLiteral("[3") + nullen + QStringLiteral(" 4]"), QStringLiteral("3"), QString(),
       QStringLiteral(" 3") + nullen + QStringLiteral(" 4 ")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.eingabe.toStdString());
    fenster->Oeffnen('k');
    // The calculator is still open from the previous case; hidden first, its visibility below
    // proves a new handover.
    rechner.hide();
    // Without an entry in the queue the input dialog keeps its preset, which is what the first
    // case wants.
    if (!f.eingabe.isEmpty()) ui.eingaben = {ZuCp1252(f.eingabe)};
    fenster->Menuepunkte.at("EingabeKettenbruch1")->trigger();
    EXPECT_EQ(fenster->Modell().Aufgabencode, 63);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(rechner.isVisible());
    EXPECT_EQ(rechner.EEing->text().toStdString(), f.wert.toStdString());
    EXPECT_EQ(rechner.EAusg->text().toStdString(), f.wert.toStdString());
    // When no root is found, wurzel is empty and the expected text starts directly with " =
    // Kettenbruch [".
    EXPECT_EQ(rechner.EBruch->text().toStdString(),
              (f.wurzel + QStringLiteral(" = Kettenbruch [") + f.liste + "]").toStdString());
  }
}

}  // namespace
