#pragma once
// Controls under their documented names (tests and the glossary find them by these names).
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// A one-line input field preset with text; breite > 0 fixes its width.
inline QLineEdit* Eingabefeld(QWidget* eltern, const char* name, const QString& text, int breite = 0) {
  auto* e = new QLineEdit(text, eltern);
  e->setObjectName(QLatin1String(name));
  if (breite > 0) e->setFixedWidth(breite);
  return e;
}

inline QPushButton* Knopf(QWidget* eltern, const QString& text, const char* name) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(QLatin1String(name));
  return k;
}

inline QCheckBox* Kaestchen(QWidget* eltern, const QString& text, const char* name) {
  auto* c = new QCheckBox(text, eltern);
  c->setObjectName(QLatin1String(name));
  return c;
}
