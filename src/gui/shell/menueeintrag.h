#pragma once
// Menu items under their documented control names (tests and the glossary find them by it).
#include <QAction>
#include <QWidget>

// An item appended to menue (a menu, the menu bar or a context menu), owned by it.
inline QAction* Menueeintrag(QWidget* menue, const QString& text, const char* name) {
  auto* a = new QAction(text, menue);
  a->setObjectName(QLatin1String(name));
  menue->addAction(a);
  return a;
}

// The same, running aktion (a slot of kontext or a functor) when it is chosen.
template <class Kontext, class Aktion>
QAction* Menueeintrag(QWidget* menue, const QString& text, const char* name, Kontext* kontext, Aktion aktion) {
  QAction* a = Menueeintrag(menue, text, name);
  QObject::connect(a, &QAction::triggered, kontext, aktion);
  return a;
}
