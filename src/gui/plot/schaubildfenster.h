#pragma once
// Graph window "Schaubild" (TForm2sb): the frameless picture shared by the plot and the 3D drawing.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "plot/leinwand.h"

class QLabel;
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
    // Left button held and moved (past the click tolerance): the movement since the last call.
    std::function<void(QPoint weg)> ziehen;
    // Wheel: notches (positive away from the user, fractions from fine wheels) at the picture point.
    std::function<void(QPointF punkt, double stufen, Qt::KeyboardModifiers)> rad;
    // The mouse moved over the picture (no button held): the read-out's text, empty hides it.
    std::function<QString(QPoint punkt)> ablesen;
    // A key the window does not handle itself (all but Esc); true when used.
    std::function<bool(QKeyEvent*)> taste;
  };
  void ModulSetzen(char kennung, Modul modul);

  // The drawing part of SchaubildVorbereiten: the window fills the free area of its screen
  // (panning replaces the part beyond the right edge), "X" at the top right, shown; the
  // picture filled with the background colour. The canvas is valid until Fertig().
  // imHintergrund (interactive redraws): the window keeps its place and stacking and the old
  // picture stays on screen until Fertig() swaps the new one in.
  Leinwand& Vorbereiten(Farbe hintergrund, bool imHintergrund = false);
  // Ends drawing and shows the picture.
  void Fertig();
  bool Zeichnet() const { return static_cast<bool>(maler_); }

  // The area the picture is laid out on; by default the free area of the window's screen.
  void BildschirmVorgeben(const QRect& schirm) { vorgabe_ = schirm; }

  // A marker over the picture (not part of it): a small ring at the pixel with a text beside.
  struct Marke {
    QPointF punkt;
    QString text;
    QColor farbe = Qt::white;  // of the ring: the marked curve's
  };
  void MarkeSetzen(std::optional<Marke> marke);
  const std::optional<Marke>& AktuelleMarke() const { return marke_; }
  // The coordinate read-out in the lower left corner.
  QLabel* Ablesung = nullptr;

  // The screen frame the picture is laid out on (W x H of the renderer).
  QSize Rahmen() const { return rahmen_; }
  const QImage& Bild() const { return bild_; }

  // Shows Edit1 with its top-left corner at the picture pixel and gives it the focus.
  void TextEingabeZeigen(QPoint punkt, const QString& text);

  QWidget* Image1 = nullptr;
  QPushButton* BFom2sb_x = nullptr;
  QLineEdit* Edit1 = nullptr;
  // The pop-up of the modules that do not use the right button themselves.
  QMenu* PopupMenu1 = nullptr;

signals:
  // Enter in Edit1: its top-left pixel and text (Edit1 is hidden again).
  void TextEingegeben(QPoint links_oben, const QString& text);

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

private:
  const Modul* AktivesModul() const;
  void BildGroesseSetzen(QImage& bild);
  void AblesungZeigen(const QPoint& punkt);

  std::map<char, Modul> module_;
  QImage bild_, arbeit_;
  std::optional<Marke> marke_;
  QSize rahmen_;
  QRect vorgabe_;
  std::unique_ptr<QPainter> maler_;
  std::unique_ptr<QtLeinwand> leinwand_;
  bool gedrueckt_ = false, gezogen_ = false;
  QPoint druckpunkt_, letzterPunkt_;
  bool hintergrund_ = false;
};
