/*
 * Keeps closed forms by value in two lists of the sheet state and tests a new text by evaluating
 * it again. Storing and lookup both go through AktuellerTermSpeicher, which picks the list by a
 * flag and empties both when the search limits change. A KomplexerTermSpeicher object sets that
 * flag for its lifetime.
 */
#include "termspeicher.h"

#include <cmath>

#include "blatttermwert.h"
#include "blattziel.h"
#include "blattzustand.h"
#include "engine/gleitkommaformat.h"

std::vector<std::pair<Real, std::string>>& AktuellerTermSpeicher() {
  auto& z = blattZustand();
  if (z.speicherFehler != z.maxFehler || z.speicherNenner != z.maxNenner) {
    TermSpeicherLeeren();
    z.speicherFehler = z.maxFehler;
    z.speicherNenner = z.maxNenner;
  }
  return z.komplexSpeicher ? z.KomplexTermSpeicher : z.TermSpeicher;
}

void TermSpeicherLeeren() {
  blattZustand().TermSpeicher.clear();
  blattZustand().KomplexTermSpeicher.clear();
}

KomplexerTermSpeicher::KomplexerTermSpeicher() : vorher_(blattZustand().komplexSpeicher) {
  blattZustand().komplexSpeicher = true;
}
// Restoring the earlier value instead of false lets such objects nest.
KomplexerTermSpeicher::~KomplexerTermSpeicher() { blattZustand().komplexSpeicher = vorher_; }

void TermMerken(const std::optional<std::string>& text, Real wert, const std::optional<std::string>& bericht) {
  auto& z = blattZustand();
  auto& speicher = AktuellerTermSpeicher();
  speicher.emplace_back(wert, text.value_or(std::string()));
  if (!text || text->find('|') != std::string::npos) return;
  const std::string& gezeigt = bericht ? *bericht : *text;
  // The check evaluates a text the search built; whatever goes wrong there is not a
  // fault of the user's line, so it neither reports nor stops the sheet.
  ++z.fehlerStumm;
  try {
    // Only the part before "=" is evaluated: "7/2=3'1/2" is checked as 7/2.
    Real d = std::fabs(wert - BlattTermWert(text->substr(0, text->find('='))));
    const Blattziel* zeile = ZeilenBlattziel();
    std::string n = std::to_string((zeile && zeile->terme ? zeile->terme->size() : 0) + 1);
    if (d < 1e-18L) {
      z.Genauigkeitsbericht.push_back(z.berichtZeile + n + "\" " + gezeigt + "\" ist mit der Computergenauigkeit vereinbar.");
    } else {
      z.Genauigkeitsbericht.push_back(z.berichtZeile + n + " Rechengenauigkeit beim \"" + gezeigt +
                                      "\": " + FormatFloat("#.###E+00", d));
      // A deviation of 3E-17 is reported but the text kept, 2E-15 blanks it; the negated test
      // blanks it for NaN too.
      if (!(d <= 1e-15L)) speicher.back().second.clear();
    }
  } catch (const std::exception&) {
  }
  --z.fehlerStumm;
}

bool TermNachschlagen(Real wert, std::string& text) {
  for (const auto& [v, t] : AktuellerTermSpeicher()) {
    if (v == wert) {
      // This may be empty: a remembered failed search also counts as found.
      text = t;
      return true;
    }
  }
  return false;
}
