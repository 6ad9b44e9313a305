// Poles and jumps: branches run to the frame edge and are never joined across a pole; jumps
// are not drawn as vertical lines.
#include <cmath>
#include <functional>

#include "engine/termjit.h"
#include "plot/aufzeichnung.h"
#include "plot/massstab.h"
#include "plot/plotbeispiele.h"
#include "plot/schaubild.h"
#include "support/motor.h"

namespace {

using Art = Grundelement::Art;

struct Punkt {
  int x, y;
};
using Stueck = std::vector<Punkt>;

class KurvenuebergangTest : public MotorTest {
protected:
  Aufzeichnung lw{2400, 1200};
  SchaubildEingabe e;
  SchaubildEinstellungen s;
  Zeichenziel ziel;  // 1600 x 1200: s = 100 px per cm, the strip is 6 cm above and below

  Zeilenergebnis Zeichne(const std::string& zeile, int werteProCm) {
    lw.Leeren();
    ziel.werteProCm = werteProCm;
    return ZeichneZeile(false, zeile, lw, false, ziel, e, s);
  }
  // The curve's connected runs: everything after the last axis label and its tick (a move and
  // a line), split at each move.
  std::vector<Stueck> Stuecke() const {
    size_t anfang = 0;
    for (size_t i = 0; i < lw.elemente.size(); ++i)
      if (lw.elemente[i].art == Art::Text) anfang = i + 3;
    std::vector<Stueck> r;
    Stueck lauf;
    for (size_t i = anfang; i < lw.elemente.size(); ++i) {
      const Grundelement& g = lw.elemente[i];
      if (g.art == Art::MoveTo) {
        if (lauf.size() > 1) r.push_back(lauf);
        lauf = {{g.x1, g.y1}};
      } else if (g.art == Art::LineTo) {
        if (lauf.empty()) lauf.push_back({g.x1, g.y1});
        lauf.push_back({g.x2, g.y2});
      }
    }
    if (lauf.size() > 1) r.push_back(lauf);
    return r;
  }
};

// x where f crosses the level between a (f below or above it) and b, in double: the oracle.
double Kreuzung(const std::function<double(double)>& f, double a, double b, double hoehe) {
  const bool aUnten = f(a) < hoehe;
  for (int i = 0; i < 200; ++i) {
    const double m = (a + b) / 2;
    if ((f(m) < hoehe) == aUnten)
      a = m;
    else
      b = m;
  }
  return (a + b) / 2;
}

TEST_F(KurvenuebergangTest, PolstellenAesteBisZumRand) {
  const auto f = [](double x) { return x / (x + 1) / (x - 1); };
  for (int n : {50, 100}) {
    SCOPED_TRACE(n);
    const auto r = Zeichne("x/(x+1)/(x-1)", n);
    EXPECT_EQ(r.meldungen, 2);  // only the samples on the poles report; the bisection is silent
    EXPECT_EQ(ui.Protokoll.size(), 2u);
    ui.Protokoll.clear();
    const auto st = Stuecke();
    ASSERT_EQ(st.size(), 3u);
    EXPECT_EQ(r.stuecke, 3);
    // Inner ends on the frame edge (y = 0 top, 1200 bottom) where the curve crosses it.
    struct Ende {
      Punkt p;
      int y;
      double x;
    };
    const Ende enden[] = {
        {st[0].back(), 1200, Kreuzung(f, -2, -1.0000001, -6)},
        {st[1].front(), 0, Kreuzung(f, -0.9999999, 0, 6)},
        {st[1].back(), 1200, Kreuzung(f, 0, 0.9999999, -6)},
        {st[2].front(), 0, Kreuzung(f, 1.0000001, 2, 6)},
    };
    for (const Ende& en : enden) {
      EXPECT_LE(std::abs(en.p.y - en.y), 1) << en.x;
      EXPECT_LE(std::abs(en.p.x - (800 + 100 * en.x)), 1.0) << en.x;
    }
    // Outer ends at the canvas edges.
    EXPECT_EQ(st[0].front().x, 0);
    EXPECT_EQ(st[2].back().x, 2400);
    for (const Stueck& lauf : st)
      for (const Punkt& p : lauf) EXPECT_TRUE(p.y >= 0 && p.y <= 1200) << p.x << " " << p.y;
  }
}

// A pole going to minus infinity on both sides: the branches end on the bottom edge, where
// -1/x^2 = -6, and nothing joins them through the pole.
TEST_F(KurvenuebergangTest, PolNachMinusUnendlichZweiAeste) {
  const auto r = Zeichne("-1/x^2", 100);
  const auto st = Stuecke();
  ASSERT_EQ(st.size(), 2u);
  EXPECT_EQ(r.stuecke, 2);
  const double rand = 1 / std::sqrt(6.0);
  EXPECT_LE(std::abs(st[0].back().y - 1200), 1);
  EXPECT_LE(std::abs(st[0].back().x - (800 - 100 * rand)), 1.0);
  EXPECT_LE(std::abs(st[1].front().y - 1200), 1);
  EXPECT_LE(std::abs(st[1].front().x - (800 + 100 * rand)), 1.0);
  for (const Stueck& lauf : st)
    for (const Punkt& p : lauf) EXPECT_TRUE(p.y >= 0 && p.y <= 1200) << p.x << " " << p.y;
}

TEST_F(KurvenuebergangTest, TangensOhneVerbindungUeberDiePole) {
  e.ELEx = "2";
  e.ELEy = "1/2";
  const auto r = Zeichne("tan(Pi*x)", 100);
  EXPECT_EQ(r.stuecke, 13);
  // Poles at x = k + 1/2, that is at the odd centimetres: no segment passes one.
  for (const Stueck& lauf : Stuecke())
    for (size_t i = 1; i < lauf.size(); ++i)
      for (int cm = -7; cm <= 15; cm += 2) {
        const int pol = 800 + 100 * cm;
        EXPECT_FALSE(std::min(lauf[i - 1].x, lauf[i].x) < pol && std::max(lauf[i - 1].x, lauf[i].x) > pol)
            << lauf[i - 1].x << " " << lauf[i].x;
      }
  const auto st = Stuecke();
  ASSERT_EQ(st.size(), 13u);
  for (size_t i = 0; i < st.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(st[i].front().y, 1200) << i;  // each branch comes up from the bottom
    }
    if (i + 1 < st.size()) {
      EXPECT_EQ(st[i].back().y, 0) << i;  // and leaves at the top
    }
  }
}

TEST_F(KurvenuebergangTest, SpruengeOhneSenkrechteLinien) {
  struct Fall {
    const char* zeile;
    int werteProCm;
    int stuecke;
    int stufe;  // pixel height of the value just before each jump, 0 for none checked
  };
  const Fall faelle[] = {
      {"3*(x/2+1/3-int(x/2+1/3))", 400, 13, 300},  // the Gauss example: jumps between samples
      {"int(x)", 50, 13, 0},                        // jumps on the samples; steps -6 to 6 in the strip
      {"0,5*sgn(x-0,005)+x/10", 100, 2, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const auto r = Zeichne(f.zeile, f.werteProCm);
    EXPECT_EQ(r.stuecke, f.stuecke);
    const auto st = Stuecke();
    for (const Stueck& lauf : st)
      for (size_t i = 1; i < lauf.size(); ++i)
        EXPECT_LE(std::abs(lauf[i].y - lauf[i - 1].y), 3) << lauf[i].x << " " << lauf[i - 1].y << " " << lauf[i].y;
    if (f.stufe == 0) continue;
    // The steps run to the jump: each piece but the last ends at the top of its tooth.
    for (size_t i = 0; i + 1 < st.size(); ++i) EXPECT_LE(std::abs(600 - st[i].back().y - f.stufe), 1) << i;
  }
}

// A jump out of the strip with finite limits: the branch runs up to the jump, between samples.
TEST_F(KurvenuebergangTest, SprungAusDemStreifenEndetAmSprung) {
  // 10 values per cm: samples every 10 pixels, the jumps at x = 0,05 (out) and x = 2,05 (back).
  const auto r = Zeichne("x/10+10*(sgn(x-0,05)-sgn(x-2,05))", 10);
  const auto st = Stuecke();
  ASSERT_EQ(st.size(), 2u);
  EXPECT_EQ(r.stuecke, 2);
  EXPECT_LE(std::abs(st[0].back().x - 805), 1);
  EXPECT_LE(std::abs(st[0].back().y - 600), 1);
  EXPECT_LE(std::abs(st[1].front().x - 1005), 1);
  EXPECT_LE(std::abs(st[1].front().y - 580), 1);
}

TEST_F(KurvenuebergangTest, SteileStetigeKurvenBleibenVerbunden) {
  struct Fall {
    const char* zeile;
    int stuecke;
  };
  const Fall faelle[] = {
      {"atn(1000*x)", 1},   // steep but continuous between two samples
      {"x^3", 1},
      {"wur(x)", 1},
      {"x^(1/3)", 1},
      {"sin(x)/x", 2},      // the failing point x = 0 counts 0 and is not joined
      {"exp(20*x)", 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    EXPECT_EQ(Zeichne(f.zeile, 100).stuecke, f.stuecke);
  }
}

TEST_F(KurvenuebergangTest, GaussBeispielWieOhneMaschinencode) {
  const Plotbeispiel* gauss = nullptr;
  for (const Plotbeispiel& b : Plotbeispiele())
    if (b.ETerm.find("int(") != std::string::npos) gauss = &b;
  ASSERT_NE(gauss, nullptr);
  BeispielAnwenden(*gauss, e, s);
  auto bild = [&](bool jit) {
    JitErlauben(jit);
    TermCacheLeeren();
    Aufzeichnung a(2400, 1200);
    SchaubildZeichnen(a, ZielBildschirm(1600, 1200, s), e, s);
    JitErlauben(true);
    std::vector<std::tuple<int, int, int, int>> r;
    for (const auto& g : a.elemente) r.emplace_back(g.x1, g.y1, g.x2, g.y2);
    return r;
  };
  EXPECT_EQ(bild(true), bild(false));
}

TEST_F(KurvenuebergangTest, LeereListenzeileZeichnetNichts) {
  const auto r = Zeichne("", 100);
  EXPECT_EQ(r.werte, 0);
  EXPECT_EQ(r.stuecke, 0);
  for (const auto& g : lw.Alle(Art::LineTo))
    EXPECT_FALSE(g.y1 == 600 && g.y2 == 600 && g.x1 != 0 && std::abs(g.x2 - g.x1) > 10) << "y = 0 at " << g.x1;
  e.CBAlle = true;
  e.Liste = {"x", "", "  "};
  const auto folge = Zeichenfolge(e);
  ASSERT_EQ(folge.size(), 1u);
  EXPECT_EQ(folge[0].zeile, "x");
}

}  // namespace
