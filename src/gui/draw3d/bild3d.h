#pragma once
// The 3D picture on paper and in files, drawn by the one 3D renderer on white: printing, the
// picture export (PNG, JPEG, BMP, SVG, PDF) and the clipboard.
#include <QImage>
#include <QSize>
#include <QString>

#include "draw3d/zeichne3d.h"

class QWidget;

// The default picture: 4:3, as the graph window on a common screen.
inline constexpr QSize kBild3DGroesse{1600, 1200};

// Draws a copy of the script with its view onto the canvas; the window's view stays as it is.
void Bild3DZeichnen(Leinwand& lw, Zeichnung3D z);
// The script with its view (the default one before the first picture) on white.
QImage Bild3D(const Zeichnung3D& z, QSize groesse = kBild3DGroesse);
// Writes the picture, the format by the extension; false with a German reason naming the file.
bool Bild3DExportieren(const QString& pfad, const Zeichnung3D& z, QSize groesse, QString* grund);
// The print dialog, then the picture across the page (landscape, 4:3 kept). False when nothing
// was printed; a missing printer or a failed job says so.
bool Bild3DDrucken(const Zeichnung3D& z, QWidget* eltern);
