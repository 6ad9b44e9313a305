// libFuzzer target: any text as a term, a prose line, a task field or a sheet, turned into
// LaTeX. No crash, no unbounded recursion, and the output keeps LaTeX's balance: braces
// and \left/\right pair up, and every $ that opens math closes it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/latexformel.h"
#include "engine/textdatei.h"
#include "fuzzprotokoll.h"
#include "linalg/aufgabenlatex.h"
#include "worksheet/blattlatex.h"

namespace {

// Braces and \left..\right of a piece of LaTeX balance; escaped characters do not count.
void Ausgeglichen(const std::string& tex, bool mitDollar) {
  long klammern = 0, links = 0, dollar = 0;
  for (size_t i = 0; i < tex.size(); ++i) {
    const char c = tex[i];
    if (c == '\\' && i + 1 < tex.size()) {
      if (tex.compare(i, 5, "\\left") == 0) ++links;
      if (tex.compare(i, 6, "\\right") == 0) --links;
      ++i;  // the escaped character (\{, \}, \$, \\ ...) is no delimiter
      continue;
    }
    if (c == '{') ++klammern;
    if (c == '}') --klammern;
    if (c == '$') ++dollar;
    if (klammern < 0) std::abort();
  }
  if (klammern != 0 || links != 0 || (mitDollar && dollar % 2 != 0)) std::abort();
}

std::string Verbunden(const std::vector<std::string>& zeilen) {
  std::string alles;
  for (const std::string& z : zeilen) alles += z + "\n";
  return alles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  (void)FuzzProtokollOberflaeche();
  if (groesse < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  switch (daten[0] % 4) {
    case 0:
      if (auto f = LatexFormel(text)) Ausgeglichen(*f, false);
      break;
    case 1:
      Ausgeglichen(LatexZeile(text), true);
      break;
    case 2:
      // A matrix opens \left( on one line and closes it lines later: the whole fragment counts.
      Ausgeglichen(Verbunden(AufgabenfeldLatex(ZeilenTeilen(text))), true);
      break;
    default: {
      // Three columns from the lines in turn, and the same lines as a precision sheet.
      std::vector<std::string> spalten[3];
      const std::vector<std::string> zeilen = ZeilenTeilen(text);
      for (size_t i = 0; i < zeilen.size(); ++i) spalten[i % 3].push_back(zeilen[i]);
      Ausgeglichen(Verbunden(BlattLatex(spalten[0], spalten[1], spalten[2])), false);
      Ausgeglichen(Verbunden(GenauBlattLatex(zeilen)), false);
    }
  }
  return 0;
}
