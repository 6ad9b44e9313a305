/*
 * Turns the lines of the curve list into terms, intervals, parameter lists and display text, and
 * moves the whole input to and from files. ZeilenartBestimmen sorts lines by their beginning;
 * KurvenzeileLesen takes a curve line apart, and IntervallBerechnen then evaluates the limits it
 * left as text. List files and the saved state share one layout, written by ListenDateiZeilen and
 * read by ListeAusZeilen, so these two must change together.
 */
#include "plot/kurvenliste.h"

#include <cctype>
#include <cmath>

#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/termvorbereitung.h"
#include "engine/termwert.h"
#include "engine/textdatei.h"
#include "engine/texthilfen.h"
#include "plot/kurvenfarben.h"
#include "engine/zustandsdatei.h"
#include "plot/diskussionsbeispiele.h"

namespace {

bool BeginntMit(const std::string& s, const char* anfang) { return s.rfind(anfang, 0) == 0; }

bool IstBuchstabe(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalpha(u) || c == '_' || u >= 0xC0;
}

}  // namespace

void EingabeZuruecksetzen(SchaubildEingabe& e) {
  e.ETerm.clear();
  e.Liste.clear();
  e.ELEx = e.ELEy = "1";
  e.Ex0 = e.Ey0 = "0";
  e.CBAbleitung = e.CBAlle = false;
}

bool IstKommentar(const std::string& zeile) { return BeginntMit(zeile, "  "); }

Zeilenart ZeilenartBestimmen(const std::string& zeile) {
  // Comes first because a comment may hold any text; the other kinds are recognised only at the
  // very start of the line, with this exact spelling.
  if (IstKommentar(zeile)) return Zeilenart::Kommentar;
  if (BeginntMit(zeile, "Text")) return Zeilenart::Text;
  if (BeginntMit(zeile, "Kreis")) return Zeilenart::Kreis;
  if (BeginntMit(zeile, "Rechteck")) return Zeilenart::Rechteck;
  if (BeginntMit(zeile, "Strecke")) return Zeilenart::Strecke;
  if (BeginntMit(zeile, "K\xE4stchen")) return Zeilenart::Kaestchen;
  return Zeilenart::Kurve;
}

std::string ZeilenartName(Zeilenart art) {
  switch (art) {
    case Zeilenart::Kommentar: return "Kommentar";
    case Zeilenart::Text: return "Text";
    case Zeilenart::Kreis: return "Kreis";
    case Zeilenart::Rechteck: return "Rechteck";
    case Zeilenart::Strecke: return "Strecke";
    case Zeilenart::Kaestchen: return "K\xE4stchen";
    case Zeilenart::Kurve: break;
  }
  return "Kurve";
}

std::string TDurchX(const std::string& zeile) {
  // With an x in the line, t is not the variable and stays as it is.
  if (zeile.find('x') != std::string::npos) return zeile;
  std::string r = zeile;
  for (size_t i = 0; i < r.size(); ++i) {
    if (r[i] != 't') continue;
    const bool links = i > 0 && IstBuchstabe(r[i - 1]);
    // A name may end with digits ("t2"), so a digit after t keeps it.
    const bool rechts = i + 1 < r.size() && (IstBuchstabe(r[i + 1]) || std::isdigit(static_cast<unsigned char>(r[i + 1])));
    // Only a t standing alone is replaced: "tan(t)" becomes "tan(x)", and "2t" becomes "2x".
    if (!links && !rechts) r[i] = 'x';
  }
  return r;
}

Kurvenzeile KurvenzeileLesen(const std::string& listenzeile) {
  Kurvenzeile k;
  // The colour word is for the renderer; the term and its parameters never see it.
  const std::string zeile = FarbangabeAbtrennen(listenzeile, k.farbwort);
  k.zeile = FunktionskopfEntfernen(TDurchX(zeile));
  k.hellrot = zeile.find("...") != std::string::npos;
  std::string term = k.zeile;
  const size_t auf = k.zeile.find('[');
  if (auf != std::string::npos) {
    k.hatIntervall = true;
    term = k.zeile.substr(0, auf);
    const std::string rest = k.zeile.substr(auf + 1);
    const size_t semi = rest.find(';');
    const size_t zu = rest.find(']');
    // "x^2[-1;2]" gives the limits "-1" and "2"; a missing closing bracket lets the upper limit
    // run to the end of the line. A semicolon behind the bracket does not separate limits.
    if (semi != std::string::npos && (zu == std::string::npos || semi < zu)) {
      k.untereGrenze = rest.substr(0, semi);
      k.untereDa = true;
      const size_t zu2 = rest.find(']', semi + 1);
      k.obereGrenze = rest.substr(semi + 1, zu2 == std::string::npos ? std::string::npos : zu2 - semi - 1);
      k.obereDa = true;
    } else {
      // A single value, as in "[3]", is the lower limit; obereDa stays false, so
      // IntervallBerechnen keeps the default upper end.
      k.untereGrenze = rest.substr(0, zu);
      k.untereDa = true;
    }
  } else if (k.zeile.find('=') != std::string::npos) {
    const size_t p = k.zeile.find("  ");
    // Without a double blank the whole line stays the term: the engine reports what is wrong.
    if (p != std::string::npos) {
      term = k.zeile.substr(0, p);
      k.setztParameter = true;
      // Starting at p + 1 keeps the second blank, so the list has a blank at both ends: "a*x^2
      // a=2" gives the term "a*x^2" and the list " a=2 ".
      k.parameterliste = k.zeile.substr(p + 1) + " ";
    }
  }
  k.term = Termvorbereitung(OhneLeerzeichen(term));
  return k;
}

Intervall IntervallBerechnen(const Kurvenzeile& k) {
  Intervall iv;
  auto grenze = [](const std::string& text, Real vorgabe) {
    Real v = WertOderNull(text);
    // NaN marks a limit without a value; the open end then takes its place.
    return std::isnan(v) ? vorgabe : v;
  };
  if (k.untereDa) iv.a = grenze(k.untereGrenze, UntereGrenzeOffen);
  if (k.obereDa) iv.b = grenze(k.obereGrenze, ObereGrenzeOffen);
  // Limits may be given in either order: "[2;-1]" becomes a = -1, b = 2.
  if (iv.b < iv.a) std::swap(iv.a, iv.b);
  return iv;
}

Listenanzeige ListeAnzeigen(const std::vector<std::string>& liste, const std::string& ETerm) {
  Listenanzeige r;
  r.sichtbar = liste.size() > 1;
  r.ETerm = ETerm;
  if (liste.empty()) return r;
  std::string s = Getrimmt(liste[0]);
  // Taken before the loop, because r.ETerm is filled inside it; an empty input thus ends up with
  // the last curve or object line reached, not the first.
  const bool termLeer = ETerm.empty();
  for (size_t i = 1; i < liste.size(); ++i) {
    const std::string& z = liste[i];
    if (BeginntMit(z, "Text") || IstKommentar(z)) continue;
    const std::string u = Getrimmt(z);
    if (u.empty()) continue;
    if (termLeer) r.ETerm = u;
    // The separator is not counted: 45 + 5 characters still fit, 48 + 3 end the text with dots.
    // The line that no longer fits has already been taken as r.ETerm.
    if (s.size() + u.size() > 50) {
      s += "...  ";
      break;
    }
    s += "; " + u;
  }
  r.text = s;
  return r;
}

// Accepts digits, commas and slashes with a digit at the end, such as "0,5" or "1/5"; a sign, a
// blank or an empty text gives false.
bool IstEinfacheZahl(const std::string& text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.back()))) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ',' && c != '/') return false;
  return true;
}

void TermInListe(SchaubildEingabe& e) {
  // A discussion example's label must not name an earlier function.
  BeispielbeschriftungAbgleichen(e.Liste, e.ETerm);
  // The comparison ignores outer blanks, and the trimmed form is what gets stored. It runs after
  // the label update above, which may have changed the list.
  const std::string t = Getrimmt(e.ETerm);
  for (const std::string& z : e.Liste)
    if (Getrimmt(z) == t) return;
  // Without CBAlle the term stays in the input field and no question is asked; a "no" to the
  // question below clears the field.
  if (!e.CBAlle || e.ETerm.empty()) return;
  if (JaNeinFrage("Soll der Term \"" + e.ETerm + "\" in die Liste \xFC" "bernommen werden?"))
    e.Liste.push_back(t);
  else
    e.ETerm.clear();
}

void LeereListenzeilenLoeschen(SchaubildEingabe& e) {
  std::vector<std::string> r;
  for (const std::string& z : e.Liste)
    if (!Getrimmt(z).empty()) r.push_back(z);
  e.Liste = std::move(r);
}

std::vector<std::string> ListenDateiZeilen(const SchaubildEingabe& e) {
  std::vector<std::string> z{e.ETerm, e.ELEx, e.ELEy, e.Ex0, e.Ey0};
  z.insert(z.end(), e.Liste.begin(), e.Liste.end());
  return z;
}

bool ListeAusZeilen(const std::vector<std::string>& zeilen, SchaubildEingabe& e) {
  // Checked before the first assignment, so input that is too short leaves e untouched. Exactly
  // five lines are valid and give an empty list.
  if (zeilen.size() < 5) return false;
  e.ETerm = zeilen[0];
  e.ELEx = zeilen[1];
  e.ELEy = zeilen[2];
  e.Ex0 = zeilen[3];
  e.Ey0 = zeilen[4];
  e.Liste.assign(zeilen.begin() + 5, zeilen.end());
  return true;
}

bool ListeSpeichern(const std::string& pfad, const SchaubildEingabe& e, std::string* grund) {
  return TextdateiSchreiben(pfad, ListenDateiZeilen(e), grund);
}

bool ListeLaden(const std::string& pfad, SchaubildEingabe& e, std::string* grund) {
  std::vector<std::string> zeilen;
  if (!TextdateiLesen(pfad, zeilen, grund)) return false;
  if (!ListeAusZeilen(zeilen, e)) {
    if (grund) *grund = "Die Datei hat weniger als 5 Zeilen.";
    return false;
  }
  return true;
}

bool SchaubildZustandLesen(SchaubildEingabe& e) {
  std::vector<std::string> zeilen;
  // The same key '1' is used for writing; a state that cannot be read or is too short gives false.
  return ZustandLesen('1', zeilen) && ListeAusZeilen(zeilen, e);
}

bool SchaubildZustandSchreiben(const SchaubildEingabe& e) { return ZustandSchreiben('1', ListenDateiZeilen(e)); }

bool WerteProCmSetzen(const std::string& eingabe, int& werteProCm, std::string& hinweis) {
  return WerteProCmSetzen(WertOderNull(eingabe), werteProCm, hinweis);
}

bool WerteProCmSetzen(Real v, int& werteProCm, std::string& hinweis) {
  hinweis.clear();
  // Written with negations so that NaN, for which every comparison is false, is rejected too.
  // Values below 1 pass if they round to 1: 0.6 is accepted, 0.3 is not.
  if (!(v >= 1) && !(v > 0 && std::nearbyint(v) >= 1)) {
    hinweis = "Mindestens 1 Funktionswert pro cm! Die Schrittweite bleibt " + std::to_string(werteProCm) + ".";
    return false;
  }
  // Limiting before the cast below keeps huge values and infinity out of the conversion to int.
  // This still counts as success, with a hint.
  if (v > 10000) {
    werteProCm = 10000;
    hinweis = "H\xF6" "chstens 10000 Funktionswerte pro cm! Die Schrittweite ist nun 10000.";
    return true;
  }
  werteProCm = static_cast<int>(std::nearbyint(v));
  // The hints judge the rounded value that was stored, not the input: 9.7 becomes 10 and gives
  // none.
  if (werteProCm < 10)
    hinweis = "sehr wenig!";
  else if (werteProCm > 400)
    hinweis = "Machen Sie sich auf lange Wartezeiten bereit!";
  return true;
}
