// Trigtabelle and TrigForm: sines of the multiples of 1,5 and 3 degrees and a few tangents
// as radicals, each free of its rational factor.
#include <array>
#include <cmath>

#include "blatttermwert.h"
#include "blattzustand.h"
#include "kettenbruch.h"
#include "termsuche.h"

namespace {
// In search order; the comment names the angle whose sine or tangent is the factor times the term.
const std::array<std::string, 54> kTrigtabelle = {
    "(sqrt(2)*(sqrt(3)+1)*(sqrt(5)-1)-2*(sqrt(3)-1)*sqrt(5+sqrt(5)))",                // sin 3 = 1/16
    "(sqrt(2)*sqrt(2-sqrt(2))*sqrt(5+sqrt(5))-(sqrt(5)-1)*sqrt(2+sqrt(2)))",          // sin 4,5 = 1/8
    "(sqrt(2)*sqrt(3)*sqrt(5-sqrt(5))-(sqrt(5)+1))",                                  // sin 6 = 1/8
    "(-sqrt(3)*sqrt(2-sqrt(2))+sqrt(2+sqrt(2)))",                                     // sin 7,5 = 1/4
    "(sqrt(2)*(sqrt(5)+1)-2*sqrt(5-sqrt(5)))",                                        // sin 9 = 1/8
    "(sqrt(2)*sqrt(5+sqrt(5))-sqrt(3)*(sqrt(5)-1))",                                  // sin 12 = 1/8
    "(sqrt(2)*sqrt(2+sqrt(2))*sqrt(5-sqrt(5))-(sqrt(5)+1)*sqrt(2-sqrt(2)))",          // sin 13,5 = 1/8
    "sqrt(2)*(sqrt(3)-1)",                                                            // sin 15 = 1/4
    "(-sqrt(2)*(sqrt(3)-1)*(sqrt(5)+1)+2*(sqrt(3)+1)*sqrt(5-sqrt(5)))",               // sin 21 = 1/16
    "sqrt(2-sqrt(2))",                                                                // sin 22,5 = 1/2
    "(-sqrt(2)*sqrt(5-sqrt(5))+sqrt(3)*(sqrt(5)+1))",                                 // sin 24 = 1/8
    "(-sqrt(2)*(sqrt(5)-1)+2*sqrt(5+sqrt(5)))",                                       // sin 27 = 1/8
    "(-sqrt(2)*sqrt(2-sqrt(2))*sqrt(5-sqrt(5))+(sqrt(5)+1)*sqrt(2+sqrt(2)))",         // sin 31,5 = 1/8
    "(sqrt(2)*(sqrt(3)+1)*(sqrt(5)-1)+2*(sqrt(3)-1)*sqrt(5+sqrt(5)))",                // sin 33 = 1/16
    "sqrt(2)*sqrt(5-sqrt(5))",                                                        // sin 36 = 1/4
    "(sqrt(3)*sqrt(2+sqrt(2))-sqrt(2-sqrt(2)))",                                      // sin 37,5 = 1/4
    "(sqrt(2)*(sqrt(3)+1)*(sqrt(5)+1)-2*(sqrt(3)-1)*sqrt(5-sqrt(5)))",                // sin 39 = 1/16
    "(sqrt(2)*sqrt(2-sqrt(2))*sqrt(5+sqrt(5))+(sqrt(5)-1)*sqrt(2+sqrt(2)))",          // sin 40,5 = 1/8
    "(sqrt(2)*sqrt(3)*sqrt(5+sqrt(5))-(sqrt(5)-1))",                                  // sin 42 = 1/8
    "(sqrt(2)*sqrt(5+sqrt(5))+sqrt(3)*(sqrt(5)-1))",                                  // sin 48 = 1/8
    "(sqrt(2)*sqrt(2+sqrt(2))*sqrt(5+sqrt(5))-(sqrt(5)-1)*sqrt(2-sqrt(2)))",          // sin 49,5 = 1/8
    "(sqrt(2)*(sqrt(3)-1)*(sqrt(5)+1)+2*(sqrt(3)+1)*sqrt(5-sqrt(5)))",                // sin 51 = 1/16
    "(sqrt(3)*sqrt(2-sqrt(2))+sqrt(2+sqrt(2)))",                                      // sin 52,5 = 1/4
    "(-sqrt(2)*(sqrt(3)-1)*(sqrt(5)-1)+2*(sqrt(3)+1)*sqrt(5+sqrt(5)))",               // sin 57 = 1/16
    "(sqrt(2)*sqrt(2+sqrt(2))*sqrt(5-sqrt(5))+(sqrt(5)+1)*sqrt(2-sqrt(2)))",          // sin 58,5 = 1/8
    "(sqrt(2)*(sqrt(5)-1)+2*sqrt(5+sqrt(5)))",                                        // sin 63 = 1/8
    "(sqrt(2)*sqrt(3)*sqrt(5-sqrt(5))+(sqrt(5)+1))",                                  // sin 66 = 1/8
    "sqrt(2+sqrt(2))",                                                                // sin 67,5 = 1/2
    "(sqrt(2)*(sqrt(3)+1)*(sqrt(5)+1)+2*(sqrt(3)-1)*sqrt(5-sqrt(5)))",                // sin 69 = 1/16
    "sqrt(2)*sqrt(5+sqrt(5))",                                                        // sin 72 = 1/4
    "sqrt(2)*(sqrt(3)+1)",                                                            // sin 75 = 1/4
    "(sqrt(2)*sqrt(2-sqrt(2))*sqrt(5-sqrt(5))+(sqrt(5)+1)*sqrt(2+sqrt(2)))",          // sin 76,5 = 1/8
    "(sqrt(2)*sqrt(3)*sqrt(5+sqrt(5))+(sqrt(5)-1))",                                  // sin 78 = 1/8
    "(sqrt(2)*(sqrt(5)+1)+2*sqrt(5-sqrt(5)))",                                        // sin 81 = 1/8
    "(sqrt(3)*sqrt(2+sqrt(2))+sqrt(2-sqrt(2)))",                                      // sin 82,5 = 1/4
    "(sqrt(2)*sqrt(5-sqrt(5))+sqrt(3)*(sqrt(5)+1))",                                  // sin 84 = 1/8
    "(sqrt(2)*sqrt(2+sqrt(2))*sqrt(5+sqrt(5))+(sqrt(5)-1)*sqrt(2-sqrt(2)))",          // sin 85,5 = 1/8
    "(sqrt(2)*(sqrt(3)-1)*(sqrt(5)-1)+2*(sqrt(3)+1)*sqrt(5+sqrt(5)))",                // sin 87 = 1/16
    "(sqrt(2)*sqrt(5-sqrt(5))-sqrt(3)*(sqrt(5)-1))",                                  // tan 6 = 1/2
    "(sqrt(2)-sqrt(3)+sqrt(6)-2)",                                                    // tan 7,5 = 1
    "(-sqrt(2)*(sqrt(5)+1)*sqrt(5+sqrt(5))+4*(sqrt(5)+1))",                           // tan 9 = 1/4
    "(-sqrt(2)*(sqrt(5)-1)*sqrt(5-sqrt(5))+4*sqrt(2)*sqrt(5-sqrt(5)))",               // tan 18 = 1/20
    "(-sqrt(2)*(sqrt(5)-1)*sqrt(5-sqrt(5))+4*(sqrt(5)-1))",                           // tan 27 = 1/4
    "(sqrt(2)*sqrt(5+sqrt(5))-sqrt(2)*sqrt(5-sqrt(5)))",                              // tan 36 = 1/2
    "(-sqrt(2)+sqrt(3)+sqrt(6)-2)",                                                   // tan 37,5 = 1
    "(-sqrt(2)*sqrt(5+sqrt(5))+sqrt(3)*(sqrt(5)+1))",                                 // tan 42 = 1/2
    "-sqrt(2)-sqrt(3)+sqrt(6)+2",                                                     // tan 52,5 = 1
    "(-sqrt(2)*(sqrt(5)-1)*sqrt(5-sqrt(5))+8*sqrt(2)*sqrt(5+sqrt(5)))",               // tan 54 = 1/20
    "(sqrt(2)*(sqrt(5)-1)*sqrt(5-sqrt(5))+4*(sqrt(5)-1))",                            // tan 63 = 1/4
    "(sqrt(2)*sqrt(5-sqrt(5))+sqrt(3)*(sqrt(5)-1))",                                  // tan 66 = 1/2
    "(sqrt(2)*sqrt(5+sqrt(5))+sqrt(2)*sqrt(5-sqrt(5)))",                              // tan 72 = 1/2
    "(sqrt(2)*sqrt(5+sqrt(5))+sqrt(3)*(sqrt(5)+1))",                                  // tan 78 = 1/2
    "(sqrt(2)*(sqrt(5)+1)*sqrt(5+sqrt(5))+4*(sqrt(5)+1))",                            // tan 81 = 1/4
    "(sqrt(2)+sqrt(3)+sqrt(6)+2)",                                                    // tan 82,5 = 1
};

// The values of the terms; they hold no variables, so one evaluation serves every search.
const std::array<Real, 54>& TrigWerte() {
  // Built on the first call and kept for the rest of the program; C++ runs the initialisation of a
  // local static once even if several threads arrive together. werte[i] belongs to
  // kTrigtabelle[i], and TrigForm relies on this shared index to find the text for a value that
  // fits.
  static const std::array<Real, 54> werte = [] {
    std::array<Real, 54> w{};
    // The terms are fixed and free of faults; nothing of this belongs to a sheet line.
    auto& z = blattZustand();
    // A count, not a flag: it is raised before the loop and lowered by the same amount after it,
    // so silence already requested by a caller stays in force.
    ++z.fehlerStumm;
    // The number is computed from the very text that is later shown, so an edited entry needs no
    // second change here. The entry for sin 15, sqrt(2)*(sqrt(3)-1), gives about 1.0353, four
    // times the sine.
    for (size_t i = 0; i < w.size(); ++i) w[i] = BlattTermWert(kTrigtabelle[i]);
    --z.fehlerStumm;
    return w;
  }();
  // Handed out by reference, so repeated searches neither evaluate nor copy the values.
  return werte;
}
}  // namespace

// The count follows the declared array length. That length is also written out in the types in
// TrigWerte and TrigForm, so a longer table means changing it there too; with too few entries
// std::array would fill the rest with empty strings.
int TrigtabellenGroesse() { return static_cast<int>(kTrigtabelle.size()); }
// at() throws std::out_of_range for an index outside the table; a negative i turns into a huge
// unsigned number and is caught the same way. The reference stays valid as long as the program
// runs.
const std::string& TrigtabellenEintrag(int i) { return kTrigtabelle.at(static_cast<size_t>(i)); }

// Divides |x| by one table value after the other until the quotient is a small fraction p/q; then
// x is p/q times that term. For x = sin 15, about 0.258819, the eighth entry gives
// 0.258819/1.035276 = 0.25, so the text is 1/4*sqrt(2)*(sqrt(3)-1).
bool TrigForm(Real x, std::string& text) {
  const std::array<Real, 54>& werte = TrigWerte();
  // The search runs on the magnitude, which keeps p from being negative; the sign of x is put in
  // front at the end.
  const Real eps = blattZustand().maxFehler, ax = std::fabs(x);
  // Infinity and NaN are turned away before any quotient is formed.
  if (!std::isfinite(ax)) return false;
  for (size_t i = 0; i < werte.size(); ++i) {
    Real p, q;
    // Since the entries carry no rational factor, multiples of a sine lead to the same entry as
    // the sine itself: 3*sin 15 has the quotient 0.75 and becomes 3/4 times the term.
    Real y = ax / werte[i];
    // A quotient that overflows rules out this entry alone, and the search goes on with the next.
    if (!std::isfinite(y)) continue;
    // The bounds are fixed at 1000 and do not follow the denominator bound of the sheet, though
    // the tolerance does. It applies to the quotient, so the deviation allowed in x scales with
    // the table value. Both p and q must stay below 1000, which keeps chance hits with long
    // fractions out.
    if (!KettenbruchNaeherungBis(eps, y, p, q, 1000, 1000) || !(std::fabs(p) < 1000 && std::fabs(q) < 1000)) continue;
    const std::string& E = kTrigtabelle[i];
    std::string t;
    // A factor of 1 is left out and a whole factor is written without a denominator; a fraction
    // keeps its numerator even when that is 1, as in 1/4*.
    if (p == 1 && q == 1)
      t = E;
    else if (q != 1)
      t = GanzText(p) + "/" + GanzText(q) + "*" + E;
    else
      t = GanzText(p) + "*" + E;
    text = (x < 0 ? "-" : "") + t;
    return true;
  }
  // Without a hit text is left untouched, since it is assigned just before the return of true.
  return false;
}
