// "quorbel-cli rechne": what the calculator window's "Rechnen", "PFZ" and "Als Wurzel" do.
#include <cstdio>
#include <exception>

#include "befehle.h"
#include "calculator/rechner.h"
#include "engine/kodierung.h"

int Rechne(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  std::string liste;
  bool fehler = false;
  const bool mitListe = OptionNehmen(args, "-p", liste, fehler);
  bool pfz = false, wurzel = false;
  for (auto i = args.begin(); i != args.end() && *i != "--";) {
    if (*i == "--pfz" || *i == "--wurzel") {
      (*i == "--pfz" ? pfz : wurzel) = true;
      i = args.erase(i);
    } else {
      ++i;
    }
  }
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (fehler || (pfz && wurzel) || args.size() != 1) return -1;
  // Without -p the calculator's preset parameter lines apply.
  o.Feld = mitListe ? liste : "x=1\r\nx0=0\r\nx'=0";

  Rechner r;
  r.Eingabe = args.front();
  // As typed into the window, where "#" becomes the apostrophe of mixed numbers.
  for (char& c : r.Eingabe)
    if (c == '#') c = '\'';
  if (pfz) {
    r.Pfz();
  } else if (wurzel) {
    r.AlsWurzel();
  } else {
    try {
      r.Rechnen();
    } catch (const std::exception& e) {
      // Only a parameter x that cannot be read gets here; the window shows the message.
      std::fprintf(stderr, "Meldung: %s\n", Cp1252ZuUtf8(e.what()).c_str());
    }
  }
  Ausgeben(r.Ausgabe);
  Ausgeben(r.Bruch);
  return 0;
}
