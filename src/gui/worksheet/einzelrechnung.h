#pragma once
// Single-calculation window "Einzelrechnung" (TForm1rechenblatt_einzeln).
#include <QWidget>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;

class TForm1rechenblatt_einzeln : public QWidget {
  Q_OBJECT
public:
  explicit TForm1rechenblatt_einzeln(QWidget* parent = nullptr);

  // Shows the window beside the sheet where it covers neither the sheet's menu bar nor its
  // first lines: at the sheet's lower right corner, else above or below the sheet.
  void BeimBlattZeigen(const QWidget* blatt, const QWidget* menueleiste);

  // Computes the whole sheet first, so the sheet's variables are current.
  std::function<void()> BlattRechnen;

  QLabel* Label1;
  QLineEdit* Edit1;  // input
  QLineEdit* Edit2;  // value
  QLineEdit* Edit3;  // closed form with mixed number

public slots:
  // The term of the input into the two output fields (after the sheet has been computed).
  void Rechnen();
  void Edit1Enter();

protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
};
