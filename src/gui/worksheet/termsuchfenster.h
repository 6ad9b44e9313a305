#pragma once
// Dialog "Term suchen" (TForm6Term): shows the fields of TermDialog and runs its buttons.
#include <QDialog>

#include "worksheet/termdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TForm6Term : public QDialog {
  Q_OBJECT
public:
  explicit TForm6Term(QWidget* parent = nullptr);

  // Model -> fields.
  void Zeigen();

  TermDialog Dialog;
  QLineEdit* EEingabe;
  QLineEdit* EWert;
  QLineEdit* ETerm;
  QLabel* LFehler;
  QLabel* LSollwert;
  QLabel* LBitteWarten;
  QPushButton* BZurueck;
  QPushButton* BBruch;
  QPushButton* BGemischt;
  QPushButton* BWurzel;
  QPushButton* BWurzelsumme;
  QPushButton* BWurzeltabelle;
  QPushButton* BPrimfaktoren;

private:
  // Field "Term" -> model, run the button, model -> fields.
  void Knopf(void (*aktion)(TermDialog&));
};
