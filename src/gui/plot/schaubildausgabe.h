#pragma once
// The graph on paper and in files: printing the picture, printing the list as plain text, and
// exporting the white picture as PNG, JPEG, BMP, SVG or PDF. Failures say so in German.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "plot/kurvenliste.h"
#include "shell/druckerwahl.h"

class QPrinter;
class QWidget;

// "Schaubild drucken" (mitText: "... mit Text", the heading over the first curve).
// False when nothing was printed (cancelled, no printer, failed; the user has been told).
bool SchaubildDrucken(const SchaubildEingabe& e, const SchaubildEinstellungen& s, bool mitText);
// The list editor's "Drucken": every line indented by six blanks, one job, monospace.
bool ListeDrucken(const std::vector<std::string>& liste);

// The file dialogs of the plot windows (tests answer them): the chosen path, empty on cancel.
struct PlotDateidialoge {
  std::function<QString(QWidget* eltern, const QString& titel, const QString& vorgabe, const QString& filter)>
      speichern, oeffnen;
};
PlotDateidialoge& plotDateidialoge();

// The raster picture as BildExportieren draws it (3W/2 x H, halved with halb).
QImage SchaubildBild(const SchaubildEingabe& e, SchaubildEinstellungen s, QSize rahmen, bool halb, bool weiss);

// Filter text of the export dialog.
QString BildexportFilter();
// Writes the picture into pfad, the format by its extension (png, jpg/jpeg, bmp, svg, pdf).
// rahmen is the W x H frame of the picture (the file is 3W/2 x H); halb draws with
// Verkleinerung 2 into a file of half the size; weiss: black on white, else the screen colours.
// False with a German reason naming the file.
bool BildExportieren(const QString& pfad, const SchaubildEingabe& e, SchaubildEinstellungen s, QSize rahmen,
                     bool halb, bool weiss, QString* grund);
