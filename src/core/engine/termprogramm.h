#pragma once
// The translated form of a term: a postfix program over a value stack. Shared by the
// evaluator and its machine-code generator; not part of the engine's interface.
#include <cstdint>
#include <vector>

#include "real.h"

namespace termprogramm {

// A sub-term text: a range of one of the entry's text buffers, with the "0" that a leading
// minus gets in front.
struct TextRef {
  uint32_t puffer = 0, anfang = 0, laenge = 0;
  bool null = false;
};

enum Op : uint8_t {
  KONST,    // push wert
  VARX,     // push x
  NAME,     // parameter or number (resolved when bound)
  NAMEDYN,  // parameter whose value fails: evaluated (and reported) every time
  SYNTAX,   // neither: "Syntaxfehler in" (zahl 1: an empty operand, never a parameter)
  MELDE,    // bracket report, pushes nothing
  FEHLER,   // nested too deeply: "Fehler in", push 0
  ADD,
  SUB,
  MUL,
  DIV,
  POW,
  POWI,     // power with a constant integer exponent
  FUNK,
  WERTFUNK,  // function whose argument is evaluated with the parameter x
  NOP,
  XPOWI,     // x to a constant integer power
  // + - * / with each operand from the stack (S), the constant wert (K) or x (X):
  // VERBUND + art*9 + links*3 + rechts, art 0..3 for + - * /, operands 0 S, 1 K, 2 X.
  VERBUND = 32
};
constexpr uint8_t Verbund(int art, int links, int rechts) { return static_cast<uint8_t>(VERBUND + art * 9 + links * 3 + rechts); }

struct Befehl {
  Real wert = 0;
  TextRef text;  // the sub-term whose guard reports a failure
  TextRef rest;  // argument text of a function (own reports)
  int32_t zahl = 0;  // MELDE: bracket balance; POWI: exponent; WERTFUNK: sub-program
  uint8_t op = KONST;
  uint8_t funktion = 0;
};

using Programm = std::vector<Befehl>;

}  // namespace termprogramm
