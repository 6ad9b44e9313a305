/*
 * Shows a small window with a cancel button during a prime computation and takes it down
 * afterwards. Zeigen(true) creates it on demand and locks the calculator window; Zeigen(false)
 * deletes it and unlocks the calculator. Text and Offen reach the same instance through one
 * file-wide pointer. The button itself ends nothing: after a confirmed question it sets
 * AbbruchAngefordert in the shared prime state.
 */
#include "engine/abbruchfenster.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "engine/kodierung.h"
#include "shell/dialogregel.h"
#include "engine/primzahlen.h"

namespace {
// Becomes null by itself when the window is deleted, so Text then does nothing and Offen returns
// nullptr.
QPointer<TFormabbrechen> offenesFenster;
}

// Built in code: a small stay-on-top window, label on top, button centred below.
TFormabbrechen::TFormabbrechen(QWidget* parent) : QDialog(parent) {
  setObjectName("Formabbrechen");
  setWindowTitle(QString::fromUtf8("Primzahlahlen werden berechnet"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setFixedSize(250, 100);

  labbrechen = new QLabel(QString::fromUtf8("Bitte etwas Geduld!"), this);
  labbrechen->setObjectName("labbrechen");
  labbrechen->setAlignment(Qt::AlignCenter);
  labbrechen->setGeometry(0, 12, 250, 24);

  babbrechen = new QPushButton(QString::fromUtf8("Abbrechen"), this);
  babbrechen->setObjectName("babbrechen");
  babbrechen->setGeometry((250 - 100) / 2, 52, 100, 28);
  connect(babbrechen, &QPushButton::clicked, this, &TFormabbrechen::babbrechenClick);

  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TFormabbrechen::babbrechenClick() {
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  QString::fromUtf8("Wollen Sie wirklich abbrechen?"), QMessageBox::Yes | QMessageBox::No, this);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
  // Enter answers "Ja", Escape answers "Nein" and leaves the flag as it was.
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  if (DialogAusfuehren(box) == QMessageBox::Yes) primZustand().AbbruchAngefordert = true;
}

void TFormabbrechen::Zeigen(bool zeigen, QWidget* rechnerfenster) {
  if (zeigen) {
    // A repeated Zeigen(true) reuses the window. It has no parent, so disabling the calculator
    // window does not disable its button.
    if (!offenesFenster) offenesFenster = new TFormabbrechen;
    if (rechnerfenster) rechnerfenster->setEnabled(false);
    offenesFenster->show();
    offenesFenster->raise();
    return;
  }
  // Without an open window this deletes a null pointer, which does nothing.
  delete offenesFenster.data();
  if (rechnerfenster) {
    rechnerfenster->setEnabled(true);
    rechnerfenster->show();
  }
}

void TFormabbrechen::Text(const std::string& text) {
  if (offenesFenster) offenesFenster->labbrechen->setText(QString::fromStdString(Cp1252ZuUtf8(text)));
}

TFormabbrechen* TFormabbrechen::Offen() { return offenesFenster.data(); }
