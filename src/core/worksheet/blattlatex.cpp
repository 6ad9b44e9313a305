// "Export nach LaTeX" of the sheets.
#include "worksheet/blattlatex.h"

#include <optional>

#include "engine/latexformel.h"
#include "engine/texthilfen.h"

namespace {

// The result columns may be shorter than the input; a missing row reads as empty.
std::string Zeile(const std::vector<std::string>& spalte, size_t i) { return i < spalte.size() ? spalte[i] : ""; }

// As the export preview reads a column: the part after the first "=", before two blanks.
std::string Rechte(const std::string& text) {
  const size_t gleich = text.find('=');
  std::string r = gleich == std::string::npos ? text : text.substr(gleich + 1);
  const size_t luecke = r.find("  ");
  if (luecke != std::string::npos) r.erase(luecke);
  return Getrimmt(r);
}

// A formula where the text is one, else the text upright.
std::string Satz(const std::string& text) {
  if (auto f = LatexFormel(text)) return *f;
  return "\\text{" + LatexEscapen(Getrimmt(text)) + "}";
}

std::string Kommentar(const std::string& text) { return "\\text{" + LatexZeile(Getrimmt(text)) + "}"; }

}  // namespace

// Each input line that is not blank becomes one row, with "&" before the equals signs and "&&"
// before the comment. Input "a=1/2  half" with value "0,5" and closed form "1/2" gives the left
// side a and the right sides 1/2 and 0,5; the closed form is dropped because it repeats the input.
std::vector<std::string> BlattLatex(const std::vector<std::string>& eingabe, const std::vector<std::string>& werte,
                                    const std::vector<std::string>& terme) {
  std::vector<std::string> zeilen;
  for (size_t i = 0; i < eingabe.size(); ++i) {
    const std::string& a = eingabe[i];
    if (Getrimmt(a).empty()) continue;
    // Two leading blanks make the whole line a comment; the split below would otherwise find an
    // empty formula.
    if (a.starts_with("  ")) {
      zeilen.push_back("&" + Kommentar(a));
      continue;
    }
    std::string formel = a, bemerkung;
    const size_t luecke = a.find("  ");
    if (luecke != std::string::npos) {
      formel = a.substr(0, luecke);
      bemerkung = a.substr(luecke);
    }
    formel = Getrimmt(formel);
    const size_t gleich = formel.find('=');
    std::string links = gleich == std::string::npos ? formel : Getrimmt(formel.substr(0, gleich));
    std::vector<std::string> rechts;
    if (gleich != std::string::npos) rechts.push_back(Getrimmt(formel.substr(gleich + 1)));
    // Value and closed form, each once: what repeats the line before it is left out.
    for (const std::string& s : {Rechte(Zeile(werte, i)), Rechte(Zeile(terme, i))})
      if (!s.empty() && (rechts.empty() || s != rechts.back()) && (rechts.size() < 2 || s != rechts[rechts.size() - 2]))
        rechts.push_back(s);
    std::string z = Satz(links) + " &";
    // Each piece ends in a blank that pop_back removes below. Without a right side this blank
    // keeps pop_back from removing the "&".
    if (rechts.empty()) z += " ";
    for (const std::string& r : rechts) z += "= " + Satz(r) + " ";
    if (!Getrimmt(bemerkung).empty()) z += "&& " + Kommentar(bemerkung) + " ";
    z.pop_back();
    zeilen.push_back(z);
  }
  std::vector<std::string> aus{"% Quorbel: Rechenblatt, ben\xF6tigt \\usepackage{amsmath}", "\\begin{align*}"};
  // The row separator stands only between rows, since one after the last would add an empty row.
  for (size_t i = 0; i < zeilen.size(); ++i) aus.push_back(zeilen[i] + (i + 1 < zeilen.size() ? " \\\\" : ""));
  aus.push_back("\\end{align*}");
  return aus;
}

// Splits each line into the three columns BlattLatex expects: "a=1/3  0,3333 = 1/3" becomes input
// "a=1/3", value "0,3333" and closed form "1/3".
std::vector<std::string> GenauBlattLatex(const std::vector<std::string>& zeilen) {
  std::vector<std::string> eingabe, werte, terme;
  for (const std::string& z : zeilen) {
    const size_t luecke = z.find("  ");
    // Comment lines and lines without a result go in as they are.
    if (z.starts_with("  ") || z.size() <= 1 || luecke == std::string::npos) {
      // All three columns grow together, because BlattLatex matches them by index.
      eingabe.push_back(z);
      werte.emplace_back();
      terme.emplace_back();
      continue;
    }
    eingabe.push_back(Getrimmt(z.substr(0, luecke)));
    std::string ergebnis = Getrimmt(z.substr(luecke));
    std::string exakt;
    // The blanks around "=" are part of the search; without a match the whole result is the value
    // and the closed form stays empty.
    const size_t gleich = ergebnis.find(" = ");
    if (gleich != std::string::npos) {
      exakt = ergebnis.substr(gleich + 3);
      ergebnis.erase(gleich);
    }
    werte.push_back(ergebnis);
    terme.push_back(exakt);
  }
  return BlattLatex(eingabe, werte, terme);
}
