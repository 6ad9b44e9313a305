/*
 * Evaluates term texts for single values, sample arrays and numeric derivatives, and holds the
 * guarded arithmetic and error reporting behind them. TermWert tries machine code first and falls
 * back to ProgrammLaufen; the functions ending in Vorab use machine code alone and return how many
 * leading samples they finished. Failures travel in two ways: FehlerMelden records and shows a
 * report and returns, while Pruefen and FehlerAusloesen throw MathFehler for a caller to handle.
 */
#include "termwert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cp1252.h"
#include "gleitkommaformat.h"
#include "oberflaeche.h"
#include "parameter.h"
#include "termcache.h"
#include "termjit.h"
#include "termlaeufer.h"
#include "termvorbereitung.h"
#include "termzustand.h"

// The public entries of the evaluator. A term text is translated once (termuebersetzer),
// bound per version of the parameter list (termbinder), kept in a cache (termcache) and run
// as machine code where it has no side effects (termjit), else interpreted (termlaeufer).

using namespace termintern;

Real Pruefen(Real v) {
  if (wertFehlt(v)) throw MathFehler("Gleitkommaüberlauf"_cp);
  return v;
}

// Has to run before any state changes: in faltModus the exception leaves the report fields and the
// counter untouched.
void SeiteneffektPruefen() {
  if (faltModus) throw FaltAbbruch{};
}

void FehlerMelden(const std::string& text) {
  SeiteneffektPruefen();
  TermZustand& z = termZustand();
  z.LetzterFehler = text;
  // ErsteMeldung keeps the first report until it is emptied elsewhere, while LetzterFehler is
  // overwritten each time.
  if (z.ErsteMeldung.empty()) z.ErsteMeldung = text;
  ++z.Fehleranzahl;
  Oberflaeche& o = oberflaeche();
  o.FehlerAnzeigen(text, z.Fehleranzahl);
  o.Nachrichten();
}

void FehlerAusloesen(const std::string& text) {
  SeiteneffektPruefen();
  std::string& l = termZustand().LetzterFehler;
  // Each round of the loop drops 49 characters and adds two dots, so 260 become 213. Nothing is
  // counted or shown here; that is left to whoever catches the exception.
  l += " " + text;
  while (l.size() >= 256) l = ".." + l.substr(49);
  throw MathFehler(text);
}

// True if x lies within about eps of an integer, on either side. With eps 0.01, 2.995 becomes
// 3.005, whose fraction 0.005 is below 0.02; 2.5 leaves 0.51 and fails.
bool IstGanzzahl(Real eps, Real x) {
  Real y = eps + std::fabs(x);
  return y - std::trunc(y) < 2 * eps;
}

Real Dividiere(Real a, Real b) {
  // A tiny divisor is reported and gives 0, whereas an overflowing quotient throws.
  if (std::fabs(b) < 1e-15L) {
    FehlerMelden("Div. durch Null");
    return 0;
  }
  return Pruefen(a / b);
}

Real Potenz(Real k, Real b) {
  // Tested before the base, so 0^0 is 1.
  if (k == 0) return 1;
  if (b == 0 && k > 0) return 0;
  // The bound keeps lround and the negation of n within a 32-bit long.
  if (IstGanzzahl(1e-18L, k) && std::fabs(k) <= 2147483647.0L) {
    long n = std::lround(k);
    bool negativ = n < 0;
    if (negativ) n = -n;
    Real r = Quadrierpotenz(b, n);
    if (wertFehlt(r) || wertFehlt(b)) FehlerAusloesen("Potenzieren");
    // 2^-3 computes 8 and then 1/8. A power that underflowed to 0 must fail before the division.
    if (negativ) {
      if (r == 0) FehlerAusloesen("Potenzieren");
      r = 1 / r;
    }
    if (wertFehlt(r)) FehlerAusloesen("Potenzieren");
    return r;
  }
  if (b <= 0) FehlerAusloesen("Potenzieren");
  Real r = std::exp(k * std::log(b));
  if (wertFehlt(r)) FehlerAusloesen("Potenzieren");
  return r;
}

bool ZahlLesen(const std::string& text, Real& wert) {
  std::string t = OhneLeerzeichen(text);
  char dz = Dezimalzeichen();
  // The other separator is replaced only if the current one is absent: with "," set, "1.5" becomes
  // "1,5" but "1.234,5" stays.
  if (t.find(dz) == std::string::npos) {
    size_t p = t.find(dz == ',' ? '.' : ',');
    if (p != std::string::npos) t[p] = dz;
  }
  return TextZuReal(t, wert);
}

Real TermWert(const std::string& term, Real x) {
  // Keys never hold an apostrophe, so a recent key needs no further look at the text.
  Eintrag* e = Zuletzt(term);
  // A binding made for another parameter version or decimal separator may give a wrong value, so
  // it must not run here.
  if (e && e->gebunden && e->gebunden->jit && e->gebunden->version == termZustand().ParameterVersion() &&
      e->gebunden->dezimalzeichen == termZustand().Dezimalzeichen) {
    // Machine code has no side effects and cannot re-enter: no bookkeeping needed.
    int aufgegeben = 0;
    Real r = e->gebunden->jit->f(&x, &aufgegeben);
    if (!aufgegeben) return r;
  }
  AktivZaehler aktiv;
  if (e) {
  } else if (term.find('\'') != std::string::npos) {
    // Mixed numbers are evaluated while the text is prepared: those reports belong to every call.
    std::string vorbereitet = Termvorbereitung(term);
    // Looked up only after the preparation, because that evaluates the mixed numbers through
    // TermWert itself.
    e = &Nachschlagen(vorbereitet, true);
  } else {
    e = &Nachschlagen(term, false);
  }
  const Gebunden& g = Gebunden_(*e);
  if (g.jit) {
    int aufgegeben = 0;
    Real r = g.jit->f(&x, &aufgegeben);
    if (!aufgegeben) return r;
  }
  // Starts again from the first instruction; the abandoned machine code has reported nothing, so
  // no report appears twice.
  return ProgrammLaufen(*e, g, x);
}

Real Wert(const std::string& term) {
  Real x = IstParameter("x") ? ParameterWert("x") : 0;
  return TermWert(term, x);
}

Real WertOderNull(const std::string& term) {
  try {
    return Wert(term);
  } catch (const std::exception&) {
    return 0;
  }
}

size_t TermWerteVorab(const std::string& term, const Real* xs, Real* ys, size_t n) {
  // Preparing mixed numbers reports: every call has to do it.
  if (n == 0 || term.find('\'') != std::string::npos) return 0;
  AktivZaehler aktiv;
  Eintrag* e = Zuletzt(term);
  if (!e) e = &Nachschlagen(term, false);
  const Gebunden& g = Gebunden_(*e);
  return g.jit ? JitWerte(*g.jit, xs, ys, n) : 0;
}

// Alternates between blocks and single samples. If only sample 2 of 5 needs the interpreter, the
// steps are 2, 1 and 2 samples; every round finishes at least one.
void TermWerte(const std::string& term, const Real* xs, Real* ys, size_t n) {
  for (size_t i = 0; i < n;) {
    i += TermWerteVorab(term, xs + i, ys + i, n - i);
    if (i < n) {
      ys[i] = TermWert(term, xs[i]);
      ++i;
    }
  }
}

namespace {
constexpr Real kAbleitungsschritt = 1e-6L;

Real Differenzenquotient(Real rechts, Real links) {
  try {
    return Pruefen((rechts - links) / (2 * kAbleitungsschritt));
  } catch (const std::exception&) {
    return 6.1L;
  }
}
}  // namespace

// Central difference: x*x at 3 gives (3.000001² - 2.999999²) / 0.000002 = 6. The right side runs
// first, which fixes the order of reports. An exception gives 6.1, but a failure merely reported
// enters the difference as 0.
Real Ableitungswert(const std::string& term, Real x) {
  try {
    Real rechts = TermWert(term, x + kAbleitungsschritt);
    Real links = TermWert(term, x - kAbleitungsschritt);
    return Differenzenquotient(rechts, links);
  } catch (const std::exception&) {
    return 6.1L;
  }
}

size_t AbleitungswerteVorab(const std::string& term, const Real* xs, Real* ys, size_t n) {
  constexpr size_t kBlock = 128;
  Real plusX[kBlock], minusX[kBlock], plus[kBlock], minus[kBlock];
  size_t fertig = 0;
  while (fertig < n) {
    size_t m = std::min(kBlock, n - fertig);
    for (size_t i = 0; i < m; ++i) {
      plusX[i] = xs[fertig + i] + kAbleitungsschritt;
      minusX[i] = xs[fertig + i] - kAbleitungsschritt;
    }
    size_t k = TermWerteVorab(term, plusX, plus, m);
    // Only samples whose right side is done are tried on the left. With 100 done right and 90
    // left, 90 quotients are written.
    k = TermWerteVorab(term, minusX, minus, k);
    for (size_t i = 0; i < k; ++i) ys[fertig + i] = Differenzenquotient(plus[i], minus[i]);
    fertig += k;
    // Stops at the first gap, since the returned count promises an unbroken run of finished
    // samples.
    if (k < m) break;
  }
  return fertig;
}

void TermCacheLeeren() { cache().Leeren(); }

void TermAuswertungZuruecksetzen() {
  TermCacheZuruecksetzen();
  JitZuruecksetzen();
}
