// Busy cursor and line progress of a sheet run.
#include "worksheet/laufanzeige.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>


// Shows a busy cursor and line progress while a sheet runs. The constructor lends the model a
// callback writing to the status bar; the destructor empties it first, so later steps cannot reach
// the window.
Laufanzeige::Laufanzeige(QMainWindow* fenster, Fortschritt& fortschritt)
    : fenster_(fenster), fortschritt_(fortschritt) {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  fenster->statusBar()->showMessage(QStringLiteral("Rechnet …"));
  fortschritt_ = [f = fenster_](std::size_t k, std::size_t n) {
    if (f) f->statusBar()->showMessage(QStringLiteral("Zeile %1 von %2").arg(k).arg(n));
  };
}

Laufanzeige::~Laufanzeige() {
  fortschritt_ = nullptr;
  QApplication::restoreOverrideCursor();
  if (fenster_) fenster_->statusBar()->clearMessage();
}
