#include "shell/modulfenster.h"

#include <QCloseEvent>

#include "shell/bildschirmplatz.h"

void Modulfenster::closeEvent(QCloseEvent* ereignis) {
  BeimSchliessen();
  QMainWindow::closeEvent(ereignis);
  emit Geschlossen();
}

void Modulfenster::ImVordergrundZeigen() {
  const QRect schirm = FreierBereich(this);
  if (startfenster_) {
    startfenster_->move(schirm.x() + schirm.width() - 100, schirm.y() + schirm.height() - 50);
    startfenster_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    startfenster_->show();
  }
  // Changing the flags hides a window; show it again in front.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
  raise();
  activateWindow();
}
