#pragma once
// Graph window "Schaubild" (TForm2sb): the frameless picture shared by the plot and the 3D drawing.
#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "plot/leinwand.h"

class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QtLeinwand;

class TForm2sb : public QWidget {
  Q_OBJECT
public:
  explicit TForm2sb(QWidget* parent = nullptr);
  ~TForm2sb() override;

  // What the mouse and the keys do depends on the module that drew last (Modulkennung).
  // An empty hook does nothing; without rechtsKlick the right button opens PopupMenu1.
  struct Modul {
    std::function<void()> klick;             // a click without drag on the picture
    std::function<void()> esc;
    std::function<void()> schliessen;        // the "X" button
    std::function<void(QPoint)> rechtsKlick; // right button without modifier, picture pixel
  };
  void ModulSetzen(char kennung, Modul modul);

  // The drawing part of SchaubildVorbereiten: 3/2 of the screen wide, full height, top-left
  // corner, "X" at the top right, shown; the picture filled with the background colour.
  // The canvas is valid until Fertig().
  Leinwand& Vorbereiten(Farbe hintergrund);
  // Ends drawing and shows the picture.
  void Fertig();

  // The screen the picture is laid out on; by default the primary screen's (tests pick one).
  void BildschirmVorgeben(const QRect& schirm) { vorgabe_ = schirm; }

  // The screen frame the picture is laid out on (W x H of the renderer).
  QSize Rahmen() const { return rahmen_; }
  const QImage& Bild() const { return bild_; }

  // Shows Edit1 with its top-left corner at the picture pixel and gives it the focus.
  void TextEingabeZeigen(QPoint punkt, const QString& text);

  QWidget* Image1;
  QPushButton* BFom2sb_x;
  QLineEdit* Edit1;
  // The pop-up of the modules that do not use the right button themselves.
  QMenu* PopupMenu1;

signals:
  // Enter in Edit1: its top-left pixel and text (Edit1 is hidden again).
  void TextEingegeben(QPoint links_oben, const QString& text);

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

private:
  const Modul* AktivesModul() const;
  void BildGroesseSetzen();

  std::map<char, Modul> module_;
  QImage bild_;
  QSize rahmen_;
  QRect vorgabe_;
  std::unique_ptr<QPainter> maler_;
  std::unique_ptr<QtLeinwand> leinwand_;
  bool gedrueckt_ = false, gezogen_ = false;
  QPoint druckpunkt_;
};
