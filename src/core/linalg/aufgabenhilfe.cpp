// Texts of the task window's help menu.
#include "aufgabenfenster.h"
#include "engine/cp1252.h"
#include "engine/funktionsliste.h"

// RechnenKlick and MenuepunktKlick also show this text when no handler fits. Its lines are
// separated by a lone CR.
std::string ErlaeuterungText() {
  return "Klicken Sie auf ein passendes Menü:\rEs wird Ihnen nun ein Beispiel gezeigt\r(und erst beim Klick auf "
         "\"Rechnen\" gerechnet).\rÄndern Sie dort die Werte und klicken Sie jetzt auf \"Rechnen\"!\rDann wird mit "
         "Ihren Werten gerechnet.\rTipp: Manchmal ist eine Veranschaulichung mit \"Zeichne\" nützlich."_cp;
}

// Adjacent literals are joined before the _cp suffix applies, so it converts the whole
// introduction at once; the function list is appended afterwards.
std::string FunktionenText() {
  return "Funktionen, die in allen Zahlen der Aufgaben verwendet werden können\r\n"
         "(z.B. 1/3, 2*sqrt(2), sin(30°), 1,5 oder 1.5):\r\n"
         "\r\n"_cp +
         FunktionslisteText({"Parameterfeld des Rechners", false});
}
