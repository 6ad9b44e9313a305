// Curve discussion "Berechnung von Nullstellen" (TForm4sb).
#include "plot/diskussionsfenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <vector>
#include <QVBoxLayout>

#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "plot/diskussion.h"
#include "plot/diskussionsbeispiele.h"
#include "plot/diskussionsmarken.h"
#include "plot/eingabefenster.h"
#include "plot/schaubildbedienung.h"
#include "plot/schaubildfenster.h"
#include "plot/wertetafelfenster.h"
#include "shell/bildschirmplatz.h"
#include "shell/steuerelemente.h"
#include "shell/enterkette.h"
#include "shell/memozeilen.h"
#include "shell/qtext.h"
#include "shell/textanzeige.h"
#include "shell/schrift.h"

namespace {

// Runs the curve discussion on the term of the input window, writes the results into a memo and
// passes the found points on as marks for the graph. Button clicks go through Abgesichert to their
// slot, and the ways to a new result meet in Scannen. A scan hands control back to the event loop
// from its progress callback, so clicks and closing arrive while it is still on the stack. For
// that reason rechnet_ turns away nested work, stop_ ends the scan at its next step, and Sperren
// switches off controls in this window and the input window until it is over.
QRect Bildschirm() { return FreierBereich(); }

// Field text is Unicode, while the calculating functions take CP1252 strings, so field values pass
// through here on their way to them.
std::string Text(const QLineEdit* e) { return ZuCp1252(e->text()); }

}  // namespace

// Both partner windows are kept as plain pointers, may be null and are not deleted here. Without
// an input window the term is empty and the view buttons have nothing to act on.
TForm4sb::TForm4sb(TForm1sb* eingabe, TForm7* wertetafel, QWidget* parent)
    : QWidget(parent, Qt::Window), eingabe_(eingabe), wertetafel_(wertetafel) {
  setObjectName(QStringLiteral("Form4sb"));
  setWindowTitle(QStringLiteral("Berechnung von Nullstellen"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  oben_ = new QWidget(this);
  Evon = Eingabefeld(oben_, "Evon", QStringLiteral("-10"), 80);
  Ebis = Eingabefeld(oben_, "Ebis", QStringLiteral("10"), 80);
  Estep = Eingabefeld(oben_, "Estep", QStringLiteral("1/10"), 80);
  // The callback goes to Scannen and not to BRechneClick, because that slot would take a second
  // trigger during a run as a request to stop.
  new Enterkette({Evon, Ebis, Estep}, [this] { if (!rechnet_) Abgesichert([this] { Scannen(); }); }, this);
  // The slot is a member pointer captured by value, since the click comes long after this
  // constructor has returned. The inner lambda may capture by reference because Abgesichert has
  // finished its work when it returns.
  auto knopf = [this](const char* name, const QString& text, auto slot) {
    QPushButton* k = Knopf(oben_, text, name);
    k->setAutoDefault(false);
    connect(k, &QPushButton::clicked, this, [this, slot] { Abgesichert([&] { (this->*slot)(); }); });
    return k;
  };
  BRechne = knopf("BRechne", QStringLiteral("Diskussion"), &TForm4sb::BRechneClick);
  BHilfe = knopf("BHilfe", QStringLiteral("?"), &TForm4sb::BHilfeClick);
  Bplus = knopf("Bplus", QStringLiteral("+"), &TForm4sb::BplusClick);
  Bminus = knopf("Bminus", QStringLiteral("-"), &TForm4sb::BminusClick);
  Brechts = knopf("Brechts", QStringLiteral("->"), &TForm4sb::BrechtsClick);
  Blinks = knopf("Blinks", QStringLiteral("<-"), &TForm4sb::BlinksClick);
  BWertetafel = knopf("BWertetafel", QStringLiteral("Wertetafel"), &TForm4sb::BWertetafelClick);
  Bintegral = knopf("Bintegral", QStringLiteral("Integral"), &TForm4sb::BintegralClick);
  BSchliessen = Knopf(oben_, QStringLiteral("Schließen"), "BSchliessen");
  BSchliessen->setAutoDefault(false);
  connect(BSchliessen, &QPushButton::clicked, this, &QWidget::close);
  // As a window shortcut this works whichever field has the focus. It takes the same way as the
  // button, through closeEvent, and so also ends a running scan.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &QWidget::close);

  auto* raster = new QGridLayout(oben_);
  raster->setContentsMargins(4, 4, 4, 2);
  raster->addWidget(new QLabel(QStringLiteral("Intervall für die Nullstellen "), oben_), 0, 0, 1, 2);
  raster->addWidget(Evon, 1, 0);
  raster->addWidget(Ebis, 1, 1);
  raster->addWidget(new QLabel(QStringLiteral("Abstand der Nullstellen"), oben_), 0, 2);
  auto* groesser = new QHBoxLayout;
  groesser->addWidget(new QLabel(QStringLiteral("größer"), oben_));
  groesser->addWidget(Estep);
  raster->addLayout(groesser, 1, 2);
  // The two button rows fill columns 3 to 6 and leave spalte at 7. The closing button then takes
  // column 7, the check box 8, and column 9 absorbs the spare width.
  int spalte = 3;
  for (QPushButton* k : {BRechne, BHilfe, Bplus, Bminus}) raster->addWidget(k, 0, spalte++);
  spalte = 3;
  for (QPushButton* k : {Brechts, Blinks, BWertetafel, Bintegral}) raster->addWidget(k, 1, spalte++);
  raster->addWidget(BSchliessen, 0, spalte, 2, 1);
  CBPunkte = Kaestchen(oben_, QStringLiteral("Punkte im Schaubild"), "CBPunkte");
  // Set before the signal is connected, so taking over the stored setting neither writes it back
  // nor plans a redraw.
  CBPunkte->setChecked(!eingabe_ || eingabe_->Einstellungen.MarkenZeigen);
  connect(CBPunkte, &QCheckBox::toggled, this, [this](bool an) {
    if (!eingabe_) return;
    eingabe_->Einstellungen.MarkenZeigen = an;
    if (eingabe_->Bedienung()) eingabe_->Bedienung()->NeuzeichnenPlanen();
  });
  raster->addWidget(CBPunkte, 0, spalte + 1, 2, 1);
  raster->setColumnStretch(spalte + 2, 1);
  // On a narrow (or strongly scaled) screen the buttons go below the fields, or the window
  // could not be narrower than the screen.
  if (oben_->minimumSizeHint().width() > FreierBereich(this).width() - 20) {
    // Five widgets per list: the first goes to grid row 2, the second to row 3, both in columns 0
    // to 4.
    const std::vector<std::vector<QWidget*>> zeilen = {{BRechne, BHilfe, Bplus, Bminus, BSchliessen},
                                                       {Brechts, Blinks, BWertetafel, Bintegral, CBPunkte}};
    for (int z = 0; z < 2; ++z)
      for (int s = 0; s < static_cast<int>(zeilen[z].size()); ++s) {
        // removeWidget takes the widget out of the layout but leaves it a child of oben_, so it
        // can be added again at its new place.
        raster->removeWidget(zeilen[z][s]);
        raster->addWidget(zeilen[z][s], 2 + z, s);
      }
    // The stretch moves from column 9 to column 5, the first one to the right of the five widgets.
    raster->setColumnStretch(spalte + 2, 0);
    raster->setColumnStretch(5, 1);
  }

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(Festbreitenschrift(13));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

  auto* spalten = new QVBoxLayout(this);
  spalten->setContentsMargins(0, 0, 0, 0);
  spalten->setSpacing(2);
  spalten->addWidget(oben_);
  spalten->addWidget(Memo1, 1);
  resize(760, 330);
  // Starts at the left edge, halfway down the free area: with a top of 0 and a height of 1080 that
  // asks for y = 540.
  VerschiebenNach(this, QPoint(Bildschirm().left(), Bildschirm().top() + Bildschirm().height() / 2));
}

// Read from the input field at each call, so the text can differ between the start and the end of
// a longer operation.
std::string TForm4sb::Termzeile() const { return eingabe_ ? Text(eingabe_->ETerm) : std::string(); }

// During a run this is reached from inside Scannen's progress callback. It therefore just sets
// flags and returns; the clearing up happens in Scannen once Diskutieren has come back.
void TForm4sb::BRechneClick() {
  if (rechnet_) {
    // Seen by the scan right after this click returns: it ends without touching the memo.
    stop_ = true;
    // Tells a stop by button from a stop by closing. closeEvent sets stop_ alone, so the message
    // "Abbruch" at the end of Scannen appears for the button but not for a closed window.
    abbruchGemeldet_ = true;
    BRechne->setText(QStringLiteral("Rechne"));
    return;
  }
  Scannen();
}

// Blocks until the scan has ended, which lets callers use the memo on the next line. A call that
// arrives during a run returns without effect.
void TForm4sb::Scannen() {
  if (rechnet_) return;
  // Must be set before Diskutieren is called, because from then on events can lead back into this
  // class.
  rechnet_ = true;
  stop_ = false;
  abbruchGemeldet_ = false;
  if (eingabe_) {
    SchaubildEingabe e = eingabe_->Eingabe();
    // Written back only when the comparison reports a change: EingabeSetzen also makes the graph
    // forget the view that Ctrl+0 returns to.
    if (BeispielbeschriftungAbgleichen(e.Liste, e.ETerm)) eingabe_->EingabeSetzen(e);
  }
  BRechne->setText(QStringLiteral("Stop"));
  Sperren(true);
  // Declared outside the guarded call so that the result is still there for the evaluation below.
  DiskussionsErgebnis erg;
  Abgesichert([&] {
    // The callback lets waiting events through first and reads stop_ afterwards, so a click
    // handled in this step already ends the scan in the same step. Returning false is the request
    // to end.
    erg = Diskutieren(Termzeile(), Text(Evon), Text(Ebis), Text(Estep), [this] {
      oberflaeche().Nachrichten();
      return !stop_;
    });
  });
  // Controls, label and flag go back to idle before a message can open, so whatever the user does
  // next finds the window ready.
  Sperren(false);
  BRechne->setText(QStringLiteral("Rechne"));
  rechnet_ = false;
  // An error goes before results. After a stop, or with no result lines, the memo keeps what it
  // held.
  if (!erg.fehler.empty())
    oberflaeche().Meldung(erg.fehler);
  else if (!erg.abgebrochen && !erg.zeilen.empty())
    MemoSetzen(Memo1, erg.zeilen);
  // Marks come from complete runs; a stopped scan would give a partial set, so the earlier marks
  // stay.
  if (eingabe_ && erg.fehler.empty() && !erg.abgebrochen) {
    // The marks hold until the term changes; the graph shows them at once.
    MarkenUebernehmen(eingabe_->Einstellungen, DiskussionsmarkenAus(erg, Termzeile()), Termzeile());
    if (eingabe_->Bedienung() && eingabe_->Graphfenster() && eingabe_->Graphfenster()->isVisible())
      eingabe_->Bedienung()->NeuzeichnenPlanen();
  }
  if (abbruchGemeldet_) oberflaeche().Meldung("Abbruch");
}

// Calls come in pairs, true before the scan and false after it. The start button has to stay
// enabled because it is the stop button during a run. The menu list must be built in the same
// order both times, since the saved states are matched by position.
void TForm4sb::Sperren(bool sperren) {
  for (QWidget* w : std::initializer_list<QWidget*>{Evon, Ebis, Estep, Bplus, Bminus, Brechts, Blinks, BWertetafel,
                                                   Bintegral})
    w->setEnabled(!sperren);
  if (!eingabe_) return;
  // The input window's entries that start a discussion or redraw under it.
  std::vector<QAction*> menue{eingabe_->Wertetafel1, eingabe_->Diskussion1, eingabe_->Integral1};
  menue.insert(menue.end(), eingabe_->DiskussionsBeispiele.begin(), eingabe_->DiskussionsBeispiele.end());
  menue.insert(menue.end(), eingabe_->Beispiele.begin(), eingabe_->Beispiele.end());
  if (sperren) {
    menueVorher_.clear();
    for (QAction* a : menue) {
      // The state is read before the entry is switched off. An entry that was already disabled,
      // for example because its callback is not set, thus stays disabled after the run.
      menueVorher_.push_back(a->isEnabled());
      a->setEnabled(false);
    }
  } else if (menueVorher_.size() == menue.size()) {
    for (size_t i = 0; i < menue.size(); ++i) menue[i]->setEnabled(menueVorher_[i]);
  }
}

// Also available during a scan; a scan that completes with results then replaces the help text.
void TForm4sb::BHilfeClick() { MemoSetzen(Memo1, ZeilenTeilen(DiskussionHilfe)); }

// Puts a new horizontal view into the input window and redraws. The fields must be set before
// Schaubild1Click, which reads them; the y unit and y centre stay as they are. No scan is started,
// the interval fields are just prepared for the next one.
void TForm4sb::AnsichtUebernehmen(const Diskussionsansicht& a, bool immerZeigen) {
  if (rechnet_ || !eingabe_) return;
  eingabe_->ELEx->setText(ZuQString(a.ELEx));
  eingabe_->Ex0->setText(ZuQString(a.Ex0));
  eingabe_->Schaubild1Click();
  // Comes after the drawing because Schaubild1Click shows the input window again when the drawing
  // was aborted.
  eingabe_->hide();
  if (immerZeigen || eingabe_->Einstellungen.DiskussionAktiv) {
    show();
    raise();
  }
  Evon->setText(ZuQString(a.von));
  Ebis->setText(ZuQString(a.bis));
  // An empty distance means that the new view has no proposal, and the user's value stays.
  if (!a.abstand.empty()) Estep->setText(ZuQString(a.abstand));
}

void TForm4sb::BplusClick() {
  AnsichtUebernehmen(MassstabAendern(Text(eingabe_->ELEx), Text(eingabe_->Ex0), 2), false);
}

void TForm4sb::BminusClick() {
  // The reciprocal of the factor 2 used by the plus button, so the two factors cancel out.
  AnsichtUebernehmen(MassstabAendern(Text(eingabe_->ELEx), Text(eingabe_->Ex0), 0.5L), false);
}

// The direction is 1 here and -1 for the left button. Unlike the scale buttons, these two bring
// the window to the front even when DiskussionAktiv is off.
void TForm4sb::BrechtsClick() { AnsichtUebernehmen(AnsichtVerschieben(Text(eingabe_->ELEx), Text(eingabe_->Ex0), 1), true); }

void TForm4sb::BlinksClick() { AnsichtUebernehmen(AnsichtVerschieben(Text(eingabe_->ELEx), Text(eingabe_->Ex0), -1), true); }

void TForm4sb::BWertetafelClick() {
  if (rechnet_ || !wertetafel_) return;
  wertetafel_->Oeffnen();
}

// The memo is input as well as output: its present lines go into the calculation and the returned
// lines replace them. Whoever calls this must have the memo filled beforehand.
void TForm4sb::BintegralClick() {
  if (rechnet_) return;
  const IntegralErgebnis e = IntegralRechnen(Termzeile(), MemoZeilen(Memo1));
  MemoSetzen(Memo1, e.zeilen);
  if (!e.meldung.empty()) {
    VerschiebenNach(this, QPoint(frameGeometry().left(), Bildschirm().top()));
    oberflaeche().Meldung(e.meldung);
  }
}

// Switches the discussion mode on, redraws with both check boxes off, and scans. When it returns,
// that scan has ended.
void TForm4sb::DiskussionZeigen() {
  if (rechnet_ || !eingabe_) return;
  eingabe_->Einstellungen.DiskussionAktiv = true;
  SchaubildEingabe e = eingabe_->Eingabe();
  e.CBAbleitung = false;
  e.CBAlle = false;
  eingabe_->EingabeSetzen(e);
  eingabe_->Schaubild1Click();
  eingabe_->hide();
  // Cleared before the scan, so that a stopped or failed run does not leave results of an earlier
  // term standing.
  Memo1->clear();
  show();
  raise();
  Scannen();
}

// A number outside the example table is ignored, as is a click during a run.
void TForm4sb::BeispielClick(int nummer) {
  const auto& beispiele = DiskussionsBeispiele();
  if (rechnet_ || !eingabe_ || nummer < 0 || nummer >= static_cast<int>(beispiele.size())) return;
  const DiskussionsBeispiel& b = beispiele[static_cast<size_t>(nummer)];
  eingabe_->Einstellungen.DiskussionAktiv = true;
  SchaubildEingabe e = eingabe_->Eingabe();
  EingabeZuruecksetzen(e);
  e.ETerm = b.term;
  e.Liste = {BeispielListenzeile(b)};
  eingabe_->EingabeSetzen(e);
  // Interval and distance must be in place before DiskussionZeigen, because that call already
  // scans with them.
  Evon->setText(QStringLiteral("-5"));
  Ebis->setText(QStringLiteral("5"));
  Estep->setText(ZuQString(b.abstand));
  DiskussionZeigen();
  if (b.integral) {
    Scannen();
    // BintegralClick takes its data from the memo, so the extra lines are appended to the scan's
    // results and written back before it is called.
    std::vector<std::string> zeilen = MemoZeilen(Memo1);
    for (const std::string& z : ZeilenTeilen(BeispielIntegralZeilen)) zeilen.push_back(z);
    MemoSetzen(Memo1, zeilen);
    BintegralClick();
    oberflaeche().Meldung(b.meldung);
    return;
  }
  if (!b.meldung.empty()) oberflaeche().Meldung(b.meldung);
  Scannen();
}

// Called by the input window after it has drawn the example. It scans from 0 to 2 in the window's
// lower part: top 0 and height 1080 ask for y = 810.
void TForm4sb::BeispielMitDiskussion() {
  if (rechnet_) return;
  // Low on the screen, but with its results above the bottom edge.
  VerschiebenNach(this, QPoint(frameGeometry().left(), Bildschirm().top() + Bildschirm().height() * 3 / 4));
  show();
  raise();
  Memo1->clear();
  Evon->setText(QStringLiteral("0"));
  Ebis->setText(QStringLiteral("2"));
  Estep->setText(QStringLiteral("1/10"));
  Scannen();
}

// Does not wait for the scan, which is still on the stack below this event; its callback finds
// stop_ set.
void TForm4sb::closeEvent(QCloseEvent* ereignis) {
  // A running scan ends at its next step without results.
  if (rechnet_) stop_ = true;
  QWidget::closeEvent(ereignis);
}

// The callbacks hold references to the three windows, so these must outlive any use of them.
void DiskussionAnschliessen(TForm1sb& eingabe, TForm4sb& diskussion, TForm7& wertetafel) {
  // A callback rather than a copy of the text, so the value table gets the term as it is at the
  // moment it asks.
  wertetafel.Term = [&eingabe] { return Text(eingabe.ETerm); };
  Diskussionsanschluss a;
  a.wertetafel = [&wertetafel] { wertetafel.Oeffnen(); };
  a.diskussion = [&diskussion] { diskussion.DiskussionZeigen(); };
  a.integral = [&diskussion] {
    diskussion.show();
    diskussion.raise();
    diskussion.BintegralClick();
  };
  a.beispiel = [&diskussion](int nummer) { diskussion.BeispielClick(nummer); };
  a.beispielMitDiskussion = [&diskussion] { diskussion.BeispielMitDiskussion(); };
  // Runs on key presses in the term field, since results of the old term no longer fit what is
  // being typed.
  a.memosLeeren = [&diskussion, &wertetafel] {
    diskussion.Memo1->clear();
    wertetafel.Memo1->clear();
  };
  a.fensterZeigen = [&diskussion](bool zeigen) {
    diskussion.setVisible(zeigen);
    if (zeigen) diskussion.raise();
  };
  // Keeps the left edge and asks for 150 pixels above the lower edge: a bottom of 1079 gives y =
  // 929.
  a.fensterUnten = [&diskussion] {
    VerschiebenNach(&diskussion, QPoint(diskussion.frameGeometry().left(), Bildschirm().bottom() - 150));
  };
  // Handed over once the callbacks are filled, because the input window enables its menu entries
  // according to which ones are set.
  eingabe.DiskussionAnschliessen(std::move(a));
  // The module's windows go (and a running scan or table stops) when the input window closes.
  QObject::connect(&eingabe, &TForm1sb::Geschlossen, &diskussion, &QWidget::close);
  QObject::connect(&eingabe, &TForm1sb::Geschlossen, &wertetafel, &QWidget::close);
}
