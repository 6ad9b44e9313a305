// The graph in files.
#include "plot/schaubildexport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "engine/textdatei.h"
#include "plot/bildspeicher.h"
#include "plot/pngschreiber.h"
#include "plot/qtleinwand.h"
#include "plot/schaubild.h"
#include "plot/svgleinwand.h"
#include "shell/qtext.h"

namespace {

// Draws the graph into memory in the format named by the file extension and writes the finished
// bytes to disk in one go. SVG and PDF get their own canvases, while the raster formats share the
// image made by SchaubildBild. All of them use the same drawing routine, target and size, so the
// formats differ only in the canvas and the encoding. Errors come back as text through this
// helper, which adds the path.
QString Grund(const QString& pfad, const QString& warum) {
  return QStringLiteral("Das Bild konnte nicht nach %1 geschrieben werden: %2").arg(pfad, warum);
}

}  // namespace

QImage SchaubildBild(const SchaubildEingabe& e, SchaubildEinstellungen s, QSize rahmen, bool halb, bool weiss) {
  const int W = rahmen.width(), H = rahmen.height();
  // s is a copy, so the caller's settings keep their own Verkleinerung.
  s.Verkleinerung = halb ? 2 : 1;
  const int teiler = halb ? 2 : 1;
  // A frame of 1200 x 800 gives 1800 x 800, or 900 x 400 when halved. Multiplying before dividing
  // keeps the rounding loss small.
  QImage bild = GrossesBild(QSize(3 * W / 2 / teiler, H / teiler));
  QPainter p(&bild);
  QtLeinwand lw(p, bild.width(), bild.height());
  SchaubildZeichnen(lw, weiss ? ZielBild(W, H) : ZielBildschirm(W, H, s), e, s);
  return bild;
}

bool BildExportieren(const QString& pfad, const SchaubildEingabe& e, SchaubildEinstellungen s, QSize rahmen,
                     bool halb, bool weiss, QString* grund) {
  // Lower case, so "Bild.PNG" is taken as png.
  const QString endung = QFileInfo(pfad).suffix().toLower();
  const int W = rahmen.width(), H = rahmen.height();
  s.Verkleinerung = halb ? 2 : 1;
  const int teiler = halb ? 2 : 1;
  const int breite = 3 * W / 2 / teiler, hoehe = H / teiler;
  const Zeichenziel ziel = weiss ? ZielBild(W, H) : ZielBildschirm(W, H, s);
  auto fehler = [&](const QString& warum) {
    // grund may be null when the caller only wants the result.
    if (grund) *grund = Grund(pfad, warum);
    return false;
  };
  if (W < 16 || H < 16) return fehler(QStringLiteral("Das Bild ist zu klein."));

  // The whole picture is made in memory first and then written in one checked step: a full
  // disk or a short write must never leave a truncated file in place of the old one.
  QByteArray daten;
  if (endung == QLatin1String("svg")) {
    SvgLeinwand lw(breite, hoehe);
    SchaubildZeichnen(lw, ziel, e, s);
    const std::string dok = lw.Dokument();
    daten = QByteArray(dok.data(), static_cast<qsizetype>(dok.size()));
  } else if (endung == QLatin1String("pdf")) {
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(96);
    // Page sizes are in points, 72 to the inch, and the resolution is 96: 1800 pixels become 1350
    // points, which are 1800 device units again. Canvas pixels and PDF units thus agree.
    pdf.setPageSize(QPageSize(QSizeF(breite * 72.0 / 96, hoehe * 72.0 / 96), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Schaubild"));
    QPainter p;
    if (!p.begin(&pdf)) return fehler(QStringLiteral("PDF konnte nicht angelegt werden."));
    QtLeinwand lw(p, breite, hoehe);
    SchaubildZeichnen(lw, ziel, e, s);
    lw.Abschliessen();
    // Ending the painter writes the rest of the PDF into the buffer; daten is complete only after
    // this.
    if (!p.end()) return fehler(QStringLiteral("PDF konnte nicht angelegt werden."));
  } else if (endung == QLatin1String("png") || endung == QLatin1String("jpg") || endung == QLatin1String("jpeg") ||
             endung == QLatin1String("bmp")) {
    const QImage bild = SchaubildBild(e, s, rahmen, halb, weiss);
    // Both spellings become "jpg", so they share the quality setting below and the wording of the
    // error.
    const QByteArray format = endung == QLatin1String("jpeg") ? QByteArray("jpg") : endung.toLatin1();
    if (format == "png") {
      daten = PngKodieren(bild);
    } else {
      QBuffer puffer(&daten);
      puffer.open(QIODevice::WriteOnly);
      QImageWriter schreiber(&puffer, format);
      if (format == "jpg") schreiber.setQuality(90);
      // A failed encoder may have left some bytes behind; clearing them makes the check below
      // report the failure.
      if (!schreiber.write(bild)) daten.clear();
    }
    if (daten.isEmpty())
      return fehler(QStringLiteral("Das Bild ließ sich nicht als %1 umwandeln.").arg(QString::fromLatin1(format.toUpper())));
  } else {
    return fehler(QStringLiteral("unbekanntes Bildformat \"%1\" (möglich sind png, jpg, bmp, svg und pdf)")
                      .arg(endung.isEmpty() ? QStringLiteral("ohne Endung") : QLatin1String(".") + endung));
  }
  if (daten.isEmpty()) return fehler(QStringLiteral("Das Bild ist leer."));
  std::string warum;
  // The length is passed along because image data contains zero bytes, which would otherwise end
  // the string early.
  if (!DateiSchreiben(QFile::encodeName(pfad).toStdString(), std::string(daten.constData(), static_cast<std::size_t>(daten.size())), &warum))
    return fehler(ZuQString(warum));
  return true;
}
