#include "shell/qtoberflaeche.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <vector>

#include "engine/abbruchfenster.h"
#include "shell/fehlerfenster.h"
#include "shell/qtext.h"

namespace {

QWidget* AktivesFenster() { return QApplication::activeWindow(); }

QString Titel() { return QGuiApplication::applicationDisplayName(); }

// Core texts break lines with CR LF or a lone CR; message boxes want LF.
QString Anzeigetext(const std::string& text) {
  QString t = ZuQString(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

struct Feld {
  std::string frage;
  std::string* wert;
};

// Stand-in for the input dialog: up to two labelled edits, buttons, then the hint text.
// Esc and closing the window count as "Abbrechen".
bool EinfacherDialog(const QString& titel, const std::vector<Feld>& felder, const std::string& hinweis,
                     bool mitAbbrechen) {
  QDialog dlg(AktivesFenster());
  dlg.setWindowTitle(titel);
  auto* form = new QFormLayout(&dlg);
  std::vector<QLineEdit*> edits;
  for (const Feld& f : felder) {
    auto* edit = new QLineEdit(ZuQString(*f.wert), &dlg);
    edit->setMinimumWidth(320);
    form->addRow(Anzeigetext(f.frage), edit);
    edits.push_back(edit);
  }
  auto* knoepfe = new QDialogButtonBox(&dlg);
  knoepfe->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
  if (mitAbbrechen) knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  form->addRow(knoepfe);
  if (!hinweis.empty()) {
    form->addItem(new QSpacerItem(0, 20));
    auto* text = new QLabel(Anzeigetext(hinweis), &dlg);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(text);
  }
  if (dlg.exec() != QDialog::Accepted) return false;
  for (std::size_t i = 0; i < felder.size(); ++i) *felder[i].wert = ZuCp1252(edits[i]->text());
  return true;
}

QString EingabeTitel(const std::string& titel) {
  return titel.empty() ? QStringLiteral("Eingabe") : ZuQString(titel);
}

}  // namespace

QtOberflaeche::QtOberflaeche(TForm6* fehlerfenster) : fehlerfenster_(fehlerfenster) {}

void QtOberflaeche::FehlerAnzeigen(const std::string& text, long anzahl) {
  if (fehlerfenster_) fehlerfenster_->FehlerZeigen(ZuQString(text), anzahl);
  QCoreApplication::processEvents();
}

void QtOberflaeche::Nachrichten() { QCoreApplication::processEvents(); }

void QtOberflaeche::Meldung(const std::string& text) {
  QMessageBox::information(AktivesFenster(), Titel(), Anzeigetext(text));
}

bool QtOberflaeche::Hinweis(const std::string& text) {
  return EinfacherDialog(QStringLiteral("Hinweis"), {}, text, false);
}

bool QtOberflaeche::HinweisFrage(const std::string& text) {
  return EinfacherDialog(QStringLiteral("Hinweis"), {}, text, true);
}

bool QtOberflaeche::JaNeinFrage(const std::string& text) {
  QMessageBox box(QMessageBox::Question, Titel(), Anzeigetext(text), QMessageBox::Yes | QMessageBox::No,
                  AktivesFenster());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() != QMessageBox::No;
}

bool QtOberflaeche::Eingabe(const std::string& titel, const std::string& frage, const std::string& hinweis,
                            std::string& wert) {
  return EinfacherDialog(EingabeTitel(titel), {{frage, &wert}}, hinweis, true);
}

bool QtOberflaeche::Eingabe2(const std::string& titel, const std::string& frage1, const std::string& frage2,
                             const std::string& hinweis, std::string& wert1, std::string& wert2) {
  return EinfacherDialog(EingabeTitel(titel), {{frage1, &wert1}, {frage2, &wert2}}, hinweis, true);
}

void QtOberflaeche::FensterTitel(const std::string& text) {
  if (QWidget* w = AktivesFenster()) w->setWindowTitle(ZuQString(text));
}

void QtOberflaeche::AbbruchfensterZeigen(bool zeigen) { TFormabbrechen::Zeigen(zeigen, rechnerfenster_); }
void QtOberflaeche::AbbruchfensterText(const std::string& text) { TFormabbrechen::Text(text); }
