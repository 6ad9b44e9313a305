#pragma once
// The elementary functions as the x87 unit computes them. The evaluator's interpreter and
// its generated machine code use the same instruction sequences, so both give the same bits.
#include "real.h"

namespace x87 {

inline Real Sin(Real v) {
  Real r;
  asm("fsin" : "=t"(r) : "0"(v));
  return r;
}
inline Real Cos(Real v) {
  Real r;
  asm("fcos" : "=t"(r) : "0"(v));
  return r;
}
// atan(v / 1)
inline Real Atan(Real v) {
  Real r;
  asm("fld1\n\tfpatan" : "=t"(r) : "0"(v));
  return r;
}
// e^v = 2^f * 2^n with v*log2(e) = n + f, |f| <= 1/2; overflow gives inf.
inline Real Exp(Real v) {
  Real r;
  asm("fldl2e\n\t"
      "fmulp\n\t"
      "fld %%st(0)\n\t"
      "frndint\n\t"
      "fxch\n\t"
      "fsub %%st(1), %%st\n\t"
      "f2xm1\n\t"
      "fld1\n\t"
      "faddp\n\t"
      "fscale\n\t"
      "fstp %%st(1)"
      : "=t"(r)
      : "0"(v));
  return r;
}
// ln 2 * log2(v), for v > 0
inline Real Ln(Real v) {
  Real r;
  asm("fldln2\n\tfxch\n\tfyl2x" : "=t"(r) : "0"(v));
  return r;
}

}  // namespace x87
