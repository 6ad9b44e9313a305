#pragma once
// The dialog "Term suchen" without its window: the fields, what each button does to them
// and the messages. The window (later) shows these fields and calls these functions.
#include <functional>
#include <string>

#include "engine/cp1252.h"
#include "engine/real.h"
#include "rechenblatt.h"

// The fixed texts of the dialog's controls.
namespace TermDialogText {
inline constexpr const char* Eingabe = "Eingabe";
inline constexpr const char* Wert = "Wert";
inline constexpr const char* Gleich = "=";
inline constexpr const char* Fehler = "Fehler: ";
inline constexpr const char* Sollwert =
    "Sollwert für Fehler: 0 oder höchstens ca 1E-18 = 10 hoch (-18) (Bedingt durch Rechenungenauigkeit des "
    "Computers)"_cp;
inline constexpr const char* Automatisch = "Wird schon automatisch ermittelt";
inline constexpr const char* Zeitaufwendig = "Zeitaufwendigere Rechnungen";
inline constexpr const char* AlsBruch = "Als Bruch";
inline constexpr const char* AlsGemischteZahl = "Als gemischte Zahl";
inline constexpr const char* AlsWurzel = "Als Wurzel a*sqrt(b)";
inline constexpr const char* AlsWurzelsumme = "Als Wurzelterm a*sqrt(b) + c*sqrt(d)";
inline constexpr const char* Wurzeltabelle = "Wurzelterm für sin(3°) etc"_cp;
inline constexpr const char* Primfaktoren = "Primfaktorenzerlegung";
inline constexpr const char* BitteWarten = "Bitte Warten";
inline constexpr const char* Zurueck = "Zurück"_cp;
}  // namespace TermDialogText

struct TermDialog {
  std::string Eingabe;  // field "Eingabe": the sheet line
  std::string Wert;     // field "Wert": the current value, 15 digits
  std::string Term;     // field "Term": the closed form
  std::string Fehler = "Fehler: ";  // the error label
  Real AktuellerWert = 0;
  int Zeile = 0;        // row of the sheet the dialog works on
  // The busy frame of the slow searches: true shows "Bitte Warten" in place of "Zurück"
  // and disables the dialog, false undoes it.
  std::function<void(bool)> Beschaeftigt;
};

// Everything before the dialog is shown, for the input line holding the caret: computes
// the sheet if it has not been, checks and recomputes the line and fills the fields.
// False (after a message where there is one) when the dialog is not to be shown.
bool TermDialogOeffnen(TermDialog& d, Rechenblatt& blatt, int caretZeile);
// The dialog closes: its field "Term" goes into column 3 and into TermSpeicher.
void TermDialogSchliessen(const TermDialog& d, Rechenblatt& blatt);

// The buttons.
void TermDialogAlsBruch(TermDialog& d);
void TermDialogAlsGemischteZahl(TermDialog& d);
void TermDialogAlsWurzel(TermDialog& d);
void TermDialogAlsWurzelsumme(TermDialog& d);
void TermDialogWurzeltabelle(TermDialog& d);
void TermDialogPrimfaktoren(TermDialog& d);
// The error label after a search: the value minus the value of the field "Term".
void TermDialogFehlerAktualisieren(TermDialog& d);
