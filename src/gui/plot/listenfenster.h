#pragma once
// List editor "Liste (Hinweis: ...)" (TForm3sb): the curve list of the input window.
#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class TForm1sb;

class TForm3sb : public QWidget {
  Q_OBJECT
public:
  explicit TForm3sb(TForm1sb* eingabe, QWidget* parent = nullptr);

  std::vector<std::string> Zeilen() const;
  void ZeilenSetzen(const std::vector<std::string>& zeilen);

  QPushButton* BAlle;
  QPushButton* BOK;
  QPushButton* BAbbruch;
  QPushButton* BSpeichern;
  QPushButton* BEinlesen;
  QPushButton* BDrucken;
  QPushButton* BHinweis;
  QPlainTextEdit* MListe;

public slots:
  void BAlleClick();
  void BOKClick();
  void BSpeichernClick();
  void BEinlesenClick();
  void BDruckenClick();
  void BHinweisClick();

signals:
  // Closing refreshes the input window's summary.
  void Geschlossen();

protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

private:
  // The dialog's choice, remembered as the list file of the next dialog; "" on cancel.
  std::string ListendateiWaehlen(bool speichern);

  TForm1sb* eingabe_;
};
