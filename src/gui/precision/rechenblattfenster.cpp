// Arbitrary-precision and modulo-n sheet "Rechenblatt" (TFormRechenblatt).
#include "precision/rechenblattfenster.h"
#include "shell/dialogregel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/zustandsdatei.h"
#include "precision/bint.h"
#include "precision/rechenblattbeispiele.h"
#include "precision/rechenblattgenau.h"
#include "shell/memozeilen.h"
#include "shell/menueeintrag.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "shell/rueckgaengig.h"
#include "worksheet/blattausgabe.h"
#include "worksheet/blattlatex.h"
#include "engine/texthilfen.h"
#include "shell/qtoberflaeche.h"
#include "shell/steuerelemente.h"
#include "shell/textfelddatei.h"
#include "shell/schrift.h"

namespace {

std::vector<std::string> Zeilen(const QPlainTextEdit* memo) { return MemoZeilen(memo); }

// A run's results, cleared results or an example: one undo step of the sheet.
void ZeilenSetzen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen) {
  // setPlainText would wipe the undo history, so the new text goes in through the document
  // instead.
  TextErsetzen(memo->document(), ZeilenText(zeilen));
}

QString StandardOeffnen(const QString& ordner) {
  return DateiOeffnenDialog(QStringLiteral("Einlesen"), ordner, QStringLiteral("Alle Dateien (*)"));
}

// With DontConfirmOverwrite the dialog returns the name of an existing file without asking, so a
// returned path does not mean that the user agreed to overwrite it.
QString StandardSpeichern(const QString& vorgabe) {
  return DateiSpeichernDialog(QStringLiteral("Speichern"), vorgabe, QStringLiteral("Alle Dateien (*)"),
                              QFileDialog::DontConfirmOverwrite);
}

// Progress texts of the core reach this window's caption for as long as a run lasts,
// even when the error window has become the active one meanwhile.
struct TitelZiel {
  // The target is one setting for the whole program. The destructor sets it to null and does not
  // restore an earlier window, so two of these must not be nested. It also clears the target when
  // the run is left by an exception.
  explicit TitelZiel(QWidget* fenster) { QtOberflaeche::TitelfensterSetzen(fenster); }
  ~TitelZiel() { QtOberflaeche::TitelfensterSetzen(nullptr); }
};

}  // namespace

// Builds the controls of both modes at once; Oeffnen later shows one group and hides the other.
// The two dialog functions start out as the real file dialogs and can be replaced after
// construction.
TFormRechenblatt::TFormRechenblatt(QWidget* parent)
    : Modulfenster(parent), OeffnenDialog(StandardOeffnen), SpeichernDialog(StandardSpeichern) {
  setObjectName(QStringLiteral("FormRechenblatt"));
  setWindowTitle(QStringLiteral("Rechenblatt"));

  auto* mitte = new QWidget(this);
  Panel1 = new QWidget(mitte);
  Panel1->setObjectName(QStringLiteral("Panel1"));

  // Reads Panel1 when called, so Panel1 has to exist before the first button is made.
  auto knopf = [this](const QString& text, const char* name, void (TFormRechenblatt::*slot)()) {
    QPushButton* k = Knopf(Panel1, text, name);
    k->setAutoDefault(false);
    connect(k, &QPushButton::clicked, this, slot);
    return k;
  };
  auto fragezeichen = [&knopf](const char* name, void (TFormRechenblatt::*slot)()) {
    QPushButton* k = knopf(QStringLiteral("?"), name, slot);
    // As wide as the button wants to be high, which makes it a square.
    k->setFixedWidth(k->sizeHint().height());
    return k;
  };
  Button5 = knopf(QStringLiteral("Rechnen mit "), "Button5", &TFormRechenblatt::Button5Click);
  SpinEdit1 = new QSpinBox(Panel1);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(0, 9'999'996);
  SpinEdit1->setValue(36);
  Label1 = new QLabel(QStringLiteral("Stellen"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Button7 = fragezeichen("Button7", &TFormRechenblatt::Button7Click);
  Button6 = knopf(QStringLiteral("Rechnen mod "), "Button6", &TFormRechenblatt::Button6Click);
  SpinEdit2 = new QSpinBox(Panel1);
  SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
  // The upper end stays below 2,147,483,647, the largest value of the int a QSpinBox works with.
  SpinEdit2->setRange(0, 2'000'000'000);
  SpinEdit2->setValue(1000);
  Button10 = fragezeichen("Button10", &TFormRechenblatt::Button10Click);
  Button2 = knopf(QStringLiteral("Rechnen"), "Button2", &TFormRechenblatt::Button2Click);
  Button2->setVisible(false);
  Button9 = fragezeichen("Button9", &TFormRechenblatt::Button9Click);
  Button9->setVisible(false);
  Bstop = knopf(QStringLiteral("Stop"), "Bstop", &TFormRechenblatt::BstopClick);
  // LaufBeginnen enables it; LaufBeenden decides whether it stays enabled.
  Bstop->setEnabled(false);
  BRechnungenloeschen = knopf(QStringLiteral("Rechnungen löschen"), "BRechnungenloeschen",
                              &TFormRechenblatt::BRechnungenloeschenClick);
  Button3 = knopf(QStringLiteral("Alles löschen"), "Button3", &TFormRechenblatt::Button3Click);
  Button8 = knopf(QStringLiteral("Schließen"), "Button8", &TFormRechenblatt::Button8Click);
  Label2 = new QLabel(ZuQString(HinweisUnsichtbar()), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  // Two lines of a smaller font fit into the panel when the screen is narrow.
  QFont klein = Label2->font();
  // A 10 point font becomes 8.5 point.
  klein.setPointSizeF(klein.pointSizeF() * 0.85);
  Label2->setFont(klein);
  Label2->setWordWrap(true);
  Label2->setMinimumWidth(120);

  auto* reihe = new QHBoxLayout(Panel1);
  reihe->setContentsMargins(2, 0, 2, 0);
  reihe->setSpacing(4);
  for (QWidget* w : std::initializer_list<QWidget*>{Button5, SpinEdit1, Label1, Button7, Button6, SpinEdit2,
                                                    Button10, Button2, Button9, Bstop, BRechnungenloeschen,
                                                    Button3, Button8})
    reihe->addWidget(w);
  // The only widget with a stretch factor: it takes the width the buttons leave over.
  reihe->addWidget(Label2, 1);
  // The panel is exactly as high as the "Schließen" button.
  Panel1->setFixedHeight(Button8->sizeHint().height());

  Memo1 = new QPlainTextEdit(mitte);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(Festbreitenschrift(16, true));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 2, 0, 0);
  spalte->setSpacing(2);
  spalte->addWidget(Panel1);
  spalte->addWidget(Memo1, 1);
  setCentralWidget(mitte);

  using T = TFormRechenblatt;
  QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
  Einlesen1 = Menueeintrag(datei, QStringLiteral("Einlesen"), "Einlesen1", this, &T::Einlesen1Click);
  Speichern1 = Menueeintrag(datei, QStringLiteral("Speichern"), "Speichern1", this, &T::Speichern1Click);
  Drucken1 = Menueeintrag(datei, QStringLiteral("Drucken …"), "Drucken1", this, [this] {
    // The formula and its result side by side, as the lines hold them.
    std::vector<std::string> formeln, ergebnisse;
    for (const std::string& z : Zeilen(Memo1)) {
      // The first pair of spaces separates formula and result: in "a+b  7" it is found at 3, so
      // "a+b" goes left and the rest, still with its gap, through Getrimmt to the right. A line
      // without such a pair, or one that begins with it, goes whole into the left column with an
      // empty result, so both columns keep the same number of rows.
      const size_t luecke = z.starts_with("  ") ? std::string::npos : z.find("  ");
      formeln.push_back(luecke == std::string::npos ? z : z.substr(0, luecke));
      ergebnisse.push_back(luecke == std::string::npos ? "" : Getrimmt(z.substr(luecke)));
    }
    BlattDrucken(windowTitle(), {QStringLiteral("Rechnung"), QStringLiteral("Ergebnis")}, {formeln, ergebnisse}, this);
  });
  Latex1 = Menueeintrag(datei, QStringLiteral("Export nach LaTeX"), "Latex1", this,
                        [this] { LatexInZwischenablage(GenauBlattLatex(Zeilen(Memo1))); });
  Schliessen1 = Menueeintrag(datei, QStringLiteral("Schließen"), "Schliessen1", this, &T::Button8Click);
  Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Keys a user brings from other programs; F1 asks the "?" of the mode on show.
  Einlesen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* hilfe = Menueeintrag(this, QString(), "Hilfe1", this,
                                [this] { (Button7->isVisible() ? Button7 : Button10)->click(); });
  hilfe->setShortcut(QKeySequence(Qt::Key_F1));
  QMenu* beispiele = menuBar()->addMenu(QStringLiteral("Beispiele"));
  // Both arrays follow the order of GenauBeispiele(): the same nr picks the member, the object
  // name, the menu text and the example that BeispielClick loads. Reordering one of them alone
  // would put a wrong example behind a menu entry.
  QAction** aktionen[] = {&BeispielQuadratisch, &BeispielHeron, &BeispielWahrscheinlichkeit, &BeispielPotenzen};
  const char* namen[] = {"BeispielQuadratisch", "BeispielHeron", "BeispielWahrscheinlichkeit", "BeispielPotenzen"};
  for (int nr = 0; nr < 4; ++nr) {
    *aktionen[nr] = Menueeintrag(beispiele, ZuQString(GenauBeispiele().at(static_cast<std::size_t>(nr)).menuText),
                                 namen[nr], this, [this, nr] { BeispielClick(nr); });
  }
}

TFormRechenblatt::~TFormRechenblatt() = default;

void TFormRechenblatt::OeffnenGenau() { Oeffnen(true); }

void TFormRechenblatt::OeffnenModulo() { Oeffnen(false); }

// Both modes share one sheet, as ZustandLaden reads the same state whatever genau is; only the
// visible controls differ.
void TFormRechenblatt::Oeffnen(bool genau) {
  Modulkennung() = 'r';
  for (QWidget* w : std::initializer_list<QWidget*>{Button5, SpinEdit1, Label1, Button7}) w->setVisible(genau);
  for (QWidget* w : std::initializer_list<QWidget*>{Button6, SpinEdit2, Button10}) w->setVisible(!genau);
  ZustandLaden();
  if (!isVisible())
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != this && w->isVisible() && w->isEnabled()) {
        // Just the windows that were enabled are locked and remembered, so closing the sheet
        // cannot enable one that something else had disabled. If the sheet is already visible the
        // loop is skipped and the list from the first opening stays valid.
        w->setEnabled(false);
        gesperrt_.emplace_back(w);
      }
  // Without a window manager (or before it answers) the window still covers the screen.
  if (QScreen* schirm = screen()) setGeometry(schirm->availableGeometry());
  showMaximized();
  raise();
  activateWindow();
}

void TFormRechenblatt::ZustandLaden() {
  std::vector<std::string> zeilen;
  // A sheet from the state file starts a new history.
  Memo1->clear();
  // When nothing can be read the sheet stays empty from the clear above. setPlainText is used here
  // and not ZeilenSetzen, because undo must not lead back to the sheet shown before.
  if (ZustandLesen('r', zeilen)) Memo1->setPlainText(ZeilenText(zeilen));
}

void TFormRechenblatt::ZustandSpeichern() { ZustandSchreiben('r', Zeilen(Memo1)); }

void TFormRechenblatt::BeimSchliessen() {
  // A run in progress ends at its next poll; its results are dropped with the window.
  if (laeuft_) genauZustand().AbbruchGewuenscht = true;
  // During a run the memo still holds the lines from before it, since results are written only
  // after the core returns; those lines are what gets saved.
  ZustandSpeichern();
  // A window destroyed in the meantime has turned its QPointer into null and is skipped.
  for (const QPointer<QWidget>& w : gesperrt_)
    if (w) w->setEnabled(true);
  gesperrt_.clear();
}

// The one place that changes laeuft_. The memo must be read-only because a run works on a copy of
// the lines and replaces the whole text at its end; anything typed meanwhile would be lost.
// Saving, printing, the LaTeX export and "Schließen" stay available.
void TFormRechenblatt::Sperren(bool laeuft) {
  laeuft_ = laeuft;
  Memo1->setReadOnly(laeuft);
  for (QWidget* w : std::initializer_list<QWidget*>{Button5, SpinEdit1, Button6, SpinEdit2, Button2,
                                                    BRechnungenloeschen, Button3})
    w->setEnabled(!laeuft);
  for (QAction* a : {Einlesen1, BeispielQuadratisch, BeispielHeron, BeispielWahrscheinlichkeit, BeispielPotenzen})
    a->setEnabled(!laeuft);
}

// Callers test laeuft_ first. Override cursors are stacked, so each call needs exactly one
// LaufBeenden, or the busy cursor stays.
void TFormRechenblatt::LaufBeginnen() {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  gestoppt_ = false;
  Bstop->setEnabled(true);
  Sperren(true);
}

// A caption that is neither the stop notice nor a progress text is left standing. Bstop is set
// here and not in Sperren because it may stay enabled after the run.
void TFormRechenblatt::LaufBeenden(bool stopAn) {
  QApplication::restoreOverrideCursor();
  // The stop notice and progress texts speak of a run that is over once it has ended.
  if (gestoppt_ || windowTitle().contains(QStringLiteral(" rechnet ")))
    setWindowTitle(QStringLiteral("Rechenblatt"));
  Bstop->setEnabled(stopAn);
  Sperren(false);
}

// An example without a modulus of its own (0) leaves the user's value in the field.
void TFormRechenblatt::BeispielModulUebernehmen(int nr) {
  const long modul = GenauBeispiele().at(static_cast<std::size_t>(nr)).modul;
  if (modul > 0) SpinEdit2->setValue(static_cast<int>(modul));
}

// Runs on a copy of the sheet lines, which RealLauf fills in and which then replace the text in
// one step. The test of laeuft_ keeps a second run from starting inside the first, as the window
// still takes clicks such as "Stop" while one lasts.
void TFormRechenblatt::RealRechnen(long modul) {
  if (laeuft_) return;
  std::vector<std::string> zeilen = Zeilen(Memo1);
  LaufBeginnen();
  GenauLaufErgebnis erg;
  {
    TitelZiel ziel(this);
    erg = RealLauf(zeilen, modul);
  }
  // Also done after a stop, so the sheet shows whatever the run left in the lines.
  ZeilenSetzen(Memo1, zeilen);
  if (erg.beispiel >= 0) BeispielModulUebernehmen(erg.beispiel);
  // A stopped Real run leaves "Stop" enabled; a loaded example computed nothing.
  LaufBeenden(erg.abgebrochen && erg.beispiel < 0);
}

// The field permits 0, which makes this the same call as Button2Click.
void TFormRechenblatt::Button6Click() { RealRechnen(SpinEdit2->value()); }

void TFormRechenblatt::Button2Click() { RealRechnen(0); }

void TFormRechenblatt::Button5Click() {
  if (laeuft_) return;
  std::vector<std::string> zeilen = Zeilen(Memo1);
  int stellen = SpinEdit1->value();
  LaufBeginnen();
  GenauLaufErgebnis erg;
  {
    TitelZiel ziel(this);
    erg = GenauLauf(zeilen, stellen);
  }
  // The number of places is written back, so a value changed by GenauLauf shows in the field.
  SpinEdit1->setValue(stellen);
  ZeilenSetzen(Memo1, zeilen);
  if (erg.beispiel >= 0) BeispielModulUebernehmen(erg.beispiel);
  LaufBeenden(false);
}

void TFormRechenblatt::BstopClick() {
  // Only asks for the end: the run goes on until it sees the flag. LaufBeenden reads gestoppt_
  // afterwards to take the notice out of the caption.
  gestoppt_ = laeuft_;
  genauZustand().AbbruchGewuenscht = true;
  // Without a run nothing is being stopped, and nothing would take the notice down again.
  if (laeuft_) setWindowTitle(QStringLiteral("Rechnung wird abgebrochen!"));
}

// Has no test of laeuft_; it relies on Sperren disabling its button during a run.
void TFormRechenblatt::BRechnungenloeschenClick() {
  std::vector<std::string> zeilen = Zeilen(Memo1);
  RechnungenLoeschen(zeilen);
  ZeilenSetzen(Memo1, zeilen);
  // LaufBeenden can leave a caption from the last run, which would now speak of results that are
  // gone.
  setWindowTitle(QStringLiteral("Rechenblatt"));
}

// Goes through the document like ZeilenSetzen, so the emptied sheet can be brought back with undo.
void TFormRechenblatt::Button3Click() { TextErsetzen(Memo1->document(), QString()); }

void TFormRechenblatt::Button8Click() { close(); }

void TFormRechenblatt::Button7Click() { oberflaeche().Hinweis(HilfeStellen()); }

void TFormRechenblatt::Button10Click() { oberflaeche().Hinweis(HilfeModul()); }

void TFormRechenblatt::Button9Click() { oberflaeche().Hinweis(HilfeFunktionen()); }

void TFormRechenblatt::BeispielClick(int nr) {
  if (laeuft_) return;
  std::vector<std::string> zeilen = Zeilen(Memo1);
  // On failure neither the sheet nor the modulus changes.
  if (!BeispielLaden(zeilen, nr)) return;
  ZeilenSetzen(Memo1, zeilen);
  BeispielModulUebernehmen(nr);
}

void TFormRechenblatt::Einlesen1Click() {
  if (laeuft_) return;
  std::vector<std::string> zeilen;
  // If no lines were read, the sheet and its history stay untouched.
  if (TextfeldEinlesen('i', OeffnenDialog, zeilen)) ZeilenSetzen(Memo1, zeilen);
}

void TFormRechenblatt::Speichern1Click() {
  // Declared outside the lambda because the lambda returns a reference to it; a local inside would
  // be gone before TextfeldSpeichern could use it. The lines are taken from the memo only when the
  // callback is called.
  std::vector<std::string> zeilen;
  TextfeldSpeichern('i', SpeichernDialog, [&]() -> const std::vector<std::string>& {
    zeilen = Zeilen(Memo1);
    return zeilen;
  });
}
