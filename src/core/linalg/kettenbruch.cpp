// Continued fractions and the Pell equation (codes 62 to 64).
#include <cmath>
#include <string>

#include "aufgabenregister.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/sonderfunktionen.h"
#include "engine/termwert.h"
#include "engine/texthilfen.h"
#include "engine/zahltext.h"
#include "kettenbruchtext.h"

namespace {

// Handles the window tasks for continued fractions: expanding a number q, evaluating a typed term
// list, and listing the convergents of sqrt(d). The expanding tasks take their number from the
// first line of the field, evaluate the term after the equals sign, require it to be positive and
// replace the field with the text that Kettenbruchtext or Pelltext builds. The term list takes
// another path: it comes from an input dialog, and its value goes to the calculator callback
// instead of the field. KettenbruchAufgaben ties the handlers to task codes and menu names.
bool hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

constexpr const char* PiTerme =
    "Genauer: q = [3; 7, 15, 1, 292, 1, 1, 1, 2, 1, 3, 1, 14, 2, 1, 1, 2, 2, 2, 2, 1, 84, 2, 1, 1, 15, 3, 13, 1, 4, 2, 6, 6, 99, 1, 2, 2, 6, 3, 5, 1, 1, 6, 8, 1, 7, 1, 2, 3, 7, 1, 2, 1, 1, 12, 1, 1, 1, 3, 1, 1, 8, 1, 1, 2, 1, 6, 1, 1, 5, 2, 2, 3, 1, 2, 4, 4, 16, 1, 161, 45, 1, 22, 1, 2, 2, 1, 4, 1, 2, 24, 1, 2, 1, 3, 1, 2, 1, 1, 10, 2, 5, 4, 1, 2, 2, 8, 1, 5, 2, 2, 26, 1, 4, 1, 1, 8, 2, 42, 2, 1, 7, 3, 3, 1, 1, 7, 2, 4, 9, 7, 2, 3, 1, 57, 1, 18, 1, 9, 19, 1, 2, 18, 1, 3, 7, 30, 1, 1, 1, 3, 3, 3, 1, 2, 8, 1, 1, 2, 1, 15, 1, 2, 13, 1, 2, 1, 4, 1, 12, 1, 1, 3, 3, 28, 1, 10, 3, 2, 20, …] "_cp;

// The first line doubles as input: on an empty field RechneKettenbruch writes this text and goes
// straight on to read q = lb(3/2) from it. The line must therefore keep its "q =" and a blank
// after the term.
std::string ErklaerungText() {
  std::string t;
  t += "Kettenbruch für q = lb(3/2)    (lb=Logarithmus zur Basis 2)\r\n"_cp;
  t += "+------------------------------------------------------------------------------+\r\n";
  t += "| Bitte Wert nach q ändern - zum Beispiel q = Pi - und \"Rechnen\"  anklicken! |\r\n"_cp;
  t += "+------------------------------------------------------------------------------+\r\n";
  t += "Theorie:\r\n";
  t += "q = q0 = v1 + q1 mit v1 = int(q0) und 0 <= q1 < 1\r\n";
  t += "1/q1 = v2 + q2, 1/q2 = v3 + q3, ...\r\n";
  t += "Erste Näherung:  q = v1 + 1/v2\r\n"_cp;
  t += "                              1\r\n";
  t += "Zweite Näherung: q = v1 + -----------\r\n"_cp;
  t += "                         v2 + 1/v3\r\n";
  t += "Schreibweise: q=[v1,v2,v3,v4,...]\r\n";
  t += "\r\n";
  t += "Anwendung: Bei einer astronomischen Uhr soll ein großes Übersetzungsverhältnis\r\n"_cp;
  t += "durch Zahnräder mit kleineren Zähnezahlen angenähert werden. Die Näherungsbrüche\r\n"_cp;
  t += "des Kettenbruchs liefern die besten Näherungen mit kleinen Nennern.\r\n"_cp;
  t += "\r\n";
  t += "Ergebnisse werden mit 18 bis 19 Stellen gerechnet und als bester Bruch innerhalb\r\n";
  t += "von 1E-18 dargestellt, zum Beispiel 1/3.";
  return t;
}

// The term after the first "=" of text, up to its first blank (else its first line break).
std::string TermNachGleich(const std::string& text) {
  const size_t p = text.find('=');
  // At most 80 characters after the sign are looked at. From the first line of the explanation
  // this leaves "lb(3/2)    (lb=..." and the blank cuts it to "lb(3/2)". A term typed with blanks
  // inside is cut at the first of them.
  std::string t = Getrimmt(text.substr(p + 1, 80));
  const size_t ende = t.find(' ');
  if (ende != std::string::npos) return t.substr(0, ende);
  const size_t zeile = t.find_first_of("\r\n");
  return zeile == std::string::npos ? t : t.substr(0, zeile);
}

// A term that throws while being evaluated counts as 0, so the callers' test for a positive value
// rejects it with the same message as a typed zero or negative number.
Real WertOderFehlerNull(const std::string& term) {
  try {
    return Wert(term);
  } catch (...) {
    return 0;
  }
}

void Erlaeuterung(Aufgabenfenster& f, const std::string&) {
  f.Aufgabencode = 62;
  if (FeldLeer(f))
    f.TextSetzen(ErklaerungText());
  else
    oberflaeche().Meldung("Zuerst \"alles löschen\" anklicken!"_cp);
}

void RechneKettenbruch(Aufgabenfenster& f, const std::string&) {
  f.Aufgabencode = 62;
  if (FeldLeer(f)) f.TextSetzen(ErklaerungText());
  const std::string l1 = f.Zeile(1);
  if (!hat(l1, "q=") && !hat(l1, "q =")) {
    oberflaeche().Meldung(
        "Zuerst \"alles Löschen\" anklicken und dann \"Erläuterung Kettenbruch\"\r(In der ersten Zeile muss \"q = ...\" stehen.)"_cp);
    return;
  }
  const std::string term = TermNachGleich(f.Text());
  const Real q = WertOderFehlerNull(term);
  if (!(q > 0)) {
    oberflaeche().Meldung("Wert für q ungültig q= "_cp + PlattformText(q));
    return;
  }
  std::string t = "Kettenbruch für q = "_cp + term + Kettenbruchtext(q);
  // Kettenbruchtext stops once a convergent is within 1e-12 of q, so for pi the longer stored list
  // is added. The comparison is on the value, so every term that evaluates this close to pi gets
  // it.
  if (std::fabs(q - 3.1415926535897932385L) < 1e-12L) t += "\r\n----------------------\r\n" + std::string(PiTerme);
  f.TextSetzen(t);
}

void EingabeKettenbruch(Aufgabenfenster& f, const std::string&) {
  f.Aufgabencode = 63;
  std::string text = "[1,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2]";
  const std::string hinweis =
      "Der Wert wird im Rechner angezeigt. Beispiele:\r"
      "[1 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2]\r"
      "[1 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1 2 1]\r"
      "[0 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1]\r"
      "[1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1]\r"
      "   Probiere anschließend: \"als Wurzel\""_cp;
  oberflaeche().Eingabe("Eingabe Kettenbruch", "Eingabe in der Form [a1,a2,a3,...] oder [a1 a2 a3 ...]", hinweis,
                        text);
  for (char& c : text)
    if (c == ',' || c == '[' || c == ']') c = ' ';
  Real a[41];
  for (int k = 1; k <= 40; ++k) a[k] = static_cast<Real>(GanzzahlNr(text, k));
  Real v = a[40];
  // Works from the innermost term outwards. A v of 0 adds no fraction, so zeros at the end do not
  // change the result. With 1, 2, 2 and zeros behind them v runs through 2, then 2 + 1/2 = 2.5,
  // then 1 + 1/2.5 = 1.4.
  for (int k = 39; k >= 1; --k) v = v != 0 ? a[k] + 1 / v : a[k];
  if (f.RechnerUebergeben) f.RechnerUebergeben(ZahlText(v), " = Kettenbruch [" + text + "]");
}

void RechnePell(Aufgabenfenster& f, const std::string&) {
  // Unlike RechneKettenbruch, an empty field gets only the example d=7 and the run ends; the
  // convergents need a second start.
  if (FeldLeer(f)) {
    f.TextSetzen("  d=7\r\nÄndern Sie den Wert von d=7\r\nEs werden dann die Näherungsbrüche a/b für sqrt(d) ausgegeben"_cp);
    f.Aufgabencode = 64;
    return;
  }
  const std::string l1 = f.Zeile(1);
  if (!hat(l1, "d=") && !hat(l1, "d =")) {
    oberflaeche().Meldung(
        "Zuerst \"alles Löschen\" anklicken und dann \"Rechne für Näherungsbrüche Pellsche Gleichung\"\r(In der ersten Zeile muss \"d = ...\" stehen.)"_cp);
    return;
  }
  const std::string term = TermNachGleich(l1);
  const Real d = WertOderFehlerNull(term);
  if (!(d > 0)) {
    oberflaeche().Meldung("Wert für d ungültig d= "_cp + PlattformText(d));
    return;
  }
  // Pelltext returns an empty text from this limit on, so the case needs its own message here.
  if (!(d < PellGrenze)) {
    oberflaeche().Meldung("Wert für d zu groß: d muss kleiner als 2^63 = 9 223 372 036 854 775 808 sein. d= "_cp +
                          PlattformText(d));
    return;
  }
  f.TextSetzen(l1 + "\r\n(Sie können den Wert von d ändern und anschließend \"Rechne\" klicken.)\r\nNäherungsbrüche für q = sqrt("_cp +
               term + ")" + Pelltext(d));
}

}  // namespace

Aufgabenfamilie KettenbruchAufgaben() {
  return {{{62, RechneKettenbruch}, {63, EingabeKettenbruch}, {64, RechnePell}},
          {{"ErluterungKettenbruch1", Erlaeuterung},
           {"RechneKettenbruch1", RechneKettenbruch},
           {"EingabeKettenbruch1", EingabeKettenbruch},
           {"RechneKettenbruchundgibPellscheGleichungaus1", RechnePell}}};
}
