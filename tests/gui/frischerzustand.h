// Window tests start from empty state files in their own folder and the engine's defaults,
// so no test sees what another one (or the user) saved.
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "worksheet/blattzustand.h"

inline void FrischerZustand(const QTemporaryDir& ordner, Oberflaeche& ui) {
  qputenv("QUORBEL_ZUSTAND", ordner.path().toLocal8Bit());
  OberflaecheSetzen(&ui);
  TermZustandZuruecksetzen();
  DezimalzeichenSetzen(',');
  BlattZustandZuruecksetzen();
}
