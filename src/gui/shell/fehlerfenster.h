#pragma once
// Error window "Arithmetischer Fehler" (TForm6): every report of the term engine with a running count.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm6 : public QDialog {
  Q_OBJECT
public:
  explicit TForm6(QWidget* parent = nullptr);

  // Shows the window (non-modal) with the report text and the number of reports so far,
  // above `ausloeser`, the window whose work caused the report (null: none known).
  void FehlerZeigen(const QString& text, long anzahl, QWidget* ausloeser = nullptr);

  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLabel* LAnzahl;
  QPushButton* Button1;
  QPushButton* Button2;

private:
  void Button1Click();
  void Button2Click();
};

// Hides the error window after a long run (its reports stay under "Letzter Fehler").
void FehlerfensterVerbergen();

// "Letzter Fehler": the newest report of the term engine again, or a message that there was none.
void LetztenFehlerZeigen();
