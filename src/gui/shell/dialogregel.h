#pragma once
// The one rule for every dialog: it belongs to the top-most visible module window, stands above
// every stay-on-top window, takes the focus; Enter is its default button, Esc cancels.
#include <QFileDialog>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

// Starts recording which window was activated last. Called once at start; DialogEltern works
// without it, only less precisely.
void DialogRegelEinrichten();

// The visible module window a dialog belongs to: among the stay-on-top windows the one activated
// last, else the active window, else the visible window activated last. 'ausser' never counts.
QWidget* DialogEltern(const QWidget* ausser = nullptr);

// Parents the dialog (when it has no visible parent yet), stays on top while any visible window
// does, and raises and focuses it once it is shown.
void DialogEinrichten(QWidget* dialog);
// DialogEinrichten, then exec().
int DialogAusfuehren(QDialog& dialog);

// File dialogs under the same rule; an empty text when cancelled.
QString DateiOeffnenDialog(const QString& titel, const QString& vorgabe = QString(),
                           const QString& filter = QString());
QStringList DateienOeffnenDialog(const QString& titel, const QString& vorgabe = QString(),
                                 const QString& filter = QString());
QString DateiSpeichernDialog(const QString& titel, const QString& vorgabe = QString(),
                             const QString& filter = QString(), QFileDialog::Options optionen = {});
