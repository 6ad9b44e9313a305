#pragma once
// The windows' monospace font: "Courier New" where it is installed, else the system's
// monospace font (the style hint picks it), in points or in pixels.
#include <QFont>
#include <QString>

inline QFont Festbreitenschrift(int punkte, bool fett = false) {
  QFont f(QStringLiteral("Courier New"), punkte);
  f.setStyleHint(QFont::Monospace);
  f.setBold(fett);
  return f;
}

inline QFont FestbreitenschriftPixel(int pixel, bool fett = false) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}
