#pragma once
// A lean PNG writer for the plot's pictures: few colours on large even areas. A palette image
// (at most 256 colours, else true colour) deflated with run-length matching is written in a
// fraction of the time of the general writer, and the file is smaller too.
#include <QByteArray>
#include <QImage>

// The picture as a complete PNG file (8-bit palette or 8-bit RGB, no alpha); empty for a
// null image.
QByteArray PngKodieren(const QImage& bild);
