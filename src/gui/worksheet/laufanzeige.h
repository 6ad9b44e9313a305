#pragma once
// What a sheet window shows while it computes: a busy cursor and "Zeile k von n" in its
// status bar. Lives for one run; ends with it, however the run ends.
#include <QPointer>

class QMainWindow;

class Laufanzeige {
public:
  explicit Laufanzeige(QMainWindow* fenster);
  ~Laufanzeige();
  Laufanzeige(const Laufanzeige&) = delete;
  Laufanzeige& operator=(const Laufanzeige&) = delete;

private:
  QPointer<QMainWindow> fenster_;
};
