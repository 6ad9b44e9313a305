/*
 * Prepares one sheet line for work on its closed form, runs the chosen search on its value and
 * hands the result back to the sheet. TermDialogOeffnen has to come first, since it sets Zeile and
 * AktuellerWert, on which the other functions rely. The fraction and root searches pass their
 * outcome to Setzen, which updates Term and then the error label; the factorisation writes Term
 * directly. TermDialogSchliessen uses the same row and value to update column 3 and the store.
 */
#include "termdialog.h"

#include <cmath>
#include <cstdint>

#include "blatttermwert.h"
#include "blattzustand.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/primzahlen.h"
#include "engine/texthilfen.h"
#include "kettenbruch.h"
#include "termspeicher.h"
#include "termsuche.h"

namespace {
const char* const kKeinBruch = "Keinen Bruch gefunden";
const char* const kKeineWurzel = "Keine Wurzel gefunden";

// The slow searches run inside the busy frame; window events may run meanwhile.
template <class F>
void Beschaeftigt(TermDialog& d, F&& suche) {
  if (d.Beschaeftigt) d.Beschaeftigt(true);
  oberflaeche().Nachrichten();
  try {
    suche();
  } catch (...) {
    // Without this the dialog would stay disabled after a search that throws.
    if (d.Beschaeftigt) d.Beschaeftigt(false);
    throw;
  }
  if (d.Beschaeftigt) d.Beschaeftigt(false);
}

// A failed search keeps the previous Term; the error label is recomputed in both cases.
void Setzen(TermDialog& d, bool gefunden, const std::string& text, const char* meldung) {
  if (gefunden)
    d.Term = text;
  else
    oberflaeche().Meldung(meldung);
  TermDialogFehlerAktualisieren(d);
}

// Every integer below 2^64 is a Real and a factorisable 64-bit number.
constexpr Real kFaktorisierbar = 18446744073709551615.0L;
}  // namespace

bool TermDialogOeffnen(TermDialog& d, Rechenblatt& blatt, int caretZeile) {
  if (blatt.werte.size() < 2) BlattBerechnen(blatt);
  if (blatt.eingabe.empty()) caretZeile = 0;
  // With 3 lines a caret at 7 becomes row 2; an empty sheet gives -1, which is raised to 0 and
  // then turned away below for its empty line.
  int e = std::min(caretZeile, static_cast<int>(blatt.eingabe.size()) - 1);
  if (e < 0) e = 0;
  const std::string zeile = e < static_cast<int>(blatt.eingabe.size()) ? blatt.eingabe[e] : "";
  if (zeile.empty() || zeile.rfind("  ", 0) == 0) {
    oberflaeche().Meldung(
        "In der angeklickten Zeile ist kein Rechenausdruck.\rKlicken Sie eine passende Zeile im linken Feld "
        "an!\r(Die Schreibmarke muss blinken!)");
    return false;
  }
  if (!BlattTeilweiseBerechnen(blatt, e)) return false;

  d.Zeile = e;
  d.Eingabe = zeile;
  // "a=1/2  half" is cut to "a=1/2" and then to "1/2"; the assignment itself has already run in
  // BlattTeilweiseBerechnen.
  std::string rechnung = zeile.substr(0, zeile.find("  "));
  rechnung = Getrimmt(rechnung);
  if (size_t gleich = rechnung.find('='); gleich != std::string::npos) rechnung = rechnung.substr(gleich + 1);
  try {
    d.AktuellerWert = BlattTermWert(rechnung);
  } catch (const std::exception&) {
    d.AktuellerWert = 0;
    BlattFehler("Der Term \"" + zeile + "\"kann nicht ausgewertet werden");
  }
  d.Wert = AllgemeinText(d.AktuellerWert, 15);
  std::string term = e < static_cast<int>(blatt.terme.size()) ? blatt.terme[e] : "";
  if (size_t gleich = term.find('='); gleich != std::string::npos) term = term.substr(gleich + 1);
  d.Term = term;
  d.Fehler.clear();
  return true;
}

void TermDialogSchliessen(const TermDialog& d, Rechenblatt& blatt) {
  if (blatt.terme.size() <= static_cast<size_t>(d.Zeile)) blatt.terme.resize(d.Zeile + 1);
  blatt.terme[d.Zeile] = d.Term;
  // TermNachschlagen returns the first match, so an entry appended for a known value would stay
  // hidden; the existing text is replaced instead.
  for (auto& [wert, text] : AktuellerTermSpeicher())
    if (wert == d.AktuellerWert) {
      text = d.Term;
      return;
    }
  TermMerken(d.Term, d.AktuellerWert);
}

void TermDialogFehlerAktualisieren(TermDialog& d) {
  if (d.Term.empty()) {
    d.Fehler.clear();
    return;
  }
  // The field is no sheet line: its faults are not written into the sheet.
  auto& z = blattZustand();
  ++z.fehlerStumm;
  try {
    d.Fehler = "Fehler = " + AllgemeinText(d.AktuellerWert - BlattTermWert(d.Term), 15);
  } catch (const std::exception&) {
    d.Fehler = "Unbekannter Fehler";
  }
  --z.fehlerStumm;
}

void TermDialogAlsBruch(TermDialog& d) {
  std::string t;
  bool gefunden = BruchForm(d.AktuellerWert, true, t);
  // For a text of the form a=b this button takes a and TermDialogAlsGemischteZahl takes b; without
  // "=" both take the whole text.
  Setzen(d, gefunden, t.substr(0, t.find('=')), kKeinBruch);
}

void TermDialogAlsGemischteZahl(TermDialog& d) {
  std::string t;
  bool gefunden = BruchForm(d.AktuellerWert, true, t);
  size_t gleich = t.find('=');
  Setzen(d, gefunden, gleich == std::string::npos ? t : t.substr(gleich + 1), kKeinBruch);
}

void TermDialogAlsWurzel(TermDialog& d) {
  std::string t;
  bool gefunden = QuadratwurzelForm(d.AktuellerWert, t);
  Setzen(d, gefunden, t, kKeineWurzel);
}

void TermDialogAlsWurzelsumme(TermDialog& d) {
  std::string t;
  bool gefunden = false;
  Beschaeftigt(d, [&] { gefunden = WurzelsummenForm(400, d.AktuellerWert, t); });
  Setzen(d, gefunden, t, kKeineWurzel);
}

void TermDialogWurzeltabelle(TermDialog& d) {
  std::string t;
  bool gefunden = false;
  Beschaeftigt(d, [&] {
    WurzeltabelleAufbauen();
    // The combination search runs only if the table search finds nothing.
    gefunden = WurzeltabellenForm(d.AktuellerWert, t) || WurzelkombinationsForm(d.AktuellerWert, t);
  });
  Setzen(d, gefunden, t, kKeineWurzel);
}

void TermDialogPrimfaktoren(TermDialog& d) {
  const Real v = d.AktuellerWert;
  if (!GanzBis(blattZustand().maxFehler, v)) {
    oberflaeche().Meldung("Primfaktorenzerlegung nur bei ganzen Zahlen möglich!\r("_cp + AllgemeinText(v, 15) +
                          " ist keine ganze Zahl.)");
    return;
  }
  const Real n = std::round(std::fabs(v));
  // The bound also keeps the cast to 64 bits below in range.
  if (n > kFaktorisierbar) {
    oberflaeche().Meldung("Primfaktorenzerlegung nur bis 2^64 möglich!"_cp);
    return;
  }
  // 0 and 1 have no prime factors: the field shows the number itself.
  if (n < 2) {
    d.Term = GanzText(std::round(v));
    return;
  }
  std::string text;
  int anzahl = 0;
  // The same factors as trial division by 2, 3, 5, 7, 9, ..., found fast also for 64 bits.
  for (std::uint64_t p : Primfaktoren64(static_cast<std::uint64_t>(n))) text += (anzahl++ ? "*" : "") + std::to_string(p);
  // -12 has the factors 2, 2 and 3 and gives "-2*2*3"; a single factor means the number is prime.
  d.Term = anzahl == 1 ? "Primzahl" : (v < 0 ? "-" : "") + text;
}
