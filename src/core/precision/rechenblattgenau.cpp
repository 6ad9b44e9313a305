#include "rechenblattgenau.h"

#include <cmath>

#include "bint.h"
#include "blattkommentar.h"
#include "bintwert.h"
#include "genauherkunft.h"
#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "engine/wurzeltext.h"
#include "engine/zahltext.h"
#include "modrechnung.h"
#include "rechenblattbeispiele.h"

namespace {

constexpr long kFormelBreite = 30;

// The sheet computes one limb finer than it shows. Values stored as texts at the shown
// precision would carry their rounding into every later line: a=5/3, b=2/3, c=a+b would
// end in ...334 instead of 7/3's ...333.
constexpr int kSchutzstellen = 4;

// There is one list per name length, so the plain-text search for a one-letter name does not run
// into the entries of longer names.
std::string& Variablentext(const std::string& name) {
  GenauZustand& z = genauZustand();
  if (name.size() == 1) return z.Namen1;
  if (name.size() == 2) return z.Namen2;
  return z.NamenLang;
}

void VariableSetzen(const std::string& name, const std::string& wert,
                    std::shared_ptr<BintHerkunft> herkunft = nullptr) {
  std::string& liste = Variablentext(name);
  EintragEntfernen(name, liste);
  liste += "  " + name + "=" + wert + "  ";
  auto& herkuenfte = genauZustand().Herkuenfte;
  if (auto alt = herkuenfte.find(name); alt != herkuenfte.end()) {
    // Later lines read the new value; the finer copy of the old one only took memory.
    alt->second->feinStellen = -1;
    alt->second->feinWert = bint{};
  }
  if (herkunft) herkuenfte[name] = std::move(herkunft);
  else herkuenfte.erase(name);
}

// A line of a single character also counts as a comment, so a lone "a" is not evaluated.
bool IstKommentar(const std::string& zeile) { return zeile.size() <= 1 || zeile.compare(0, 2, "  ") == 0; }

std::string Formel(const std::string& zeile) {
  std::size_t p = zeile.find("  ");
  return Getrimmt(zeile.substr(0, p));
}

// Serves as the test for a non-integer. It judges the formatted text, so a value that rounds to a
// whole number within the format's places passes as whole.
bool HatDezimalzeichen(const std::string& t) { return t.find(Dezimalzeichen()) != std::string::npos; }

std::string Modfehler() { return " Fehler mod: nur ganze Zahlen erlaubt "; }

std::string Wertetext(Real a) {
  return ErsteLueckeSchliessen(Getrimmt(FormatFloat("### ### ### ### ##0.### ### ### ### ### ###", a)));
}

// " = fraction", or " = root term" when only a root or Pi form exists.
void ExakteForm(Real a, std::string& r) {
  // Whole numbers need no second form. The fraction is tried first; a decimal sign left in its
  // text means that none was found.
  if (!HatDezimalzeichen(r)) return;
  std::string t = BruchText(a);
  if (HatDezimalzeichen(t)) {
    t = WurzelText(a);
    if (t.find("sqrt") != std::string::npos || t.find("Pi") != std::string::npos) r += " = " + t;
  } else {
    r += " = " + t;
  }
}

bool Leer(const std::vector<std::string>& zeilen) {
  for (const auto& z : zeilen)
    if (!z.empty()) return false;
  return true;
}

// A value beyond what the sheet holds ends the run; the line says how large it is.
std::string ZuGrosseZeile(const std::string& f, const BintZuGross& z) {
  genauZustand().AbbruchGewuenscht = true;
  return Auffuellen(f, kFormelBreite) + "  Fehler: " + z.what();
}

// Modulo n an integer term is computed exactly (powers by modular exponentiation); any
// other term by the Real engine and then reduced.
Real ModOderReal(const std::string& term) {
  long r = 0;
  if (ModWert(term, genauZustand().ModulN, r)) return static_cast<Real>(r);
  Real a = Wert(term);
  ModReduzieren(a);
  return a;
}

void VariablenLeeren() {
  GenauZustand& z = genauZustand();
  z.Namen1.clear();
  z.Namen2.clear();
  z.NamenLang.clear();
  z.Herkuenfte.clear();
}

}  // namespace

// Names and terms must both go through here, or a stored x would not be found again in a later
// line.
std::string XErsetzen(std::string text) {
  for (char& c : text)
    if (c == 'x') c = '\xFE';
  return text;
}

void EintragEntfernen(const std::string& name, std::string& liste) {
  std::size_t p = liste.find(name);
  if (p == std::string::npos) return;
  std::string vorher = Getrimmt(liste.substr(0, p));
  // The search starts behind a one-letter name and its "=". Removing a from "  a=5    b=2  " finds
  // the blank after the 5 and leaves "  b=2".
  std::size_t leer = liste.find(' ', p + 2);
  if (leer == std::string::npos) liste = " " + vorher;
  else liste = " " + vorher + " " + Getrimmt(liste.substr(leer + 1));
}

void ModReduzieren(Real& v) {
  const long n = genauZustand().ModulN;
  if (n < 2) return;
  if (std::fabs(v) > 1e15L)
    termZustand().LetzterFehler = "Fehler mod " + std::to_string(n) + ": Sie müssen die Rechnung aufspalten!"_cp;
  // The exact remainder: v - Int(v/n)*n loses every digit for large v, and the loops
  // that follow would then never end.
  v = std::fmod(v, static_cast<Real>(n));
  // fmod keeps the sign of v: -7 with modulus 5 gives -2 and then 3. Adding n to a tiny negative
  // value can round to n itself, which the next line turns into 0.
  if (v < 0) v += n;
  if (v >= n) v -= n;
}

void GenauParameterlisteSetzen() {
  GenauZustand& z = genauZustand();
  termZustand().ParameterlisteSetzen(" " + z.Namen1 + " " + z.Namen2 + " " + z.NamenLang);
}

std::string ZeileReal(const std::string& zeile) {
  GenauParameterlisteSetzen();
  if (IstKommentar(zeile)) return zeile;
  const std::string f = Formel(zeile);
  const long n = genauZustand().ModulN;
  std::string& fehler = termZustand().LetzterFehler;
  std::size_t e = f.find('=');
  std::string r;
  if (e != std::string::npos) {
    std::string name = XErsetzen(Getrimmt(f.substr(0, e)));
    try {
      fehler.clear();
      Real a = ModOderReal(XErsetzen(f.substr(e + 1)));
      std::string w = FormatFloat("0.##################", a);
      if (n >= 2 && HatDezimalzeichen(w)) {
        fehler += Modfehler();
        w = "0";
        a = 0;
      }
      VariableSetzen(name, w);
      r = fehler + Wertetext(a);
      ExakteForm(a, r);
    } catch (const std::exception&) {
      VariableSetzen(name, "0");
      r = "Fehler!";
    }
    return Auffuellen(f, kFormelBreite) + "  " + r;
  }
  try {
    fehler.clear();
    Real a = ModOderReal(XErsetzen(f));
    r = fehler + Wertetext(a);
    if (n >= 2 && HatDezimalzeichen(r)) {
      fehler += Modfehler();
      r = fehler;
      a = 0;
    }
    ExakteForm(a, r);
  } catch (const std::exception&) {
    r.clear();
  }
  if (r.empty()) return zeile;
  return Auffuellen(f, kFormelBreite) + "  " + r;
}

std::string ZeileGenau(const std::string& zeile) {
  GenauParameterlisteSetzen();
  if (IstKommentar(zeile)) return zeile;
  const std::string f = Formel(zeile);
  std::string& fehler = termZustand().LetzterFehler;
  fehler.clear();
  std::size_t e = f.find('=');
  if (e != std::string::npos) {
    std::string name = XErsetzen(Getrimmt(f.substr(0, e)));
    std::string r;
    try {
      GenauZeilenwert w = GenauZeilenwertBerechnen(XErsetzen(f.substr(e + 1)), true);
      VariableSetzen(name, w.gespeichert, std::move(w.herkunft));
      r = fehler + w.gezeigt;
    } catch (const BintZuGross& z) {
      return ZuGrosseZeile(f, z);
    } catch (const BintZuTief& z) {
      VariableSetzen(name, "0");
      r = z.what();
    } catch (const std::exception&) {
      VariableSetzen(name, "0");
      r = "Fehler!";
    }
    return Auffuellen(f, kFormelBreite) + "  " + r;
  }
  std::string r;
  try {
    r = fehler + GenauZeilenwertBerechnen(XErsetzen(f), false).gezeigt;
  } catch (const BintZuGross& z) {
    return ZuGrosseZeile(f, z);
  } catch (const BintZuTief& z) {
    r = z.what();
  } catch (const BintUnbekannt&) {
    // A function the sheet does not know is no silent empty result.
    r = "Fehler!";
  } catch (const std::exception&) {
    r.clear();
  }
  if (r.empty()) return zeile;
  return Auffuellen(f, kFormelBreite) + "  " + r;
}

namespace {

// Cuts every result and takes the comments off, one per line (empty: none).
std::vector<std::string> RechnungenAbtrennen(std::vector<std::string>& zeilen) {
  std::vector<std::string> kommentare;
  kommentare.reserve(zeilen.size());
  for (auto& z : zeilen) {
    Zeilenteile t = ZeileTeilen(z, kFormelBreite);
    z = std::move(t.rechnung);
    kommentare.push_back(std::move(t.kommentar));
    std::size_t p = z.find("  ");
    if (p != std::string::npos && p >= 1) z = Getrimmt(z.substr(0, p));
  }
  return kommentare;
}

void KommentareAnhaengen(std::vector<std::string>& zeilen, const std::vector<std::string>& kommentare,
                         std::size_t ab) {
  for (std::size_t i = ab; i < zeilen.size() && i < kommentare.size(); ++i)
    zeilen[i] = KommentarAnhaengen(zeilen[i], kommentare[i]);
}

}  // namespace

void RechnungenLoeschen(std::vector<std::string>& zeilen) {
  const std::vector<std::string> kommentare = RechnungenAbtrennen(zeilen);
  KommentareAnhaengen(zeilen, kommentare, 0);
}

bool BeispielLaden(std::vector<std::string>& zeilen, int nr) {
  if (!Leer(zeilen)) {
    oberflaeche().Meldung("Zuerst \"Alles löschen\" klicken!"_cp);
    return false;
  }
  // A number outside the table makes at() throw.
  const GenauBeispiel& b = GenauBeispiele().at(static_cast<std::size_t>(nr));
  zeilen = b.zeilen;
  oberflaeche().Hinweis(b.hinweis);
  return true;
}

namespace {

// An empty sheet gets its mode's example instead of a run.
bool BeispielStattLeererZeilen(std::vector<std::string>& zeilen, int beispiel, GenauLaufErgebnis& erg) {
  if (!Leer(zeilen)) return false;
  zeilen.clear();
  BeispielLaden(zeilen, beispiel);
  erg.beispiel = beispiel;
  return true;
}

// The run of both modes over fresh variables: line by line with its comment kept and the title
// shown before each, until the user stops; lines not reached keep their comments. True if stopped.
bool ZeilenRechnen(std::vector<std::string>& zeilen, const std::vector<std::string>& kommentare,
                   const std::string& titel, std::string (*rechnung)(const std::string&)) {
  const GenauZustand& z = genauZustand();
  VariablenLeeren();
  Oberflaeche& o = oberflaeche();
  std::size_t i = 0;
  for (; i < zeilen.size(); ++i) {
    o.Nachrichten();
    if (z.AbbruchGewuenscht) break;
    o.FensterTitel(titel);
    zeilen[i] = KommentarAnhaengen(rechnung(zeilen[i]), kommentare[i]);
  }
  KommentareAnhaengen(zeilen, kommentare, i);
  return z.AbbruchGewuenscht;
}

}  // namespace

GenauLaufErgebnis RealLauf(std::vector<std::string>& zeilen, long modul) {
  GenauLaufErgebnis erg;
  GenauZustand& z = genauZustand();
  const std::vector<std::string> kommentare = RechnungenAbtrennen(zeilen);
  z.ModulN = modul;
  z.AbbruchGewuenscht = false;
  if (BeispielStattLeererZeilen(zeilen, kBeispielPotenzen, erg)) return erg;
  erg.abgebrochen = ZeilenRechnen(zeilen, kommentare, "Rechenblatt rechnet mit den üblichen 18 signifikante Stellen"_cp,
                                  ZeileReal);
  if (!erg.abgebrochen)
    oberflaeche().FensterTitel(
        "Berechnungen mit den üblichen 18 signifikante Stellen in Gleitkommarechnung durchgeführt"_cp);
  return erg;
}

GenauLaufErgebnis GenauLauf(std::vector<std::string>& zeilen, int& stellen) {
  GenauLaufErgebnis erg;
  GenauZustand& z = genauZustand();
  const std::vector<std::string> kommentare = RechnungenAbtrennen(zeilen);
  z.AbbruchGewuenscht = false;
  if (stellen < 0) stellen = 0;
  stellen = (stellen + 3) / 4 * 4;
  z.Nachkommastellen = stellen + kSchutzstellen;
  z.Schutzstellen = kSchutzstellen;
  if (BeispielStattLeererZeilen(zeilen, kBeispielQuadratisch, erg)) return erg;
  erg.abgebrochen =
      ZeilenRechnen(zeilen, kommentare, "Rechenblatt rechnet mit " + std::to_string(stellen) + " Dezimalstellen",
                    ZeileGenau);
  return erg;
}
