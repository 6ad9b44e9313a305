#pragma once
// Where print jobs go: the print dialog or the default printer, and plain text on paper.
#include <QString>
#include <functional>

class QFont;
class QPrinter;
class QWidget;

// Chooses where a print job goes: true to print. mitDialog: the user picks the printer (print
// dialog); otherwise the default printer is taken. Tests print into a PDF file instead.
using Druckerwahl = std::function<bool(QPrinter& drucker, bool mitDialog)>;
void DruckerwahlSetzen(Druckerwahl wahl);  // empty restores the system's choice

// The installed choice, or the system's: print dialog or default printer.
bool DruckerWaehlen(QPrinter& drucker, bool mitDialog, QWidget* eltern = nullptr);

// True when the chosen printer has a target; Qt turns a printer without a name into a PDF
// writer without a file.
bool DruckerHatZiel(const QPrinter& drucker);

// Prints the text in the given font (its size as on screen), wrapped at the page width and
// continued over as many pages as it needs, after the print dialog. False when nothing was
// printed; cancelling says nothing, a missing printer or a failed job says so in German.
bool TextDrucken(const QString& text, const QFont& schrift, const QString& dokument, QWidget* eltern);
