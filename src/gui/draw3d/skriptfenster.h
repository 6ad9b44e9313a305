#pragma once
// Window "Skript fürs Zeichnen" (TForm3D): the 3D script and its drawing on the graph window.
#include <QPoint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "draw3d/zeichne3d.h"
#include "shell/modulfenster.h"

class QMenu;
class QTimer;
class QPlainTextEdit;
class QPushButton;
class TForm2sb;

class TForm3D : public Modulfenster {
  Q_OBJECT
public:
  explicit TForm3D(TForm2sb* schaubild, QWidget* parent = nullptr);
  ~TForm3D() override;

  // The start window's "3D-Zeichnen": module '3', the script from its state file.
  void Oeffnen();
  // The task window's "Zeichne": its lines become the script, which is drawn at once.
  void SkriptZeichnen(const std::vector<std::string>& zeilen);

  // The drawing state (tests read the view).
  const Zeichnung3D& Zeichnung() const { return z_; }

  QPlainTextEdit* Memo1;
  QPushButton* BSchliessen;
  QPushButton* Button2;  // "Zeichne"
  QPushButton* Button1;  // "Zurücksetzen auf Standardeinheiten"
  QPushButton* BLoeschen;
  QMenu* Datei1;
  QAction* Einlesen1;
  QAction* Speichern1;
  QAction* Schliessen1;
  QMenu* Bild1;
  QAction* Zeichne1;  // Ctrl+Enter
  QAction* Drucken1;
  QAction* BildExportieren1;
  QAction* BildKopieren1;  // Ctrl+C when no script text is marked
  QMenu* Beispiel1;
  QAction* BeispielMitErklaerung1;
  QAction* Hinweis1;
  // The graph window's pop-up in the 3D module, items by their text.
  QMenu* PopupMenu3D;
  QAction* Bildschirmausschnitt1;

  // File dialogs, replaceable by tests; an empty result means cancelled.
  std::function<QString(const QString& ordner)> OeffnenDialog;
  std::function<QString(const QString& vorschlag)> SpeichernDialog;
  // Save dialog of "Bild exportieren ..." (proposed path -> chosen one).
  std::function<QString(const QString& vorschlag)> ExportDialog;
  // A finished picture takes the error window away; its reports belonged to the drawing.
  std::function<void()> FehlerfensterVerbergen;
  // Brings the task window back when the graph shows one of its drawings.
  std::function<void()> AufgabenfensterZeigen;

  void Button2Click();
  void Button1Click();
  void SchliessenClick();
  void Einlesen1Click();
  void Speichern1Click();
  // The picture as drawn now (script and view) on paper, in a file, on the clipboard.
  void Drucken1Click();
  void BildExportieren1Click();
  void BildKopieren1Click();
  // One item of the pop-up; ignored while a drawing runs or before the first one.
  void PopupKlick(const std::string& menuepunkt);

protected:
  void BeimSchliessen() override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
  void GraphfensterAnschliessen();
  void SkriptLesen();
  Zeichnung3D Bildstand();
  void SkriptZeigen();
  void ZurueckZumSkript();
  // Prepares the graph window, runs zeichnen on its canvas and shows the picture.
  bool Zeichnen(const std::function<bool(Leinwand&)>& zeichnen);

  // Drag and wheel on the picture: view items collected until the next turn of the event loop.
  void AnsichtSchritte(const std::vector<std::string>& punkte);

  TForm2sb* schaubild_;
  Zeichnung3D z_;
  bool zeichnet_ = false;
  std::vector<std::string> ausstehend_;
  QPoint zugRest_;
  QTimer* zeitgeber_ = nullptr;
};
