// The 3D picture on paper.
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "draw3d/bild3d.h"
#include "engine/oberflaeche.h"
#include "plot/qtleinwand.h"
#include "shell/druckerwahl.h"
#include "shell/qtext.h"

namespace {

// Logical picture size on a device of the given size: 4:3 kept, centred.
QRect Passend(const QRect& seite, QSize bild) {
  const QSize s = bild.scaled(seite.size(), Qt::KeepAspectRatio);
  return QRect(seite.x() + (seite.width() - s.width()) / 2, seite.y() + (seite.height() - s.height()) / 2, s.width(),
               s.height());
}

void AufGeraet(QPainter& p, const QRect& seite, const Zeichnung3D& z) {
  // At screen resolution the renderer's pixel sizes (labels, pens) and point sizes keep the
  // proportions they have on the screen; the picture is laid out on the 4:3 part of the page.
  const QRect bild = Passend(seite, kBild3DGroesse);
  p.translate(bild.topLeft());
  p.setClipRect(QRect(QPoint(0, 0), bild.size()));
  QtLeinwand lw(p, bild.width(), bild.height());
  Bild3DZeichnen(lw, z);
}

}  // namespace

bool Bild3DDrucken(const Zeichnung3D& z, QWidget* eltern) {
  QPrinter drucker(QPrinter::ScreenResolution);
  drucker.setDocName(QStringLiteral("3D-Zeichnung"));
  drucker.setPageOrientation(QPageLayout::Landscape);
  if (!DruckerWaehlen(drucker, true, eltern)) return false;
  if (!DruckerHatZiel(drucker)) {
    oberflaeche().Meldung("Es ist kein Drucker eingerichtet. Das Bild kann \xFC" "ber \"Bild exportieren ...\" als "
                          "PDF-Datei gespeichert werden.");
    return false;
  }
  QPainter p;
  if (!p.begin(&drucker)) {
    oberflaeche().Meldung("Der Druck konnte nicht begonnen werden (Drucker \"" +
                          ZuCp1252(drucker.printerName().isEmpty() ? drucker.outputFileName() : drucker.printerName()) +
                          "\").");
    return false;
  }
  AufGeraet(p, QRect(0, 0, drucker.width(), drucker.height()), z);
  return p.end();
}
