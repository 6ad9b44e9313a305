#pragma once
// Arbitrary-precision and modulo-n sheet "Rechenblatt" (TFormRechenblatt).
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "shell/modulfenster.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class TFormRechenblatt : public Modulfenster {
  Q_OBJECT
public:
  explicit TFormRechenblatt(QWidget* parent = nullptr);
  ~TFormRechenblatt() override;

  // What the sheet chooser's "beliebige Genauigkeit" and "modulo n" do: the controls of
  // that kind, the sheet from state file "r", maximised and modal.
  void OeffnenGenau();
  void OeffnenModulo();

  // Sheet lines from and into state file "r".
  void ZustandLaden();
  void ZustandSpeichern();

  QWidget* Panel1;
  QPlainTextEdit* Memo1;
  QPushButton* Button5;  // "Rechnen mit "
  QSpinBox* SpinEdit1;   // places
  QLabel* Label1;        // "Stellen"
  QPushButton* Button7;  // "?" beside the places
  QPushButton* Button6;  // "Rechnen mod "
  QSpinBox* SpinEdit2;   // modulus
  QPushButton* Button10; // "?" beside the modulus
  QPushButton* Button2;  // "Rechnen", hidden
  QPushButton* Button9;  // "?" with the function list, hidden
  QPushButton* Bstop;
  QPushButton* BRechnungenloeschen;
  QPushButton* Button3;  // "Alles löschen"
  QPushButton* Button8;  // "Schließen"
  QLabel* Label2;

  QAction* Einlesen1;
  QAction* Speichern1;
  QAction* Drucken1;  // Ctrl+P: formulas and results as a table
  QAction* Latex1;    // "Export nach LaTeX"
  QAction* Schliessen1;
  QAction* BeispielQuadratisch;
  QAction* BeispielHeron;
  QAction* BeispielWahrscheinlichkeit;
  QAction* BeispielPotenzen;

  // File dialogs (start folder or preset name -> chosen path, empty on cancel); tests
  // replace them.
  std::function<QString(const QString&)> OeffnenDialog;
  std::function<QString(const QString&)> SpeichernDialog;

  bool Laeuft() const { return laeuft_; }

public slots:
  void Button5Click();
  void Button6Click();
  void Button2Click();
  void BstopClick();
  void BRechnungenloeschenClick();
  void Button3Click();
  void Button8Click();
  void Button7Click();
  void Button10Click();
  void Button9Click();
  void Einlesen1Click();
  void Speichern1Click();
  void BeispielClick(int nr);

protected:
  void BeimSchliessen() override;

private:
  void Oeffnen(bool genau);
  void RealRechnen(long modul);
  // Stop enabled, sheet read-only and the other actions locked while a run lasts.
  void LaufBeginnen();
  void Sperren(bool laeuft);
  void LaufBeenden(bool stopAn);
  void BeispielModulUebernehmen(int nr);

  bool laeuft_ = false;
  bool gestoppt_ = false;
  // Modal the way the error window needs it: the windows open when the sheet opens are
  // disabled until it closes; windows shown later (the error window) stay usable.
  std::vector<QPointer<QWidget>> gesperrt_;
};
