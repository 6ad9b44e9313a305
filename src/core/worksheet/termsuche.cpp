/*
 * Turns a decimal value into a short closed form such as 1/2*sqrt(3), or reports that none was
 * found. TermZumWert asks the memory first, then tries the forms in a fixed order and keeps the
 * first that fits. The root searches raise the value to a power that makes the sought form
 * rational, approximate it by p/q and pull squares or cubes out of p and q; the logarithm search
 * raises its base instead. Tolerance and denominator bound are read from the shared sheet state,
 * so a result depends on the current settings. A SuchRechenfehler raised underneath ends a root or
 * logarithm search as not found.
 */
#include "termsuche.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "blattzustand.h"
#include "kettenbruch.h"
#include "termspeicher.h"

namespace {
Real Eps() { return blattZustand().maxFehler; }
Real MaxNenner() { return blattZustand().maxNenner; }

// Whether a form's value e matches |x|: the tolerance, relative for large values. Every
// search checks this on x itself; the transformed values it approximates (x^2, x^3) hide
// large errors in small x.
bool Passt(Real ax, Real e) { return std::fabs(ax - e) <= Eps() * std::max<Real>(1, ax); }

// The sign part of a term: "-" for negative values.
std::string Vorzeichen(Real x) { return x < 0 ? "-" : ""; }

// num/den*<name>(rad) as the square and cube root forms write it.
std::string WurzelformText(Real num, Real den, Real rad, const char* name) {
  // The root is built with a leading * so that it can follow a number; when num and den are both 1
  // the * is cut off again, turning *sqrt(5) into sqrt(5).
  std::string wurzel = rad == 1 ? "" : std::string("*") + name + "(" + GanzText(rad) + ")";
  if (den != 1) return GanzText(num) + "/" + GanzText(den) + wurzel;
  if (num != 1) return GanzText(num) + wurzel;
  // A bare 1 (x = 1) still needs a digit.
  return wurzel.empty() ? "1" : wurzel.substr(1);
}

// The text of a/b*sqrt(c) inside a root sum.
std::string Wurzelterm(Real a, Real b, Real c) {
  // Unlike in WurzelformText, a may be negative here, and a zero radicand yields an empty text,
  // which drops out of the sum.
  if (c == 0) return "";
  if (c == 1) return GanzText(a) + (b != 1 ? "/" + GanzText(b) : "");
  if (b != 1) return GanzText(a) + "/" + GanzText(b) + "*sqrt(" + GanzText(c) + ")";
  if (a == 1) return "sqrt(" + GanzText(c) + ")";
  if (a == -1) return "-sqrt(" + GanzText(c) + ")";
  return GanzText(a) + "*sqrt(" + GanzText(c) + ")";
}

void Kuerzen(Real& a, Real& b) {
  Real g = GgTSuche(a, b, 0.5L);
  if (g >= 1) {
    a = Ganzteil(a / g);
    b = Ganzteil(b / g);
  }
}

// One root-sum attempt on v: pairs c + d = s up to 2N, c*|v| - sqrt(d) = +-sqrt(p/q);
// wert is the value of the text found.
bool WurzelsummenVersuch(int N, Real v, std::string& text, Real& wert) {
  // Solves c*t = r +- u with r = sqrt(d) and u = sqrt(p/q): for t = sqrt(2)+sqrt(3) the pair c =
  // 1, d = 2 gives (t - sqrt(2))^2 = 3, hence u = sqrt(3). Pairs with a small sum come first.
  const Real eps = Eps(), grenze = MaxNenner();
  const Real t = std::fabs(v);
  std::vector<Real> wurzel(2 * N + 1);
  for (int d = 0; d <= 2 * N; ++d) wurzel[d] = std::sqrt(static_cast<Real>(d));
  for (int s = 2; s <= 2 * N; ++s) {
    for (int c = 1; c < s; ++c) {
      const Real r = wurzel[s - c];
      const Real ct = c * t;
      Real y = Endlich((ct - r) * (ct - r));
      Real p, q;
      if (!KettenbruchNaeherungBis(eps, y, p, q, INFINITY, grenze) || q >= grenze) continue;
      Real rad1, num1, den1, rad2, num2, den2;
      if (!QuadratwurzelTeile(r / c, rad1, num1, den1)) continue;
      const Real u = std::sqrt(p / q);
      if (!QuadratwurzelTeile(u / c, rad2, num2, den2)) continue;
      // Equal radicands merge into one root, so v as a whole is written as one; if that fails, the
      // attempt ends without trying further pairs.
      if (std::nearbyint(rad1) == std::nearbyint(rad2)) {
        Real rad, num, den;
        if (!QuadratwurzelTeile(v, rad, num, den)) return false;
        wert = std::sqrt(rad) * num / den;
        return QuadratwurzelForm(v, text);
      }
      // Squaring lost the sign of c*t - r, so the nearer of r + u and r - u decides between plus
      // and minus.
      Real w = std::fabs(u + r - ct) < std::fabs(r - u - ct) ? 1 : -1;
      // A square (c*t - r)^2 near 0 pins t down only to about its square root.
      const Real e = num1 / den1 * std::sqrt(rad1) + w * num2 / den2 * std::sqrt(rad2);
      if (!Passt(t, e)) continue;
      wert = e;
      // wert keeps the magnitude; flipping both numerators turns sqrt(2)+sqrt(3) into
      // -sqrt(2)-sqrt(3).
      if (v < 0) {
        num1 = -num1;
        num2 = -num2;
      }
      std::string zweiter = Wurzelterm(w * num2, den2, rad2);
      std::string erster = Wurzelterm(num1, den1, rad1);
      if (!zweiter.empty() && zweiter[0] != '-') zweiter = "+" + zweiter;
      text = erster + zweiter;
      if (text.empty()) text = "0";
      return true;
    }
  }
  return false;
}

// The worksheet's power rule: exact repeated squaring for integral exponents.
Real Potenzregel(Real a, Real b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  if (GanzBis(Eps(), b) && std::fabs(b) <= 2147483647.0L) {
    // The rounded exponent is worked off from its lowest bit: for 2^5, ergebnis becomes 2, basis
    // goes to 4 and 16, and the last bit gives 32.
    long long n = std::llround(std::fabs(b));
    Real ergebnis = 1, basis = a;
    while (n > 0) {
      if (n & 1) ergebnis *= basis;
      n >>= 1;
      // A squaring after the last bit would be unused and could overflow.
      if (n > 0) basis *= basis;
    }
    return b < 0 ? 1 / ergebnis : ergebnis;
  }
  // Other exponents need a positive base; without one the throw ends in LogForm, which returns
  // false.
  if (a > 0) return std::exp(b * std::log(a));
  throw SuchRechenfehler{};
}

long long GgTGanzzahl(long long a, long long b) {
  while (b != 0) {
    long long t = a % b;
    a = b;
    b = t;
  }
  return a < 0 ? -a : a;
}

// e/i in lowest terms as a coefficient: "", "2*", "1/2*".
std::string LogKoeffizient(long long e, long long i) {
  // LogText passes e and i of at least 1, so g is not 0; e = 6 and i = 4 give "3/2*".
  long long g = GgTGanzzahl(e, i);
  e /= g;
  i /= g;
  if (e == 1 && i == 1) return "";
  if (i == 1) return std::to_string(e) + "*";
  return std::to_string(e) + "/" + std::to_string(i) + "*";
}

// log(m)/i as a sum of whole powers of the base and prime logarithms.
std::string LogText(const std::string& name, long long basis, long long i, long long m) {
  std::vector<std::string> teile;
  // Powers of the base become plain numbers: lg with i = 2 and m = 20 yields 1/2+1/2*lg(2). ln is
  // left out because its base is no integer, and m = 0 because the loop would never end.
  if (name != "ln" && m > 0) {
    long long k = 0;
    while (m % basis == 0) {
      m /= basis;
      ++k;
    }
    if (k > 0) {
      long long g = GgTGanzzahl(k, i);
      teile.push_back(i / g == 1 ? std::to_string(k / g) : std::to_string(k / g) + "/" + std::to_string(i / g));
    }
  }
  for (long long P = 2; m > 1; ++P) {
    // Smaller factors are already divided out, so an m below P*P is prime and P can jump straight
    // to it.
    if (P * P > m) P = m;
    long long e = 0;
    while (m % P == 0) {
      m /= P;
      ++e;
    }
    if (e > 0) teile.push_back(LogKoeffizient(e, i) + name + "(" + std::to_string(P) + ")");
  }
  std::string text;
  for (const std::string& t : teile) text += (text.empty() ? "" : "+") + t;
  return text;
}
}  // namespace

bool BruchForm(Real x, bool gemischt, std::string& text) {
  try {
    const Real ax = std::fabs(x);
    // k counts the zeros after the decimal point, up to 7, and each widens the bound tenfold: for
    // 0.00025 a bound of 100 becomes 100000, which lets 1/4000 through.
    int k = ax < 1e-7L ? 7 : ax < 1e-6L ? 6 : ax < 1e-5L ? 5 : ax < 1e-4L ? 4 : ax < 0.001L ? 3 : ax < 0.01L ? 2 : ax < 0.1L ? 1 : 0;
    Real grenze = MaxNenner();
    for (int i = 0; i < k; ++i) grenze *= 10;
    Real p, q;
    if (!KettenbruchNaeherungBis(Eps(), x, p, q, INFINITY, grenze) || !(q < grenze)) return false;
    text = GanzText(p) + "/" + GanzText(q);
    if (gemischt && ax > 1) {
      // For -3.5, found as -7/2, w = 3 and the rest 7 - 3*2 = 1 give "-7/2=-3'1/2".
      Real w = Ganzteil(std::fabs(p) / q);
      text += "=" + Vorzeichen(x) + GanzText(w) + "'" + GanzText(std::fabs(p) - w * q) + "/" + GanzText(q);
    }
    return true;
  } catch (const SuchRechenfehler&) {
    return false;
  }
}

bool QuadratwurzelTeile(Real x, Real& rad, Real& num, Real& den) {
  // SuchRechenfehler is not caught here, so callers need a try of their own. On false, num and den
  // may already be overwritten.
  const Real eps = Eps(), grenze = MaxNenner();
  Real y = Endlich(x * x);
  Real p, q;
  if (!KettenbruchNaeherung(eps, y, p, q)) return false;
  if (std::fabs(p) < eps) {
    // x^2 below eps says nothing about x; "0" only for x within eps of 0.
    if (!(std::fabs(x) <= eps)) return false;
    rad = 0;
    num = 0;
    den = 1;
    return true;
  }
  Real f1, r1, f2, r2, f3, r3;
  Quadratanteil(p, f1, r1);
  Quadratanteil(q, f2, r2);
  // Extending by r2 makes the denominator rational: x^2 = 2/3 has r1 = 2 and r2 = 3, so the
  // radicand is 6 and the result 1/3*sqrt(6).
  Quadratanteil(Endlich(r1 * r2), f3, r3);
  Kuerzen(f3, r2);
  if (!(r3 <= grenze && std::fabs(r2) <= grenze)) return false;
  num = f3 * f1;
  den = r2 * f2;
  Kuerzen(num, den);
  Real e = std::sqrt(r3) * num / den;
  if (!(std::fabs(std::fabs(x) - e) <= eps)) return false;
  rad = r3;
  return true;
}

bool QuadratwurzelForm(Real x, std::string& text) {
  try {
    Real rad, num, den;
    if (!QuadratwurzelTeile(x, rad, num, den)) return false;
    text = rad == 0 ? "0" : Vorzeichen(x) + WurzelformText(num, den, rad, "sqrt");
    return true;
  } catch (const SuchRechenfehler&) {
    return false;
  }
}

bool KubikwurzelForm(Real x, std::string& text) {
  try {
    const Real eps = Eps(), grenze = MaxNenner();
    // Searched on |x|: a negative radicand would carry the sign twice.
    const Real ax = std::fabs(x);
    Real p, q;
    if (KettenbruchNaeherung(eps * 1000, Endlich(ax * ax * ax), p, q)) {
      if (std::fabs(p) < eps && ax <= eps) {
        text = "0";
        return true;
      }
      Real f1, r1, f2, r2, f3, r3;
      Kubikanteil(p, f1, r1);
      Kubikanteil(q, f2, r2);
      // Here the fraction is extended by r2 squared to make the denominator a cube: x^3 = 2/3
      // gives the radicand 2*3*3 = 18 and 1/3*cbrt(18).
      Kubikanteil(Endlich(r1 * r2 * r2), f3, r3);
      Kuerzen(f3, r2);
      if (std::fabs(p) >= eps && r3 < grenze && std::fabs(r2) < grenze) {
        Real num = f3 * f1, den = r2 * f2;
        Kuerzen(num, den);
        if (Passt(ax, std::cbrt(r3) * num / den)) {
          text = Vorzeichen(x) + WurzelformText(num, den, r3, "cbrt");
          return true;
        }
      }
    }
    std::string t;
    Real rad, num, den;
    // Reaches sixth roots: for x = -2^(1/6) the cube is -sqrt(2), and the sign stays inside, as
    // cbrt(-sqrt(2)).
    if (QuadratwurzelTeile(Endlich(x * x * x), rad, num, den) && Passt(ax, std::cbrt(std::sqrt(rad) * num / den)) &&
        QuadratwurzelForm(Endlich(x * x * x), t)) {
      text = "cbrt(" + t + ")";
      return true;
    }
    return false;
  } catch (const SuchRechenfehler&) {
    return false;
  }
}

bool WurzelsummenForm(int N, Real x, std::string& text) {
  Real wert;
  return WurzelsummenForm(N, x, text, wert);
}

bool WurzelsummenForm(int N, Real x, std::string& text, Real& wert) {
  try {
    if (WurzelsummenVersuch(N, x, text, wert)) return true;
    std::string t;
    Real quadrat;
    // For x = sqrt(2+sqrt(2)) the square is found as sqrt(2)+2 and written sqrt(sqrt(2)+2).
    if (!WurzelsummenVersuch(N, Endlich(x * x), t, quadrat)) return false;
    wert = std::sqrt(std::fabs(quadrat));
    if (!Passt(std::fabs(x), wert)) return false;
    text = (x >= 0 ? "sqrt(" : "-sqrt(") + t + ")";
    return true;
  } catch (const SuchRechenfehler&) {
    return false;
  }
}

bool LogForm(const std::string& name, Real basis, Real x, std::string& text) {
  try {
    const Real grenze = MaxNenner();
    const long long ganzeBasis = name == "lg" ? 10 : 2;
    for (int i = 1; i <= 10; ++i) {
      // If basis^(i*x) = p/q, then x = (log p - log q)/i: half of lg(2) fails at i = 1, while i =
      // 2 gives 10^a = 2 and 1/2*lg(2).
      Real a = i * x;
      // |a| grows with i, so no later i can fit either.
      if (std::fabs(a) > 10) break;
      Real y = Endlich(Potenzregel(basis, a));
      Real p, q;
      if (!KettenbruchNaeherungBis(Eps() * 100, y, p, q, grenze, grenze)) continue;
      if (!(std::fabs(p) < grenze && std::fabs(q) < grenze) || p < 1) continue;
      std::string zaehler = LogText(name, ganzeBasis, i, std::llround(p));
      std::string nenner = LogText(name, ganzeBasis, i, std::llround(q));
      // A denominator with several summands needs brackets: lb of 5/6 becomes lb(5)-(1+lb(3)).
      if (!nenner.empty()) zaehler += nenner.find('+') == std::string::npos ? "-" + nenner : "-(" + nenner + ")";
      if (zaehler.empty()) return false;
      text = zaehler;
      return true;
    }
    return false;
  } catch (const SuchRechenfehler&) {
    return false;
  }
}

bool PiForm(Real x, std::string& text) {
  if (!(x <= 1e9L)) return false;
  Real p, q;
  if (!KettenbruchNaeherungBis(Eps() * 100, x / Pi, p, q, INFINITY, MaxNenner()) || !(std::fabs(q) < MaxNenner()))
    return false;
  if (q != 1)
    text = GanzText(p) + "/" + GanzText(q) + "*Pi";
  else if (p == 1)
    text = "Pi";
  else if (p == -1)
    text = "-Pi";
  else
    text = GanzText(p) + "*Pi";
  return true;
}

std::string TermZumWert(Real x, bool gemischt) {
  const BlattZustand& z = blattZustand();
  if (z.stopp) return "";
  // Infinite or undefined values raise in every search: nothing is found or remembered.
  if (!std::isfinite(x)) return "";
  // Searched and remembered with the mixed number; without it the part before "=".
  auto gefragt = [gemischt](const std::string& t) { return gemischt ? t : t.substr(0, t.find('=')); };
  std::string t;
  if (TermNachschlagen(x, t)) return gefragt(t);
  const Real eps = z.maxFehler;
  if (std::fabs(x) < eps) return "0";
  // Must come before BruchForm, which would write 5 as 5/1.
  if (GanzBis(eps, x)) {
    t = GanzText(std::round(x));
  } else if (BruchForm(x, true, t) || QuadratwurzelForm(x, t) || KubikwurzelForm(x, t) ||
             WurzelsummenForm(30, x, t)) {
  } else if (Real kubik; WurzelsummenForm(30, x * x * x, t, kubik) && Passt(std::fabs(x), std::cbrt(std::fabs(kubik)))) {
    t = "cbrt(" + t + ")";
  } else if (TrigForm(x, t) || LogForm("lb", 2, x, t) || LogForm("lg", 10, x, t) ||
             LogForm("ln", std::exp(1.0L), x, t) || PiForm(x, t)) {
  } else {
    // The root sum of the cube may have left its text in t although its value did not fit x.
    t.clear();
  }
  if (t.empty())
    TermMerken(std::nullopt, x);
  else
    TermMerken(t, x, gefragt(t));
  return gefragt(t);
}
