/*
 * Converts typed polynomials into coefficient vectors, calculates with them and writes them back
 * as text. PolynomAusText hands text containing an x to the term reader and other text to the list
 * reader. Parsed input, products, quotients and remainders all pass through PolynomKuerzen, so
 * such a vector is never empty and its size minus one is the degree. The division relies on this
 * to find the leading coefficient, and it also uses PolynomText to record its steps. No state is
 * kept between calls.
 */
#include "polynom.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/brueche.h"
#include "engine/cp1252.h"
#include "engine/termwert.h"

namespace {

std::string GradFehler() {
  return "Der Grad eines Polynoms darf höchstens "_cp + std::to_string(PolynomGradGrenze) + " sein.";
}

// Grows the vector with zeros up to index k, so powers may come in any order. Repeated powers add
// up: "x+x" gives 2 at index 1.
void Addieren(Polynom& p, size_t k, Real c) {
  if (p.size() <= k) p.resize(k + 1, 0);
  p[k] += c;
}

// "" and "+" stand for 1, "-" for -1.
Real Koeffizient(const std::string& text, bool nurMitZiffer) {
  if (text.empty() || text == "+") return 1;
  if (text == "-") return -1;
  if (nurMitZiffer && !std::isdigit(static_cast<unsigned char>(text.back()))) return text[0] == '-' ? -1 : 1;
  return WertOderNull(text);
}

// Cuts one summand after another off the front: the text before x is the coefficient with its
// sign, the digits after ^ are the index. "1/2x^2+5/3x+7" gives 1/2 at index 2, then "+5/3" at
// index 1, and the rest "+7" without an x becomes the constant.
bool TermLesen(std::string t, Polynom& p, std::string& fehler) {
  std::string ohne;
  for (char c : t)
    if (c != '*') ohne += c;
  t = ohne;
  p.assign(1, 0);
  while (!t.empty()) {
    const size_t x = t.find('x');
    if (x == std::string::npos) {
      Addieren(p, 0, WertOderNull(t));
      break;
    }
    const std::string vor = t.substr(0, x);
    size_t weiter = x + 1;
    if (weiter < t.size() && t[weiter] == '^') {
      size_t ende = weiter + 1;
      while (ende < t.size() && std::isdigit(static_cast<unsigned char>(t[ende]))) ++ende;
      const std::string ziffern = t.substr(weiter + 1, ende - weiter - 1);
      // Checked on the digits: a long exponent must not overflow before it is refused.
      if (ziffern.size() > 6 || (!ziffern.empty() && std::stol(ziffern) > PolynomGradGrenze)) {
        fehler = GradFehler();
        return false;
      }
      // A ^ without digits counts as exponent 0, so its coefficient goes to the constant.
      Addieren(p, ziffern.empty() ? 0 : std::stoul(ziffern), Koeffizient(vor, false));
      weiter = ende;
    } else {
      Addieren(p, 1, Koeffizient(vor, true));
    }
    t.erase(0, weiter);
  }
  return true;
}

// The items as ZahlNr reads them, every one of them: no value ends the list.
bool ListeLesen(const std::string& text, Polynom& p, std::string& fehler) {
  std::vector<Real> werte;
  std::string t = text;
  for (;;) {
    // Skips to the next character that can begin a number. The item then runs to the next blank or
    // bar, so several separators in a row produce no empty items.
    const size_t start = t.find_first_of("()+,-.0123456789");
    if (start == std::string::npos) break;
    t.erase(0, start);
    const size_t ende = t.find_first_of("| ");
    werte.push_back(WertOderNull(ende == std::string::npos ? t : t.substr(0, ende)));
    // A polynomial of degree n has n+1 coefficients, hence the +1. Checking inside the loop stops
    // an overlong list early.
    if (werte.size() > static_cast<size_t>(PolynomGradGrenze) + 1) {
      fehler = GradFehler();
      return false;
    }
    if (ende == std::string::npos) break;
    t.erase(0, ende + 1);
  }
  // The list is typed highest power first but stored constant first: "1/2 5/3 7" becomes {7, 5/3,
  // 1/2}. A text without numbers gives the zero polynomial {0}.
  p.assign(werte.rbegin(), werte.rend());
  if (p.empty()) p.push_back(0);
  return true;
}

}  // namespace

void PolynomKuerzen(Polynom& p) {
  // Tiny values must become exact zeros first, because the loop after this one compares with 0
  // exactly and would otherwise keep a rounding trace as the leading coefficient.
  for (Real& c : p)
    if (std::fabs(c) < 1e-12L) c = 0;
  while (p.size() > 1 && p.back() == 0) p.pop_back();
  if (p.empty()) p.push_back(0);
}

// fehler is written only on failure, and p may then hold a partly read polynomial that callers
// must not use.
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
    // A factor of 1 is left out and -1 leaves just its sign: {1, -1} gives "-x" and then "+1". The
    // constant has no x to carry a bare sign, so its 1 is put back further down.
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
  // The degrees add up, so the sizes add up minus one. Both factors need at least one coefficient.
  Polynom p(a.size() + b.size() - 1, 0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t k = 0; k < b.size(); ++k) p[i + k] += a[i] * b[k];
  PolynomKuerzen(p);
  return p;
}

// Long division from the highest power down. For (x^4+7x^3+8x^2+x+9):(2x^2+4x+6) the factors t are
// 1/2, 5/2 and -5/2, with the intermediate remainders 5x^3+5x^2+x+9, then -5x^2-14x+9, and finally
// -4x+24.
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
    for (size_t j = gradA + 1; j-- > gradB;) {
      const size_t s = j - gradB;
      // PolynomKuerzen may have shortened the remainder by more than one power, so index j can lie
      // beyond its end and counts as 0. That 0 is still pushed, otherwise the later quotient
      // coefficients would slip to wrong powers.
      const Real t = j < d.rest.size() ? d.rest[j] / leit : 0;
      hochZuerst.push_back(t);
      if (std::fabs(t) <= 1e-12L) continue;
      // The s leading zeros multiply the divisor by x^s. abzug then ends exactly at index j, which
      // the remainder still has because t is not zero.
      Polynom abzug(s, 0);
      for (Real c : divisor) abzug.push_back(t * c);
      d.schritte += "-(" + PolynomText(abzug) + ")\r\n----------------------\r\n";
      for (size_t k = 0; k < abzug.size(); ++k) d.rest[k] -= abzug[k];
      // The leading term cancels by construction; rounding must not leave a trace of it.
      d.rest[j] = 0;
      PolynomKuerzen(d.rest);
      d.schritte += PolynomText(d.rest) + "\r\n";
    }
  }
  // If the dividend has the lower degree the loop never ran: the quotient becomes {0} and the
  // remainder is the dividend.
  d.quotient.assign(hochZuerst.rbegin(), hochZuerst.rend());
  PolynomKuerzen(d.quotient);
  PolynomKuerzen(d.rest);
  return d;
}
