// Text fields on paper, in PDF and ODF files.
#include "shell/seitendruck.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <algorithm>
#include <functional>

#include "engine/oberflaeche.h"
#include "shell/druckerwahl.h"
#include "shell/qtext.h"
#include "shell/schrift.h"

namespace {

// Lays out monospace lines and tables on paged devices and brings them to a printer or into a
// file. Seiten holds the painter and the current height on the page: the two layout functions call
// Beginnen, ask Platz for room before painting, move on with Weiter and finish with Beenden.
// Drucken hands one of these layouts to a printer chosen in the dialog, and ZeilenAlsPdf runs the
// line layout on a PDF writer. ZeilenAlsOdf paints nothing itself but fills a text document and
// has it written as ODF.
constexpr int kPunkte = 10;  // body text; the heading is bold and two points larger

// Pages with a heading: the painter, the page's body area and the line height.
class Seiten {
public:
  explicit Seiten(QPagedPaintDevice& geraet, const QString& ueberschrift)
      : geraet_(geraet), ueberschrift_(ueberschrift) {}
  // The line height is measured with the metrics of the device, since its resolution differs from
  // the screen's. It must be known before Kopf, which uses it to place the first body line.
  bool Beginnen() {
    if (!p_.begin(&geraet_)) return false;
    p_.setFont(Festbreitenschrift(kPunkte));
    zeile_ = QFontMetrics(p_.font(), &geraet_).lineSpacing();
    Kopf();
    return true;
  }
  bool Beenden() { return p_.end(); }
  QPainter& Maler() { return p_; }
  int Breite() const { return geraet_.width(); }
  int Zeilenhoehe() const { return zeile_; }
  // Room for n more lines, else a new page (with its heading); true for a new page.
  bool Platz(int n = 1) {
    // At height 1000 and line height 40, a line at y 970 would end at 1010 and gets a new page.
    // Directly below the heading the answer is false even for a block too tall for the page, as a
    // further page would offer no more room.
    if (y_ + n * zeile_ <= geraet_.height() || y_ == oben_) return false;
    geraet_.newPage();
    Kopf();
    return true;
  }
  int Y() const { return y_; }
  void Weiter(int n = 1) { y_ += n * zeile_; }

private:
  void Kopf() {
    ++seite_;
    QFont fett = Festbreitenschrift(kPunkte + 2, true);
    const QFont alt = p_.font();
    p_.setFont(fett);
    const QFontMetrics fm(fett, &geraet_);
    const QString nummer = QStringLiteral("Seite %1").arg(seite_);
    // The heading is shortened with dots to leave room for the page number and a gap of two
    // average characters: on a width of 2000 with a number 300 wide and characters of 20, it gets
    // 1660.
    p_.drawText(0, fm.ascent(), fm.elidedText(ueberschrift_, Qt::ElideRight, geraet_.width() - fm.horizontalAdvance(nummer) - fm.averageCharWidth() * 2));
    p_.drawText(geraet_.width() - fm.horizontalAdvance(nummer), fm.ascent(), nummer);
    const int linie = fm.lineSpacing() + fm.descent();
    p_.drawLine(0, linie, geraet_.width(), linie);
    // ZeilenAufSeiten sets no font of its own, so without this the text after a heading would stay
    // bold and large.
    p_.setFont(alt);
    // The body starts one line below the rule; oben_ keeps this height so that Platz can recognise
    // a page without body text.
    oben_ = y_ = linie + zeile_;
  }
  QPagedPaintDevice& geraet_;
  QString ueberschrift_;
  QPainter p_;
  int zeile_ = 0, y_ = 0, oben_ = 0, seite_ = 0;
};

// A line cut into pieces of at most `zeichen` characters (the font is monospaced).
QStringList Umbrechen(const QString& zeile, int zeichen) {
  // Tabs to the next multiple of 8 columns, as the field shows them.
  QString z;
  // z.size() is the column reached so far, earlier tabs included: after "ab" a tab adds 6 spaces,
  // at column 8 it adds a full 8.
  for (QChar c : zeile) {
    if (c == QLatin1Char('\t'))
      z += QString(8 - z.size() % 8, QLatin1Char(' '));
    else
      z += c;
  }
  // An empty line still yields one piece, so it takes up its height on paper.
  if (z.isEmpty()) return {QString()};
  QStringList teile;
  // zeichen must be at least 1 or the loop would not advance; both callers ensure that with
  // std::max. 20 characters at 8 per piece give 8, 8 and 4.
  for (qsizetype i = 0; i < z.size(); i += zeichen) teile << z.mid(i, zeichen);
  return teile;
}

bool DruckerBereit(QPrinter& drucker, QWidget* eltern) {
  if (!DruckerWaehlen(drucker, true, eltern)) return false;
  if (DruckerHatZiel(drucker)) return true;
  // The literal is split after \xFC because "b" and "e" are hex digits and would be read as part
  // of the escape.
  oberflaeche().Meldung("Es ist kein Drucker eingerichtet. Der Text kann \xFC" "ber \"Als PDF speichern ...\" "
                        "in eine Datei geschrieben werden.");
  return false;
}

// Returns false so that Drucken can show the message and pass on the failure in one statement.
// Without a printer name, the output file is named instead.
bool DruckFehler(QPrinter& drucker) {
  oberflaeche().Meldung("Der Druck konnte nicht ausgef\xFC" "hrt werden (Drucker \"" +
                        ZuCp1252(drucker.printerName().isEmpty() ? drucker.outputFileName() : drucker.printerName()) +
                        "\").");
  return false;
}

}  // namespace

bool ZeilenAufSeiten(QPagedPaintDevice& geraet, const QString& ueberschrift, const QStringList& zeilen) {
  Seiten s(geraet, ueberschrift);
  if (!s.Beginnen()) return false;
  // A width of 2000 and digits 25 wide give 80 characters per line; the inner minimum of 1
  // prevents a division by zero.
  const int zeichen = std::max(8, s.Breite() / std::max(1, QFontMetrics(s.Maler().font(), &geraet).horizontalAdvance(QLatin1Char('0'))));
  const int ascent = QFontMetrics(s.Maler().font(), &geraet).ascent();
  for (const QString& zeile : zeilen)
    for (const QString& teil : Umbrechen(zeile, zeichen)) {
      // Room is checked for each piece, so a long wrapped line may continue on the next page.
      s.Platz();
      s.Maler().drawText(0, s.Y() + ascent, teil);
      s.Weiter();
    }
  return s.Beenden();
}

bool TabelleAufSeiten(QPagedPaintDevice& geraet, const QString& ueberschrift, const std::vector<QStringList>& zeilen) {
  Seiten s(geraet, ueberschrift);
  // Without rows the painter has already begun and must be ended here; the result is false, and
  // zeilen.front() below can rely on a first row.
  if (!s.Beginnen() || zeilen.empty()) return s.Beenden() && !zeilen.empty();
  QPainter& p = s.Maler();
  const QFontMetrics fm(p.font(), &geraet);
  const int ziffer = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
  const int abstand = ziffer;  // inside each cell, left and right
  qsizetype spalten = 0;
  // Rows may differ in length; the longest sets the column count, and shorter ones are filled up
  // with empty cells.
  for (const QStringList& z : zeilen) spalten = std::max(spalten, z.size());
  // Widths by the longest text, shrunk in proportion when the page is narrower.
  std::vector<int> breite(static_cast<size_t>(spalten), 2 * ziffer);
  // Ten characters with digits 20 wide need 10 * 20 + 2 * 20 = 240, padding included.
  for (const QStringList& z : zeilen)
    for (qsizetype k = 0; k < z.size(); ++k)
      breite[static_cast<size_t>(k)] = std::max(breite[static_cast<size_t>(k)], static_cast<int>(z[k].size()) * ziffer + 2 * abstand);
  int summe = 0;
  for (int b : breite) summe += b;
  // Columns of 600, 300 and 300 on a page 1000 wide become 500, 250 and 250.
  if (summe > s.Breite())
    for (int& b : breite) b = std::max(4 * ziffer, b * s.Breite() / summe);
  // A std::function, because the lambda has to call itself to repeat the head.
  std::function<void(const QStringList&, bool)> zeile;
  zeile = [&](const QStringList& z, bool kopf) {
    // Cells wrap within their column; the row is as high as its tallest cell.
    std::vector<QStringList> teile;
    int hoehe = 1;
    for (qsizetype k = 0; k < spalten; ++k) {
      // Reverses the width calculation: (240 - 40) / 20 gives 10 characters again.
      const int zeichen = std::max(1, (breite[static_cast<size_t>(k)] - 2 * abstand) / ziffer);
      teile.push_back(Umbrechen(k < z.size() ? z[k] : QString(), zeichen));
      hoehe = std::max(hoehe, static_cast<int>(teile.back().size()));
    }
    // A new page starts with the table's head again.
    if (s.Platz(hoehe) && !kopf) zeile(zeilen.front(), true);
    QFont f = Festbreitenschrift(kPunkte, kopf);
    p.setFont(f);
    int x = 0;
    // Read only after Platz and the repeated head, as both can move the position.
    const int oben = s.Y();
    for (qsizetype k = 0; k < spalten; ++k) {
      for (qsizetype t = 0; t < teile[static_cast<size_t>(k)].size(); ++t)
        p.drawText(x + abstand, oben + static_cast<int>(t) * s.Zeilenhoehe() + fm.ascent(), teile[static_cast<size_t>(k)][t]);
      p.drawRect(x, oben, breite[static_cast<size_t>(k)], hoehe * s.Zeilenhoehe());
      x += breite[static_cast<size_t>(k)];
    }
    p.setFont(Festbreitenschrift(kPunkte));
    s.Weiter(hoehe);
  };
  zeile(zeilen.front(), true);
  for (size_t i = 1; i < zeilen.size(); ++i) zeile(zeilen[i], false);
  return s.Beenden();
}

namespace {

// The print dialog, then the pages; a failed job says so.
bool Drucken(const QString& ueberschrift, QWidget* eltern, const std::function<bool(QPrinter&)>& seiten) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(ueberschrift);
  if (!DruckerBereit(drucker, eltern)) return false;
  // The job counts as failed if the painter could not begin or end, or if the printer itself
  // reports an error.
  if (!seiten(drucker) || drucker.printerState() == QPrinter::Error) return DruckFehler(drucker);
  return true;
}

}  // namespace

bool ZeilenDrucken(const QString& ueberschrift, const QStringList& zeilen, QWidget* eltern) {
  return Drucken(ueberschrift, eltern, [&](QPrinter& d) { return ZeilenAufSeiten(d, ueberschrift, zeilen); });
}

bool TabelleDrucken(const QString& ueberschrift, const std::vector<QStringList>& zeilen, QWidget* eltern) {
  return Drucken(ueberschrift, eltern, [&](QPrinter& d) { return TabelleAufSeiten(d, ueberschrift, zeilen); });
}

bool ZeilenAlsPdf(const QString& pfad, const QString& ueberschrift, const QStringList& zeilen, QString* grund) {
  auto fehler = [&](const QString& warum) {
    if (grund) *grund = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(pfad, warum);
    return false;
  };
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return fehler(datei.errorString());
  {
    // The inner block destroys the writer before commit, so it is finished with the file by then.
    QPdfWriter pdf(&datei);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    // A4 is 210 mm wide; less margins of 20 and 15 mm, 175 mm remain, about 2067 dots at 300 per
    // inch.
    pdf.setResolution(300);
    pdf.setTitle(ueberschrift);
    pdf.setCreator(QStringLiteral("Quorbel"));
    if (!ZeilenAufSeiten(pdf, ueberschrift, zeilen)) {
      datei.cancelWriting();
      return fehler(QStringLiteral("PDF konnte nicht angelegt werden."));
    }
  }
  // QSaveFile remembers earlier write errors, so a disk that filled up during painting is reported
  // here and the existing file stays.
  if (!datei.commit()) return fehler(datei.errorString());
  return true;
}

bool ZeilenAlsOdf(const QString& pfad, const QString& ueberschrift, const QStringList& zeilen, QString* grund) {
  auto fehler = [&](const QString& warum) {
    if (grund) *grund = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(pfad, warum);
    return false;
  };
  QTextDocument dok;
  dok.setMetaInformation(QTextDocument::DocumentTitle, ueberschrift);
  QTextCursor c(&dok);
  QTextCharFormat schrift;
  schrift.setFont(Festbreitenschrift(kPunkte));
  // A new document already has one block, which takes the first line; three lines therefore need
  // only two insertBlock calls.
  for (qsizetype i = 0; i < zeilen.size(); ++i) {
    if (i) c.insertBlock(QTextBlockFormat(), schrift);
    c.insertText(zeilen[i], schrift);
  }
  // Written into memory first, so a failing disk leaves the old file as it was.
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  QTextDocumentWriter schreiber(&puffer, "odf");
  if (!schreiber.write(&dok)) return fehler(QStringLiteral("ODF konnte nicht erzeugt werden."));
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly)) return fehler(datei.errorString());
  if (datei.write(puffer.data()) != puffer.data().size()) {
    datei.cancelWriting();
    return fehler(datei.errorString());
  }
  if (!datei.commit()) return fehler(datei.errorString());
  return true;
}
