// One scale for both directions on every target: s = min(W/16, H/12) pixels per cm,
// PixelX = round(W/2 + xcm*s) + x offset, PixelY = round(H/2 - ycm*s).
#include <cmath>
#include <cstdint>
#include <regex>
#include <sstream>

#include "plot/aufzeichnung.h"
#include "plot/massstab.h"
#include "plot/schaubild.h"
#include "plot/svgleinwand.h"
#include "support/motor.h"

namespace {

using Art = Grundelement::Art;

// Every primitive with its state, one line each: two recordings are the same picture exactly
// when these texts are equal.
std::string Protokoll(const Aufzeichnung& a) {
  std::ostringstream o;
  for (const Grundelement& g : a.elemente)
    o << static_cast<int>(g.art) << ' ' << g.x1 << ' ' << g.y1 << ' ' << g.x2 << ' ' << g.y2 << ' ' << g.text << ' '
      << g.stift.farbe << ' ' << g.stift.breite << ' ' << static_cast<int>(g.stift.art) << ' ' << g.pinsel.farbe << ' '
      << static_cast<int>(g.pinsel.art) << ' ' << g.schrift.groesse << ' ' << g.schrift.farbe << ' ' << g.schrift.fett
      << ' ' << g.fuellfarbe << '\n';
  return o.str();
}

std::uint64_t Fnv(const std::string& s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return h;
}

class BildrahmenTest : public MotorTest {
protected:
  SchaubildEingabe e;
  SchaubildEinstellungen s;
};

TEST_F(BildrahmenTest, KreisBleibtKreisAufBreitenSchirmen) {
  struct Fall {
    int W, H;
    int radius;  // s pixels: min(W/16, H/12) for a radius of 1 cm
  };
  for (const Fall f : {Fall{1366, 768, 64}, Fall{1920, 1080, 90}, Fall{1024, 768, 64}, Fall{1280, 1024, 80}}) {
    SCOPED_TRACE(std::to_string(f.W) + "x" + std::to_string(f.H));
    e.CBAlle = true;
    e.Liste = {"x", "Kreis 0 0 1"};
    SvgLeinwand svg(3 * f.W / 2, f.H);
    SchaubildZeichnen(svg, ZielBild(f.W, f.H), e, s);
    std::smatch m;
    const std::string d = svg.Dokument();
    ASSERT_TRUE(std::regex_search(d, m, std::regex("<ellipse cx=\"([0-9.]+)\" cy=\"([0-9.]+)\" rx=\"([0-9.]+)\" "
                                                   "ry=\"([0-9.]+)\"")));
    EXPECT_EQ(m[3].str(), m[4].str());
    EXPECT_EQ(std::stoi(m[3].str()), f.radius);
    EXPECT_EQ(std::stod(m[1].str()), f.W / 2.0);
    EXPECT_EQ(std::stod(m[2].str()), f.H / 2.0);

    // y = x at 45 degrees: the point x = 3 lies as far right of the origin as above it.
    Aufzeichnung lw(3 * f.W / 2, f.H);
    ZeichneZeile(false, "x", lw, false, ZielBildschirm(f.W, f.H, s), e, s);
    const int x3 = PixelX(Bildrahmen(f.W, f.H), 3), y3 = PixelY(Bildrahmen(f.W, f.H), 3);
    bool gefunden = false;
    for (const auto& g : lw.Alle(Art::LineTo))
      if (g.stift.breite == 2 && g.stift.farbe == farben::Weiss && g.x2 == x3 && g.y2 == y3) gefunden = true;
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(x3 - f.W / 2, f.H / 2 - y3);
  }
}

TEST_F(BildrahmenTest, BreiterSchirmZeigtMehrVonDerEbene) {
  // 1366 x 768: s = 64, W/2 / s = 10,67 cm left of the centre and 21,3 cm right of it on the
  // canvas of 3W/2; the heights stay 6 cm.
  Aufzeichnung lw(2049, 768);
  const auto r = ZeichneZeile(false, "x/4", lw, false, ZielBildschirm(1366, 768, s), e, s);
  const auto texte = lw.Texte();
  ASSERT_EQ(texte.size(), 32u + 11u);  // x marks -10 .. 21, y marks -5 .. 6 without 0
  EXPECT_EQ(texte.front(), "-10");
  EXPECT_EQ(texte[31], "21");
  EXPECT_EQ(texte[32], "-5");
  EXPECT_EQ(lw.Alle(Art::Text)[0].x1, 683 - 640);
  EXPECT_EQ(r.werte, 33 * 100 + 1);  // samples from -11 to 22 cm
  // Dotted grid: one vertical line per whole cm from -10 to 21, one horizontal per cm up and down.
  int senkrecht = 0, waagrecht = 0;
  for (const auto& g : lw.Alle(Art::LineTo)) {
    if (g.stift.farbe != farben::Gitterdunkel) continue;
    if (g.x1 == g.x2) {
      ++senkrecht;
      EXPECT_EQ((g.x1 - 683 + 6400) % 64, 0) << g.x1;
    } else {
      ++waagrecht;
      EXPECT_EQ((g.y1 - 384 + 6400) % 64, 0) << g.y1;
    }
  }
  EXPECT_EQ(senkrecht, 32);
  EXPECT_EQ(waagrecht, 13);
}

// Pictures of a 4:3 frame as the renderer drew them before the square scale (fingerprint of
// every primitive): grid, millimetre lines, axes, labels, curves that stay in the frame, its
// derivative, objects, the half-size picture and the white picture for saving.
TEST_F(BildrahmenTest, VierDrittelPixelgleichWieZuvor) {
  e.CBAlle = true;
  e.CBAbleitung = true;
  e.ELEx = "1/2";
  e.Ex0 = "1";
  e.Liste = {"sin(x)", "x/8-1  ...", "Kreis 1 1 1", "Rechteck -2 -1 2 1 ", "Strecke 0 0 3 2", "Text 1 2 12 |a",
             "K\xE4stchen 2 2 1/4 rot"};
  std::string alles;
  Aufzeichnung lw(1536, 768);
  SchaubildZeichnen(lw, ZielBildschirm(1024, 768, s), e, s, true);
  alles += Protokoll(lw);
  lw.Leeren();
  s.Millimeterlinien = true;
  s.Dicke = 1;
  SchaubildZeichnen(lw, ZielBild(1024, 768), e, s);
  alles += Protokoll(lw);
  lw.Leeren();
  s.Millimeterlinien = false;
  s.Verkleinerung = 2;
  e.ELEx = "1";
  e.ELEy = "2";
  e.Ex0 = "0";
  SchaubildZeichnen(lw, ZielBild(800, 600), e, s);
  alles += Protokoll(lw);
  // "x/8-1  ..." fails as a term (the marker stands in it): each picture names the report in
  // its top left corner. Since then the first two pictures (origin half a cm off the tick) have
  // their y-axis line; nothing else differs.
  EXPECT_EQ(Fnv(alles), 0xa212bf583d3b4694ULL) << alles.size();  // 620959 bytes
}

}  // namespace
