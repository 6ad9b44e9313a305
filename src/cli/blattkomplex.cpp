// "quorbel-cli blatt --komplex": computes a complex worksheet and prints its three columns.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "befehle.h"
#include "worksheet/komplexblatt.h"

int BlattKomplexBefehl(std::vector<std::string>& args, ProtokollOberflaeche&) {
  std::erase(args, std::string("--komplex"));
  if (args.size() != 1) return -1;
  Komplexblatt blatt;
  if (!ZeilenLesen(args.front(), blatt.eingabe)) return 1;
  // "stop" lines ask through the protocol, which answers Yes unless --antwort nein.
  KomplexblattBerechnen(blatt);
  auto zeile = [](const std::vector<std::string>& s, size_t i) { return i < s.size() ? s[i] : std::string(); };
  size_t n = std::max({blatt.eingabe.size(), blatt.werte.size(), blatt.terme.size()});
  for (size_t i = 0; i < n; ++i)
    Ausgeben(zeile(blatt.eingabe, i) + "\t" + zeile(blatt.werte, i) + "\t" + zeile(blatt.terme, i));
  return 0;
}
