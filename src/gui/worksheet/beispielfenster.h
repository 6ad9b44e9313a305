#pragma once
// Examples window "Beispiele" (TForm6Beispiele) of the real worksheet.
#include <QDialog>
#include <QRect>
#include <functional>
#include <vector>

#include "worksheet/blattbeispiele.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TForm1rechenblatt;

class TForm6Beispiele : public QDialog {
  Q_OBJECT
public:
  explicit TForm6Beispiele(TForm1rechenblatt* blatt);

  QWidget* Panel1;
  QPushButton* BBeispielZeigen;
  QPushButton* BAbbrechen;
  QGroupBox* RadioGroup1;  // "Auswahl"
  QButtonGroup* Auswahl;
  std::vector<QRadioButton*> Eintraege;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  // 1..16, the example whose radio button is checked.
  int Gewaehlt() const;
  void Waehlen(int n);

  // Where an example hands its equation to the equation solver: presets its fields and,
  // with `oeffnen`, draws it and shows it modally for the real sheet. Until the solver
  // window sets this, the hand-over is told through Oberflaeche::Hinweis.
  std::function<void(const Gleichungsvorgabe&)> GleichungsloeserVorgeben;

public slots:
  void BBeispielZeigenClick();
  void BAbbrechenClick();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  void LayoutSetzen(BeispielLayout layout);
  TForm1rechenblatt* blatt_;
  // Geometry still to be set once the sheet has left its maximised state.
  QRect ausstehend_;
};
