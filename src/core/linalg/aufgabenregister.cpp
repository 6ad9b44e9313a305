/*
 * Merges the handler lists of the task families into two maps, by task code and by menu item name,
 * and answers lookups from them. Aufgabenfamilien() holds the lists and reg() builds the maps on
 * first use; both are built once and stay unchanged afterwards.
 */
#include "aufgabenregister.h"

#include <map>

namespace {

struct Register {
  std::map<int, Aufgabenhandler> codes;
  std::map<std::string, Aufgabenhandler> menue;
};

const Register& reg() {
  static const Register r = [] {
    Register r;
    for (const Aufgabenfamilie& familie : Aufgabenfamilien()) {
      // With a code listed twice the last entry in registration order wins; menu names behave the
      // same.
      for (const Codehandler& c : familie.codes) r.codes[c.code] = c.handler;
      for (const Menuehandler& m : familie.menue) r.menue[m.name] = m.handler;
    }
    // The "Wähle passendes Menü" code and the no-task codes stay with the window.
    return r;
  }();
  return r;
}

}  // namespace

const std::vector<Aufgabenfamilie>& Aufgabenfamilien() {
  static const std::vector<Aufgabenfamilie> familien = {
      LgsAufgaben(),        GleichungenAufgaben(), EbenenAufgaben(),   GeradenAufgaben(),    DreieckAufgaben(),
      KettenbruchAufgaben(), PythagorasAufgaben(), PolynomeAufgaben(), RegressionAufgaben(), EigenwerteAufgaben()};
  return familien;
}

Aufgabenhandler HandlerFuerCode(int code) {
  const auto i = reg().codes.find(code);
  return i == reg().codes.end() ? nullptr : i->second;
}

Aufgabenhandler HandlerFuerMenuepunkt(const std::string& name) {
  const auto i = reg().menue.find(name);
  return i == reg().menue.end() ? nullptr : i->second;
}

std::vector<std::string> RegistrierteMenuepunkte() {
  std::vector<std::string> namen;
  // Sorted by name, as the map iterates, not in registration order.
  for (const auto& [name, handler] : reg().menue) namen.push_back(name);
  return namen;
}
