// Start window "Start" (TFormStart).
#include "shell/startfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/bildschirmplatz.h"
#include "shell/modulkennung.h"
#include "shell/starttexte.h"
#include "shell/schrift.h"
#include "shell/steuerelemente.h"

namespace {

// Builds the hub window, shows a description for the control under the mouse and opens modules.
// The constructor creates the controls, fills the lookup tables mausUeber_ and kennung_ and
// installs the window as event filter on its children. Module buttons start disabled until
// ModulAktivieren connects them to an opening function; a click then hides the hub. When a module
// closes, Zurueckkehren defers the decision whether another open window or the hub comes to the
// front.
const QColor Hellcyan(0xE0, 0xFF, 0xFF);


}  // namespace

TFormStart::TFormStart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FormStart"));
  setWindowTitle(QStringLiteral("Start"));
  QPalette hintergrund = palette();
  hintergrund.setColor(QPalette::Window, Hellcyan);
  setPalette(hintergrund);
  setAutoFillBackground(true);

  // Must exist before the calls below, since Beschriftung and Knopf make their widgets children of
  // Panel1.
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  LUebersicht = Beschriftung(QStringLiteral("Übersicht"), "LUebersicht");
  LInfo = Beschriftung(QStringLiteral("Info..."), "LInfo");
  LHilfe = Beschriftung(QStringLiteral("Hilfe"), "LHilfe");
  Button2 = Knopf(QStringLiteral("Schliessen"), "Button2");
  Button3 = Knopf(QStringLiteral("Rechnen"), "Button3");
  BSchaubild = Knopf(QStringLiteral("Schaubild"), "BSchaubild");
  BLSG = Knopf(QStringLiteral("LGS"), "BLSG");
  BCardano = Knopf(QStringLiteral("Gleichungen"), "BCardano");
  BGeometrie = Knopf(QStringLiteral("Geometrie"), "BGeometrie");
  Button4 = Knopf(QStringLiteral("Kettenbrüche"), "Button4");
  BAlgebra = Knopf(QStringLiteral("Algebra"), "BAlgebra");
  B3D = Knopf(QStringLiteral("3D-Zeichnen"), "B3D");
  Button5 = Knopf(QStringLiteral("Rechenblatt"), "Button5");

  auto* beschriftungen = new QVBoxLayout;
  beschriftungen->setSpacing(2);
  beschriftungen->addWidget(LUebersicht);
  beschriftungen->addWidget(LInfo);
  beschriftungen->addWidget(LHilfe);

  // First row: the single-window modules; second row: the modes of the task window.
  auto* knoepfe = new QGridLayout;
  knoepfe->setSpacing(6);
  QPushButton* const reihe1[] = {Button3, Button5, BSchaubild, B3D, Button2};
  QPushButton* const reihe2[] = {BLSG, BCardano, BGeometrie, Button4, BAlgebra};
  for (int i = 0; i < 5; ++i) {
    knoepfe->addWidget(reihe1[i], 0, i);
    knoepfe->addWidget(reihe2[i], 1, i);
  }

  auto* panelLayout = new QHBoxLayout(Panel1);
  panelLayout->setContentsMargins(10, 6, 10, 6);
  panelLayout->addLayout(beschriftungen);
  panelLayout->addSpacing(24);
  panelLayout->addLayout(knoepfe, 1);

  Memo1 = new QTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAcceptRichText(false);
  Memo1->setReadOnly(true);
  Memo1->setFont(Festbreitenschrift(11));
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->hide();

  // Both text areas share one cell; only one of them is visible at a time.
  auto* texte = new QGridLayout;
  texte->addWidget(Memo1, 0, 0);
  texte->addWidget(RichEdit1, 0, 0);

  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->setSpacing(0);
  haupt->addWidget(Panel1);
  haupt->addLayout(texte, 1);

  namespace T = Starttexte;
  // Keyed by QObject so that eventFilter can look up the receiver of an Enter event directly. A
  // control without an entry leaves the current text standing.
  mausUeber_ = {
      {Button2, [this] { RtfZeigen(T::Info()); }},
      {LInfo, [this] { RtfZeigen(T::Info()); }},
      {LUebersicht, [this] { RtfZeigen(T::Uebersicht()); }},
      {LHilfe, [this] { RtfZeigen(T::Hilfe()); }},
      {Button3, [this] { TextZeigen(T::Rechnen()); }},
      {BSchaubild, [this] { TextZeigen(T::Schaubild()); }},
      {BLSG, [this] { TextZeigen(T::Lgs()); }},
      {BCardano, [this] { TextZeigen(T::Gleichungen()); }},
      {BGeometrie, [this] { TextZeigen(T::Geometrie()); }},
      {Button4, [this] { TextZeigen(T::Kettenbrueche()); }},
      {BAlgebra, [this] { TextZeigen(T::Algebra()); }},
      {B3D, [this] { TextZeigen(T::Zeichnen3D()); }},
      {Button5, [this] { TextZeigen(T::Rechenblatt()); }},
  };
  // Button3 and Button5 have no entry; opening them leaves Modulkennung as it was.
  kennung_ = {{BSchaubild, 's'}, {BLSG, 'l'}, {BCardano, 'q'}, {BGeometrie, 'g'},
              {Button4, 'k'},    {BAlgebra, 'a'}, {B3D, '3'}};

  // Button2 is left out, so the window can be closed even when no module has been activated.
  for (QPushButton* k : {Button3, BSchaubild, BLSG, BCardano, BGeometrie, Button4, BAlgebra, B3D, Button5})
    k->setEnabled(false);
  connect(Button2, &QPushButton::clicked, this, &TFormStart::Button2Click);

  // Key preview: every key anywhere in the window reaches eventFilter first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // RichEdit1 is filled but still hidden, so the tip in Memo1 is what shows first.
  RichEdit1->setHtml(T::Info());
  Memo1->setPlainText(T::Tipp());

  resize(812, 436);
  if (QScreen* bildschirm = QGuiApplication::primaryScreen()) {
    // availableGeometry leaves out task bars and may start away from 0. In an area of 1920 x 1040
    // at the origin, a window of 812 x 436 goes to 554, 302.
    const QRect frei = bildschirm->availableGeometry();
    move(frei.x() + (frei.width() - width()) / 2, frei.y() + (frei.height() - height()) / 2);
  }
}

// Call it once per button: a second call would add another handler, and one click would then run
// both opening functions.
void TFormStart::ModulAktivieren(QPushButton* knopf, std::function<void()> oeffnen) {
  knopf->setEnabled(true);
  const auto k = kennung_.find(knopf);
  const char kennung = k == kennung_.end() ? 0 : k->second;
  connect(knopf, &QPushButton::clicked, this, [this, kennung, oeffnen = std::move(oeffnen)] {
    // Set before oeffnen runs, so the module can already read its key while it opens.
    if (kennung) Modulkennung() = kennung;
    hide();
    oeffnen();
  });
}

QPushButton* TFormStart::Knopf(const QString& text, const char* name) {
  // The leading :: selects the free function; the member of the same name would otherwise hide it.
  QPushButton* k = ::Knopf(Panel1, text, name);
  k->setMinimumHeight(28);
  return k;
}

QLabel* TFormStart::Beschriftung(const QString& text, const char* name) {
  auto* l = new QLabel(text, Panel1);
  l->setObjectName(QLatin1String(name));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  l->setPalette(p);
  return l;
}

void TFormStart::TextZeigen(const QString& text) {
  RichEdit1->hide();
  Memo1->setPlainText(text);
  Memo1->show();
}

// Memo1 is not hidden but covered, as raise puts RichEdit1 on top in the shared cell. TextZeigen
// therefore has to hide RichEdit1 to bring the plain text back.
void TFormStart::RtfZeigen(const QString& html) {
  RichEdit1->setHtml(html);
  RichEdit1->show();
  RichEdit1->raise();
}

// Only watches: events are passed on, so buttons and text fields still react as usual. It sees
// what goes to the child widgets; keys that reach the window itself arrive in keyPressEvent.
bool TFormStart::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::Enter) {
    const auto h = mausUeber_.find(objekt);
    if (h != mausUeber_.end()) h->second();
  } else if (ereignis->type() == QEvent::KeyPress) {
    showMaximized();
  }
  return QWidget::eventFilter(objekt, ereignis);
}

void TFormStart::keyPressEvent(QKeyEvent* ereignis) {
  showMaximized();
  QWidget::keyPressEvent(ereignis);
}

// With a delay of 0 the check runs once control is back in the event loop. Done at once, it would
// count the closing window as still open and raise it.
void TFormStart::Zurueckkehren() {
  // Called from the closing window's close event, while it is still visible.
  QTimer::singleShot(0, this, [this] { ZurueckkehrenJetzt(); });
}

void TFormStart::ZurueckkehrenJetzt() {
  QWidget* offen = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Hidden or minimised windows and dialogs do not count as an open module, as raising them
    // would not give the user a module to work in.
    if (w == this || !w->isVisible() || w->isMinimized() || qobject_cast<QDialog*>(w)) continue;
    const Qt::WindowType art = w->windowType();
    if (art != Qt::Window || w->windowFlags().testFlag(Qt::FramelessWindowHint)) continue;
    // The first match is kept unless a later one is the active window: of A, B and C with B
    // active, A is taken first and then replaced by B.
    if (!offen || w == QApplication::activeWindow()) offen = w;
  }
  if (offen) {
    offen->raise();
    offen->activateWindow();
    return;
  }
  // Changing a window flag hides the window in Qt, so this has to come before show.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    MittigSetzen(this, size());
  }
  show();
  raise();
  activateWindow();
}

// Hiding the window for a module sends no close event, so the signal is emitted only for a real
// close.
void TFormStart::closeEvent(QCloseEvent* ereignis) {
  QWidget::closeEvent(ereignis);
  emit Geschlossen();
}

// Goes through closeEvent, so the button and the window frame end in the same signal.
void TFormStart::Button2Click() { close(); }
