/*
 * Shortens a postfix program in two passes and works out the stack it needs. The first pass
 * replaces names by values and folds constant operations as it copies the commands; the second
 * draws constants and x that are left over into the arithmetic commands using them. Both rely on
 * postfix order, with operands standing before their operator. What cannot be settled here stays
 * in the program as a command.
 */
#include "termbinder.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "funktionstabelle.h"
#include "parameter.h"
#include "termwert.h"

namespace termintern {

bool faltModus = false;

namespace {

// Values a command adds to the stack (negative: removes).
int Wirkung(uint8_t op) {
  if (op >= VERBUND) {
    // The code splits into operation * 9 + left * 3 + right, where 0 means the operand comes from
    // the stack, 1 the command's constant and 2 x. A constant on the left and a stack value on the
    // right give 1 - 0 - 1 = 0; two embedded operands give +1.
    int v = op - VERBUND, l = (v / 3) % 3, r = v % 3;
    return 1 - (l == 0) - (r == 0);
  }
  switch (op) {
    case MELDE: case NOP: case POWI: case FUNK: return 0;
    case ADD: case SUB: case MUL: case DIV: case POW: return -1;
    default: return 1;
  }
}

}  // namespace

// Follows the fill level command by command and returns its peak plus one, so even an empty
// program gets 1.
size_t StapelTiefe(const Programm& p) {
  long t = 0, m = 0;
  for (const Befehl& b : p) {
    t += Wirkung(b.op);
    if (t > m) m = t;
  }
  return static_cast<size_t>(m) + 1;
}

namespace {

// Takes single constants and x directly into the operation that uses them, so that
// "2*x^4" is two commands instead of four. Only operands without side effects move.
Programm Verschmelzen(const Programm& ein) {
  Programm aus;
  aus.reserve(ein.size());
  struct Teil {
    size_t wurzel, anfang;  // last command of a value and its first (reports included)
  };
  std::vector<Teil> stapel;
  // First report not yet tied to a value, SIZE_MAX if there is none. The next leaf takes it as its
  // start; start and root then differ, and einfach keeps that operand in place behind its report.
  size_t meldeAnfang = SIZE_MAX;
  auto blatt = [&] {
    size_t i = aus.size() - 1;
    stapel.push_back({i, meldeAnfang == SIZE_MAX ? i : meldeAnfang});
    meldeAnfang = SIZE_MAX;
  };
  auto einfach = [&](const Teil& t) {
    return t.wurzel == t.anfang && (aus[t.wurzel].op == KONST || aus[t.wurzel].op == VARX);
  };
  for (const Befehl& b : ein) {
    switch (b.op) {
      case MELDE:
        if (meldeAnfang == SIZE_MAX) meldeAnfang = aus.size();
        aus.push_back(b);
        break;
      case ADD: case SUB: case MUL: case DIV: {
        Teil r = stapel.back();
        stapel.pop_back();
        Teil l = stapel.back();
        stapel.pop_back();
        bool rEinfach = einfach(r), lEinfach = einfach(l);
        // One constant slot: with two constants (a division by a tiny one) the left stays.
        if (rEinfach && lEinfach && aus[r.wurzel].op == KONST && aus[l.wurzel].op == KONST) lEinfach = false;
        Befehl f = b;
        int rm = 0, lm = 0;
        if (rEinfach) {
          rm = aus[r.wurzel].op == KONST ? 1 : 2;
          if (rm == 1) f.wert = aus[r.wurzel].wert;
          // Blanked instead of erased, because the entries of stapel are indices into aus; the
          // copy at the end drops the NOPs.
          aus[r.wurzel].op = NOP;
        }
        if (lEinfach) {
          lm = aus[l.wurzel].op == KONST ? 1 : 2;
          if (lm == 1) f.wert = aus[l.wurzel].wert;
          aus[l.wurzel].op = NOP;
        }
        f.op = Verbund(b.op - ADD, lm, rm);
        aus.push_back(f);
        stapel.push_back({aus.size() - 1, l.anfang});
        break;
      }
      case POWI: {
        Teil t = stapel.back();
        // x is overwritten where it stands, so its indices stay right. For 2*x^4 the commands
        // KONST, VARX, POWI, MUL shrink to XPOWI and a product that carries the 2.
        if (einfach(t) && aus[t.wurzel].op == VARX) {
          Befehl f = b;
          f.op = XPOWI;
          aus[t.wurzel] = f;
        } else {
          aus.push_back(b);
          stapel.back().wurzel = aus.size() - 1;
        }
        break;
      }
      case FUNK:
        aus.push_back(b);
        stapel.back().wurzel = aus.size() - 1;
        break;
      case POW: {
        Teil r = stapel.back();
        stapel.pop_back();
        (void)r;
        aus.push_back(b);
        stapel.back().wurzel = aus.size() - 1;
        break;
      }
      default:
        aus.push_back(b);
        blatt();
    }
  }
  Programm dicht;
  dicht.reserve(aus.size());
  for (const Befehl& b : aus)
    if (b.op != NOP) dicht.push_back(b);
  return dicht;
}

class Binder {
public:
  explicit Binder(const Eintrag& e) : e_(e) {}

  Programm Binden(const Programm& roh) {
    Programm aus;
    aus.reserve(roh.size());
    for (const Befehl& b : roh) {
      size_t n = aus.size();
      bool k1 = n >= 1 && aus[n - 1].op == KONST;
      bool k2 = n >= 2 && k1 && aus[n - 2].op == KONST;
      switch (b.op) {
        case NAME: aus.push_back(Name(b)); break;
        case ADD: case SUB: case MUL: case DIV: case POW:
          // The result overwrites the left constant and the right one is dropped, so folding
          // chains: 2 3 + 4 * becomes 5 4 * and then 20. If folding fails, both constants stay
          // untouched.
          if (k2 && Falten(b, aus[n - 2].wert, aus[n - 1].wert, aus[n - 2].wert)) {
            aus.pop_back();
          } else if (b.op == POW && k1 && KleineGanzzahl(aus[n - 1].wert)) {
            Befehl p = b;
            p.op = POWI;
            p.wert = aus[n - 1].wert;
            p.zahl = static_cast<int32_t>(std::llround(p.wert));
            aus.back() = p;
          } else {
            aus.push_back(b);
          }
          break;
        case FUNK:
          if (!(k1 && FunktionNr(b.funktion).faltbar && FunktionFalten(b, aus[n - 1].wert))) aus.push_back(b);
          break;
        default: aus.push_back(b);
      }
    }
    return aus;
  }

private:
  const Eintrag& e_;

  // The bound keeps the rounded exponent within int32_t, which zahl is cast to.
  static bool KleineGanzzahl(Real k) { return IstGanzzahl(1e-18L, k) && std::fabs(k) <= 2147483647.0L; }

  // A parameter wins over a number or "e" of the same spelling. Its value is copied into the
  // command, so a later change only shows after binding again; if reading it throws, the command
  // keeps its name as NAMEDYN.
  Befehl Name(const Befehl& b) {
    std::string name = e_.Text(b.text);
    Befehl r = b;
    Real v;
    if (IstParameter(name)) {
      try {
        FaltSchutz schutz;
        r.wert = ParameterWert(name);
        r.op = KONST;
      } catch (...) {
        r.op = NAMEDYN;
      }
    } else if (ZahlLesen(name, v)) {
      r.op = KONST;
      r.wert = v;
    } else if (name == "e") {  // Euler's number unless a parameter e is defined
      r.op = KONST;
      r.wert = kEuler;
    } else {
      r.op = SYNTAX;
    }
    return r;
  }

  // Computes a constant combination if it neither reports nor fails.
  static bool Falten(const Befehl& b, Real a, Real c, Real& ergebnis) {
    Real r;
    switch (b.op) {
      case ADD: r = a + c; break;
      case SUB: r = a - c; break;
      case MUL: r = a * c; break;
      case DIV:
        if (std::fabs(c) < 1e-15L) return false;
        r = a / c;
        break;
      default:
        try {
          FaltSchutz schutz;
          // Potenz takes the exponent first, hence the right operand c before the base a.
          r = Potenz(c, a);
        } catch (...) {
          return false;
        }
    }
    if (wertFehlt(r)) return false;
    ergebnis = r;
    return true;
  }

  static bool FunktionFalten(const Befehl& b, Real& wert) {
    try {
      FaltSchutz schutz;
      Real r = FunktionNr(b.funktion).f(wert);
      if (wertFehlt(r)) return false;
      wert = r;
      return true;
    } catch (...) {
      return false;
    }
  }
};

}  // namespace

Programm Binden(const Eintrag& e, const Programm& roh) {
  Binder binder(e);
  // Binding must come first: names that turned into constants can then be merged as well.
  return Verschmelzen(binder.Binden(roh));
}

void FaltModusZuruecksetzen() { faltModus = false; }

}  // namespace termintern
