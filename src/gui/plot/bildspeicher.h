#pragma once
// Memory for the large pictures of an export: a fresh RGB32 picture of some megabytes costs
// more in page faults (allocating and clearing a thousand small pages) than in drawing.
#include <QImage>
#include <QSize>

// An RGB32 picture of the given size, uninitialised; its memory asks the kernel for huge
// pages. A null image when the size is empty or memory is short.
QImage GrossesBild(QSize groesse);
