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

// Number of pages, -1 when the file cannot be read.
inline int Seiten(const QString& pdf) {
  for (const QString& z : Werkzeug(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
    if (z.startsWith(QLatin1String("Pages:"))) return z.mid(6).trimmed().toInt();
  return -1;
}

// Printed text with every run of white space as one blank: how many blanks pdftotext puts
// between words depends on the installed fonts' metrics, the words themselves do not.
inline QString OhneLeerraumfolgen(const QString& text) { return text.simplified(); }
