#pragma once
// Task window "Aufgaben" (TFormLSG): one text field for the five modules linear systems,
// equations, geometry, continued fractions and algebra.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "linalg/aufgabenfenster.h"
#include "shell/modulfenster.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TFRechne;

class TFormLSG : public Modulfenster {
  Q_OBJECT
public:
  explicit TFormLSG(QWidget* parent = nullptr);
  ~TFormLSG() override;

  // What the start window does for mode 'l', 'q', 'g', 'k' or 'a': caption, field from
  // the mode's state file, task code, then shows the window.
  void Oeffnen(char modus);
  // Hands the drawing lines to the 3D window; until it is set, "Zeichne" stays disabled.
  void ZeichnenVerbinden(std::function<void(const std::vector<std::string>&)> zeichnen);
  // Partner windows of single tasks: the calculator ("Eingabe Kettenbruch" hands its value
  // over, shown as a root) and the complex worksheet.
  void RechnerVerbinden(TFRechne* rechner);
  void KomplexblattVerbinden(std::function<void()> komplex);

  // The model behind the field (tests read the code and the shared roots).
  Aufgabenfenster& Modell() { return modell_; }

  QWidget* Panel1;
  QPlainTextEdit* Memo1;
  QPushButton* BSchliessen;
  QPushButton* BRechneLsg;
  QPushButton* Bloeschen;
  QLabel* amenu;    // hidden: the task code
  QLabel* LRechne;  // hidden: the code "Rechnen" ran

  QMenu* Datei1;
  QAction* Einlesen1;
  QAction* Speichern1;
  QAction* Schlieen1;
  QAction* Drucken1;
  QAction* AlsPdf1;
  QAction* AlsDokument1;
  QAction* AlsLatex1;
  QMenu* Bearbeiten1;
  QAction* Rueckgaengig1;
  QAction* Wiederholen1;
  QAction* Rechnen1;  // Ctrl+Enter, F9
  QAction* Zeichne1;  // Ctrl+D
  QMenu* MAlgebra;
  QMenu* MLSG1;
  QMenu* MGleichungen;
  QMenu* MGeometrie;
  QAction* M3DZeichnen;
  QMenu* MKettenbrueche;
  QMenu* Hilfe1;
  QAction* MErluterung3;
  QAction* Funktionen1;
  QMenu* Extras1;
  QAction* FensterimmerimVordergrund1;
  // Every task item by its control name.
  std::map<std::string, QAction*> Menuepunkte;

  // File dialogs (start folder or preset name -> chosen path, empty on cancel); tests
  // replace them.
  std::function<QString(const QString&)> OeffnenDialog;
  std::function<QString(const QString&)> SpeichernDialog;
  // Save dialog of the PDF and ODF export (title, proposed path, filter).
  std::function<QString(const QString&, const QString&, const QString&)> ExportDialog;

  // The list-of-functions window once "Funktionen" has opened it.
  QWidget* Funktionenfenster() const { return funktionen_; }

public slots:
  void FormActivate();
  void BRechneLsgClick();
  void BloeschenClick();
  void BSchliessenClick();
  void Schlieen1Click();
  void Einlesen1Click();
  void Speichern1Click();
  void Drucken1Click();
  void AlsPdf1Click();
  void AlsDokument1Click();
  void AlsLatex1Click();
  void FensterimmerimVordergrund1Click();
  void MErluterung3Click();
  void Funktionen1Click();
  void Zeichne1Click();
  void MenuepunktClick(const std::string& name);

protected:
  bool event(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void BeimSchliessen() override;

private:
  void MenuesAnlegen();
  // Field -> model, the action (nothing escapes), model -> field and code labels.
  void MitModell(const std::function<void()>& aktion);
  void FeldLesen();
  QStringList Feldzeilen();
  // The proposed export name: the last file's folder and name with this extension.
  QString Exportname(const char* endung) const;
  // The save dialog, then the field written by schreiben; a failure is named in a message.
  void Exportieren(const QString& titel, const char* endung, const QString& filter,
                   bool (*schreiben)(const QString&, const QString&, const QStringList&, QString*));
  // neuerVerlauf: the field's undo history starts anew (a field from a state file).
  void FeldZeigen(bool neuerVerlauf = false);
  void CodeZeigen();
  // The product search runs until the shared stop window's button is clicked.
  void StopfensterZeigen(bool zeigen);

  Aufgabenfenster modell_;
  QPointer<QWidget> funktionen_;
  std::map<std::string, QMenu*> menues_;
};
