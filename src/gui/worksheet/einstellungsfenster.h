#pragma once
// Settings window "Genauigkeit und  Einstellungen" (TForm2Rechenblatt) of the worksheets.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextEdit;

class TForm2Rechenblatt : public QDialog {
  Q_OBJECT
public:
  explicit TForm2Rechenblatt(QWidget* parent = nullptr);

  // Empties TermSpeicher, shows the accuracy report and runs modally.
  void Zeigen();

  QSpinBox* SpinEdit1;  // exponent of maxNenner
  QSpinBox* SpinEdit2;  // exponent of maxFehler
  QSpinBox* SpinEdit3;  // decimals of Ergebnisformat
  QCheckBox* CheckBox2;        // "Rechnblatt stets im Vordergrund"
  QCheckBox* CBgemischteZahl;  // "Brüche als gemischte Zahl ausgeben"
  QLabel* LGenauigkeit;
  QTextEdit* RichEdit1;        // accuracy report
  QPushButton* BSchliessen;
  QPushButton* BStandard;

  // The real sheet's reactions: the check box clicked (new state), stay-on-top toggled.
  std::function<void(bool)> GemischtGeklickt;
  std::function<void(bool)> VordergrundGeklickt;

public slots:
  void BSchliessenClick();
  void BStandardClick();
  void CBgemischteZahlClick();
};
