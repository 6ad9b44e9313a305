#pragma once
// Value table "Wertetafel" (TForm7): f and optionally f' of the plot term in fixed steps.
#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Textanzeige;

class TForm7 : public QWidget {
  Q_OBJECT
public:
  explicit TForm7(QWidget* parent = nullptr);

  // The input term of the plot window (its whole field; the table drops a "[a;b]" part).
  std::function<std::string()> Term;

  QLineEdit* Edit1;  // "Von"
  QLineEdit* Edit2;  // "Bis"
  QLineEdit* Edit3;  // "Schrittweite"
  QSpinBox* SE_Stellen;
  QCheckBox* CheckBox1;  // "Mit Ableitung"
  QCheckBox* CheckBox2;  // "Mit Brüchen"
  QPushButton* Button1;  // "Schließen"
  QPushButton* Button2;  // "Start"
  Textanzeige* Memo1;  // read-only: a table can have 100 000 rows

  bool Rechnet() const { return rechnet_; }

public slots:
  // Fills the table; ignored while a table is being filled.
  void Button2Click();
  // Menu "Wertetafel" and the discussion window's button: show, fill, focus the first field.
  void Oeffnen();

protected:
  void closeEvent(QCloseEvent* ereignis) override;

private:
  void Einpassen(int zeilen);
  bool rechnet_ = false;
  bool schliessen_ = false;
};
