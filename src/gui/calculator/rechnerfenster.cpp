// Calculator window "Rechnen" (TFRechne).
#include "calculator/rechnerfenster.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <exception>

#include "engine/oberflaeche.h"
#include "engine/zustandsdatei.h"
#include "shell/bildschirmplatz.h"
#include "shell/fehlerfenster.h"
#include "shell/memozeilen.h"
#include "shell/menueeintrag.h"
#include "shell/qtext.h"
#include "shell/schrift.h"

namespace {

// Start size, and the size to which gross1Click shrinks the window. Hoehe has to stay below the
// 300 that gross1Click tests, or the small window would count as a large one.
constexpr int Breite = 550;
constexpr int Hoehe = 225;

// The style hint steers Qt's font matching to a fixed-pitch face when the named family is not
// installed.
QFont Schrift(const char* name, int punkte, bool fett) {
  QFont f(QString::fromLatin1(name), punkte);
  f.setStyleHint(QFont::Monospace);
  f.setBold(fett);
  return f;
}

// The parent widget owns the returned edit, so the pointer kept by the caller must not be deleted
// by hand.
QLineEdit* Zeile(QWidget* eltern, const char* name, const char* schrift) {
  auto* e = new QLineEdit(eltern);
  e->setObjectName(QLatin1String(name));
  e->setFont(Schrift(schrift, 16, true));
  return e;
}

std::vector<std::string> Zeilen(const QPlainTextEdit* memo) { return MemoZeilen(memo); }

void ZeilenSetzen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen) { MemoSetzen(memo, zeilen); }

}  // namespace

// Builds the widgets first, then menus, signals and event filters, and loads the saved state last.
// Code added here has to keep that order: the menu slots and the filter use the widgets, and the
// state overwrites the default texts.
TFRechne::TFRechne(QWidget* parent) : Modulfenster(parent) {
  setObjectName(QStringLiteral("FRechne"));
  setWindowTitle(QStringLiteral("Rechnen"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  auto* mitte = new QWidget(this);
  EEing = Zeile(mitte, "EEing", "Courier");
  EAusg = Zeile(mitte, "EAusg", "Courier New");
  EBruch = Zeile(mitte, "EBruch", "Courier");
  // Set before textChanged is connected below, so showing the model's starting term triggers
  // nothing.
  EEing->setText(ZuQString(rechner_.Eingabe));

  LParameter = new QLabel(QStringLiteral("Parameter"), mitte);
  LParameter->setObjectName(QStringLiteral("LParameter"));
  LVerlauf = new QLabel(QStringLiteral("Verlauf(Zurückholen: Klick auf Zeile)"), mitte);
  LVerlauf->setObjectName(QStringLiteral("LVerlauf"));
  MParameter = new QPlainTextEdit(mitte);
  MParameter->setObjectName(QStringLiteral("MParameter"));
  MParameter->setFont(Festbreitenschrift(13, true));
  MParameter->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Default parameters, which stay only if ZustandLaden reads no saved ones.
  MParameter->setPlainText(QStringLiteral("x=1\nx0=0\nx'=0"));
  MVerlauf = new QPlainTextEdit(mitte);
  MVerlauf->setObjectName(QStringLiteral("MVerlauf"));
  MVerlauf->setFont(Festbreitenschrift(11));
  MVerlauf->setLineWrapMode(QPlainTextEdit::NoWrap);
  MVerlauf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The history is a list to pick from; typed keys (above all Enter) would break its lines.
  MVerlauf->setReadOnly(true);

  auto* raster = new QGridLayout(mitte);
  raster->setContentsMargins(4, 2, 4, 4);
  raster->setHorizontalSpacing(4);
  raster->setVerticalSpacing(1);
  raster->addWidget(EEing, 0, 0, 1, 2);
  raster->addWidget(EAusg, 1, 0, 1, 2);
  raster->addWidget(EBruch, 2, 0, 1, 2);
  raster->addWidget(LParameter, 3, 0);
  raster->addWidget(LVerlauf, 3, 1);
  raster->addWidget(MParameter, 4, 0);
  raster->addWidget(MVerlauf, 4, 1);
  raster->setColumnStretch(0, 1);
  raster->setColumnStretch(1, 3);
  raster->setRowStretch(4, 1);
  setCentralWidget(mitte);

  QMenuBar* menue = menuBar();
  // All nine menu titles fit into the 550 pixels of the small window.
  menue->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }"));
  using T = TFRechne;
  Schliessen1 = Menueeintrag(menue, QStringLiteral("Schließen"), "Schliessen1", this, &T::Schliessen1Click);
  Rechnen1 = Menueeintrag(menue, QStringLiteral("Rechnen"), "Rechnen1", this, &T::BRechneClick);
  PFZ1 = Menueeintrag(menue, QStringLiteral("PFZ"), "PFZ1", this, &T::PFZ1Click);
  AlsWurzel = Menueeintrag(menue, QStringLiteral("Als Wurzel"), "AlsWurzel", this, &T::AlsWurzelClick);
  Beispiele1 = Menueeintrag(menue, QStringLiteral("Beispiele"), "Beispiele1", this, &T::Beispiele1Click);
  Primzahlen1 = Menueeintrag(menue, QStringLiteral("Primzahlen"), "Primzahlen1", this, &T::Primzahlen1Click);
  QMenu* hilfe = menue->addMenu(QStringLiteral("Hilfe"));
  Hinweis1 = Menueeintrag(hilfe, QStringLiteral("Hinweis"), "Hinweis1", this, &T::Hinweis1Click);
  Hinweis1->setShortcut(QKeySequence(Qt::Key_F1));
  LetzterFehler1 =
      Menueeintrag(hilfe, QStringLiteral("letzter Fehler"), "LetzterFehler1", this, &T::LetzterFehler1Click);
  QMenu* verlauf = menue->addMenu(QStringLiteral("Verlauf"));
  gross1 = Menueeintrag(verlauf, QStringLiteral("groß"), "gross1", this, &T::gross1Click);
  Loeschen1 = Menueeintrag(verlauf, QStringLiteral("löschen"), "Loeschen1", this, &T::Loeschen1Click);
  Zurueckholen1 =
      Menueeintrag(verlauf, QStringLiteral("Zeile zurückholen"), "Zurueckholen1", this, &T::Zurueckholen1Click);
  ErgebnisKopieren1 = Menueeintrag(verlauf, QStringLiteral("Ergebniszeile kopieren"), "ErgebnisKopieren1", this,
                                   &T::ErgebnisKopieren1Click);
  // The focused text field may claim this key for itself; eventFilter decides in which cases the
  // shortcut gets it.
  ErgebnisKopieren1->setShortcut(QKeySequence::Copy);
  QMenu* extras = menue->addMenu(QStringLiteral("Extras"));
  Vordergrund1 = Menueeintrag(extras, QStringLiteral("Fenster immer im Vordergrund"), "Vordergrund1", this,
                              &T::Vordergrund1Click);

  // A shown result belongs to the input and parameters it was computed from, so a change in either
  // blanks both result lines.
  connect(EEing, &QLineEdit::textChanged, this, &TFRechne::ErgebnisLeeren);
  connect(MParameter, &QPlainTextEdit::textChanged, this, &TFRechne::ErgebnisLeeren);

  // Key preview: Esc anywhere closes the window.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Mouse events on the history's text arrive at its viewport, not at the memo itself; the click
  // handling in eventFilter depends on this filter.
  MVerlauf->viewport()->installEventFilter(this);

  resize(Breite, Hoehe);
  ZustandLaden();
}

// The body runs before the QWidget base class deletes the children, so both memos can still be
// read here.
TFRechne::~TFRechne() { ZustandSpeichern(); }

void TFRechne::ZustandLaden() {
  std::vector<std::string> zeilen;
  // If the read fails, the constructor's default parameters remain.
  if (ZustandLesen('2', zeilen)) ZeilenSetzen(MParameter, zeilen);
  if (ZustandLesen('v', zeilen)) ZeilenSetzen(MVerlauf, zeilen);
  if (!zeilen.empty()) EEing->setText(ZuQString(TermAusVerlaufszeile(zeilen.front())).trimmed());
}

// Cuts the visible memo, then lets ZustandSichern read it back, so screen and file agree.
void TFRechne::ZustandSpeichern() {
  std::vector<std::string> verlauf = Zeilen(MVerlauf);
  VerlaufKuerzen(verlauf);
  ZeilenSetzen(MVerlauf, verlauf);
  ZustandSichern();
}

// Cuts only a local copy. Lines beyond the limit stay visible, and ModellLesen still hands them to
// the next computation.
void TFRechne::ZustandSichern() const {
  std::vector<std::string> verlauf = Zeilen(MVerlauf);
  VerlaufKuerzen(verlauf);
  ZustandSchreiben('2', Zeilen(MParameter));
  ZustandSchreiben('v', verlauf);
}

void TFRechne::UntenRechtsZeigen() {
  // The corner is that of the frame, which the window manager reports only after mapping.
  UntenRechtsSetzen(this, size());
  // A module opened anew starts at its input, wherever the focus was when it closed.
  EEing->setFocus();
  // The focus set above takes effect once the window becomes active. Activation also reaches
  // event(), which trims the input and selects it, so typing replaces the old term.
  show();
  raise();
  activateWindow();
}

void TFRechne::ErgebnisLeeren() {
  EAusg->clear();
  EBruch->clear();
}

// The widgets hold the current state between computations, so the model is refilled from them each
// time. Its strings are in Windows-1252, hence the conversions here and back in ModellZeigen.
void TFRechne::ModellLesen() {
  rechner_.Eingabe = ZuCp1252(EEing->text());
  // Typing clears the result lines; the model must not bring them back.
  rechner_.Ausgabe = ZuCp1252(EAusg->text());
  rechner_.Bruch = ZuCp1252(EBruch->text());
  rechner_.Verlauf = Zeilen(MVerlauf);
  // The enabled state of these two entries travels with the texts; the computation may change it,
  // and ModellZeigen puts it back on the menu.
  rechner_.PfzAktiv = PFZ1->isEnabled();
  rechner_.WurzelAktiv = AlsWurzel->isEnabled();
}

// Leaves the input alone: writing a changed text to EEing would fire ErgebnisLeeren and wipe the
// results just shown.
void TFRechne::ModellZeigen() {
  EAusg->setText(ZuQString(rechner_.Ausgabe));
  EBruch->setText(ZuQString(rechner_.Bruch));
  // The comparison spares the history a rewrite when the computation left it as it was.
  if (Zeilen(MVerlauf) != rechner_.Verlauf) ZeilenSetzen(MVerlauf, rechner_.Verlauf);
  PFZ1->setEnabled(rechner_.PfzAktiv);
  AlsWurzel->setEnabled(rechner_.WurzelAktiv);
  // setText leaves the cursor at the end, so a long result would show its tail; position 0 brings
  // its beginning into view.
  EAusg->setCursorPosition(0);
  EBruch->setCursorPosition(0);
}

// Frame for the computations: model filled, action run, model shown, state saved. ModellZeigen
// also follows a failed action, so what the model holds by then appears before the message does.
template <class F>
void TFRechne::Ausfuehren(F aktion) {
  ModellLesen();
  try {
    aktion();
    ModellZeigen();
  } catch (const std::exception& e) {
    // Only a parameter x that cannot be read gets here.
    ModellZeigen();
    oberflaeche().Meldung(e.what());
  } catch (...) {
    // Exceptions not derived from std::exception end here without a message.
    ModellZeigen();
  }
  // Saved at once: a killed or hung program must not take the history with it.
  ZustandSichern();
}

// Reached from the menu, from Enter in the input, and queued from Enter in the parameter memo.
void TFRechne::BRechneClick() {
  Ausfuehren([this] { rechner_.Rechnen(); });
}

void TFRechne::PFZ1Click() {
  Ausfuehren([this] { rechner_.Pfz(); });
}

void TFRechne::AlsWurzelClick() {
  Ausfuehren([this] { rechner_.AlsWurzel(); });
}

// Qt hides a window whose flags change, which does not matter right before closing. Esc calls
// close() directly and leaves the flag as it is.
void TFRechne::Schliessen1Click() {
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  close();
}

// The message comes last, when the examples have been computed and shown.
void TFRechne::Beispiele1Click() {
  gross1Click();
  Ausfuehren([this] { rechner_.Beispiele(); });
  oberflaeche().Meldung(RechnerBeispielHinweis());
}

void TFRechne::Primzahlen1Click() {
  // The heading goes into the memo, not into the model. ModellLesen then copies it to
  // rechner_.Verlauf, so the earlier history lines are already replaced when Primzahlen starts.
  RahmenSetzen(this, FreierBereich(this));
  // The heading shows while the range is asked for.
  ZeilenSetzen(MVerlauf, {PrimzahlUeberschrift});
  Ausfuehren([this] { rechner_.Primzahlen(); });
  // Puts the beginning of the list in view rather than its end.
  MVerlauf->moveCursor(QTextCursor::Start);
}

void TFRechne::Hinweis1Click() { oberflaeche().Hinweis(RechnerHilfe()); }

void TFRechne::LetzterFehler1Click() { LetztenFehlerZeigen(); }

void TFRechne::gross1Click() {
  // The height decides, not a stored flag, so resizing by hand counts too. At 225 the window is
  // enlarged and the entry reads "Klein"; at 300 or more it returns to 550 by 225.
  if (height() >= 300) {
    GroesseSetzen(this, QSize(Breite, Hoehe));
    gross1->setText(QStringLiteral("Gross"));
  } else {
    // 100 pixels in from the free area's corner and as far as its other edges, frame included.
    RahmenSetzen(this, FreierBereich(this).adjusted(100, 100, 0, 0));
    gross1->setText(QStringLiteral("Klein"));
  }
}

// Emptying filled parameters also fires textChanged, which blanks the result lines. The state
// files keep the old content until the next ZustandSichern.
void TFRechne::Loeschen1Click() {
  MVerlauf->clear();
  MParameter->clear();
}

void TFRechne::Zurueckholen1Click() { oberflaeche().Meldung(VerlaufZurueckholenHinweis()); }

void TFRechne::Vordergrund1Click() { ImVordergrundZeigen(); }

// Works on the line holding the text cursor, so a caller has to place the cursor first, as
// eventFilter does. A term that differs from the input also clears the result lines.
void TFRechne::MVerlaufClick() {
  const QString zeile = MVerlauf->textCursor().block().text();
  EEing->setText(ZuQString(TermAusVerlaufszeile(ZuCp1252(zeile))));
}

void TFRechne::ErgebnisKopieren1Click() {
  // The newest line of the history is the last result: term, value and fraction.
  const QString zeile = MVerlauf->document()->firstBlock().text();
  // With an empty history the decimal result line is copied instead.
  QGuiApplication::clipboard()->setText(zeile.isEmpty() ? EAusg->text() : zeile);
}

// Sees the events of the child widgets before they do. Returning true keeps an event from the
// widget; whatever falls through to the end is handled as usual.
bool TFRechne::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Ctrl+C copies the result line, unless text is marked in the input or a memo: then that.
  if (ereignis->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Copy)) {
    bool markiert = false;
    // A fully selected input does not count as marked, because event() selects all of it on each
    // activation. With "2+3" wholly selected Ctrl+C copies the result line; with just "2" marked
    // it copies "2".
    if (objekt == EEing) markiert = EEing->hasSelectedText() && EEing->selectedText() != EEing->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(objekt)) markiert = memo->textCursor().hasSelection();
    // Stopping the event here keeps the field from claiming Ctrl+C, so the shortcut of
    // ErgebnisKopieren1 fires.
    if ((objekt == EEing || qobject_cast<QPlainTextEdit*>(objekt)) && !markiert) return true;
  }
  if (ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    // The two result lines are not held back above, so they claim Ctrl+C and it arrives here as a
    // key press.
    if ((objekt == EAusg || objekt == EBruch) && taste->matches(QKeySequence::Copy)) {
      // Without a selection the whole result is meant.
      auto* zeile = static_cast<QLineEdit*>(objekt);
      QGuiApplication::clipboard()->setText(zeile->hasSelectedText() ? zeile->selectedText() : zeile->text());
      return true;
    }
    if (objekt == EEing) {
      if (enter) {
        BRechneClick();
        return true;
      }
      // On a German keyboard the apostrophe is Shift plus the # key, so a plain # is enough here.
      // insert() replaces a selection and fires textChanged, just as typing does.
      if (taste->text() == QStringLiteral("#")) {
        EEing->insert(QStringLiteral("'"));
        return true;
      }
    } else if (objekt == MParameter && enter) {
      // The memo still gets its line break; calculating after it keeps the result visible.
      QMetaObject::invokeMethod(this, &TFRechne::BRechneClick, Qt::QueuedConnection);
    }
  } else if (ereignis->type() == QEvent::MouseButtonRelease && objekt == MVerlauf->viewport()) {
    // A drag selects text to copy; a click takes the line under the pointer into the input.
    if (!MVerlauf->textCursor().hasSelection()) {
      const auto* maus = static_cast<QMouseEvent*>(ereignis);
      // The cursor must move first, since MVerlaufClick reads the line from it. The event's
      // position is relative to the viewport, which is what cursorForPosition expects.
      MVerlauf->setTextCursor(MVerlauf->cursorForPosition(maus->position().toPoint()));
      MVerlaufClick();
      // With the focus back in the input, Enter computes the fetched term at once.
      EEing->setFocus(Qt::MouseFocusReason);
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

bool TFRechne::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::WindowActivate) {
    // Only a real change may clear the result lines.
    const QString getrimmt = EEing->text().trimmed();
    if (getrimmt != EEing->text()) EEing->setText(getrimmt);
    // Typing then replaces the old term. The Ctrl+C rule in eventFilter allows for this selection.
    EEing->selectAll();
  }
  return QMainWindow::event(ereignis);
}

// The visible history is not shortened here, as the window can be shown again; that waits for the
// destructor.
void TFRechne::BeimSchliessen() { ZustandSichern(); }
