// Dialog "Term suchen" (TForm6Term).
#include "worksheet/termsuchfenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "engine/oberflaeche.h"
#include "shell/qtext.h"
#include "shell/schrift.h"
#include "shell/steuerelemente.h"

TForm6Term::TForm6Term(QWidget* parent) : QDialog(parent) {
  namespace T = TermDialogText;
  setObjectName(QStringLiteral("Form6Term"));
  setWindowTitle(QStringLiteral("Term suchen"));
  setModal(true);
  const QFont schrift = FestbreitenschriftPixel(16);
  auto feld = [&](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setFont(schrift);
    return e;
  };
  // The leading :: is needed: inside the class the plain name finds the member Knopf, which runs
  // an action instead of creating a button.
  auto knopf = [this](const char* text, const char* name) { return ::Knopf(this, ZuQString(text), name); };
  EEingabe = feld("EEingabe");
  EWert = feld("EWert");
  ETerm = feld("ETerm");
  LFehler = new QLabel(ZuQString(T::Fehler), this);
  LFehler->setObjectName(QStringLiteral("LFehler"));
  LSollwert = new QLabel(ZuQString(T::Sollwert), this);
  LSollwert->setWordWrap(true);
  LBitteWarten = new QLabel(ZuQString(T::BitteWarten), this);
  LBitteWarten->setObjectName(QStringLiteral("LBitteWarten"));
  LBitteWarten->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  // Hidden at first; Beschaeftigt swaps it with BZurueck, its neighbour in the top row.
  LBitteWarten->hide();
  BZurueck = knopf(T::Zurueck, "BZurueck");
  BBruch = knopf(T::AlsBruch, "BBruch");
  BGemischt = knopf(T::AlsGemischteZahl, "BGemischt");
  BWurzel = knopf(T::AlsWurzel, "BWurzel");
  BWurzelsumme = knopf(T::AlsWurzelsumme, "BWurzelsumme");
  BWurzeltabelle = knopf(T::Wurzeltabelle, "BWurzeltabelle");
  BPrimfaktoren = knopf(T::Primfaktoren, "BPrimfaktoren");

  auto* oben = new QHBoxLayout;
  oben->addStretch();
  oben->addWidget(LBitteWarten);
  oben->addWidget(BZurueck);
  auto* felder = new QGridLayout;
  felder->addWidget(new QLabel(ZuQString(T::Eingabe), this), 0, 0);
  felder->addWidget(new QLabel(ZuQString(T::Wert), this), 0, 2);
  felder->addWidget(EEingabe, 1, 0);
  felder->addWidget(new QLabel(ZuQString(T::Gleich), this), 1, 1);
  felder->addWidget(EWert, 1, 2);
  felder->addWidget(new QLabel(ZuQString(T::Gleich), this), 2, 1);
  felder->addWidget(ETerm, 2, 2);
  auto* reihe1 = new QHBoxLayout;
  for (QPushButton* k : {BBruch, BGemischt, BWurzel}) reihe1->addWidget(k);
  auto* reihe2 = new QHBoxLayout;
  for (QPushButton* k : {BWurzelsumme, BWurzeltabelle, BPrimfaktoren}) reihe2->addWidget(k);
  // Constructed with this, so it becomes the dialog's own layout; the rows added below pass into
  // its ownership.
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(oben);
  spalte->addLayout(felder);
  spalte->addWidget(LFehler);
  spalte->addWidget(LSollwert);
  spalte->addWidget(new QLabel(ZuQString(T::Automatisch), this));
  spalte->addLayout(reihe1);
  spalte->addWidget(new QLabel(ZuQString(T::Zeitaufwendig), this));
  spalte->addLayout(reihe2);
  resize(760, 330);

  // While busy, the waiting label takes the place of the back button and the controls are locked;
  // the call with false reverses both. Capturing this is sound because Dialog is a member of the
  // window.
  Dialog.Beschaeftigt = [this](bool an) {
    BZurueck->setVisible(!an);
    LBitteWarten->setVisible(an);
    // findChildren also descends into the inner widgets of the controls. The parent test limits
    // the switch to direct children, whose own children follow their enabled state anyway.
    // LBitteWarten is left out so that it is not greyed.
    for (QWidget* w : findChildren<QWidget*>())
      if (w != LBitteWarten && w->parent() == this) w->setEnabled(!an);
  };
  connect(BZurueck, &QPushButton::clicked, this, &QDialog::accept);
  connect(BBruch, &QPushButton::clicked, this, [this] { Knopf(TermDialogAlsBruch); });
  connect(BGemischt, &QPushButton::clicked, this, [this] { Knopf(TermDialogAlsGemischteZahl); });
  connect(BWurzel, &QPushButton::clicked, this, [this] { Knopf(TermDialogAlsWurzel); });
  connect(BWurzelsumme, &QPushButton::clicked, this, [this] { Knopf(TermDialogAlsWurzelsumme); });
  connect(BWurzeltabelle, &QPushButton::clicked, this, [this] { Knopf(TermDialogWurzeltabelle); });
  connect(BPrimfaktoren, &QPushButton::clicked, this, [this] { Knopf(TermDialogPrimfaktoren); });
}

// Overwrites what was typed in the fields, so changes to the model show up only after this call,
// and unsaved field text is lost.
void TForm6Term::Zeigen() {
  EEingabe->setText(ZuQString(Dialog.Eingabe));
  EWert->setText(ZuQString(Dialog.Wert));
  ETerm->setText(ZuQString(Dialog.Term));
  LFehler->setText(ZuQString(Dialog.Fehler));
}

// Called by the six action buttons, each with its own function on the shared model.
void TForm6Term::Knopf(void (*aktion)(TermDialog&)) {
  // Only the term is read back. Text typed into EEingabe or EWert does not reach the model and is
  // replaced by Zeigen() below.
  Dialog.Term = ZuCp1252(ETerm->text());
  try {
    // An exception must not leave a slot and pass through Qt's event loop, so it ends here as a
    // message.
    aktion(Dialog);
  } catch (const std::exception& e) {
    oberflaeche().Meldung(e.what());
  }
  // Runs after a failure too, so the fields match whatever state the action left in the model.
  Zeigen();
}
