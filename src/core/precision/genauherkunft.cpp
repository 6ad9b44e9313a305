#include "genauherkunft.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bintintern.h"
#include "bintwert.h"
#include "engine/oberflaeche.h"
#include "engine/parameter.h"
#include "engine/termzustand.h"

namespace {

// Rounds of the repeated computation; a value exactly on a rounding boundary (sin(30°) at
// no places) never decides and keeps the last one.
constexpr int kRunden = 6;
// Nesting of recomputed variables; deeper ones keep their stored text and its bound.
constexpr int kTiefe = 32;
// A line with a function value is computed this many places finer than the sheet's, and a
// variable from it keeps that value: chains of such lines (s=s+sin(k)/k) then add their
// roundings far below the places the sheet keeps, and their bounds do not grow into them.
constexpr long kMehr = 8;

// The inexact variables a recomputation sees (null: the sheet's own).
const std::map<std::string, std::shared_ptr<BintHerkunft>>* gUmgebung = nullptr;
// Names read by the line being computed.
std::vector<std::string>* gGelesen = nullptr;
int gTiefe = 0;

// Other places for a computation (hints muted for a repeat, the display adjustment of the
// functions kept at the shown places); restored on leaving, also by an exception.
class Feiner {
public:
  Feiner(long stellen, long gezeigt, bool stumm)
      : z_(genauZustand()), stellen_(z_.Nachkommastellen), schutz_(z_.Schutzstellen), vorher_(&oberflaeche()),
        stumm_(*vorher_, true, true) {
    z_.Nachkommastellen = static_cast<int>(stellen);
    z_.Schutzstellen = static_cast<int>(stellen - gezeigt);
    if (stumm) OberflaecheSetzen(&stumm_);
  }
  ~Feiner() {
    z_.Nachkommastellen = stellen_;
    z_.Schutzstellen = schutz_;
    OberflaecheSetzen(vorher_);
  }
  Feiner(const Feiner&) = delete;
  Feiner& operator=(const Feiner&) = delete;

private:
  GenauZustand& z_;
  int stellen_, schutz_;
  Oberflaeche* vorher_;
  // Hints were shown when the line was computed the first time; events and the caption still pass.
  StilleOberflaeche stumm_;
};

// A variable's term in the variables it saw when it was assigned.
class Umgebung {
public:
  explicit Umgebung(const BintHerkunft& h)
      : liste_(termZustand().Parameterliste()), umgebung_(gUmgebung), gelesen_(gGelesen) {
    termZustand().ParameterlisteSetzen(h.parameter);
    gUmgebung = &h.herkuenfte;
    gGelesen = nullptr;
    ++gTiefe;
  }
  ~Umgebung() {
    termZustand().ParameterlisteSetzen(std::move(liste_));
    gUmgebung = umgebung_;
    gGelesen = gelesen_;
    --gTiefe;
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;

private:
  std::string liste_;
  const std::map<std::string, std::shared_ptr<BintHerkunft>>* umgebung_;
  std::vector<std::string>* gelesen_;
};

// Plain arithmetic needs no bounds; restored on leaving, also by an exception.
class OhneSchranken {
public:
  OhneSchranken() : vorher_(genauZustand().Schranken) { genauZustand().Schranken = false; }
  ~OhneSchranken() { genauZustand().Schranken = vorher_; }
  OhneSchranken(const OhneSchranken&) = delete;
  OhneSchranken& operator=(const OhneSchranken&) = delete;

private:
  bool vorher_;
};

class Mitschrift {
public:
  explicit Mitschrift(std::vector<std::string>* namen) : vorher_(gGelesen) { gGelesen = namen; }
  ~Mitschrift() { gGelesen = vorher_; }
  Mitschrift(const Mitschrift&) = delete;
  Mitschrift& operator=(const Mitschrift&) = delete;

private:
  std::vector<std::string>* vorher_;
};

void Neuberechnen(BintHerkunft& h, long stellen) {
  h.letzteStellen = stellen;
  try {
    Umgebung u(h);
    BintKnoten k = BintWertMitSchranke(h.formel);
    h.letzterWert = std::move(k.wert);
    h.letzteSchranke = k.schranke;
  } catch (const std::exception&) {
    h.letzteSchranke.log2 = std::numeric_limits<double>::infinity();
  }
}

// The entry text of name in the current Parameterliste ("" if none).
std::string Eintrag(const std::string& name) {
  const std::string& liste = termZustand().Parameterliste();
  const std::string muster = " " + name + "=";
  const std::size_t p = liste.find(muster);
  if (p == std::string::npos) return {};
  const std::size_t ende = liste.find(' ', p + muster.size());
  return liste.substr(p + 1, ende == std::string::npos ? std::string::npos : ende - p - 1);
}

// zugabe: how far the stored text may lie from the computed value, in units of the last place.
std::shared_ptr<BintHerkunft> HerkunftAufnehmen(const std::string& term, std::vector<std::string> gelesen,
                                                const Schranke& s, double zugabe) {
  auto h = std::make_shared<BintHerkunft>();
  h->formel = term;
  h->stellen = std::max(0, genauZustand().Nachkommastellen);
  h->schranke = {true, zugabe > 0 ? schranke::Plus(s.log2, schranke::Einheit() + std::log2(zugabe)) : s.log2};
  std::sort(gelesen.begin(), gelesen.end());
  gelesen.erase(std::unique(gelesen.begin(), gelesen.end()), gelesen.end());
  const auto& sheet = genauZustand().Herkuenfte;
  for (const std::string& name : gelesen) {
    const std::string eintrag = Eintrag(name);
    if (eintrag.empty()) continue;
    h->parameter += "  " + eintrag + "  ";
    if (auto it = sheet.find(name); it != sheet.end()) h->herkuenfte.emplace(name, it->second);
  }
  return h;
}

long AufViererRunden(double x) { return (static_cast<long>(std::ceil(x)) + 3) / 4 * 4; }

mpz_class Zehn(long n) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return z;
}

// v at `von` places as a number at `nach` places, rounded half away from zero.
bint Gerundet(const bint& v, long von, long nach) {
  if (IstNull(v)) return {};
  if (nach >= von) return bint(v.m(), v.d + (nach - von));
  const long k = von - nach;
  if (v.d >= k) return bint(v.m(), v.d - k);
  mpz_class q;
  bintintern::RundTeilen(q, v.m(), Zehn(k - v.d));
  return bint(std::move(q), 0);
}

// |raw integer of v| modulo 10^k.
mpz_class Rest(const bint& v, long k) {
  if (v.d >= k || IstNull(v)) return 0;
  mpz_class r;
  mpz_tdiv_r(r.get_mpz_t(), v.m().get_mpz_t(), Zehn(k - v.d).get_mpz_t());
  r = abs(r) * Zehn(v.d);
  return r;
}

bool Aufrunden(const bint& v, long k) { return k > 0 && 2 * Rest(v, k) >= Zehn(k); }

// Whether the sheet's text rule (a lone digit after ten zeros, a fraction of nines) may
// move the text of w away from w: only when its last twelve digits allow it.
bool GlaettenMoeglich(const bint& w) {
  const mpz_class r = Rest(w, 12);
  return (sgn(r) > 0 && r < 10) || r >= Zehn(12) - 10;
}

// The texts of v (at genau places): stored at the sheet's places, shown at `gezeigt`. The
// shown text comes from the stored one, unless rounding twice would change its last digit.
// Returns how far the stored text may lie from v, in units of the sheet's last place.
double Texte(const bint& v, long genau, long stellen, long gezeigt, GenauZeilenwert& erg) {
  const bint w = Gerundet(v, genau, stellen);
  BintTexte(w, static_cast<std::size_t>(stellen - gezeigt), erg.gespeichert, erg.gezeigt);
  double zugabe = genau > stellen ? 0.5 : 0;
  if (GlaettenMoeglich(w)) zugabe += 10;
  if (genau == stellen || Aufrunden(w, stellen - gezeigt) == Aufrunden(v, genau - gezeigt)) return zugabe;
  GenauZustand& z = genauZustand();
  const int vorher = z.Nachkommastellen;
  z.Nachkommastellen = static_cast<int>(genau);
  std::string voll;
  BintTexte(v, static_cast<std::size_t>(genau - gezeigt), voll, erg.gezeigt);
  z.Nachkommastellen = vorher;
  return zugabe;
}

bool IstNamenszeichen(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0xC0 ||
         (c >= '0' && c <= '9');
}

// Whether the term may use a constant, a function or a variable holding a function value
// (a name that no variable has: Pi, e, sin, ...). A wrong yes costs a second computation,
// a wrong no only the finer places.
bool FunktionswertMoeglich(const std::string& t) {
  if (t.find('\xB0') != std::string::npos) return true;
  static const char* const kNamen[] = {"Pi", "pi", "e", "exp", "e\xFEp", "ln", "sin", "cos", "tan", "arctan", "atn"};
  const auto& karte = genauZustand().Herkuenfte;
  const auto ziffer = [&t](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  for (std::size_t i = 0; i < t.size();) {
    if (ziffer(i) || ((t[i] == ',' || t[i] == '.') && ziffer(i + 1))) {
      // A number, with its exponent (2e10 holds no e); a name may follow it (2e).
      while (ziffer(i)) ++i;
      if (i < t.size() && (t[i] == ',' || t[i] == '.'))
        for (++i; ziffer(i);) ++i;
      if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        if (ziffer(k)) {
          while (ziffer(k)) ++k;
          i = k;
        }
      }
      continue;
    }
    if (!IstNamenszeichen(t[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < t.size() && IstNamenszeichen(t[j])) ++j;
    const std::string name = t.substr(i, j - i);
    i = j;
    if (!karte.empty() && karte.count(name)) return true;
    // A variable of that name is no function.
    for (const char* n : kNamen)
      if (name == n && !IstParameter(name)) return true;
  }
  return false;
}

}  // namespace

void HerkunftLesen(const std::string& name, bint& wert, Schranke& s) {
  if (gGelesen) gGelesen->push_back(name);
  const auto& karte = gUmgebung ? *gUmgebung : genauZustand().Herkuenfte;
  if (karte.empty()) return;
  const auto it = karte.find(name);
  if (it == karte.end()) return;
  BintHerkunft& h = *it->second;
  const long stellen = std::max(0, genauZustand().Nachkommastellen);
  s.ungenau = true;
  if (stellen == h.feinStellen) {
    wert = h.feinWert;
    s.log2 = h.feinSchranke.log2;
    return;
  }
  s.log2 = stellen < h.stellen ? schranke::Plus(h.schranke.log2, schranke::Einheit()) : h.schranke.log2;
  if (stellen <= h.stellen || gTiefe >= kTiefe) return;
  if (h.letzteStellen != stellen) Neuberechnen(h, stellen);
  if (!(h.letzteSchranke.log2 < h.schranke.log2)) return;
  wert = h.letzterWert;
  s.log2 = h.letzteSchranke.log2;
}

GenauZeilenwert GenauZeilenwertBerechnen(const std::string& term, bool zuweisung) {
  GenauZustand& z = genauZustand();
  const long stellen = std::max(0, z.Nachkommastellen), schutz = z.Schutzstellen, gezeigt = stellen - schutz;
  GenauZeilenwert erg;
  std::vector<std::string> gelesen;
  BintKnoten k;
  const bool fein = schutz > 0 && gezeigt >= 0 && FunktionswertMoeglich(term);
  {
    // Only a line that may hold a function value gives its variable an origin.
    Mitschrift m(zuweisung && fein ? &gelesen : nullptr);
    if (fein) {
      Feiner f(stellen + kMehr, gezeigt, false);
      k = BintWertMitSchranke(term);
    } else {
      OhneSchranken o;
      k = BintWertMitSchranke(term);
    }
  }
  if (schutz <= 0 || gezeigt < 0) {
    erg.gespeichert = erg.gezeigt = BintText(k.wert);
    return erg;
  }
  const bool ungenau = k.schranke.ungenau && k.schranke.log2 < std::numeric_limits<double>::infinity();
  if (fein && !k.schranke.ungenau) {
    // A variable named like a function: plain arithmetic after all, at the sheet's places.
    Feiner f(stellen, gezeigt, true);
    k = BintWertMitSchranke(term);
  }
  // Plain arithmetic keeps the sheet's rounding rules; so does a value whose bound was lost
  // (it is rounded to the sheet's places first).
  if (!ungenau) {
    if (fein && k.schranke.ungenau) k.wert = Gerundet(k.wert, stellen + kMehr, stellen);
    BintTexte(k.wert, static_cast<std::size_t>(schutz), erg.gespeichert, erg.gezeigt);
    return erg;
  }
  // genau: the places of k; versuch: those of the last repeat, kept or not. A variable
  // computed again may have a larger bound in units of the last place than its stored
  // text had, so the next precision follows what the last repeat showed.
  long genau = fein ? stellen + kMehr : stellen, versuch = genau;
  double einheiten = 0;
  int ohneFortschritt = 0;
  if (!schranke::Entschieden(k.wert, k.schranke, genau, gezeigt, einheiten)) {
    for (int runde = 0; runde < kRunden && !z.AbbruchGewuenscht; ++runde) {
      // The bound in units of the last place hardly depends on the places: a dozen digits
      // beyond it decide all but a value on the boundary itself.
      versuch = gezeigt + AufViererRunden(std::max(2.0 * static_cast<double>(versuch - gezeigt), einheiten + 12));
      BintKnoten f;
      try {
        Feiner feiner(versuch, versuch, true);
        f = BintWertMitSchranke(term);
      } catch (const std::exception&) {
        break;
      }
      if (z.AbbruchGewuenscht) break;
      const bool entschieden = schranke::Entschieden(f.wert, f.schranke, versuch, gezeigt, einheiten);
      // A bound that does not shrink twice in a row will not: a variable beyond the
      // nesting that is recomputed, or one whose recomputation failed.
      ohneFortschritt = f.schranke.log2 < k.schranke.log2 - 1 ? 0 : ohneFortschritt + 1;
      if (entschieden || f.schranke.log2 < k.schranke.log2) {
        k = std::move(f);
        genau = versuch;
      }
      if (entschieden || ohneFortschritt >= 2) break;
    }
  }
  const double zugabe = Texte(k.wert, genau, stellen, gezeigt, erg);
  if (zuweisung) {
    erg.herkunft = HerkunftAufnehmen(term, std::move(gelesen), k.schranke, zugabe);
    BintHerkunft& h = *erg.herkunft;
    h.feinStellen = stellen + kMehr;
    h.feinWert = genau == h.feinStellen ? k.wert : Gerundet(k.wert, genau, h.feinStellen);
    h.feinSchranke = {true, genau == h.feinStellen ? k.schranke.log2
                                                   : schranke::Plus(k.schranke.log2, schranke::Einheit() - kMehr * 3.3219280948873623 - 1)};
  }
  return erg;
}
