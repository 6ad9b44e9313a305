#pragma once
// The graph window in plot mode under the mouse and the keys: wheel zoom, drag pan, the
// coordinate read-out, "Kurve verfolgen", and the keys of the picture. Every view change goes
// into the input window's fields; redraws are coalesced (one runs, at most one waits).
#include <QObject>
#include <QPointF>
#include <QString>
#include <optional>

#include "plot/kurvenliste.h"
#include "plot/kurvenverfolgung.h"
#include "plot/schaubildfenster.h"

class QKeyEvent;
class QTimer;
class TForm1sb;

class SchaubildBedienung : public QObject {
  Q_OBJECT
public:
  SchaubildBedienung(TForm1sb& eingabe, TForm2sb& graph);

  // Fills the interaction hooks of the plot module.
  void Anschliessen(TForm2sb::Modul& modul);

  // Zoom by 1,1^stufen about the picture point (Shift: only x, Ctrl: only y).
  void Zoomen(QPointF punkt, double stufen, Qt::KeyboardModifiers tasten);
  // The picture follows the mouse by weg pixels.
  void Ziehen(QPoint weg);
  // Ctrl+0 / Pos1: the view before the first zoom or pan since the fields were last set.
  void AnsichtZuruecksetzen();
  // The fields were set by the user or the program: that view is the one Ctrl+0 returns to.
  void AnsichtVergessen() { ausgang_.reset(); }

  // "Kurve verfolgen".
  void VerfolgenSetzen(bool an);
  bool Verfolgt() const { return verfolgen_; }
  const std::optional<Verfolgungspunkt>& Verfolgung() const { return punkt_; }
  // Puts the marker on the curve nearest to the picture point.
  void VerfolgenBei(QPointF punkt);
  // Moves the marker along its curve by whole pixels.
  void VerfolgenSchritt(int pixel);

  // Redraws soon, once, whatever arrives before.
  void NeuzeichnenPlanen();
  // Redraws now if one is waiting (tests, and before a picture is copied).
  void AusstehendesZeichnen();
  int Neuzeichnungen() const { return neuzeichnungen_; }
  // The picture was drawn anew: the trace marker follows it.
  void Neugezeichnet();

  bool Taste(QKeyEvent* taste);
  QString Ablesen(QPoint punkt) const;

signals:
  void VerfolgenGeaendert(bool an);

private:
  void SichtAendern(const SchaubildEingabe& neu);
  void MarkeZeigen();
  std::vector<Real> Rastpunkte() const;

  TForm1sb& eingabe_;
  TForm2sb& graph_;
  QTimer* zeitgeber_;
  bool wartet_ = false;
  int neuzeichnungen_ = 0;
  std::optional<SchaubildEingabe> ausgang_;
  bool verfolgen_ = false;
  std::optional<Verfolgungspunkt> punkt_;
};
