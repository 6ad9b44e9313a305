#pragma once
// Stop window "FormStop" (TForm5): one big button that asks a long computation to stop.
// Its flag is termZustand().StoppAngefordert, which the error window's "Abbrechen" sets too.
#include <QPointer>
#include <QWidget>

class QPushButton;

class TForm5 : public QWidget {
  Q_OBJECT
public:
  explicit TForm5(QWidget* parent = nullptr);
  ~TForm5() override;

  // The one stop window, created hidden on first use.
  static TForm5& Fenster();
  static bool Vorhanden();
  // The window that is disabled while the stop window exists (the linear-systems window).
  static void GesperrtesFensterSetzen(QWidget* fenster);

  QPushButton* Button1;

protected:
  bool event(QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

private:
  void Button1Click();
};
