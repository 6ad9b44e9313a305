#pragma once
// "Kurve verfolgen": the point of a drawn curve nearest to a picture pixel, with its value and
// slope; found points of the discussion (zeros, extrema) snap it when they are near.
#include <optional>
#include <string>
#include <vector>

#include "plot/kurvenliste.h"
#include "plot/zeichnezeile.h"

struct Verfolgungspunkt {
  size_t kurve = 0;  // index among the traced curves of the drawing order
  std::string zeile; // that curve's line
  Real x = 0, y = 0;
  std::optional<Real> steigung;  // f'(x), where it is defined
  bool eingerastet = false;      // x is a found point of the discussion
  Real px = 0, py = 0;           // its pixel in the frame
};

// f(x) (or f'(x)) by machine code only: whatever would report, and so show the error window on
// every mouse move, is no value here.
std::optional<Real> StillerWert(const std::string& term, Real x, bool ableitung = false);

// The curve lines a trace can sit on, in drawing order (no derivatives, no objects, no comments).
std::vector<std::string> VerfolgbareKurven(const SchaubildEingabe& e);

// The curve whose value at the pixel column px lies nearest to py (within the picture). The
// curves are evaluated silently (no reports): a point where the engine would report counts
// as undefined. rastpunkte are x values that snap x when they lie within fangPixel columns.
// Parameters are set line by line as the renderer sets them.
std::optional<Verfolgungspunkt> KurveVerfolgen(const SchaubildEingabe& e, int W, int H, Real px, Real py,
                                               const std::vector<Real>& rastpunkte = {}, Real fangPixel = 6);
// The point of curve number `kurve` at the pixel column px (the arrow keys keep the curve).
std::optional<Verfolgungspunkt> AufKurve(const SchaubildEingabe& e, int W, int H, size_t kurve, Real px,
                                         const std::vector<Real>& rastpunkte = {}, Real fangPixel = 0);

// The colour the traced curve is drawn in on that target (its colour word, the palette with
// "Kurven farbig", the light red of "..."), so the marker shows which curve it sits on.
Farbe VerfolgungsFarbe(const SchaubildEingabe& e, const Zeichenziel& ziel, const SchaubildEinstellungen& s,
                       const Verfolgungspunkt& p);

// The marker's text: "(x|f(x))  f'(x)=m", each to the precision of a pixel.
std::string VerfolgungsText(const SchaubildEingabe& e, int W, int H, const Verfolgungspunkt& p);
