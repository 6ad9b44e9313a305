// Where print jobs go: the print dialog or the default printer, and plain text on paper.
#include "shell/druckerwahl.h"
#include "shell/dialogregel.h"

#include <QFont>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "engine/oberflaeche.h"
#include "shell/qtext.h"

namespace {

// Chooses a printer and prints plain text on it. A selection function stored here replaces both
// the dialog and the default printer for every DruckerWaehlen call. TextDrucken goes through that
// choice, checks that the job has a destination, and only then lays out and prints the text.
Druckerwahl& Wahl() {
  static Druckerwahl wahl;
  return wahl;
}

}  // namespace

// A value that tests false brings back the built-in choice.
void DruckerwahlSetzen(Druckerwahl wahl) { Wahl() = std::move(wahl); }

// False means cancelled or no default printer, and shows no message itself. An installed selection
// function does not receive eltern.
bool DruckerWaehlen(QPrinter& drucker, bool mitDialog, QWidget* eltern) {
  if (Wahl()) return Wahl()(drucker, mitDialog);
  if (mitDialog) {
    // A hidden parent is replaced by the window DialogEltern finds.
    QPrintDialog dialog(&drucker, eltern && eltern->isVisible() ? eltern : DialogEltern());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return DialogAusfuehren(dialog) == QDialog::Accepted;
  }
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  if (standard.isNull()) return false;
  drucker.setPrinterName(standard.printerName());
  return true;
}

// A native job needs a printer name, other formats such as PDF an output file name.
bool DruckerHatZiel(const QPrinter& drucker) {
  return drucker.outputFormat() == QPrinter::NativeFormat ? !drucker.printerName().isEmpty()
                                                          : !drucker.outputFileName().isEmpty();
}

// Returns false silently when the choice fails, but with a message when there is no destination or
// printing ends in an error.
bool TextDrucken(const QString& text, const QFont& schrift, const QString& dokument, QWidget* eltern) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(dokument);
  if (!DruckerWaehlen(drucker, true, eltern)) return false;
  // Needed even after a successful choice, which does not prove that a destination was set.
  if (!DruckerHatZiel(drucker)) {
    oberflaeche().Meldung(
        "Es ist kein Drucker eingerichtet. Die Rechnung kann \xFC" "ber \"Alles kopieren\" in ein anderes "
        "Programm \xFC" "bernommen werden.");
    return false;
  }
  QTextDocument seiten;
  // Pixel sizes would shrink to printer dots; points keep the size the user chose on screen.
  QFont f = schrift;
  // QFontInfo also yields points for a font set in pixels, where QFont itself reports -1: 16
  // pixels at 96 dpi become 12 points.
  f.setPointSizeF(QFontInfo(schrift).pointSizeF());
  seiten.setDefaultFont(f);
  seiten.setPlainText(text);
  seiten.print(&drucker);
  // print() returns nothing, so the printer's state is the only sign of failure here.
  if (drucker.printerState() == QPrinter::Error) {
    oberflaeche().Meldung("Der Druck konnte nicht ausgef\xFC" "hrt werden (Drucker \"" +
                          ZuCp1252(drucker.printerName().isEmpty() ? drucker.outputFileName() : drucker.printerName()) +
                          "\").");
    return false;
  }
  return true;
}
