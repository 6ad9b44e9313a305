/*
 * An event filter on each field finds the sender's place in the list and, on Return or the
 * keypad's Enter, focuses its successor or calls the closing action.
 */
#include "shell/enterkette.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

Enterkette::Enterkette(std::vector<QWidget*> felder, std::function<void()> zuletzt, QObject* eltern)
    : QObject(eltern), felder_(std::move(felder)), zuletzt_(std::move(zuletzt)) {
  for (QWidget* f : felder_) f->installEventFilter(this);
}

bool Enterkette::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::KeyPress) return false;
  const int taste = static_cast<QKeyEvent*>(ereignis)->key();
  if (taste != Qt::Key_Return && taste != Qt::Key_Enter) return false;
  const auto f = std::find(felder_.begin(), felder_.end(), objekt);
  if (f == felder_.end()) return false;
  if (f + 1 != felder_.end())
    (*(f + 1))->setFocus();
  else
    zuletzt_();
  // Consumed, so a dialog's default button does not fire too.
  return true;
}
