#pragma once
// Start window "Start" (TFormStart): the hub with one button per module.
#include <QWidget>
#include <functional>
#include <map>

class QLabel;
class QPushButton;
class QTextEdit;

class TFormStart : public QWidget {
  Q_OBJECT
public:
  explicit TFormStart(QWidget* parent = nullptr);

  // A module button stays disabled until its module exists. Once enabled, a click sets
  // Modulkennung (for the modules that have a key), hides the start window and calls oeffnen.
  void ModulAktivieren(QPushButton* knopf, std::function<void()> oeffnen);
  // A module window has closed. The start window comes back, unparked (a module's "Fenster
  // immer im Vordergrund" left it small in a corner, on top), unless another module window is
  // still open: that one comes to the front instead, and the start window follows when it closes.
  void Zurueckkehren();

  QWidget* Panel1;
  QLabel* LUebersicht;
  QLabel* LInfo;
  QLabel* LHilfe;
  QPushButton* Button2;     // "Schliessen"
  QPushButton* Button3;     // "Rechnen"
  QPushButton* BSchaubild;
  QPushButton* BLSG;
  QPushButton* BCardano;    // "Gleichungen"
  QPushButton* BGeometrie;
  QPushButton* Button4;     // "Kettenbrüche"
  QPushButton* BAlgebra;
  QPushButton* B3D;
  QPushButton* Button5;     // "Rechenblatt"
  QTextEdit* Memo1;         // descriptions, plain text
  QTextEdit* RichEdit1;     // overview, about text and guide, rich text

signals:
  // The program ends with the start window.
  void Geschlossen();

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

private:
  QPushButton* Knopf(const QString& text, const char* name);
  QLabel* Beschriftung(const QString& text, const char* name);
  void TextZeigen(const QString& text);
  void RtfZeigen(const QString& html);
  void Button2Click();
  void ZurueckkehrenJetzt();

  std::map<QObject*, std::function<void()>> mausUeber_;
  std::map<QPushButton*, char> kennung_;
};
