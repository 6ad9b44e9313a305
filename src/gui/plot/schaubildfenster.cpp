// Graph window "Schaubild" (TForm2sb).
#include "plot/schaubildfenster.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "plot/qtleinwand.h"
#include "shell/modulkennung.h"

namespace {

// Paints the picture 1:1 in logical pixels; a high-DPI picture carries its own pixel ratio.
class Bildflaeche : public QWidget {
public:
  // Keeps a reference, not a copy: when the window replaces its picture, the next repaint shows
  // the new one. The referenced image must therefore outlive any painting.
  Bildflaeche(const QImage& bild, QWidget* eltern) : QWidget(eltern), bild_(bild) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // With WA_OpaquePaintEvent Qt does not clear the background, so the whole area is filled here.
    // This also covers the time before the first picture, when bild_ is null.
    p.fillRect(rect(), palette().window());
    if (!bild_.isNull()) p.drawImage(QPoint(0, 0), bild_);
  }

private:
  const QImage& bild_;
};

QRect Bildschirm() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
  return QRect(0, 0, 1024, 768);
}

}  // namespace

TForm2sb::TForm2sb(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form2sb"));
  setWindowTitle(QStringLiteral("Schaubild"));
  setFocusPolicy(Qt::StrongFocus);
  const QRect schirm = Bildschirm();
  // Gives Rahmen() a usable size even before the first Vorbereiten().
  rahmen_ = schirm.size();
  setGeometry(schirm);

  Image1 = new Bildflaeche(bild_, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(rect());
  Image1->installEventFilter(this);

  BFom2sb_x = new QPushButton(QStringLiteral("X"), this);
  BFom2sb_x->setObjectName(QStringLiteral("BFom2sb_x"));
  BFom2sb_x->setFixedSize(24, 24);
  // Clicking "X" must not take the keyboard focus away from the window, which handles Esc.
  BFom2sb_x->setFocusPolicy(Qt::NoFocus);
  connect(BFom2sb_x, &QPushButton::clicked, this, [this] {
    if (const Modul* m = AktivesModul(); m && m->schliessen) m->schliessen();
  });

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(300);
  Edit1->hide();
  // The position is read and the field hidden before the signal goes out, so a receiver may open
  // the field again at once without having it hidden afterwards.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] {
    const QPoint lo = Edit1->pos();
    const QString text = Edit1->text();
    Edit1->hide();
    emit TextEingegeben(lo, text);
  });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
}

// Canvas before painter, because the canvas refers to it, and both before the image they draw on.
// The destructor is defined here since unique_ptr needs the complete types, which the header only
// declares.
TForm2sb::~TForm2sb() {
  leinwand_.reset();
  maler_.reset();
}

void TForm2sb::ModulSetzen(char kennung, Modul modul) { module_[kennung] = std::move(modul); }

// Looked up anew at each event, so a change of the module identifier takes effect immediately.
// Null when the current module has registered nothing; callers test for that. The pointer leads
// into the map and is meant for immediate use.
const TForm2sb::Modul* TForm2sb::AktivesModul() const {
  const auto it = module_.find(Modulkennung());
  return it == module_.end() ? nullptr : &it->second;
}

// Reallocates only when size or pixel ratio changed. A frame of 1920 x 1080 at ratio 1.5 has 2880
// x 1080 logical and 4320 x 1620 real pixels. No painter may be active on bild_ here, as the image
// may be replaced.
void TForm2sb::BildGroesseSetzen() {
  const qreal dpr = devicePixelRatioF();
  const QSize logisch(3 * rahmen_.width() / 2, rahmen_.height());
  if (bild_.size() != logisch * dpr || bild_.devicePixelRatio() != dpr) {
    bild_ = QImage(logisch * dpr, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(dpr);
  }
}

Leinwand& TForm2sb::Vorbereiten(Farbe hintergrund) {
  // Ends a drawing that was not closed with Fertig(), before the image under its painter can be
  // exchanged.
  leinwand_.reset();
  maler_.reset();
  const QRect schirm = vorgabe_.isValid() ? vorgabe_ : Bildschirm();
  rahmen_ = schirm.size();
  const int breite = 3 * rahmen_.width() / 2;
  setGeometry(schirm.x(), schirm.y(), breite, rahmen_.height());
  Image1->setGeometry(0, 0, breite, rahmen_.height());
  BFom2sb_x->move(breite - BFom2sb_x->width(), 0);
  BFom2sb_x->raise();
  show();
  raise();
  // After show(), so that the pixel ratio is taken from the window at its new place.
  BildGroesseSetzen();
  maler_ = std::make_unique<QPainter>(&bild_);
  // The canvas gets logical sizes; the pixel ratio stored in the image makes the painter scale
  // them.
  leinwand_ = std::make_unique<QtLeinwand>(*maler_, breite, rahmen_.height());
  leinwand_->Fuellen(hintergrund);
  return *leinwand_;
}

// The reference handed out by Vorbereiten() is invalid from here on. update() just schedules the
// repaint, which then finds the image without an active painter.
void TForm2sb::Fertig() {
  leinwand_.reset();
  maler_.reset();
  Image1->update();
}

void TForm2sb::TextEingabeZeigen(QPoint punkt, const QString& text) {
  // Image1 starts at the window's origin, so a picture pixel is also a position for this child of
  // the window.
  Edit1->move(punkt);
  Edit1->setText(text);
  Edit1->show();
  Edit1->raise();
  Edit1->setFocus();
}

// Handles the mouse on Image1. A left press is first only recorded; the moves decide whether it
// becomes a drag, and the release triggers the module's click if it did not. Returning true
// consumes the event.
bool TForm2sb::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt != Image1) return QWidget::eventFilter(objekt, ereignis);
  switch (ereignis->type()) {
    case QEvent::MouseButtonPress: {
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      const QPoint pos = maus->position().toPoint();
      if (maus->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        gezogen_ = false;
        druckpunkt_ = pos;
        return true;
      }
      if (maus->button() == Qt::RightButton && maus->modifiers() == Qt::NoModifier) {
        const Modul* m = AktivesModul();
        if (m && m->rechtsKlick)
          m->rechtsKlick(pos);
        else if (!PopupMenu1->isEmpty())
          PopupMenu1->popup(maus->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::MouseMove: {
      // Moves that do not belong to a left press on the picture are passed on.
      if (!gedrueckt_) break;
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      // Positions are local: after the window followed the mouse, the pointer is back at the
      // press point, so the difference is always the movement since the last move.
      const QPoint weg = maus->position().toPoint() - druckpunkt_;
      // A trembling hand must not turn a click into a drag.
      if (!gezogen_ && weg.manhattanLength() >= 4) gezogen_ = true;
      // A shift of (2, 1) has length 3 and remains a click, (3, 1) has 4 and starts the drag. From
      // then on gezogen_ holds until the next press, even if the mouse returns to its start.
      if (gezogen_) move(pos() + weg);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      if (maus->button() != Qt::LeftButton || !gedrueckt_) break;
      gedrueckt_ = false;
      if (!gezogen_)
        if (const Modul* m = AktivesModul(); m && m->klick) m->klick();
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ereignis);
}

// Esc works in two stages: while Edit1 is open it discards the input, otherwise it goes to the
// active module.
void TForm2sb::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    if (Edit1->isVisible()) {
      Edit1->hide();
      return;
    }
    if (const Modul* m = AktivesModul(); m && m->esc) m->esc();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}
