// libFuzzer target: the curve discussion, the integral and the value table with typed term,
// bounds and step. No crash, no hang, refusals exactly where the loop could not end, and the
// promised shape of the output otherwise.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/parameter.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "plot/diskussion.h"
#include "plot/diskussionsansicht.h"
#include "plot/wertetafel.h"
#include "fuzzprotokoll.h"

namespace {

// Runs under the sanitizers stay short: larger grids are the bench's business.
constexpr Real MaxSchritte = 60;

std::string Feld(const std::vector<std::string>& z, size_t i) { return i < z.size() ? z[i] : std::string(); }

// The term line without its "[a;b]" part, trimmed, as the discussion and the table take it.
std::string OhneIntervallTeil(const std::string& zeile) {
  const size_t k = zeile.find('[');
  if (k == std::string::npos) return zeile;
  std::string t = zeile.substr(0, k);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static ProtokollOberflaeche& ui = FuzzProtokollOberflaeche();
  if (groesse < 1 || groesse > 600) return 0;
  // Evaluating a term may ask for a parameter and append it to the parameter field: every
  // run below starts from the same state as the computation of its expected bounds.
  static const std::string vorgabeFeld = ProtokollOberflaeche().Feld;
  auto frisch = [&] {
    ui.Protokoll.clear();
    ui.Feld = vorgabeFeld;
    TermZustandZuruecksetzen();
  };
  frisch();
  // One byte of settings, then the lines term, von, bis, step (also the integral's limits).
  const uint8_t a = daten[0];
  DezimalzeichenSetzen((a & 1) ? '.' : ',');
  const std::vector<std::string> z = ZeilenTeilen(std::string(reinterpret_cast<const char*>(daten + 1), groesse - 1));
  const std::string term = Feld(z, 0), von = Feld(z, 1), bis = Feld(z, 2), schritt = Feld(z, 3);
  // The fields are read as the program reads them: after the parameters the term line
  // carries have taken effect ("x^2  a=2" with the bounds -a and a).
  std::string ohneParameter;
  TermUndParameter(OhneIntervallTeil(term), ohneParameter);
  const Real va = WertOderNull(von), vb = WertOderNull(bis), vs = WertOderNull(schritt);
  frisch();

  // The discussion refuses exactly the steps that cannot walk the interval.
  const bool unmoeglich = !(vs > 0) || va + vs == va || vb + vs == vb;
  const Real schritte = vb > va && vs > 0 ? (vb - va) / vs : 0;
  if (unmoeglich || schritte <= MaxSchritte) {
    long gefragt = 0;
    const DiskussionsErgebnis d = Diskutieren(term, von, bis, schritt, [&] { return ++gefragt > 0; });
    if (unmoeglich != !d.fehler.empty()) std::abort();
    if (unmoeglich) {
      if (!d.zeilen.empty() || gefragt != 0) std::abort();
    } else {
      if (d.zeilen.size() < 5 || d.zeilen[0] != "f(x)=" + term) std::abort();
      if (gefragt > static_cast<long>(schritte) + 2) std::abort();
      // Every search is bounded; a runaway refinement shows here long before it hangs.
      if (d.auswertungen > 10 + (gefragt + 1) * 60000L) std::abort();
      for (const DiskussionsPunkt& p : d.punkte)
        if (!std::isfinite(p.x)) std::abort();
    }
  }

  // The value table: a + k*s rows up to the end value, never more than the row limit.
  frisch();
  if (vb < va || (vs > 0 && va + vs != va && (vb - va) / vs <= MaxSchritte) || !(vs > 0) || va + vs == va) {
    const int stellen = (a >> 1) & 15;
    const WertetafelErgebnis t = WertetafelFuellen(term, von, bis, schritt, stellen, a & 32, a & 64);
    if (vb < va) {
      if (!t.fehler.empty() || t.zeilen.size() != 2) std::abort();
    } else if (!(vs > 0) || va + vs == va) {
      if (t.fehler.empty() || !t.zeilen.empty()) std::abort();
    } else {
      const long n = static_cast<long>(std::floor((vb - va) / vs + 1e-9L)) + 1;
      if (!t.fehler.empty() || static_cast<long>(t.zeilen.size()) != 2 + n) std::abort();
      for (size_t i = 2; i < t.zeilen.size(); ++i)
        if (t.zeilen[i].size() < 9) std::abort();
    }
  }

  // The integral with the same limits; a huge N is the bench's, not the sanitizers' work.
  frisch();
  const Real n = std::fabs(vb - va) * std::round(std::fabs(vs));
  if (n <= 4000) {
    const std::vector<std::string> memo = {"Integralgrenze x1 = " + von, "Integralgrenze x2 = " + bis,
                                           "Simpsonschritte pro Einheit n = " + schritt};
    const IntegralErgebnis i = IntegralRechnen(term, memo);
    if (!i.berechnet || i.zeilen.size() < 4 || i.zeilen.size() > 5) std::abort();
  }

  const Diskussionsansicht m = MassstabAendern(von, bis, (a & 128) ? 2 : 0.5L);
  const Diskussionsansicht v = AnsichtVerschieben(von, bis, (a & 128) ? 1 : -1);
  if (m.ELEx.empty() || m.von.empty() || m.abstand.empty() || v.Ex0.empty() || v.bis.empty()) std::abort();
  return 0;
}
