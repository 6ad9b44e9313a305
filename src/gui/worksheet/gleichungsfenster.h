#pragma once
// Equation solver "Berechnung der Lösungen einer Gleichung" (TForm3rechenblatt) and its
// plot window "Schaubild" (TForm4rechenblatt).
#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/real.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm4rechenblatt : public QWidget {
  Q_OBJECT
public:
  explicit TForm4rechenblatt(QWidget* parent = nullptr);
  // Kept until the next plot.
  QImage Bild;
  // Axes, then the left side in blue and (unless it is "0") the right side in red.
  void Zeichnen(const std::string& links, const std::string& rechts, Real a, Real b, Real s);

protected:
  void paintEvent(QPaintEvent* ereignis) override;
};

class TForm3rechenblatt : public QDialog {
  Q_OBJECT
public:
  explicit TForm3rechenblatt(QWidget* parent = nullptr);

  QLineEdit* EGl;
  QLineEdit* EMin;
  QLineEdit* EMax;
  QLineEdit* ES;
  QPushButton* BSchliessen;
  QPushButton* BBerechnen;
  QPushButton* BStop;
  QPushButton* BSchaubild;
  std::vector<QPushButton*> BBeispiele;  // "1" to "5"
  QPlainTextEdit* Memo1;
  TForm4rechenblatt* Form4;

  // Set by the window that opens the solver: where the solution lines go, and the real
  // sheet the examples work with (its input lines, a new input column, a computation, and
  // moving it to the top of the screen). Unset hooks are skipped.
  std::function<void(const std::vector<std::string>&)> ZeilenAnhaengen;
  std::function<std::vector<std::string>()> BlattZeilen;
  std::function<void(const std::vector<std::string>&)> BlattSetzen;
  std::function<void()> BlattRechnen;
  std::function<void()> BlattNachOben;

  bool Stopp = false;
  bool Rechnet() const { return rechnet_; }

public slots:
  void Button2Click();  // "Berechnen"
  void BStopClick();
  void Button7Click();  // "Schaubild"
  void BeispielClick(int n);

protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void reject() override;

private:
  bool rechnet_ = false;
};
