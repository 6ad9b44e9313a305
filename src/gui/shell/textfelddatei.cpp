/*
 * Loads a whole text field from a file or saves it to one, with the file dialogs passed in as
 * callbacks. Both directions start from the file name remembered under the key and take an empty
 * dialog result as a cancel. Pfad encodes the name for file access, while messages and the
 * remembered name use Windows-1252.
 */
#include "shell/textfelddatei.h"
#include <QFile>
#include <QFileInfo>
#include "engine/dateiname.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "shell/qtext.h"

namespace {
std::string Pfad(const QString& datei) { return QFile::encodeName(datei).toStdString(); }
}  // namespace

bool TextfeldEinlesen(char schluessel, const DateiDialog& oeffnen, std::vector<std::string>& zeilen) {
  const QString letzte = ZuQString(LetzterDateiname(schluessel));
  const QString datei = oeffnen(letzte.isEmpty() ? QString() : QFileInfo(letzte).absolutePath());
  if (datei.isEmpty()) {
    oberflaeche().Meldung("Abbruch!");
    return false;
  }
  // Reading goes into a separate vector, so a failed read leaves the caller's lines untouched.
  std::vector<std::string> gelesen;
  std::string grund;
  const bool ok = TextdateiLesen(Pfad(datei), gelesen, &grund);
  if (ok)
    zeilen = std::move(gelesen);
  else
    oberflaeche().Meldung("Die Datei " + ZuCp1252(datei) + " konnte nicht gelesen werden: " + grund);
  // Remembered even when reading failed, so the next dialog starts in the same folder; a cancel
  // returns earlier and keeps the old name.
  DateinameMerken(schluessel, ZuCp1252(datei));
  return ok;
}

void TextfeldSpeichern(char schluessel, const DateiDialog& speichern,
                       const std::function<const std::vector<std::string>&()>& holen) {
  const QString datei = speichern(ZuQString(LetzterDateiname(schluessel)));
  if (datei.isEmpty()) {
    oberflaeche().Meldung("Nicht gespeichert");
    return;
  }
  std::string grund;
  if (!TextdateiSchreiben(Pfad(datei), holen(), &grund))
    oberflaeche().Meldung("Die Datei " + ZuCp1252(datei) + " konnte nicht gespeichert werden: " + grund);
  DateinameMerken(schluessel, ZuCp1252(datei));
}
