/*
 * Does the arithmetic of the complex worksheet on pairs of Reals and keeps the sheet's variables.
 * Sums, products, quotients, powers and exponentials leave through Geprueft, which sends both
 * parts through Pruefen. Roots are powers with a real exponent, sine and cosine are built from
 * KomplexExp, and the tangent divides the two. The variables live in one list at file scope, where
 * a new name goes to the end.
 */
#include "komplex.h"

#include <cmath>

#include "blatttermwert.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"

namespace {
constexpr Real PiK = 3.14159265358979323846264338327950288L;

std::vector<std::pair<std::string, Komplex>> variablen;

Komplex Geprueft(Real re, Real im) { return {Pruefen(re), Pruefen(im)}; }
}  // namespace

Real KomplexArgument(Komplex z) {
  // The real part is tested first, so 0 itself gets the angle pi/2. The negative imaginary axis
  // gives 3pi/2, while atan2 below gives negative angles for the rest of the lower half plane;
  // KomplexPotenz and KomplexLn each shift the result into their own range.
  if (std::fabs(z.re) < KomplexNull) return z.im >= 0 ? PiK / 2 : 3 * PiK / 2;
  // A rounding residue in the imaginary part must not turn a positive real number's
  // angle into 2pi (its square root would become negative).
  if (std::fabs(z.im) < KomplexNull) return z.re > 0 ? 0 : PiK;
  return std::atan2(z.im, z.re);
}

Real KomplexBetrag(Komplex z) { return Pruefen(std::hypot(z.re, z.im)); }

Komplex KomplexPlus(Komplex z, Komplex w) { return Geprueft(z.re + w.re, z.im + w.im); }
Komplex KomplexMinus(Komplex z, Komplex w) { return Geprueft(z.re - w.re, z.im - w.im); }
Komplex KomplexMal(Komplex z, Komplex w) {
  return Geprueft(z.re * w.re - z.im * w.im, z.re * w.im + z.im * w.re);
}

Komplex KomplexGeteilt(Komplex z, Komplex w) {
  Real n = Pruefen(w.re * w.re + w.im * w.im);
  if (n < KomplexNull) {
    BlattFehler("Division durch 0");
    return {};
  }
  // Multiplies by the conjugate of w and divides by its squared magnitude n: (2+3i)/(-3-2i) has n
  // = 13 and gives -12/13 - 5/13 i.
  return Geprueft((z.re * w.re + z.im * w.im) / n, (z.im * w.re - z.re * w.im) / n);
}

Komplex KomplexHoch(Komplex z, Komplex w) {
  if (w.im != 0) {
    BlattFehler("Potenzen von komplexen Zahlen müssen reel sein!"_cp);
    return {};
  }
  return KomplexPotenz(z, w.re);
}

Komplex KomplexPotenz(Komplex z, Real q) {
  Real r = Potenz(q, KomplexBetrag(z));
  Real phi = KomplexArgument(z);
  // The angle in [0, 2pi) decides which root comes out: -8 has the angle pi, so its cube root is
  // 2*cis(60°) and not -2.
  if (phi < 0) phi += 2 * PiK;
  return Geprueft(r * std::cos(q * phi), r * std::sin(q * phi));
}

Komplex KomplexSqrt(Komplex z) { return KomplexPotenz(z, 0.5L); }
Komplex KomplexCbrt(Komplex z) { return KomplexPotenz(z, 1.0L / 3); }

Komplex KomplexExp(Komplex z) {
  Real e = Pruefen(std::exp(z.re));
  return Geprueft(e * std::cos(z.im), e * std::sin(z.im));
}

Komplex KomplexSin(Komplex z) {
  // With z = x+iy, i*z is -y+ix, so a is exp(iz) and b is exp(-iz). Dividing a-b by 2i swaps the
  // parts and turns one sign, hence b.re - a.re below.
  Komplex a = KomplexExp({-z.im, z.re});
  Komplex b = KomplexExp({z.im, -z.re});
  return Geprueft((a.im - b.im) / 2, (b.re - a.re) / 2);
}

Komplex KomplexCos(Komplex z) {
  Komplex a = KomplexExp({-z.im, z.re});
  Komplex b = KomplexExp({z.im, -z.re});
  return Geprueft((a.re + b.re) / 2, (a.im + b.im) / 2);
}

Komplex KomplexTan(Komplex z) { return KomplexGeteilt(KomplexSin(z), KomplexCos(z)); }

Komplex KomplexLn(Komplex z) {
  // The principal value: on the negative imaginary axis -pi/2 rather than the 3pi/2
  // that powers use, so that the argument stays in (-pi, pi].
  Real phi = KomplexArgument(z);
  if (phi > PiK) phi -= 2 * PiK;
  return Geprueft(std::log(KomplexBetrag(z)), phi);
}

Komplex KomplexAbs(Komplex z) { return {KomplexBetrag(z), 0}; }
Komplex KomplexQue(Komplex z) { return {z.re, -z.im}; }

Komplex KomplexArctan(Komplex z) {
  if (std::fabs(z.im) > KomplexNull) oberflaeche().Meldung("Bei ArcTan wird nur der Realteil ausgewertet");
  return {std::atan(z.re), 0};
}

std::vector<std::pair<std::string, Komplex>>& KomplexVariablen() { return variablen; }

bool KomplexVariableSuchen(const std::string& name, Komplex& wert) {
  for (const auto& [n, v] : variablen) {
    if (n == name) {
      wert = v;
      return true;
    }
  }
  return false;
}

void KomplexVariableSetzen(const std::string& name, Komplex wert) {
  for (auto& [n, v] : variablen) {
    if (n == name) {
      v = wert;
      return;
    }
  }
  variablen.emplace_back(name, wert);
}

void KomplexVariablenLeeren() { variablen.clear(); }
