#pragma once
// Real worksheet window "Rechenblatt für reelle Zahlen" (TForm1rechenblatt).
#include <QPointer>
#include <functional>

#include "shell/modulfenster.h"
#include "worksheet/blattziel.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/spaltenblatt.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QTextEdit;
class QTimer;
class TForm1rechenblatt_einzeln;
class TForm2Rechenblatt;
class TForm3rechenblatt;
class TForm5rechenblatt;
class TForm6Beispiele;
class TForm6Term;
class Zeilengleichlauf;

class TForm1rechenblatt : public Modulfenster {
  Q_OBJECT
public:
  explicit TForm1rechenblatt(QWidget* parent = nullptr);
  ~TForm1rechenblatt() override;

  // What the chooser does: maximised, input column from the state file "x", modal.
  void AusAuswahlZeigen();

  // The companions (the complex sheet shares the settings window and the preview).
  TForm2Rechenblatt* Form2;
  TForm5rechenblatt* Form5;
  TForm1rechenblatt_einzeln* Form1einzeln;
  TForm6Term* Form6;
  TForm6Beispiele* Form6Beispiele;
  TForm3rechenblatt* Form3;  // equation solver

  QWidget* Panel1;
  QLabel* LEingabe;
  QLabel* LRechnung;
  QLabel* LTerm;
  QLabel* LVorgabe;
  QSplitter* Splitter;
  QTextEdit* RE1;
  QTextEdit* RE2;
  QTextEdit* RE_term;
  QPlainTextEdit* REvorgabe;
  QTimer* Timer1;

  QAction* Oeffnen1;
  QAction* Vorgabeverschieben1;
  QAction* Speichern1;
  QAction* ExportMaple1;
  QAction* ExportLatex1;
  QAction* Drucken1;  // Ctrl+P: the three columns as a table
  QAction* Einfuegen1;
  QAction* Rechnungzeigen1;
  QAction* Zurueck1;
  QAction* Werteberechnen1;
  QAction* Einzelrechnung1;
  QAction* Stoppen1;
  QAction* Termsuchen1;
  QAction* GemischteZahl1;
  QAction* Gleichung1;
  QAction* Einstellungen1;
  QAction* NurBerechnungen1;
  QAction* AllesLoeschen1;
  QAction* Tonaus1;
  QAction* Vordergrund1;
  QAction* VordergrundKlein1;
  QAction* EinFeld1;
  QAction* Kleiner1;
  QAction* Groesser1;
  QAction* Erlaeuterung1;
  QAction* Beispiele1;
  QAction* Test1;
  QAction* Reche1;            // context menu of RE1
  QAction* Zeilenwertsuchen1; // context menu of RE1
  QAction* Rueckgaengig1;     // context menu of RE1: undoes "Rechnen", "Alles löschen", typing

  // Set by "Berechnungen stoppen", reset when a computation starts.
  bool Stopp = false;
  // File dialogs of "Öffnen ..." and "Speichern ..." (tests replace them); "" cancels.
  std::function<QString()> DateiZumOeffnen, DateiZumSpeichern;

  // The sheet's columns as lines (Windows-1252).
  std::vector<std::string> Zeilen(const QTextEdit* spalte) const;

public slots:
  // ausMenue: trailing empty lines go first and the old colouring is removed.
  void Berechnen(bool ausMenue = true);
  void StoppenClick();
  void TermsuchenClick();
  void OeffnenClick();
  void SpeichernClick();
  void VorgabeverschiebenClick();
  void ExportMapleClick();
  void EinfuegenClick();
  void RechnungzeigenClick();
  void EinzelrechnungClick();
  void GemischteZahlClick();
  void EinstellungenClick();
  void NurBerechnungenClick();
  void AllesLoeschenClick();
  void VordergrundClick();
  void VordergrundKleinClick();
  void SchriftAendern(int punkte);
  void ErlaeuterungClick();
  void BeispieleClick();
  // "Eine Gleichung zwischendurch lösen": the sheet is computed, then the solver opens.
  void GleichungClick();
  void TestClick();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void BeimSchliessen() override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

private:
  void ModellLesen();
  Blattspalten Spalten() const { return {RE1, RE2, RE_term, LEingabe, LRechnung, LTerm}; }
  void SpalteSetzen(QTextEdit* spalte, const std::vector<std::string>& zeilen);
  void SpalteZeigen(QTextEdit* spalte, const std::vector<std::string>& zeilen);
  void Faerben(QTextEdit* spalte);
  void UeberschriftenSetzen();
  void MenuesAnlegen();
  // The solver writes into this sheet's input column.
  void GleichungsloeserVerbinden();

  Rechenblatt blatt_;
  const Blattziel fehlerziel_{&blatt_.werte, &blatt_.terme, {}};
  bool rechnet_ = false;
  Zeilengleichlauf* gleichlauf_;
};
