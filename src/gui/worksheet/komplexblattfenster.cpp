// Complex worksheet window "Rechenblatt: Komplexe Zahlen" (TForm1rechenblatt2).
#include "worksheet/komplexblattfenster.h"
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
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <exception>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "engine/zustandsdatei.h"
#include "shell/bildschirmplatz.h"
#include "shell/memozeilen.h"
#include "shell/menueeintrag.h"
#include "shell/qtext.h"
#include "shell/rueckgaengig.h"
#include "shell/rtfhinweis.h"
#include "shell/tonspielen.h"
#include "shell/schrift.h"
#include "worksheet/blattzustand.h"
#include "worksheet/einstellungsfenster.h"
#include "worksheet/gleichungsfenster.h"
#include "worksheet/gleichungsloeser.h"
#include "worksheet/exportvorschau.h"
#include "worksheet/laufanzeige.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/spaltenblatt.h"
#include "worksheet/zeilenfarben.h"
#include "worksheet/zeilengleichlauf.h"

namespace {

QTextEdit* Spalte(QWidget* eltern, const char* name) {
  auto* e = new QTextEdit(eltern);
  e->setObjectName(QLatin1String(name));
  e->setFont(FestbreitenschriftPixel(16));
  // Pasted text loses its formatting, so the colours in a column come from the sheet alone.
  e->setAcceptRichText(false);
  // One line of the sheet has to be one row on screen, or the rows of the three columns would not
  // line up.
  e->setLineWrapMode(QTextEdit::NoWrap);
  // Bars that came and went with the contents would give the columns different visible heights.
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return e;
}

std::vector<std::string> Zeilen(const QTextEdit* feld) { return MemoZeilen(feld); }

void ZeilenSetzen(QTextEdit* feld, const std::vector<std::string>& zeilen) { MemoSetzen(feld, zeilen); }

// Line i gets colour i mod 8 (no underlining here, unlike the real sheet).
void Einfaerben(QTextEdit* feld) {
  QTextCursor c(feld->document());
  int i = 0;
  for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next(), ++i) {
    c.setPosition(b.position());
    // The length of a block counts its closing separator: "abc" has length 4, and the selection
    // ends 3 places after the start. An empty line has length 1 and selects nothing.
    c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(Zeilenfarbe(i, feld->palette()));
    // Merging changes the foreground and leaves the other character properties as they are.
    c.mergeCharFormat(f);
  }
}

}  // namespace

TForm1rechenblatt2::TForm1rechenblatt2(TForm2Rechenblatt* einstellungen, QWidget* parent)
    : Modulfenster(parent), Form2(einstellungen) {
  setObjectName(QStringLiteral("Form1rechenblatt2"));
  // While the sheet is visible, reports outside its own computation go into its
  // value column, at the row its closed-form column has reached.
  fehlerziel_.melden = [this](const std::string& meldung) {
    // The column is read back from the field, not from blatt_, because a report can come when no
    // computation has filled the model.
    std::vector<std::string> werte = Zeilen(RE2);
    AbbruchEintragen(werte, static_cast<size_t>(Zeilen(RE_term).size()), meldung);
    ZeilenSetzen(RE2, werte);
  };
  setWindowTitle(QStringLiteral("Rechenblatt: Komplexe Zahlen      Hinweis: cis(30°)=cos(30°)+i*sin(30°)"));

  auto* mitte = new QWidget(this);
  auto* kopf = new QWidget(mitte);
  LEingabe = new QLabel(QStringLiteral("Eingabe"), kopf);
  LRechnung = new QLabel(QStringLiteral("Rechnung "), kopf);
  LTerm = new QLabel(QStringLiteral("Als Bruch, Wurzel etc. "), kopf);
  // The labels are placed by hand and not by a layout, so the header has no height of its own and
  // needs a fixed one.
  kopf->setFixedHeight(LEingabe->sizeHint().height() + 6);
  Teiler = new QSplitter(Qt::Horizontal, mitte);
  RE1 = Spalte(Teiler, "RE1");
  EingabeInNormalfarbe(RE1);
  RE2 = Spalte(Teiler, "RE2");
  RE_term = Spalte(Teiler, "RE_term");
  auto* l = new QVBoxLayout(mitte);
  // Without margins the splitter starts at the same left edge as the header, so the x of a column
  // can serve directly as the x of its label.
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(kopf);
  l->addWidget(Teiler, 1);
  setCentralWidget(mitte);
  // The header labels stay above the left edges of their columns.
  auto kopfAnordnen = [this] {
    LEingabe->move(RE1->x() + 4, 3);
    LRechnung->move(RE2->x() + 4, 3);
    LTerm->move(RE_term->x() + 4, 3);
  };
  connect(Teiler, &QSplitter::splitterMoved, this, kopfAnordnen);
  // Also whenever a column moves for another reason (the first maximised show, a resize): the
  // headers once stood left of their columns until a splitter was dragged.
  for (QWidget* s : {static_cast<QWidget*>(RE1), static_cast<QWidget*>(RE2), static_cast<QWidget*>(RE_term)})
    s->installEventFilter(this);

  using T = TForm1rechenblatt2;
  QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
  Oeffnen1 = Menueeintrag(datei, QStringLiteral("Öffnen ..."), "Oeffnen1", this, &T::Oeffnen1Click);
  Speichern1 = Menueeintrag(datei, QStringLiteral("Speichern ..."), "Speichern1", this, &T::Speichern1Click);
  Einfuegen1 =
      Menueeintrag(datei, QStringLiteral("Rechenaufgaben einfügen (ohne Leerzeilen mit korrektem Zeilenumbruch)"),
                   "Einfuegen1", this, &T::Einfuegen1Click);
  Zeigen1 = Menueeintrag(datei, QStringLiteral("Rechnung zeigen (und Drucken oder kopieren)"), "Zeigen1", this, [this] {
    // The dialog keeps its text from the last time, so it is rebuilt from the columns before each
    // showing.
    Form5->Aufbauen();
    Form5->exec();
  });
  Maple1 = Menueeintrag(datei, QStringLiteral("Export nach Maple"), "Maple1", this, &T::Maple1Click);
  Latex1 = Menueeintrag(datei, QStringLiteral("Export nach LaTeX"), "Latex1", this,
                        [this] { SpaltenAlsLatex(Spalten()); });
  Drucken1 =
      Menueeintrag(datei, QStringLiteral("Drucken …"), "Drucken1", this, [this] { SpaltenDrucken(this, Spalten()); });
  Zurueck1 = Menueeintrag(datei, QStringLiteral("Zurück zum Auswahlmenü"), "Zurueck1", this, &QWidget::close);
  QMenu* rechnen = menuBar()->addMenu(QStringLiteral("Rechnen"));
  Berechnen1 = Menueeintrag(rechnen, QStringLiteral("Werte berechnen"), "Berechnen1", this, &T::Berechnen1Click);
  Berechnen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
  Stoppen1 = Menueeintrag(rechnen, QStringLiteral("Berechnungen stoppen"), "Stoppen1", this, &T::Stoppen1Click);
  Stoppen1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
  TermSuchen1 = Menueeintrag(rechnen, QStringLiteral("Term für einen Wert suchen"), "TermSuchen1");
  TermSuchen1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return));
  Gleichung1 = Menueeintrag(rechnen, QStringLiteral("Eine Gleichung zwischendurch lösen (im reellen Bereich)"),
                            "Gleichung1", this, [this] {
                              oberflaeche().Meldung("Rechnung nur im Reellen und ohne Variablen");
                              Rechnen();
                              // The real sheet's variables of an earlier run would leak into the equation.
                              GleichungsloeserNurX();
                              Form3->exec();
                            });
  Einstellungen1 = Menueeintrag(rechnen, QStringLiteral("Einstellungen und Angabe der Genauigkeit"), "Einstellungen1",
                                this, [this] { Form2->Zeigen(); });
  QMenu* loeschen = menuBar()->addMenu(QStringLiteral("Löschen"));
  NurBerechnungen1 = Menueeintrag(loeschen, QStringLiteral("Nur die Berechnungen löschen"), "NurBerechnungen1", this,
                                  &T::NurBerechnungen1Click);
  AllesLoeschen1 =
      Menueeintrag(loeschen, QStringLiteral("Alles löschen"), "AllesLoeschen1", this, &T::AllesLoeschen1Click);
  QMenu* extras = menuBar()->addMenu(QStringLiteral("Extras"));
  TonAus1 = Menueeintrag(extras, QStringLiteral("Ton aus"), "TonAus1");
  TonAus1->setCheckable(true);
  Vordergrund1 =
      Menueeintrag(extras, QStringLiteral("Immer im Vordegrund"), "Vordergrund1", this, &T::Vordergrund1Click);
  QMenu* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
  Beispiel1 = Menueeintrag(hilfe, QStringLiteral("Beispiel"), "Beispiel1");
  Hinweis1 = Menueeintrag(hilfe, QStringLiteral("Hinweis"), "Hinweis1", this, &T::Hinweis1Click);
  Quadratisch1 = Menueeintrag(hilfe, QStringLiteral("quadratische Gleichung"), "Quadratisch1");
  Cardano1 = Menueeintrag(hilfe, QStringLiteral("Löse x^3+px+q=0 (Cardano)"), "Cardano1");
  Kubisch1 = Menueeintrag(hilfe, QStringLiteral("kubische Gleichung"), "Kubisch1");
  Grad4 = Menueeintrag(hilfe, QStringLiteral("Gleichung 4. Grades"), "Grad4");
  // Keys a user brings from other programs.
  Oeffnen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  Hinweis1->setShortcut(QKeySequence(Qt::Key_F1));
  // A menu bar entry without a handler serves as a status text; ZeilenwertSuchen1Click shows it
  // during its search.
  BitteGeduld = menuBar()->addAction(QStringLiteral("Bitte Geduld: Ein Rechenausdruck wird gesucht"));
  BitteGeduld->setObjectName(QStringLiteral("BitteGeduld"));
  BitteGeduld->setVisible(false);

  Form3 = new TForm3rechenblatt(this);
  // Solution lines go into the accuracy report, not into this sheet. The solver's other hooks are
  // not set here, and its examples skip the sheet steps whose hook is missing.
  Form3->ZeilenAnhaengen = [](const std::vector<std::string>& zeilen) {
    auto& bericht = blattZustand().Genauigkeitsbericht;
    bericht.insert(bericht.end(), zeilen.begin(), zeilen.end());
  };
  Form5 = new TForm5rechenblatt(this);
  // The columns are read at each call, so the preview shows the current text. The last value marks
  // the sheet as not real.
  Form5->Quelle = [this] { return TForm5rechenblatt::Spalten{Zeilen(RE1), Zeilen(RE2), Zeilen(RE_term), false}; };
  Form5->EinstellungenOeffnen = [this] { Form2->Zeigen(); };

  Kontextmenue = new QMenu(RE1);
  Reche1 = Menueeintrag(Kontextmenue, QStringLiteral("Reche"), "Reche1", this, &T::Berechnen1Click);
  Reche1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
  ZeilenwertSuchen1 =
      Menueeintrag(Kontextmenue, QStringLiteral("Term für einen Zeilenwert suchen (bis ca. 120 Sekunden)"),
                   "ZeilenwertSuchen1", this, &T::ZeilenwertSuchen1Click);
  // The field handles Ctrl+Z itself; the item names the key and works from the mouse.
  Rueckgaengig1 = Menueeintrag(Kontextmenue, QStringLiteral("Rückgängig"), "Rueckgaengig1", RE1, &QTextEdit::undo);
  // Shown in the menu in the user's language; the key itself stays with the field.
  Rueckgaengig1->setShortcut(QKeySequence::Undo);
  Rueckgaengig1->setShortcutContext(Qt::WidgetShortcut);
  RE1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives the point in the field's own coordinates, while popup expects screen
  // coordinates.
  connect(RE1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Kontextmenue->popup(RE1->mapToGlobal(p)); });

  const std::pair<QAction*, KomplexBeispiel> beispiele[] = {{Beispiel1, KomplexBeispiel::Beispiel},
                                                            {Quadratisch1, KomplexBeispiel::Quadratisch},
                                                            {Cardano1, KomplexBeispiel::Cardano},
                                                            {Kubisch1, KomplexBeispiel::Kubisch},
                                                            {Grad4, KomplexBeispiel::Grad4}};
  // The init capture copies the value out of the structured binding, which lambdas could not
  // capture by name before C++20.
  for (const auto& [a, b] : beispiele) connect(a, &QAction::triggered, this, [this, b = b] { BeispielZeigen(b); });

  // The loop over the columns has already installed this filter on RE1. Qt does not call a filter
  // twice for that; it only moves it to the front.
  RE1->installEventFilter(this);
  SpaltenAnFuehrendesFeldBinden(RE1, {RE2, RE_term});
  gleichlauf_ = new Zeilengleichlauf({RE1, RE2, RE_term}, this);

  QRect s = FreierBereich(this);
  // Nine tenths of the free area, centred: 1920 x 1040 gives 1728 x 936, placed 96 and 52 pixels
  // in from its edges. Multiplying before dividing keeps the integer result from losing more than
  // the last fraction.
  resize(s.width() * 9 / 10, s.height() * 9 / 10);
  move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
  // Kept for eventFilter and showEvent. The filter is installed earlier, so it tests whether this
  // is set before calling it.
  kopfAnordnen_ = kopfAnordnen;
}

// The error target is a member whose callback uses the columns, so it must be signed off before
// they go. hideEvent cannot be relied on here: once the base destructors run, this class's
// override is no longer called.
TForm1rechenblatt2::~TForm1rechenblatt2() { BlattzielAbmelden(&fehlerziel_); }

// Brings back the input column that ZustandSpeichern wrote under the same key 'y'. Results are not
// stored, so their columns start empty until the next computation.
void TForm1rechenblatt2::Oeffnen() {
  std::vector<std::string> zeilen;
  ZustandLesen('y', zeilen);
  ZeilenSetzen(RE1, zeilen);
  RE2->clear();
  RE_term->clear();
  // A change of modality does not take effect on a window already on view, so it is set before
  // showing.
  setWindowModality(Qt::ApplicationModal);
  showMaximized();
}

void TForm1rechenblatt2::ZustandSpeichern() { ZustandSchreiben('y', Zeilen(RE1)); }

// blatt_ is only a working copy. The fields hold the user's text, so every action on the model
// starts by reading them again, or edits made since the last run would be lost when ModellZeigen
// writes back.
void TForm1rechenblatt2::ModellLesen() {
  blatt_.eingabe = Zeilen(RE1);
  blatt_.werte = Zeilen(RE2);
  blatt_.terme = Zeilen(RE_term);
}

// Writes the model back into all three columns. The callers create the step before they change a
// column, so that the old results are still there when it starts.
void TForm1rechenblatt2::ModellZeigen(Spaltenschritt& schritt) {
  ZeilenSetzen(RE2, blatt_.werte);
  ZeilenSetzen(RE_term, blatt_.terme);
  Einfaerben(RE2);
  Einfaerben(RE_term);
  // The input column's rewrite and colours are one undo step that brings the old results back.
  schritt.Abschliessen([this](QTextCursor& c) {
    // The text is replaced through the step's cursor, since setPlainText would throw away the undo
    // history of the field.
    TextImSchrittErsetzen(c, ZeilenText(blatt_.eingabe));
    Einfaerben(RE1);
  });
}

void TForm1rechenblatt2::Rechnen() {
  // The caret keeps its place across the rewrite of the input column.
  const int stelle = RE1->textCursor().position();
  Spaltenschritt schritt(RE1, {RE2, RE_term});
  // The model is read before the result columns are cleared, so the computation starts with the
  // previous values and terms still in blatt_.
  ModellLesen();
  RE2->clear();
  RE_term->clear();
  try {
    // Lives inside the try block, so it is gone before the results are shown, whether the
    // computation ends normally or by an exception.
    Laufanzeige anzeige(this, blatt_.Fortschritt);
    // A "stop" line asks the user to check the values above it, so they must be on view.
    blatt_.VorRueckfrage = [this] {
      ZeilenSetzen(RE2, blatt_.werte);
      ZeilenSetzen(RE_term, blatt_.terme);
    };
    KomplexblattBerechnen(blatt_);
  } catch (const std::exception&) {
    // The line loop catches every error of a line; nothing else is expected here.
  }
  // blatt_ outlives this run and is also used by the search for a term, so the hook is removed
  // here. The catch above falls through to this line, which means it happens after an exception
  // too.
  blatt_.VorRueckfrage = nullptr;
  if (!TonAus1->isChecked()) TonSpielen(5, 440);
  // Also reached after an exception; the columns then show what the model held at that point.
  ModellZeigen(schritt);
  // The columns have just been rewritten, which can leave them scrolled to different rows.
  gleichlauf_->Angleichen();
  QTextCursor c = RE1->textCursor();
  // The rewritten input can be shorter than before. characterCount includes the final separator,
  // so the last valid position is one less: for "ab" it is 2, and a caret that stood at 10 goes
  // there.
  c.setPosition(std::min(stelle, RE1->document()->characterCount() - 1));
  RE1->setTextCursor(c);
}

void TForm1rechenblatt2::Berechnen1Click() {
  // From a menu the old colours go; the run colours every line anew in the same undo step.
  Rechnen();
}

// Interrupts nothing itself; it sets a flag in the state shared through blattZustand(), and a
// running computation ends when it looks at that flag.
void TForm1rechenblatt2::Stoppen1Click() { blattZustand().stopp = true; }

void TForm1rechenblatt2::ZeilenwertSuchen1Click() {
  BitteGeduld->setVisible(true);
  // Lets the waiting text appear before the search occupies the GUI thread.
  QCoreApplication::processEvents();
  // Block numbers start at 0, so a caret in the first line gives 0.
  const int e = RE1->textCursor().blockNumber();
  Spaltenschritt schritt(RE1, {RE2, RE_term});
  ModellLesen();
  try {
    // An exception is swallowed so that the lines below still run: the columns are written back
    // and the waiting text disappears.
    KomplexZeilenwertSuchen(blatt_, e);
  } catch (const std::exception&) {
  }
  ModellZeigen(schritt);
  BitteGeduld->setVisible(false);
}

void TForm1rechenblatt2::Oeffnen1Click() {
  QString pfad = DateiOeffnenDialog(QStringLiteral("Öffnen"));
  // A cancelled dialog returns an empty path, and nothing changes.
  if (pfad.isEmpty()) return;
  std::vector<std::string> zeilen;
  std::string grund;
  // The path is encoded for the file system here but as CP1252 in the message, which is the
  // encoding of the texts passed to oberflaeche(). When reading fails, the input column keeps its
  // contents.
  if (TextdateiLesen(QFile::encodeName(pfad).toStdString(), zeilen, &grund))
    ZeilenSetzen(RE1, zeilen);
  else
    oberflaeche().Meldung("Die Datei \"" + ZuCp1252(pfad) + "\" konnte nicht gelesen werden: " + grund);
}

void TForm1rechenblatt2::Speichern1Click() {
  QString pfad = DateiSpeichernDialog(QStringLiteral("Speichern"));
  if (pfad.isEmpty()) return;
  std::string grund;
  // The input column alone is written, as in ZustandSpeichern; the results can be computed again
  // after loading.
  if (!TextdateiSchreiben(QFile::encodeName(pfad).toStdString(), Zeilen(RE1), &grund))
    oberflaeche().Meldung("Die Datei \"" + ZuCp1252(pfad) + "\" konnte nicht gespeichert werden: " + grund);
}

void TForm1rechenblatt2::Einfuegen1Click() {
  std::vector<std::string> zeilen = ZeilenTeilen(ZuCp1252(QGuiApplication::clipboard()->text()));
  std::vector<std::string> eingabe = Zeilen(RE1);
  // The insertion works on a copy of the input column. A true result means that lines were cut,
  // and the user is told so before the field shows the new text.
  if (KomplexAufgabenEinfuegen(eingabe, zeilen))
    oberflaeche().Meldung(
        ZuCp1252(QStringLiteral("In Zeilen, bei denen zwei mal \"=\" vorkommt, alles nach dem zweiten \"=\" entfernt.")));
  ZeilenSetzen(RE1, eingabe);
}

void TForm1rechenblatt2::Maple1Click() { SpaltenNachMaple(Spalten()); }

void TForm1rechenblatt2::NurBerechnungen1Click() { BerechnungenLoeschen(Spalten(), Form2); }

void TForm1rechenblatt2::AllesLoeschen1Click() { SpaltenLoeschen(Spalten()); }

void TForm1rechenblatt2::Vordergrund1Click() { AlsStreifenImVordergrund(this); }

void TForm1rechenblatt2::Hinweis1Click() {
  // First line as the heading, the others as the list of what the sheet computes.
  QStringList zeilen = ZuQString(KomplexHinweistext()).split(QLatin1Char('\n'));
  QString html = QStringLiteral("<p><b>") + zeilen.takeFirst().toHtmlEscaped() + QStringLiteral("</b></p><ul>");
  // The heading has been taken out already. Escaping keeps a "<" in a formula from being read as a
  // tag.
  for (const QString& z : zeilen) html += QStringLiteral("<li>") + z.toHtmlEscaped() + QStringLiteral("</li>");
  RtfHinweis(html + QStringLiteral("</ul>"), 25);
}

void TForm1rechenblatt2::BeispielZeigen(KomplexBeispiel b) {
  Spaltenschritt schritt(RE1, {RE2, RE_term});
  ModellLesen();
  // When no example is loaded, this returns before ModellZeigen, so no column is rewritten.
  if (!KomplexBeispielLaden(blatt_, b)) return;
  ModellZeigen(schritt);
}

// Watches events without consuming them: each one goes on to the base class, so the field still
// handles the key itself.
bool TForm1rechenblatt2::eventFilter(QObject* objekt, QEvent* ereignis) {
  if ((objekt == RE1 || objekt == RE2 || objekt == RE_term) &&
      (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize) && kopfAnordnen_)
    kopfAnordnen_();
  if (objekt == RE1 && ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (enter && taste->modifiers() == Qt::NoModifier) {
      // The line break is typed first; the question comes after it.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (oberflaeche().JaNeinFrage("Alles berechnen?")) Rechnen();
          },
          Qt::QueuedConnection);
    } else if (taste->key() == Qt::Key_Down && taste->modifiers() == Qt::NoModifier) {
      std::vector<std::string> zeilen = Zeilen(RE1);
      const size_t vorher = zeilen.size();
      // Works on a copy of the lines; all that counts is whether it grew. The filter runs before
      // the field sees the key, so a line added here already exists when the caret moves down.
      KomplexPfeilRunter(zeilen, RE1->textCursor().blockNumber());
      if (zeilen.size() > vorher) {
        QTextCursor c(RE1->document());
        c.movePosition(QTextCursor::End);
        // Appending a block leaves the existing text and the undo history alone, which rewriting
        // the whole field might not.
        c.insertBlock();
      }
    }
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

void TForm1rechenblatt2::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // Done at the first show only, so that widths the user has dragged survive hiding and showing
  // again.
  if (!angeordnet_) {
    // The columns get 30 %, 40 % and the rest once the window has its size.
    angeordnet_ = true;
    // Before its layout has run the splitter may still have a small provisional width; at 100 or
    // less the window's width is used instead.
    const int w = Teiler->width() > 100 ? Teiler->width() : width();
    // The last column gets the remainder, so rounding loses no pixel: a width of 1005 gives 301,
    // 402 and 302.
    Teiler->setSizes({w * 3 / 10, w * 4 / 10, w - w * 7 / 10});
  }
  // Queued, so that the labels are placed after the pending layout has moved the columns.
  QMetaObject::invokeMethod(this, kopfAnordnen_, Qt::QueuedConnection);
  // Signed on at each show and off at each hide, so reports reach these columns only while the
  // window is visible.
  BlattzielAnmelden(&fehlerziel_);
}

void TForm1rechenblatt2::hideEvent(QHideEvent* ereignis) {
  BlattzielAbmelden(&fehlerziel_);
  QMainWindow::hideEvent(ereignis);
}

// Saves the input at closing, so that the next Oeffnen can put it back.
void TForm1rechenblatt2::BeimSchliessen() { ZustandSpeichern(); }
