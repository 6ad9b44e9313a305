// Settings window "Genauigkeit und  Einstellungen" (TForm2Rechenblatt).
#include "worksheet/einstellungsfenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/qtext.h"
#include "shell/steuerelemente.h"
#include "worksheet/blattzustand.h"
#include "worksheet/termspeicher.h"
#include "worksheet/termsuche.h"

// The spin boxes start with fixed defaults and are not read from blattZustand. Their values reach
// it only through BSchliessenClick, whereas CBgemischteZahl writes at once.
TForm2Rechenblatt::TForm2Rechenblatt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form2Rechenblatt"));
  setWindowTitle(QStringLiteral("Genauigkeit und  Einstellungen"));
  setModal(true);

  // The range must be set before the value: a new QSpinBox allows 0 to 99 and would clamp -15 to
  // 0.
  auto spin = [this](const char* name, int von, int bis, int wert) {
    auto* s = new QSpinBox(this);
    s->setObjectName(QLatin1String(name));
    s->setRange(von, bis);
    s->setValue(wert);
    return s;
  };
  SpinEdit1 = spin("SpinEdit1", 2, 9, 6);
  SpinEdit2 = spin("SpinEdit2", -18, -3, -15);
  SpinEdit3 = spin("SpinEdit3", 0, 20, 9);
  CheckBox2 = Kaestchen(this, QStringLiteral("Rechnblatt stets im Vordergrund"), "CheckBox2");
  CBgemischteZahl = Kaestchen(this, QStringLiteral("Brüche als gemischte Zahl ausgeben"), "CBgemischteZahl");
  CBgemischteZahl->setChecked(true);
  LGenauigkeit = new QLabel(QStringLiteral("Genauigkeit des ermittelten Termes"), this);
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  BSchliessen = Knopf(this, QStringLiteral("Schließen"), "BSchliessen");
  BStandard = Knopf(this, QStringLiteral("Standardwerte"), "BStandard");

  auto* raster = new QGridLayout(this);
  raster->addWidget(new QLabel(QStringLiteral("maximaler Nenner  bei Brüchen 10"), this), 0, 0);
  raster->addWidget(SpinEdit1, 0, 1);
  raster->addWidget(new QLabel(QStringLiteral("maximaler Fehler bei Buchannäherungen 10"), this), 1, 0);
  raster->addWidget(SpinEdit2, 1, 1);
  raster->addWidget(new QLabel(QStringLiteral("Runden auf "), this), 2, 0, Qt::AlignRight);
  raster->addWidget(SpinEdit3, 2, 1);
  raster->addWidget(new QLabel(QStringLiteral("Stellen"), this), 2, 2);
  raster->addWidget(CheckBox2, 3, 0, 1, 3);
  raster->addWidget(CBgemischteZahl, 4, 0, 1, 3);
  raster->addWidget(LGenauigkeit, 5, 0, 1, 3);
  raster->addWidget(RichEdit1, 6, 0, 1, 3);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(BStandard);
  knoepfe->addStretch();
  knoepfe->addWidget(BSchliessen);
  raster->addLayout(knoepfe, 7, 0, 1, 3);
  raster->setRowStretch(6, 1);
  raster->setColumnStretch(0, 1);
  resize(560, 460);

  connect(BSchliessen, &QPushButton::clicked, this, &TForm2Rechenblatt::BSchliessenClick);
  connect(BStandard, &QPushButton::clicked, this, &TForm2Rechenblatt::BStandardClick);
  // clicked comes from the user, not from setChecked, so presetting the box above does not trigger
  // the handler.
  connect(CBgemischteZahl, &QCheckBox::clicked, this, &TForm2Rechenblatt::CBgemischteZahlClick);
  connect(CheckBox2, &QCheckBox::clicked, this, [this](bool an) {
    // The hook is optional; without it the click only changes the box.
    if (VordergrundGeklickt) VordergrundGeklickt(an);
  });
  WurzeltabelleLeeren();
}

// Blocks until the dialog is closed. The report is copied into RichEdit1 before exec(), so it
// shows the state at opening and does not follow later changes.
void TForm2Rechenblatt::Zeigen() {
  TermSpeicherLeeren();
  QStringList bericht;
  for (const std::string& z : blattZustand().Genauigkeitsbericht) bericht << ZuQString(z);
  RichEdit1->setPlainText(bericht.join(QLatin1Char('\n')));
  exec();
}

// The one place where the three numbers are taken over. Closing by Escape or the close box skips
// it: blattZustand keeps its old values, while the spin boxes still show the edited ones.
void TForm2Rechenblatt::BSchliessenClick() {
  auto& z = blattZustand();
  // Read as decimal literals, so 10^-15 is exactly the default 1e-15.
  auto zehnHoch = [](int e) { return std::strtold(("1e" + std::to_string(e)).c_str(), nullptr); };
  z.maxFehler = zehnHoch(SpinEdit2->value());
  // Rounding makes sure the limit is a whole number; 6 gives 1000000.
  z.maxNenner = std::round(zehnHoch(SpinEdit1->value()));
  // One "#" per decimal place: 9 gives "0.#########" and 0 gives "0.". The range 0 to 20 of
  // SpinEdit3 keeps the cast from seeing a negative number.
  z.Ergebnisformat = "0." + std::string(static_cast<size_t>(SpinEdit3->value()), '#');
  accept();
}

// Sets the same numbers as the constructor, so both must be changed together. They take effect
// only with BSchliessenClick, and the two check boxes are left alone.
void TForm2Rechenblatt::BStandardClick() {
  SpinEdit1->setValue(6);
  SpinEdit2->setValue(-15);
  SpinEdit3->setValue(9);
  WurzeltabelleLeeren();
}

void TForm2Rechenblatt::CBgemischteZahlClick() {
  // Stored before the hook is called, so code run by GemischtGeklickt already finds the new
  // setting.
  blattZustand().gemischt = CBgemischteZahl->isChecked();
  if (GemischtGeklickt) GemischtGeklickt(CBgemischteZahl->isChecked());
}
