// The graph window in plot mode under the mouse and the keys.
#include "plot/schaubildbedienung.h"

#include <QKeyEvent>
#include <QTimer>
#include <cmath>

#include "engine/oberflaeche.h"
#include "plot/diskussionsmarken.h"
#include "plot/eingabefenster.h"
#include "plot/massstab.h"
#include "plot/qtleinwand.h"
#include "plot/sichtaenderung.h"
#include "shell/qtext.h"

namespace {

// Turns wheel, drag and keys in the graph window into changes of the view, and keeps the trace
// marker on its curve. A change copies the current input from the input window, alters the copy
// and writes it back through SichtAendern, which remembers the first view and plans a redraw. The
// zero-interval timer then draws once for all the changes that came in meanwhile. After the
// drawing, Neugezeichnet recomputes the marker, since its pixel depends on the scale. Marker
// changes end in MarkeZeigen, which hands ring, text and colour to the window.
constexpr double Zoomschritt = 1.1;

}  // namespace

SchaubildBedienung::SchaubildBedienung(TForm1sb& eingabe, TForm2sb& graph)
    : QObject(&eingabe), eingabe_(eingabe), graph_(graph), zeitgeber_(new QTimer(this)) {
  // With interval 0 the timer fires when control is back in the event loop, so several changes
  // made in one handler lead to one redraw.
  zeitgeber_->setSingleShot(true);
  zeitgeber_->setInterval(0);
  connect(zeitgeber_, &QTimer::timeout, this, [this] { AusstehendesZeichnen(); });
}

void SchaubildBedienung::Anschliessen(TForm2sb::Modul& modul) {
  modul.ziehen = [this](QPoint weg) { Abgesichert([&] { Ziehen(weg); }); };
  modul.rad = [this](QPointF p, double stufen, Qt::KeyboardModifiers t) {
    Abgesichert([&] { Zoomen(p, stufen, t); });
  };
  // The marker is moved before the text is read. If the guarded part does not get that far, the
  // text stays empty and the window hides the read-out.
  modul.ablesen = [this](QPoint p) {
    QString text;
    Abgesichert([&] {
      if (verfolgen_) VerfolgenBei(p);
      text = Ablesen(p);
    });
    return text;
  };
  modul.taste = [this](QKeyEvent* t) {
    bool genutzt = false;
    Abgesichert([&] { genutzt = Taste(t); });
    return genutzt;
  };
}

void SchaubildBedienung::SichtAendern(const SchaubildEingabe& neu) {
  // Must run before SichtSetzen, while the fields still hold the old view. Later changes leave the
  // stored view alone, so a reset undoes a whole series of zooms and pans.
  if (!ausgang_) ausgang_ = eingabe_.Eingabe();
  eingabe_.SichtSetzen(neu);
  NeuzeichnenPlanen();
}

void SchaubildBedienung::Zoomen(QPointF punkt, double stufen, Qt::KeyboardModifiers tasten) {
  if (stufen == 0) return;
  // One notch gives 1.1, two give 1.21, and -1 gives about 0.909, so zooming in and back out by
  // the same notches cancels.
  const Real f = std::pow(static_cast<Real>(Zoomschritt), static_cast<Real>(stufen));
  const Real fx = tasten & Qt::ControlModifier ? 1 : f;
  const Real fy = tasten & Qt::ShiftModifier ? 1 : f;
  // Ctrl and Shift together hold both axes, so there is nothing to redraw.
  if (fx == 1 && fy == 1) return;
  SchaubildEingabe e = eingabe_.Eingabe();
  const QSize r = graph_.Rahmen();
  UmPunktZoomen(e, r.width(), r.height(), punkt.x(), punkt.y(), fx, fy);
  SichtAendern(e);
}

void SchaubildBedienung::Ziehen(QPoint weg) {
  SchaubildEingabe e = eingabe_.Eingabe();
  const QSize r = graph_.Rahmen();
  Verschieben(e, r.width(), r.height(), weg.x(), weg.y());
  SichtAendern(e);
}

void SchaubildBedienung::AnsichtZuruecksetzen() {
  if (!ausgang_) return;
  // Copied first because reset() destroys the stored view. With ausgang_ empty, the next zoom or
  // pan records a new starting view.
  const SchaubildEingabe a = *ausgang_;
  ausgang_.reset();
  eingabe_.SichtSetzen(a);
  NeuzeichnenPlanen();
}

void SchaubildBedienung::NeuzeichnenPlanen() {
  // wartet_ holds the request and the timer only its moment; a request during a drawing is
  // therefore kept.
  wartet_ = true;
  // A redraw in progress lets window events run; the waiting one starts when it has finished.
  if (!zeitgeber_->isActive()) zeitgeber_->start();
}

void SchaubildBedienung::AusstehendesZeichnen() {
  if (!wartet_) return;
  // The canvas is still in use, so try again on the next pass of the event loop.
  if (graph_.Zeichnet()) {
    zeitgeber_->start();
    return;
  }
  // Cleared before drawing, so that a change arriving while the picture is drawn can set it again
  // and gets its own redraw.
  wartet_ = false;
  ++neuzeichnungen_;
  Abgesichert([this] { eingabe_.InteraktivZeichnen(); });
  Neugezeichnet();
}

void SchaubildBedienung::Neugezeichnet() {
  if (!punkt_) return;
  // The marker stays on its curve at its x; the view, the curve or its colour changed.
  const QSize r = graph_.Rahmen();
  const SchaubildEingabe e = eingabe_.Eingabe();
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  // The kept x goes through the new scale to centimetres and then to a pixel. If the curve has no
  // point there, punkt_ becomes empty and MarkeZeigen removes the marker.
  punkt_ = AufKurve(e, r.width(), r.height(), punkt_->kurve, PixelX(Bildrahmen(r.width(), r.height()), m.XCm(punkt_->x)));
  MarkeZeigen();
}

std::vector<Real> SchaubildBedienung::Rastpunkte() const {
  std::vector<Real> x;
  const SchaubildEingabe e = eingabe_.Eingabe();
  // Marks that do not belong to the current input give no snap points; tracing then works without
  // them.
  if (!MarkenGelten(e, eingabe_.Einstellungen)) return x;
  for (const Diskussionsmarke& m : eingabe_.Einstellungen.Marken)
    if (m.name.empty() || m.name[0] != 'W') x.push_back(m.x);
  return x;
}

void SchaubildBedienung::VerfolgenSetzen(bool an) {
  // Stops repeated calls, so the signal is sent only on a real change.
  if (verfolgen_ == an) return;
  verfolgen_ = an;
  if (!an) punkt_.reset();
  MarkeZeigen();
  emit VerfolgenGeaendert(an);
}

void SchaubildBedienung::VerfolgenBei(QPointF punkt) {
  const QSize r = graph_.Rahmen();
  punkt_ = KurveVerfolgen(eingabe_.Eingabe(), r.width(), r.height(), punkt.x(), punkt.y(), Rastpunkte());
  MarkeZeigen();
}

void SchaubildBedienung::VerfolgenSchritt(int pixel) {
  if (!punkt_) {
    // Without a marker the first step only places one, starting from the middle of the frame; the
    // step width is not used.
    VerfolgenBei(QPointF(graph_.Rahmen().width() / 2.0, graph_.Rahmen().height() / 2.0));
    return;
  }
  const QSize r = graph_.Rahmen();
  const auto neu = AufKurve(eingabe_.Eingabe(), r.width(), r.height(), punkt_->kurve,
                            std::round(static_cast<double>(punkt_->px)) + pixel);
  // Outside the curve's interval or at an undefined point the marker waits where it is.
  if (neu) punkt_ = neu;
  MarkeZeigen();
}

void SchaubildBedienung::MarkeZeigen() {
  if (!verfolgen_ || !punkt_) {
    graph_.MarkeSetzen(std::nullopt);
    return;
  }
  const QSize r = graph_.Rahmen();
  const SchaubildEingabe e = eingabe_.Eingabe();
  const Zeichenziel schirm = ZielBildschirm(r.width(), r.height(), eingabe_.Einstellungen);
  graph_.MarkeSetzen(TForm2sb::Marke{QPointF(static_cast<double>(punkt_->px), static_cast<double>(punkt_->py)),
                                     ZuQString(VerfolgungsText(e, r.width(), r.height(), *punkt_)),
                                     ZuQColor(VerfolgungsFarbe(e, schirm, eingabe_.Einstellungen, *punkt_))});
}

QString SchaubildBedienung::Ablesen(QPoint punkt) const {
  const SchaubildEingabe e = eingabe_.Eingabe();
  const QSize r = graph_.Rahmen();
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  return ZuQString(KoordinatenText(m, r.width(), r.height(), punkt.x(), punkt.y()));
}

bool SchaubildBedienung::Taste(QKeyEvent* taste) {
  // The keypad flag is removed so that keys of the number block match too. The comparisons with
  // mod are exact: Ctrl+Shift+C is not Ctrl+C.
  const Qt::KeyboardModifiers mod = taste->modifiers() & ~Qt::KeypadModifier;
  const bool strg = mod == Qt::ControlModifier;
  const int k = taste->key();
  const QSize r = graph_.Rahmen();
  const QPointF mitte(r.width() / 2.0, r.height() / 2.0);
  if (strg && k == Qt::Key_C) {
    // Draws a waiting change first, so that the copy shows the view the fields already describe.
    AusstehendesZeichnen();
    eingabe_.BildKopieren();
  } else if (strg && k == Qt::Key_P) {
    eingabe_.SchaubildDrucken1Click(false);
  } else if (strg && k == Qt::Key_S) {
    eingabe_.BildExportierenClick(false);
  } else if ((strg && k == Qt::Key_0) || (mod == Qt::NoModifier && k == Qt::Key_Home)) {
    AnsichtZuruecksetzen();
  } else if (k == Qt::Key_Plus && !(mod & Qt::ControlModifier)) {
    // Shift is allowed because many keyboards need it for the plus sign. The empty modifiers keep
    // it from limiting the zoom to x.
    Zoomen(mitte, 1, {});
  } else if (k == Qt::Key_Minus && !(mod & Qt::ControlModifier)) {
    Zoomen(mitte, -1, {});
  } else if (mod == Qt::NoModifier && k == Qt::Key_T) {
    VerfolgenSetzen(!verfolgen_);
  } else if (mod == Qt::NoModifier && k == Qt::Key_F1) {
    eingabe_.HilfeZeigen();
  } else if (mod == Qt::NoModifier && (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down)) {
    // While tracing, left and right move the marker; up and down still pan.
    if (verfolgen_ && (k == Qt::Key_Left || k == Qt::Key_Right)) {
      VerfolgenSchritt(k == Qt::Key_Left ? -1 : 1);
      return true;
    }
    // One centimetre of the frame: the view moves that way, the picture the other.
    const double qx = static_cast<double>(1 / (XCmAusPixel(r.width(), r.height(), 1) - XCmAusPixel(r.width(), r.height(), 0)));
    // Pixels per centimetre, as the inverse of one pixel's height: 0.025 cm per pixel gives 40.
    // Pixel rows count downwards, hence row 0 minus row 1.
    const double qy = static_cast<double>(1 / (YCmAusPixel(r.width(), r.height(), 0) - YCmAusPixel(r.width(), r.height(), 1)));
    SchaubildEingabe e = eingabe_.Eingabe();
    const QPointF weg = k == Qt::Key_Left ? QPointF(qx, 0) : k == Qt::Key_Right ? QPointF(-qx, 0)
                        : k == Qt::Key_Up ? QPointF(0, qy) : QPointF(0, -qy);
    Verschieben(e, r.width(), r.height(), weg.x(), weg.y());
    SichtAendern(e);
  } else {
    return false;
  }
  return true;
}
