#pragma once
// Plot input window "Eingabe Funktion Längeneinheiten Mitte" (TForm1sb): term, unit lengths,
// centre, the two check boxes, the menus and the examples of the plotting module.
#include <QPointer>
#include <functional>
#include <vector>

#include "plot/kurvenliste.h"
#include "shell/modulfenster.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class SchaubildBedienung;
class TForm2sb;
class TForm3sb;
class TFormParameter;

// What the curve discussion and the value table hand in. Until Anschliessen() is given these,
// the items of the menu "Diskussion" stay disabled.
struct Diskussionsanschluss {
  std::function<void()> wertetafel;           // "Wertetafel"
  std::function<void()> diskussion;           // "Nullstellen, Hoch- und Tiefpunkte ..."
  std::function<void()> integral;             // "Integral"
  std::function<void(int nummer)> beispiel;   // the nine examples, 0-based in menu order
  std::function<void()> beispielMitDiskussion; // after the redraw of "Beispiel mit Diskussion"
  std::function<void()> memosLeeren;          // every key in ETerm clears both result memos
  std::function<void(bool zeigen)> fensterZeigen; // the discussion window follows the input window
  std::function<void()> fensterUnten;          // "X": 150 pixels above the screen bottom
};

class TForm1sb : public Modulfenster {
  Q_OBJECT
public:
  // The graph window is shared with the 3D drawing and lives outside.
  explicit TForm1sb(TForm2sb* graphfenster, QWidget* parent = nullptr);
  // Writes the state file "1".
  ~TForm1sb() override;

  // The one place where the discussion windows switch on their menu items.
  void DiskussionAnschliessen(Diskussionsanschluss anschluss);
  // What the start window's "Schaubild" does.
  void Oeffnen();

  // The model as the widgets show it (fields, boxes, the list editor's lines).
  SchaubildEingabe Eingabe() const;
  void EingabeSetzen(const SchaubildEingabe& e);
  SchaubildEinstellungen Einstellungen;
  TForm2sb* Graphfenster() const { return form2_; }
  // Zoom, pan, read-out, trace and keys of the graph.
  SchaubildBedienung* Bedienung() const { return bedienung_; }
  // Sets LEx, LEy, Ex0 and Ey0 from e (what zoom, pan and the sliders change).
  void SichtSetzen(const SchaubildEingabe& e);
  // The parameter window changed a line (listenIndex -1: ETerm) from alt to neu; ETerm
  // follows a list line it equals. Redraws soon. False, and nothing changed, when the line is
  // no longer alt (edited meanwhile).
  bool ParameterzeileSetzen(int listenIndex, const std::string& alt, const std::string& neu);
  TFormParameter* Parameterfenster() const { return parameterfenster_; }
  TForm3sb* Listenfenster() const { return form3_; }

  QLineEdit* ETerm;
  QLineEdit* ELEx;
  QLineEdit* ELEy;
  QLineEdit* Ex0;
  QLineEdit* Ey0;
  QCheckBox* CBAbleitung;
  QCheckBox* CBAlle;
  QLabel* Label7;  // "Liste:"
  QLabel* Label8;  // summary of the list

  QAction* Listebearbeiten1;
  QAction* ListeLoeschen1;
  QAction* Beenden1;
  QAction* Schaubild1;
  QAction* Dick1;
  QAction* Millimeter1;
  QAction* Drucken1;
  QAction* DruckenMitText1;
  QAction* Verkleinert1;
  QAction* Bildschirmausschnitt1;
  QAction* BildExportieren1;
  QAction* BildHalbExportieren1;
  QAction* TextEinfuegen1;
  std::vector<QAction*> Beispiele;  // the 13 examples in menu order
  QAction* Schrittweite1;
  QAction* Hinweise1;
  QAction* LetzterFehler1;
  QAction* Wertetafel1;
  QAction* Diskussion1;
  QAction* Integral1;
  std::vector<QAction*> DiskussionsBeispiele;
  QAction* Vordergrund1;
  QAction* KurvenFarbig1;
  QAction* Legende1;
  QAction* Verfolgen1;       // "Kurve verfolgen" (T in the graph)
  QAction* Parameter1;       // "Parameter …"
  QAction* AnsichtZurueck1;  // Ctrl+0 in the graph
  QAction* BildKopieren1;    // Ctrl+C in the graph

  // Duration of the last redraw, for the speed check.
  qint64 LetzteZeichendauerMs() const { return zeichendauerMs_; }

public slots:
  // Redraw; vomProgramm shows this window again afterwards (a redraw from the menu or a key
  // leaves it hidden until the graph is clicked).
  void Schaubild1Click(bool vomProgramm = false);
  void ListeBearbeiten();
  void ListeAnzeigen();
  void Listeloeschen1Click();
  void Beenden1Click();
  void Dick1Click();
  void Millimeter1Click();
  // "Extras|Kurven farbig" and "Extras|Legende": kept in the options state file, then redrawn.
  void KurvenFarbig1Click();
  void Legende1Click();
  void SchaubildDrucken1Click(bool mitText);
  void BildschirmausschnittSpeichern();
  void VerkleinertSpeichern();
  void BildExportierenClick(bool halb);
  void TextEinfuegen1Click();
  void BeispielClick(int nummer);
  void Schrittweite1Click();
  void Hinweise1Click();
  void LetzterFehler1Click();
  // A redraw after a view change: no question, the windows stay as they are, the old picture
  // stays on screen until the new one is ready.
  void InteraktivZeichnen();
  // The white picture, as "Bild exportieren" draws it, onto the clipboard.
  void BildKopieren();
  // The module's help with the keys of the graph.
  void HilfeZeigen();
  void ParameterClick();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void BeimSchliessen() override;
  void showEvent(QShowEvent* ereignis) override;

private:
  void MenuesAnlegen();
  void GraphfensterAnschliessen();
  void KaestchenGeklickt(QCheckBox* box);
  void KaestchenFaerben();
  void TextAnhaengen(QPoint linksOben, const QString& text);
  void GraphKlick();
  void GraphSchliessen();

  TForm2sb* form2_;
  TForm3sb* form3_;
  Diskussionsanschluss diskussion_;
  SchaubildBedienung* bedienung_ = nullptr;
  TFormParameter* parameterfenster_ = nullptr;
  bool kaestchenStill_ = false;
  bool xMeldungGezeigt_ = false;
  qint64 zeichendauerMs_ = 0;
};
