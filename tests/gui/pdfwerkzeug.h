#pragma once
// Reading printed PDF files back with the poppler tools (pdftotext, pdfinfo).
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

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

// The text of a printed PDF, white space collapsed as above.
inline QString PdfText(const QString& pdf) {
  // -layout keeps each printed line in one piece; without it columns of numbers are regrouped.
  return OhneLeerraumfolgen(Werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

// The paragraphs of an ODF text document (its content.xml, unpacked with unzip), with the
// runs of blanks and the tabs that ODF stores as elements written out again.
inline QStringList OdfAbsaetze(const QString& odt) {
  const QString xml = Werkzeug(QStringLiteral("unzip"), {QStringLiteral("-p"), odt, QStringLiteral("content.xml")});
  QStringList absaetze;
  QXmlStreamReader r(xml);
  int tiefe = 0;  // inside a text:p or text:h
  while (!r.atEnd()) {
    r.readNext();
    const bool absatz = r.name() == QLatin1String("p") || r.name() == QLatin1String("h");
    if (r.isStartElement() && absatz) {
      if (tiefe++ == 0) absaetze << QString();
    } else if (r.isEndElement() && absatz) {
      --tiefe;
    } else if (tiefe > 0 && r.isStartElement() && r.name() == QLatin1String("s")) {
      const QString c = r.attributes().value(QLatin1String("text:c")).toString();
      absaetze.back() += QString(c.isEmpty() ? 1 : c.toInt(), QLatin1Char(' '));
    } else if (tiefe > 0 && r.isStartElement() && r.name() == QLatin1String("tab")) {
      absaetze.back() += QLatin1Char('\t');
    } else if (tiefe > 0 && r.isCharacters()) {
      absaetze.back() += r.text();
    }
  }
  return absaetze;
}

// A print job into a PDF file instead of a printer; counts the jobs and notes whether the
// print dialog was asked for.
struct PdfDrucker {
  QString datei;
  int auftraege = 0;
  bool mitDialog = false;
  template <class Printer>
  bool operator()(Printer& d, bool dialog) {
    ++auftraege;
    mitDialog = dialog;
    d.setOutputFormat(Printer::PdfFormat);
    d.setOutputFileName(datei);
    return true;
  }
};
