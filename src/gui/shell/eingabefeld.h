#pragma once
// A one-line input field under its documented control name, preset with text; breite > 0 fixes
// its width.
#include <QLineEdit>

inline QLineEdit* Eingabefeld(QWidget* eltern, const char* name, const QString& text, int breite = 0) {
  auto* e = new QLineEdit(text, eltern);
  e->setObjectName(QLatin1String(name));
  if (breite > 0) e->setFixedWidth(breite);
  return e;
}
