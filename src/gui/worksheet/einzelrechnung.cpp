// Single-calculation window "Einzelrechnung" (TForm1rechenblatt_einzeln).
#include "worksheet/einzelrechnung.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/qtext.h"
#include "worksheet/rechenblatt.h"

TForm1rechenblatt_einzeln::TForm1rechenblatt_einzeln(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form1rechenblatt_einzeln"));
  setWindowTitle(QStringLiteral("Einzelrechnung"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  Label1 = new QLabel(QStringLiteral("Eingabe"), this);
  QFont schrift(QStringLiteral("Courier New"));
  schrift.setStyleHint(QFont::Monospace);
  schrift.setPixelSize(16);
  auto feld = [&](const char* name, bool nurLesen) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setFont(schrift);
    e->setReadOnly(nurLesen);
    return e;
  };
  Edit1 = feld("Edit1", false);
  Edit2 = feld("Edit2", true);
  Edit3 = feld("Edit3", true);
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Label1);
  spalte->addWidget(Edit1);
  spalte->addWidget(Edit2);
  spalte->addWidget(Edit3);
  spalte->addStretch();
  resize(480, 150);
  connect(Edit1, &QLineEdit::returnPressed, this, &TForm1rechenblatt_einzeln::Edit1Enter);
}

void TForm1rechenblatt_einzeln::Edit1Enter() {
  // The sheet's computation ends by calling Rechnen while this window is visible.
  if (BlattRechnen && isVisible())
    BlattRechnen();
  else
    Rechnen();
}

void TForm1rechenblatt_einzeln::Rechnen() {
  const std::string term = ZuCp1252(Edit1->text());
  if (term.empty()) return;
  const Einzelergebnis e = EinzelRechnen(term);
  Edit2->setText(ZuQString(e.wert));
  Edit3->setText(ZuQString(e.term));
  Edit2->setCursorPosition(0);
}
