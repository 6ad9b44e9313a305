#pragma once
// Named parameters "name=value" that every evaluation consults.
#include <string>

#include "real.h"

// Parameterliste := " " + parameter field (CR/LF as blanks) + " "; empty lines leave the field.
void ParameterlisteAufbauen();
bool IstParameter(const std::string& name);
// Value text of the first entry evaluated by ParameterAusdruck; its exceptions propagate.
Real ParameterWert(const std::string& name);
// Creates the parameter with its default (appends to the field and tells the user).
Real ParameterMitVorgabe(const std::string& name, const std::string& vorgabe);
// Splits a curve line "term  a=1 b=2" into term and Parameterliste; a leading "f(x)=" and
// the like is no part of the term (FunktionskopfEntfernen).
void TermUndParameter(const std::string& zeile, std::string& term);
// The line without a leading "f(x)=", "f(x):=" or "y=" (any one-letter name before "(x)",
// blanks allowed around it), as pupils write a function.
std::string FunktionskopfEntfernen(const std::string& zeile);
// Numbers, brackets, + - * / ^ only, split at the first operator.
Real ParameterAusdruck(const std::string& text);
