#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "engine/termjit.h"
#include "plot/aufzeichnung.h"
#include "plot/massstab.h"
#include "plot/schaubild.h"
#include "support/motor.h"

namespace {

using Art = Grundelement::Art;

class ZeichneZeileTest : public MotorTest {
protected:
  // Wider than the 1600 pixels of the screen: the picture runs from -8 cm at pixel 0 to 16 cm at
  // pixel 2400, which gives 2401 sample columns.
  Aufzeichnung lw{2400, 1200};
  Zeichenziel ziel;  // screen 1600 x 1200, white on black, 100 values per cm
  SchaubildEingabe e;
  SchaubildEinstellungen s;

  Zeilenergebnis Zeichne(const std::string& zeile, bool ableitung = false) {
    return ZeichneZeile(ableitung, zeile, lw, false, ziel, e, s);
  }
  // Segments drawn with the given pen colour.
  std::vector<Grundelement> Linien(Farbe farbe) const {
    std::vector<Grundelement> r;
    for (const auto& g : lw.elemente)
      if (g.art == Art::LineTo && g.stift.farbe == farbe) r.push_back(g);
    return r;
  }
  // The caller must know that von + anzahl texts exist, as there is no check here. The local t
  // keeps both iterators in the same vector.
  std::vector<std::string> TexteVon(size_t von, size_t anzahl) const {
    const auto t = lw.Texte();
    return {t.begin() + von, t.begin() + von + anzahl};
  }
};

TEST_F(ZeichneZeileTest, AchsenbeschriftungUndAchsen) {
  Zeichne("x");
  const std::vector<std::string> xWerte{"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
                                        "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                        "10", "11", "12", "13", "14", "15", "16"};
  // The x-axis labels already include 0, so the y labels skip it; -6 at the lower edge gets none
  // either.
  const std::vector<std::string> yWerte{"-5", "-4", "-3", "-2", "-1", "1", "2", "3", "4", "5", "6"};
  ASSERT_EQ(lw.Texte().size(), 36u);
  EXPECT_EQ(TexteVon(0, 25), xWerte);
  EXPECT_EQ(TexteVon(25, 11), yWerte);
  const auto texte = lw.Alle(Art::Text);
  EXPECT_EQ(texte[0].x1, 0);     // -8 cm at the left edge, on the x-axis
  EXPECT_EQ(texte[0].y1, 600);
  EXPECT_EQ(texte[25].x1, 808);  // y labels 8 pixels right of the y-axis, 11 above the mark
  EXPECT_EQ(texte[25].y1, 1100 - 11);
  EXPECT_EQ(texte[0].schrift, (Schrift{14, farben::Weiss, true}));
  // Both axes over the whole picture in the axis pen.
  int achsen = 0;
  for (const auto& g : Linien(farben::Weiss)) {
    if (g.stift.breite != 2) continue;
    // The curve uses the same colour and width, so an axis is told by running the full length of
    // the picture.
    if (g.x1 == 800 && g.x2 == 800 && g.y1 == 0 && g.y2 == 1200) ++achsen;
    if (g.y1 == 600 && g.y2 == 600 && g.x1 == 0 && g.x2 == 2400) ++achsen;
  }
  EXPECT_EQ(achsen, 2);

  lw.Leeren();
  // Half a centimetre per unit doubles the label values: -8 cm shows -16 and 16 cm shows 32.
  e.ELEx = "1/2";
  s.Dicke = 1;
  Zeichne("x");
  const auto t = lw.Texte();
  EXPECT_EQ(t[0], "-16");
  EXPECT_EQ(t[1], "-14");
  EXPECT_EQ(t[24], "32");
  EXPECT_EQ(lw.Alle(Art::Text)[0].schrift, (Schrift{12, farben::Weiss, false}));
}

TEST_F(ZeichneZeileTest, MitteNichtAufGanzemZentimeter) {
  e.Ex0 = "0,5";
  Zeichne("x");
  // y ticks and numbers at x = 0, half a centimetre left of the centre.
  const auto texte = lw.Alle(Art::Text);
  EXPECT_EQ(texte[25].x1, 750 + 8);
  EXPECT_EQ(texte[8].text, "0,5");  // the frame centre shows x = 0,5
  EXPECT_EQ(texte[0].text, "-7,5");
}

// The axis lines (axis pen over the whole height or the whole canvas width) run through the
// true origin whenever it lies in the picture, whole cm or not; -1 for no line.
TEST_F(ZeichneZeileTest, AchsenDurchDenWahrenUrsprung) {
  struct Fall {
    const char *lex, *ley, *x0, *y0;
    int senkrecht, waagrecht;
  };
  const Fall faelle[] = {
      {"1", "1", "0", "0", 800, 600},
      {"1", "1", "3", "2", 500, 800},
      {"1", "1", "0,5", "0", 750, 600},
      {"1", "1", "0,5", "0,25", 750, 625},
      {"1,1", "1,1", "0,3636", "0,2727", 760, 630},  // one wheel notch in: 0,39996 cm off the tick
      {"2", "1", "-7,75", "-2,5", 2350, 350},         // far right on the canvas, which is 3W/2 wide
      {"1", "1", "8", "-6", 0, 0},                    // on the edges
      {"1", "1", "9", "0", -1, 600},                  // the origin left of the picture
      {"1", "1", "-16,5", "0", -1, 600},              // right of it
      {"1", "1", "0", "6,5", 800, -1},                // above
      {"1", "1", "0", "-6,01", 800, -1},              // below
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.x0) + "|" + f.y0);
    e.ELEx = f.lex;
    e.ELEy = f.ley;
    e.Ex0 = f.x0;
    e.Ey0 = f.y0;
    lw.Leeren();
    Zeichne("x");
    std::vector<int> senkrecht, waagrecht;
    for (const auto& g : Linien(farben::Weiss)) {
      if (g.stift.breite != 2) continue;
      if (g.x1 == g.x2 && g.y1 == 0 && g.y2 == 1200) senkrecht.push_back(g.x1);
      if (g.y1 == g.y2 && g.x1 == 0 && g.x2 == 2400) waagrecht.push_back(g.y1);
    }
    EXPECT_EQ(senkrecht, f.senkrecht < 0 ? std::vector<int>{} : std::vector<int>{f.senkrecht});
    EXPECT_EQ(waagrecht, f.waagrecht < 0 ? std::vector<int>{} : std::vector<int>{f.waagrecht});
  }
}

// A canvas whose texts are wider than the estimate: the layout must use what the canvas says.
class BreiteSchrift : public Aufzeichnung {
public:
  using Aufzeichnung::Aufzeichnung;
  int faktor = 1;
  int TextBreite(const std::string& text) override { return faktor * Aufzeichnung::TextBreite(text); }
};

// Axis numbers never overlap (each other nor across the axes): where they are wider or higher
// than a centimetre they thin out evenly from the origin's tick; each shown number is the value
// at its tick, with decimals enough to tell the ticks apart.
TEST_F(ZeichneZeileTest, AchsenzahlenUeberlappenNie) {
  struct Fall {
    const char* name;
    int W, H, leinwand, verkleinerung, faktor;  // leinwand: canvas width, 0 for 3W/2
    const char *lex, *ley, *x0, *y0;
    int schrittX, schrittY;  // cm between shown numbers
  };
  const Fall faelle[] = {
      {"gross", 1600, 1200, 0, 1, 1, "1", "1", "0", "0", 1, 1},
      {"Faktor 2 auf 1366x768", 683, 370, 0, 1, 1, "1", "1", "0", "0", 2, 1},
      {"halb auf 800x600", 800, 600, 0, 2, 1, "1", "2", "0", "0", 2, 1},
      {"weit hinaus gezoomt", 683, 370, 0, 1, 1, "0,001", "0,001", "0", "0", 5, 1},
      {"weit hinein gezoomt", 1600, 1200, 0, 1, 1, "1000", "1000", "0,5", "-0,25", 1, 1},
      {"breite Schrift", 1600, 1200, 0, 1, 4, "1", "1", "0", "0", 2, 1},
      // The screen shows W of the 3W/2: only numbers on the canvas must keep clear of each other.
      {"breite Schrift, Bildschirm", 1600, 1200, 1600, 1, 4, "1", "1", "0", "0", 1, 1},
      {"niedrig", 640, 150, 0, 1, 1, "1", "1", "0", "0", 5, 2},
      {"verschoben", 683, 370, 0, 1, 1, "1", "1", "-3,5", "-2", 5, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    BreiteSchrift bild(f.leinwand > 0 ? f.leinwand : 3 * f.W / 2, f.H);
    bild.faktor = f.faktor;
    e.ELEx = f.lex;
    e.ELEy = f.ley;
    e.Ex0 = f.x0;
    e.Ey0 = f.y0;
    s.Verkleinerung = f.verkleinerung;
    ZeichneZeile(false, "x", bild, false, ZielBildschirm(f.W, f.H, s), e, s);
    const auto texte = bild.Alle(Art::Text);
    ASSERT_GE(texte.size(), 4u);
    const int v = f.verkleinerung;
    const Bildrahmen rahmen(f.W, f.H);
    const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
    std::vector<Real> xCm, yCm;
    for (size_t i = 0; i < texte.size(); ++i) {
      const auto& t = texte[i];
      // The digits' box: the text's width, its line less a sixth above and below.
      const int breite = f.faktor * Leinwand::GeschaetzteTextbreite(t.schrift, t.text);
      const int hoehe = Leinwand::GeschaetzteTexthoehe(t.schrift), rand = hoehe / 6;
      for (size_t k = 0; k < i && t.x1 < bild.Breite(); ++k) {
        const auto& u = texte[k];
        if (u.x1 >= bild.Breite()) continue;
        const int ub = f.faktor * Leinwand::GeschaetzteTextbreite(u.schrift, u.text);
        const bool trifft = t.x1 < u.x1 + ub && u.x1 < t.x1 + breite && t.y1 + rand < u.y1 + hoehe - rand &&
                            u.y1 + rand < t.y1 + hoehe - rand;
        EXPECT_FALSE(trifft) << "\"" << t.text << "\" over \"" << u.text << "\"";
      }
      // Which axis: x numbers stand on the x-axis, y numbers 8 pixels right of the y-axis.
      const bool aufX = t.y1 == PixelY(rahmen, m.oy, v);
      const Real cm = aufX ? rahmen.XCm(static_cast<Real>(t.x1) * v) : rahmen.YCm(static_cast<Real>(t.y1 + 11) * v);
      const Real ganz = std::nearbyint(cm * 1000) / 1000;  // the tick's whole cm
      (aufX ? xCm : yCm).push_back(std::nearbyint(ganz));
      // The value at the tick, to the shown decimals; the decimals tell a tick from the next.
      const Real wert = aufX ? m.XWelt(std::nearbyint(ganz)) : m.YWelt(std::nearbyint(ganz));
      const Real abstand = 1 / std::fabs(aufX ? m.LEx : m.LEy);
      std::string text = t.text;
      text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
      std::replace(text.begin(), text.end(), ',', '.');
      const Real gezeigt = std::strtold(text.c_str(), nullptr);
      EXPECT_LE(std::fabs(gezeigt - wert), abstand / 20) << t.text;
    }
    ASSERT_GE(xCm.size(), 2u);
    ASSERT_GE(yCm.size(), 2u);
    // Evenly thinned: the same step everywhere, from the origin's tick; on the y-axis only the
    // numbers within two lines of the x-axis (where they meet its numbers) may be left out.
    for (size_t i = 1; i < xCm.size(); ++i) EXPECT_EQ(xCm[i] - xCm[i - 1], f.schrittX) << xCm[i];
    EXPECT_EQ(std::fmod(std::fabs(xCm[0] - std::nearbyint(m.ox)), f.schrittX), 0);
    const int zeile = Leinwand::GeschaetzteTexthoehe(texte.back().schrift);
    const int yAchse = PixelY(rahmen, m.oy, v);
    const int oben = static_cast<int>(std::floor(rahmen.HalbeHoeheCm()));  // ticks from 1 - oben to oben
    for (int j = 1 - oben; j <= oben; ++j) {
      const int y = PixelY(rahmen, j, v) - 11;
      if (y + zeile <= 0 || y >= f.H) continue;
      const bool gezeigt = std::find(yCm.begin(), yCm.end(), static_cast<Real>(j)) != yCm.end();
      const bool imRaster = std::fmod(std::fabs(j - std::nearbyint(m.oy)), f.schrittY) == 0;
      if (!imRaster) {
        EXPECT_FALSE(gezeigt) << j;
      } else if (std::abs(y - yAchse) >= 2 * zeile) {
        EXPECT_TRUE(gezeigt) << j;
      }
    }
  }
}

TEST_F(ZeichneZeileTest, VerkleinerungUndGitter) {
  s.Verkleinerung = 2;
  Zeichne("x");
  // The curve passes x = 0 at a quarter of the width and a quarter of the height.
  bool beiNull = false;
  for (const auto& g : Linien(farben::Weiss))
    if (g.stift.breite == 2 && g.x2 == 400 && g.y2 == 300) beiNull = true;
  EXPECT_TRUE(beiNull);
  // Dotted grid: 25 + 25 vertical and 13 + 13 horizontal lines, the extra ones W/32 and H/24 off.
  const auto gitter = Linien(farben::Gitterdunkel);
  ASSERT_EQ(gitter.size(), 76u);
  for (const auto& g : gitter) EXPECT_EQ(g.stift.art, Stiftart::Gepunktet);
  // 1600 / 32 and 1200 / 24 are both 50. The vertical lines fill indices 0 to 49, so 51 is the
  // second horizontal one.
  EXPECT_EQ(gitter[1].x1, -50);
  EXPECT_EQ(gitter[51].y1, -50);
}

TEST_F(ZeichneZeileTest, AbleitungOhneGitterUndAchsen) {
  // The derivative pass adds only its curve in red; grid, axes and labels belong to the pass of
  // the function itself.
  const auto r = Zeichne("x^2", true);
  EXPECT_TRUE(lw.Texte().empty());
  EXPECT_TRUE(Linien(farben::Gitterdunkel).empty());
  EXPECT_TRUE(Linien(farben::Weiss).empty());
  const auto rot = Linien(farben::Rot);
  ASSERT_FALSE(rot.empty());
  EXPECT_EQ(r.stuecke, 1);
  // f'(x) = 2x: at x = 1 (cm 1) the derivative is 2.
  bool beiEins = false;
  for (const auto& g : rot)
    if (g.x2 == 900 && g.y2 == 400) beiEins = true;
  EXPECT_TRUE(beiEins);
}

TEST_F(ZeichneZeileTest, MillimeterlinienZahl) {
  s.Millimeterlinien = true;
  Zeichne("x");
  const auto gitter = Linien(farben::Gitterdunkel);
  // One line per millimetre, both edges included: 24 cm give 240 + 1 and 12 cm give 120 + 1. The
  // centimetre lines among them are the 25 + 13 thick ones.
  ASSERT_EQ(gitter.size(), 241u + 121u);
  int dick = 0;
  for (const auto& g : gitter) {
    EXPECT_EQ(g.stift.art, Stiftart::Durchgezogen);
    if (g.stift.breite == 2) ++dick;
  }
  EXPECT_EQ(dick, 25 + 13);
  EXPECT_EQ(gitter[240].x1, 2400);
  EXPECT_EQ(gitter[241 + 120].y1, 1200);
}

TEST_F(ZeichneZeileTest, ObjekteUndLeinwandzustand) {
  // The lines below share one canvas, so a line can inherit pen and brush from the one before.
  // Their order is part of the test: moving a line can change the colours expected further down.
  ziel = ZielBild(1600, 1200);
  Zeichne("x");
  // Three colour words stand in this line, and red wins.
  Zeichne("Kreis -1 -1 1/20 ohne Angabe wei\xDF mglich noch rot und schwarz");
  Zeichne("Rechteck 0 0 1 1");
  Zeichne("Kreis 0 0 1 schwarz");
  Zeichne("K\xE4stchen 1 1 1/20 rot");
  // A circle that names no colour is filled white, even though the circle before it was black.
  Zeichne("Kreis 0 0 1/2");
  Zeichne("Text 1 2 1 | abc");
  Zeichne("Text 1 2 12");
  Zeichne("Strecke 1,5 0 1,5 1,5^2");
  const auto ellipsen = lw.Alle(Art::Ellipse);
  ASSERT_EQ(ellipsen.size(), 3u);
  EXPECT_EQ(ellipsen[0].pinsel, (Pinsel{farben::Rot, Pinselart::Voll}));
  EXPECT_EQ(ellipsen[0].x1, 695);  // x - r = -1,05 cm
  EXPECT_EQ(ellipsen[0].y1, 705);
  EXPECT_EQ(ellipsen[0].x2, 705);
  EXPECT_EQ(ellipsen[1].pinsel.farbe, farben::Schwarz);
  EXPECT_EQ(ellipsen[2].pinsel.farbe, farben::Weiss);
  const auto rechtecke = lw.Alle(Art::Rechteck);
  ASSERT_EQ(rechtecke.size(), 2u);
  EXPECT_EQ(rechtecke[0].pinsel, (Pinsel{farben::Rot, Pinselart::Voll}));  // the circle's fill
  EXPECT_EQ(rechtecke[0].stift.farbe, farben::Schwarz);                     // the curve's pen
  EXPECT_EQ(rechtecke[1].pinsel.farbe, farben::Schwarz);  // colour words of a box do nothing
  EXPECT_EQ(rechtecke[1].x1, 895);
  const auto texte = lw.Alle(Art::Text);
  EXPECT_EQ(texte[texte.size() - 2].text, " abc");
  EXPECT_EQ(texte[texte.size() - 2].schrift.groesse, 10);  // size 1 becomes 10
  EXPECT_EQ(texte.back().text, "Text 1 2 12");             // no bar: the whole line
  EXPECT_EQ(texte.back().schrift.groesse, 12);
  EXPECT_EQ(texte.back().x1, 900);
  EXPECT_EQ(texte.back().y1, 400);
  const auto& strecke = lw.elemente.back();
  EXPECT_EQ(strecke.art, Art::LineTo);
  EXPECT_EQ(strecke.x1, 950);
  EXPECT_EQ(strecke.y1, 600);
  EXPECT_EQ(strecke.y2, 375);
}

TEST_F(ZeichneZeileTest, RiesigeKoordinatenBleibenBegrenzt) {
  Zeichne("Text 0 0 1e9 |x");
  Zeichne("Text 0 0 10^9 |x");
  Zeichne("Strecke 0 0 10^300 1");
  Zeichne("Kreis 0 0 10^4000");
  Zeichne("Rechteck -10^300 0 10^300 1");
  const auto texte = lw.Alle(Art::Text);
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte[1].schrift.groesse, 500);
  for (const auto& g : lw.elemente) {
    for (int v : {g.x1, g.y1, g.x2, g.y2}) {
      EXPECT_LE(v, PixelGrenze);
      EXPECT_GE(v, -PixelGrenze);
    }
  }
  EXPECT_EQ(lw.elemente.back().x2, PixelGrenze);
}

// One curve and what it must yield: the number of samples, connected pieces and reported errors,
// for units given as terms.
struct Kurvenfall {
  const char* zeile;
  const char* lex;
  const char* ley;
  long werte;
  int stuecke;
  long meldungen;
};

TEST_F(ZeichneZeileTest, KurvenStueckeUndWerte) {
  // Samples are one per pixel column, ends included: [1;5,5] covers 900 to 1350, so 451; [2] runs
  // from there to the right edge at 16 cm, so 1401; [3;1] is taken as [1;3]. At 2 cm per unit
  // tan(Pi*x) is shown from -4 to 8 and crosses 12 poles, so 13 pieces. A negative unit ends the
  // line before its first sample, and the unknown q ends it after one.
  const Kurvenfall faelle[] = {
      {"x/(x+1)/(x-1)", "1", "1", 2401, 3, 2},
      {"tan(Pi*x)", "2", "1/2", 2401, 13, 0},
      {"-1/x [1;5,5]", "1", "1", 451, 1, 0},
      {"x [-1;1]", "1", "1", 201, 1, 0},
      {"x [2]", "1", "1", 1401, 1, 0},
      {"x [3;1]", "1", "1", 201, 1, 0},
      {"x", "-1", "1", 0, 0, 0},
      {"a*x^3+b*x  a=1/3 b=-3", "1", "1", 2401, 1, 0},
      {"x*q", "1", "1", 1, 0, 2},
  };
  for (const Kurvenfall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    e.ELEx = f.lex;
    e.ELEy = f.ley;
    lw.Leeren();
    const Zeilenergebnis r = Zeichne(f.zeile);
    EXPECT_EQ(r.werte, f.werte);
    EXPECT_EQ(r.stuecke, f.stuecke);
    EXPECT_EQ(r.meldungen, f.meldungen);
  }
}

TEST_F(ZeichneZeileTest, StartImIntervallMitBewegung) {
  Zeichne("-1/x [1;5,5]");
  const auto kurve = Linien(farben::Weiss);
  std::vector<Grundelement> duenn;
  // Vertical strokes such as the y-axis share the curve's colour and are filtered out by x1 != x2.
  for (const auto& g : kurve)
    if (g.x1 >= 900 && g.x1 != g.x2) duenn.push_back(g);
  ASSERT_FALSE(duenn.empty());
  EXPECT_EQ(duenn.front().x1, 900);  // x = 1: the curve begins there, no line from the left
  EXPECT_EQ(duenn.front().y1, 700);
  EXPECT_EQ(duenn.back().x2, 1350);
}

TEST_F(ZeichneZeileTest, LnZeichnetFehlerAlsNull) {
  const auto r = Zeichne("ln(x)");
  // The failing points x <= 0 lie on the x-axis; the branch is not joined to the 0 at the pole
  // x = 0 but comes up from the bottom edge: two pieces.
  EXPECT_EQ(r.stuecke, 2);
  EXPECT_GT(r.meldungen, 700);  // every x <= 0 reports and counts 0 on the x-axis
  EXPECT_EQ(r.werte, 2401);
  bool vomRand = false;
  for (const auto& g : Linien(farben::Weiss))
    if (g.stift.breite == 2 && g.x1 >= 800 && g.x1 <= 801 && g.y1 == 1200 && g.x2 <= 801) vomRand = true;
  EXPECT_TRUE(vomRand);
}

TEST_F(ZeichneZeileTest, ParameterGeltenFuerSpaetereZeilen) {
  Zeichne("a*x  a=2");
  EXPECT_EQ(termZustand().Parameterliste(), " a=2 ");
  const auto r = Zeichne("a*x [0;1]");
  // a is not set in this line, so a run without reports shows that the value 2 was still known.
  EXPECT_EQ(r.meldungen, 0);
  EXPECT_EQ(termZustand().Parameterliste(), " a=2 ");
}

TEST_F(ZeichneZeileTest, HellrotUndUeberschrift) {
  e.ETerm = "x^2";
  // The caption shows the term without the interval; it sits at a quarter of the width and a
  // twentieth of the height, 400 and 60.
  ZeichneZeile(false, "x^2 [0;1] ...", lw, true, ziel, e, s);
  EXPECT_FALSE(Linien(farben::Hellrot).empty());
  const auto texte = lw.Alle(Art::Text);
  EXPECT_EQ(texte.back().text, "f(x)=x^2");
  EXPECT_EQ(texte.back().x1, 400);
  EXPECT_EQ(texte.back().y1, 60);
  EXPECT_EQ(texte.back().schrift.farbe, farben::Hellrot);
}

TEST_F(ZeichneZeileTest, StoppNurWennSichtbar) {
  struct Stopper : ProtokollOberflaeche {
    int n = 0;
    void Nachrichten() override { termZustand().StoppAngefordert = true; }
  } stopper;
  OberflaecheSetzen(&stopper);
  // Every report lets window events run; the stop flag set there ends the line.
  ziel.abbrechbar = true;
  auto r = Zeichne("ln(x)");
  EXPECT_TRUE(r.abgebrochen);
  EXPECT_LT(r.werte, 2401);
  ASSERT_FALSE(stopper.Protokoll.empty());
  EXPECT_NE(stopper.Protokoll.back().find("Abbruch! Tipp"), std::string::npos);
  // The same stopper goes on setting the flag, but a target that cannot be cancelled must ignore
  // it and take all samples.
  ziel.abbrechbar = false;
  r = Zeichne("ln(x)");
  EXPECT_FALSE(r.abgebrochen);
  EXPECT_EQ(r.werte, 2401);
  // stopper is a local object, so the engine must not keep its address after the test body.
  OberflaecheSetzen(&ui);
}

// The curve is sampled in runs of machine code ahead of the drawing loop: every point, piece
// and report must be the one the interpreter gives sample by sample.
TEST_F(ZeichneZeileTest, VorausgerechneteProbenWieEinzeln) {
  const char* zeilen[] = {"x/(x+1)/(x-1)", "ln(x)", "1/x", "tan(x)", "exp(x^2)", "wur(x)+1/(x-3)",
                          "sin(Pi*x)  [-2;3,5]", "x^-2  [-1;1]", "rnd(9)*x", "a*x^2  a=2"};
  struct Bild {
    std::vector<std::tuple<int, int, int, int, int>> punkte;
    Zeilenergebnis r;
    std::vector<std::string> meldungen;
  };
  auto zeichnen = [&](const char* zeile, bool ableitung, bool jit) {
    JitErlauben(jit);
    TermCacheLeeren();
    termZustand().Zufall.seed(3);
    lw.Leeren();
    Bild b;
    b.r = Zeichne(zeile, ableitung);
    for (const auto& g : lw.elemente) b.punkte.emplace_back(static_cast<int>(g.art), g.x1, g.y1, g.x2, g.y2);
    b.meldungen = Meldungen();
    JitErlauben(true);
    return b;
  };
  for (const char* zeile : zeilen) {
    for (bool ableitung : {false, true}) {
      SCOPED_TRACE(std::string(zeile) + (ableitung ? " (Ableitung)" : ""));
      const Bild soll = zeichnen(zeile, ableitung, false), ist = zeichnen(zeile, ableitung, true);
      EXPECT_EQ(ist.punkte, soll.punkte);
      EXPECT_EQ(ist.meldungen, soll.meldungen);
      EXPECT_EQ(ist.r.werte, soll.r.werte);
      EXPECT_EQ(ist.r.stuecke, soll.r.stuecke);
      EXPECT_EQ(ist.r.meldungen, soll.r.meldungen);
      EXPECT_GT(ist.r.stuecke, 0);
    }
  }
}

TEST_F(ZeichneZeileTest, TextzeileAusMausposition) {
  // Screen 1600 x 1200: pixel (900, 500) is 1 cm right of and 1 cm above the centre.
  EXPECT_EQ(TextzeileAusPixel(900, 500, 1600, 1200, "f(x) = x^2", e), "Text  1  1  12 |f(x) = x^2");
  e.ELEx = "1/2";
  e.Ex0 = "3";
  e.ELEy = "3";
  EXPECT_EQ(TextzeileAusPixel(833, 0, 1600, 1200, "a", e), "Text  3,66  2  12 |a");
  // The line it makes is a Text line that lands where it was placed.
  lw.Leeren();
  ZeichneZeile(false, TextzeileAusPixel(900, 500, 1600, 1200, "b", SchaubildEingabe{}), lw, false, ziel,
               SchaubildEingabe{}, s);
  ASSERT_EQ(lw.Alle(Art::Text).size(), 1u);
  EXPECT_EQ(lw.Alle(Art::Text)[0].x1, 900);
  EXPECT_EQ(lw.Alle(Art::Text)[0].y1, 500);
  // 1366 x 768 with one scale s = 64 px per cm: (747, 320) is 1 cm right of and above (683, 384).
  const std::string breit = TextzeileAusPixel(747, 320, 1366, 768, "c", SchaubildEingabe{});
  EXPECT_EQ(breit, "Text  1  1  12 |c");
  Aufzeichnung schirm(2049, 768);
  ZeichneZeile(false, breit, schirm, false, ZielBildschirm(1366, 768, s), SchaubildEingabe{}, s);
  ASSERT_EQ(schirm.Alle(Art::Text).size(), 1u);
  EXPECT_EQ(schirm.Alle(Art::Text)[0].x1, 747);
  EXPECT_EQ(schirm.Alle(Art::Text)[0].y1, 320);
}

TEST_F(ZeichneZeileTest, DruckerseiteMitVersatz) {
  ziel = ZielDrucker(1000, 2000);  // W = 790, H = 878, 100 pixels page margin
  EXPECT_EQ(ziel.W, 790);
  EXPECT_EQ(ziel.H, 878);
  EXPECT_EQ(ziel.xVersatz, 100);
  e.CBAbleitung = true;
  e.ETerm = "x^2";
  const auto r = SchaubildZeichnen(lw, ziel, e, s, true);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(lw.Alle(Art::Fuellen).empty());  // the page stays white
  const auto texte = lw.Alle(Art::Text);
  EXPECT_EQ(texte.front().x1, 100);            // -8 cm at the margin
  EXPECT_EQ(texte.front().schrift.farbe, farben::Schwarz);
  EXPECT_EQ(texte.back().text, "f(x)=x^2");
  EXPECT_EQ(texte.back().x1, 198 + 100);       // round(790 * 0,25) + margin
  EXPECT_TRUE(Linien(farben::Rot).empty());    // derivatives print black too
  // s = min(790/16, 878/12) = 49,375 px per cm: the width decides, the page shows 878/2/s =
  // 8,89 cm above and below the centre, so 17 horizontal grid lines.
  EXPECT_EQ(Linien(farben::Silber).size(), 25u + 17u);
}

// A curve that draws nothing because its term fails, or whose bound is unreadable, names
// the first report in the top left corner; a curve that draws is left alone.
TEST_F(ZeichneZeileTest, FehlschlagendeKurveNenntIhreMeldung) {
  struct Fall {
    const char* zeile;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"x+*", "Syntaxfehler in x+*"},
      {"sin()", "Syntaxfehler in sin()"},
      {"x^2  [a;3]", "Syntaxfehler in a"},
      {"foo*x", "Syntaxfehler in foo"},
      {"f(x)=(x+1)3", ""},
      {"x^2", ""},
      {"ln(x)", ""},  // draws right of 0, the reports left of it are expected
      {"", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    e.ETerm = f.zeile;
    lw.Leeren();
    const auto gezeichnet = SchaubildZeichnen(lw, ZielBild(800, 600), e, s);
    EXPECT_EQ(Zeichenmeldung(gezeichnet), f.meldung);
    const auto texte = lw.Texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), std::string(f.meldung)), *f.meldung ? 1 : 0);
    Meldungen();
  }
}

TEST_F(ZeichneZeileTest, ZeichenfolgeJeZiel) {
  e.Liste = {"x^2", "  x^3", "Text 1 1 12 |a", "Kreis 0 0 1"};
  e.ETerm = "sin(x)";
  e.CBAbleitung = true;
  auto f = Zeichenfolge(e, true);
  // Without CBAlle the list adds only its text line; the term follows its own derivative and
  // carries the caption.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_TRUE(f[0].ableitung);
  EXPECT_EQ(f[1].zeile, "sin(x)");
  EXPECT_TRUE(f[1].ueberschrift);
  EXPECT_EQ(f[2].zeile, "Text 1 1 12 |a");
  e.CBAlle = true;
  f = Zeichenfolge(e);
  std::vector<std::string> zeilen;
  for (const auto& z : f) zeilen.push_back(z.zeile + (z.ableitung ? "'" : ""));
  // With CBAlle the term sin(x) gives way to the list. Each entry drawn from it is preceded by its
  // derivative, the indented x^3 is skipped, and the text line comes once more at the end.
  EXPECT_EQ(zeilen, (std::vector<std::string>{"x^2'", "x^2", "Text 1 1 12 |a'", "Text 1 1 12 |a", "Kreis 0 0 1'",
                                               "Kreis 0 0 1", "Text 1 1 12 |a"}));
  // An empty list with all curves draws nothing but the background.
  e.Liste.clear();
  lw.Leeren();
  const auto gezeichnet = SchaubildZeichnen(lw, ZielBild(800, 600), e, s);
  EXPECT_TRUE(gezeichnet.empty());
  ASSERT_EQ(lw.elemente.size(), 1u);
  EXPECT_EQ(lw.elemente[0].fuellfarbe, farben::Weiss);
}

}  // namespace
