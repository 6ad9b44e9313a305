// Real worksheet window "Rechenblatt für reelle Zahlen" (TForm1rechenblatt).
#include "worksheet/rechenblattfenster.h"
#include "shell/dialogregel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "engine/texthilfen.h"
#include "engine/zustandsdatei.h"
#include "shell/bildschirmplatz.h"
#include "shell/memozeilen.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "shell/rtfhinweis.h"
#include "shell/rueckgaengig.h"
#include "shell/tonspielen.h"
#include "shell/schrift.h"
#include "worksheet/beispielfenster.h"
#include "worksheet/gleichungsfenster.h"
#include "worksheet/blattbearbeitung.h"
#include "worksheet/blattzustand.h"
#include "worksheet/einstellungsfenster.h"
#include "worksheet/einzelrechnung.h"
#include "worksheet/exportvorschau.h"
#include "worksheet/spaltenblatt.h"
#include "worksheet/laufanzeige.h"
#include "worksheet/termsuchfenster.h"
#include "worksheet/zeilenfarben.h"
#include "worksheet/zeilengleichlauf.h"

namespace {


// Builds and drives the worksheet window for real numbers: an input column, two result columns and
// a preset column, with their menus and dialogs. Text goes from the columns through ModellLesen
// into blatt_, BlattBerechnen works on that model, and Berechnen writes the results back and
// colours them. The flag rechnet_ keeps a second run from starting while events are handled during
// the first. Dialogs reach the sheet through callbacks, those of the equation solver being set
// before it is opened. The input column is read from state file 'x' when the window is shown from
// the chooser and written there on closing.
QTextEdit* Spalte(QWidget* eltern, const char* name) {
  auto* e = new QTextEdit(eltern);
  e->setObjectName(QLatin1String(name));
  e->setAcceptRichText(false);
  // Without wrapping, each text block takes one row on the screen, so line n of one column can
  // stand beside line n of the next.
  e->setLineWrapMode(QTextEdit::NoWrap);
  e->setFont(FestbreitenschriftPixel(16));
  return e;
}

const char* const Hilfetext =
    "<h3>Das Rechenblatt kennenlernen</h3>"
    "<p>Am schnellsten lernt man das Rechenblatt mit den Beispielen kennen (Hilfe|Beispiele zeigen). "
    "Jede Zeile des linken Feldes ist eine Rechnung (z.B. <tt>3*4+5</tt>) oder eine Zuweisung "
    "(z.B. <tt>a=5</tt>); Variablen gelten in den folgenden Zeilen. Zeilen, die mit zwei Leerzeichen "
    "beginnen, und alles nach zwei Leerzeichen sind Kommentar. Strg+Enter berechnet das Blatt.</p>"
    "<h3>Funktionen</h3><table>"
    "<tr><td>abs</td><td>Betrag</td></tr><tr><td>sqrt, wurzel</td><td>Quadratwurzel</td></tr>"
    "<tr><td>sign</td><td>Vorzeichen</td></tr><tr><td>cbrt</td><td>Kubikwurzel</td></tr>"
    "<tr><td>rnd</td><td>Zufallszahl: 0 &le; rnd(x) &lt; x</td></tr>"
    "<tr><td>int</td><td>größte ganze Zahl &le; x</td></tr><tr><td>round</td><td>Runden</td></tr>"
    "<tr><td>exp, ln, lg, lb</td><td>e hoch x, natürlicher, dekadischer und binärer Logarithmus</td></tr>"
    "<tr><td>sin, cos, tan, cot</td><td>im Bogenmaß oder mit &deg; im Gradmaß, z.B. sin(Pi/4) oder sin(45&deg;)</td></tr>"
    "<tr><td>si_, co_, ta_</td><td>sin, cos, tan im Gradmaß</td></tr>"
    "<tr><td>arctan, arcsin, arccos</td><td>Hauptwert im Bogenmaß</td></tr>"
    "<tr><td>arcta_, arcsi_, arcco_</td><td>Hauptwert im Gradmaß</td></tr>"
    "<tr><td>fak</td><td>Fakultät</td></tr>"
    "<tr><td>nue</td><td>n über k, z.B. nue(6) mit n=49</td></tr>"
    "<tr><td>Bin</td><td>(n über k)&middot;p<sup>k</sup>&middot;(1&minus;p)<sup>n&minus;k</sup></td></tr>"
    "<tr><td>BiS</td><td>P(X &le; k) der Binomialverteilung</td></tr></table>"
    "<h3>Schreibweise</h3>"
    "<p>Ein + oder &minus; direkt nach einem Rechenzeichen oder &bdquo;(&ldquo; ist das Vorzeichen der "
    "folgenden Zahl: <tt>2^-1</tt> = 0,5, <tt>3--a</tt> = 3+a; <tt>-2^2</tt> bleibt &minus;4. "
    "Zahlen in E-Schreibweise: <tt>1,5E-4</tt>, <tt>2e10</tt>; <tt>e</tt> allein ist die Eulersche Zahl, "
    "solange keine Variable e besteht. Ein fehlender Operand (<tt>3+</tt>, <tt>sin()</tt>) bricht mit "
    "&bdquo;Syntaxfehler in &hellip;&ldquo; ab. <tt>(1+2)3</tt> ist (1+2)&middot;3.</p>";

}  // namespace

// The order matters: the columns come before the callbacks and filters that use them, and
// MenuesAnlegen runs before its actions are added to RE1's context menu.
TForm1rechenblatt::TForm1rechenblatt(QWidget* parent) : Modulfenster(parent) {
  setObjectName(QStringLiteral("Form1rechenblatt"));
  setWindowTitle(QStringLiteral("Rechenblatt für reelle Zahlen"));

  auto* mitte = new QWidget(this);
  // The panel has no layout. Its four labels are placed by hand in UeberschriftenSetzen, so that
  // they can follow the columns below.
  Panel1 = new QWidget(mitte);
  Panel1->setFixedHeight(22);
  auto ueberschrift = [this](const QString& text, const char* name) {
    auto* l = new QLabel(text, Panel1);
    l->setObjectName(QLatin1String(name));
    return l;
  };
  LEingabe = ueberschrift(QStringLiteral("Eingabe"), "LEingabe");
  LRechnung = ueberschrift(QStringLiteral("Rechnung "), "LRechnung");
  LTerm = ueberschrift(QStringLiteral("Als Bruch, Wurzel etc. "), "LTerm");
  LVorgabe = ueberschrift(QStringLiteral("Vorgabe"), "LVorgabe");
  LVorgabe->setToolTip(QStringLiteral("Damit das erste Feld übersichtlich ist, kann man hier Vorgaben machen"));

  Splitter = new QSplitter(Qt::Horizontal, mitte);
  RE1 = Spalte(Splitter, "RE1");
  EingabeInNormalfarbe(RE1);
  RE2 = Spalte(Splitter, "RE2");
  RE_term = Spalte(Splitter, "RE_term");
  REvorgabe = new QPlainTextEdit(Splitter);
  REvorgabe->setObjectName(QStringLiteral("REvorgabe"));
  // Adding them explicitly fixes the order from left to right, on which the four sizes given to
  // setSizes below depend.
  for (QWidget* w : {static_cast<QWidget*>(RE1), static_cast<QWidget*>(RE2), static_cast<QWidget*>(RE_term),
                     static_cast<QWidget*>(REvorgabe)})
    Splitter->addWidget(w);
  Splitter->setChildrenCollapsible(false);
  connect(Splitter, &QSplitter::splitterMoved, this, &TForm1rechenblatt::UeberschriftenSetzen);

  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(2, 0, 2, 2);
  spalte->setSpacing(0);
  spalte->addWidget(Panel1);
  spalte->addWidget(Splitter, 1);
  setCentralWidget(mitte);

  Form2 = new TForm2Rechenblatt(this);
  Form5 = new TForm5rechenblatt(this);
  Form1einzeln = new TForm1rechenblatt_einzeln(this);
  Form6 = new TForm6Term(this);
  Form6Beispiele = new TForm6Beispiele(this);
  Form3 = new TForm3rechenblatt(this);
  // An example can fill in the solver's equation without opening it. When it does open it, empty
  // fields of the example leave the solver's present entries alone. The callbacks must be
  // connected before exec, which returns only when the solver is closed.
  Form6Beispiele->GleichungsloeserVorgeben = [this](const Gleichungsvorgabe& v) {
    Form3->EGl->setText(ZuQString(v.gleichung));
    if (!v.oeffnen) return;
    if (!v.minimum.empty()) Form3->EMin->setText(ZuQString(v.minimum));
    if (!v.maximum.empty()) Form3->EMax->setText(ZuQString(v.maximum));
    if (!v.bemerkung.empty()) Form3->Memo1->setPlainText(ZuQString(v.bemerkung));
    GleichungsloeserVerbinden();
    Form3->Button7Click();
    Form3->exec();
  };
  // Passing false leaves out the LeerzeilenVorRechnung step, which belongs to runs started from a
  // menu.
  Form1einzeln->BlattRechnen = [this] { Berechnen(false); };
  // The columns are read when the preview asks for them, not now, so it gets the text as it stands
  // at that moment.
  Form5->Quelle = [this] {
    return TForm5rechenblatt::Spalten{Zeilen(RE1), Zeilen(RE2), Zeilen(RE_term), true};
  };
  Form5->EinstellungenOeffnen = [this] { EinstellungenClick(); };

  MenuesAnlegen();

  Form2->GemischtGeklickt = [this](bool an) {
    // Both ways: "Nur die Berechnungen löschen" flips the box off as well, and a menu still
    // checked would say the opposite of what the sheet does.
    GemischteZahl1->setChecked(an);
    RE_term->clear();
  };
  // Qt hides a window when its flags are changed, so it has to be shown again afterwards.
  Form2->VordergrundGeklickt = [this](bool an) {
    setWindowFlag(Qt::WindowStaysOnTopHint, an);
    if (Form2->isVisible() || isVisible()) show();
  };
  Timer1 = new QTimer(this);
  // The interval is in milliseconds: 1000000 ms is 1000 s, a little under 17 minutes. The window
  // is brought to the front at that pace while CheckBox2 is checked, but not over the open
  // settings window.
  Timer1->setInterval(1000000);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (Form2->CheckBox2->isChecked() && !Form2->isVisible()) {
      raise();
      activateWindow();
    }
  });
  Timer1->start();

  // REvorgabe is left out, because its lines do not correspond to the rows of the other three
  // columns.
  gleichlauf_ = new Zeilengleichlauf({RE1, RE2, RE_term}, this);

  // RE1 is watched for its Enter keys, the other columns for being moved; eventFilter tells the
  // two cases apart.
  RE1->installEventFilter(this);
  // The headers follow their columns however the splitter is set (also by setSizes).
  for (QWidget* s : {static_cast<QWidget*>(RE2), static_cast<QWidget*>(RE_term), static_cast<QWidget*>(REvorgabe)})
    s->installEventFilter(this);
  // With this policy Qt builds the context menu from the actions added to the field, in the order
  // of the calls below, in place of the standard edit menu.
  RE1->setContextMenuPolicy(Qt::ActionsContextMenu);
  RE1->addAction(Reche1);
  RE1->addAction(Zeilenwertsuchen1);
  RE1->addAction(Rueckgaengig1);
  SpaltenAnFuehrendesFeldBinden(RE1, {RE2, RE_term});

  // BlattFehler writes into this window's columns unless another sheet is being computed.
  BlattzielAnmelden(&fehlerziel_);

  // The window takes nine tenths of the free area and is centred in it. With 1920 x 1080 free at
  // (0, 0) it becomes 1728 x 972 at (96, 54), and the columns ask for 466, 622, 466 and 172
  // pixels. The splitter adjusts these to the room it has and keeps their proportions.
  const QRect b = FreierBereich(this);
  const int breite = b.width() * 9 / 10, hoehe = b.height() * 9 / 10;
  setGeometry(b.x() + (b.width() - breite) / 2, b.y() + (b.height() - hoehe) / 2, breite, hoehe);
  // Columns 1 to 3 in the ratio 3:4:3; the preset column keeps a narrow strip so it can be found.
  Splitter->setSizes({breite * 27 / 100, breite * 36 / 100, breite * 27 / 100, breite * 10 / 100});
}

// The address of fehlerziel_ was handed out in the constructor, so it must be withdrawn before the
// member is destroyed.
TForm1rechenblatt::~TForm1rechenblatt() { BlattzielAbmelden(&fehlerziel_); }

// Creates the actions, which are members because other methods trigger them or read their check
// marks. Actions without a menu are meant for RE1's context menu, which the constructor fills
// afterwards.
void TForm1rechenblatt::MenuesAnlegen() {
  // A null menue gives an action that stands in no menu of the bar; a null slot gives one that is
  // not connected to anything.
  auto eintrag = [this](QMenu* menue, const QString& text, const char* name, auto slot,
                        QKeySequence taste = QKeySequence()) {
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    // Qt tells the main Return key from the Enter key of the keypad, so the same modifiers are
    // also bound to Enter: Ctrl+Return brings Ctrl+Enter with it. Hence only Return keys may be
    // passed as taste. Ctrl+O passed here would claim Ctrl+Enter too, which is why the other
    // shortcuts are set separately further down.
    if (!taste.isEmpty()) a->setShortcuts({taste, QKeySequence(taste[0].keyboardModifiers() | Qt::Key_Enter)});
    // The test is made at compile time, because connect cannot be compiled with a null pointer as
    // its slot.
    if constexpr (!std::is_same_v<decltype(slot), std::nullptr_t>) connect(a, &QAction::triggered, this, slot);
    if (menue) menue->addAction(a);
    return a;
  };
  QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
  Oeffnen1 = eintrag(datei, QStringLiteral("Öffnen ..."), "Oeffnen1", [this] { OeffnenClick(); });
  Vorgabeverschieben1 = eintrag(datei, QStringLiteral("Ausgewählte Vorgaben in Vorgabedatei verschieben"),
                                "Vorgabeverschieben1", [this] { VorgabeverschiebenClick(); });
  Speichern1 = eintrag(datei, QStringLiteral("Speichern ..."), "Speichern1", [this] { SpeichernClick(); });
  ExportMaple1 = eintrag(datei, QStringLiteral("Export nach Maple"), "ExportMaple1", [this] { ExportMapleClick(); });
  ExportLatex1 =
      eintrag(datei, QStringLiteral("Export nach LaTeX"), "ExportLatex1", [this] { SpaltenAlsLatex(Spalten()); });
  Einfuegen1 = eintrag(datei, QStringLiteral("Rechenaufgaben einfügen (ohne Leerzeilen mit korrektem Zeilenumbruch)"),
                       "Einfuegen1", [this] { EinfuegenClick(); });
  Rechnungzeigen1 = eintrag(datei, QStringLiteral("Rechnung zeigen (und Drucken oder kopieren)"), "Rechnungzeigen1",
                            [this] { RechnungzeigenClick(); });
  Drucken1 = eintrag(datei, QStringLiteral("Drucken …"), "Drucken1", [this] { SpaltenDrucken(this, Spalten()); });
  Zurueck1 = eintrag(datei, QStringLiteral("Zurück zum Auswahlmenü"), "Zurueck1", [this] { close(); });

  QMenu* rechnen = menuBar()->addMenu(QStringLiteral("Rechnen"));
  Werteberechnen1 = eintrag(rechnen, QStringLiteral("Werte berechnen"), "Werteberechnen1", [this] { Berechnen(true); },
                            QKeySequence(Qt::CTRL | Qt::Key_Return));
  Einzelrechnung1 = eintrag(rechnen, QStringLiteral("Einzelrechnung"), "Einzelrechnung1",
                            [this] { EinzelrechnungClick(); });
  Stoppen1 = eintrag(rechnen, QStringLiteral("Berechnungen stoppen"), "Stoppen1", [this] { StoppenClick(); },
                     QKeySequence(Qt::ALT | Qt::Key_Return));
  Termsuchen1 = eintrag(rechnen, QStringLiteral("Term für einen Wert suchen"), "Termsuchen1",
                        [this] { TermsuchenClick(); }, QKeySequence(Qt::SHIFT | Qt::Key_Return));
  GemischteZahl1 = eintrag(rechnen, QStringLiteral("Brüche im Ergebnis als gemischte Zahl"), "GemischteZahl1",
                           [this] { GemischteZahlClick(); });
  GemischteZahl1->setCheckable(true);
  // setChecked emits toggled but not triggered, so this does not call GemischteZahlClick, which
  // would start a computation while the window is still being built.
  GemischteZahl1->setChecked(true);
  Gleichung1 = eintrag(rechnen, QStringLiteral("Eine Gleichung zwischendurch lösen"), "Gleichung1",
                       [this] { GleichungClick(); });
  Einstellungen1 = eintrag(rechnen, QStringLiteral("Einstellungen und Angabe der Genauigkeit"), "Einstellungen1",
                           [this] { EinstellungenClick(); });

  QMenu* loeschen = menuBar()->addMenu(QStringLiteral("Löschen"));
  NurBerechnungen1 = eintrag(loeschen, QStringLiteral("Nur die Berechnungen löschen"), "NurBerechnungen1",
                             [this] { NurBerechnungenClick(); });
  AllesLoeschen1 = eintrag(loeschen, QStringLiteral("Alles löschen"), "AllesLoeschen1", [this] { AllesLoeschenClick(); });

  QMenu* extras = menuBar()->addMenu(QStringLiteral("Extras"));
  // It needs no slot: Berechnen reads the check mark at the end of a run.
  Tonaus1 = eintrag(extras, QStringLiteral("Ton aus"), "Tonaus1", nullptr);
  Tonaus1->setCheckable(true);
  Vordergrund1 = eintrag(extras, QStringLiteral("Immer im Vordegrund"), "Vordergrund1", [this] { VordergrundClick(); });
  VordergrundKlein1 = eintrag(extras, QStringLiteral("Immer im Vordegrund und klein"), "VordergrundKlein1",
                              [this] { VordergrundKleinClick(); });
  VordergrundKlein1->setShortcut(QKeySequence(Qt::Key_F11));
  EinFeld1 = eintrag(extras, QStringLiteral("Nur mit einem Feld rechnen"), "EinFeld1", nullptr);

  QMenu* ansicht = menuBar()->addMenu(QStringLiteral("Ansicht"));
  Kleiner1 = eintrag(ansicht, QStringLiteral("Schrift kleiner"), "Kleiner1", [this] { SchriftAendern(-1); });
  Groesser1 = eintrag(ansicht, QStringLiteral("Schrift größer"), "Groesser1", [this] { SchriftAendern(1); });

  QMenu* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
  Erlaeuterung1 = eintrag(hilfe, QStringLiteral("Erläuterung"), "Erlaeuterung1", [this] { ErlaeuterungClick(); });
  Beispiele1 = eintrag(hilfe, QStringLiteral("Beispiele zeigen"), "Beispiele1", [this] { BeispieleClick(); });
  Test1 = eintrag(hilfe, QStringLiteral("Test"), "Test1", [this] { TestClick(); });

  // Keys a user brings from other programs.
  Oeffnen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Erlaeuterung1->setShortcut(QKeySequence(Qt::Key_F1));
  // On many keyboards plus shares its key with the equals sign and needs Shift, so Ctrl with the
  // unshifted key is accepted as well.
  Groesser1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  Kleiner1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));

  // The context menu's own actions. Ctrl+Enter belongs to "Werte berechnen" (a second
  // action with the same key would make it ambiguous); the item only names the key.
  Reche1 = eintrag(nullptr, QStringLiteral("Reche\tCtrl+Return"), "Reche1", [this] { Berechnen(true); });
  Zeilenwertsuchen1 = eintrag(nullptr, QStringLiteral("Term für einen Zeilenwert suchen"), "Zeilenwertsuchen1",
                              [this] { TermsuchenClick(); });
  // The field handles Ctrl+Z itself; the item names the key and works from the mouse.
  Rueckgaengig1 = eintrag(nullptr, QStringLiteral("Rückgängig"), "Rueckgaengig1", [this] { RE1->undo(); });
  // Shown in the menu in the user's language; the key itself stays with the field.
  Rueckgaengig1->setShortcut(QKeySequence::Undo);
  // This limits the key to the widget the action is added to, RE1. Pressed elsewhere in the
  // window, it does not undo anything in the input column.
  Rueckgaengig1->setShortcutContext(Qt::WidgetShortcut);
}

std::vector<std::string> TForm1rechenblatt::Zeilen(const QTextEdit* spalte) const { return MemoZeilen(spalte); }

void TForm1rechenblatt::SpalteSetzen(QTextEdit* spalte, const std::vector<std::string>& zeilen) {
  MemoSetzen(spalte, zeilen);
}

// Replaces all four lists of the model with what the columns show now. It has to come before any
// step that works on blatt_, since edits made by the user reach the model only here.
void TForm1rechenblatt::ModellLesen() {
  blatt_.eingabe = Zeilen(RE1);
  blatt_.werte = Zeilen(RE2);
  blatt_.terme = Zeilen(RE_term);
  blatt_.vorgabe = MemoZeilen(REvorgabe);
}

// Gives each line its own colour by its number and underlines every eighth, starting with the
// first: blocks 0, 8, 16 and so on. The formats replace those already there, so it can be repeated
// after lines have shifted. The edit block joins the many changes into a single undo step.
void TForm1rechenblatt::Faerben(QTextEdit* spalte) {
  QTextCursor c(spalte->document());
  c.beginEditBlock();
  for (QTextBlock b = spalte->document()->begin(); b.isValid(); b = b.next()) {
    QTextCharFormat f;
    f.setForeground(Zeilenfarbe(b.blockNumber(), spalte->palette()));
    f.setFontUnderline(b.blockNumber() % 8 == 0);
    c.setPosition(b.position());
    // A block's length counts its closing separator. The line "abc" has length 4, so the selection
    // ends after 3 characters and does not reach into the next line.
    c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
    // An empty line has no characters that could carry the colour; the format of the block itself
    // provides it for text typed there later.
    c.setBlockCharFormat(f);
  }
  c.endEditBlock();
}

// Runs the whole sheet: columns into the model, computation, results back into the columns, then
// colours, scrolling and caret. With ausMenue the input also goes through LeerzeilenVorRechnung
// first. Called during a run, it returns without doing anything.
void TForm1rechenblatt::Berechnen(bool ausMenue) {
  // Events run during a computation; a second one would pull the columns from under it.
  if (rechnet_) return;
  // The flag is cleared only near the end of the method. A return added in between would block
  // every later run and the term search too.
  rechnet_ = true;
  // The caret is kept as a character offset, since the input text is replaced below and the old
  // cursor would lose its place.
  const int caret = RE1->textCursor().position();
  // One undo step for the whole run: the input column as it was and the old results with it.
  Spaltenschritt schritt(RE1, {RE2, RE_term});
  ModellLesen();
  if (ausMenue) LeerzeilenVorRechnung(blatt_.eingabe);
  // A stop asked for earlier must not carry over into this run.
  Stopp = false;
  {
    // Results of the previous run must not pass for the new ones while this one works.
    RE2->clear();
    RE_term->clear();
    // The inner block ends the display before the tone is played and the columns are written. From
    // there on the cursor is normal again and blatt_.Fortschritt is empty.
    Laufanzeige anzeige(this, blatt_.Fortschritt);
    BlattBerechnen(blatt_);
  }
  if (!Tonaus1->isChecked()) TonSpielen(5, 440);
  // What was typed while the lines were computed stays.
  std::vector<std::string> eingabe = Zeilen(RE1);
  // The text is read afresh from the field, so it needs the same step as the model's copy had.
  // Otherwise the input lines and the results computed from the treated copy could stand in
  // different rows.
  if (ausMenue) LeerzeilenVorRechnung(eingabe);
  LeerzeilenNachRechnung(eingabe);
  SpalteSetzen(RE2, blatt_.werte);
  SpalteSetzen(RE_term, blatt_.terme);
  for (QTextEdit* s : {RE2, RE_term}) Faerben(s);
  // The input is replaced through the cursor of the undo step. setPlainText would throw away the
  // field's undo history, and the run could no longer be undone.
  schritt.Abschliessen([&](QTextCursor& c) {
    TextImSchrittErsetzen(c, ZeilenText(eingabe));
    Faerben(RE1);
  });
  // The columns scroll as one; moving the first moves all.
  gleichlauf_->Angleichen();
  RE1->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QTextCursor c = RE1->textCursor();
  // The text may have become shorter than the old offset. characterCount includes the final
  // separator, so the last valid position is one less; in an empty field the count is 1 and the
  // caret goes to 0.
  c.setPosition(std::min(caret, RE1->document()->characterCount() - 1));
  RE1->setTextCursor(c);
  // Cleared before the single calculation is refreshed, because that window holds a callback to
  // Berechnen, which would return at once while the flag is set.
  rechnet_ = false;
  if (Form1einzeln->isVisible()) Form1einzeln->Rechnen();
}

// Only sets a flag and does not end the run itself. The click can arrive during a run because
// events are handled then.
void TForm1rechenblatt::StoppenClick() { Stopp = true; }

// Works in two halves around the modal dialog: TermDialogOeffnen prepares the search for the
// caret's line, and TermDialogSchliessen takes over the term as the user left it. It is refused
// during a run, since ModellLesen would overwrite the model being computed.
void TForm1rechenblatt::TermsuchenClick() {
  if (rechnet_) return;
  ModellLesen();
  TermDialog& d = Form6->Dialog;
  // The dialog data starts afresh for each search, but the callback Beschaeftigt belongs to the
  // window and has to survive the reset.
  auto beschaeftigt = d.Beschaeftigt;
  d = TermDialog{};
  d.Beschaeftigt = beschaeftigt;
  const bool zeigen = TermDialogOeffnen(d, blatt_, RE1->textCursor().blockNumber());
  // The columns are brought up to date even when the dialog is not shown after all, so this stands
  // before the return.
  SpalteZeigen(RE2, blatt_.werte);
  SpalteZeigen(RE_term, blatt_.terme);
  if (!zeigen) return;
  Form6->Zeigen();
  Form6->exec();
  // The edited text has to be copied from the field into the dialog data first, because
  // TermDialogSchliessen is given only d and the model.
  d.Term = ZuCp1252(Form6->ETerm->text());
  TermDialogSchliessen(d, blatt_);
  SpalteZeigen(RE_term, blatt_.terme);
}

void TForm1rechenblatt::SpalteZeigen(QTextEdit* spalte, const std::vector<std::string>& zeilen) {
  // Rewritten only when changed, so the colours of the last computation stay.
  if (Zeilen(spalte) == zeilen) return;
  // Setting new text sends the view back to the top, so the scroll position is remembered and
  // restored after the rewrite.
  const int oben = spalte->verticalScrollBar()->value();
  SpalteSetzen(spalte, zeilen);
  Faerben(spalte);
  spalte->verticalScrollBar()->setValue(oben);
}

void TForm1rechenblatt::OeffnenClick() {
  // If the callback DateiZumOeffnen is set, it supplies the path in place of the file dialog. An
  // empty path means that nothing was chosen.
  const QString pfad = DateiZumOeffnen ? DateiZumOeffnen() : DateiOeffnenDialog(QStringLiteral("Öffnen"));
  if (pfad.isEmpty()) return;
  std::vector<std::string> zeilen;
  // encodeName turns the path into the bytes the file system expects, whereas the message below
  // shows it in the program's CP1252 text.
  const QByteArray bytes = QFile::encodeName(pfad);
  // A file that cannot be read leaves the column as it was.
  std::string grund;
  if (TextdateiLesen(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), zeilen, &grund))
    SpalteSetzen(RE1, zeilen);
  else
    oberflaeche().Meldung("Die Datei \""_cp + ZuCp1252(pfad) + "\" konnte nicht gelesen werden: "_cp + grund);
}

// Only the input column is written to the file. Saving is therefore refused while the preset
// column holds more than blanks, as its lines would be missing from the file.
void TForm1rechenblatt::SpeichernClick() {
  if (!Getrimmt(ZuCp1252(REvorgabe->toPlainText())).empty()) {
    oberflaeche().Meldung("Zuerst muss die Vorgaberechnung ins ertse Feld kopiert werden.");
    return;
  }
  const QString pfad =
      DateiZumSpeichern ? DateiZumSpeichern() : DateiSpeichernDialog(QStringLiteral("Speichern"));
  if (pfad.isEmpty()) return;
  const QByteArray bytes = QFile::encodeName(pfad);
  std::string grund;
  if (!TextdateiSchreiben(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), Zeilen(RE1), &grund))
    oberflaeche().Meldung("Die Datei \""_cp + ZuCp1252(pfad) + "\" konnte nicht gespeichert werden: "_cp + grund);
}

void TForm1rechenblatt::VorgabeverschiebenClick() {
  QTextCursor c = RE1->textCursor();
  if (!c.hasSelection()) return;
  QString auswahl = c.selectedText();
  // selectedText separates lines with the Unicode paragraph separator, not with a newline, so it
  // is converted before the text is appended as plain lines.
  auswahl.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  REvorgabe->setPlainText(REvorgabe->toPlainText() + auswahl);
  // The selection is removed only after its text has been copied to the preset column. Setting the
  // cursor back leaves the caret at the cut.
  c.removeSelectedText();
  RE1->setTextCursor(c);
}

void TForm1rechenblatt::ExportMapleClick() { SpaltenNachMaple(Spalten()); }

void TForm1rechenblatt::EinfuegenClick() {
  std::vector<std::string> eingabe = Zeilen(RE1);
  // A true result brings up the notice, but the column is rewritten in either case.
  if (AufgabenEinfuegen(eingabe, ZuCp1252(QApplication::clipboard()->text())))
    oberflaeche().Meldung(AufgabenGekuerzt);
  SpalteSetzen(RE1, eingabe);
}

void TForm1rechenblatt::RechnungzeigenClick() {
  Form5->Aufbauen();
  Form5->exec();
}

void TForm1rechenblatt::EinzelrechnungClick() {
  Form1einzeln->BeimBlattZeigen(this, menuBar());
}

// The choice is kept in three places that must agree: the menu's check mark, the box in the
// settings window and blattZustand().gemischt. All are set before Berechnen, so that the new run
// already uses the choice.
void TForm1rechenblatt::GemischteZahlClick() {
  // The action has toggled its check mark already.
  const bool an = GemischteZahl1->isChecked();
  RE2->clear();
  RE_term->clear();
  Form2->CBgemischteZahl->setChecked(an);
  blattZustand().gemischt = an;
  Berechnen(true);
}

void TForm1rechenblatt::EinstellungenClick() { Form2->Zeigen(); }

void TForm1rechenblatt::NurBerechnungenClick() { BerechnungenLoeschen(Spalten(), Form2); }

void TForm1rechenblatt::AllesLoeschenClick() { SpaltenLoeschen(Spalten()); }

void TForm1rechenblatt::VordergrundClick() { AlsStreifenImVordergrund(this); }

void TForm1rechenblatt::VordergrundKleinClick() {
  // The frame set below must come second, because it replaces the geometry that this call gives
  // the window.
  VordergrundClick();
  // The right-hand third of the screen, full height.
  const QRect b = FreierBereich(this);
  // The width is what remains after two thirds, not a third rounded by itself, so the strip
  // reaches the right edge exactly: with 1366 pixels it starts at 910 and is 456 wide, while 1366
  // / 3 would give 455.
  RahmenSetzen(this, QRect(b.x() + b.width() * 2 / 3, b.y(), b.width() - b.width() * 2 / 3, b.height()));
}

void TForm1rechenblatt::SchriftAendern(int punkte) {
  for (QTextEdit* s : {RE1, RE2, RE_term}) {
    // A font whose size was set in pixels reports -1 as its point size. QFontInfo gives the size
    // really in use, so a step of one point starts from there.
    QFont f = s->font();
    // Qt needs a positive size; the menu itself sets no bound.
    f.setPointSizeF(std::max(1.0, QFontInfo(f).pointSizeF() + punkte));
    s->setFont(f);
  }
}

void TForm1rechenblatt::ErlaeuterungClick() { RtfHinweis(QStringLiteral("Hilfe"), QString::fromUtf8(Hilfetext), 75); }

void TForm1rechenblatt::BeispieleClick() { Form6Beispiele->exec(); }

// Ties the solver to this sheet. It is called before each opening, so that the solver reads,
// writes and computes these columns.
void TForm1rechenblatt::GleichungsloeserVerbinden() {
  auto setzen = [this](const std::vector<std::string>& zeilen) {
    QStringList text;
    for (const std::string& z : zeilen) text << ZuQString(z);
    RE1->setPlainText(text.join(QLatin1Char('\n')));
  };
  // setzen is captured by value because the callbacks outlive this method; a reference to the
  // local lambda would dangle.
  Form3->ZeilenAnhaengen = [this, setzen](const std::vector<std::string>& neu) {
    std::vector<std::string> zeilen = Zeilen(RE1);
    while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
    // Blank lines at the end were dropped above, so the new ones follow the last used line
    // directly: "a=1", "", "" and a new "x=2" give "a=1", "x=2".
    zeilen.insert(zeilen.end(), neu.begin(), neu.end());
    setzen(zeilen);
  };
  Form3->BlattZeilen = [this] { return Zeilen(RE1); };
  Form3->BlattSetzen = setzen;
  Form3->BlattRechnen = [this] { Berechnen(true); };
  // Moves the window up to the top of the usable screen area and keeps its horizontal position;
  // with no screen known, the top is taken as 0.
  Form3->BlattNachOben = [this] { move(x(), screen() ? screen()->availableGeometry().top() : 0); };
}

void TForm1rechenblatt::GleichungClick() {
  Berechnen(true);
  GleichungsloeserVerbinden();
  Form3->exec();
}

void TForm1rechenblatt::TestClick() {
  // The test's lines replace the input column, and closing the sheet would keep them.
  if (!Getrimmt(ZuCp1252(RE1->toPlainText())).empty() &&
      !oberflaeche().JaNeinFrage("Der Test ersetzt die Eingaben im ersten Feld. Trotzdem fortfahren?"))
    return;
  // clear also empties the field's undo history, so the old input cannot be brought back
  // afterwards. That is why the question comes first, and why it is skipped when the field holds
  // only blanks.
  RE1->clear();
  CentSuche(
      [this](const std::string& zeile) {
        RE1->append(ZuQString(zeile));
        oberflaeche().Nachrichten();
      },
      [] { oberflaeche().Nachrichten(); });
}

// Opens the sheet from the chooser. The column is emptied before the state file is read, so if
// reading fails the sheet starts empty and not with lines left from an earlier showing.
void TForm1rechenblatt::AusAuswahlZeigen() {
  Modulkennung() = 'x';
  RE1->clear();
  std::vector<std::string> zeilen;
  if (ZustandLesen('x', zeilen)) SpalteSetzen(RE1, zeilen);
  // The modality must be set before the window is shown, as Qt does not apply a change to a window
  // that is already visible.
  setWindowModality(Qt::ApplicationModal);
  showMaximized();
}

bool TForm1rechenblatt::eventFilter(QObject* objekt, QEvent* ereignis) {
  // RE1 starts at the left edge and keeps its place, so only moves of the other columns matter
  // here.
  if (ereignis->type() == QEvent::Move && objekt != RE1) UeberschriftenSetzen();
  if (objekt == RE1 && ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
      // Enter on the keypad carries a modifier of its own. Unless it is masked out, that key would
      // match none of the cases below.
      const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
      if (mod == Qt::NoModifier) {
        // The line still breaks; then the whole sheet may be computed.
        RE1->textCursor().insertBlock();
        if (oberflaeche().JaNeinFrage("Alles berechnen?")) Berechnen(false);
        // Returning true keeps the key from the field, which would otherwise insert a second line
        // break.
        return true;
      }
      // The text field claims Shift+Enter (line separator) before the menu's shortcut sees it.
      QAction* aktion = mod == Qt::ShiftModifier     ? Termsuchen1
                        : mod == Qt::AltModifier     ? Stoppen1
                        : mod == Qt::ControlModifier ? Werteberechnen1
                                                     : nullptr;
      // Other combinations, such as Ctrl+Shift+Enter, find no action and go on to the field. For
      // the three known ones the key is used up here, so the field does not add a break.
      if (aktion) {
        aktion->trigger();
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

// Keeps the input column alone, under the letter that AusAuswahlZeigen reads. Results and presets
// are not stored.
void TForm1rechenblatt::BeimSchliessen() {
  ZustandSchreiben('x', Zeilen(RE1));
  // The modality stays as it is: changed on a visible window, Qt never lifts the block it set up
  // for it, and every other window would stay dead.
}

// Places each header above its column and is called whenever columns may have moved or changed
// width. Both arrays must keep the same order, since label i belongs to column i.
void TForm1rechenblatt::UeberschriftenSetzen() {
  QLabel* const labels[] = {LEingabe, LRechnung, LTerm, LVorgabe};
  QWidget* const spalten[] = {RE1, RE2, RE_term, REvorgabe};
  for (int i = 0; i < 4; ++i) {
    // The column's position is converted to the central widget's coordinates and then to those of
    // the panel, which holds the labels; the 2 is a small indent. A column at x = 470 with the
    // panel at x = 2 puts its label at 470.
    labels[i]->move(spalten[i]->mapTo(centralWidget(), QPoint(0, 0)).x() - Panel1->x() + 2, 3);
    // Narrow columns (the F11 strip) cut their header instead of writing it over the next one.
    const QSize h = labels[i]->sizeHint();
    // The label is at most 4 pixels narrower than its column: a column of 60 leaves 56. Below 4
    // pixels the width becomes 0, not negative.
    labels[i]->resize(std::max(0, std::min(h.width(), spalten[i]->width() - 4)), h.height());
  }
}

// A resize can change a column's width without moving it, which the event filter would not notice,
// so the headers are set here as well.
void TForm1rechenblatt::resizeEvent(QResizeEvent* ereignis) {
  QMainWindow::resizeEvent(ereignis);
  UeberschriftenSetzen();
}

// The columns may get their final places only when the window is shown, so headers set before then
// can be out of line.
void TForm1rechenblatt::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  UeberschriftenSetzen();
}
