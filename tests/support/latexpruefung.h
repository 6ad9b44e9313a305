#pragma once
// LaTeX fragments of the program checked as a reader would: compiled by pdflatex in a
// document with amsmath, and compared with a golden file.
#include <string>
#include <vector>

struct Latexlauf {
  bool uebersetzt = false;  // pdflatex ended without an error and set every character
  std::string protokoll;    // the log's error lines, or why it did not run
  std::string text;         // the PDF's text (pdftotext), white space collapsed
};

// fragment: CP1252 lines as the program writes them.
Latexlauf LatexUebersetzen(const std::vector<std::string>& fragment);

// The golden file tests/daten/latex/<name> (UTF-8) as CP1252 lines; empty when missing.
std::vector<std::string> LatexVorlage(const std::string& name);
