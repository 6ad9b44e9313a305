#pragma once
// Machine code for translated terms without side effects: the postfix program maps onto the
// x87 register stack. The code computes with the same instructions as the interpreter; where
// the interpreter would report or take a special path (a tiny divisor, overflow, a logarithm
// of a value below 1e-15, sin of |v| >= 2^63, 0^n, ...) the code gives up before any side
// effect and the interpreter runs instead, so reports and their order never depend on it.
#include <cstddef>
#include <memory>

#include "real.h"
#include "termprogramm.h"

struct JitCode {
  // The value; sets *aufgegeben to 1 if the interpreter has to evaluate instead.
  Real (*f)(const Real* x, int* aufgegeben) = nullptr;
  // The same for many samples in one loop (nullptr if the term has no such code); JitWerte
  // is its entry.
  size_t (*stapel)(const Real* xs, Real* ys, size_t n) = nullptr;
  void* speicher = nullptr;
  size_t groesse = 0;
  ~JitCode();
};

// nullptr if the program uses anything the generator does not emit, or if the system
// refuses executable memory.
std::unique_ptr<JitCode> JitUebersetzen(const termprogramm::Programm& programm);

// Values for xs[0..n) into ys, bit for bit as the interpreter gives them; returns how many
// leading samples are done: it stops before the first one the interpreter has to evaluate.
size_t JitWerte(const JitCode& j, const Real* xs, Real* ys, size_t n);

// Tests switch the generator off to compare it with the interpreter.
void JitErlauben(bool ja);
bool JitErlaubt();
// Generator allowed again, as at program start.
void JitZuruecksetzen();
