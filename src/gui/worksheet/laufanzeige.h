#pragma once
// What a sheet window shows while it computes: a busy cursor and "Zeile k von n" in its
// status bar. Lives for one run; ends with it, however the run ends.
#include <QPointer>
#include <cstddef>
#include <functional>

class QMainWindow;

class Laufanzeige {
public:
  using Fortschritt = std::function<void(std::size_t k, std::size_t n)>;
  // `fortschritt` is the sheet model's progress callback, set for the length of the run.
  Laufanzeige(QMainWindow* fenster, Fortschritt& fortschritt);
  ~Laufanzeige();
  Laufanzeige(const Laufanzeige&) = delete;
  Laufanzeige& operator=(const Laufanzeige&) = delete;

private:
  QPointer<QMainWindow> fenster_;
  Fortschritt& fortschritt_;
};
