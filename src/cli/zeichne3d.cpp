// "quorbel-cli zeichne3d": the 3D script drawn as "Zeichne" does, with pop-up changes of the view.
#include <cstdio>
#include <sstream>

#include "befehle.h"
#include "engine/kodierung.h"
#include "engine/textdatei.h"
#include "draw3d/zeichne3d.h"
#include "engine/termwert.h"
#include "plot/aufzeichnung.h"
#include "plot/svgleinwand.h"

namespace {

// False only when ZeilenLesen fails, which the command turns into a return of 1. A source that
// gives a single empty line becomes an empty script.
bool SkriptLesen(const std::string& quelle, std::vector<std::string>& skript) {
  if (!ZeilenLesen(quelle, skript)) return false;
  // A file's last line break leaves no extra empty line in the window's memo either.
  if (skript.size() == 1 && skript.front().empty()) skript.clear();
  return true;
}

// "BREITExHÖHE" with both sides from 16 to 20000 pixels.
bool BildschirmLesen(const std::string& text, int& b, int& h) {
  unsigned long bb = 0, hh = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: "1366x768" fills three fields and
  // passes, "1366x768p" fills four and is refused.
  if (std::sscanf(text.c_str(), "%lu%c%lu%c", &bb, &x, &hh, &rest) != 3 || x != 'x') return false;
  if (bb < 16 || bb > 20000 || hh < 16 || hh > 20000) return false;
  b = static_cast<int>(bb);
  h = static_cast<int>(hh);
  return true;
}

// "AL;K;LEY;LEZ;SENKRECHT;WAAGRECHT", each a number or term.
bool AnsichtLesen(const std::string& text, Ansicht& a) {
  std::vector<std::string> teile;
  std::stringstream s(text);
  for (std::string t; std::getline(s, t, ';');) teile.push_back(t);
  // getline yields no part after a closing ';', so "135;1;1;1;0;" counts five parts and is refused
  // here; an empty part in the middle is caught in the loop.
  if (teile.size() != 6) return false;
  // The pointers follow the order of the text's parts. Fields are written one by one, so a false
  // return can leave the view half filled; the caller passes a local Ansicht and drops it then.
  float* felder[6] = {&a.al, &a.k, &a.LEy, &a.LEz, &a.senkrecht, &a.waagrecht};
  for (size_t i = 0; i < 6; ++i) {
    if (teile[i].empty()) return false;
    *felder[i] = AlsFloat(WertOderNull(teile[i]));
  }
  return true;
}

std::string Hex(Farbe f) {
  const Rgb c = FarbeZuRgb(f);
  // Room for '#', six hex digits and the closing zero.
  char t[8];
  std::snprintf(t, sizeof t, "#%02X%02X%02X", c.r, c.g, c.b);
  return t;
}

void ListeAusgeben(const Aufzeichnung& a) {
  using Art = Grundelement::Art;
  for (const Grundelement& e : a.elemente) {
    const std::string vier =
        " " + std::to_string(e.x1) + " " + std::to_string(e.y1) + " " + std::to_string(e.x2) + " " + std::to_string(e.y2);
    switch (e.art) {
      case Art::MoveTo:
        break;
      case Art::LineTo:
        Ausgeben("Linie " + Hex(e.stift.farbe) +
                 (e.stift.art == Stiftart::Gepunktet ? " punktiert" : " durchgezogen") + vier);
        break;
      case Art::Ellipse:
        Ausgeben("Ellipse " + Hex(e.stift.farbe) + vier);
        break;
      case Art::Rechteck:
        Ausgeben("Rechteck " + Hex(e.stift.farbe) + vier);
        break;
      case Art::Text: {
        // A pixel height above 0 takes precedence over the point size: 18 prints as "18px".
        const std::string groesse = e.schrift.pixelhoehe > 0 ? std::to_string(e.schrift.pixelhoehe) + "px"
                                                             : std::to_string(e.schrift.groesse) + "pt";
        Ausgeben("Text " + Hex(e.schrift.farbe) + " " + groesse + " " + std::to_string(e.x1) + " " +
                 std::to_string(e.y1) + " " + e.text);
        break;
      }
      case Art::Fuellen:
        Ausgeben("Fuellen " + Hex(e.fuellfarbe));
        break;
    }
  }
}

}  // namespace

// Returns -1 for wrong arguments, 1 when the script cannot be read or the SVG cannot be written,
// and 0 otherwise.
int Zeichne3DBefehl(std::vector<std::string>& args, ProtokollOberflaeche&) {
  bool fehler = false;
  std::string bildschirm, ansichtText, svg, menue;
  const bool mitBildschirm = OptionNehmen(args, "--bildschirm", bildschirm, fehler);
  const bool mitAnsicht = OptionNehmen(args, "--ansicht", ansichtText, fehler);
  const bool mitSvg = OptionNehmen(args, "--svg", svg, fehler);
  std::vector<std::string> menuepunkte;
  while (OptionNehmen(args, "--menue", menue, fehler)) menuepunkte.push_back(menue);
  const bool liste = FlagNehmen(args, "--liste");
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (fehler || args.size() != 1) return -1;

  int breite = 1600, hoehe = 1200;
  if (mitBildschirm && !BildschirmLesen(bildschirm, breite, hoehe)) {
    std::fprintf(stderr, "quorbel-cli: --bildschirm erwartet BREITExHÖHE mit 16 bis 20000 Pixeln je Seite, "
                         "z. B. 1366x768\n");
    return -1;
  }
  Zeichnung3D z;
  if (mitAnsicht) {
    Ansicht a;
    if (!AnsichtLesen(ansichtText, a)) {
      std::fprintf(stderr, "quorbel-cli: --ansicht erwartet sechs Zahlen \"AL;K;LEY;LEZ;SENKRECHT;WAAGRECHT\"\n");
      return -1;
    }
    z.ansicht = a;
  }
  // The items are checked before the script is read, so an unknown one ends the command with
  // nothing drawn. They are compared as Cp1252 bytes and turned into UTF-8 just for the message.
  for (const std::string& m : menuepunkte) {
    bool bekannt = false;
    for (const std::string& p : AnsichtMenuepunkte()) bekannt = bekannt || p == m;
    if (!bekannt) {
      std::fprintf(stderr, "quorbel-cli: unbekannter Menüpunkt %s\n", Cp1252ZuUtf8(m).c_str());
      return -1;
    }
  }
  if (!SkriptLesen(args.front(), z.skript)) return 1;

  Aufzeichnung bild(breite, hoehe);
  SkriptZeichnen(z, bild);
  // Each click works on the view that the one before left in z. Leeren comes first so that bild
  // ends up holding the last picture alone.
  for (const std::string& m : menuepunkte) {
    bild.Leeren();
    AnsichtMenueKlick(z, bild, m);
  }
  if (mitSvg) {
    // The last picture once more: the script is written back already, so it draws the same.
    SvgLeinwand svgBild(breite, hoehe);
    // Copies keep this extra drawing from changing z, whose script is printed below. Without
    // --ansicht nothing in this function sets z.ansicht, so the dereference relies on
    // SkriptZeichnen having filled it.
    Ansicht a = *z.ansicht;
    std::vector<std::string> skript = z.skript;
    Zeichne3D(svgBild, a, skript);
    std::string grund;
    if (!DateiSchreiben(svg, svgBild.Dokument(), &grund)) {
      std::fprintf(stderr, "quorbel-cli: Das Bild konnte nicht nach %s geschrieben werden: %s\n", svg.c_str(),
                   Cp1252ZuUtf8(grund).c_str());
      return 1;
    }
  }
  // The list shows the picture after the last click; the script is printed as drawing and clicks
  // left it in z, not as it was read.
  if (liste)
    ListeAusgeben(bild);
  else
    for (const std::string& zeile : z.skript) Ausgeben(zeile);
  return 0;
}
