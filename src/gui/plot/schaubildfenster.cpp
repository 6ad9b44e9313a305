// Graph window "Schaubild" (TForm2sb).
#include "plot/schaubildfenster.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QWheelEvent>

#include "plot/qtleinwand.h"
#include "shell/bildschirmplatz.h"
#include "shell/modulkennung.h"
#include "shell/steuerelemente.h"

namespace {

// Paints the picture 1:1 in logical pixels; a high-DPI picture carries its own pixel ratio.
class Bildflaeche : public QWidget {
public:
  // Holds references to the window's picture and marker, so a swapped picture or a new marker
  // shows at the next paint without being handed over.
  Bildflaeche(const QImage& bild, const std::optional<TForm2sb::Marke>& marke, QWidget* eltern)
      : QWidget(eltern), bild_(bild), marke_(marke) {
    // Qt does not clear the background under this attribute, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and the read-out would not
    // follow the mouse.
    setMouseTracking(true);
  }

protected:
  void paintEvent(QPaintEvent* ereignis) override {
    QPainter p(this);
    const QRect r = ereignis->rect();
    if (!bild_.isNull()) {
      // Size in logical pixels: an image 2400 pixels wide with ratio 1.5 covers 1600. Only what
      // lies outside it is filled with the window colour.
      const QRect bild(QPoint(0, 0), bild_.deviceIndependentSize().toSize());
      const QRegion rest = QRegion(r).subtracted(bild);
      for (const QRect& stueck : rest) p.fillRect(stueck, palette().window());
      p.drawImage(QPoint(0, 0), bild_);
    } else {
      p.fillRect(r, palette().window());
    }
    if (marke_) MarkeMalen(p, *marke_);
  }

private:
  void MarkeMalen(QPainter& p, const TForm2sb::Marke& m) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(m.farbe, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(m.punkt, 6, 6);
    QFont f = font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    QRect kasten = fm.boundingRect(QRect(0, 0, 2000, 200), Qt::AlignLeft | Qt::AlignTop, m.text).adjusted(-4, -2, 4, 2);
    // Beside the ring, turned inwards near the right and top edges.
    QPoint lage = m.punkt.toPoint() + QPoint(12, -12 - kasten.height());
    // With the ring at x 1590, a width of 1600 and a box of 120, 1602 + 120 is too far right, so
    // the box starts at 1458, left of the ring.
    if (lage.x() + kasten.width() > width()) lage.setX(m.punkt.toPoint().x() - 12 - kasten.width());
    if (lage.y() < 0) lage.setY(m.punkt.toPoint().y() + 12);
    kasten.moveTopLeft(lage);
    p.fillRect(kasten, QColor(255, 255, 224));
    p.setPen(Qt::black);
    p.drawText(kasten.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, m.text);
  }

  const QImage& bild_;
  const std::optional<TForm2sb::Marke>& marke_;
};

}  // namespace

TForm2sb::TForm2sb(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form2sb"));
  setWindowTitle(QStringLiteral("Schaubild"));
  setFocusPolicy(Qt::StrongFocus);
  const QRect schirm = FreierBereich(this);
  rahmen_ = schirm.size();
  setGeometry(schirm);

  Image1 = new Bildflaeche(bild_, marke_, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(rect());
  // The window handles the picture's mouse events in eventFilter.
  Image1->installEventFilter(this);

  Ablesung = new QLabel(this);
  Ablesung->setObjectName(QStringLiteral("Ablesung"));
  Ablesung->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 224, 220); color: black; "
                                         "padding: 2px 6px; border: 1px solid gray; }"));
  // Lets the mouse reach the picture beneath the label.
  Ablesung->setAttribute(Qt::WA_TransparentForMouseEvents);
  Ablesung->hide();

  BFom2sb_x = Knopf(this, QStringLiteral("X"), "BFom2sb_x");
  BFom2sb_x->setFixedSize(24, 24);
  // Keeps the keyboard focus away from the button, so keys still arrive in keyPressEvent.
  BFom2sb_x->setFocusPolicy(Qt::NoFocus);
  connect(BFom2sb_x, &QPushButton::clicked, this, [this] {
    if (const Modul* m = AktivesModul(); m && m->schliessen) m->schliessen();
  });

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMinimumWidth(300);
  Edit1->hide();
  connect(Edit1, &QLineEdit::returnPressed, this, [this] {
    const QPoint lo = Edit1->pos();
    const QString text = Edit1->text();
    // Hidden before the signal is sent, so a receiver can open the field again. Position and text
    // were read beforehand.
    Edit1->hide();
    emit TextEingegeben(lo, text);
  });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
}

TForm2sb::~TForm2sb() {
  // The canvas draws through the painter and the painter on an image, so they are taken down in
  // that order.
  leinwand_.reset();
  maler_.reset();
}

void TForm2sb::ModulSetzen(char kennung, Modul modul) { module_[kennung] = std::move(modul); }

// Looked up anew for each event, because the active module can change. Null when no hooks are
// registered for it, which callers have to check.
const TForm2sb::Modul* TForm2sb::AktivesModul() const {
  const auto it = module_.find(Modulkennung());
  return it == module_.end() ? nullptr : &it->second;
}

void TForm2sb::BildGroesseSetzen(QImage& bild) {
  const qreal dpr = devicePixelRatioF();
  // An image that still fits is reused. At ratio 1.5 a frame of 1600 x 900 needs 2400 x 1350
  // pixels. A new image has undefined contents until Vorbereiten fills it.
  if (bild.size() != rahmen_ * dpr || bild.devicePixelRatio() != dpr) {
    bild = QImage(rahmen_ * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
  }
}

Leinwand& TForm2sb::Vorbereiten(Farbe hintergrund, bool imHintergrund) {
  // An earlier painter must be gone before BildGroesseSetzen can replace the image it works on.
  leinwand_.reset();
  maler_.reset();
  // Interactive redraws keep the place: the user may have the window where it is on purpose.
  if (!imHintergrund || !isVisible()) {
    // A valid area given through BildschirmVorgeben takes precedence over the free area of the
    // screen.
    const QRect bereich = vorgabe_.isValid() ? vorgabe_ : FreierBereich(this);
    rahmen_ = bereich.size();
    setGeometry(bereich);
    show();
    raise();
    // A hidden window has no old picture to keep in view, so this drawing goes straight into
    // bild_.
    imHintergrund = false;
  }
  QImage& ziel = imHintergrund ? arbeit_ : bild_;
  BildGroesseSetzen(ziel);
  hintergrund_ = imHintergrund;
  maler_ = std::make_unique<QPainter>(&ziel);
  leinwand_ = std::make_unique<QtLeinwand>(*maler_, rahmen_.width(), rahmen_.height());
  leinwand_->Fuellen(hintergrund);
  return *leinwand_;
}

void TForm2sb::Fertig() {
  leinwand_.reset();
  maler_.reset();
  // The painter has ended, so the images can change places. The old picture becomes the work
  // buffer of the next background drawing.
  if (hintergrund_) bild_.swap(arbeit_);
  hintergrund_ = false;
  Image1->update();
}

void TForm2sb::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  // The constructor sets the geometry before the children exist, so a resize may arrive while
  // these pointers are still null.
  if (!Image1 || !BFom2sb_x || !Ablesung) return;
  Image1->setGeometry(rect());
  BFom2sb_x->move(width() - BFom2sb_x->width(), 0);
  BFom2sb_x->raise();
  Ablesung->move(4, height() - Ablesung->height() - 4);
}

void TForm2sb::MarkeSetzen(std::optional<Marke> marke) {
  marke_ = std::move(marke);
  Image1->update();
}

void TForm2sb::AblesungZeigen(const QPoint& punkt) {
  const Modul* m = AktivesModul();
  const QString text = m && m->ablesen ? m->ablesen(punkt) : QString();
  if (text.isEmpty()) {
    Ablesung->hide();
    return;
  }
  Ablesung->setText(text);
  // The label needs its new height first, since the position is measured from the bottom edge.
  Ablesung->adjustSize();
  Ablesung->move(4, height() - Ablesung->height() - 4);
  Ablesung->show();
  Ablesung->raise();
}

void TForm2sb::TextEingabeZeigen(QPoint punkt, const QString& text) {
  Edit1->move(punkt);
  Edit1->setText(text);
  Edit1->show();
  Edit1->raise();
  Edit1->setFocus();
}

bool TForm2sb::eventFilter(QObject* objekt, QEvent* ereignis) {
  // For the picture, returning true ends the handling of an event; the other cases go on to the
  // base class.
  if (objekt != Image1) return QWidget::eventFilter(objekt, ereignis);
  switch (ereignis->type()) {
    case QEvent::MouseButtonPress: {
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      const QPoint pos = maus->position().toPoint();
      if (maus->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        gezogen_ = false;
        druckpunkt_ = letzterPunkt_ = pos;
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
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      const QPoint pos = maus->position().toPoint();
      // The release may have gone elsewhere, so the reported buttons decide whether this is still
      // a drag.
      if (!gedrueckt_ || !(maus->buttons() & Qt::LeftButton)) {
        gedrueckt_ = false;
        AblesungZeigen(pos);
        return true;
      }
      // A trembling hand must not turn a click into a drag.
      if (!gezogen_ && (pos - druckpunkt_).manhattanLength() >= 4) gezogen_ = true;
      if (gezogen_) {
        // Moves within the tolerance leave letzterPunkt_ alone, so the first call makes up for
        // them: from (100,100) past (102,101) to (103,101), weg is (3,1).
        const QPoint weg = pos - letzterPunkt_;
        letzterPunkt_ = pos;
        const Modul* m = AktivesModul();
        if (m && m->ziehen && !weg.isNull()) m->ziehen(weg);
      }
      AblesungZeigen(pos);
      return true;
    }
    case QEvent::Wheel: {
      auto* rad = static_cast<QWheelEvent*>(ereignis);
      // Some systems turn Shift+wheel into a horizontal wheel.
      const QPoint winkel = rad->angleDelta();
      const int delta = winkel.y() != 0 ? winkel.y() : winkel.x();
      const Modul* m = AktivesModul();
      // A wheel notch is 120 units: 60 gives 0.5 and -240 gives -2.
      if (m && m->rad && delta != 0) m->rad(rad->position(), delta / 120.0, rad->modifiers());
      AblesungZeigen(rad->position().toPoint());
      return true;
    }
    case QEvent::Leave:
      Ablesung->hide();
      break;
    case QEvent::MouseButtonRelease: {
      auto* maus = static_cast<QMouseEvent*>(ereignis);
      if (maus->button() != Qt::LeftButton || !gedrueckt_) break;
      gedrueckt_ = false;
      // A drag does not count as a click when the button comes up.
      if (!gezogen_)
        if (const Modul* m = AktivesModul(); m && m->klick) m->klick();
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ereignis);
}

void TForm2sb::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    // Esc first closes an open text field; only the next one reaches the module.
    if (Edit1->isVisible()) {
      Edit1->hide();
      return;
    }
    if (const Modul* m = AktivesModul(); m && m->esc) m->esc();
    return;
  }
  // Keys the module does not use go on to the usual Qt handling.
  if (const Modul* m = AktivesModul(); m && m->taste && m->taste(ereignis)) return;
  QWidget::keyPressEvent(ereignis);
}
