#pragma once
// The screenshot markers "Links oben" (TForm_ba2) and "rechts unten" (TForm_ba3).
#include <QPoint>
#include <QWidget>

// Small, always on top, without border icons; dragged by its client area, so it can be
// placed even where no window manager draws a title bar.
class Markierungsfenster : public QWidget {
  Q_OBJECT
public:
  enum class Ecke { LinksOben, RechtsUnten };
  Markierungsfenster(const QString& titel, Ecke ecke, int groessteHoehe, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
  Ecke ecke_;
  bool ziehen_ = false;
  QPoint griff_;  // mouse position relative to the window's top-left corner
};

class TForm_ba2 : public Markierungsfenster {
  Q_OBJECT
public:
  explicit TForm_ba2(QWidget* parent = nullptr);
};

class TForm_ba3 : public Markierungsfenster {
  Q_OBJECT
public:
  explicit TForm_ba3(QWidget* parent = nullptr);
};
