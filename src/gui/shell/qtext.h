#pragma once
// Core texts are Windows-1252 bytes, Qt speaks UTF-16: convert only at the widget boundary.
#include <QString>
#include <string>
#include <vector>

#include "engine/kodierung.h"

inline QString ZuQString(const std::string& text) {
  const std::string utf8 = Cp1252ZuUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Characters outside Windows-1252 become "?".
inline std::string ZuCp1252(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ZuCp1252(std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Lines of core text as the text of a memo (joined by "\n", no break after the last).
inline QString ZeilenText(const std::vector<std::string>& zeilen) {
  std::string text;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i) text += '\n';
    text += zeilen[i];
  }
  return ZuQString(text);
}
