/*
 * Computes the complex sheet row by row: the calculation is cut out of a row's text, evaluated,
 * and written as value text and as closed form into the two other columns. Variables stored by one
 * row are read by later ones, so row order counts. While a run is active, error reports land in
 * the value column, and an abort found there ends the run before the next row. The slow search
 * stores new closed forms and then runs the whole sheet again so that they appear; inserting lines
 * and loading examples only change the columns.
 */
#include "komplexblatt.h"

#include <cmath>
#include <exception>
#include <functional>

#include "blattziel.h"
#include "blattzustand.h"
#include "blatttermwert.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "komplextermwert.h"
#include "rechenblatt.h"
#include "termspeicher.h"
#include "termsuche.h"

namespace {

// A line of blanks only has no last non-blank and becomes empty.
void RechtsKuerzen(std::string& s) {
  size_t e = s.find_last_not_of(' ');
  s.resize(e == std::string::npos ? 0 : e + 1);
}

// The prepared calculation of a line (comment cut off at the first two blanks).
std::string Rechnung(const std::string& zeile) {
  // The cut keeps one blank, which the preparation trims off: "a=2  Wert" gives "a=2". A row that
  // starts with two blanks leaves nothing and counts as a comment.
  size_t k = zeile.find("  ");
  return KomplexVorbereitung(k == std::string::npos ? zeile : zeile.substr(0, k + 1));
}

// A value is appended to its row, behind a report the row got while it was computed.
void WertAnhaengen(std::vector<std::string>& werte, size_t i, const std::string& text) {
  // Comment rows add no value, so the column can lag behind: with two comments on top, the first
  // value goes to index 2 and the column grows from 0 to 3 entries.
  if (werte.size() <= i) werte.resize(i + 1);
  werte[i] += text;
}

std::string VorGleich(const std::string& t) { return t.substr(0, t.find('=')); }

// While the sheet computes, BlattFehler writes into its value column.
Blattziel Wertspaltenziel(Komplexblatt& blatt) {
  // The row of a report is the number of terms so far. This works because a finished row adds
  // exactly one term, even an empty one, and adds it last.
  return {nullptr, nullptr,
          [&blatt](const std::string& meldung) { AbbruchEintragen(blatt.werte, blatt.terme.size(), meldung); }};
}

// The value of one line as the computation gets it (an assignment stores its variable).
Komplex Zeilenwert(const std::string& rechnung) {
  if (rechnung.find('=') == std::string::npos) return KomplexTermWert(rechnung);
  return KomplexZuweisung(rechnung);
}

}  // namespace

bool KomplexblattBerechnen(Komplexblatt& blatt) {
  auto& z = blattZustand();
  z.stopp = false;
  BlattVariablenLeeren();
  blatt.werte.clear();
  blatt.terme.clear();
  z.Genauigkeitsbericht.clear();
  const Blattziel ziel = Wertspaltenziel(blatt);
  BlattzielAktiv aktiv(ziel);
  for (size_t i = 0; i < blatt.eingabe.size(); ++i) {
    if (blatt.Fortschritt) blatt.Fortschritt(i + 1, blatt.eingabe.size());
    std::string& zeile = blatt.eingabe[i];
    // The row is changed in the input itself, by this trimming and by the rewriting of a "stop"
    // row below.
    RechtsKuerzen(zeile);
    if (zeile.starts_with("stop")) {
      std::string rest = zeile.substr(4);
      // The question asks the user to check these values.
      if (blatt.VorRueckfrage) blatt.VorRueckfrage();
      if (!oberflaeche().JaNeinFrage("Haben Sie die Rechnung an dieser Stelle überprüft?\r"_cp + rest)) return false;
      // The leading blanks turn the answered question into a comment, so the next run does not ask
      // it again. After a No the row keeps its "stop".
      zeile = "  " + rest;
    }
    if (EnthaeltAbbruch(blatt.werte)) break;
    try {
      std::string rechnung = Rechnung(zeile);
      if (rechnung.empty()) {
        // A comment row still needs its empty term, or reports of later rows would land too high.
        blatt.terme.emplace_back();
      } else if (size_t gleich = rechnung.find('='); gleich == std::string::npos) {
        Komplex w = KomplexTermWert(rechnung);
        WertAnhaengen(blatt.werte, i, KomplexText(w));
        std::string t = KomplexTermZumWert(w);
        // After an abort the term is left out, so that the number of terms keeps pointing at this
        // row.
        if (!EnthaeltAbbruch(blatt.werte)) blatt.terme.push_back(VorGleich(t));
      } else {
        std::string name = rechnung.substr(0, gleich);
        Komplex w = KomplexZuweisung(rechnung);
        WertAnhaengen(blatt.werte, i, name + "=" + KomplexText(w));
        std::string t = KomplexTermZumWert(w);
        if (!EnthaeltAbbruch(blatt.werte)) blatt.terme.push_back(t.empty() ? t : name + "=" + VorGleich(t));
      }
      oberflaeche().Nachrichten();
    } catch (const std::exception&) {
      BlattFehler("unklar");
    }
  }
  return true;
}

void KomplexPfeilRunter(std::vector<std::string>& eingabe, int zeile) {
  // The cast to int matters for short sheets: 3 rows give -2 and a row is appended, where an
  // unsigned difference would wrap to a huge number.
  if (zeile > static_cast<int>(eingabe.size()) - 5) eingabe.emplace_back();
}

bool KomplexZeilenwertSuchen(Komplexblatt& blatt, int e) {
  // A sheet that has hardly been computed is run first, because the clicked line may read
  // variables set by other rows.
  if (blatt.werte.size() < 2) KomplexblattBerechnen(blatt);
  if (blatt.eingabe.empty()) e = -1;
  if (e >= static_cast<int>(blatt.eingabe.size())) e = static_cast<int>(blatt.eingabe.size()) - 1;
  if (e < 0 || blatt.eingabe[e].empty() || blatt.eingabe[e].starts_with("  ")) {
    oberflaeche().Meldung(
        "In der angeklickten Zeile ist kein Rechenausdruck.\rKlicken Sie eine passende Zeile im linken Feld "
        "an!\r(Die Schreibmarke muss blinken!)");
    return false;
  }
  bool gefunden = false;
  try {
    const Blattziel ziel = Wertspaltenziel(blatt);
    BlattzielAktiv aktiv(ziel);
    Komplex w = Zeilenwert(Rechnung(blatt.eingabe[e]));
    // Real part and size of the imaginary part are searched separately, matching the two lookups
    // in KomplexTermZumWert; the sign of the imaginary part is added there. One hit is enough for
    // success.
    for (Real v : {w.re, std::fabs(w.im)}) {
      std::string text;
      if (!WurzelsummenForm(400, v, text)) continue;
      gefunden = true;
      KomplexerTermSpeicher speicher;
      TermMerken(text, v);
      for (auto& [wert, t] : AktuellerTermSpeicher())
        if (wert == v) t = text;
    }
  } catch (const std::exception&) {
    // An arithmetic error of the line leaves nothing to search for.
  }
  if (!gefunden) {
    oberflaeche().Meldung("Keinen passenden Term gefunden!\"");
    return false;
  }
  KomplexblattBerechnen(blatt);
  return true;
}

bool KomplexAufgabenEinfuegen(std::vector<std::string>& eingabe, const std::vector<std::string>& zeilen) {
  bool gekuerzt = false;
  for (std::string z : zeilen) {
    size_t erstes = z.find('=');
    size_t zweites = erstes == std::string::npos ? erstes : z.find('=', erstes + 1);
    // "x1=3/4=0,75" becomes "x1=3/4": a row may hold one assignment, and a copied result behind it
    // is dropped.
    if (zweites != std::string::npos) {
      z.resize(zweites);
      gekuerzt = true;
    }
    if (z.find_first_not_of(' ') != std::string::npos) eingabe.push_back(z);
  }
  return gekuerzt;
}

bool KomplexBeispielLaden(Komplexblatt& blatt, KomplexBeispiel b) {
  if (blatt.eingabe.size() >= 6 && !oberflaeche().JaNeinFrage("Bisherige Rechnung überschreiben?"_cp)) return false;
  blatt.werte.clear();
  blatt.terme.clear();
  blatt.eingabe = KomplexBeispieltext(b);
  if (b == KomplexBeispiel::Cardano || b == KomplexBeispiel::Kubisch)
    oberflaeche().Meldung("Siehe auch Menü \"Gleichungen\""_cp);
  return true;
}
