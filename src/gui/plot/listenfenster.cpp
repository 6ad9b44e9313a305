// List editor (TForm3sb).
#include "plot/listenfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShortcut>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/oberflaeche.h"
#include "plot/eingabefenster.h"
#include "plot/schaubildausgabe.h"
#include "shell/memozeilen.h"
#include "shell/qtext.h"
#include "shell/schrift.h"
#include "shell/steuerelemente.h"

namespace {

// Lets the user edit the curve list as plain text and carries it between the editor, the input
// window and list files. Loading and saving go through the input window's SchaubildEingabe, which
// includes the lines of this editor, so the two windows work on one model. Both file dialogs share
// the remembered file name in the input window's settings. OK, Abbruch, Escape and the drawing
// button all end in close(), and closeEvent then tells listeners through Geschlossen.
const char* const ListenHinweis =
    "Zeilen mit zwei Leerstellen am Anfang sind Kommentare.\rDer Funktionsterm von gezeichneten Kurven wird in die "
    "Liste eingef\xFCgt.\rWollen Sie, dass diese Kurve nicht gezeichnet wird, so entfernen Sie diese Zeile\roder "
    "-falls dies nur vor\xFC" "bergehend geschehen soll - r\xFC" "cken Sie den Term zwei Stellen ein.";

QString Listenfilter() { return QStringLiteral("Listen (*.txt *.lst);;Alle Dateien (*)"); }

}  // namespace

// Qt::Window makes this a top-level window of its own even with a parent, which still owns and
// deletes it.
TForm3sb::TForm3sb(TForm1sb* eingabe, QWidget* parent) : QWidget(parent, Qt::Window), eingabe_(eingabe) {
  setObjectName(QStringLiteral("Form3sb"));
  setWindowTitle(QStringLiteral("Liste (Hinweis: Klick auf Schaubild => Menü verschwindet bzw. erscheint)"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  // The slot parameter is generic because most buttons pass a member function and Abbruch a
  // lambda; with this as context, either connection ends with the window.
  auto knopf = [this](const QString& text, const char* name, auto slot) {
    QPushButton* k = Knopf(this, text, name);
    k->setAutoDefault(false);
    connect(k, &QPushButton::clicked, this, slot);
    return k;
  };
  BAlle = knopf(QStringLiteral("Alle Schaubilder zeigen"), "BAlle", &TForm3sb::BAlleClick);
  BOK = knopf(QStringLiteral("OK"), "BOK", &TForm3sb::BOKClick);
  // Only closes: nothing in this class puts back the lines as they were before editing.
  BAbbruch = knopf(QStringLiteral("Abbruch"), "BAbbruch", [this] { close(); });
  BSpeichern = knopf(QStringLiteral("Speichern"), "BSpeichern", &TForm3sb::BSpeichernClick);
  BEinlesen = knopf(QStringLiteral("Einlesen"), "BEinlesen", &TForm3sb::BEinlesenClick);
  BDrucken = knopf(QStringLiteral("Drucken"), "BDrucken", &TForm3sb::BDruckenClick);
  BHinweis = knopf(QStringLiteral("Hinweis"), "BHinweis", &TForm3sb::BHinweisClick);
  // The keys of every window with files; the window has no menu, so the buttons name them.
  const std::pair<QPushButton*, QKeySequence> tasten[] = {{BSpeichern, QKeySequence(Qt::CTRL | Qt::Key_S)},
                                                          {BEinlesen, QKeySequence(Qt::CTRL | Qt::Key_O)},
                                                          {BDrucken, QKeySequence(Qt::CTRL | Qt::Key_P)}};
  // The table holds copies of the button pointers, so it must be built after the knopf calls that
  // set them.
  for (const auto& [k, taste] : tasten) {
    // A button's own shortcut clicks it only after its animation; the key acts at once.
    connect(new QShortcut(taste, this), &QShortcut::activated, k, &QPushButton::click);
    k->setToolTip(taste.toString(QKeySequence::NativeText));
  }

  MListe = new QPlainTextEdit(this);
  MListe->setObjectName(QStringLiteral("MListe"));
  MListe->setFont(Festbreitenschrift(13, true));
  // Without wrapping, each list line stays one line on screen, so the two leading spaces that mark
  // a comment can't be confused with a wrapped term.
  MListe->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* leiste = new QHBoxLayout;
  leiste->setSpacing(0);
  for (QPushButton* k : {BAlle, BOK, BAbbruch, BSpeichern, BEinlesen, BDrucken, BHinweis}) leiste->addWidget(k);
  leiste->addStretch(1);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addLayout(leiste);
  spalte->addWidget(MListe, 1);
  resize(640, 300);
}

std::vector<std::string> TForm3sb::Zeilen() const { return MemoZeilen(MListe); }

void TForm3sb::ZeilenSetzen(const std::vector<std::string>& zeilen) {
  QStringList l;
  for (const std::string& z : zeilen) l << ZuQString(z);
  const QString text = l.join(QLatin1Char('\n'));
  // setPlainText resets the cursor and the undo history, so it is skipped when the text is already
  // the same. For example, the lines "x" and "x^2" are compared as "x\nx^2".
  if (MListe->toPlainText() != text) MListe->setPlainText(text);
}

// The box is ticked before the redraw so that the drawing sees it. setChecked doesn't emit
// clicked, so handlers of that signal don't run here.
void TForm3sb::BAlleClick() {
  eingabe_->CBAlle->setChecked(true);
  BOKClick();
  eingabe_->Schaubild1Click();
}

// Selecting the whole term lets the next typed character replace it.
void TForm3sb::BOKClick() {
  eingabe_->ETerm->selectAll();
  eingabe_->ETerm->setFocus();
  close();
}

std::string TForm3sb::ListendateiWaehlen(bool speichern) {
  // A reference, so the assignment below changes the setting itself; vorgabe is a separate copy.
  std::string& datei = eingabe_->Einstellungen.Listendatei;
  const QString vorgabe = ZuQString(datei);
  const QString pfad =
      speichern ? plotDateidialoge().speichern(this, QStringLiteral("Liste speichern"), vorgabe, Listenfilter())
                : plotDateidialoge().oeffnen(this, QStringLiteral("Liste einlesen"), vorgabe, Listenfilter());
  // The name is remembered before the file is read or written, so it is offered again even if that
  // fails. A cancelled dialog keeps the former name.
  if (!pfad.isEmpty()) datei = ZuCp1252(pfad);
  return ZuCp1252(pfad);
}

void TForm3sb::BSpeichernClick() {
  const std::string datei = ListendateiWaehlen(true);
  if (datei.empty()) return;
  std::string grund;
  // A save the user asked for must not fail silently.
  if (!ListeSpeichern(datei, eingabe_->Eingabe(), &grund))
    oberflaeche().Meldung("Die Liste konnte nicht in \"" + datei + "\" gespeichert werden: " + grund);
}

void TForm3sb::BEinlesenClick() {
  const std::string datei = ListendateiWaehlen(false);
  if (datei.empty()) return;
  // Loading starts from a copy of the current input: fields that the loader leaves alone keep
  // their values, and after a failure the copy is dropped with the windows unchanged.
  SchaubildEingabe e = eingabe_->Eingabe();
  std::string grund;
  if (!ListeLaden(datei, e, &grund)) {
    oberflaeche().Meldung("Die Liste \"" + datei + "\" wurde nicht eingelesen: " + grund);
    return;
  }
  eingabe_->EingabeSetzen(e);
}

void TForm3sb::BDruckenClick() { ListeDrucken(Zeilen()); }

// The text is CP1252 with \r as line break. Its literals are split after some \xFC escapes because
// a following "b" or "c" would count as a hex digit.
void TForm3sb::BHinweisClick() { oberflaeche().Meldung(ListenHinweis); }

// Receives keys that the focused child ignored; all but Escape go on to the base class.
void TForm3sb::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}

// Qt hides the window only after this handler returns, so receivers of the signal still find it
// visible and can read its lines.
void TForm3sb::closeEvent(QCloseEvent* ereignis) {
  QWidget::closeEvent(ereignis);
  emit Geschlossen();
}
