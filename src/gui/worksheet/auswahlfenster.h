#pragma once
// Sheet chooser "Rechenblatt" (TForm8rechenblattauswahl) of the start window.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TForm8rechenblattauswahl : public QDialog {
  Q_OBJECT
public:
  explicit TForm8rechenblattauswahl(QWidget* parent = nullptr);

  // What "Rechenblatt zeigen" opens for each kind. A kind without a hook stays disabled.
  std::function<void()> ReellOeffnen, KomplexOeffnen, GenauOeffnen, ModOeffnen;
  // Enables the items whose hook is set; call after setting the hooks.
  void HooksPruefen();

  QGroupBox* RadioGroup1;  // "Auswahl"
  QRadioButton* RBreell;
  QRadioButton* RBkomplex;
  QRadioButton* RBgenau;
  QRadioButton* RBmod;
  QPlainTextEdit* Memo1;
  QLabel* LHinweis;
  QPushButton* BZeigen;
  QPushButton* BAbbrechen;

signals:
  // "Abbrechen": the start window shows itself again.
  void Abgebrochen();

public slots:
  void BZeigenClick();
  void BAbbrechenClick();

protected:
  void showEvent(QShowEvent* ereignis) override;
};
