#pragma once
// The graph in files: the white picture (or the screen's) as PNG, JPEG, BMP, SVG or PDF.
// Needs Qt's painting only, no widgets and no printer, so that "quorbel --export" starts lean.
#include <QImage>
#include <QSize>
#include <QString>

#include "plot/kurvenliste.h"

// The raster picture as BildExportieren draws it (3W/2 x H, halved with halb).
QImage SchaubildBild(const SchaubildEingabe& e, SchaubildEinstellungen s, QSize rahmen, bool halb, bool weiss);

// Writes the picture into pfad, the format by its extension (png, jpg/jpeg, bmp, svg, pdf).
// rahmen is the W x H frame of the picture (the file is 3W/2 x H); halb draws with
// Verkleinerung 2 into a file of half the size; weiss: black on white, else the screen colours.
// False with a German reason naming the file.
bool BildExportieren(const QString& pfad, const SchaubildEingabe& e, SchaubildEinstellungen s, QSize rahmen,
                     bool halb, bool weiss, QString* grund);
