// Error window "Arithmetischer Fehler" (TForm6).
#include "shell/fehlerfenster.h"
#include "shell/steuerelemente.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Arithmetischer Fehler"));
  setModal(false);

  Label1 = new QLabel(QStringLiteral("Ein Fehler ist aufgetreten "), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont gross = Label1->font();
  gross.setBold(true);
  Label1->setFont(gross);
  QPalette rot = Label1->palette();
  rot.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(rot);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(360);

  Label2 = new QLabel(QStringLiteral("Anzahl:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  LAnzahl = new QLabel(QStringLiteral("0"), this);
  LAnzahl->setObjectName(QStringLiteral("LAnzahl"));
  LAnzahl->setMinimumWidth(60);

  Button1 = Knopf(this, QStringLiteral("Schließen"), "Button1");
  Button1->setDefault(true);
  Button2 = Knopf(this, QStringLiteral("Abbrechen"), "Button2");
  connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);

  auto* zeile = new QHBoxLayout;
  zeile->addWidget(Label2);
  zeile->addWidget(LAnzahl);
  zeile->addStretch(1);
  zeile->addWidget(Button1);
  zeile->addWidget(Button2);

  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Label1);
  spalte->addWidget(Edit1);
  spalte->addLayout(zeile);
}

void TForm6::FehlerZeigen(const QString& text, long anzahl, QWidget* ausloeser) {
  Edit1->setText(text);
  Edit1->setCursorPosition(0);
  LAnzahl->setText(QString::number(anzahl));
  if (ausloeser) ausloeser = ausloeser->window();
  if (ausloeser == this) ausloeser = nullptr;
  // Beneath a window that stays on top, the report would take the keys unseen.
  const bool oben = ausloeser && ausloeser->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (oben != windowFlags().testFlag(Qt::WindowStaysOnTopHint)) setWindowFlag(Qt::WindowStaysOnTopHint, oben);
  // Transient for the trigger, so window managers keep it above that window. A QWidget parent
  // would do the same, but would also tie this window's lifetime to the trigger.
  winId();
  if (QWindow* w = windowHandle()) w->setTransientParent(ausloeser ? ausloeser->windowHandle() : nullptr);
  show();
  raise();
}

void TForm6::Button1Click() { close(); }

// Long drawings poll the shared stop flag; the window only raises it.
void TForm6::Button2Click() {
  termZustand().StoppAngefordert = true;
  close();
}

void FehlerfensterVerbergen() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* fenster = qobject_cast<TForm6*>(w)) fenster->hide();
}

void LetztenFehlerZeigen() {
  const TermZustand& z = termZustand();
  if (!z.LetzterFehler.empty())
    oberflaeche().FehlerAnzeigen(z.LetzterFehler, z.Fehleranzahl);
  else
    oberflaeche().Meldung("Es ist kein Fehler aufgetreten");
}
