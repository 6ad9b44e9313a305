/*
 * Turns the calculator's input line into a decimal result, a fraction or root form and a history
 * entry, and supplies the prime list and the menu texts. Rechnen is the core: it evaluates the
 * term, fills Ausgabe and Bruch, sets the two menu switches and records the line. Pfz and
 * AlsWurzel run it first and then overwrite Bruch, so they rely on the state it has just set.
 * Primzahlen and Beispiele replace the history instead of adding to it.
 */
#include "calculator/rechner.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "engine/kodierung.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/funktionsliste.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/primzahlen.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"

const char* const PrimzahlUeberschrift = "            Primzahlen (*=Zwillinge)";

std::string RechnerZahlText(Real a) {
  return ErsteLueckeSchliessen(Getrimmt(FormatFloat("### ### ### ### ##0.### ### ### ### ### ###", a)));
}

// A line without "=" comes back whole. Trimming happens before the cut, so "2*8 = 16" yields "2*8
// " with the blank before the sign kept.
std::string TermAusVerlaufszeile(const std::string& zeile) {
  std::string t = Getrimmt(zeile);
  const auto p = t.find('=');
  if (p != std::string::npos) t.erase(p);
  return t;
}

void VerlaufKuerzen(std::vector<std::string>& verlauf, std::size_t anzahl) {
  // VerlaufNeu inserts at the front, so cutting the end drops the oldest calculations.
  if (verlauf.size() > anzahl) verlauf.resize(anzahl);
}

std::string Rechner::VerlaufText() const {
  std::string text;
  for (std::size_t i = 0; i < Verlauf.size(); ++i) {
    if (i) text += "\r\n";
    text += Verlauf[i];
  }
  return text;
}

// The search runs over the joined text, not line by line: "2*0 = 0" is not added while "12*0 = 0"
// is in the history. An empty line is found in every text and so is not inserted either.
void Rechner::VerlaufNeu(const std::string& zeile) {
  if (VerlaufText().find(zeile) == std::string::npos) Verlauf.insert(Verlauf.begin(), zeile);
}

namespace {
// Works on a copy, so Eingabe and the history line keep the spelling the user typed.
std::string KanonischerTerm(const std::string& eingabe) {
  std::string term = eingabe;
  NamenVereinheitlichen(term);
  return term;
}
}  // namespace

Real Rechner::Rechnen() {
  // A computation that fails must not leave the previous term's result beside this one.
  Ausgabe.clear();
  Bruch.clear();
  ParameterlisteAufbauen();
  // If this throws, both result lines are already empty and the history and switches are still
  // untouched.
  const Real a = Wert(KanonischerTerm(Eingabe));
  Ausgabe = RechnerZahlText(a);
  Bruch.clear();
  std::string t = BruchText(a);
  WurzelAktiv = true;
  // The mixed form is added only beyond 1 in magnitude: 2.5 gets both forms, 0.5 the plain
  // fraction alone.
  if (std::fabs(a) > 1) t += " = " + GemischtText(a);
  // Without a slash the text is no fraction; Bruch then stays empty and the history line ends
  // after the decimal result.
  if (t.find('/') != std::string::npos) {
    Bruch = t;
    // A fraction with a small denominator needs no root form.
    Real z, n;
    if (Kettenbruch(z, n, 1e-12L, a) && std::fabs(n) < 100000) WurzelAktiv = false;
  }
  // The term comes first, so TermAusVerlaufszeile can recover it by cutting at the first "=".
  std::string zeile = Eingabe + " = " + Ausgabe;
  if (!Bruch.empty()) zeile += " = " + Bruch;
  VerlaufNeu(zeile);
  // Comes last so that an integral value switches the root form off whatever the fraction test
  // above decided.
  if (IstGanzzahl(1e-12L, a)) {
    PfzAktiv = true;
    WurzelAktiv = false;
  } else {
    PfzAktiv = false;
  }
  return a;
}

void Rechner::Pfz() {
  if (Eingabe.empty()) return;
  // Exceptions end here; the fields keep what had been set up to that point, and Ausgabe is empty
  // if the evaluation inside Rechnen threw.
  try {
    Rechnen();
    const Real x = Wert(KanonischerTerm(Eingabe));
    // For a value that is not integral, Bruch keeps the fraction from Rechnen. That text is
    // already in the history, or empty, so the next line adds nothing.
    if (IstGanzzahl(1e-12L, x)) Bruch = PFZText(x);
    // This entry starts with the number and not the term, so TermAusVerlaufszeile gives back the
    // value. It is skipped when the same factorisation already stands anywhere in the history.
    if (VerlaufText().find(Bruch) == std::string::npos) Verlauf.insert(Verlauf.begin(), Ausgabe + "=" + Bruch);
  } catch (...) {
  }
}

void Rechner::AlsWurzel() {
  if (Eingabe.empty()) return;
  try {
    Rechnen();
    const Real x = Wert(KanonischerTerm(Eingabe));
    // WurzelAktiv is read only after Rechnen has set it for this value. If the test fails, Bruch
    // keeps the fraction; the root form itself does not go into the history.
    if (std::fabs(x) <= 2147483647.0L && WurzelAktiv) Bruch = WurzelText(x);
  } catch (...) {
  }
}

namespace {
// The cast removes the decimals that std::to_string would write for a floating-point value.
std::string Ganzzahltext(Real p) { return std::to_string(static_cast<long long>(p)); }

// std::llround has no defined result outside the range of long long, so larger values are held at
// 9e18 and non-finite ones become 0. Halves round away from zero: 2.5 gives 3.
long long Gerundet(Real v) {
  if (!std::isfinite(v)) return 0;
  if (v > 9e18L) return 9000000000000000000LL;
  if (v < -9e18L) return -9000000000000000000LL;
  return std::llround(v);
}
}  // namespace

namespace {
// The prime list asks for one prime at a time, each too quick to open the cancel window
// of the prime table; the list keeps that window open itself while it runs long.
class ListenAbbruch {
public:
  ~ListenAbbruch() {
    // Closes the window only if this object opened it, and does so on every way out of the list,
    // including an exception.
    if (offen_) {
      primZustand().AbbruchfensterOffen = false;
      oberflaeche().AbbruchfensterZeigen(false);
    }
  }
  // Every 1000 primes; false once the user has cancelled.
  bool Weitermachen(long long anzahl) {
    PrimZustand& z = primZustand();
    if (!offen_) {
      // Until the waiting time is over, nothing is shown and no messages are processed.
      if (Sekunden() < z.AbbruchfensterNachSekunden) return true;
      offen_ = true;
      // A request left over from an earlier computation must not end this list.
      z.AbbruchAngefordert = false;
    }
    // Shown again each time: a prime computation inside may have closed it.
    z.AbbruchfensterOffen = true;
    oberflaeche().AbbruchfensterZeigen(true);
    oberflaeche().AbbruchfensterText(std::to_string(anzahl));
    oberflaeche().Nachrichten();
    // Read after Nachrichten, so a request raised while messages are handled takes effect at once.
    return !z.AbbruchAngefordert;
  }

private:
  double Sekunden() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool offen_ = false;
};
}  // namespace

void Rechner::Primzahlen() {
  // The history is replaced before the question is asked; leaving the dialog without an answer
  // keeps only the heading.
  Verlauf.assign(1, PrimzahlUeberschrift);
  std::string von = "1", bis = "2000";
  try {
    if (!oberflaeche().Eingabe2("Berechnung von Primzahlen", "Ab der wievielten Primzahl?",
                                "Bis zur wievielten Primzahl", "", von, bis))
      return;
    // Both bounds are evaluated as terms, so an input such as 2^10 works as well as a plain
    // number.
    const long long c = Gerundet(Wert(von));
    const long long e = Gerundet(Wert(bis));
    Real vorige = PrZ(static_cast<Real>(c));
    std::string zeile = Ganzzahltext(vorige);
    ListenAbbruch abbruch;
    for (long long k = c + 1; k <= e; ++k) {
      const Real p = PrZ(static_cast<Real>(k));
      if (p == 0) break;
      // The mark stands before the second twin and doubles as the separator: from the first prime
      // on the line reads "2 3*5*7 11*13".
      zeile += p == vorige + 2 ? "*" : " ";
      zeile += Ganzzahltext(p);
      // The break comes after the prime that passes 65 characters. The next line then begins with
      // its separator, so a twin mark is kept across the break.
      if (zeile.size() > 65) {
        Verlauf.push_back(zeile);
        zeile.clear();
      }
      vorige = p;
      if ((k - c) % 1000 == 0 && !abbruch.Weitermachen(k)) break;
    }
    // Writes the unfinished last line, also after a cancel or when PrZ returned 0.
    Verlauf.push_back(zeile);
  } catch (...) {
  }
}

void Rechner::Beispiele() { Verlauf = RechnerBeispiele(); }

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& RechnerBeispiele() {
  // Converted at run time: clang 14 crashes on many compile-time literals in one list.
  static const std::vector<std::string> zeilen = [] {
    std::vector<std::string> z;
    for (const char* t : {
      "2*8,5+4*(27.3-3/2)  =(Komma oder Punkt für Dezimalzahlen)",
      "1'1/2+4'5/22      =(gemischte Zahlen mit Hochkomma oder \"#\")",
      "sqrt(32/225)*sqrt(21)   = statt \"sqrt\" auch \"wur\" möglich",
      "sin(45°)    = (oder)  si_(45) Winkel im Gradmaß",
      "sin(Pi/4)   = interessant \"als Wurzel\"",
      "tan(Pi/12)  = 0,267 949 192 431 122 706 = 2-sqrt(3)",
      "2^19-1      = interessant PFZ",
      "PrZ(2^16)   = die 65536. Primzahl",
      "fak(15)     = 15!",
      "Hier k = 6",
      "nue(6)      = (n über k) n als Parameter gesetzt",
      "Bin(6)      = (n über k)*p^k*(1-p)^(n-k)",
      "BiS(6)      = Summe (n über i) .... (i = 0 bis k)",
      "Phi(1)      = Wahrscheinlichkeitsintegral (sieheHinweise)",
      "GSU(1)      = Gauß'sche Summenfunktion (siehe Hinweise)",
      "AGM(6)      = Aritmetisch-Geometrisches Mittel von a und x",
         })
      z.push_back(Utf8ZuCp1252(t));
    return z;
  }();
  return zeilen;
}

const std::string& RechnerBeispielHinweis() {
  static const std::string text =
      "Alle Standardfunktionen stehen zur Verfügung (siehe Menü \"Hinweise\" und die Beispiele im "
      "Verlaufsfenster).\r\n"
      "Gib einen Rechenausdruck in das erste Feld ein und berechne ihn mit \"Rechnen\" oder der "
      "Eingabetaste.\r\n"
      "Ein Klick auf eine Zeile im Verlauf holt ihren Rechenausdruck zurück.\r\n"
      "Probiere auch \"PFZ\" und \"als Wurzel\" aus!\r\n"
      "Die Größe des Verlaufsfensters änderst Du im Menü \"Verlauf...\"."_cp;
  return text;
}

const std::string& RechnerHilfe() {
  static const std::string text =
      "Gib einen Rechenausdruck in das erste Feld ein und klicke auf\r\n"
      "\"Rechne\" (oder drücke die Eingabetaste).\r\n"
      "Danach kannst Du auch \"PFZ\" (Primfaktorzerlegung) und \"alsWurzel\"\r\n"
      "anklicken. Viele Beispiele zeigt das Menü \"Beispiele\".\r\n"
      "\r\n"
      "Implementierte Funktionen:\r\n"
      "\r\n"_cp +
      FunktionslisteText({"Parameterfeld", true});
  return text;
}

const std::string& VerlaufZurueckholenHinweis() {
  static const std::string text =
      "Bei jedem Klick auf \"Rechne\" wird der Rechenausdruck mit Rechnung im Feld \"Verlauf\" gespeichert. "
      "Wenn Du die Rechnung abändern willst, dann klicke auf die Zeile im \"Verlaufsfeld\", um den "
      "Rechenausdruck zurückzuholen!"_cp;
  return text;
}
