#pragma once
// Complex worksheet window "Rechenblatt: Komplexe Zahlen" (TForm1rechenblatt2).
#include <functional>

#include "shell/modulfenster.h"
#include "worksheet/blattziel.h"
#include "worksheet/komplexblatt.h"
#include "worksheet/spaltenblatt.h"

class QAction;
class Spaltenschritt;
class QLabel;
class QMenu;
class QSplitter;
class QTextEdit;
class TForm2Rechenblatt;
class TForm3rechenblatt;
class TForm5rechenblatt;
class Zeilengleichlauf;

class TForm1rechenblatt2 : public Modulfenster {
  Q_OBJECT
public:
  // The settings window is the real sheet's: one set of settings, one window.
  explicit TForm1rechenblatt2(TForm2Rechenblatt* einstellungen, QWidget* parent = nullptr);
  ~TForm1rechenblatt2() override;

  // What the chooser's "komplex" does: loads state file "y" and shows the sheet modally.
  void Oeffnen();
  // Writes the input column to state file "y" (errors ignored).
  void ZustandSpeichern();

  QTextEdit* RE1;
  QTextEdit* RE2;
  QTextEdit* RE_term;
  QSplitter* Teiler;
  QLabel* LEingabe;
  QLabel* LRechnung;
  QLabel* LTerm;

  QAction* Oeffnen1;
  QAction* Speichern1;
  QAction* Einfuegen1;
  QAction* Zeigen1;
  QAction* Maple1;
  QAction* Zurueck1;
  QAction* Berechnen1;
  QAction* Stoppen1;
  QAction* TermSuchen1;
  QAction* Gleichung1;
  QAction* Einstellungen1;
  QAction* NurBerechnungen1;
  QAction* AllesLoeschen1;
  QAction* TonAus1;
  QAction* Vordergrund1;
  QAction* Beispiel1;
  QAction* Hinweis1;
  QAction* Quadratisch1;
  QAction* Cardano1;
  QAction* Kubisch1;
  QAction* Grad4;
  QAction* BitteGeduld;
  QAction* Latex1;    // "Export nach LaTeX"
  QAction* Drucken1;  // Ctrl+P: the three columns as a table
  QAction* Reche1;
  QAction* Rueckgaengig1;  // context menu: undoes "Rechnen", "Alles löschen", typing
  QAction* ZeilenwertSuchen1;
  QMenu* Kontextmenue;
  TForm2Rechenblatt* Form2;  // settings ("Einstellungen und Angabe der Genauigkeit"), shared
  TForm3rechenblatt* Form3;  // equation solver, writing into the accuracy report
  TForm5rechenblatt* Form5;  // export preview ("Rechnung zeigen ...")

public slots:
  // Computing from a menu item (removes the colouring first).
  void Berechnen1Click();
  void Stoppen1Click();
  void ZeilenwertSuchen1Click();
  void Oeffnen1Click();
  void Speichern1Click();
  void Einfuegen1Click();
  void Maple1Click();
  void NurBerechnungen1Click();
  void AllesLoeschen1Click();
  void Vordergrund1Click();
  void Hinweis1Click();
  void BeispielZeigen(KomplexBeispiel b);

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
  void BeimSchliessen() override;

private:
  void Rechnen();
  void ModellLesen();
  Blattspalten Spalten() const { return {RE1, RE2, RE_term, LEingabe, LRechnung, LTerm}; }
  // Results and input column in one undo step that began before the change.
  void ModellZeigen(Spaltenschritt& schritt);

  Komplexblatt blatt_;
  // Reports outside the sheet's own computation, while it is visible.
  Blattziel fehlerziel_;
  bool angeordnet_ = false;
  Zeilengleichlauf* gleichlauf_;
  std::function<void()> kopfAnordnen_;
};
