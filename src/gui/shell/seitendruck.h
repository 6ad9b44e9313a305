#pragma once
// Text fields on paper and in PDF files: monospace lines under a heading repeated on every
// page, long lines wrapped, as many pages as needed; a sheet's columns as a ruled table.
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// Paints onto an open page device (printer or PDF writer); false when painting could not start.
bool ZeilenAufSeiten(QPagedPaintDevice& seiten, const QString& ueberschrift, const QStringList& zeilen);
// Rows of cells (the first row is the table's head, repeated on every page).
bool TabelleAufSeiten(QPagedPaintDevice& seiten, const QString& ueberschrift,
                      const std::vector<QStringList>& zeilen);

// "Drucken ...": the print dialog, then the lines; cancelling says nothing, a missing printer or
// a failed job says so in German. False when nothing was printed.
bool ZeilenDrucken(const QString& ueberschrift, const QStringList& zeilen, QWidget* eltern);
bool TabelleDrucken(const QString& ueberschrift, const std::vector<QStringList>& zeilen, QWidget* eltern);

// "Als PDF speichern ...": the same pages into a PDF file, written atomically. False with a
// German reason naming the file.
bool ZeilenAlsPdf(const QString& pfad, const QString& ueberschrift, const QStringList& zeilen, QString* grund);

// "Als Dokument speichern ...": an ODF text document, one monospace paragraph per line.
bool ZeilenAlsOdf(const QString& pfad, const QString& ueberschrift, const QStringList& zeilen, QString* grund);
