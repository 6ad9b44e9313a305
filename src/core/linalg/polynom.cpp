/*
 * Reads polynomials from typed text, prints them as terms or coefficient lists, and multiplies and
 * divides them. Text that contains an x is split into signed summands, which are added up by
 * exponent; other text is read as a list of numbers. Successful reads, products and both parts of
 * a division pass through PolynomKuerzen, so later code can take the last entry as the leading
 * coefficient. A failed read returns false with a message text, and showing it is left to the
 * caller.
 */
#include "polynom.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"

namespace {

std::string GradFehler() {
  return "Der Grad eines Polynoms darf höchstens "_cp + std::to_string(PolynomGradGrenze) + " sein.";
}

// Grows the polynomial on demand and adds instead of assigning, so a repeated power sums up: "x+x"
// ends with 2 at index 1.
void Addieren(Polynom& p, size_t k, Real c) {
  if (p.size() <= k) p.resize(k + 1, 0);
  p[k] += c;
}

// The value of a coefficient text; false where the engine reports it as no term.
bool Zahlwert(const std::string& text, Real& wert) {
  // Comparing the error count before and after tells a text whose value really is 0 from one that
  // failed.
  const long vorher = termZustand().Fehleranzahl;
  wert = WertOderNull(text);
  return termZustand().Fehleranzahl == vorher;
}

std::string GliedFehler(const std::string& glied) {
  return "\"" + glied + "\" ist kein Glied eines Polynoms (erlaubt sind z.B. 3x^2, -x, 1/2*x, 7).";
}

// The signed summands of a term: a "+" or "-" at bracket depth 0 that does not follow an
// operator, an exponent sign or the start begins the next one.
std::vector<std::string> Glieder(const std::string& t) {
  std::vector<std::string> g;
  int tiefe = 0;
  size_t anfang = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(') ++tiefe;
    if (c == ')') --tiefe;
    // The test i > anfang keeps a leading sign with its summand and also keeps t[i - 1] in range.
    // "-x^2+2x-1" splits at positions 4 and 7 into "-x^2", "+2x" and "-1", while "2*-x" stays
    // whole.
    if ((c == '+' || c == '-') && tiefe == 0 && i > anfang && std::string("^*/(Ee").find(t[i - 1]) == std::string::npos) {
      g.push_back(t.substr(anfang, i - anfang));
      anfang = i;
    }
  }
  g.push_back(t.substr(anfang));
  return g;
}

// Each summand by its own power of x, so "1+x", "4-3x" and "-x^2+2x-1" read in any order.
bool TermLesen(const std::string& text, Polynom& p, std::string& fehler) {
  std::string t;
  for (char c : text)
    if (c != ' ') t += c;
  p.assign(1, 0);
  for (const std::string& glied : Glieder(t)) {
    const size_t x = glied.find('x');
    if (x == std::string::npos) {
      Real c;
      if (glied.empty() || !Zahlwert(glied, c)) {
        fehler = GliedFehler(glied);
        return false;
      }
      Addieren(p, 0, c);
      continue;
    }
    std::string vor = glied.substr(0, x);
    // "3*x" and "3x" both leave "3" as the coefficient text.
    if (!vor.empty() && vor.back() == '*') vor.pop_back();
    size_t k = 1, ende = x + 1;
    if (ende < glied.size() && glied[ende] == '^') {
      size_t z = ende + 1;
      while (z < glied.size() && std::isdigit(static_cast<unsigned char>(glied[z]))) ++z;
      const std::string ziffern = glied.substr(ende + 1, z - ende - 1);
      // An exponent that does not start with a digit, as in "x^-1", is refused here.
      if (ziffern.empty()) {
        fehler = GliedFehler(glied);
        return false;
      }
      // Checked on the digits: a long exponent must not overflow before it is refused.
      if (ziffern.size() > 6 || std::stol(ziffern) > PolynomGradGrenze) {
        fehler = GradFehler();
        return false;
      }
      k = std::stoul(ziffern);
      ende = z;
    }
    Real c = 1;
    // A bare sign is no number for the evaluator, so "-x" gets -1 here, and "+x" and "x" keep the
    // preset 1.
    if (vor == "-") {
      c = -1;
    } else if (!vor.empty() && vor != "+" && !Zahlwert(vor, c)) {
      fehler = GliedFehler(glied);
      return false;
    }
    // Nothing may follow the power: "x/2" and "x*x" are refused, while "1/2*x" is accepted.
    if (ende != glied.size()) {
      fehler = GliedFehler(glied);
      return false;
    }
    Addieren(p, k, c);
  }
  return true;
}

// The blank-separated items, highest power first; an item that is no number is named.
bool ListeLesen(const std::string& text, Polynom& p, std::string& fehler) {
  std::vector<Real> werte;
  size_t pos = 0;
  for (;;) {
    pos = text.find_first_not_of(" |", pos);
    if (pos == std::string::npos) break;
    const size_t ende = text.find_first_of(" |", pos);
    const std::string eintrag = text.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
    Real w;
    if (!Zahlwert(eintrag, w)) {
      fehler = "\"" + eintrag + "\" ist keine Zahl.";
      return false;
    }
    werte.push_back(w);
    // Degree 10000 has 10001 coefficients, hence the + 1. Leading zeros count as items too.
    if (werte.size() > static_cast<size_t>(PolynomGradGrenze) + 1) {
      fehler = GradFehler();
      return false;
    }
    if (ende == std::string::npos) break;
    pos = ende;
  }
  // The list is typed highest power first but stored constant first: "1 2" becomes {2, 1}, which
  // is x+2. A text of blanks only becomes the zero polynomial.
  p.assign(werte.rbegin(), werte.rend());
  if (p.empty()) p.push_back(0);
  return true;
}

}  // namespace

void PolynomKuerzen(Polynom& p) {
  for (Real& c : p)
    if (std::fabs(c) < 1e-12L) c = 0;
  while (p.size() > 1 && p.back() == 0) p.pop_back();
  if (p.empty()) p.push_back(0);
}

bool PolynomAusText(const std::string& text, Polynom& p, std::string& fehler) {
  const bool ok = text.find('x') != std::string::npos ? TermLesen(text, p, fehler) : ListeLesen(text, p, fehler);
  if (ok) PolynomKuerzen(p);
  return ok;
}

std::string KoeffizientenText(const Polynom& p) {
  std::string t = "(";
  for (size_t k = p.size(); k-- > 0;) t += BruchText(p[k]) + (k > 0 ? " " : "");
  return t + ")";
}

std::string PolynomText(const Polynom& p) {
  std::string t;
  for (size_t k = p.size(); k-- > 0;) {
    const Real c = p[k];
    if (c == 0) continue;
    // A coefficient of magnitude 1 leaves only its sign, and the constant term gets its digit back
    // below: {-1, 1} prints as "x-1".
    std::string s = std::fabs(c) != 1 ? BruchText(c) : c == -1 ? "-" : "";
    if (c > 0) s = "+" + s;
    if (k >= 2)
      s += "x^" + std::to_string(k);
    else if (k == 1)
      s += "x";
    else if (s == "+" || s == "-")
      s += "1";
    t += s;
  }
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  return t.empty() ? "0" : t;
}

Polynom PolynomProdukt(const Polynom& a, const Polynom& b) {
  // Both factors need at least one entry, or this size would be wrong. {1, 1} times {2, 1} gives
  // three entries, {2, 3, 1}.
  Polynom p(a.size() + b.size() - 1, 0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t k = 0; k < b.size(); ++k) p[i + k] += a[i] * b[k];
  PolynomKuerzen(p);
  return p;
}

Polynomdivision PolynomDividieren(const Polynom& a, const Polynom& b) {
  Polynomdivision d;
  d.rest = a;
  PolynomKuerzen(d.rest);
  Polynom divisor = b;
  PolynomKuerzen(divisor);
  const size_t gradA = d.rest.size() - 1, gradB = divisor.size() - 1;
  const Real leit = divisor.back();
  std::vector<Real> hochZuerst;
  if (gradA >= gradB) {
    // Each pass fixes one quotient coefficient, from x^(gradA-gradB) down to the constant. For
    // (x^2+3x+2):(x+1) the first pass takes t = 1 and leaves 2x+2, the second takes t = 2 and
    // leaves 0, so the quotient is x+2.
    for (size_t j = gradA + 1; j-- > gradB;) {
      const size_t s = j - gradB;
      // Shortening the remainder can drop several powers at once. In (x^3+1):(x^2) it is just 1
      // after the first pass, so the next coefficient is 0 and still has to be pushed to keep the
      // places right.
      const Real t = j < d.rest.size() ? d.rest[j] / leit : 0;
      hochZuerst.push_back(t);
      if (std::fabs(t) <= 1e-12L) continue;
      Polynom abzug(s, 0);
      for (Real c : divisor) abzug.push_back(t * c);
      d.schritte += "-(" + PolynomText(abzug) + ")\r\n----------------------\r\n";
      // abzug has j + 1 entries and a nonzero t means j lies inside the remainder, so the index
      // stays in range.
      for (size_t k = 0; k < abzug.size(); ++k) d.rest[k] -= abzug[k];
      // The leading term cancels by construction; rounding must not leave a trace of it.
      d.rest[j] = 0;
      PolynomKuerzen(d.rest);
      d.schritte += PolynomText(d.rest) + "\r\n";
    }
  }
  // With a dividend of lower degree than the divisor this list is empty; PolynomKuerzen then makes
  // the quotient 0, and the remainder is the dividend.
  d.quotient.assign(hochZuerst.rbegin(), hochZuerst.rend());
  PolynomKuerzen(d.quotient);
  PolynomKuerzen(d.rest);
  return d;
}
