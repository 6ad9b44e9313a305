#include "rechenblatt.h"

#include <exception>

#include "blatttermwert.h"
#include "blattziel.h"
#include "blattzustand.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

namespace {

std::string Getrimmt(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void RechtsKuerzen(std::string& s) {
  size_t e = s.find_last_not_of(' ');
  s.resize(e == std::string::npos ? 0 : e + 1);
}

// The calculation of a line: the text up to and including the first of two blanks in
// a row (leading blanks kept), else the whole line trimmed.
std::string Rechnung(const std::string& zeile) {
  size_t k = zeile.find("  ");
  return k == std::string::npos ? Getrimmt(zeile) : zeile.substr(0, k + 1);
}

// Row i of column 2 gets the text unless it holds an abort; then blanks and empty rows
// go from the end of the column, as from the end of the field's text.
void WertSchreiben(std::vector<std::string>& werte, size_t i, const std::string& text) {
  // An empty text beyond the end would only be padded and trimmed away again.
  if (werte.size() > i || !text.empty()) {
    if (werte.size() <= i) werte.resize(i + 1);
    if (werte[i].find(Abbruch) == std::string::npos) werte[i] = text;
  }
  while (!werte.empty()) {
    RechtsKuerzen(werte.back());
    if (!werte.back().empty()) break;
    werte.pop_back();
  }
}

// Whether column 2 holds an abort, without reading the whole column for every line:
// rows above the line being computed no longer change (reports go to the row counted
// by column 3, which is the current one until the first abort), so once found clean
// they are not read again.
class AbbruchSuche {
public:
  explicit AbbruchSuche(const std::vector<std::string>& werte) : werte_(werte) {}
  bool operator()(size_t zeile) {
    for (size_t r = sauber_; r < werte_.size(); ++r) {
      if (werte_[r].find(Abbruch) != std::string::npos) return true;
      if (r == sauber_ && r < zeile) ++sauber_;
    }
    return false;
  }

private:
  const std::vector<std::string>& werte_;
  size_t sauber_ = 0;
};

void TermAnhaengen(std::vector<std::string>& terme, bool abbruch, const std::string& t, const std::string& praefix) {
  if (abbruch) return;
  if (t.empty()) {
    terme.emplace_back();
    return;
  }
  size_t p = t.find('=');
  std::string links = t.substr(0, p);
  std::string rechts = p == std::string::npos ? t : t.substr(p + 1);
  terme.push_back(praefix + (blattZustand().gemischt ? rechts : links));
}

}  // namespace

std::string Ergebnistext(Real v) {
  std::string s = FormatFloat(blattZustand().Ergebnisformat, v);
  if (Dezimalzeichen() != ',')
    for (char& c : s)
      if (c == Dezimalzeichen()) c = ',';
  return s;
}

void SpalteBerechnen(std::vector<std::string>& spalte, std::vector<std::string>& werte,
                     std::vector<std::string>& terme, Termsuche suche,
                     const std::function<void(std::size_t, std::size_t)>& fortschritt) {
  const Blattziel ziel{&werte, &terme, {}};
  BlattzielAktiv aktiv(ziel);
  AbbruchSuche abbruch(werte);
  for (size_t i = 0; i < spalte.size(); ++i) {
    if (fortschritt) fortschritt(i + 1, spalte.size());
    RechtsKuerzen(spalte[i]);
    if (abbruch(i)) break;
    try {
      std::string rechnung = Rechnung(spalte[i]);
      size_t gleich = rechnung.find('=');
      if (Getrimmt(rechnung).empty()) {
        WertSchreiben(werte, i, "");
        terme.emplace_back();
      } else if (gleich == std::string::npos) {
        Real v = BlattTermWert(rechnung);
        WertSchreiben(werte, i, Ergebnistext(v));
        std::string t = suche(v, blattZustand().gemischt);
        TermAnhaengen(terme, abbruch(i), t, "");
      } else {
        std::string name = rechnung.substr(0, gleich);
        Real v = BlattZuweisung(rechnung);
        WertSchreiben(werte, i, name + "=" + Ergebnistext(v));
        std::string t = suche(v, blattZustand().gemischt);
        if (t.empty())
          terme.emplace_back();
        else
          TermAnhaengen(terme, abbruch(i), t, name + "=");
      }
      oberflaeche().Nachrichten();
    } catch (const std::exception&) {
      BlattFehler("unklar");
    }
  }
}

void BlattBerechnen(Rechenblatt& blatt, Termsuche suche) {
  BlattVariablenLeeren();
  blatt.werte.clear();
  blatt.terme.clear();
  blatt.vorgabeWerte.clear();
  blatt.vorgabeTerme.clear();
  auto& z = blattZustand();
  z.Genauigkeitsbericht.clear();
  z.berichtZeile = VorgabeZeile;
  try {
    SpalteBerechnen(blatt.vorgabe, blatt.vorgabeWerte, blatt.vorgabeTerme, suche, blatt.Fortschritt);
  } catch (...) {
    z.berichtZeile = "Zeile ";
    throw;
  }
  z.berichtZeile = "Zeile ";
  // An abort among the presets stops the sheet as one among the input lines would; the
  // preset column has no value column, so its report stands in the first row of column 2.
  for (size_t r = 0; r < blatt.vorgabeWerte.size(); ++r) {
    if (blatt.vorgabeWerte[r].find(Abbruch) == std::string::npos) continue;
    std::string meldung = VorgabeZeile + std::to_string(r + 1) + ":" + blatt.vorgabeWerte[r];
    RechtsKuerzen(meldung);
    blatt.werte.push_back(meldung);
    return;
  }
  SpalteBerechnen(blatt.eingabe, blatt.werte, blatt.terme, suche, blatt.Fortschritt);
}

Einzelergebnis EinzelRechnen(const std::string& term) {
  Einzelergebnis e;
  std::vector<std::string> werte, terme;
  // Reports go into a row of their own, not into a sheet's columns: the window shows them.
  try {
    const Blattziel ziel{&werte, &terme, {}};
    BlattzielAktiv aktiv(ziel);
    try {
      const Real v = BlattTermWert(term);
      if (!EnthaeltAbbruch(werte)) {
        e.wert = Ergebnistext(v);
        e.term = TermZumWert(v, true);
      }
    } catch (const std::exception&) {
      BlattFehler("unklar");
    }
  } catch (...) {
  }
  if (!werte.empty()) {
    e.wert = Getrimmt(werte.front());
    e.term.clear();
  }
  return e;
}

bool BlattTeilweiseBerechnen(Rechenblatt& blatt, int e) {
  for (size_t r = 0; r < blatt.werte.size() && static_cast<int>(r) <= e; ++r) {
    if (blatt.werte[r].find(Abbruch) != std::string::npos) {
      oberflaeche().Meldung("Term kann wegen vorgekommenen Fehler nicht ausgewertet werden");
      return false;
    }
  }
  const Blattziel ziel{&blatt.werte, &blatt.terme, {}};
  BlattzielAktiv aktiv(ziel);
  for (size_t i = 0; i < blatt.eingabe.size() && static_cast<int>(i) <= e; ++i) {
    try {
      std::string rechnung = Rechnung(blatt.eingabe[i]);
      if (Getrimmt(rechnung).empty()) continue;
      if (rechnung.find('=') == std::string::npos)
        WertSchreiben(blatt.werte, i, Ergebnistext(BlattTermWert(rechnung)));
      else
        BlattZuweisung(rechnung);
    } catch (const std::exception&) {
      BlattFehler("unklar");
    }
  }
  return true;
}
