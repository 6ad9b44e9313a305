#pragma once
// Reading printed PDF files back with the poppler tools (pdftotext, pdfinfo).
#include <QProcess>
#include <QString>
#include <QStringList>

// Output of a command-line tool, or the empty text when it failed.
inline QString Werkzeug(const QString& programm, const QStringList& args) {
  QProcess p;
  p.start(programm, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF with every run of white space (blanks, line and page breaks) as one blank:
// how many blanks pdftotext guesses between words depends on the font's metrics.
inline QString PdfText(const QString& pdf) {
  return Werkzeug(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
}

// Number of pages, -1 when the file cannot be read.
inline int Seiten(const QString& pdf) {
  for (const QString& z : Werkzeug(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
    if (z.startsWith(QLatin1String("Pages:"))) return z.mid(6).trimmed().toInt();
  return -1;
}
