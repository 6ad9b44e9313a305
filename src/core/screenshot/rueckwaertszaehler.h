#pragma once
// The countdown of the screenshot tool's "Timer" button: its caption is the state.
#include <string>

// The idle caption; while counting, the caption is the number of seconds left.
inline constexpr const char* TimerRuhetext = "Timer";

// Caption after a click on "Timer": "10" when idle, otherwise the shown number rounded up
// to the next multiple of 10, plus 10 (13 -> 30, 20 -> 30).
std::string TimerKlick(const std::string& beschriftung);

struct TimerSchritt {
  std::string beschriftung;
  // From 8 seconds left on, the tool windows are out of the picture.
  bool verstecken = false;
  // Counting is over: the timer stops (and the caption is idle again).
  bool anhalten = false;
  bool aufnehmen = false;
};

// One tick of the one-second timer; the capture comes 11 ticks after "10".
TimerSchritt TimerTick(const std::string& beschriftung);
