#pragma once
// Base of the module windows the start window opens: closing one keeps the module's state and
// brings the start window back; "Fenster immer im Vordergrund" parks the start window.
#include <QMainWindow>
#include <QPointer>

class Modulfenster : public QMainWindow {
  Q_OBJECT
public:
  using QMainWindow::QMainWindow;

  // The start window that "Fenster immer im Vordergrund" moves and keeps on top.
  void StartfensterSetzen(QWidget* start) { startfenster_ = start; }

signals:
  // The window was closed (the start window shows itself again).
  void Geschlossen();

protected:
  // What the module keeps when its window closes (state files, companion windows); runs before
  // the window is hidden.
  virtual void BeimSchliessen() {}
  void closeEvent(QCloseEvent* ereignis) final;

  // This window on top and in front; the start window parked on top as well, so that the way
  // back stays in reach.
  void ImVordergrundZeigen();

private:
  QPointer<QWidget> startfenster_;
};
