// quorbel-cli diskussion / wertetafel: the discussion window's memo and the value table.
#include <cstdio>
#include <cstdlib>

#include "befehle.h"
#include "engine/kodierung.h"
#include "engine/parameter.h"
#include "plot/diskussion.h"
#include "plot/wertetafel.h"

namespace {

// Engine reports of undefined points are part of the search, not news for the user.
struct OhneMeldungen {
  ProtokollOberflaeche& o;
  void (*vorher)(const std::string&);
  // vorher is initialised before the body runs, so it keeps the handler that the body then
  // replaces with null.
  explicit OhneMeldungen(ProtokollOberflaeche& ob) : o(ob), vorher(ob.Ausgabe) { o.Ausgabe = nullptr; }
  // Being a destructor, this also restores the handler when the computation leaves the block by an
  // exception.
  ~OhneMeldungen() { o.Ausgabe = vorher; }
};

}  // namespace

int DiskussionBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  // These defaults hold when an option is absent. They stay text because the bounds and the step
  // are handed on as terms, such as "1/10".
  std::string von = "-10", bis = "10", abstand = "1/10", liste;
  bool fehler = false;
  OptionNehmen(args, "--von", von, fehler);
  OptionNehmen(args, "--bis", bis, fehler);
  OptionNehmen(args, "--abstand", abstand, fehler);
  const bool mitListe = OptionNehmen(args, "-p", liste, fehler);
  std::string x1, x2, simpson = "100";
  const bool mitIntegral = OptionNehmen(args, "--integral", {&x1, &x2}, fehler);
  const bool mitSimpson = OptionNehmen(args, "--simpson", simpson, fehler);
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  // --simpson sets the step count of the integral and is refused without --integral.
  if (fehler || args.size() != 1 || (mitSimpson && !mitIntegral)) return -1;
  // Feld must be filled before ParameterlisteAufbauen, which gets no argument. Without -p it is
  // emptied.
  o.Feld = mitListe ? liste : "";
  ParameterlisteAufbauen();
  DiskussionsErgebnis erg;
  IntegralErgebnis integral;
  {
    OhneMeldungen still(o);
    erg = Diskutieren(args.front(), von, bis, abstand);
    // The integral builds on a discussion that succeeded. Its limits and step count reach
    // IntegralRechnen only as these three added memo lines, so their wording belongs to the
    // interface and must not be changed here alone.
    if (erg.fehler.empty() && mitIntegral) {
      std::vector<std::string> memo = erg.zeilen;
      memo.push_back("Integralgrenze x1 = " + x1);
      memo.push_back("Integralgrenze x2 = " + x2);
      memo.push_back("Simpsonschritte pro Einheit n = " + simpson);
      integral = IntegralRechnen(args.front(), memo);
    }
  }
  // The muting block has ended by now. The error text is CP1252 and is converted for the terminal,
  // and no result lines are printed after it.
  if (!erg.fehler.empty()) {
    std::fprintf(stderr, "quorbel-cli: %s\n", Cp1252ZuUtf8(erg.fehler).c_str());
    return 1;
  }
  // With --integral the integral's lines are printed in place of the discussion's, not in addition
  // to them.
  for (const std::string& z : mitIntegral ? integral.zeilen : erg.zeilen) Ausgeben(z);
  return 0;
}

int WertetafelBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  std::string von = "-8", bis = "8", schritt = "1/2", stellen = "3", liste;
  bool fehler = false;
  OptionNehmen(args, "--von", von, fehler);
  OptionNehmen(args, "--bis", bis, fehler);
  OptionNehmen(args, "--schritt", schritt, fehler);
  OptionNehmen(args, "--stellen", stellen, fehler);
  const bool mitListe = OptionNehmen(args, "-p", liste, fehler);
  const bool ableitung = FlagNehmen(args, "--ableitung");
  const bool brueche = FlagNehmen(args, "--brueche");
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (fehler || args.size() != 1) return -1;
  char* ende = nullptr;
  const long n = std::strtol(stellen.c_str(), &ende, 10);
  // The empty test is needed because strtol would read "" as 0. Something like "3x" stops at the x
  // and is refused. After this test n is 0 to 18, so the cast to int below loses nothing.
  if (stellen.empty() || *ende != '\0' || n < 0 || n > 18) {
    std::fprintf(stderr, "quorbel-cli: --stellen erwartet eine ganze Zahl von 0 bis 18\n");
    // The same exit code as wrong usage, but returned as a positive value so that main does not
    // add the usage lines to this more exact message.
    return 2;
  }
  o.Feld = mitListe ? liste : "";
  ParameterlisteAufbauen();
  WertetafelErgebnis erg;
  {
    OhneMeldungen still(o);
    erg = WertetafelFuellen(args.front(), von, bis, schritt, static_cast<int>(n), ableitung, brueche);
  }
  if (!erg.fehler.empty()) {
    std::fprintf(stderr, "quorbel-cli: %s\n", Cp1252ZuUtf8(erg.fehler).c_str());
    return 1;
  }
  for (const std::string& z : erg.zeilen) Ausgeben(z);
  return 0;
}
