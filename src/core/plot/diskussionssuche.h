#pragma once
// The refinements of one discussion run: zeros by bisection on the sign of f, extrema and
// inflection points as roots of derivative estimates, poles and the local symmetry test.
// Internal to the discussion; Diskutieren drives it over the sampled grid.
#include <optional>
#include <string>
#include <vector>

#include "engine/real.h"
#include "plot/diskussion.h"

class DiskussionsSuche {
public:
  DiskussionsSuche(std::string term, Real schritt) : term_(std::move(term)), s_(schritt) {}

  std::optional<Real> f(Real x);
  long auswertungen = 0;

  // Sign change of f between l and r (values fl, fr of opposite sign): a zero, a pole or a
  // gap at the refined position, or nothing for a jump.
  void VorzeichenwechselKlaeren(Real l, Real r, Real fl, Real fr);
  // Differences of f change direction around the grid window [l, r] with centre c.
  void ExtremumSuchen(Real l, Real c, Real r);
  // Second differences change sign around the window [l, r] with centre c.
  void WendepunktSuchen(Real l, Real c, Real r);
  // An isolated zero of f at x on the grid whose neighbours have the same sign.
  void BeruehrpunktMelden(Real x);
  // Pole search at e when |f(e)| > 8: only its symmetry tests have visible effects.
  void PolSuche(Real e);
  void Symmetrie(Real x, bool ausSuche = true);

  // Sorted by x, only points in [von, bis]; the zero texts still without their "Nk(" number.
  std::vector<DiskussionsPunkt> nullen, waagrecht, wende;
  std::string symmetrie;
  Real von = 0, bis = 0;
  // A list holds at most this many points (a memo of a million lines helps nobody and would
  // cost gigabytes); the flags say that more were found.
  static constexpr size_t HoechstPunkte = 10000;
  bool nullenVoll = false, waagrechtVoll = false;
  // Length of the inflection text: from 400 characters on it is not shown at all.
  size_t wendeLaenge = 0;

private:
  std::optional<Real> Ableitung1(Real x, Real h);
  std::optional<Real> Ableitung2(Real x, Real h);
  Real Stencilschritt(Real x, Real anteil) const;
  // The roots of the estimate of f' (Ordnung 1) or f'' (2) around the window [l, r] with centre
  // c, with f at the ends, whose size scales the tolerances; nothing where a sample is undefined.
  struct Ableitungsnullen;
  template <int Ordnung>
  std::optional<Ableitungsnullen> AbleitungsNullen(Real l, Real c, Real r);
  bool Schonda(const std::vector<DiskussionsPunkt>& liste, Real x, const std::string& text) const;
  void Einfuegen(std::vector<DiskussionsPunkt>& liste, DiskussionsPunkt p);
  void Sonderfall(Real x, Real fl, Real fr);
  void WendeText(Real x);
  void PolVorzeichen(Real e, Real st, int n, long& budget);
  void PolMonotonie(Real e, Real st, int n, long& budget);

  std::string term_;
  Real s_;
};
