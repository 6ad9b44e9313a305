#pragma once
// Memory of closed forms (TermSpeicher) and the accuracy report.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/real.h"

// Records (wert, text) and checks a present text against the value: a line goes to the
// accuracy report, and a text off by more than 1e-15 is stored as empty. `bericht` is the
// text the line shows, when it differs from the one remembered.
void TermMerken(const std::optional<std::string>& text, Real wert,
                const std::optional<std::string>& bericht = std::nullopt);
// Text of the first remembered pair whose value equals `wert` exactly.
bool TermNachschlagen(Real wert, std::string& text);
// The pairs of the sheet that is searching (the real or the complex one), emptied first
// when the tolerance or the bound has changed since they were found.
std::vector<std::pair<Real, std::string>>& AktuellerTermSpeicher();
// Empties the memories of both sheets (the settings window opens).
void TermSpeicherLeeren();

// While it lives, the searches remember for the complex sheet.
class KomplexerTermSpeicher {
public:
  KomplexerTermSpeicher();
  ~KomplexerTermSpeicher();
  KomplexerTermSpeicher(const KomplexerTermSpeicher&) = delete;
  KomplexerTermSpeicher& operator=(const KomplexerTermSpeicher&) = delete;

private:
  bool vorher_;
};
