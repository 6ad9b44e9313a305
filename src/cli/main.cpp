// quorbel-cli: the core without windows, for batch work, tests and benchmarks.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "befehlstabelle.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "quorbelversion.h"

namespace {
// Text inside the program is CP1252; it becomes UTF-8 here, at the edge. Line and newline go out
// in one call.
void zeileAusgeben(const std::string& zeile) {
  std::string s = Cp1252ZuUtf8(zeile) + "\n";
  std::fputs(s.c_str(), stderr);
}

int falscherAufruf(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  return 2;
}


}  // namespace

int main(int argc, char** argv) {
  // Must precede localeconv, which would otherwise report the "." of the C locale whatever the
  // user has set.
  std::setlocale(LC_ALL, "");
  const char* punkt = std::localeconv()->decimal_point;
  // A decimal sign other than "." is treated as a comma.
  DezimalzeichenSetzen(DezimalzeichenBestimmen(punkt && punkt[0] == '.' ? '.' : ','));

  // Static, because the pointer registered below is used by commands through oberflaeche().
  static ProtokollOberflaeche protokoll;
  protokoll.Feld.clear();
  protokoll.Ausgabe = zeileAusgeben;
  // Every line goes to stderr at once; the few kept are all a command ever looks back at.
  protokoll.HoechstZeilen = 16;
  OberflaecheSetzen(&protokoll);

  std::vector<std::string> args;
  // Converts every argument to CP1252, file paths included, before anything is compared or looked
  // up.
  for (int i = 1; i < argc; ++i) args.push_back(Utf8ZuCp1252(argv[i]));
  if (args.empty()) return falscherAufruf(CliUebersicht());
  const std::string befehl = args.front();
  args.erase(args.begin());
  // These count only when they stand alone; "--version x" goes on to the command lookup instead.
  if (args.empty()) {
    // Whole-program options; the generated texts are for packaging (manual page, completion).
    const std::pair<const char*, std::string (*)()> programmweit[] = {
        {"--help", CliUebersicht},
        {"-h", CliUebersicht},
        {"--version", [] { return std::string("quorbel-cli " QUORBEL_VERSION "\n"); }},
        {"--handbuch", CliHandbuchseite},
        {"--vervollstaendigung", CliVervollstaendigung}};
    for (const auto& [name, text] : programmweit)
      if (befehl == name) return std::fputs(text().c_str(), stdout) < 0 ? 1 : 0;
  }
  const CliBefehl* b = CliBefehlSuchen(befehl);
  if (!b) {
    std::fprintf(stderr, "quorbel-cli: unbekannter Befehl %s\n", Cp1252ZuUtf8(befehl).c_str());
    return falscherAufruf(CliUebersicht());
  }
  // Help is handled before the command checks its arguments, so it works on an otherwise
  // incomplete call. After "--" the word is an ordinary argument.
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a == "--help") return std::fputs(CliBefehlHilfe(*b).c_str(), stdout) < 0 ? 1 : 0;
  }
  // "--antwort nein" answers every question with No.
  for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (args[i] == "--antwort") {
      if (i + 1 >= args.size() || (args[i + 1] != "nein" && args[i + 1] != "ja")) return falscherAufruf(CliAufrufe(*b));
      protokoll.StandardAntwort = args[i + 1] == "ja";
      // Option and value are both removed, so the command does not count them among its own
      // arguments.
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  const int r = b->ausfuehren(args, protokoll);
  // Negative results mean wrong usage and become exit code 2; others pass through unchanged.
  return r < 0 ? falscherAufruf(CliAufrufe(*b)) : r;
}
