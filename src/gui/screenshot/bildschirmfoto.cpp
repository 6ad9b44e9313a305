// The screenshot tool: its four windows and the entry BildschirmfotoZeigen().
#include "screenshot/bildschirmfoto.h"

namespace {
Bildschirmfoto* aktuell = nullptr;
}

Bildschirmfoto::Bildschirmfoto() : Form_ba1(&Form_ba2, &Form_ba3, &Form_ba4) {
  Form_ba4.SteuerfensterSetzen(&Form_ba1);
  // Until the user asks for "Markierungen", the markers wait around the centre of the screen.
  Form_ba1.MarkierungenPlatzieren();
  aktuell = this;
}

Bildschirmfoto::~Bildschirmfoto() {
  if (aktuell == this) aktuell = nullptr;
}

void Bildschirmfoto::Zeigen() {
  Form_ba1.show();
  for (QWidget* w : std::initializer_list<QWidget*>{&Form_ba2, &Form_ba3, &Form_ba1}) w->raise();
  Form_ba1.activateWindow();
}

bool BildschirmfotoZeigen() {
  if (!aktuell) return false;
  aktuell->Zeigen();
  return true;
}
