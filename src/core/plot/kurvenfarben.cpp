/*
 * Chooses the drawing colour of a curve from its list line, its position and the target's
 * settings. Kurvenfarbe splits a colour word off the line and looks it up, ignoring case, in the
 * static table of Farbwoerter; without a match it falls back to light red, the palette or the
 * plain colours. Callers get the palette position from Kurvennummer beforehand.
 */
#include "plot/kurvenfarben.h"

#include "engine/texthilfen.h"
#include "plot/kurvenliste.h"

namespace {

// Windows colour value (0x00BBGGRR) from the usual red-green-blue notation 0xRRGGBB.
constexpr Farbe AusRgb(unsigned rrggbb) {
  // Swaps the outer bytes and leaves green in place: 0x56B4E9 becomes 0xE9B456.
  return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

// anteil256/256 of the way towards white: the lighter shade of a derivative.
Farbe Heller(Farbe f, unsigned anteil256) {
  const Rgb c = FarbeZuRgb(f);
  // Integer arithmetic rounds down and cannot pass 255 while anteil256 is at most 256: v = 0 with
  // 110 gives 109.
  auto mischen = [&](unsigned v) { return v + (255 - v) * anteil256 / 256; };
  return mischen(c.r) | (mischen(c.g) << 8) | (mischen(c.b) << 16);
}

char Klein(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  // 0xD7 is the multiplication sign, which has no lower case; 0xDC becomes 0xFC.
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);  // CP1252 capitals
  return c;
}

std::string Kleingeschrieben(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = Klein(c);
  return r;
}

const Farbwort* Suchen(const std::string& wort) {
  const std::string w = Kleingeschrieben(wort);
  for (const Farbwort& f : Farbwoerter())
    if (w == f.wort) return &f;
  return nullptr;
}

constexpr const char* kSchluessel = "farbe=";

}  // namespace

const std::vector<Farbwort>& Farbwoerter() {
  // The first six: the colour-blind-safe hues of Okabe and Ito, each as a light shade for the
  // black screen and a dark one with enough contrast on white paper.
  static const std::vector<Farbwort> woerter = {
      {"blau", AusRgb(0x56B4E9), AusRgb(0x0072B2)},   {"orange", AusRgb(0xE69F00), AusRgb(0xD55E00)},
      {"gr\xFCn", AusRgb(0x2FD1A0), AusRgb(0x009E73)}, {"lila", AusRgb(0xCC79A7), AusRgb(0xAA3377)},
      {"gelb", AusRgb(0xF0E442), AusRgb(0x8F7F00)},   {"braun", AusRgb(0xC8915A), AusRgb(0x8B4513)},
      {"rot", AusRgb(0xFF5555), AusRgb(0xCC0000)},    {"grau", AusRgb(0xAAAAAA), AusRgb(0x666666)},
      {"t\xFCrkis", AusRgb(0x40E0D0), AusRgb(0x008B8B)}, {"rosa", AusRgb(0xFF99CC), AusRgb(0xD6338A)},
      {"gruen", AusRgb(0x2FD1A0), AusRgb(0x009E73)},  {"violett", AusRgb(0xCC79A7), AusRgb(0xAA3377)},
      {"tuerkis", AusRgb(0x40E0D0), AusRgb(0x008B8B)},
  };
  return woerter;
}

std::string FarbangabeAbtrennen(const std::string& zeile, std::string& wort) {
  wort.clear();
  for (size_t p = zeile.find(kSchluessel); p != std::string::npos; p = zeile.find(kSchluessel, p + 1)) {
    // Inside a longer word the key does not count, so the search goes on behind it.
    if (p > 0 && zeile[p - 1] != ' ') continue;
    const size_t anfang = p + std::string(kSchluessel).size();
    size_t ende = zeile.find(' ', anfang);
    if (ende == std::string::npos) ende = zeile.size();
    wort = zeile.substr(anfang, ende - anfang);
    // "x^2  farbe=blau  a=2" has p = 5 and ende = 15; vor goes back to 3, which leaves "x^2  a=2"
    // with the double blank that KurvenzeileLesen needs.
    size_t vor = p;
    while (vor > 0 && zeile[vor - 1] == ' ') --vor;
    // What followed (more parameters) keeps the blanks that stood after the word.
    std::string rest = zeile.substr(0, vor) + zeile.substr(ende);
    // With the word at the front, its following blanks would lead the line, and two leading blanks
    // mark a comment.
    if (vor == 0) rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    return rest;
  }
  return zeile;
}

int Kurvennummer(const std::vector<std::string>& liste, const std::string& zeile) {
  int nummer = 0;
  for (const std::string& z : liste) {
    // These lines must not use up a number, or a comment in the list would shift the palette
    // colours after it.
    if (IstKommentar(z) || ZeilenartBestimmen(z) != Zeilenart::Kurve || Getrimmt(z).empty()) continue;
    if (z == zeile) return nummer;
    ++nummer;
  }
  return 0;
}

Farbe Kurvenfarbe(const std::string& zeile, int nummer, bool ableitung, const Farbwahl& w) {
  std::string wort;
  FarbangabeAbtrennen(zeile, wort);
  // An unknown word gives null and is treated below as if no colour had been named.
  const Farbwort* f = wort.empty() ? nullptr : Suchen(wort);
  if (!f && zeile.find("...") != std::string::npos) return farben::Hellrot;
  // Adding the size before the second remainder keeps the index in 0 to 5 for negative numbers
  // too: 7 gives 1, -1 gives 5.
  if (!f && w.farbig) f = &Farbwoerter()[static_cast<size_t>((nummer % Palettengroesse + Palettengroesse) % Palettengroesse)];
  if (!f) return ableitung ? w.ableitung : w.kurve;
  const Farbe grund = w.dunkel ? f->dunkel : f->hell;
  return ableitung ? Heller(grund, w.dunkel ? 110 : 100) : grund;
}
