// The 3D picture in files.
#include "draw3d/bild3d.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "draw3d/papierleinwand.h"
#include "plot/bildspeicher.h"
#include "plot/qtleinwand.h"
#include "plot/svgleinwand.h"
#include "shell/qtext.h"

// z is a copy, so neither the reset below nor changes made by the renderer reach the caller.
void Bild3DZeichnen(Leinwand& lw, Zeichnung3D z) {
  Papierleinwand papier(lw);
  // These sizes were taken from the graph window and do not apply to this canvas.
  z.bildschirmBreite = z.bildschirmHoehe = 0;
  SkriptZeichnen(z, papier);
}

QImage Bild3D(const Zeichnung3D& z, QSize groesse) {
  QImage bild = GrossesBild(groesse);
  // The background has to be painted before the script is drawn over it.
  bild.fill(Qt::white);
  QPainter p(&bild);
  QtLeinwand lw(p, groesse.width(), groesse.height());
  Bild3DZeichnen(lw, z);
  return bild;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
// export leaves an existing picture untouched.
bool Bild3DExportieren(const QString& pfad, const Zeichnung3D& z, QSize groesse, QString* grund) {
  // Always returns false, so each error path can return its result directly; grund may be null.
  auto fehler = [&](const QString& warum) {
    if (grund) *grund = QStringLiteral("Das Bild konnte nicht nach %1 geschrieben werden: %2").arg(pfad, warum);
    return false;
  };
  if (groesse.width() < 16 || groesse.height() < 16) return fehler(QStringLiteral("Das Bild ist zu klein."));
  const QString endung = QFileInfo(pfad).suffix().toLower();
  QSaveFile datei(pfad);
  if (endung == QLatin1String("svg")) {
    SvgLeinwand svg(groesse.width(), groesse.height());
    Bild3DZeichnen(svg, z);
    // The whole document exists before the file is opened.
    const std::string dok = svg.Dokument();
    if (!datei.open(QIODevice::WriteOnly)) return fehler(datei.errorString());
    if (datei.write(dok.data(), static_cast<qint64>(dok.size())) != static_cast<qint64>(dok.size())) {
      datei.cancelWriting();
      return fehler(datei.errorString());
    }
  } else if (endung == QLatin1String("pdf")) {
    if (!datei.open(QIODevice::WriteOnly)) return fehler(datei.errorString());
    QPdfWriter pdf(&datei);
    pdf.setResolution(96);
    // Points are 1/72 inch and the resolution is 96 per inch: 1600 by 1200 pixels become 1200 by
    // 900 points, and one canvas unit stays one device pixel.
    pdf.setPageSize(QPageSize(QSizeF(groesse.width() * 72.0 / 96, groesse.height() * 72.0 / 96), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("3D-Zeichnung"));
    QPainter p;
    if (!p.begin(&pdf)) {
      datei.cancelWriting();
      return fehler(QStringLiteral("PDF konnte nicht angelegt werden."));
    }
    QtLeinwand lw(p, groesse.width(), groesse.height());
    Bild3DZeichnen(lw, z);
    // Completes the PDF in datei; this has to happen before commit().
    p.end();
  } else if (endung == QLatin1String("png") || endung == QLatin1String("jpg") || endung == QLatin1String("jpeg") ||
             endung == QLatin1String("bmp")) {
    const QImage bild = Bild3D(z, groesse);
    if (!datei.open(QIODevice::WriteOnly)) return fehler(datei.errorString());
    // Maps "jpeg" to "jpg", so the quality setting below covers both extensions.
    const QByteArray format = endung == QLatin1String("jpeg") ? QByteArray("jpg") : endung.toLatin1();
    QImageWriter schreiber(&datei, format);
    if (format == "jpg") schreiber.setQuality(90);
    if (!schreiber.write(bild)) {
      datei.cancelWriting();
      return fehler(schreiber.errorString());
    }
  } else {
    return fehler(QStringLiteral("unbekanntes Bildformat \"%1\" (möglich sind png, jpg, bmp, svg und pdf)")
                      .arg(endung.isEmpty() ? QStringLiteral("ohne Endung") : QLatin1String(".") + endung));
  }
  // Errors while replacing the target show up only here.
  if (!datei.commit()) return fehler(datei.errorString());
  return true;
}
