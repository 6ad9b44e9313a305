// LaTeX fragments compiled by pdflatex and compared with golden files.
#include "latexpruefung.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/kodierung.h"
#include "engine/textdatei.h"

namespace {

std::string Lesen(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Zusammengezogen(const std::string& text) {
  std::string r;
  bool luecke = false;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r') {
      // A gap is only noted here and written when another character follows. So leading and
      // trailing white space vanishes, and " a \n b\f" becomes "a b".
      luecke = !r.empty();
      continue;
    }
    if (luecke) r += ' ';
    luecke = false;
    r += c;
  }
  return r;
}

}  // namespace

Latexlauf LatexUebersetzen(const std::vector<std::string>& fragment) {
  Latexlauf lauf;
  // mkdtemp writes the folder name over the X's, so this must be a writable array.
  char muster[] = "/tmp/quorbel-latex-XXXXXX";
  if (!mkdtemp(muster)) {
    lauf.protokoll = "no temporary folder";
    return lauf;
  }
  const std::filesystem::path ordner(muster);
  {
    // The inner scope closes the file, and so flushes it, before pdflatex reads it.
    std::ofstream dok(ordner / "probe.tex", std::ios::binary);
    dok << "\\documentclass{article}\n\\usepackage{amsmath}\n\\tracinglostchars=1\n\\begin{document}\n";
    for (const std::string& z : fragment) dok << Cp1252ZuUtf8(z) << "\n";
    dok << "\\end{document}\n";
  }
  // Because of the && chain, the status is 0 only if both programs succeeded.
  const std::string befehl = "cd '" + ordner.string() +
                             "' && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape probe.tex "
                             ">/dev/null 2>&1 && pdftotext probe.pdf probe.txt";
  const int status = std::system(befehl.c_str());
  const std::string log = Lesen(ordner / "probe.log");
  std::istringstream zeilen(log);
  for (std::string z; std::getline(zeilen, z);)
    if (z.starts_with("!") || z.find("Missing character") != std::string::npos) lauf.protokoll += z + "\n";
  // Lesen returns an empty string for a file it cannot open, so a missing log ends up here too.
  if (log.empty()) lauf.protokoll += "pdflatex did not run\n";
  // A missing character does not make pdflatex fail, so the status alone is not enough; the
  // collected log lines must be empty as well.
  lauf.uebersetzt = status == 0 && lauf.protokoll.empty();
  lauf.text = Zusammengezogen(Lesen(ordner / "probe.txt"));
  // The log and the text are already in memory, so the folder can go.
  std::filesystem::remove_all(ordner);
  return lauf;
}

std::vector<std::string> LatexVorlage(const std::string& name) {
  std::vector<std::string> zeilen;
  TextdateiLesen(std::string(QUORBEL_TESTDATEN) + "/latex/" + name, zeilen);
  return zeilen;
}
