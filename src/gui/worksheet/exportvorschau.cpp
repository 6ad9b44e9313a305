// Export preview "Exportvorschau" (TForm5rechenblatt).
#include "worksheet/exportvorschau.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "shell/bildschirmplatz.h"
#include "shell/druckerwahl.h"
#include "shell/qtext.h"
#include "shell/schrift.h"
#include "shell/steuerelemente.h"
#include "worksheet/vorschau.h"

TForm5rechenblatt::TForm5rechenblatt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form5rechenblatt"));
  setWindowTitle(QStringLiteral("Exportvorschau"));
  setModal(true);
  auto kasten = [this](const QString& text, const char* name, bool an) {
    QCheckBox* c = Kaestchen(this, text, name);
    // The state is set before the signal is connected. Otherwise a box that starts checked would
    // call Aufbauen at once, and Aufbauen uses Memo1, which is created further down.
    c->setChecked(an);
    connect(c, &QCheckBox::toggled, this, &TForm5rechenblatt::Aufbauen);
    return c;
  };
  BSchliessen = Knopf(this, QStringLiteral("Schließen"), "BSchliessen");
  BSchrift = Knopf(this, QStringLiteral("Schrift"), "BSchrift");
  BEinstellungen = Knopf(this, QStringLiteral("Einstellungen ändern"), "BEinstellungen");
  BDrucken = Knopf(this, QStringLiteral("Drucken"), "BDrucken");
  BKopieren = Knopf(this, QStringLiteral("Alles kopieren"), "BKopieren");
  LFeld1 = new QLabel(QStringLiteral("Mit Feld 1 ausdrucken "), this);
  CBFeld2 = kasten(QStringLiteral("Feld 2"), "CBFeld2", true);
  CBFeld3 = kasten(QStringLiteral("Feld 3"), "CBFeld3", true);
  CBumgekehrt = kasten(QStringLiteral("umgekehrte Reihenfolge"), "CBumgekehrt", true);
  CBnurFeld3 = kasten(QStringLiteral("Nur, falls Feld 3 Wert zeigt"), "CBnurFeld3", false);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setFont(FestbreitenschriftPixel(13));
  // Each line of the preview stays one line on screen; long ones scroll sideways.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);

  // Buttons and check boxes in rows of their own: in one row they made the window's minimum
  // width larger than a small or scaled screen.
  auto* knoepfe = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(BSchliessen), static_cast<QWidget*>(BSchrift),
                     static_cast<QWidget*>(BEinstellungen), static_cast<QWidget*>(BDrucken),
                     static_cast<QWidget*>(BKopieren)})
    knoepfe->addWidget(w);
  knoepfe->addStretch();
  auto* kaesten = new QGridLayout;
  kaesten->addWidget(LFeld1, 0, 0);
  kaesten->addWidget(CBFeld2, 0, 1);
  kaesten->addWidget(CBFeld3, 0, 2);
  kaesten->addWidget(CBumgekehrt, 1, 1, 1, 2);
  kaesten->addWidget(CBnurFeld3, 1, 3);
  // Column 4 holds no widget and takes the spare width, so the check boxes stay together on the
  // left.
  kaesten->setColumnStretch(4, 1);
  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(knoepfe);
  spalte->addLayout(kaesten);
  spalte->addWidget(Memo1, 1);
  const QRect frei = FreierBereich(this);
  // The wanted size is cut to the free screen area less 16 by 48 pixels: a free area of 1024 x 728
  // gives 1008 x 600.
  resize(QSize(1100, 600).boundedTo(frei.size() - QSize(16, 48)));

  connect(BSchliessen, &QPushButton::clicked, this, &QDialog::accept);
  connect(BSchrift, &QPushButton::clicked, this, &TForm5rechenblatt::BSchriftClick);
  connect(BKopieren, &QPushButton::clicked, this, &TForm5rechenblatt::BKopierenClick);
  connect(BDrucken, &QPushButton::clicked, this, &TForm5rechenblatt::BDruckenClick);
  // The hook is tested at the click, not here, so the owner can set it after construction.
  connect(BEinstellungen, &QPushButton::clicked, this, [this] {
    if (EinstellungenOeffnen) EinstellungenOeffnen();
  });
}

// Runs on every toggle of a check box and must also be called by the owner before the dialog is
// shown, since the constructor leaves the text empty. The source is asked again each time, so the
// text follows the current columns.
void TForm5rechenblatt::Aufbauen() {
  // Clearing comes first, so that without a source the preview is empty instead of showing an
  // older text.
  Memo1->clear();
  if (!Quelle) return;
  const Spalten s = Quelle();
  VorschauOptionen o;
  o.feld2 = CBFeld2->isChecked();
  o.feld3 = CBFeld3->isChecked();
  o.umgekehrt = CBumgekehrt->isChecked();
  o.nurFeld3 = CBnurFeld3->isChecked();
  // The kind of sheet comes with the columns, not from a check box; the complex sheet passes false
  // here.
  o.reellesBlatt = s.reell;
  QStringList zeilen;
  for (const std::string& z : VorschauText(s.eingabe, s.werte, s.terme, o)) zeilen << ZuQString(z);
  // Joining puts breaks between the lines only, so no empty line is added at the end.
  Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
}

void TForm5rechenblatt::BKopierenClick() {
  // Plain text goes to the clipboard, so the font chosen for the preview is not copied along.
  QApplication::clipboard()->setText(Memo1->toPlainText());
  oberflaeche().Meldung("Sie können nun die Berechnungen in ein Worddokument oder ähnliches einfügen und bearbeiten."_cp);
}

void TForm5rechenblatt::BSchriftClick() {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, Memo1->font(), this);
  // A cancelled dialog leaves ok false and the font as it was. A chosen font also applies to
  // printing, because BDruckenClick passes on the font of Memo1.
  if (ok) Memo1->setFont(f);
}

void TForm5rechenblatt::BDruckenClick() {
  TextDrucken(Memo1->toPlainText(), Memo1->font(), windowTitle(), this);
}
