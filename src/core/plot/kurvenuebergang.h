#pragma once
// What a curve does between two neighbouring samples: it runs on continuously, it crosses the
// frame edge, or it breaks (a pole or a jump). Found by bisection on the term itself, with
// evaluations that neither report nor touch the error window, so the picture and the
// engine's counters stay what the samples alone give.
#include <functional>
#include <string>

#include "engine/real.h"

// The curve's centimetre value at a centimetre position; false when that point cannot be
// computed without a report (it would fail): such a point counts as a gap.
using Kurvenpunkt = std::function<bool(Real xcm, Real& ycm)>;

// A point of the term (or of its derivative) without reports: machine code where it can, else
// the interpreter with the error window muted and the engine's report state put back.
bool StillerWert(const std::string& term, bool ableitung, Real x, Real& y);

struct Uebergang {
  enum class Art {
    Stetig,     // one segment joins the two samples
    Rand,       // the curve crosses the frame edge at (x, y)
    Bruch,      // the curve ends at (xEnde, yEnde) and begins anew at (xAnfang, yAnfang)
    Unbekannt,  // no point between them can be computed quietly: keep the plain rule
  };
  Art art = Art::Unbekannt;
  Real x = 0, y = 0;
  Real xEnde = 0, yEnde = 0, xAnfang = 0, yAnfang = 0;
};

// Bounds the bisections work with: the half height of the visible strip in cm and the
// value change below which a run counts as joined (a fraction of a pixel, in cm).
struct Uebergangsgrenzen {
  Real streifen = 6;
  Real toleranz = 0.0025L;
};

// Between a sample inside the strip (xIn, yIn) and one outside it (xAus, yAus): Rand with the
// point on the edge when the curve leaves continuously, Bruch with xEnde = xAnfang at the last
// inside point when it leaves through a pole or a jump.
Uebergang RandSuchen(const Kurvenpunkt& f, Real xIn, Real yIn, Real xAus, Real yAus, const Uebergangsgrenzen& g);

// Between two samples inside the strip whose values lie far apart: Stetig for a steep but
// continuous run, Bruch with the two one-sided ends of a jump or pole.
Uebergang BruchSuchen(const Kurvenpunkt& f, Real x0, Real y0, Real x1, Real y1, const Uebergangsgrenzen& g);
