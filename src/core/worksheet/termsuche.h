#pragma once
// Closed forms of a value: fraction, roots, root sums, sine/tangent radicals, logarithms, Pi.
// Every search transforms the value, asks KettenbruchNaeherung (kettenbruch.h) for a small
// fraction and writes the matching term; tolerance and bounds come from blattZustand().
#include <string>

#include "engine/real.h"

// The quick search behind column 3; empty when nothing is found.
std::string TermZumWert(Real x, bool gemischt);

// Each search: true and the term when the value has that form.
// "7/2", with gemischt and |x| > 1 followed by "=3'1/2"; the denominator bound grows for tiny x.
bool BruchForm(Real x, bool gemischt, std::string& text);
// num/den*sqrt(rad): "1/2*sqrt(3)", "2*sqrt(2)", "sqrt(5)", "-3*sqrt(7)", "0".
bool QuadratwurzelForm(Real x, std::string& text);
// The parts of QuadratwurzelForm for |x|; rad = 0 for the value 0, rad = 1 for a fraction.
bool QuadratwurzelTeile(Real x, Real& rad, Real& num, Real& den);
// num/den*cbrt(rad), else "cbrt(" + square-root form of x^3 + ")".
bool KubikwurzelForm(Real x, std::string& text);
// a*sqrt(b) +- c*sqrt(d), with pairs c + d up to 2N; failing that, sqrt of such a form of x^2.
bool WurzelsummenForm(int N, Real x, std::string& text);
// The same, with the value of the text found (its magnitude).
bool WurzelsummenForm(int N, Real x, std::string& text, Real& wert);
// A rational multiple of an entry of Trigtabelle (sin/tan of multiples of 1,5 and 3 degrees).
bool TrigForm(Real x, std::string& text);
// Combination of logarithms: name "lb", "lg" or "ln" with its base 2, 10 or e.
bool LogForm(const std::string& name, Real basis, Real x, std::string& text);
// Rational multiple of Pi: "1/4*Pi", "2*Pi", "-Pi".
bool PiForm(Real x, std::string& text);
// First entry E of Wurzeltabelle with x = p/q*E, |p|, |q| <= 500: "p/q*E".
bool WurzeltabellenForm(Real x, std::string& text);
// x = p/q*(+-sqrt(a)+-sqrt(b)+-sqrt(c)+n) with a, b, c from 2, 3, 5, 6 and n = 1..10.
bool WurzelkombinationsForm(Real x, std::string& text);

// The term list of TrigForm, in search order (54 entries, each free of its rational factor).
int TrigtabellenGroesse();
const std::string& TrigtabellenEintrag(int i);  // 0-based

// Wurzeltabelle: built on first use, kept until WurzeltabelleLeeren (the settings window).
void WurzeltabelleAufbauen();
void WurzeltabelleLeeren();
long WurzeltabellenGroesse();  // 0 while not built
Real WurzeltabellenWert(long i);
std::string WurzeltabellenText(long i);
// Bytes held by the table while it is built.
std::size_t WurzeltabellenSpeicher();
