#pragma once
// TFormabbrechen: the cancel window of a long prime computation ("Bitte etwas Geduld!").
#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

class TFormabbrechen : public QDialog {
  Q_OBJECT
public:
  explicit TFormabbrechen(QWidget* parent = nullptr);

  QLabel* labbrechen;
  QPushButton* babbrechen;

  // What the Qt Oberflaeche forwards AbbruchfensterZeigen to: true creates and shows the
  // one cancel window and disables the calculator window; false frees the window and
  // enables and shows the calculator window again.
  static void Zeigen(bool zeigen, QWidget* rechnerfenster);
  // What it forwards AbbruchfensterText to (core text, Windows-1252).
  static void Text(const std::string& text);
  // The open window, nullptr if none.
  static TFormabbrechen* Offen();

public slots:
  // Asks "Wollen Sie wirklich abbrechen?"; Yes sets the prime computation's cancel flag.
  void babbrechenClick();
};
