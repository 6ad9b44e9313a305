// Task window "Aufgaben" (TFormLSG).
#include "linalg/lsgfenster.h"
#include "shell/bildschirmplatz.h"
#include "shell/dialogregel.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "calculator/rechnerfenster.h"
#include "engine/dateiname.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "linalg/aufgabenlatex.h"
#include "linalg/aufgabenmenue.h"
#include "shell/memozeilen.h"
#include "shell/menueeintrag.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "shell/rueckgaengig.h"
#include "shell/seitendruck.h"
#include "shell/steuerelemente.h"
#include "shell/stopfenster.h"
#include "shell/textfelddatei.h"
#include "shell/schrift.h"

namespace {

}  // namespace

// Builds the controls first, then the menus, then the callbacks. Memo1 has to exist before
// MenuesAnlegen, because undo and redo are connected straight to it, and amenu before the
// CodeZeigen at the end. Which task menus are visible is not settled here but in FormActivate.
TFormLSG::TFormLSG(QWidget* parent) : Modulfenster(parent) {
  setObjectName(QStringLiteral("FormLSG"));

  auto* zentral = new QWidget(this);
  Panel1 = new QWidget(zentral);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  BSchliessen = Knopf(Panel1, QStringLiteral("Schließen"), "BSchliessen");
  BRechneLsg = Knopf(Panel1, QStringLiteral("Rechnen"), "BRechneLsg");
  Bloeschen = Knopf(Panel1, QStringLiteral("Alles löschen"), "Bloeschen");
  amenu = new QLabel(QStringLiteral("0"), Panel1);
  amenu->setObjectName(QStringLiteral("amenu"));
  amenu->hide();
  LRechne = new QLabel(QStringLiteral("0"), Panel1);
  LRechne->setObjectName(QStringLiteral("LRechne"));
  LRechne->hide();
  auto* knoepfe = new QHBoxLayout(Panel1);
  knoepfe->setContentsMargins(6, 4, 6, 4);
  knoepfe->addWidget(BSchliessen);
  knoepfe->addWidget(BRechneLsg);
  knoepfe->addWidget(Bloeschen);
  knoepfe->addStretch(1);

  Memo1 = new QPlainTextEdit(zentral);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(FestbreitenschriftPixel(16, true));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Sends the field's events through eventFilter first, which handles Ctrl+D, Escape and key
  // releases before the field does.
  Memo1->installEventFilter(this);

  auto* haupt = new QVBoxLayout(zentral);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->setSpacing(0);
  haupt->addWidget(Panel1);
  haupt->addWidget(Memo1, 1);
  setCentralWidget(zentral);

  MenuesAnlegen();

  connect(BSchliessen, &QPushButton::clicked, this, &TFormLSG::BSchliessenClick);
  connect(BRechneLsg, &QPushButton::clicked, this, &TFormLSG::BRechneLsgClick);
  connect(Bloeschen, &QPushButton::clicked, this, &TFormLSG::BloeschenClick);
  // The model reaches the window through these two callbacks. They capture this, which works
  // because modell_ is a member and is destroyed with the window. FeldZeigen runs here with its
  // default argument, so output shown in the middle of a task stays undoable.
  modell_.StopfensterZeigen = [this](bool zeigen) { StopfensterZeigen(zeigen); };
  modell_.FeldZeigen = [this] { FeldZeigen(); };

  OeffnenDialog = [](const QString& ordner) {
    const QStringList dateien = DateienOeffnenDialog(QStringLiteral("Einlesen"), ordner, QStringLiteral("Alle Dateien (*)"));
    return dateien.isEmpty() ? QString() : dateien.front();
  };
  // With the proposal "Aufgabe.pdf", a chosen "blatt" becomes "blatt.pdf". A name that already has
  // a suffix, such as "blatt.txt", is kept, and a cancelled dialog stays an empty string, which
  // Exportieren takes as the sign to stop.
  ExportDialog = [](const QString& titel, const QString& vorschlag, const QString& filter) {
    QString pfad = DateiSpeichernDialog(titel, vorschlag, filter);
    // The type goes with the name, as the filter promised.
    if (!pfad.isEmpty() && QFileInfo(pfad).suffix().isEmpty()) pfad += QLatin1Char('.') + QFileInfo(vorschlag).suffix();
    return pfad;
  };
  SpeichernDialog = [](const QString& vorschlag) {
    return DateiSpeichernDialog(QStringLiteral("Speichern"), vorschlag, QStringLiteral("Alle Dateien (*)"),
                                QFileDialog::DontConfirmOverwrite);
  };

  // FormCreate: 50 pixels from the top left, 100 pixels smaller than the (free) screen.
  const QRect bildschirm = FreierBereich(this);
  move(bildschirm.x() + 50, bildschirm.y() + 50);
  // A free area of 1920 x 1040 gives a window of 1820 x 940. On a very small one the lower limits
  // apply: 480 x 380 would give 380 x 280 and becomes 400 x 300.
  resize(std::max(bildschirm.width() - 100, 400), std::max(bildschirm.height() - 100, 300));
  CodeZeigen();
}

// The list-of-functions window has no parent, so Qt does not delete it along with this one. If it
// was never opened the pointer is null and the delete does nothing.
TFormLSG::~TFormLSG() { delete funktionen_; }

// Fixed menus are written out here, the task menus come from the table Aufgabenmenues(). Their
// order in the bar is the order of creation. Each table item ends up in MenuepunktClick with its
// control name, so a new task needs a table row and no new slot.
void TFormLSG::MenuesAnlegen() {
  QMenuBar* leiste = menuBar();
  Datei1 = leiste->addMenu(QStringLiteral("Datei"));
  Datei1->setObjectName(QStringLiteral("Datei1"));
  using T = TFormLSG;
  Einlesen1 = Menueeintrag(Datei1, QStringLiteral("Einlesen"), "Einlesen1", this, &T::Einlesen1Click);
  Speichern1 = Menueeintrag(Datei1, QStringLiteral("Speichern"), "Speichern1", this, &T::Speichern1Click);
  Datei1->addSeparator();
  Drucken1 = Menueeintrag(Datei1, QStringLiteral("Drucken …"), "Drucken1", this, &T::Drucken1Click);
  AlsPdf1 = Menueeintrag(Datei1, QStringLiteral("Als PDF speichern …"), "AlsPdf1", this, &T::AlsPdf1Click);
  AlsDokument1 =
      Menueeintrag(Datei1, QStringLiteral("Als Dokument speichern …"), "AlsDokument1", this, &T::AlsDokument1Click);
  AlsLatex1 = Menueeintrag(Datei1, QStringLiteral("Als LaTeX kopieren"), "AlsLatex1", this, &T::AlsLatex1Click);
  Datei1->addSeparator();
  Schlieen1 = Menueeintrag(Datei1, QStringLiteral("Schließen"), "Schlieen1", this, &T::Schlieen1Click);
  Einlesen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

  // The keys of the field and of the buttons, so they can be found and used from the menu.
  Bearbeiten1 = leiste->addMenu(QStringLiteral("Bearbeiten"));
  Bearbeiten1->setObjectName(QStringLiteral("Bearbeiten1"));
  Rueckgaengig1 =
      Menueeintrag(Bearbeiten1, QStringLiteral("Rückgängig"), "Rueckgaengig1", Memo1, &QPlainTextEdit::undo);
  Rueckgaengig1->setShortcut(QKeySequence::Undo);
  Wiederholen1 =
      Menueeintrag(Bearbeiten1, QStringLiteral("Wiederholen"), "Wiederholen1", Memo1, &QPlainTextEdit::redo);
  Wiederholen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  Bearbeiten1->addSeparator();
  Rechnen1 = Menueeintrag(Bearbeiten1, QStringLiteral("Rechnen"), "Rechnen1", this, &T::BRechneLsgClick);
  // Qt::Key_Return is the main Enter key and Qt::Key_Enter the one on the number pad, so both need
  // an entry.
  Rechnen1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                          QKeySequence(Qt::Key_F9)});
  Zeichne1 = Menueeintrag(Bearbeiten1, QStringLiteral("Zeichne"), "Zeichne1", this, &T::Zeichne1Click);
  Zeichne1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  Zeichne1->setEnabled(false);

  for (const Aufgabenmenue& m : Aufgabenmenues()) {
    QMenu* menue = leiste->addMenu(ZuQString(m.titel));
    menue->setObjectName(QLatin1String(m.name));
    menues_[m.name] = menue;
    for (const Menuepunkt& p : m.punkte) {
      // A title of "-" stands for a separator; it gets no action and no entry in Menuepunkte.
      if (std::string(p.titel) == "-") {
        menue->addSeparator();
        continue;
      }
      // The lambda below keeps its own copy of this string, since it is called long after the loop
      // variable is gone.
      const std::string name = p.name;
      QAction* a = Menueeintrag(menue, ZuQString(p.titel), p.name, this, [this, name] { MenuepunktClick(name); });
      // Hidden items are still created and registered, so they can be looked up in Menuepunkte.
      a->setVisible(p.sichtbar);
      if (*p.hinweis) a->setToolTip(ZuQString(p.hinweis));
      Menuepunkte[name] = a;
    }
    // "Zeichne" is a direct entry of the bar, placed right after the geometry menu. M3DZeichnen
    // gets its value here and nowhere else, yet ZeichnenVerbinden and FormActivate use it
    // unchecked, so the table must keep a menu named MGeometrie.
    if (std::string(m.name) == "MGeometrie") {
      M3DZeichnen = leiste->addAction(QStringLiteral("Zeichne"));
      M3DZeichnen->setObjectName(QStringLiteral("M3DZeichnen"));
      // Enabled once the 3D window takes the lines.
      M3DZeichnen->setEnabled(false);
      connect(M3DZeichnen, &QAction::triggered, this, &TFormLSG::Zeichne1Click);
    }
  }
  // The table must contain the five names used from here on: operator[] would insert a null
  // pointer for a missing one, and these pointers are dereferenced here and in FormActivate. QMenu
  // shows the tooltips of its items only when told to.
  menues_["MAlgebra"]->setToolTipsVisible(true);
  menues_["MGeometrie"]->setToolTipsVisible(true);
  MAlgebra = menues_["MAlgebra"];
  MLSG1 = menues_["MLSG1"];
  MGleichungen = menues_["MGleichungen"];
  MGeometrie = menues_["MGeometrie"];
  MKettenbrueche = menues_["MKettenbrueche"];

  Hilfe1 = leiste->addMenu(QStringLiteral("Hilfe"));
  Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
  MErluterung3 = Menueeintrag(Hilfe1, QStringLiteral("Erläuterung"), "MErluterung3", this, &T::MErluterung3Click);
  Funktionen1 = Menueeintrag(Hilfe1, QStringLiteral("Funktionen"), "Funktionen1", this, &T::Funktionen1Click);

  Extras1 = leiste->addMenu(QStringLiteral("Extras"));
  Extras1->setObjectName(QStringLiteral("Extras1"));
  FensterimmerimVordergrund1 = Menueeintrag(Extras1, QStringLiteral("Fenster immer im Vordergrund"),
                                            "FensterimmerimVordergrund1", this, &T::FensterimmerimVordergrund1Click);
}

// Passing an empty function disables both "Zeichne" entries again.
void TFormLSG::ZeichnenVerbinden(std::function<void(const std::vector<std::string>&)> zeichnen) {
  modell_.ZeichnenUebergeben = std::move(zeichnen);
  M3DZeichnen->setEnabled(static_cast<bool>(modell_.ZeichnenUebergeben));
  Zeichne1->setEnabled(static_cast<bool>(modell_.ZeichnenUebergeben));
}

void TFormLSG::RechnerVerbinden(TFRechne* rechner) {
  // The calculator window may be destroyed before this one. The QPointer is then null and the
  // handover returns without touching the field or hiding the window.
  QPointer<TFRechne> ziel(rechner);
  modell_.RechnerUebergeben = [this, ziel](const std::string& eingabe, const std::string& zusatz) {
    if (!ziel) return;
    ziel->EEing->setText(ZuQString(eingabe));
    // The order matters: the conversion works on the text just put into EEing, and zusatz is
    // appended to what EBruch shows after it.
    ziel->AlsWurzelClick();
    ziel->EBruch->setText(ziel->EBruch->text() + ZuQString(zusatz));
    // Only hidden, not closed: the state file is written here, or reopening the mode from the
    // start window would read an old one.
    AufgabenfensterSchliessen(modell_);
    hide();
    ziel->UntenRechtsZeigen();
  };
}

void TFormLSG::KomplexblattVerbinden(std::function<void()> komplex) { modell_.KomplexblattOeffnen = std::move(komplex); }

// The model has to be loaded for the mode first, because caption, field and code label are all
// filled from it. The closing FormActivate sets menus and focus at once, without waiting for the
// activation event, which runs it as well.
void TFormLSG::Oeffnen(char modus) {
  AufgabenfensterOeffnen(modell_, modus);
  setWindowTitle(ZuQString(AufgabenfensterTitel(modus)));
  FeldZeigen(true);
  CodeZeigen();
  show();
  raise();
  activateWindow();
  FormActivate();
}

// Runs on every activation of the window as well as from Oeffnen, so it must bear repetition.
// Which menus show depends on the current module code.
void TFormLSG::FormActivate() {
  AufgabenfensterAktivieren(modell_);
  Memo1->setFocus();
  const Menuesichtbarkeit m = MenuesFuerKennung(Modulkennung());
  // A menu is taken out of the menu bar by hiding its menuAction(), not the QMenu itself.
  MLSG1->menuAction()->setVisible(m.LSG);
  MGleichungen->menuAction()->setVisible(m.Gleichungen);
  MAlgebra->menuAction()->setVisible(m.Algebra);
  MGeometrie->menuAction()->setVisible(m.Geometrie);
  MKettenbrueche->menuAction()->setVisible(m.Kettenbrueche);
  M3DZeichnen->setVisible(m.Zeichne);
  // Ctrl+D draws only where the module shows "Zeichne".
  Zeichne1->setVisible(m.Zeichne);
}

// Unlike files, a break at the end of the field is an empty last line the pupil can see.
void TFormLSG::FeldLesen() { modell_.Feld = MemoZeilen(Memo1); }

void TFormLSG::FeldZeigen(bool neuerVerlauf) {
  const QString text = ZeilenText(modell_.Feld);
  // With equal text nothing is touched: cursor, scroll position and undo history stay as they are.
  if (text == Memo1->toPlainText()) return;
  // Every change of a task is an undoable edit; a field from a state file starts afresh.
  if (neuerVerlauf)
    Memo1->setPlainText(text);
  else
    TextErsetzen(Memo1->document(), text);
  // Results are appended: show the end, as a memo does after adding lines.
  Memo1->moveCursor(QTextCursor::End);
  Memo1->ensureCursorVisible();
}

// Called by the model with true when the search starts and false when it ends. The stop window is
// shared, so the event filter is installed just for this span.
void TFormLSG::StopfensterZeigen(bool zeigen) {
  TForm5& stopp = TForm5::Fenster();
  if (zeigen) {
    // While the search runs, nothing here may edit the field or start a second run.
    setEnabled(false);
    stopp.move(geometry().center() - stopp.rect().center());
    // Closing it by other means than its button (Alt+F4) must stop the search as well, or
    // nothing would be left to stop it with.
    stopp.installEventFilter(this);
    stopp.show();
    stopp.raise();
    stopp.activateWindow();
    return;
  }
  // The filter must go before the close: eventFilter takes a Close event of the stop window as a
  // request to stop and would set StoppAngefordert although the search is already over.
  stopp.removeEventFilter(this);
  if (stopp.isVisible()) stopp.close();
  setEnabled(true);
}

void TFormLSG::CodeZeigen() { amenu->setText(QString::number(modell_.Aufgabencode)); }

// The frame around every task: the field is read into the model, the action works on the model,
// and the result goes back as one undo step. Actions therefore change modell_.Feld and not Memo1,
// whose text is replaced at the end.
void TFormLSG::MitModell(const std::function<void()>& aktion) {
  FeldLesen();
  const QString vorher = Memo1->toPlainText();
  // A task that shows its field while it runs still leaves one step for Ctrl+Z.
  Feldschritt schritt(Memo1->document());
  // Exceptions end in Abgesichert, so the steps below also run after a failed task and the field
  // shows whatever the model holds by then.
  Abgesichert(aktion);
  schritt.Abschliessen(ZeilenText(modell_.Feld));
  // The view jumps to the end only if the text changed; otherwise the cursor stays where the pupil
  // left it.
  if (Memo1->toPlainText() != vorher) {
    Memo1->moveCursor(QTextCursor::End);
    Memo1->ensureCursorVisible();
  }
  CodeZeigen();
}

void TFormLSG::BRechneLsgClick() {
  MitModell([this] {
    // The code is noted before the run, so LRechne names what was started, while amenu is
    // refreshed afterwards by MitModell.
    LRechne->setText(QString::number(RechnenCode(modell_)));
    RechnenKlick(modell_);
  });
}

void TFormLSG::MenuepunktClick(const std::string& name) {
  MitModell([this, &name] { MenuepunktKlick(modell_, name); });
}

void TFormLSG::BloeschenClick() {
  MitModell([this] { AllesLoeschen(modell_); });
  Memo1->setFocus();
}

void TFormLSG::BSchliessenClick() { close(); }

void TFormLSG::Schlieen1Click() {
  // Unlike BSchliessenClick, this also drops the stay-on-top flag. The window object is reused, so
  // the flag would otherwise still be set at the next Oeffnen.
  if (windowFlags() & Qt::WindowStaysOnTopHint) setWindowFlag(Qt::WindowStaysOnTopHint, false);
  close();
}

void TFormLSG::Einlesen1Click() {
  // If nothing was read, flag and display stay untouched. The key 'i' is the same in
  // Speichern1Click and in Exportname, which looks up the last file name under it.
  if (!TextfeldEinlesen('i', OeffnenDialog, modell_.Feld)) return;
  modell_.EigeneArbeit = true;
  // Shown without a new history, so undo brings back the text from before the file.
  FeldZeigen();
}

void TFormLSG::Speichern1Click() {
  // The field is read when the lines are asked for. The spelled-out return type hands over a
  // reference to modell_.Feld; without it the lambda would return a copy.
  TextfeldSpeichern('i', SpeichernDialog, [this]() -> const std::vector<std::string>& {
    FeldLesen();
    return modell_.Feld;
  });
}

// Reads the field afresh, so printing and exporting include text typed since the last task.
QStringList TFormLSG::Feldzeilen() {
  FeldLesen();
  QStringList zeilen;
  for (const std::string& z : modell_.Feld) zeilen << ZuQString(z);
  return zeilen;
}

// A last file "/tmp/a.b.txt" with the extension "pdf" gives "/tmp/a.b.pdf", since only the last
// suffix is dropped. Without a last file the result is "Aufgabe.pdf" with no folder.
QString TFormLSG::Exportname(const char* endung) const {
  const QFileInfo letzte(ZuQString(LetzterDateiname('i')));
  const QString ordner = letzte.fileName().isEmpty() ? QString() : letzte.absolutePath() + QLatin1Char('/');
  const QString name = letzte.fileName().isEmpty() ? QStringLiteral("Aufgabe") : letzte.completeBaseName();
  return ordner + name + QLatin1Char('.') + QLatin1String(endung);
}

void TFormLSG::Drucken1Click() { ZeilenDrucken(windowTitle(), Feldzeilen(), this); }

void TFormLSG::Exportieren(const QString& titel, const char* endung, const QString& filter,
                           bool (*schreiben)(const QString&, const QString&, const QStringList&, QString*)) {
  const QString pfad = ExportDialog(titel, Exportname(endung), filter);
  if (pfad.isEmpty()) return;
  QString grund;
  // The reason arrives as a QString, while messages are passed on in Windows-1252, hence the
  // conversion.
  if (!schreiben(pfad, windowTitle(), Feldzeilen(), &grund)) oberflaeche().Meldung(ZuCp1252(grund));
}

void TFormLSG::AlsPdf1Click() {
  Exportieren(QStringLiteral("Als PDF speichern"), "pdf", QStringLiteral("PDF-Dokument (*.pdf)"), ZeilenAlsPdf);
}

void TFormLSG::AlsDokument1Click() {
  Exportieren(QStringLiteral("Als Dokument speichern"), "odt", QStringLiteral("ODF-Textdokument (*.odt)"),
              ZeilenAlsOdf);
}

void TFormLSG::AlsLatex1Click() {
  FeldLesen();
  QStringList zeilen;
  for (const std::string& z : AufgabenfeldLatex(modell_.Feld)) zeilen << ZuQString(z);
  QGuiApplication::clipboard()->setText(zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  // \xF6 is the "ö" of Windows-1252. The escape ends there because "t" is no hex digit; a digit or
  // a letter from a to f right after it would be read as part of the number.
  oberflaeche().Meldung("Der LaTeX-Text steht in der Zwischenablage (er ben\xF6tigt \\usepackage{amsmath}).");
}

void TFormLSG::FensterimmerimVordergrund1Click() {
  ImVordergrundZeigen();
  Memo1->setFocus();
}

void TFormLSG::MErluterung3Click() { oberflaeche().Hinweis(ErlaeuterungText()); }

void TFormLSG::Funktionen1Click() {
  // Built at the first call and then kept: closing by button or Escape just hides it, and later
  // calls show the same window again.
  if (!funktionen_) {
    auto* fenster = new QWidget(nullptr, Qt::Window);
    fenster->setObjectName(QStringLiteral("Form8funktionen"));
    fenster->setWindowTitle(ZuQString(FunktionenTitel));
    auto* text = new QPlainTextEdit(fenster);
    text->setObjectName(QStringLiteral("RichEdit1"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(FestbreitenschriftPixel(14));
    text->setPlainText(ZuQString(FunktionenText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    auto* schliessen = Knopf(fenster, QStringLiteral("Schließen"), "Button1");
    connect(schliessen, &QPushButton::clicked, fenster, &QWidget::close);
    auto* layout = new QVBoxLayout(fenster);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(text, 1);
    layout->addWidget(schliessen, 0, Qt::AlignHCenter);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), fenster);
    connect(esc, &QShortcut::activated, fenster, &QWidget::close);
    funktionen_ = fenster;
  }
  // At a large scale factor 926 x 622 is more than the screen: title bar and "Schließen" stay on it.
  MittigSetzen(funktionen_, QSize(926, 622));
  funktionen_->show();
  funktionen_->raise();
}

void TFormLSG::Zeichne1Click() {
  // Goes through MitModell like the other tasks, so the drawing lines come from the field as it
  // stands now.
  MitModell([this] { ZeichneKlick(modell_); });
}

bool TFormLSG::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(ereignis);
}

// Watches two objects: the stop window while a search runs, and Memo1 permanently. Vorhanden() is
// asked before Fenster() so that the comparison is made only with an existing stop window.
bool TFormLSG::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Close && TForm5::Vorhanden() && objekt == &TForm5::Fenster())
    termZustand().StoppAngefordert = true;
  if (objekt == Memo1) {
    // On X11 the field would take Ctrl+D for deleting a character; here it is "Zeichne".
    if (ereignis->type() == QEvent::ShortcutOverride) {
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      // Swallowing the event keeps the field from accepting it, and an override nobody accepts
      // lets Qt go on to the menu shortcut. The modifiers must match exactly, so Ctrl+Shift+D is
      // not caught.
      if (taste->key() == Qt::Key_D && taste->modifiers() == Qt::ControlModifier) return true;
    }
    // Handled here because the field has the focus most of the time; keyPressEvent covers Escape
    // when another control has it.
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    // A held key sends repeated releases; skipping those leaves one call of TasteLosgelassen for
    // each real release.
    if (ereignis->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(ereignis)->isAutoRepeat())
      TasteLosgelassen(modell_);
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void TFormLSG::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(ereignis);
}

void TFormLSG::BeimSchliessen() {
  // Must come first, or text typed since the last task would be missing from what is saved.
  FeldLesen();
  AufgabenfensterSchliessen(modell_);
}
