#include "rueckwaertszaehler.h"

#include <charconv>

namespace {

// Only the captions this counter writes itself are numbers: plain non-negative integers.
bool Zahl(const std::string& text, long long& wert) {
  if (text.empty() || text.size() > 15) return false;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  return fehler == std::errc() && ende == text.data() + text.size() && wert >= 0;
}

}  // namespace

std::string TimerKlick(const std::string& beschriftung) {
  long long a = 0;
  if (!Zahl(beschriftung, a)) return "10";
  return std::to_string((a + 9) / 10 * 10 + 10);
}

TimerSchritt TimerTick(const std::string& beschriftung) {
  TimerSchritt s;
  long long a = 0;
  if (!Zahl(beschriftung, a)) {
    // Idle or foreign caption: a stray tick must not capture anything.
    s.beschriftung = TimerRuhetext;
    s.anhalten = true;
    return s;
  }
  s.verstecken = a < 9;
  if (a == 0) {
    s.beschriftung = TimerRuhetext;
    s.anhalten = true;
    s.aufnehmen = true;
  } else {
    s.beschriftung = std::to_string(a - 1);
  }
  return s;
}
