// The "Integral" button and the "?" text of the discussion window.
#include <cmath>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/parameter.h"
#include "engine/termwert.h"
#include "engine/sonderfunktionen.h"
#include "engine/termzustand.h"
#include "engine/zahltext.h"
#include "plot/diskussion.h"

namespace {

// More intervals than this add nothing but waiting.
constexpr long MaxSimpson = 2000000;

std::string Getrimmt(std::string t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
  return t;
}

}  // namespace

const char* const DiskussionHilfe =
    "Geben Sie das Intervall [a,b] ein, in dem\r\ndie Nullstellen liegen sollen.\r\n\r\nDamit alle Nullstellen "
    "erfasst werden,\r\nmuss noch der minimale Abstand d der\r\nNullstellen angegeben werden.\r\nDas Programm prüft "
    "dann von a bis b\r\nmit der Schrittweite d, ob ein\r\nVorzeichenwechsel vorkommt.\r\nSobald dies erkannt "
    "wurde,\r\nwird die Nullstelle berechnet\r\n(Intervallhalbierungsverfahren.)\r\n\r\nBei entdeckten Hoch-, Tief- "
    ", Wendepunkten und Polstellen\r\nwird lokal auf Symmetrie geprüft. (10 Werte)"_cp;

// The memo is both input and memory between clicks. If a limit is missing, the defaults are
// appended and only an instruction comes back; the next call finds those lines, edited or not, and
// computes.
IntegralErgebnis IntegralRechnen(const std::string& termzeile, const std::vector<std::string>& memo) {
  IntegralErgebnis erg;
  erg.zeilen = memo;
  std::string term;
  TermUndParameter(termzeile, term);
  // A "[a;b]" range belongs to the drawing, not to the integrand.
  if (const size_t k = term.find('['); k != std::string::npos) term = Getrimmt(term.substr(0, k));
  std::string t1, t2, tn;
  bool h1 = false, h2 = false, hn = false;
  // The value is all text after the first "=". If a label occurs more than once, the last line
  // wins.
  for (const std::string& z : memo) {
    const size_t gl = z.find('=');
    if (gl == std::string::npos) continue;
    const std::string wert = z.substr(gl + 1);
    if (z.find("Integralgrenze x1 =") != std::string::npos) t1 = wert, h1 = true;
    if (z.find("Integralgrenze x2 =") != std::string::npos) t2 = wert, h2 = true;
    if (z.find("Simpsonschritte pro Einheit n =") != std::string::npos) tn = wert, hn = true;
  }
  if (!h1) erg.zeilen.push_back("Integralgrenze x1 = -5"), t1 = " -5";
  if (!h2) erg.zeilen.push_back("Integralgrenze x2 =  5"), t2 = "  5";
  // A missing step count does not stop the calculation, unlike a missing limit; the default is
  // used at once.
  if (!hn) erg.zeilen.push_back("Simpsonschritte pro Einheit n = 100"), tn = " 100";
  if (!h1 || !h2) {
    erg.meldung = "Das Integral von x1 bis x2 über \rf(x) = "_cp + term + "\r\n wird berechnet." +
                  "Ändern Sie oben noch die Werte für x1 und x2!\r"_cp + "  Integral x1 = ???\r" +
                  "  Integral x2 = ???\r\r" + "  Simpsonschritte pro Einheit n = 100 (Vorgabe)\r" +
                  "         (je mehr, um so genauer)\r\r" + "Bitte Integral nach Änderung nocheinmal anklicken"_cp;
    return erg;
  }
  const Real x1 = WertOderNull(t1), x2 = WertOderNull(t2);
  const Real proEinheit = std::round(WertOderNull(tn));
  // From -5 to 5 with 100 steps per unit this gives 1000 intervals; from 0 to 0.5 it gives 50,
  // raised to 100. The absolute value keeps the count positive when the limits are swapped.
  Real nr = std::round(std::fabs(x2 - x1) * proEinheit);
  // Written as a negation so that NaN also ends up at 100 before the conversion to long.
  if (!(nr >= 100)) nr = 100;
  if (nr > MaxSimpson) nr = MaxSimpson;
  long n = static_cast<long>(nr);
  // Simpson's rule needs an even number of intervals. The cap is even itself, so this step cannot
  // exceed it.
  if (n % 2 == 1) ++n;
  TermZustand& z = termZustand();
  // An integral takes many evaluations, so the running error count is compared before and after
  // both of them.
  const long vorher = z.Fehleranzahl;
  const Real i1 = Integral(term, n, x1, x2);
  // The second pass with twice the intervals is the more accurate one and gives the printed
  // result. Its difference from the first serves as the error estimate.
  const Real i2 = Integral(term, 2 * n, x1, x2);
  std::string kopf = "Integral(" + Getrimmt(t1) + ";" + Getrimmt(t2) + ")" + term + " = ";
  if (z.Fehleranzahl != vorher || !std::isfinite(i1) || !std::isfinite(i2)) {
    // An undefined point between the limits: any sum would be a made-up number.
    erg.zeilen.push_back(kopf + "nicht berechenbar (Definitionslücke?)"_cp);
    // Set here too: the memo received its closing line, even though it holds no number.
    erg.berechnet = true;
    return erg;
  }
  erg.zeilen.push_back(kopf + ZahlText(i2) + BruchZusatz(i2));
  // The count shown is n, that of the coarser pass, although the value above comes from 2 * n
  // intervals.
  erg.zeilen.push_back("[Fehler(Simpson mit " + std::to_string(n) + " Summ.) ~ " + FormatFloat("#E-0", i1 - i2) + "]");
  erg.berechnet = true;
  return erg;
}
