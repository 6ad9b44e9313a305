#pragma once
// Export preview "Exportvorschau" (TForm5rechenblatt) of the worksheets.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm5rechenblatt : public QDialog {
  Q_OBJECT
public:
  explicit TForm5rechenblatt(QWidget* parent = nullptr);

  // The three columns of the sheet the text is built from.
  struct Spalten {
    std::vector<std::string> eingabe, werte, terme;
    bool reell = true;
  };
  // Where the text comes from (the real sheet when visible, else the complex sheet).
  std::function<Spalten()> Quelle;
  // "Einstellungen ändern".
  std::function<void()> EinstellungenOeffnen;

  // Rebuilds the text from the source.
  void Aufbauen();

  QPushButton* BSchliessen;
  QPushButton* BSchrift;
  QPushButton* BEinstellungen;
  QPushButton* BDrucken;
  QPushButton* BKopieren;
  QLabel* LFeld1;
  QCheckBox* CBFeld2;
  QCheckBox* CBFeld3;
  QCheckBox* CBumgekehrt;
  QCheckBox* CBnurFeld3;
  QPlainTextEdit* Memo1;

public slots:
  void BKopierenClick();
  // The preview text as shown (font included) through the print dialog.
  void BDruckenClick();
  void BSchriftClick();
};
