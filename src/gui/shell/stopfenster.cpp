// Stop window "FormStop" (TForm5).
#include "shell/steuerelemente.h"
#include "shell/stopfenster.h"

#include <QCloseEvent>
#include <QPushButton>

#include "engine/termzustand.h"

namespace {
// Points to the first TForm5 built. Later instances leave it alone, and only the registered one
// clears it in its destructor.
TForm5* gFenster = nullptr;
// A QPointer turns null when its window is destroyed, so the checks in the constructor and in
// closeEvent stay valid after that.
QPointer<QWidget> gGesperrt;
}  // namespace

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("FormStop"));
  Button1 = Knopf(this, QStringLiteral("Bitte warten oder hier klicken"), "Button1");
  connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
  resize(260, 44);
  Button1->setGeometry(0, 0, width() - 4, height() - 4);
  if (!gFenster) gFenster = this;
  // Affects only a window passed to GesperrtesFensterSetzen before this construction; setting one
  // later disables nothing by itself.
  if (gGesperrt) gGesperrt->setEnabled(false);
}

TForm5::~TForm5() {
  if (gFenster == this) gFenster = nullptr;
}

TForm5& TForm5::Fenster() {
  if (!gFenster) new TForm5;  // registers itself; lives for the rest of the run
  return *gFenster;
}

bool TForm5::Vorhanden() { return gFenster != nullptr; }

void TForm5::GesperrtesFensterSetzen(QWidget* fenster) { gGesperrt = fenster; }

void TForm5::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  // The button fills the window but for 4 pixels in each direction.
  Button1->setGeometry(0, 0, width() - 4, height() - 4);
}

bool TForm5::event(QEvent* ereignis) {
  // Activation drops a stop request left from an earlier run, which would otherwise still be set
  // for the next computation.
  if (ereignis->type() == QEvent::WindowActivate) termZustand().StoppAngefordert = false;
  return QWidget::event(ereignis);
}

void TForm5::Button1Click() {
  // Only raises the flag; the computation has to look at it. close() then leads to closeEvent,
  // which enables the locked window again.
  termZustand().StoppAngefordert = true;
  close();
}

void TForm5::closeEvent(QCloseEvent* ereignis) {
  if (gGesperrt) gGesperrt->setEnabled(true);
  QWidget::closeEvent(ereignis);
}
