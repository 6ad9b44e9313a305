/*
 * Drives the quadratic, cubic and quartic equation tasks through their text field: a first line
 * with the coefficients goes in, and the printed working is compared with solutions known
 * beforehand. Fixed examples pin down exact lines, including the intermediate steps and the
 * notices for a leading coefficient of 0. Two randomised tests work the other way round: they
 * multiply known factors into integer coefficients, solve, and demand that the printed real roots
 * match the ones put in. The tasks build on one another, the quartic needing a cubic's root and
 * both ending in quadratics, so solution lines of sub-steps also stand in the field and must be
 * told apart from the final ones.
 */
#include "linalg/gleichungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

class GleichungenTest : public AufgabenTest {
protected:
  // Opens the equations module on a field with this first line and clicks "Rechnen".
  void Rechne(const std::string& zeile1) {
    f.Feld = {zeile1};
    // The task is selected by the first line alone, so a changed heading also changes which
    // equation type is computed.
    f.Aufgabencode = AufgabencodeBeimOeffnen(f.Feld, 0);
    Abgesichert([&] { RechnenKlick(f); });
  }
  // The value of a text such as "1'1/3", "-0,327480002073" or "3/7*sqrt(2)=0,606091526731".
  static Real Zahl(std::string text) {
    // The exact form before the equals sign is evaluated, not the rounded decimal after it:
    // "3/7*sqrt(2)=0,606091526731" is read as 3/7*sqrt(2).
    if (const size_t gleich = text.find('='); gleich != std::string::npos) text.resize(gleich);
    return Wert(text);
  }
  void KeinInfNan() const {
    for (const std::string& z : f.Feld) {
      // Lower-casing first catches every spelling of the two words. The search is for substrings,
      // so a longer word containing "inf" or "nan" fails as well.
      std::string k = KleinText(z);
      EXPECT_EQ(k.find("inf"), std::string::npos) << z;
      EXPECT_EQ(k.find("nan"), std::string::npos) << z;
    }
  }
};

TEST_F(GleichungenTest, QuadratischeGleichung) {
  // Preset to the marker for "no root", so that the values checked further down must have been
  // written by this run.
  f.Nullstelle1 = f.Nullstelle2 = KeineNullstelle;
  // The menu's example, then "Rechnen": the explanation in line 2 stays.
  MenuepunktKlick(f, "quadreatischeGleichung1");
  RechnenKlick(f);
  EXPECT_EQ(f.Aufgabencode, 31);
  ASSERT_EQ(f.Feld.size(), 8u);
  EXPECT_EQ(f.Feld[1], "               ax^2+bx+c=0");
  EXPECT_EQ(f.Feld[2], "               7*x^2-10*x+1=0");
  // 10^2 - 4*7*1 = 72 and sqrt(72) = 6*sqrt(2), hence x = (10 +- 6*sqrt(2))/14 = 5/7 +-
  // 3/7*sqrt(2).
  EXPECT_EQ(f.Feld[3], "Diskriminante d = b*b - 4a*c = 72");
  EXPECT_EQ(f.Feld[4], "          sqrt(d) = 6*wur(2)");
  // The decimal stands after the whole root, not after its summand 3/7*sqrt(2).
  EXPECT_EQ(f.Feld[5], "Rechnung:x1=5/7+3/7*sqrt(2)=1,32037724102 x2=5/7-3/7*sqrt(2)=0,108194187554");
  EXPECT_EQ(f.Feld[7], "       x1+x2=1'3/7   x1*x2=1/7");
  const Real w = 3 * std::sqrt(2.0L) / 7;
  // The stored roots are held to 1e-17, the ones read back from text further down only to 1e-15.
  EXPECT_NEAR(f.Nullstelle1, 5.0L / 7 + w, 1e-17);
  EXPECT_NEAR(f.Nullstelle2, 5.0L / 7 - w, 1e-17);
  const std::string loesung = f.Feld[6];
  ASSERT_EQ(loesung.rfind("Lösung:x1="_cp, 0), 0u);
  const size_t x2 = loesung.find(" x2=");
  ASSERT_EQ(x2, 30u) << loesung;  // the first root padded to 30 characters
  // The prefix "Lösung:x1=" is 10 characters long because the umlaut is a single byte in the
  // field's code page; in UTF-8 the offset would be 11.
  EXPECT_NEAR(Zahl(loesung.substr(10, x2 - 10)), 5.0L / 7 + w, 1e-15);
  EXPECT_NEAR(Zahl(loesung.substr(x2 + 4)), 5.0L / 7 - w, 1e-15);
  // Computing the written field again gives the same field.
  const std::vector<std::string> erst = f.Feld;
  RechnenKlick(f);
  EXPECT_EQ(f.Feld, erst);

  Rechne("quadratische Gleichung  a=1 b=2 c=1");
  EXPECT_EQ(f.Feld.back(), "Eine Lösung: x=-1"_cp);
  // A double root is stored in Nullstelle1.
  EXPECT_EQ(f.Nullstelle1, -1);

  Rechne("quadratische Gleichung  a=1 b=0 c=1");
  ASSERT_GE(f.Feld.size(), 2u);
  EXPECT_EQ(f.Feld[f.Feld.size() - 2], "Rechnung:x1=0+sqrt(-4)/2       x2=0-sqrt(-4)/2");
  EXPECT_EQ(f.Feld.back(), "Keine reelle Lösung."_cp);

  Rechne("quadratische Gleichung  a=0 b=2 c=1");
  EXPECT_EQ(o.hinweise, std::vector<std::string>{"Keine quadratische Gleichung"});
}

TEST_F(GleichungenTest, ReduzierteKubischeGleichung) {
  // Casus irreducibilis: three blocks, each root checked.
  Rechne("reduzierte kubische Gleichung p=-7/3 q=20/27");
  EXPECT_EQ(f.Aufgabencode, 32);
  // (10/27)^2 + (-7/9)^3 = 100/729 - 343/729 = -1/3.
  EXPECT_TRUE(Zeile("d=(q/2)^2+(p/3)^3=-1/3"));
  EXPECT_TRUE(Zeile("d<0 Casus irreducibilis ergibt reelle Lösungen über komplexe u und v"_cp));
  EXPECT_EQ(Beginnend("----- ").size(), 3u);
  std::vector<Real> x;
  for (const std::string& z : Beginnend("x=u+v=")) {
    const size_t probe = z.find(" Probe:x^3+p*x+q=");
    ASSERT_NE(probe, std::string::npos) << z;
    // "x=u+v=" takes 6 characters and the marker found above 17: the root stands between them, and
    // the value of the check, which must be 0, after them.
    x.push_back(Zahl(z.substr(6, probe - 6)));
    EXPECT_NEAR(Wert(z.substr(probe + 17)), 0, 1e-15) << z;
  }
  // Sorted so that the comparison does not depend on the order in which the three blocks are
  // printed.
  std::sort(x.begin(), x.end());
  ASSERT_EQ(x.size(), 3u);
  EXPECT_NEAR(x[0], -5.0L / 3, 1e-15);
  EXPECT_NEAR(x[1], 1.0L / 3, 1e-15);
  EXPECT_NEAR(x[2], 4.0L / 3, 1e-15);

  // d = 1 - 1 = 0, since x^3-3x+2 = (x+2)*(x-1)^2: one simple root and one double root.
  Rechne("reduzierte kubische Gleichung p=-3 q=2");
  EXPECT_TRUE(Zeile("d=0 Sonderfall ergibt zwei reelle Lösungen"_cp));
  EXPECT_TRUE(Zeile("x=u+v=-2 Probe:x^3-3*x+2=0"));
  EXPECT_EQ(f.Feld.back(), "x2 = x3 = 1 (doppelte Nullstelle)");

  // d = 1 + 8 = 9 with root 3, so u^3 = -1+3 = 2 and v^3 = -1-3 = -4. The sum of the two real cube
  // roots is the only real solution; the other two form a conjugate pair.
  Rechne("reduzierte kubische Gleichung p=6 q=2");
  EXPECT_TRUE(Zeile("d>0 Casus reducibilis ergibt eine reelle Lösung"_cp));
  EXPECT_TRUE(Zeile("u^3=-1+3=2"));
  EXPECT_TRUE(Zeile("x=u+v=-0,327480002073 Probe:x^3+6*x+2=0"));
  EXPECT_TRUE(Zeile("x2 =  -(u+v)/2 + i(u-v)/2*sqrt(3)) = 0,163740001037 + i*2,46585327297"));
  EXPECT_EQ(f.Feld.back(), "x3 =  -(u+v)/2 - i(u-v)/2*sqrt(3)) = 0,163740001037 - i*2,46585327297");

  // The root that other tasks take: number k of three, the only one otherwise.
  struct Fall {
    Real p, q;
    int k;
    Real x;
  };
  // The first three cases fix which root each k selects when there are three. With p=6, q=2 there
  // is a single real root and even k=2 returns it; for the double-root equation p=-3, q=2, k=0
  // gives the simple root -2.
  const Fall faelle[] = {{-7.0L / 3, 20.0L / 27, 0, 4.0L / 3}, {-7.0L / 3, 20.0L / 27, 1, -5.0L / 3},
                         {-7.0L / 3, 20.0L / 27, 2, 1.0L / 3}, {-3, 2, 0, -2},
                         {6, 2, 2, -0.32748000207332616L},      {0, -8, 1, 2}};
  for (const Fall& fall : faelle) EXPECT_NEAR(KubischeNullstelle(fall.k, fall.p, fall.q), fall.x, 1e-15) << fall.k;
}

TEST_F(GleichungenTest, KubischeGleichungMitZwischenrechnung) {
  f.Nullstelle1 = f.Nullstelle2 = f.Nullstelle3 = KeineNullstelle;
  Rechne("kubische Gleichung a=1 b=-4 c=1 d=6");
  EXPECT_EQ(f.Aufgabencode, 33);  // the sub-task leaves the code alone
  EXPECT_TRUE(Zeile("A=-4 B=1 C=6   z^3-4*z^2+1*z+6=0"));
  // Substituting z = x+4/3 removes the square term: p = 1 - 16/3 = -13/3 and q = -128/27 + 4/3 + 6
  // = 70/27.
  EXPECT_TRUE(Zeile("reduzierte kubische Gleichung mit x=z-1'1/3 => p=-4'1/3 q=2'16/27"));
  const auto anfang = std::find(f.Feld.begin(), f.Feld.end(), "--------------- Zwischenrechnung -------------------");
  const auto ende = std::find(f.Feld.begin(), f.Feld.end(), "--------------- Ende der Zwischenrechnung ------------");
  // Both markers must exist in this order before the lines next to them are dereferenced.
  ASSERT_TRUE(anfang != f.Feld.end() && ende != f.Feld.end() && anfang < ende);
  // The sub-task's first line has plain fractions, -13/3 and 70/27, where the surrounding text
  // shows mixed numbers, -4'1/3 and 2'16/27.
  EXPECT_EQ(*(anfang + 1), "reduzierte kubische Gleichung p=-13/3 q=70/27");
  EXPECT_EQ(*(ende - 1), "x=u+v=2/3 Probe:x^3+p*x+q=0");
  EXPECT_EQ(std::count(anfang, ende, "----- 1. Lösung -------------"_cp), 1);
  // This x solves the reduced equation; shifting it back by 4/3 gives the root z = 5/3 + 4/3 = 3
  // of the original one.
  EXPECT_TRUE(Zeile("Eine Lösung: x=1'2/3 Probe:x^3-4'1/3*x+2'16/27=0"_cp));
  EXPECT_TRUE(Zeile("             z=3 Probe: 1*z^3-4*z^2+1*z+6=0"));
  // Dividing by (z-3) leaves z^2-z-2, whose roots are 2 and -1.
  EXPECT_TRUE(Zeile("   1*z^2-1*z-2=0"));
  EXPECT_TRUE(Zeile("Lösung:z1=2                    z2=-1"_cp));
  // The root found by the cubic step is kept in Nullstelle3, while the remaining quadratic fills
  // Nullstelle1 and Nullstelle2.
  EXPECT_NEAR(f.Nullstelle3, 3, 1e-15);
  EXPECT_NEAR(f.Nullstelle1, 2, 1e-15);
  EXPECT_NEAR(f.Nullstelle2, -1, 1e-15);

  // Coefficients near 10^20: p and q do not read back from their texts, yet the sub-task
  // computes with the same p and q as the task around it.
  Rechne("kubische Gleichung a=3 b=10^20 c=-10^20 d=7");
  std::string unten, oben;
  for (const std::string& z : f.Feld) {
    // Only the first root line of the sub-task is kept, because that is the root the outer task
    // continues with.
    if (unten.empty() && z.rfind("x=u+v=", 0) == 0) unten = z.substr(6, z.find(" Probe") - 6);
    if (z.rfind("Eine Lösung: x="_cp, 0) == 0) oben = z.substr(15, z.find(" Probe") - 15);
  }
  // Without this check two empty strings would compare equal and hide a missing line.
  ASSERT_FALSE(unten.empty());
  EXPECT_EQ(unten, oben);
  KeinInfNan();

  Rechne("kubische Gleichung a=0 b=-4 c=1 d=6");
  EXPECT_EQ(o.hinweise, std::vector<std::string>{"a=0 ->quadratische Gleichung"});
}

TEST_F(GleichungenTest, GleichungViertenGrades) {
  // The coefficients belong to (x-1)*(x-2)*(x-3)*(x-4).
  Rechne("Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24");
  EXPECT_EQ(f.Aufgabencode, 34);
  EXPECT_TRUE(Zeile("x^4+A*x^3+B*x^2+C*x+D=0 für A=-10 B=35 C=-50 D=24"_cp));
  // The resolvent has the coefficients -B/2 = -17.5, A*C/4 - D = 125-24 = 101 and (4*B*D - A^2*D -
  // C^2)/8 = -192.5; y=7 solves it.
  EXPECT_TRUE(Zeile("y^3-17'1/2*y^2+101*y-192'1/2=0"));
  EXPECT_TRUE(Zeile("             y=7"));
  // s^2 = A^2/4 - B + 2y = 25-35+14 = 4 and t^2 = y^2 - D = 49-24 = 25. The factors are
  // x^2+(A/2+s)x+(y+t) and x^2+(A/2-s)x+(y-t), that is x^2-3x+2 and x^2-7x+12, so the signs of s
  // and t have to fit together.
  EXPECT_TRUE(Zeile("2. Schritt: s=2 t=-5"));
  EXPECT_TRUE(Zeile("Zu lösen bleibt:(x^2-3*x+2)*(x^2-7*x+12)=0"_cp));
  EXPECT_EQ(Beginnend("Lösung:"_cp),
            (std::vector<std::string>{"Lösung:x1=2                    x2=1"_cp, "Lösung:x3=4                    x4=3"_cp}));

  // s = 0 takes t from y^2 - D; nothing prints inf or nan.
  Rechne("Gleichung vierten Grades a=1 b=0 c=0 d=0 e=0");
  EXPECT_TRUE(Zeile("2. Schritt: s=0 t=0"));
  // x^4 = 0 splits into x^2 twice, and each factor reports its own double root.
  EXPECT_EQ(Beginnend("Eine Lösung: x=0"_cp).size(), 2u);
  KeinInfNan();
  Rechne("Gleichung vierten Grades a=1 b=0 c=0 d=0 e=-1");
  // Here y = 0 and t^2 = 0+1, which gives the factors x^2+1 and x^2-1: the first has no real root,
  // the second has 1 and -1.
  EXPECT_TRUE(Zeile("2. Schritt: s=0 t=1"));
  EXPECT_TRUE(Zeile("Keine reelle Lösung."_cp));
  EXPECT_TRUE(Zeile("Lösung:x3=1                    x4=-1"_cp));
  KeinInfNan();

  Rechne("Gleichung vierten Grades a=0 b=1 c=0 d=0 e=-1");
  EXPECT_EQ(o.hinweise, std::vector<std::string>{"a=0 ->kubische Gleichung"});
}

TEST_F(GleichungenTest, BeispieleUndFalscheErsteZeile) {
  // Common tail of the four messages; the carriage return in it separates the two sentences.
  const std::string alles = "\" stehen!\rKlicken Sie \"Alles löschen\" und dann noch einmal diesen Programmpunkt!"_cp;
  // falsch is a first line that the menu item must refuse, and meldung the complete notice it then
  // raises.
  struct Fall {
    const char* menue;
    int code;
    const char* beispiel;
    const char* falsch;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"quadreatischeGleichung1", 31, "quadratische Gleichung  a=7 b=-10 c=1", "Gleichung a=1",
       "In der ersten Zeile muss \"quadratische Gleichung" + alles},
      {"redkubischeGleichung1", 32, "reduzierte kubische Gleichung p=-7/3 q=20/27", "p=1 q=2",
       "In der ersten Zeile muss \"reduzierte kubische Gleichung" + alles},
      {"kubischeGleichung1", 33, "kubische Gleichung a=1 b=-4 c=1 d=6", "kubisch 1 2 3 4",
       "In der ersten Zeile muss \"a=..." + alles},
      {"Gleichung4Grades1", 34, "Gleichung vierten Grades a=1 b=-10 c=35 d=-50 e=24", "Gleichung 4. Grades a=1",
       "In der ersten Zeile muss \"Gleichung 4. Grades" + alles},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.menue);
    f = Aufgabenfenster();
    MenuepunktKlick(f, fall.menue);
    EXPECT_EQ(f.Aufgabencode, fall.code);
    ASSERT_GT(f.Feld.size(), 2u);
    EXPECT_EQ(f.Feld[0], fall.beispiel);
    // The example computes through "Rechnen" with the code its first line gives.
    Rechne(f.Feld[0]);
    EXPECT_EQ(f.Aufgabencode, fall.code);
    EXPECT_GT(f.Feld.size(), 3u);
    // Emptied here so that the comparison below sees only the notice raised by the refused first
    // line.
    o.hinweise.clear();
    f.Feld = {fall.falsch, "zweite Zeile"};
    MenuepunktKlick(f, fall.menue);
    EXPECT_EQ(o.hinweise, std::vector<std::string>{fall.meldung});
    // A refused first line must leave the user's text as it was.
    EXPECT_EQ(f.Feld, (std::vector<std::string>{fall.falsch, "zweite Zeile"}));
  }
  f.Feld.clear();
  o.hinweise.clear();
  // This menu item only points to another way of solving and leaves the empty field empty.
  MenuepunktKlick(f, "beliebigeGleichung1");
  EXPECT_EQ(o.hinweise, std::vector<std::string>{"Lösungen von beliebigen Gleichungen über Schaubild|Nullstellen"_cp});
  EXPECT_TRUE(f.Feld.empty());
}

// Polynomials with known roots: products of linear factors (n*z - k) and of quadratic
// factors without real roots, with integer coefficients.
std::vector<long long> Mal(const std::vector<long long>& a, const std::vector<long long>& b) {
  // The coefficient lists are convolved: {1, -3} times {1, -2} gives {1, -5, 6}. Both factors must
  // list their powers in the same direction, and neither may be empty.
  std::vector<long long> c(a.size() + b.size() - 1);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
  return c;
}

TEST_F(GleichungenTest, OrakelKubischeUndQuartischeGleichungen) {
  // The fixed seed repeats the same sequence of draws in every run of one build, so a failing
  // equation can be reproduced.
  std::mt19937 zufall(3147);
  auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  for (int lauf = 0; lauf < 100; ++lauf) {
    const int grad = lauf % 2 ? 4 : 3;
    // Coefficients from the highest power down; the real roots as fractions k/n.
    std::vector<long long> poly = {wuerfel(0, 1) ? 1 : -2};
    std::vector<Real> wurzeln;
    int rest = grad;
    while (rest > 0) {
      if (rest >= 2 && wuerfel(0, 3) == 0) {
        // The integer division rounds b*b/4 down, but the added 1 or more outweighs that: b=3
        // gives c of at least 2+1=3 and a discriminant of at most 9-12=-3.
        const int b = wuerfel(-4, 4), c = b * b / 4 + wuerfel(1, 6);  // b^2 - 4c < 0
        poly = Mal(poly, {1, b, c});
        rest -= 2;
      } else {
        int n = wuerfel(1, 3), k = wuerfel(-12, 12);
        // Distinct roots: a double root is not a case of this oracle.
        while (std::any_of(wurzeln.begin(), wurzeln.end(),
                           [&](Real w) { return std::fabs(w - static_cast<Real>(k) / n) < 0.2L; }))
          k = wuerfel(-12, 12);
        // The factor is n*z - k rather than z - k/n, which keeps all the coefficients integers.
        poly = Mal(poly, {n, -k});
        wurzeln.push_back(static_cast<Real>(k) / n);
        --rest;
      }
    }
    static const char* const namen = "abcde";
    std::string zeile = grad == 3 ? "kubische Gleichung" : "Gleichung vierten Grades";
    for (size_t i = 0; i < poly.size(); ++i) zeile += std::string(" ") + namen[i] + "=" + std::to_string(poly[i]);
    SCOPED_TRACE(zeile);
    Rechne(zeile);
    const std::string feld = f.Text();
    KeinInfNan();

    // Printed real roots: z0 of the cubic, then the quadratics' roots.
    std::vector<Real> gedruckt;
    const char b = grad == 3 ? 'z' : 'x';
    // Solution lines count only from the heading of the remaining quadratics on. Before it stand
    // those of sub-steps, for example "Eine Lösung: x=1'2/3" of the reduced equation, which is not
    // a root of the cubic itself.
    bool nachKopf = false;
    for (const std::string& z : f.Feld) {
      if (grad == 3 && z.rfind("             z=", 0) == 0) gedruckt.push_back(Zahl(z.substr(15, z.find(" Probe") - 15)));
      if (z.rfind(grad == 3 ? "Weitere L" : "Zu l", 0) == 0) nachKopf = true;
      if (!nachKopf) continue;
      if (z.rfind("Lösung:"_cp, 0) == 0) {
        // The search begins behind the first label, so it finds the second root's label; its
        // number suffix is skipped by looking for the next equals sign.
        const size_t zweite = z.find(std::string(" ") + b, 10);
        ASSERT_NE(zweite, std::string::npos) << z;
        gedruckt.push_back(Zahl(z.substr(10, zweite - 10)));
        gedruckt.push_back(Zahl(z.substr(z.find('=', zweite) + 1)));
      } else if (z.rfind("Eine Lösung: "_cp, 0) == 0) {
        gedruckt.push_back(Zahl(z.substr(15)));
      }
    }
    // Relative tolerance for large roots, absolute 1e-9 for roots of magnitude up to 1, so a root
    // 0 can be matched too.
    auto nahe = [](Real x, Real w) { return std::fabs(x - w) <= 1e-9L * std::max<Real>(1, std::fabs(w)); };
    // Compared in both directions: this loop finds invented roots, the next one missing roots. How
    // often a root is printed is not looked at here.
    for (Real x : gedruckt)
      EXPECT_TRUE(std::any_of(wurzeln.begin(), wurzeln.end(), [&](Real w) { return nahe(x, w); }))
          << "gedruckt " << static_cast<double>(x) << "\n" << feld;
    for (Real w : wurzeln)
      EXPECT_TRUE(std::any_of(gedruckt.begin(), gedruckt.end(), [&](Real x) { return nahe(x, w); }))
          << "fehlt " << static_cast<double>(w) << "\n" << feld;
  }
}

}  // namespace

namespace {

// The real roots a cubic or quartic run prints, each as often as it counts: the cubic's z,
// then every root of the remaining quadratics ("Eine Lösung" is their double root).
std::vector<Real> GedruckteNullstellen(const std::vector<std::string>& feld, int grad) {
  auto zahl = [](std::string text) {
    if (const size_t gleich = text.find('='); gleich != std::string::npos) text.resize(gleich);
    return Wert(text);
  };
  std::vector<Real> r;
  const char b = grad == 3 ? 'z' : 'x';
  bool nachKopf = false;
  for (const std::string& z : feld) {
    // The 13 spaces and "z=" make up the 15 characters skipped.
    if (grad == 3 && z.rfind("             z=", 0) == 0) r.push_back(zahl(z.substr(15, z.find(" Probe") - 15)));
    if (z.rfind(grad == 3 ? "Weitere L" : "Zu l", 0) == 0) nachKopf = true;
    if (!nachKopf) continue;
    if (z.rfind("Lösung:"_cp, 0) == 0) {
      const size_t zweite = z.find(std::string(" ") + b, 10);
      // A solution line without a second root spoils the whole result: the empty list then fails
      // the size comparison wherever roots are expected.
      if (zweite == std::string::npos) return {};
      r.push_back(zahl(z.substr(10, zweite - 10)));
      r.push_back(zahl(z.substr(z.find('=', zweite) + 1)));
    } else if (z.rfind("Eine Lösung: "_cp, 0) == 0) {
      // A double root is entered twice, so the size of the list equals the number of real roots
      // counted with multiplicity.
      r.insert(r.end(), 2, zahl(z.substr(15)));
    }
  }
  return r;
}

}  // namespace

// Multiple roots, squares of quadratics without real roots and products of two of them,
// at small and large scales: every real root as often as it counts, none invented.
TEST_F(GleichungenTest, OrakelMehrfacheNullstellenUndQuadrate) {
  std::mt19937 zufall(7313);
  auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  int faelle = 0;
  for (int lauf = 0; lauf < 320; ++lauf) {
    const int grad = lauf % 2 ? 4 : 3;
    const int skala = std::array<int, 4>{1, 10, 100, 1000}[wuerfel(0, 3)];
    // Small roots too: k/(100n) and quadratics scaled down by 100.
    const int teiler = skala == 1 && wuerfel(0, 1) ? 100 : 1;
    std::vector<long long> poly = {std::array<int, 4>{1, -1, 2, -3}[wuerfel(0, 3)]};
    std::vector<Real> wurzeln;
    auto quadratOhneWurzel = [&] {
      // Same rounding argument as for a single discriminant: b=5 gives c of at least 6+1=7 and
      // 25-28 < 0. The factor teiler stretches the variable and leaves the sign of the
      // discriminant unchanged.
      const int b = wuerfel(-6, 6) * skala, c = b * b / 4 + wuerfel(1, 9) * skala * skala;
      return std::vector<long long>{teiler * teiler, b * teiler, c};
    };
    const int art = wuerfel(0, grad == 3 ? 2 : 5);
    if (grad == 4 && art == 4) {
      const auto q = quadratOhneWurzel();
      poly = Mal(poly, Mal(q, q));
    } else if (grad == 4 && art == 5) {
      // The language leaves open which of the two calls runs first, but the product is the same
      // either way.
      poly = Mal(poly, Mal(quadratOhneWurzel(), quadratOhneWurzel()));
    } else {
      // art: 0 distinct, 1 one double root, 2 a triple root, 3 two double roots.
      int rest = grad;
      // About half of the quartics with simple roots get one quadratic without real roots, leaving
      // only two linear factors to draw.
      if (grad == 4 && art == 0 && wuerfel(0, 1)) {
        poly = Mal(poly, quadratOhneWurzel());
        rest = 2;
      }
      while (rest > 0) {
        const int n = wuerfel(1, 3), k = wuerfel(-12, 12) * skala;
        // rest caps the multiplicity. A cubic with art 1 takes 2 and then 1, a quartic with art 2
        // takes 3 and then 1, and a quartic with art 1 or 3 takes 2 and 2.
        const int vielfach = std::min(rest, art == 2 ? 3 : art == 1 || art == 3 ? 2 : 1);
        for (int i = 0; i < vielfach; ++i) {
          poly = Mal(poly, {n * teiler, -k});
          wurzeln.push_back(static_cast<Real>(k) / (n * teiler));
        }
        rest -= vielfach;
      }
    }
    static const char* const namen = "abcde";
    std::string zeile = grad == 3 ? "kubische Gleichung" : "Gleichung vierten Grades";
    for (size_t i = 0; i < poly.size(); ++i) zeile += std::string(" ") + namen[i] + "=" + std::to_string(poly[i]);
    SCOPED_TRACE(zeile);
    Rechne(zeile);
    KeinInfNan();
    std::vector<Real> gedruckt = GedruckteNullstellen(f.Feld, grad);
    // Printed order and drawing order differ, so both lists are sorted before they are compared
    // element by element.
    std::sort(wurzeln.begin(), wurzeln.end());
    std::sort(gedruckt.begin(), gedruckt.end());
    ASSERT_EQ(gedruckt.size(), wurzeln.size()) << Feldtext();
    for (size_t i = 0; i < wurzeln.size(); ++i) {
      // Multiplicity is counted from the values, so roots that coincide by chance also get the
      // wider tolerance.
      const bool mehrfach = std::count(wurzeln.begin(), wurzeln.end(), wurzeln[i]) > 1;
      // Rounding errors hit multiple roots harder: an error of 1e-12 in the coefficients can shift
      // a double root by about its square root, 1e-6. The floor of 0.01 leaves a usable tolerance
      // for a root 0.
      EXPECT_NEAR(static_cast<double>(gedruckt[i]), static_cast<double>(wurzeln[i]),
                  (mehrfach ? 1e-6 : 1e-9) * std::max<double>(0.01, std::fabs(static_cast<double>(wurzeln[i]))))
          << Feldtext();
    }
    ++faelle;
  }
  EXPECT_EQ(faelle, 320);
}

TEST_F(GleichungenTest, BeispieleDerMeldung) {
  // (x^2+1)^2 and (x^2-6x+13)^2 have no real root; (3z-2)^3 has 2/3 three times.
  for (const char* zeile : {"Gleichung vierten Grades a=1 b=0 c=2 d=0 e=1",
                            "Gleichung vierten Grades a=1 b=-12 c=62 d=-156 e=169"}) {
    SCOPED_TRACE(zeile);
    Rechne(zeile);
    EXPECT_TRUE(GedruckteNullstellen(f.Feld, 4).empty()) << Feldtext();
    // An empty root list could also come from an incomplete solution line, so the notice is
    // required once for each of the two quadratic factors.
    EXPECT_EQ(std::count(f.Feld.begin(), f.Feld.end(), "Keine reelle Lösung."_cp), 2) << Feldtext();
  }
  // A coefficient of the deflated or factored quadratic that cancels to noise is 0: z^2 and
  // x^2 keep their double root 0.
  Rechne("kubische Gleichung a=54 b=3600 c=0 d=0");
  std::vector<Real> r = GedruckteNullstellen(f.Feld, 3);
  std::sort(r.begin(), r.end());
  ASSERT_EQ(r.size(), 3u) << Feldtext();
  EXPECT_NEAR(r[0], -200.0L / 3, 1e-12L);
  // The double root must be exactly 0: a constant term left over from rounding would split it into
  // two small roots or make it vanish.
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(r[2], 0);
  // This is -300000000*x^2*(x-0.11)^2, so 0 and 0.11 each count twice.
  Rechne("Gleichung vierten Grades a=-300000000 b=66000000 c=-3630000 d=0 e=0");
  r = GedruckteNullstellen(f.Feld, 4);
  std::sort(r.begin(), r.end());
  ASSERT_EQ(r.size(), 4u) << Feldtext();
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[size_t(i)], i < 2 ? 0 : 0.11L, 1e-12L) << Feldtext();
  // For (3z-2)^3 the shift by 2/3 gives p = 4/3 - 4/3 = 0 and q = 0, the case where the reduced
  // equation is simply x^3 = 0.
  Rechne("kubische Gleichung a=27 b=-54 c=36 d=-8");
  EXPECT_TRUE(Zeile("reduzierte kubische Gleichung p=0 q=0")) << Feldtext();
  EXPECT_TRUE(Zeile("             z=2/3 Probe: 27*z^3-54*z^2+36*z-8=0")) << Feldtext();
  EXPECT_TRUE(Zeile("Eine Lösung: z=2/3"_cp)) << Feldtext();
  EXPECT_FALSE(Zeigt("Keine reelle Lösung")) << Feldtext();
}

// In worked steps a decimal stands only after the whole value: never after a part of a sum,
// of a complex number or of a product with cis.
TEST_F(GleichungenTest, DezimalzahlNurNachDemGanzenWert) {
  for (const char* zeile : {"reduzierte kubische Gleichung p=1 q=2", "reduzierte kubische Gleichung p=-7/3 q=20/27",
                            "quadratische Gleichung  a=7 b=-10 c=1", "kubische Gleichung a=1 b=0 c=-3 d=1"}) {
    SCOPED_TRACE(zeile);
    Rechne(zeile);
    for (const std::string& z : f.Feld) {
      // Only the lines for u^3, v^3, u, v and the "Rechnung:" line are examined.
      if (z.rfind("u^3=", 0) != 0 && z.rfind("v^3=", 0) != 0 && z.rfind("u=", 0) != 0 && z.rfind("v=", 0) != 0 &&
          z.rfind("Rechnung:", 0) != 0)
        continue;
      // Each "x1=..." of a line on its own: a decimal after a root form ("sqrt(2)=1,41") ends it.
      size_t anfang = 0;
      // The line is cut before each " x", so in "Rechnung:x1=... x2=..." the decimal of x1 ends
      // its own piece and does not count as standing in the middle.
      for (size_t teil = z.find(" x", 1); anfang != std::string::npos; teil = z.find(" x", anfang + 1)) {
        const std::string stueck = z.substr(anfang, teil == std::string::npos ? std::string::npos : teil - anfang);
        for (size_t w = stueck.find(")="); w != std::string::npos; w = stueck.find(")=", w + 1)) {
          // ende is the first character after the number. If it is npos, the decimal closes the
          // piece, as in "3/7*sqrt(2)=1,32037724102", which is allowed; a following "+" or "*" is
          // reported.
          const size_t ende = stueck.find_first_not_of("0123456789,-", w + 2);
          const std::string zahl = stueck.substr(w + 2, ende == std::string::npos ? std::string::npos : ende - w - 2);
          if (zahl.find(',') != std::string::npos && ende != std::string::npos)
            ADD_FAILURE() << "Dezimalzahl mitten im Wert: " << Cp1252ZuUtf8(z);
        }
        // After the last piece anfang becomes npos, which ends the loop.
        anfang = teil == std::string::npos ? teil : teil + 1;
      }
    }
  }
}
