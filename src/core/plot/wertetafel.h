#pragma once
// The value table: f (and optionally f') from a start to an end value in fixed steps.
#include <functional>
#include <string>
#include <vector>

struct WertetafelErgebnis {
  std::vector<std::string> zeilen;  // the memo, heading lines included
  std::string fehler;               // refused input (German), zeilen then empty
  bool abgebrochen = false;
};

constexpr long WertetafelMaxZeilen = 100000;

// termzeile is the input field; weiter is asked before every row (false stops, rows so far stay).
WertetafelErgebnis WertetafelFuellen(const std::string& termzeile, const std::string& von, const std::string& bis,
                                     const std::string& schritt, int stellen, bool ableitung, bool brueche,
                                     const std::function<bool()>& weiter = {});
