// Random instances of the space-geometry tasks: every printed point must satisfy the
// conditions it claims, recomputed here from the input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

using V = std::array<long double, 3>;

long double Dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V Sub(const V& a, const V& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
long double Len(const V& a) { return std::sqrt(Dot(a, a)); }

// "-2'1/3", "7/22", "5" or a decimal with ',' as written by the mixed-number texts.
long double GemischtLesen(std::string t) {
  // The sign covers the whole mixed number: "-2'1/3" is -(2+1/3), not -2+1/3. It is therefore
  // taken off first and applied to the sum at the end.
  const bool minus = !t.empty() && t[0] == '-';
  if (minus) t.erase(0, 1);
  // Drops the blanks that group digits and turns the comma into a point for stold, so "0,333 3"
  // becomes 0.3333.
  std::string ohne;
  for (char c : t)
    if (c != ' ') ohne += c == ',' ? '.' : c;
  t = ohne;
  long double ganz = 0, bruch = 0;
  const size_t strich = t.find('/');
  if (strich == std::string::npos) {
    ganz = std::stold(t);
  } else {
    // Without an apostrophe, as in "7/22", the whole part stays 0.
    const size_t hoch = t.find('\'');
    if (hoch != std::string::npos) {
      ganz = std::stold(t.substr(0, hoch));
      t = t.substr(hoch + 1);
    }
    // Searched again because t may have lost its whole part, which makes strich out of date.
    const size_t s = t.find('/');
    bruch = std::stold(t.substr(0, s)) / std::stold(t.substr(s + 1));
  }
  return minus ? -(ganz + bruch) : ganz + bruch;
}

// stold throws on text that is no number. Here that becomes a recorded failure with the text in
// it, and the remaining random cases still run.
long double Gemischt(const std::string& t) {
  try {
    return GemischtLesen(t);
  } catch (const std::exception&) {
    ADD_FAILURE() << "keine Zahl: '" << t << "'";
    return 0;
  }
}

// The point "(x|y|z)" that follows marke in the field text.
V Punkt(const std::string& text, const std::string& marke) {
  // The bracket must follow marke directly, so the same letters elsewhere in the text do not
  // match. The first match counts.
  const size_t p = text.find(marke + "(");
  if (p == std::string::npos) {
    ADD_FAILURE() << "kein " << marke << " in\n" << text;
    return {0, 0, 0};
  }
  const size_t a = p + marke.size() + 1, e = text.find(')', a);
  const std::string innen = text.substr(a, e - a);
  const size_t s1 = innen.find('|'), s2 = innen.find('|', s1 + 1);
  return {Gemischt(innen.substr(0, s1)), Gemischt(innen.substr(s1 + 1, s2 - s1 - 1)), Gemischt(innen.substr(s2 + 1))};
}

class RaumOrakel : public AufgabenTest {
protected:
  // Hides the base class method of the same name and returns the whole field as one text, in which
  // Punkt can search.
  std::string Rechne(const std::vector<std::string>& feld) {
    AufgabenTest::Rechne(feld);
    return f.Text();
  }
  V Zufall() {
    const long double x = w(z), y = w(z), v = w(z);
    return {x, y, v};
  }
  // The components are whole numbers from -9 to 9, so the cast loses nothing and the task gets
  // exactly the values the checks use.
  static std::string T(const V& v) {
    return std::to_string(long(v[0])) + " " + std::to_string(long(v[1])) + " " + std::to_string(long(v[2]));
  }
  static bool Null(const V& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }
  // The cross product is zero exactly when u and v are parallel, which is how the tests check that
  // a point lies on a line.
  static V Kreuz(const V& u, const V& v) {
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  }

  // The fixed seed repeats the same instances in each run, so a failing case can be found again.
  std::mt19937 z{2026};
  std::uniform_int_distribution<int> w{-9, 9};
};

// Mostly multiplied by 1 plus the sizes involved: the bound grows with the rounding error, and the
// 1 keeps it above zero when the vectors vanish.
constexpr long double Tol = 1e-9L;

TEST_F(RaumOrakel, FusspunkteUndSchnittpunkteErfuellenIhreGleichungen) {
  for (int fall = 0; fall < 200; ++fall) {
    // All the numbers of a case are drawn before the skip below, so a skipped case does not shift
    // the ones after it.
    const V n = Zufall(), p = Zufall(), a = Zufall(), u = Zufall(), v = Zufall(), q = Zufall();
    const long double d = w(z);
    // A zero normal gives no plane and a zero direction gives no line.
    if (Null(n) || Null(u) || Null(v)) continue;
    // Point and plane: F lies in the plane, F - P is parallel to n.
    std::string t = Rechne({"Abstand Punkt Ebene", T(n) + " " + std::to_string(long(d)) + " (Ebene", T(p)});
    V fp = Punkt(t, "t=F");
    // Together with the parallel check below this fixes F uniquely, so no second formula for the
    // foot is needed.
    EXPECT_NEAR(Dot(n, fp), d, Tol * (1 + std::fabs(d))) << t;
    EXPECT_LT(Len(Kreuz(Sub(fp, p), n)), Tol * (1 + Len(n) * Len(Sub(fp, p)))) << t;
    // Point and line: F on the line, PF perpendicular to it, d = |PF|.
    t = Rechne({"Abstand Punkt Gerade", "Punkt P(" + T(p) + ") Aufpunkt(" + T(a) + ") Richtungsvektor(" + T(u) + ")"});
    fp = Punkt(t, "PUNKT F");
    EXPECT_LT(Len(Kreuz(Sub(fp, a), u)), Tol * (1 + Len(u) * Len(Sub(fp, a)))) << t;
    EXPECT_NEAR(Dot(Sub(fp, p), u), 0, Tol * (1 + Len(u) * Len(Sub(fp, p)))) << t;
    // Line and plane: S lies in both.
    t = Rechne({"Gerade p(" + T(p) + ") u(" + T(u) + ")", T(n) + " " + std::to_string(long(d)) + " Ebene"});
    // The inputs are whole numbers, so this scalar product is exact and can be compared with 0. If
    // it is 0 there is no single intersection, and the text must name one of the two special
    // positions.
    if (Dot(n, u) != 0) {
      const V s = Punkt(t, "Schnittpunkt S");
      EXPECT_NEAR(Dot(n, s), d, Tol * (1 + std::fabs(d) + Len(n) * Len(s))) << t;
      EXPECT_LT(Len(Kreuz(Sub(s, p), u)), Tol * (1 + Len(u) * Len(Sub(s, p)))) << t;
    } else {
      EXPECT_TRUE(t.find("g parallel zu E") != std::string::npos || t.find("g liegt in E") != std::string::npos) << t;
    }
    // Two lines: G on g, H on h, GH perpendicular to both.
    t = Rechne({"Gerade P(" + T(p) + ") u(" + T(u) + ")", "Gerade Q(" + T(q) + ") v(" + T(v) + ")"});
    // Parallel and crossing lines are not left out: parallel ones have many valid pairs G and H,
    // and for crossing ones H-G is zero, so the conditions hold there too.
    const V g = Punkt(t, " G"), h = Punkt(t, " H");
    EXPECT_LT(Len(Kreuz(Sub(g, p), u)), Tol * (1 + Len(u) * Len(Sub(g, p)))) << t;
    EXPECT_LT(Len(Kreuz(Sub(h, q), v)), Tol * (1 + Len(v) * Len(Sub(h, q)))) << t;
    EXPECT_NEAR(Dot(Sub(h, g), u), 0, Tol * (1 + Len(u) * Len(Sub(h, g)))) << t;
    EXPECT_NEAR(Dot(Sub(h, g), v), 0, Tol * (1 + Len(v) * Len(Sub(h, g)))) << t;
    // Line and sphere with the centre on the line: two points at distance r.
    const long double r = 1 + fall % 7;
    // With the centre P on the line, both intersections lie r away from P, whatever the direction
    // u.
    t = Rechne({"Gerade p(" + T(p) + ") u(" + T(u) + ")", "Kugel M(" + T(p) + ") r=" + std::to_string(long(r))});
    // S2 is found by the closing bracket of S1 in front of it.
    for (const char* m : {"STRECKE S1", ")S2"}) EXPECT_NEAR(Len(Sub(Punkt(t, m), p)), r, Tol * r) << t;
  }
}

TEST_F(RaumOrakel, EbeneUmkreisUndKugelPassenZuDenPunkten) {
  // Counts the regular cases, so that the test cannot pass by meeting little but degenerate ones.
  int dreiecke = 0, kugeln = 0;
  for (int fall = 0; fall < 200; ++fall) {
    const V a = Zufall(), b = Zufall(), c = Zufall(), d = Zufall();
    // Normal of the triangle's plane; it is zero when the corners lie on one line, and then no
    // circumcircle exists.
    const V n = Kreuz(Sub(b, a), Sub(c, a));
    std::string t = Rechne({"Dreieck A(" + T(a) + ") B(" + T(b) + ") C(" + T(c) + ")"});
    if (Null(n)) {
      EXPECT_NE(t.find("(Umkreis nicht berechnet)"), std::string::npos) << t;
    } else {
      ++dreiecke;
      const V u = Punkt(t, "Umkreis U");
      const long double ra = Len(Sub(u, a));
      EXPECT_NEAR(Len(Sub(u, b)), ra, Tol * (1 + ra)) << t;
      EXPECT_NEAR(Len(Sub(u, c)), ra, Tol * (1 + ra)) << t;
      // Equal distances alone hold on a whole line through the centre at right angles to the
      // triangle, so U must also lie in its plane.
      EXPECT_NEAR(Dot(n, Sub(u, a)), 0, Tol * (1 + Len(n) * ra)) << t;
      const V s = Punkt(t, "SCHWERPUNKT");
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], (a[i] + b[i] + c[i]) / 3, Tol) << t;
      // The printed coordinate equation holds at all three corners.
      const size_t e = t.find("auf Ebene: ");
      ASSERT_NE(e, std::string::npos);
      // 11 is the length of "auf Ebene: "; the equation runs from there to the end of the line.
      std::string zeile = t.substr(e + 11, t.find('\r', e) - e - 11);
      long double k[4];
      size_t von = 0;
      for (int i = 0; i < 3; ++i) {
        // Reads the coefficients from left to right: in "2*x1+1/3*x2-4*x3=5" the pieces are "2",
        // "+1/3" and "-4", and von jumps over the three characters of "*x1" each time.
        const size_t bis = zeile.find("*x" + std::to_string(i + 1), von);
        ASSERT_NE(bis, std::string::npos) << zeile;
        // This c hides corner C inside the loop; the check after the loop uses the corner again.
        const std::string c = zeile.substr(von, bis - von);
        k[i] = Gemischt(c[0] == '+' ? c.substr(1) : c);
        von = bis + 3;
      }
      k[3] = Gemischt(zeile.substr(zeile.find('=') + 1));
      for (const V& p : {a, b, c}) EXPECT_NEAR(k[0] * p[0] + k[1] * p[1] + k[2] * p[2], k[3], Tol) << t;
    }
    // Six times the signed volume of the tetrahedron ABCD. It is exact for whole numbers and 0
    // when the four points lie in one plane, where no single sphere is fixed.
    const long double vol = Dot(Kreuz(Sub(b, a), Sub(c, a)), Sub(d, a));
    t = Rechne({"Kugel durch A(" + T(a) + ") B(" + T(b) + ") C(" + T(c) + ") D(" + T(d) + ")"});
    if (vol == 0) {
      EXPECT_NE(t.find("Nicht oder nicht eindeutig l"), std::string::npos) << t;
    } else {
      ++kugeln;
      const V m = Punkt(t, "KUGEL M");
      // The radius is measured from M to A, so the check needs just the printed centre.
      const long double r = Len(Sub(m, a));
      for (const V& p : {b, c, d}) EXPECT_NEAR(Len(Sub(m, p)), r, Tol * (1 + r)) << t;
    }
  }
  EXPECT_GT(dreiecke, 150);
  EXPECT_GT(kugeln, 150);
}

}  // namespace
