// Window tests start from empty state files in their own folder and the core's program-start
// state, so no test sees what another one (or the user) saved.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "shell/kernzustand.h"

// State files in `unterordner` of the test folder, where the test keeps its own files beside.
inline void FrischerZustand(const QTemporaryDir& ordner, Oberflaeche& ui, const QString& unterordner = {}) {
  const QString pfad = unterordner.isEmpty() ? ordner.path() : ordner.filePath(unterordner);
  qputenv("QUORBEL_ZUSTAND", pfad.toLocal8Bit());
  KernZuruecksetzen();
  OberflaecheSetzen(&ui);
  DezimalzeichenSetzen(',');
}
