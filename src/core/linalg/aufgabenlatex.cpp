// The task field as a LaTeX fragment.
#include "linalg/aufgabenlatex.h"

#include <optional>

#include "engine/latexformel.h"

namespace {

// The items of a matrix row: numbers (fractions, mixed numbers, roots) and at most one "|".
struct Matrixzeile {
  std::vector<std::string> zellen;  // LaTeX of each number
  int strich = -1;                  // number of cells left of the bar, -1 without one
};

std::optional<Matrixzeile> AlsMatrixzeile(const std::string& zeile) {
  std::string text;
  // "5 -7 |9": the bar is an item of its own however it is typed.
  for (char c : zeile) text += c == '|' ? std::string(" | ") : std::string(1, c == '\t' ? ' ' : c);
  Matrixzeile m;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    size_t ende = text.find(' ', i);
    if (ende == std::string::npos) ende = text.size();
    const std::string wort = text.substr(i, ende - i);
    i = ende;
    if (wort == "|") {
      if (m.strich >= 0) return std::nullopt;
      m.strich = static_cast<int>(m.zellen.size());
      continue;
    }
    // Only numbers: a word with a letter (other than in a root) is prose.
    std::string ohneWurzel = wort;
    for (size_t p; (p = ohneWurzel.find("sqrt")) != std::string::npos;) ohneWurzel.erase(p, 4);
    for (char c : ohneWurzel)
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return std::nullopt;
    auto f = LatexFormel(wort);
    if (!f) return std::nullopt;
    m.zellen.push_back(*f);
  }
  if (m.zellen.size() < 2) return std::nullopt;
  return m;
}

bool Sternzeile(const std::string& zeile) {
  size_t sterne = 0;
  for (char c : zeile) {
    if (c == '*')
      ++sterne;
    else if (c != ' ')
      return false;
  }
  return sterne >= 3;
}

bool Leer(const std::string& zeile) { return zeile.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::vector<std::string> AufgabenfeldLatex(const std::vector<std::string>& feld) {
  std::vector<std::string> aus{"% Quorbel: Aufgabenfeld, ben\xF6tigt \\usepackage{amsmath}"};
  bool absatzOffen = false;
  auto absatzEnde = [&] {
    if (absatzOffen) aus.push_back("");
    absatzOffen = false;
  };
  for (size_t i = 0; i < feld.size();) {
    const std::string& zeile = feld[i];
    if (Leer(zeile)) {
      absatzEnde();
      ++i;
      continue;
    }
    if (Sternzeile(zeile)) {
      absatzEnde();
      aus.push_back("\\noindent\\rule{\\linewidth}{0.4pt}");
      aus.push_back("");
      ++i;
      continue;
    }
    if (auto m = AlsMatrixzeile(zeile)) {
      // Rows of the same shape make one matrix.
      std::vector<Matrixzeile> zeilen{*m};
      size_t j = i + 1;
      for (; j < feld.size(); ++j) {
        auto n = AlsMatrixzeile(feld[j]);
        if (!n || n->zellen.size() != m->zellen.size() || n->strich != m->strich) break;
        zeilen.push_back(*n);
      }
      absatzEnde();
      std::string spalten;
      for (size_t k = 0; k < m->zellen.size(); ++k) spalten += (static_cast<int>(k) == m->strich ? "|r" : "r");
      aus.push_back("\\[\\left(\\begin{array}{" + spalten + "}");
      for (size_t r = 0; r < zeilen.size(); ++r) {
        std::string z;
        for (size_t k = 0; k < zeilen[r].zellen.size(); ++k) z += (k ? " & " : "") + zeilen[r].zellen[k];
        aus.push_back(z + (r + 1 < zeilen.size() ? " \\\\" : ""));
      }
      aus.push_back("\\end{array}\\right)\\]");
      aus.push_back("");
      i = j;
      continue;
    }
    // Prose: the lines of one paragraph end with \\ so they stay lines.
    if (absatzOffen) aus.back() += " \\\\";
    aus.push_back((absatzOffen ? "" : "\\noindent ") + LatexZeile(zeile));
    absatzOffen = true;
    ++i;
  }
  while (!aus.empty() && aus.back().empty()) aus.pop_back();
  return aus;
}
