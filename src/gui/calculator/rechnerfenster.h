#pragma once
// Calculator window "Rechnen" (TFRechne): term, decimal and exact result, history, parameters.

#include "calculator/rechner.h"
#include "shell/modulfenster.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TFRechne : public Modulfenster {
  Q_OBJECT
public:
  explicit TFRechne(QWidget* parent = nullptr);
  // Program end: the history is cut to 30 lines, history and parameters are saved.
  ~TFRechne() override;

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

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  bool event(QEvent* ereignis) override;
  void BeimSchliessen() override;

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
  bool gespeichert_ = false;
};
