/*
 * Links the names that may open a call in a term to the functions that compute them, together with
 * flags for evaluation, error reports and constant folding. Small wrappers give each function the
 * common signature of one Real in and one Real out; the ones here that check their domain report a
 * bad argument through FehlerMelden and return 0. FunktionSuchen picks the first entry whose name
 * starts the text, so the order of the table decides what is found. FunktionsIndex and FunktionNr
 * translate between an entry and its position, which therefore has to stay fixed while the program
 * runs.
 */
#include "funktionstabelle.h"

#include <cmath>
#include <cstring>
#include <random>

#include "cp1252.h"
#include "gleitkommaformat.h"
#include "primzahlen.h"
#include "sonderfunktionen.h"
#include "termwert.h"
#include "termzustand.h"
#include "x87.h"

// These are computed by a call to std::log, so initializers of static objects in other files must
// not rely on them being set yet.
const Real kLn10 = std::log(10.0L);
const Real kLn2 = std::log(2.0L);

namespace {
constexpr Real kPiGrad = 3.1415926535897932385L;
constexpr Real kZweiHoch63 = 9223372036854775808.0L;

// The x87 instructions: fast, and their limit at 2^63 is the documented one (sin, cos give 0 there).
Real x87Sin(Real v) { return std::fabs(v) >= kZweiHoch63 ? 0 : x87::Sin(v); }
Real x87Cos(Real v) { return std::fabs(v) >= kZweiHoch63 ? 0 : x87::Cos(v); }

// Change of base: lg(100) = 4.605... / 2.302... = 2. The divisor is the constant shared with the
// generated code, so both ways of evaluating a term depend on the same value.
Real fLg(Real v) { return Ln(v) / kLn10; }
Real fLn(Real v) { return Ln(v); }
Real fLb(Real v) { return Ln(v) / kLn2; }
Real fSin(Real v) { return x87Sin(v); }
Real fCos(Real v) { return x87Cos(v); }
// The limit of 2^63 applies to the argument after its conversion to radians, not to the degrees
// typed.
Real fSinGrad(Real v) { return x87Sin(v * kGrad); }
Real fCosGrad(Real v) { return x87Cos(v * kGrad); }

// tan and cot: a zero denominator is reported with the argument and gives 0.
Real WinkelQuotient(Real zaehler, Real nenner, const char* funktion, Real v) {
  // Only an exact zero counts. A cosine that is merely tiny, as near Pi/2, still divides and gives
  // a very large quotient.
  if (nenner == 0) {
    FehlerMelden(funktion + PlattformText(v));
    return 0;
  }
  return zaehler / nenner;
}

Real Tangens(Real v) { return WinkelQuotient(x87Sin(v), x87Cos(v), "tan", v); }
Real fTan(Real v) { return Tangens(v); }
Real fCot(Real v) { return WinkelQuotient(x87Cos(v), x87Sin(v), "cot", v); }
Real fTanGrad(Real v) { return Tangens(v * kGrad); }
Real fAtn(Real v) { return x87::Atan(v); }

// Uses asn(v) = atan2(v, sqrt(1 - v^2)): for v = 0.5 that is atan2(0.5, 0.866...) = 0.5235... =
// Pi/6. Values within 1e-15 of 1 or -1 are taken as the end itself, so rounding slightly past it
// is no error. Everything else outside the range, NaN included, is reported.
Real ArcSin(Real v) {
  if (std::fabs(v - 1) < 1e-15L) return Pi / 2;
  if (std::fabs(v + 1) < 1e-15L) return -Pi / 2;
  if (v * v < 1) return std::atan2(v, std::sqrt(1 - v * v));
  FehlerMelden("asn" + PlattformText(v));
  return 0;
}
// The same scheme with the arguments of atan2 swapped, which puts the result between 0 and Pi: v =
// -0.5 gives atan2(0.866..., -0.5) = 2.094... = 2*Pi/3.
Real ArcCos(Real v) {
  if (std::fabs(v - 1) < 1e-15L) return 0;
  if (std::fabs(v + 1) < 1e-15L) return Pi;
  if (v * v < 1) return std::atan2(std::sqrt(1 - v * v), v);
  FehlerMelden("acs" + PlattformText(v));
  return 0;
}
Real fAsn(Real v) { return ArcSin(v); }
Real fAcs(Real v) { return ArcCos(v); }
Real fAtnGrad(Real v) { return x87::Atan(v) * 180 / kPiGrad; }
Real fAsnGrad(Real v) { return ArcSin(v) * 180 / kPiGrad; }
Real fAcsGrad(Real v) { return ArcCos(v) * 180 / kPiGrad; }

// The bound is rounded first, so 2.5 becomes 3 and the results are 0, 1 or 2. Below 2 only 0 is
// possible, and it is returned without drawing a number.
Real fRnd(Real v) {
  Real n = std::floor(v + 0.5L);
  if (n < 2) return 0;
  // Keeps the bound inside the range of long long, so that the cast below is defined.
  if (n > 4.0e18L) n = 4.0e18L;
  std::uniform_int_distribution<long long> verteilung(0, static_cast<long long>(n) - 1);
  // Each draw advances the generator in the shared term state. This is why rnd is marked as not
  // foldable in the table.
  return static_cast<Real>(verteilung(termZustand().Zufall));
}
Real fAbs(Real v) { return std::fabs(v); }
Real fSgn(Real v) { return v >= 0 ? 1 : -1; }
Real fExp(Real v) { return x87::Exp(v); }
Real fWur(Real v) {
  if (v < 0) {
    FehlerMelden("Fehler:neg. Wurzel " + PlattformText(v));
    return 0;
  }
  return std::sqrt(v);
}
// The root is taken of the magnitude and the sign put back afterwards: -8 gives 8, then 2, then
// -2. Magnitudes below 1e-12 give exactly 0.
Real fCbw(Real v) {
  if (std::fabs(v) < 1e-12L) return 0;
  Real r = Potenz(1.0L / 3, std::fabs(v));
  return v < 0 ? -r : r;
}
Real fInt(Real v) { return std::floor(v); }
// Halves go up, also for negative values: 2.5 gives 3, -2.5 gives -2.
Real fRou(Real v) { return std::floor(v + 0.5L); }

// name, function, Wert argument, own report, may be folded
const TermFunktion kTabelle[] = {
    {"lg", fLg, false, false, true, kJitLg},
    {"ln", fLn, false, false, true, kJitLn},
    {"lb", fLb, false, false, true, kJitLb},
    // The names pupils know from school, looked up before the three-letter ones ("wurzel"
    // is no "wur" of "zel").
    {"arcsin", fAsn, false, false, true},
    {"arccos", fAcs, false, false, true},
    {"arctan", fAtn, false, true, true, kJitAtn},
    {"wurzel", fWur, false, false, true, kJitWur},
    {"sin", fSin, false, false, true, kJitSin},
    {"s|n", fSin, false, false, true, kJitSin},
    {"cos", fCos, false, false, true, kJitCos},
    {"si_", fSinGrad, false, false, true, kJitSinGrad},
    {"s|_", fSinGrad, false, false, true, kJitSinGrad},
    {"co_", fCosGrad, false, true, true, kJitCosGrad},
    {"tan", fTan, false, true, true, kJitTan},
    {"ta_", fTanGrad, false, true, true, kJitTanGrad},
    {"cot", fCot, false, true, true},
    {"atn", fAtn, false, true, true, kJitAtn},
    {"asn", fAsn, false, false, true},
    {"acs", fAcs, false, false, true},
    {"at_", fAtnGrad, false, true, true},
    {"as_", fAsnGrad, false, true, true},
    {"ac_", fAcsGrad, false, true, true},
    {"rnd", fRnd, false, false, false},
    {"abs", fAbs, false, false, true, kJitAbs},
    {"sgn", fSgn, false, false, true, kJitSgn},
    {"exp", fExp, false, false, true, kJitExp},
    {"e\xFEp", fExp, false, false, true, kJitExp},
    {"wur", fWur, false, false, true, kJitWur},
    {"cbw", fCbw, false, false, true},
    {"int", fInt, false, false, true, kJitInt},
    {"rou", fRou, false, false, true, kJitRou},
    {"PrZ", PrZ, true, false, false},
    {"fak", Fakultaet, true, false, false},
    {"nue", NUeberKParameter, true, false, false},
    {"Bin", Binomial, true, false, false},
    {"BiS", BinomialSumme, true, false, false},
    {"lam", LambertWHaupt, false, false, false},
    {"Lam", LambertWUnten, false, false, false},
    {"AGM", AGM, true, false, false},
    {"Phi", Phi, true, false, false},
    {"GSU", GSU, true, false, false},
};
constexpr int kAnzahl = sizeof kTabelle / sizeof kTabelle[0];
}  // namespace

// The name only has to be a prefix of the text, so "lg2" finds lg and the caller goes on after the
// name. The search respects case ("lam" and "Lam" are different entries), reads at most laenge
// characters and returns nullptr if nothing fits.
const TermFunktion* FunktionSuchen(const char* anfang, size_t laenge) {
  if (laenge >= 2 && anfang[0] == 'l' && (anfang[1] == 'g' || anfang[1] == 'n' || anfang[1] == 'b')) {
    // Compares only the second letter, which works because the first three entries of the table
    // are lg, ln and lb. Keep them there.
    for (int i = 0; i < 3; ++i)
      if (kTabelle[i].name[1] == anfang[1]) return &kTabelle[i];
  }
  if (laenge < 3) return nullptr;
  // The first match wins, so a longer name must stand before a shorter one that starts it, as
  // "wurzel" before "wur". The length test comes first and keeps memcmp inside the text.
  for (int i = 3; i < kAnzahl; ++i) {
    size_t n = std::strlen(kTabelle[i].name);
    if (laenge >= n && std::memcmp(kTabelle[i].name, anfang, n) == 0) return &kTabelle[i];
  }
  return nullptr;
}

// The pointer must come from this table, as FunktionSuchen returns it; nullptr has no index.
int FunktionsIndex(const TermFunktion* f) { return static_cast<int>(f - kTabelle); }
// The index is not checked and must lie from 0 to FunktionenAnzahl() - 1.
const TermFunktion& FunktionNr(int i) { return kTabelle[i]; }
int FunktionenAnzahl() { return kAnzahl; }
