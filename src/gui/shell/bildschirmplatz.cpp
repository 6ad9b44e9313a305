// Placement of top-level windows inside the free area of their screen, frame included.
#include "shell/bildschirmplatz.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "shell/anwendungsfilter.h"

namespace {

QMargins Rahmen(const QWidget* w) {
  const QRect f = w->frameGeometry(), g = w->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

bool Bekannt(const QMargins& m) { return !m.isNull(); }

// Before its first mapping a window has no frame yet; another decorated window of the same
// window manager gives the best guess, so the window rarely jumps once the real frame is known.
QMargins GeschaetzterRahmen(const QWidget* w) {
  const QMargins eigen = Rahmen(w);
  if (Bekannt(eigen) || w->windowFlags().testFlag(Qt::FramelessWindowHint)) return eigen;
  for (const QWidget* andere : QApplication::topLevelWidgets()) {
    if (andere == w || !andere->isVisible() || andere->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
    const QMargins m = Rahmen(andere);
    if (Bekannt(m)) return m;
  }
  return {};
}

// The outer rectangle with the given frame inside the area: the size shrinks to the area,
// but not below the window's minimum; then the top left corner wins, so the title bar stays
// reachable.
QRect Einpassen(const QWidget* w, const QRect& aussen, const QRect& bereich, const QMargins& rand) {
  const QSize innen = QSize(std::min(aussen.width(), bereich.width()) - rand.left() - rand.right(),
                            std::min(aussen.height(), bereich.height()) - rand.top() - rand.bottom())
                          .expandedTo(w->minimumSize())
                          .boundedTo(w->maximumSize())
                          .expandedTo(QSize(1, 1));
  const QRect r = InBereichVerschoben(QRect(aussen.topLeft(), innen.grownBy(rand)), bereich);
  return {r.topLeft() + QPoint(rand.left(), rand.top()), innen};
}

// Applies the wanted outer rectangle again when the frame the window manager reports differs
// from the one it was computed with. Nothing else is undone: the program and the user may
// move and resize the window freely.
class Rahmenwaechter : public QObject {
public:
  explicit Rahmenwaechter(QWidget* w) : QObject(w), fenster_(w) {
    setObjectName(QStringLiteral("Rahmenwaechter"));
    w->installEventFilter(this);
    nachfrage_.setInterval(50);
    connect(&nachfrage_, &QTimer::timeout, this, [this] {
      if (++versuche_ >= 40) nachfrage_.stop();
      Pruefen();
    });
  }

  void Setzen(Rahmenziel ziel) {
    ziel_ = std::move(ziel);
    Anwenden(GeschaetzterRahmen(fenster_));
    if (fenster_->isVisible()) Nachfragen();
  }

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (objekt == fenster_) {
      switch (ereignis->type()) {
        case QEvent::Show:
          Nachfragen();
          [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
          Pruefen();
          break;
        default:
          break;
      }
    }
    return QObject::eventFilter(objekt, ereignis);
  }

private:
  bool Frei() const {
    return !(fenster_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
  }

  QRect Soll(const QMargins& rand) const {
    const QRect bereich = FreierBereich(fenster_);
    return Einpassen(fenster_, ziel_(rand, bereich), bereich, rand);
  }

  void Anwenden(const QMargins& rand) {
    rand_ = rand;
    if (!Frei()) return;
    anwenden_ = true;
    fenster_->setGeometry(Soll(rand));
    anwenden_ = false;
  }

  void Pruefen() {
    if (anwenden_ || !fenster_->isVisible()) return;
    const QMargins m = Rahmen(fenster_);
    if (!Bekannt(m)) return;
    nachfrage_.stop();
    if (m != rand_) Anwenden(m);
  }

  // The frame arrives with the window manager's reply, not always with a move or resize event.
  void Nachfragen() {
    versuche_ = 0;
    nachfrage_.start();
  }

  QWidget* fenster_;
  Rahmenziel ziel_;
  QMargins rand_;
  QTimer nachfrage_;
  int versuche_ = 0;
  bool anwenden_ = false;
};

}  // namespace

QRect InBereichVerschoben(const QRect& r, const QRect& bereich) {
  const int x = std::max(bereich.left(), std::min(r.left(), bereich.left() + bereich.width() - r.width()));
  const int y = std::max(bereich.top(), std::min(r.top(), bereich.top() + bereich.height() - r.height()));
  return {QPoint(x, y), r.size()};
}

QRect FreierBereich(const QWidget* fenster) {
  QScreen* s = fenster ? fenster->screen() : nullptr;
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void RahmenSetzen(QWidget* fenster, Rahmenziel ziel) {
  QWidget* w = fenster->window();
  // One guard per window; it has no meta object of its own, so it is found by name.
  auto* waechter = static_cast<Rahmenwaechter*>(
      w->findChild<QObject*>(QStringLiteral("Rahmenwaechter"), Qt::FindDirectChildrenOnly));
  if (!waechter) waechter = new Rahmenwaechter(w);
  waechter->Setzen(std::move(ziel));
}

void RahmenSetzen(QWidget* fenster, const QRect& aussen) {
  RahmenSetzen(fenster, [aussen](const QMargins&, const QRect&) { return aussen; });
}

void UntenRechtsSetzen(QWidget* fenster, QSize innen) {
  RahmenSetzen(fenster, [innen](const QMargins& rand, const QRect& bereich) {
    QRect r(QPoint(), innen.grownBy(rand));
    r.moveBottomRight(bereich.bottomRight());
    return r;
  });
}

void MittigSetzen(QWidget* fenster, QSize innen) {
  RahmenSetzen(fenster, [innen](const QMargins& rand, const QRect& bereich) {
    QRect r(QPoint(), innen.grownBy(rand));
    r.moveCenter(bereich.center());
    return r;
  });
}

void StartfensterParken(QWidget* start, const QWidget* modul) {
  QWidget* w = start->window();
  // Placed by its own screen's free area: hop to the module's screen first.
  if (modul && w->screen() != modul->screen()) w->move(FreierBereich(modul).topLeft());
  // A key in the start window maximises it; parked, it must not cover the module.
  const Qt::WindowStates gross = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
  const QSize innen = (w->windowState() & gross) && w->normalGeometry().isValid() ? w->normalGeometry().size() : w->size();
  w->setWindowState(w->windowState() & ~gross);
  // Changing the flag hides the window: placed while hidden, shown where it belongs.
  w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  UntenRechtsSetzen(w, innen);
  w->show();
}

bool GerahmtesFenster(const QWidget* w) {
  if (!w || !w->isWindow() || !w->isVisible() || w->windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

void VerschiebenNach(QWidget* fenster, QPoint ecke) {
  QWidget* w = fenster->window();
  const QSize innen = w->size();
  RahmenSetzen(w, [ecke, innen](const QMargins& rand, const QRect&) { return QRect(ecke, innen.grownBy(rand)); });
}

namespace {

bool Draussen(const QWidget* w) {
  if (!GerahmtesFenster(w)) return false;
  if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return false;
  return !FreierBereich(w).contains(w->frameGeometry());
}

class Platzregel : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::Show && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow()) {
      // After the show, when the window's own placement has taken effect, and again as a window
      // manager's frame arrives (it may push the title bar above the edge) or a computation
      // right after the show has grown the window.
      for (const int ms : {0, 100, 300, 700, 1500})
        QTimer::singleShot(ms, objekt, [w = static_cast<QWidget*>(objekt)] {
          if (Draussen(w)) VerschiebenNach(w, w->frameGeometry().topLeft());
        });
    }
    return false;
  }
};

}  // namespace

void PlatzregelEinrichten() { AnwendungsfilterEinrichten<Platzregel>(); }

void GroesseSetzen(QWidget* fenster, QSize innen) {
  QWidget* w = fenster->window();
  // The frame's corner stays where it is now, whatever frame the window manager reports later.
  const QPoint ecke = w->frameGeometry().topLeft();
  RahmenSetzen(w, [ecke, innen](const QMargins& rand, const QRect&) { return QRect(ecke, innen.grownBy(rand)); });
}
