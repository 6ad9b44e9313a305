/*
 * Runs the eigenvalue task end to end: integer matrices go in as text lines, the calculate click
 * writes its working into the same field f.Feld, and the results are read back out of that text.
 * Rechne fills the field and clicks; Bloecke then parses what was printed into one Block per
 * eigenvalue. The fixed cases compare these blocks with values worked out by hand, the random ones
 * with a characteristic polynomial computed separately in exact integers. Because f outlives a
 * run, the tests that loop over matrices replace it before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "aufgabentest.h"

namespace {

using Matrix = std::vector<std::vector<long long>>;

// A line that starts with this text opens a new block in Bloecke; the eigenvalue's term follows
// directly after it.
const std::string Kennung = "Berechnung des Eigenvektorraums für den Eigenwert = "_cp;

// frei counts the lines that report an arbitrary unknown, which in a correct block is the
// dimension of the eigenspace: 3 for twice the 3x3 unit matrix.
struct Block {
  Real lambda;
  int frei = 0;
  std::vector<std::vector<Real>> vektoren;
};

class EigenwerteTest : public AufgabenTest {
protected:
  // Replaces the whole field: {{1, 2}, {2, 1}} becomes the heading, "1 2 " and "2 1 ". The task
  // code is derived from that heading, so the lines must be in place before it is set and the
  // click follows.
  void Rechne(const Matrix& a) {
    f.Feld = {"Eigenwerte der Matrix"};
    for (const auto& zeile : a) {
      std::string t;
      for (long long x : zeile) t += std::to_string(x) + " ";
      f.Feld.push_back(t);
    }
    f.Aufgabencode = AufgabencodeBeimOeffnen(f.Feld, 0);
    Abgesichert([&] { RechnenKlick(f); });
  }

  // Components as the linear-system check prints them (fractions), or as float texts.
  static std::vector<Real> Vektor(std::string t, bool gleitkomma = false) {
    std::vector<Real> v;
    // Everything from the closing parenthesis on is dropped, then the rest is split at semicolons:
    // "1;-2;0) ..." gives 1, -2, 0. Once no semicolon is left, q is npos and substr takes the
    // remainder as the last component.
    t = t.substr(0, t.find(')'));
    for (size_t p = 0;;) {
      const size_t q = t.find(';', p);
      const std::string teil = t.substr(p, q - p);
      v.push_back(gleitkomma ? StrToFloat(teil) : Wert(teil));
      if (q == std::string::npos) return v;
      p = q + 1;
    }
  }

  // Every eigenvector block: its eigenvalue, its free unknowns and the vectors it printed
  // (the check with one free unknown set to 1, or the numerically computed vector).
  std::vector<Block> Bloecke() const {
    // One pass with state: a heading opens a block and later lines are credited to the most recent
    // one. Lines before the first heading are ignored, which also keeps b.back() valid.
    std::vector<Block> b;
    const std::string variation = "Probe(Variation mit x", numerisch = "Numerisch berechneter Eigenvektor: (";
    for (const std::string& z : f.Feld) {
      if (z.rfind(Kennung, 0) == 0) {
        // A root term is followed by "=" and its decimal: the term is the eigenvalue.
        std::string lambda = z.substr(Kennung.size());
        lambda = lambda.substr(0, lambda.find('='));
        b.push_back({Wert(lambda), 0, {}});
      } else if (!b.empty() && z.find(" beliebig") != std::string::npos) {
        ++b.back().frei;
      } else if (!b.empty() && z.find(variation) != std::string::npos) {
        // variation contains an opening parenthesis itself, so the search for the one before the
        // vector starts behind it.
        b.back().vektoren.push_back(Vektor(z.substr(z.find("(", z.find(variation) + variation.size()) + 1)));
      } else if (!b.empty() && z.rfind(numerisch, 0) == 0) {
        b.back().vektoren.push_back(Vektor(z.substr(numerisch.size()), true));
      }
    }
    return b;
  }
};

TEST_F(EigenwerteTest, BeispieleUndSonderfaelle) {
  struct Fall {
    Matrix a;
    const char* polynom;
    std::vector<Real> eigenwerte;  // in the order of the blocks
    std::vector<int> frei;
  } faelle[] = {
      {{{1, 2}, {2, 1}}, "Charakteristisches Polynom:(1 - x )*(1 - x) - 2*2=x^2-2*x-3 = 0 ", {3, -1}, {1, 1}},
      {{{0, 2, -1}, {2, -1, 1}, {2, -1, 3}}, "Charakteristisches Polynom: -z^3+2*z^2+4*z-8 = 0", {-2, 2}, {1, 1}},
      {{{0, -1}, {1, 0}}, "Charakteristisches Polynom:(0 - x )*(0 - x) - (-1)*1=x^2+0*x+1 = 0 ", {}, {}},
      {{{2, 0, 0}, {0, 2, 0}, {0, 0, 2}}, "Charakteristisches Polynom: -z^3+6*z^2-12*z+8 = 0", {2}, {3}},
      {{{3, 1}, {-1, 1}}, "Charakteristisches Polynom:(3 - x )*(1 - x) - 1*(-1)=x^2-4*x+4 = 0 ", {2}, {1}},
      {{{3, 1}, {1, 1}}, "Charakteristisches Polynom:(3 - x )*(1 - x) - 1*1=x^2-4*x+2 = 0 ",
       {2 + std::sqrt(2.0L), 2 - std::sqrt(2.0L)}, {1, 1}},
      // A double eigenvalue 1 split between the cubic's root and its quadratic: one block.
      {{{1, 1, 0}, {0, 1, 0}, {0, 0, 4}}, "Charakteristisches Polynom: -z^3+6*z^2-9*z+4 = 0", {4, 1}, {1, 1}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.polynom);
    f = Aufgabenfenster{};
    Rechne(fall.a);
    EXPECT_TRUE(Zeile(fall.polynom));
    EXPECT_TRUE(Zeile("Die Lösungen dieser Gleichung sind die Eigenwerte."_cp));
    const auto b = Bloecke();
    // This has to stop the test on a mismatch, because the loop below indexes both lists by block
    // number.
    ASSERT_EQ(b.size(), fall.eigenwerte.size());
    for (size_t i = 0; i < b.size(); ++i) {
      EXPECT_NEAR(b[i].lambda, fall.eigenwerte[i], 1e-12);
      EXPECT_EQ(b[i].frei, fall.frei[i]);
    }
    EXPECT_EQ(f.Aufgabencode, 415);
    // The notice must appear exactly when no real eigenvalue is expected, as for {{0, -1}, {1, 0}}
    // with x^2+1.
    EXPECT_EQ(Zeile("Keine reellen Eigenwerte."), fall.eigenwerte.empty()) << Feldtext();
  }
  // Eigenvalues that are roots are written as root terms.
  Rechne({{3, 1}, {1, 1}});
  // Only the leading digits are given (2-sqrt(2) is 0.5857...), so the fragment fits however many
  // more are printed.
  EXPECT_TRUE(Zeigt("Eigenvektorraums für den Eigenwert = (2+sqrt(2))=3,414")) << Feldtext();
  EXPECT_TRUE(Zeigt("Eigenvektorraums für den Eigenwert = (2-sqrt(2))=0,585")) << Feldtext();
}

TEST_F(EigenwerteTest, BeispielMenueUndFehlermeldungen) {
  Abgesichert([&] { MenuepunktKlick(f, "Eigenwerte1"); });
  EXPECT_EQ(f.Feld.size(), 4u);
  EXPECT_EQ(f.Zeile(2), "1 2");
  ASSERT_EQ(o.Protokoll.size(), 1u);
  f.Feld.clear();
  // Only Feld was emptied and the rest of f lives on; the same menu item now brings the 3x3
  // example instead of the 2x2 one.
  Abgesichert([&] { MenuepunktKlick(f, "Eigenwerte1"); });
  EXPECT_EQ(f.Feld.size(), 5u);
  EXPECT_EQ(f.Zeile(2), "0  2  -1");
  Abgesichert([&] { RechnenKlick(f); });
  EXPECT_TRUE(Zeile("Charakteristisches Polynom: -z^3+2*z^2+4*z-8 = 0"));

  o.Protokoll.clear();
  f = Aufgabenfenster{};
  Rechne({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
  ASSERT_EQ(o.Protokoll.size(), 1u);
  EXPECT_EQ(o.Protokoll[0],
            "Hinweis: Die Eigenwertberechnung für 4*4-Matrizen und höher ist nicht implementiert"_cp);
  // Heading plus four rows: the refusal adds no result lines.
  EXPECT_EQ(f.Feld.size(), 5u);
}

// Where rounding leaves A - lambda*I regular, the block still delivers an eigenvector.
TEST_F(EigenwerteTest, GrosserEintragLiefertNumerischenEigenvektor) {
  // The eigenvalues are about 1000000.000001 and -0.000001, twelve orders of magnitude apart.
  Rechne({{1000000, 1}, {1, 0}});
  const auto b = Bloecke();
  ASSERT_EQ(b.size(), 2u);
  for (const Block& k : b) {
    ASSERT_FALSE(k.vektoren.empty()) << k.lambda;
    const auto& v = k.vektoren[0];
    const Real r1 = (1000000 - k.lambda) * v[0] + v[1], r2 = v[0] - k.lambda * v[1];
    // The residual is measured against the matrix size and the vector's length, so the scale of
    // the printed vector does not matter.
    EXPECT_LE(std::hypot(r1, r2), 1e-9L * 1000000 * std::hypot(v[0], v[1])) << k.lambda;
  }
}

// Characteristic polynomial of an integer matrix, monic: z^n + c[n-1] z^(n-1) + ... + c[0].
std::vector<long long> CharPolynom(const Matrix& a) {
  // Takes 2x2 or 3x3 matrices only. {{1, 2}, {2, 1}} gives {-3, -2, 1}, which is z^2-2z-3 with the
  // lowest power first.
  if (a.size() == 2) return {a[0][0] * a[1][1] - a[0][1] * a[1][0], -(a[0][0] + a[1][1]), 1};
  const long long tr = a[0][0] + a[1][1] + a[2][2];
  // The coefficient of z is the sum of the three principal 2x2 minors.
  const long long s = a[0][0] * a[1][1] - a[0][1] * a[1][0] + a[0][0] * a[2][2] - a[0][2] * a[2][0] +
                      a[1][1] * a[2][2] - a[1][2] * a[2][1];
  const long long d = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  return {-d, s, -tr, 1};
}

// Number of distinct real roots, or -1 if a root is not real (exact discriminants).
int ReelleNullstellen(const std::vector<long long>& c) {
  // Relies on the leading coefficient 1 that CharPolynom delivers. For z^2-2z-3 the discriminant
  // is 4+12=16, hence two roots.
  if (c.size() == 3) {
    const long long disk = c[1] * c[1] - 4 * c[0];
    return disk < 0 ? -1 : disk == 0 ? 1 : 2;
  }
  const long long a = 1, b = c[2], cc = c[1], d = c[0];
  const long long disk = 18 * a * b * cc * d - 4 * b * b * b * d + b * b * cc * cc - 4 * a * cc * cc * cc - 27 * d * d;
  if (disk < 0) return -1;
  if (disk > 0) return 3;
  // Discriminant 0 means a repeated root: triple if b^2 = 3c, otherwise one double and one simple.
  // z^3-6z^2+9z-4 compares 36 with 27 and gives 2.
  return b * b == 3 * cc ? 1 : 2;
}


// A true root lies within h of z: p changes sign there, or p' does while p is almost 0.
bool NaheNullstelle(const std::vector<long long>& c, long double z, long double h) {
  auto p = [&](long double x) {
    long double w = 0;
    for (size_t i = c.size(); i-- > 0;) w = w * x + c[i];
    return w;
  };
  auto dp = [&](long double x) {
    long double w = 0;
    for (size_t i = c.size(); i-- > 1;) w = w * x + static_cast<long double>(i) * c[i];
    return w;
  };
  if (p(z - h) * p(z + h) <= 0) return true;
  // A double root only touches the axis, so p keeps its sign there; the derivative changes sign
  // instead.
  return dp(z - h) * dp(z + h) <= 0 && std::fabs(p(z)) <= 1e-9L;
}

TEST_F(EigenwerteTest, ZufallsmatrizenGegenCharakteristischesPolynom) {
  std::mt19937 zufall(25);
  std::uniform_int_distribution<int> eintrag(-9, 9);
  int geprueft = 0;
  while (geprueft < 100) {
    // The size depends on the matrices checked, not on those drawn: one skipped for complex roots
    // is replaced by another of the same size, which gives 50 of each.
    const size_t n = geprueft % 2 ? 3 : 2;
    Matrix a(n, std::vector<long long>(n));
    for (auto& zeile : a)
      for (long long& x : zeile) x = eintrag(zufall);
    // Every fourth one symmetric, so that multiple eigenvalues with full eigenspaces occur too.
    if (geprueft % 4 == 0)
      for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j) a[i][j] = a[j][i];
    const auto c = CharPolynom(a);
    const int wurzeln = ReelleNullstellen(c);
    if (wurzeln < 0) continue;
    ++geprueft;
    f = Aufgabenfenster{};
    o.Protokoll.clear();
    Rechne(a);
    std::string name;
    for (const auto& zeile : a)
      for (long long x : zeile) name += std::to_string(x) + " ";
    SCOPED_TRACE(name);
    const auto b = Bloecke();
    // wurzeln counts distinct roots, so a double eigenvalue has to appear as one block.
    EXPECT_EQ(static_cast<int>(b.size()), wurzeln);
    long double normA = 0;
    for (const auto& zeile : a)
      for (long long x : zeile) normA += static_cast<long double>(x) * x;
    // The lower limit of 1 keeps the bound below from collapsing to 0 for the zero matrix.
    normA = std::max(std::sqrt(normA), 1.0L);
    for (const Block& k : b) {
      EXPECT_TRUE(NaheNullstelle(c, k.lambda, 1e-9L)) << k.lambda;
      ASSERT_FALSE(k.vektoren.empty()) << k.lambda;
      for (const auto& v : k.vektoren) {
        ASSERT_EQ(v.size(), n);
        long double rest = 0, laenge = 0;
        for (size_t i = 0; i < n; ++i) {
          long double r = 0;
          for (size_t j = 0; j < n; ++j) r += (a[i][j] - (i == j ? k.lambda : 0)) * v[j];
          rest += r * r;
          laenge += v[i] * v[i];
        }
        // The zero vector would meet the residual bound trivially.
        EXPECT_GT(laenge, 0);
        EXPECT_LE(std::sqrt(rest), 1e-9L * normA * std::sqrt(laenge)) << k.lambda;
      }
    }
  }
}

}  // namespace
