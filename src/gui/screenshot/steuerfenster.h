#pragma once
// Screenshot control window "Screenshot" (TForm_ba1): markers, capture, countdown.
#include <QWidget>

class QPushButton;
class QTimer;
class TForm_ba2;
class TForm_ba3;
class TForm_ba4;

class TForm_ba1 : public QWidget {
  Q_OBJECT
public:
  TForm_ba1(TForm_ba2* linksOben, TForm_ba3* rechtsUnten, TForm_ba4* vorschau, QWidget* parent = nullptr);

  // Caption "Timer", timer off.
  void TimerZuruecksetzen();
  // True from "Vorschau" until the picture is taken (the tool windows are hidden meanwhile).
  bool AufnahmeLaeuft() const { return wartet_; }
  // Control window centred, markers around it (as "Markierungen", without its message).
  void MarkierungenPlatzieren();

  QPushButton* BMarkierungen;
  QPushButton* BVorschau;
  QPushButton* BTimer;
  QPushButton* BHilfe;  // "?"
  QTimer* Timer1;
  // How long the screen gets to repaint without the tool windows before the grab.
  int Wartezeit = 500;

public slots:
  void BMarkierungenClick();
  void BVorschauClick();
  void BTimerClick();
  void BHilfeClick();
  void Timer1Timer();

signals:
  // A capture ended; false when it failed ("Fehler").
  void Aufgenommen(bool ok);

protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

private:
  void Aufnehmen();
  void WerkzeugeVerstecken();

  TForm_ba2* linksOben_;
  TForm_ba3* rechtsUnten_;
  TForm_ba4* vorschau_;
  bool wartet_ = false;
};
