#pragma once
// Model of the task window (TFormLSG): the task field as a list of lines, the task code,
// the key counter and the shared roots. The window and "quorbel-cli aufgabe" drive the
// same object; every task is a handler on it (see aufgabenregister.h).
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/real.h"

// Value of Nullstelle1..3 that means "no root stored".
inline constexpr Real KeineNullstelle = 999999999;

struct Aufgabenfenster {
  // Lines of the task field Memo1 (CP1252, without line breaks).
  std::vector<std::string> Feld;
  // The task code (the Tag of the hidden label amenu); 0 at start.
  int Aufgabencode = 0;
  // Key releases in the task field since the window was last activated.
  int Tastenzaehler = 0;
  // The field holds the user's work: typed into since it was last cleared, or read from the
  // state file or a file. Activating the window (after any message) does not change it.
  bool EigeneArbeit = false;
  // The mode the window was opened for ('l', 'q', 'g', 'k', 'a'); ' ' before.
  char Modus = ' ';
  // Real roots left by the equation tasks for the tasks that run them as sub-tasks.
  Real Nullstelle1 = 0, Nullstelle2 = 0, Nullstelle3 = 0;
  // Numbers a calling task hands to a sub-task, by line number (1-based). A number shown as
  // "1,18E21" would not read back from the text, so Zahl() prefers these.
  std::map<int, std::vector<Real>> Zeilenwerte;
  // Flags that live as long as the program: the large-system hint of the linear systems is
  // shown once; the eigenvalue task writes its 2x2 example first, later the 3x3 one.
  bool LgsHinweisZeigen = true;
  bool EigenwertBeispielZweiMalZwei = true;
  // Bound for open-ended searches such as the product search (0: until stopped); batch
  // runs set it so that they always end.
  long Rundengrenze = 0;
  // Seed of the product search; without one it seeds from the clock. Batch runs and tests
  // set it so that a run repeats.
  std::optional<std::uint64_t> Zufallssaat;
  // The linear-system solver warns about systems above 10 once per session.
  bool GrossesLgsHinweisOffen = true;

  // What lies outside the field. Unset hooks mean that the partner window does not exist.
  // "Zeichne": hands the drawing lines to the 3D window and starts the drawing.
  std::function<void(const std::vector<std::string>&)> ZeichnenUebergeben;
  // A value for the calculator (text to compute, text to append to its fraction field).
  std::function<void(const std::string& eingabe, const std::string& zusatz)> RechnerUebergeben;
  // Shows (true) or hides the stop window, whose button sets termZustand().StoppAngefordert.
  std::function<void(bool zeigen)> StopfensterZeigen;
  // A long task has added lines: the window shows the field before it lets events run.
  std::function<void()> FeldZeigen;
  // The last item of the equations menu: the complex worksheet, modal.
  std::function<void()> KomplexblattOeffnen;

  // The field as one text, lines joined by CR LF (no break after the last line).
  std::string Text() const;
  void TextSetzen(const std::string& text);
  // Appends text as one or more lines (CR LF inside the text starts further lines).
  void Anhaengen(const std::string& text);
  // Line n (1-based) or "" beyond the field.
  std::string Zeile(int n) const;
  // Number k of line n: a handed-over value, else ZahlAusText (brackets become blanks).
  Real Zahl(int zeile, int k) const;
  // The same read with ZahlNr (no bracket blanking).
  Real ZahlNr(int zeile, int k) const;
};

// Lower case of a Windows-1252 text (ASCII and the accented capitals).
std::string KleinText(const std::string& text);

// The task code by the opening rules from lines 1 and 2 (code: the code before opening).
int AufgabencodeBeimOeffnen(const std::vector<std::string>& feld, int code);
// What the start window does for mode m: sets Modulkennung and the mode, loads the field
// from state file m (empty on failure) and picks the code ('k' presets 62 first).
void AufgabenfensterOeffnen(Aufgabenfenster& f, char modus);
// Caption for mode m ("" for another key).
std::string AufgabenfensterTitel(char modus);

// Which menus the window shows for a Modulkennung.
struct Menuesichtbarkeit {
  bool LSG = false, Gleichungen = false, Algebra = false, Geometrie = false, Kettenbrueche = false;
  bool Zeichne = true;
};
Menuesichtbarkeit MenuesFuerKennung(char kennung);
// Activation: key counter back to 0.
void AufgabenfensterAktivieren(Aufgabenfenster& f);
// Closing: the field goes into the state file of the window's own mode (failures ignored).
void AufgabenfensterSchliessen(const Aufgabenfenster& f);

// The code "Rechnen" runs: 415 for "Eigenwert" in line 1, 21 for "n=" with "m=", else the current one.
int RechnenCode(const Aufgabenfenster& f);
// "Rechnen" (BRechneLsgClick): code from line 1 where it names a task, then the handler.
void RechnenKlick(Aufgabenfenster& f);
// A menu item by its control name; the handler gets the name as its Sender.
void MenuepunktKlick(Aufgabenfenster& f, const std::string& name);

// Runs the task with code on text for its side effects (its output is discarded); the
// field is restored, the code stays as the task left it.
void TeilaufgabeRechnen(Aufgabenfenster& f, const std::string& text, int code,
                        std::map<int, std::vector<Real>> werte = {});
// Runs the task with code on text and appends its whole output to the field; the code is restored.
void TeilaufgabeAnhaengen(Aufgabenfenster& f, const std::string& text, int code,
                          std::map<int, std::vector<Real>> werte = {});

// Menu-item guard of the tasks: true (after the message box) when a menu item (Sender
// given) finds the field not empty; "Rechnen" calls with an empty Sender and passes.
bool MenueSperre(const Aufgabenfenster& f, const std::string& sender);
// Empty field: no lines, or only lines without any character.
bool FeldLeer(const Aufgabenfenster& f);
// A hint that the field belongs to no task of this menu item: the reason, then the way out
// ("Alles löschen" and the item once more).
std::string NochEinmal(const std::string& grund);
// The hint of a task that names itself in line 1: "In der ersten Zeile muss \"was\" stehen!" and
// the way out.
std::string ErsteZeileMuss(const std::string& was);
// The usual start of a task handler after its menu guard: the code is set; an empty field (`leer`)
// gets the example, a field that is not the task's (`erkannt` false) the hint. True when it can run.
bool Aufgabenanfang(Aufgabenfenster& f, int code, bool leer, const std::vector<std::string>& beispiel, bool erkannt,
                    const std::string& hinweis);

// "Alles löschen": asks "Wirklich alles löschen?" whenever the field holds the user's work; the
// code becomes 0.
void AllesLoeschen(Aufgabenfenster& f);
// A key release in the field: clears the stop flag of the arbitrary-precision arithmetic.
void TasteLosgelassen(Aufgabenfenster& f);

// The lines that "Zeichne" hands to the 3D window.
std::vector<std::string> Zeichenzeilen(const std::vector<std::string>& feld);
// "Zeichne": "Es kann nichts gezeichnet werden." without drawing lines.
void ZeichneKlick(Aufgabenfenster& f);

// Texts of the help menu.
std::string ErlaeuterungText();
std::string FunktionenText();
inline constexpr const char* FunktionenTitel = "Liste aller Funktionen";
