#pragma once
// Continued-fraction approximation and square/cube parts: the two tools every closed-form
// search of the worksheets is built from.
#include <string>

#include "engine/real.h"

// Convergent p/q of |b| within tolerance a (at most 50 partial quotients); the sign of b
// goes to p. True when |q| > maxFehler and |b| lies within 10*a of p/q.
bool KettenbruchNaeherung(Real a, Real b, Real& p, Real& q);
// The same result, but may give up early (false) once the convergent has reached p >= pAb
// or q >= qAb: callers that reject such p or q save the remaining partial quotients.
bool KettenbruchNaeherungBis(Real a, Real b, Real& p, Real& q, Real pAb, Real qAb);

// v = f^2 * r (f^3 * r) with the primes up to entry 1000 taken out of r, integer tests
// within maxFehler*1000.
void Quadratanteil(Real v, Real& f, Real& r);
void Kubikanteil(Real v, Real& f, Real& r);

// |v| within tol of an integer: Frac(|v| + tol) < 2*tol.
bool GanzBis(Real tol, Real v);
// Integer part toward zero.
Real Ganzteil(Real v);
// Greatest common divisor of two integral Reals (Euclid, not negative; b below tol counts 0).
Real GgTSuche(Real a, Real b, Real tol);
// An integral Real written in full, without grouping ("-12", "100000000000000000000").
std::string GanzText(Real v);

// An overflow or invalid operation inside a search: ends that search without a result.
struct SuchRechenfehler {};
// v itself; throws SuchRechenfehler when v is not finite.
Real Endlich(Real v);
