#include "termspeicher.h"

#include <cmath>

#include "blatttermwert.h"
#include "blattzustand.h"
#include "engine/gleitkommaformat.h"

void TermMerken(const std::optional<std::string>& text, Real wert) {
  auto& z = blattZustand();
  z.TermSpeicher.emplace_back(wert, text.value_or(std::string()));
  if (!text || text->find('|') != std::string::npos) return;
  // The check evaluates a text the search built; whatever goes wrong there is not a
  // fault of the user's line, so it neither reports nor stops the sheet.
  ++z.fehlerStumm;
  try {
    Real d = std::fabs(wert - BlattTermWert(text->substr(0, text->find('='))));
    std::string n = std::to_string((z.fehlerTerme ? z.fehlerTerme->size() : 0) + 1);
    if (d < 1e-18L) {
      z.Genauigkeitsbericht.push_back("Zeile " + n + "\" " + *text + "\" ist mit der Computergenauigkeit vereinbar.");
    } else {
      z.Genauigkeitsbericht.push_back("Zeile " + n + " Rechengenauigkeit beim \"" + *text +
                                      "\": " + FormatFloat("#.###E+00", d));
      if (!(d <= 1e-15L)) z.TermSpeicher.back().second.clear();
    }
  } catch (const std::exception&) {
  }
  --z.fehlerStumm;
}

bool TermNachschlagen(Real wert, std::string& text) {
  for (const auto& [v, t] : blattZustand().TermSpeicher) {
    if (v == wert) {
      text = t;
      return true;
    }
  }
  return false;
}
