/*
 * Carries the core's calls to Qt windows and the answers back, converting between Windows-1252 and
 * QString on the way. Reports go to the error window without blocking, while messages and
 * questions run modally and return the user's choice. The parameter text lives in a string until
 * RechnerVerbinden supplies a memo, which is then read and written directly. Windows that may
 * close earlier are held in QPointers, so a destroyed one reads as null and the fallbacks apply.
 */
#include "shell/qtoberflaeche.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "engine/abbruchfenster.h"
#include "shell/dialogregel.h"
#include "shell/eingabedialog.h"
#include "shell/fehlerfenster.h"
#include "shell/qtext.h"

namespace {

// The window whose work raised a report: the active one, else the one holding the focus,
// else a modal one.
QWidget* Ausloeser() {
  if (QWidget* w = QApplication::activeWindow()) return w;
  if (QWidget* w = QApplication::focusWidget()) return w->window();
  return QApplication::activeModalWidget();
}

// Function-local static behind a reference, so the static setter and FensterTitel share one
// pointer without an instance.
QPointer<QWidget>& Titelfenster() {
  static QPointer<QWidget> fenster;
  return fenster;
}

QString Titel() { return QGuiApplication::applicationDisplayName(); }

// Core texts break lines with CR LF or a lone CR; message boxes want LF.
QString Anzeigetext(const std::string& text) {
  QString t = ZuQString(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace

QtOberflaeche::QtOberflaeche(TForm6* fehlerfenster) : fehlerfenster_(fehlerfenster) { DialogRegelEinrichten(); }

void QtOberflaeche::FehlerAnzeigen(const std::string& text, long anzahl) {
  if (fehlerfenster_) fehlerfenster_->FehlerZeigen(ZuQString(text), anzahl, Ausloeser());
  // The core may be in the middle of a computation; handling events now paints the error window
  // and lets a click on its "Abbrechen" get through.
  QCoreApplication::processEvents();
}

void QtOberflaeche::Nachrichten() { QCoreApplication::processEvents(); }

void QtOberflaeche::Meldung(const std::string& text) {
  QMessageBox box(QMessageBox::Information, Titel(), Anzeigetext(text), QMessageBox::Ok, DialogEltern());
  box.setDefaultButton(QMessageBox::Ok);
  // Esc and closing the box count as "Ok".
  box.setEscapeButton(QMessageBox::Ok);
  DialogAusfuehren(box);
}

bool QtOberflaeche::Hinweis(const std::string& text) { return KzHinweis(ZuQString(text)); }

bool QtOberflaeche::HinweisFrage(const std::string& text) { return KzHinweisFrage(ZuQString(text)); }

bool QtOberflaeche::JaNeinFrage(const std::string& text) {
  QMessageBox box(QMessageBox::Question, Titel(), Anzeigetext(text), QMessageBox::Yes | QMessageBox::No,
                  DialogEltern());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  // Esc and closing the box yield No through the escape button, so they return false.
  return DialogAusfuehren(box) != QMessageBox::No;
}

bool QtOberflaeche::Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
                            std::string& wert) {
  // Works on a copy; wert is written only after "Ok".
  QString w = ZuQString(wert);
  if (!KzEingabe(ZuQString(titel), ZuQString(frage), ZuQString(hinweis), w)) return false;
  wert = ZuCp1252(w);
  return true;
}

bool QtOberflaeche::Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                             const std::string& hinweis, std::string& wert1, std::string& wert2) {
  QString w1 = ZuQString(wert1), w2 = ZuQString(wert2);
  if (!KzEingabe2(ZuQString(titel), ZuQString(frage1), ZuQString(frage2), ZuQString(hinweis), w1, w2))
    return false;
  wert1 = ZuCp1252(w1);
  wert2 = ZuCp1252(w2);
  return true;
}

std::string QtOberflaeche::Parameterfeld() {
  // Without a memo, or once it has been destroyed, the stored string answers; text typed into the
  // memo is not copied back to it.
  if (!parameterMemo_) return parameterfeld_;
  std::string t = ZuCp1252(parameterMemo_->toPlainText());
  std::string mitCrLf;
  // The memo separates lines with LF, the core text with CR LF: "x=1\nx0=0" is returned as
  // "x=1\r\nx0=0".
  for (char c : t) {
    if (c == '\n') mitCrLf += '\r';
    mitCrLf += c;
  }
  return mitCrLf;
}

void QtOberflaeche::ParameterfeldSetzen(const std::string& text) {
  if (!parameterMemo_) {
    parameterfeld_ = text;
    return;
  }
  parameterMemo_->setPlainText(Anzeigetext(text));
}

// The stored parameter text is not transferred; from here on the memo's own content counts.
void QtOberflaeche::RechnerVerbinden(QWidget* rechnerfenster, QPlainTextEdit* parameterfeld) {
  rechnerfenster_ = rechnerfenster;
  parameterMemo_ = parameterfeld;
}

void QtOberflaeche::AbbruchfensterZeigen(bool zeigen) { TFormabbrechen::Zeigen(zeigen, rechnerfenster_); }

void QtOberflaeche::AbbruchfensterText(const std::string& text) { TFormabbrechen::Text(text); }

void QtOberflaeche::TitelfensterSetzen(QWidget* fenster) { Titelfenster() = fenster; }

void QtOberflaeche::FensterTitel(const std::string& text) {
  // With no title window set and no active window the text is dropped.
  QWidget* w = Titelfenster() ? Titelfenster().data() : QApplication::activeWindow();
  if (w) w->setWindowTitle(ZuQString(text));
}
