#pragma once
// Curve discussion "Berechnung von Nullstellen" (TForm4sb): zeros, extrema, inflection points,
// symmetry and the integral of the plot term, with the buttons that rescale and move the graph.
#include <QWidget>
#include <string>
#include <vector>

#include "plot/diskussionsansicht.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TForm1sb;
class TForm7;

class TForm4sb : public QWidget {
  Q_OBJECT
public:
  TForm4sb(TForm1sb* eingabe, TForm7* wertetafel, QWidget* parent = nullptr);

  QLineEdit* Evon;
  QLineEdit* Ebis;
  QLineEdit* Estep;
  QPushButton* BRechne;  // "Diskussion", then "Stop" while running, "Rechne" when idle
  QPushButton* BHilfe;   // "?"
  QPushButton* Bplus;
  QPushButton* Bminus;
  QPushButton* Brechts;  // "->"
  QPushButton* Blinks;   // "<-"
  QPushButton* BWertetafel;
  QPushButton* Bintegral;
  QPushButton* BSchliessen;
  QCheckBox* CBPunkte;  // "Punkte im Schaubild": the found points marked on the graph
  QPlainTextEdit* Memo1;

  bool Rechnet() const { return rechnet_; }

public slots:
  // Starts the scan, or stops the running one.
  void BRechneClick();
  void BHilfeClick();
  void BplusClick();
  void BminusClick();
  void BrechtsClick();
  void BlinksClick();
  void BWertetafelClick();
  void BintegralClick();
  // Menu "Nullstellen, Hoch- und Tiefpunkte ...".
  void DiskussionZeigen();
  // The nine examples of the menu "Diskussion", 0-based.
  void BeispielClick(int nummer);
  // The plot example "Beispiel mit Diskussion", after its redraw.
  void BeispielMitDiskussion();

protected:
  void closeEvent(QCloseEvent* ereignis) override;

private:
  void Scannen();
  void AnsichtUebernehmen(const Diskussionsansicht& a, bool immerZeigen);
  void Sperren(bool sperren);
  std::string Termzeile() const;

  TForm1sb* eingabe_;
  TForm7* wertetafel_;
  QWidget* oben_;
  bool rechnet_ = false;
  bool stop_ = false;
  bool abbruchGemeldet_ = false;
  std::vector<bool> menueVorher_;  // the input window's items as they were before a run
};

// The one switch that connects the discussion window and the value table to the input window's
// menu "Diskussion", its key handling and its graph clicks.
void DiskussionAnschliessen(TForm1sb& eingabe, TForm4sb& diskussion, TForm7& wertetafel);
