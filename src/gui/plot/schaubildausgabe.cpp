// The graph on paper.
#include "plot/schaubildausgabe.h"
#include "shell/dialogregel.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

#include "engine/oberflaeche.h"
#include "plot/qtleinwand.h"
#include "plot/schaubild.h"
#include "shell/qtext.h"

namespace {

// No printer and no file: the user gets a message instead of a silent nothing.
bool DruckerBereit(QPrinter& drucker, bool mitDialog) {
  // A failed choice is reported here only without the dialog. That message speaks of the list,
  // since ListeDrucken is the caller that passes false.
  if (!DruckerWaehlen(drucker, mitDialog)) {
    if (!mitDialog)
      oberflaeche().Meldung(
          "Es ist kein Drucker eingerichtet. Die Liste kann \xFC" "ber \"Speichern\" in eine Datei geschrieben "
          "werden.");
    return false;
  }
  if (!DruckerHatZiel(drucker)) {
    oberflaeche().Meldung("Es ist kein Drucker eingerichtet. Das Schaubild kann \xFC" "ber \"Bild exportieren ...\" "
                          "als PDF-Datei gespeichert werden.");
    return false;
  }
  return true;
}

// A 300 dpi job named dokument on the chosen printer, the painter begun on it; a failure is said.
bool DruckBeginnen(QPainter& p, QPrinter& drucker, const QString& dokument, bool mitDialog) {
  // Pen widths are device pixels: at 300 dpi the axes stay visible on paper.
  drucker.setResolution(300);
  drucker.setDocName(dokument);
  if (!DruckerBereit(drucker, mitDialog)) return false;
  if (p.begin(&drucker)) return true;
  // A printer without a name is reported by its output file name.
  oberflaeche().Meldung("Der Druck konnte nicht begonnen werden (Drucker \"" +
                        ZuCp1252(drucker.printerName().isEmpty() ? drucker.outputFileName() : drucker.printerName()) +
                        "\").");
  return false;
}

}  // namespace

bool SchaubildDrucken(const SchaubildEingabe& e, const SchaubildEinstellungen& s, bool mitText) {
  QPrinter drucker(QPrinter::HighResolution);
  QPainter p;
  if (!DruckBeginnen(p, drucker, QStringLiteral("Schaubild"), true)) return false;
  // Read after the printer was chosen, so the size fits the page and resolution actually used.
  const int breite = drucker.width(), hoehe = drucker.height();
  QtLeinwand lw(p, breite, hoehe);
  SchaubildZeichnen(lw, ZielDrucker(breite, hoehe), e, s, mitText);
  // QtLeinwand holds back the last run of line segments. It must be drawn before p.end(), while
  // the painter is still active.
  lw.Abschliessen();
  return p.end();
}

bool ListeDrucken(const std::vector<std::string>& liste) {
  QPrinter drucker(QPrinter::HighResolution);
  QPainter p;
  if (!DruckBeginnen(p, drucker, QStringLiteral("Liste"), false)) return false;
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(10);
  p.setFont(f);
  // Measured through the painter after its font is set, so the height is in printer pixels.
  const int zeilenhoehe = p.fontMetrics().lineSpacing();
  int y = 0;
  for (const std::string& z : liste) {
    // Breaks before a line that would not fit whole. With a page height of 3000 and lines of 50,
    // the 60th line ends exactly at 3000 and stays; the 61st starts a new page.
    if (y + zeilenhoehe > drucker.height()) {
      drucker.newPage();
      y = 0;
    }
    // drawText takes the baseline, so the ascent is added to keep the first line below the top
    // edge. The leading blanks serve as a left margin.
    p.drawText(0, y + p.fontMetrics().ascent(), ZuQString("      " + z));
    y += zeilenhoehe;
  }
  return p.end();
}

PlotDateidialoge& plotDateidialoge() {
  // One set of dialog functions for the whole program, created on the first call. The reference is
  // not const, so a caller can replace a function and later calls see it. The defaults ignore the
  // parent widget.
  static PlotDateidialoge d{
      [](QWidget*, const QString& titel, const QString& vorgabe, const QString& filter) {
        return DateiSpeichernDialog(titel, vorgabe, filter);
      },
      [](QWidget*, const QString& titel, const QString& vorgabe, const QString& filter) {
        return DateiOeffnenDialog(titel, vorgabe, filter);
      }};
  return d;
}

QString BildexportFilter() {
  // Qt's file dialogs split the filters at the double semicolons.
  return QStringLiteral(
      "PNG-Bild (*.png);;JPEG-Bild (*.jpg *.jpeg);;BMP-Bild (*.bmp);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)");
}
