#include "genauherkunft.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bintwert.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

namespace {

// Rounds of the repeated computation; a value exactly on a rounding boundary (sin(30°) at
// no places) never decides and keeps the last one.
constexpr int kRunden = 6;
// Nesting of recomputed variables; deeper ones keep their stored text and its bound.
constexpr int kTiefe = 32;

// The inexact variables a recomputation sees (null: the sheet's own).
const std::map<std::string, std::shared_ptr<BintHerkunft>>* gUmgebung = nullptr;
// Names read by the line being computed.
std::vector<std::string>* gGelesen = nullptr;
int gTiefe = 0;

// More places for a repeat, without the display adjustment of the functions (the line's
// bound decides now) and without hints; restored on leaving, also by an exception.
class Feiner {
public:
  explicit Feiner(long stellen)
      : z_(genauZustand()), stellen_(z_.Nachkommastellen), schutz_(z_.Schutzstellen), vorher_(&oberflaeche()),
        stumm_(*vorher_, true, true) {
    z_.Nachkommastellen = static_cast<int>(stellen);
    z_.Schutzstellen = 0;
    OberflaecheSetzen(&stumm_);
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

std::shared_ptr<BintHerkunft> HerkunftAufnehmen(const std::string& term, std::vector<std::string> gelesen,
                                                const Schranke& s) {
  auto h = std::make_shared<BintHerkunft>();
  h->formel = term;
  h->stellen = std::max(0, genauZustand().Nachkommastellen);
  // The text is the value rounded to the places (half a unit) and smoothed by the sheet's
  // rule, which moves it by ten units at most.
  h->schranke = {true, schranke::Plus(s.log2, schranke::Einheit() + std::log2(11.0))};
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
  std::vector<std::string> gelesen;
  BintKnoten k;
  {
    Mitschrift m(zuweisung ? &gelesen : nullptr);
    k = BintWertMitSchranke(term);
  }
  GenauZeilenwert erg;
  if (schutz <= 0 || gezeigt < 0) {
    erg.gespeichert = erg.gezeigt = BintText(k.wert);
    return erg;
  }
  // Plain arithmetic keeps the sheet's rounding rules; so does a value whose bound was lost.
  if (!k.schranke.ungenau || !(k.schranke.log2 < std::numeric_limits<double>::infinity())) {
    BintTexte(k.wert, static_cast<std::size_t>(schutz), erg.gespeichert, erg.gezeigt);
    return erg;
  }
  // genau: the places of k; versuch: those of the last repeat, kept or not. A variable
  // computed again may have a larger bound in units of the last place than its stored
  // text had, so the next precision follows what the last repeat showed.
  long genau = stellen, versuch = stellen;
  double einheiten = 0;
  int ohneFortschritt = 0;
  if (!schranke::Entschieden(k.wert, k.schranke, genau, gezeigt, einheiten)) {
    for (int runde = 0; runde < kRunden && !z.AbbruchGewuenscht; ++runde) {
      // The bound in units of the last place hardly depends on the places: a dozen digits
      // beyond it decide all but a value on the boundary itself.
      versuch = gezeigt + AufViererRunden(std::max(2.0 * static_cast<double>(versuch - gezeigt), einheiten + 12));
      BintKnoten f;
      try {
        Feiner feiner(versuch);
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
  if (genau == stellen) {
    BintTexte(k.wert, static_cast<std::size_t>(schutz), erg.gespeichert, erg.gezeigt);
  } else {
    const int vorher = z.Nachkommastellen;
    z.Nachkommastellen = static_cast<int>(genau);
    std::string voll;
    BintTexte(k.wert, static_cast<std::size_t>(genau - gezeigt), voll, erg.gezeigt);
    BintTexte(k.wert, static_cast<std::size_t>(genau - stellen), voll, erg.gespeichert);
    z.Nachkommastellen = vorher;
  }
  if (zuweisung) erg.herkunft = HerkunftAufnehmen(term, std::move(gelesen), k.schranke);
  return erg;
}
