// quorbel-cli: the core without windows, for batch work, tests and benchmarks.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "befehle.h"
#include "engine/kodierung.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"

namespace {
void zeileAusgeben(const std::string& zeile) {
  std::string s = Cp1252ZuUtf8(zeile) + "\n";
  std::fputs(s.c_str(), stderr);
}

int aufruf() {
  std::fputs(
      "Aufruf:\n"
      "  quorbel-cli wert [-x X] [-p PARAMETERLISTE] TERM\n"
      "  quorbel-cli vorbereitung TERM\n"
      "  quorbel-cli text [-p PARAMETERLISTE] FUNKTION TERM\n"
      "  quorbel-cli blatt [--vorgabe DATEI] [--ohne-gemischt] [--nenner E] [--fehler E] [--stellen N] DATEI|-\n"
      "  quorbel-cli termsuche [--form NAME] [--nenner E] [--fehler E] WERT-TERM\n"
      "    NAME: Bruch, Quadratwurzel, Kubikwurzel, Wurzelsumme:N, Trig, Log:lb|lg|ln, Pi,\n"
      "          Wurzeltabelle, Wurzelkombination, Primfaktoren\n"
      "  quorbel-cli rechne [-p PARAMETERLISTE] [--pfz | --wurzel] TERM\n"
      "  quorbel-cli blatt --maple DATEI|-\n"
      "  quorbel-cli blatt --vorschau [--ohne-feld2] [--ohne-feld3] [--nicht-umgekehrt] [--nur-feld3] DATEI|-\n"
      "  quorbel-cli blatt --genau STELLEN | --mod N | --real DATEI\n"
      "  quorbel-cli blatt --komplex DATEI|-\n"
      "  quorbel-cli blatt --beispiel N (1..16, statt DATEI; auch mit --vorschau und den Einstellungen)\n"
      "  quorbel-cli aufgabe [--modus l|q|g|k|a] [--menue PUNKT] [--code N] [--weiter N] [--eingabe TEXT]\n"
      "                      [--runden N] [--saat S] [--zeichne] DATEI|-\n",
      stderr);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  const char* punkt = std::localeconv()->decimal_point;
  DezimalzeichenSetzen(DezimalzeichenBestimmen(punkt && punkt[0] == '.' ? '.' : ','));

  static ProtokollOberflaeche protokoll;
  protokoll.Feld.clear();
  protokoll.Ausgabe = zeileAusgeben;
  OberflaecheSetzen(&protokoll);

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8ZuCp1252(argv[i]));
  if (args.empty()) return aufruf();
  std::string befehl = args.front();
  args.erase(args.begin());
  // "--antwort nein" answers every question with No.
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--antwort") {
      if (args[i + 1] != "nein" && args[i + 1] != "ja") return aufruf();
      protokoll.StandardAntwort = args[i + 1] == "ja";
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  int r = BefehlAusfuehren(befehl, args, protokoll);
  return r < 0 ? aufruf() : r;
}
