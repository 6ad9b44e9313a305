#include "shell/modulfenster.h"

#include <QCloseEvent>

#include "shell/bildschirmplatz.h"

void Modulfenster::closeEvent(QCloseEvent* ereignis) {
  BeimSchliessen();
  QMainWindow::closeEvent(ereignis);
  emit Geschlossen();
}

void Modulfenster::ImVordergrundZeigen() {
  if (startfenster_) StartfensterParken(startfenster_, this);
  // Changing the flags hides a window; show it again in front.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
  raise();
  activateWindow();
}
