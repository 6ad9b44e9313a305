#pragma once
// The term evaluator: value of a term text for a variable x. Errors are reported,
// never thrown (see FehlerMelden); a failing sub-term counts 0.
#include <cstddef>
#include <stdexcept>
#include <string>

#include "real.h"

// The math exception of the engine (overflow, invalid operation, FehlerAusloesen).
struct MathFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Real TermWert(const std::string& term, Real x);
// TermWert(term, x) with x the parameter "x" (0 without one); a malformed x throws.
Real Wert(const std::string& term);
Real WertOderNull(const std::string& term);
Real Ableitungswert(const std::string& term, Real x);

// Batch entry for sampling one term at many x (plots, tables, scans): the values of
// TermWert(term, xs[i]) for as many leading samples as machine code computes without any side
// effect; returns that count (0 is possible). The caller evaluates the next sample with
// TermWert, where its reports arise in order, and goes on behind it.
size_t TermWerteVorab(const std::string& term, const Real* xs, Real* ys, size_t n);
// The same for Ableitungswert.
size_t AbleitungswerteVorab(const std::string& term, const Real* xs, Real* ys, size_t n);
// All samples, values and reports as a loop over TermWert gives them.
void TermWerte(const std::string& term, const Real* xs, Real* ys, size_t n);

// LetzterFehler := text, count up, show the error window, let window events run.
void FehlerMelden(const std::string& text);
// Appends text to LetzterFehler (kept below 256 characters) and throws MathFehler(text).
[[noreturn]] void FehlerAusloesen(const std::string& text);

// b^k (exponent first).
Real Potenz(Real k, Real b);
// a/b; |b| < 1e-15 reports "Div. durch Null" and gives 0.
Real Dividiere(Real a, Real b);
// Reads an operand as a number (either separator); false if it is none.
bool ZahlLesen(const std::string& text, Real& wert);
// |x| within eps of an integer: Frac(eps + |x|) < 2*eps.
bool IstGanzzahl(Real eps, Real x);
// Overflow and invalid results become MathFehler, as the x87 unit would raise them.
Real Pruefen(Real v);
// Drops every cached parsed term (tests; the cache also notices Dezimalzeichen itself).
void TermCacheLeeren();
// The cache, the folding mode and the machine-code switch as at program start (tests).
void TermAuswertungZuruecksetzen();

// Code with a side effect (reports, new parameters) calls this first: while a constant
// part of a term is computed ahead of time it aborts that attempt instead.
void SeiteneffektPruefen();
