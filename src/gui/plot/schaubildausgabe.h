#pragma once
// The graph on paper: printing the picture, printing the list as plain text, and the file
// dialogs of the export. Failures say so in German.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "plot/kurvenliste.h"
#include "plot/schaubildexport.h"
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

// Filter text of the export dialog.
QString BildexportFilter();
