#pragma once
// Window handlers swallow what escapes a computation: it is shown, never passed on.
#include <exception>

#include "engine/oberflaeche.h"

template <class F>
void SicherAusfuehren(F&& aktion) {
  try {
    aktion();
  } catch (const std::exception& e) {
    oberflaeche().Meldung(e.what());
  } catch (...) {
    oberflaeche().Meldung("Unbekannter Fehler");
  }
}
