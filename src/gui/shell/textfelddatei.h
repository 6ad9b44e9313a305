// Einlesen/Speichern of a whole text field, shared by the windows that remember the file under one key.
#pragma once
#include <QString>
#include <functional>
#include <string>
#include <vector>

using DateiDialog = std::function<QString(const QString&)>;

// Asks for a file (opening in the folder of the remembered one) and reads it into `zeilen`;
// a cancel says "Abbruch!". True if lines were read.
bool TextfeldEinlesen(char schluessel, const DateiDialog& oeffnen, std::vector<std::string>& zeilen);

// Asks for a target and writes the lines `holen` gives (read only after the dialog, so the field is
// current); a cancel says "Nicht gespeichert", a failed write names the file and the reason.
void TextfeldSpeichern(char schluessel, const DateiDialog& speichern,
                       const std::function<const std::vector<std::string>&()>& holen);
