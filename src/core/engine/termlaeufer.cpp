/*
 * Interprets a bound postfix program on a value stack and returns the value left on top. A step
 * that fails is reported with the text of its sub-term and counts 0, so the run goes on and later
 * steps can still report. Lauf dispatches the instructions and hands powers, functions and the
 * four operators to guarded helpers. A WERTFUNK argument runs through a nested Lauf with its own
 * stack.
 */
#include "termlaeufer.h"

#include <cmath>
#include <string>
#include <vector>

#include "cp1252.h"
#include "funktionstabelle.h"
#include "parameter.h"
#include "termwert.h"
#include "termzustand.h"

namespace termintern {
namespace {

struct Laeufer {
  const Eintrag& e;
  const Gebunden& g;

  void Fehler(const TextRef& t) const { FehlerMelden("Fehler in " + e.Text(t)); }

  Real ParameterSicher(const TextRef& t) const {
    try {
      return ParameterWert(e.Text(t));
    } catch (const std::exception&) {
      Fehler(t);
      return 0;
    }
  }

  Real Potenziert(const Befehl& b, Real k, Real basis) const {
    try {
      return Potenz(k, basis);
    } catch (const std::exception&) {
      Fehler(b.text);
      return 0;
    }
  }

  Real Funktion(const Befehl& b, Real v) const {
    const TermFunktion& f = FunktionNr(b.funktion);
    try {
      Real r = f.f(v);
      // A result without a usable value is thrown, so it ends in the same report as a failure
      // inside f itself.
      if (wertFehlt(r)) throw MathFehler("Gleitkommaüberlauf"_cp);
      return r;
    } catch (const std::exception&) {
      if (f.eigeneMeldung)
        FehlerMelden(f.name + e.Text(b.rest));
      else
        Fehler(b.text);
      return 0;
    }
  }

  // Same multiplications as Potenz; any failure takes Potenz's own path (and reports).
  Real Ganzpotenz(const Befehl& b, Real basisWert) const {
    Real q = basisWert, r = 0;
    bool gut;
    // With base 0 only a positive exponent is settled here, r staying 0. Potenz decides the rest:
    // 0^0 gives 1, 0^-2 is reported and gives 0.
    if (basisWert == 0) {
      gut = b.zahl > 0;
    } else {
      r = Quadrierpotenz(q, b.zahl < 0 ? -static_cast<long>(b.zahl) : b.zahl);
      if (b.zahl < 0) r = (r == 0) ? INFINITY : 1 / r;
      gut = !wertFehlt(r) && !wertFehlt(q);
    }
    return gut ? r : Potenziert(b, b.wert, basisWert);
  }

  // L and R choose each operand as in Verbund: 0 stack, 1 b.wert, 2 x. The right one is popped
  // first because it was pushed last. Verbund(1, 2, 1) is x - b.wert: it pops nothing and pushes
  // one value.
  template <int Art, int L, int R>
  [[gnu::always_inline]] inline Real* Zwei(Real* sp, const Befehl& b, Real x) const {
    Real rechts, links;
    if constexpr (R == 0) rechts = *--sp;
    else rechts = (R == 1) ? b.wert : x;
    if constexpr (L == 0) links = *--sp;
    else links = (L == 1) ? b.wert : x;
    Real r;
    if constexpr (Art == 3) {
      if (std::fabs(rechts) < 1e-15L) {
        FehlerMelden("Div. durch Null");
        *sp++ = 0;
        return sp;
      }
      r = links / rechts;
    } else if constexpr (Art == 0) {
      r = links + rechts;
    } else if constexpr (Art == 1) {
      r = links - rechts;
    } else {
      r = links * rechts;
    }
    if (wertFehlt(r)) [[unlikely]] {
      Fehler(b.text);
      r = 0;
    }
    *sp++ = r;
    return sp;
  }

  Real Lauf(int nr, Real x) const {
    const Programm& prog = g.programme[nr];
    Real lokal[48];
    std::vector<Real> gross;
    Real* sp = lokal;
    // A depth of 48 still fits lokal, 49 needs gross. It gets its full size before sp points into
    // it and never grows afterwards, so sp stays valid.
    if (g.stapel[nr] > 48) {
      gross.resize(g.stapel[nr]);
      sp = gross.data();
    }
    Real* basis = sp;
    for (const Befehl& b : prog) {
      switch (b.op) {
        case KONST: *sp++ = b.wert; break;
        case VARX: *sp++ = x; break;
        case NAMEDYN: *sp++ = ParameterSicher(b.text); break;
        case SYNTAX: {
          // A parameter created during this evaluation (a default set by a function) counts at once.
          std::string name = e.Text(b.text);
          if (b.zahl == 0 && termZustand().ParameterVersion() != g.version && IstParameter(name)) {
            *sp++ = ParameterSicher(b.text);
          } else {
            FehlerMelden("Syntaxfehler in " + name);
            *sp++ = 0;
          }
          break;
        }
        // zahl is closing minus opening brackets: 1 for a surplus ")", -1 for a "(" left open.
        case MELDE:
          FehlerMelden(e.Text(b.text) + "|" + std::to_string(b.zahl) + " Klammern zu viel!");
          break;
        case FEHLER:
          Fehler(b.text);
          *sp++ = 0;
          break;
// Expands to 36 cases, codes 32 to 67, one Zwei instance each.
#define Q_VERBUND(art, l, r) \
  case Verbund(art, l, r): sp = Zwei<art, l, r>(sp, b, x); break;
#define Q_VERBUND_L(art, l) Q_VERBUND(art, l, 0) Q_VERBUND(art, l, 1) Q_VERBUND(art, l, 2)
#define Q_VERBUND_ART(art) Q_VERBUND_L(art, 0) Q_VERBUND_L(art, 1) Q_VERBUND_L(art, 2)
        Q_VERBUND_ART(0)
        Q_VERBUND_ART(1)
        Q_VERBUND_ART(2)
        Q_VERBUND_ART(3)
#undef Q_VERBUND_ART
#undef Q_VERBUND_L
#undef Q_VERBUND
        case POW:
          // The exponent lies on top, the base below it; the result replaces the base.
          --sp;
          sp[-1] = Potenziert(b, sp[0], sp[-1]);
          break;
        case XPOWI: *sp++ = Ganzpotenz(b, x); break;
        case POWI: sp[-1] = Ganzpotenz(b, sp[-1]); break;
        case FUNK: sp[-1] = Funktion(b, sp[-1]); break;
        case WERTFUNK: {
          Real xp;
          try {
            // The argument sees the parameter x, not the sample x of this run. If its value fails,
            // the sub-program is skipped and the function counts 0.
            xp = IstParameter("x") ? ParameterWert("x") : 0;
          } catch (const std::exception&) {
            Fehler(b.text);
            *sp++ = 0;
            break;
          }
          Real v = Lauf(b.zahl, xp);
          *sp++ = Funktion(b, v);
          break;
        }
        default: break;
      }
    }
    // A program that pushed nothing, such as one with reports alone, gives 0.
    return sp > basis ? sp[-1] : 0;
  }
};

}  // namespace

Real ProgrammLaufen(const Eintrag& e, const Gebunden& g, Real x, int nr) { return Laeufer{e, g}.Lauf(nr, x); }

}  // namespace termintern
