// Busy cursor and line progress of a sheet run.
#include "worksheet/laufanzeige.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

#include "worksheet/blattzustand.h"

// Progress travels through the shared sheet state: the constructor hooks in a callback and the
// destructor unhooks it. The callback and the destructor check the QPointer, so a window destroyed
// during the run is skipped.
Laufanzeige::Laufanzeige(QMainWindow* fenster) : fenster_(fenster) {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  fenster->statusBar()->showMessage(QStringLiteral("Rechnet …"));
  blattZustand().Fortschritt = [f = fenster_](std::size_t k, std::size_t n) {
    if (f) f->statusBar()->showMessage(QStringLiteral("Zeile %1 von %2").arg(k).arg(n));
  };
}

Laufanzeige::~Laufanzeige() {
  blattZustand().Fortschritt = nullptr;
  QApplication::restoreOverrideCursor();
  if (fenster_) fenster_->statusBar()->clearMessage();
}
