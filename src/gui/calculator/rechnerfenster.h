#pragma once
// Calculator window "Rechnen" (TFRechne): term, decimal and exact result, history, parameters.
#include <QMainWindow>
#include <QPointer>

#include "calculator/rechner.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TFRechne : public QMainWindow {
  Q_OBJECT
public:
  explicit TFRechne(QWidget* parent = nullptr);
  // Program end: the history is cut to 30 lines, history and parameters are saved.
  ~TFRechne() override;

  // The start window that "Fenster immer im Vordergrund" moves and keeps on top.
  void StartfensterSetzen(QWidget* start) { startfenster_ = start; }
  // What the start window's "Rechnen" does: lower right corner of the screen, shown.
  void UntenRechtsZeigen();
  // Writes the state files "2" (parameters) and "v" (history, at most 30 lines).
  void ZustandSpeichern();
  // The same files without cutting the visible history (after each computation and on closing).
  void ZustandSichern() const;

  QLineEdit* EEing;
  QLineEdit* EAusg;
  QLineEdit* EBruch;
  QPlainTextEdit* MParameter;
  QPlainTextEdit* MVerlauf;
  QLabel* LParameter;
  QLabel* LVerlauf;

  QAction* Schliessen1;
  QAction* Rechnen1;
  QAction* PFZ1;
  QAction* AlsWurzel;
  QAction* Beispiele1;
  QAction* Primzahlen1;
  QAction* Hinweis1;
  QAction* LetzterFehler1;
  QAction* gross1;
  QAction* Loeschen1;
  QAction* Zurueckholen1;
  QAction* ErgebnisKopieren1;
  QAction* Vordergrund1;

public slots:
  void BRechneClick();
  void PFZ1Click();
  void AlsWurzelClick();
  void Schliessen1Click();
  void Beispiele1Click();
  void Primzahlen1Click();
  void Hinweis1Click();
  void LetzterFehler1Click();
  void gross1Click();
  void Loeschen1Click();
  void Zurueckholen1Click();
  // Ctrl+C: the newest history line (the last result) to the clipboard.
  void ErgebnisKopieren1Click();
  void Vordergrund1Click();
  void MVerlaufClick();

signals:
  // The window was closed (the start window shows itself again).
  void Geschlossen();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  bool event(QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

private:
  // Widgets -> model before a computation, model -> widgets after it.
  void ModellLesen();
  void ModellZeigen();
  // Runs a menu computation; whatever escapes is shown, never passed on.
  template <class F>
  void Ausfuehren(F aktion);
  void ZustandLaden();
  void ErgebnisLeeren();

  Rechner rechner_;
  QPointer<QWidget> startfenster_;
  bool gespeichert_ = false;
};
