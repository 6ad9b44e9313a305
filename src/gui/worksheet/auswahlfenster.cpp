// Sheet chooser "Rechenblatt" (TForm8rechenblattauswahl).
#include "worksheet/auswahlfenster.h"
#include "shell/steuerelemente.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the dialog before its owner can have set a hook, so the four kinds start out disabled
// until HooksPruefen runs again.
TForm8rechenblattauswahl::TForm8rechenblattauswahl(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form8rechenblattauswahl"));
  setWindowTitle(QStringLiteral("Rechenblatt"));
  setModal(true);
  RadioGroup1 = new QGroupBox(QStringLiteral("Auswahl"), this);
  auto* gruppe = new QVBoxLayout(RadioGroup1);
  // The shared parent RadioGroup1 makes the radio buttons exclusive: checking one unchecks the
  // others, without a QButtonGroup.
  auto knopf = [&](const QString& text, const char* name) {
    auto* r = new QRadioButton(text, RadioGroup1);
    r->setObjectName(QLatin1String(name));
    gruppe->addWidget(r);
    return r;
  };
  RBreell = knopf(QStringLiteral("nur reelle Zahlen"), "RBreell");
  RBkomplex = knopf(QStringLiteral("komplex"), "RBkomplex");
  RBgenau = knopf(QStringLiteral("beliebige Genauigkeit"), "RBgenau");
  RBmod = knopf(QStringLiteral("modulo n"), "RBmod");
  RBreell->setChecked(true);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QStringLiteral(
      "nur reelle Zahlen: Rechnen mit Kommazahlen, Brüchen, Wurzeln und Funktionen; zu jedem Wert wird ein "
      "Bruch oder Wurzelterm gesucht.\n\n"
      "komplex: Rechnen mit komplexen Zahlen a+b*i, auch in Polarform.\n\n"
      "beliebige Genauigkeit: ganze Zahlen und Kommazahlen mit beliebig vielen Stellen.\n\n"
      "modulo n: Rechnen mit Resten modulo einer natürlichen Zahl n."));
  LHinweis = new QLabel(QStringLiteral("Hinweis: \"Datei|Rechnung zeigen\"  erhöht bei langen Rechnungen die Übersichtlichkeit"), this);
  LHinweis->setWordWrap(true);
  BZeigen = Knopf(this, QStringLiteral("Rechenblatt zeigen"), "BZeigen");
  BZeigen->setDefault(true);
  BAbbrechen = Knopf(this, QStringLiteral("Abbrechen"), "BAbbrechen");

  auto* oben = new QHBoxLayout;
  oben->addWidget(RadioGroup1);
  oben->addWidget(Memo1, 1);
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(BZeigen);
  unten->addWidget(BAbbrechen);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(oben, 1);
  spalte->addWidget(LHinweis);
  spalte->addLayout(unten);
  resize(620, 300);

  connect(BZeigen, &QPushButton::clicked, this, &TForm8rechenblattauswahl::BZeigenClick);
  connect(BAbbrechen, &QPushButton::clicked, this, &TForm8rechenblattauswahl::BAbbrechenClick);
  // The close box cancels as well.
  connect(this, &QDialog::rejected, this, &TForm8rechenblattauswahl::Abgebrochen);
  HooksPruefen();
}

// An item is enabled exactly when its std::function holds a target. Can be called repeatedly, as
// it derives the state afresh from the hooks.
void TForm8rechenblattauswahl::HooksPruefen() {
  RBreell->setEnabled(static_cast<bool>(ReellOeffnen));
  RBkomplex->setEnabled(static_cast<bool>(KomplexOeffnen));
  RBgenau->setEnabled(static_cast<bool>(GenauOeffnen));
  RBmod->setEnabled(static_cast<bool>(ModOeffnen));
  if (!RBreell->isEnabled() && RBreell->isChecked())
    for (QRadioButton* r : {RBkomplex, RBgenau, RBmod})
      if (r->isEnabled()) {
        // Moves the preset choice to the first enabled kind in the order shown. With only
        // GenauOeffnen and ModOeffnen set, RBgenau gets checked; with no hook at all, RBreell
        // stays checked but disabled.
        r->setChecked(true);
        break;
      }
}

// Checks again before showing, so hooks set since the last call count even if the owner did not
// call HooksPruefen.
void TForm8rechenblattauswahl::showEvent(QShowEvent* ereignis) {
  HooksPruefen();
  QDialog::showEvent(ereignis);
}

void TForm8rechenblattauswahl::BZeigenClick() {
  // Takes a copy of the hook, so the call below no longer depends on the member. If none of the
  // first three is checked, the choice falls to ModOeffnen.
  std::function<void()> oeffnen = RBreell->isChecked()     ? ReellOeffnen
                                  : RBkomplex->isChecked() ? KomplexOeffnen
                                  : RBgenau->isChecked()   ? GenauOeffnen
                                                           : ModOeffnen;
  // The modal dialog is closed before the hook runs, so it does not block the window the hook
  // opens. Accepted does not emit rejected, so Abgebrochen stays silent on this path.
  hide();
  done(QDialog::Accepted);
  // Calling an empty std::function would throw, hence the test.
  if (oeffnen) oeffnen();
}

// reject() emits rejected, which the constructor passes on as Abgebrochen; button, Escape and
// close box thus share one path.
void TForm8rechenblattauswahl::BAbbrechenClick() { reject(); }
