#pragma once
// Parameter window "Parameter" (TFormParameter): a slider and a value field for each parameter
// of one curve line; moving a slider rewrites the line's parameter text and redraws at once.
#include <QWidget>
#include <string>
#include <vector>

class QComboBox;
class QEvent;
class QKeyEvent;
class QGridLayout;
class QLineEdit;
class QSlider;
class TForm1sb;

class TFormParameter : public QWidget {
  Q_OBJECT
public:
  explicit TFormParameter(TForm1sb& eingabe, QWidget* parent = nullptr);

  // Reads the lines with parameters afresh and shows the sliders of the chosen one.
  void Aktualisieren();

  struct Regler {
    std::string name;
    QSlider* slider;
    QLineEdit* wert;
    QLineEdit* von;
    QLineEdit* bis;
    QLineEdit* schritt;
  };
  QComboBox* CBZeile;  // the lines with parameters ("Eingabe" for the input term)
  const std::vector<Regler>& Regler_() const { return regler_; }

protected:
  bool event(QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

private:
  struct Zeilenwahl {
    int listenIndex;  // -1: the input term
    std::string zeile;
  };
  void ReglerAufbauen();
  void ReglerBewegt(size_t i);
  void WertGetippt(size_t i);
  void BereichGeaendert(size_t i);
  void WertSetzen(size_t i, const std::string& text);

  TForm1sb& eingabe_;
  QGridLayout* raster_;
  QWidget* flaeche_;
  std::vector<Zeilenwahl> zeilen_;
  std::vector<Regler> regler_;
  bool still_ = false;
};
