// Random integer systems against exact rational arithmetic: every printed solution must
// solve the system exactly, "Keine Lösung" must come exactly for inconsistent systems and
// the free unknowns must number n - rank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"

namespace {

using Ganz = __int128;

Ganz Betrag(Ganz a) { return a < 0 ? -a : a; }
Ganz Ggt(Ganz a, Ganz b) {
  a = Betrag(a);
  b = Betrag(b);
  while (b != 0) {
    const Ganz r = a % b;
    a = b;
    b = r;
  }
  return a;
}

struct Bruch {
  Ganz z = 0, n = 1;
  Bruch(Ganz zaehler = 0, Ganz nenner = 1) : z(zaehler), n(nenner) {
    if (n < 0) {
      z = -z;
      n = -n;
    }
    const Ganz g = Ggt(z, n);
    if (g > 1) {
      z /= g;
      n /= g;
    }
  }
};
Bruch operator+(Bruch a, Bruch b) { return {a.z * b.n + b.z * a.n, a.n * b.n}; }
Bruch operator*(Bruch a, Bruch b) { return {a.z * b.z, a.n * b.n}; }
bool operator==(Bruch a, Bruch b) { return a.z == b.z && a.n == b.n; }

// Rank by fraction-free elimination (the entries stay small enough for 128 bits).
int Rang(std::vector<std::vector<Ganz>> a, int spalten) {
  int rang = 0;
  Ganz vorher = 1;
  for (int s = 0; s < spalten && rang < static_cast<int>(a.size()); ++s) {
    size_t p = static_cast<size_t>(rang);
    while (p < a.size() && a[p][static_cast<size_t>(s)] == 0) ++p;
    if (p == a.size()) continue;
    std::swap(a[p], a[static_cast<size_t>(rang)]);
    const auto& piv = a[static_cast<size_t>(rang)];
    for (size_t r = static_cast<size_t>(rang) + 1; r < a.size(); ++r) {
      for (size_t c = static_cast<size_t>(s) + 1; c < static_cast<size_t>(spalten); ++c)
        a[r][c] = (a[r][c] * piv[static_cast<size_t>(s)] - piv[c] * a[r][static_cast<size_t>(s)]) / vorher;
      a[r][static_cast<size_t>(s)] = 0;
    }
    vorher = piv[static_cast<size_t>(s)];
    ++rang;
  }
  return rang;
}

// An exact number of a solution line: an integer or a fraction, blanks of digit groups
// removed. A decimal fraction is not exact: the test fails on it.
bool ZahlLesen(std::string t, Bruch& b) {
  std::erase(t, ' ');
  const size_t strich = t.find('/');
  char* ende = nullptr;
  const long long z = std::strtoll(t.c_str(), &ende, 10);
  if (strich == std::string::npos) {
    if (*ende) return false;
    b = Bruch(z);
    return true;
  }
  if (ende != t.c_str() + strich) return false;
  const long long n = std::strtoll(t.c_str() + strich + 1, &ende, 10);
  if (*ende || n == 0) return false;
  b = Bruch(z, n);
  return true;
}

// "x3=5 -2*x4 +1/2*x7" (or its fraction part before the padded "="): value and terms.
struct Loesungszeile {
  Bruch wert;
  std::vector<std::pair<int, Bruch>> terme;  // x_j = wert + sum of coefficient * x_k
};

bool ZeileLesen(const std::string& zeile, Loesungszeile& l) {
  std::string t = zeile.substr(zeile.find('=') + 1);
  if (const size_t gleich = t.find('='); gleich != std::string::npos) t.resize(gleich);
  size_t p = t.find_first_of("+-", 1);
  while (p != std::string::npos && t[p - 1] != ' ') p = t.find_first_of("+-", p + 1);
  if (!ZahlLesen(t.substr(0, p == std::string::npos ? t.size() : p), l.wert)) return false;
  while (p != std::string::npos) {
    size_t naechster = t.find_first_of("+-", p + 1);
    while (naechster != std::string::npos && t[naechster - 1] != ' ') naechster = t.find_first_of("+-", naechster + 1);
    const std::string term = t.substr(p, naechster == std::string::npos ? std::string::npos : naechster - p);
    const size_t stern = term.find("*x");
    if (stern == std::string::npos) return false;
    Bruch k;
    if (!ZahlLesen(term.substr(1, stern - 1), k)) return false;
    if (term[0] == '-') k.z = -k.z;
    l.terme.emplace_back(std::atoi(term.c_str() + stern + 2), k);
    p = naechster;
  }
  return true;
}

struct System {
  int n = 0;
  std::vector<std::vector<Ganz>> a;  // rows: n coefficients and the right side
};

System Zufallssystem(std::mt19937& zufall) {
  auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  System s;
  s.n = wuerfel(2, 12);
  const int m = std::clamp(s.n + wuerfel(-2, 2), 2, 12);
  const int art = wuerfel(0, 2);  // 0 regular, 1 rank-deficient, 2 rank-deficient and mostly inconsistent
  const int rang = art == 0 ? std::min(m, s.n) : wuerfel(1, std::min(m, s.n) - 1);
  std::vector<Ganz> x(static_cast<size_t>(s.n));
  for (Ganz& v : x) v = wuerfel(-5, 5);
  // Square and overdetermined regular systems are dense (their answer is the integer x).
  // The others get
  // `rang` rows with few non-zero entries and small combinations of them, so that the
  // parametric answers stay fractions that a line can show exactly.
  std::vector<std::vector<Ganz>> basis;
  for (int r = 0; r < rang; ++r) {
    std::vector<Ganz> z(static_cast<size_t>(s.n));
    for (Ganz& v : z) v = art == 0 && m >= s.n ? wuerfel(-9, 9) : (wuerfel(0, 2) == 0 ? wuerfel(-3, 3) : 0);
    z[static_cast<size_t>(wuerfel(0, s.n - 1))] = wuerfel(1, 3);
    basis.push_back(z);
  }
  for (int r = 0; r < m; ++r) {
    std::vector<Ganz> z(static_cast<size_t>(s.n) + 1);
    if (r < rang) {
      for (int c = 0; c < s.n; ++c) z[static_cast<size_t>(c)] = basis[static_cast<size_t>(r)][static_cast<size_t>(c)];
    } else {
      for (const auto& b : basis) {
        const int k = wuerfel(-1, 1);
        for (int c = 0; c < s.n; ++c) z[static_cast<size_t>(c)] += k * b[static_cast<size_t>(c)];
      }
    }
    for (int c = 0; c < s.n; ++c) z[static_cast<size_t>(s.n)] += z[static_cast<size_t>(c)] * x[static_cast<size_t>(c)];
    if (art == 2 && wuerfel(0, 3) > 0) z[static_cast<size_t>(s.n)] += wuerfel(1, 3);
    s.a.push_back(z);
  }
  // Rows in random order, so that dependent rows are not always last.
  std::shuffle(s.a.begin(), s.a.end(), zufall);
  return s;
}

std::string Text(Ganz v) { return std::to_string(static_cast<long long>(v)); }

// Reads the solution lines x1..xn of the field and checks the family they print against the
// rows a (n coefficients and the right side each) exactly: the particular solution (free
// unknowns 0) and each free unknown set to 1. Returns the number of free unknowns, -1 after a
// failure.
int FamiliePruefen(const Aufgabenfenster& f, int n, const std::vector<std::vector<Ganz>>& a) {
  std::vector<Loesungszeile> zeilen(static_cast<size_t>(n) + 1);
  std::vector<bool> frei(static_cast<size_t>(n) + 1, false);
  int freie = 0;
  for (int u = 1; u <= n; ++u) {
    const std::string name = "x" + std::to_string(u);
    const std::string* zeile = nullptr;
    for (const std::string& z : f.Feld)
      if (z.rfind(name + "=", 0) == 0 || z == name + " beliebig") zeile = &z;
    if (zeile == nullptr) {
      ADD_FAILURE() << name << " fehlt\n" << f.Text();
      return -1;
    }
    if (*zeile == name + " beliebig") {
      frei[static_cast<size_t>(u)] = true;
      ++freie;
    } else if (!ZeileLesen(*zeile, zeilen[static_cast<size_t>(u)])) {
      ADD_FAILURE() << "nicht exakt lesbar: " << *zeile;
      return -1;
    }
  }
  for (int k = 0; k <= n; ++k) {
    if (k > 0 && !frei[static_cast<size_t>(k)]) continue;
    std::vector<Bruch> y(static_cast<size_t>(n) + 1);
    if (k > 0) y[static_cast<size_t>(k)] = Bruch(1);
    for (int u = 1; u <= n; ++u) {
      if (frei[static_cast<size_t>(u)]) continue;
      const Loesungszeile& l = zeilen[static_cast<size_t>(u)];
      y[static_cast<size_t>(u)] = l.wert;
      for (const auto& [j, koeffizient] : l.terme) {
        if (!frei[static_cast<size_t>(j)]) {
          ADD_FAILURE() << "x" << u << " haengt von x" << j << " ab\n" << f.Text();
          return -1;
        }
        if (j == k) y[static_cast<size_t>(u)] = y[static_cast<size_t>(u)] + koeffizient;
      }
    }
    for (size_t r = 0; r < a.size(); ++r) {
      Bruch summe;
      for (int c = 0; c < n; ++c) summe = summe + Bruch(a[r][static_cast<size_t>(c)]) * y[static_cast<size_t>(c) + 1];
      if (!(summe == Bruch(a[r][static_cast<size_t>(n)]))) {
        ADD_FAILURE() << "Zeile " << r + 1 << ", Variation " << k << "\n" << f.Text();
        return -1;
      }
    }
  }
  return freie;
}

TEST(LgsOrakel, ZufallssystemeStimmenMitExakterRechnungUeberein) {
  ProtokollOberflaeche o;
  OberflaecheSetzen(&o);
  TermZustandZuruecksetzen();
  DezimalzeichenSetzen(',');
  std::mt19937 zufall(20261215);
  int ohneLoesung = 0, mitFreien = 0;
  for (int lauf = 0; lauf < 200; ++lauf) {
    const System s = Zufallssystem(zufall);
    const int m = static_cast<int>(s.a.size());
    Aufgabenfenster f;
    f.GrossesLgsHinweisOffen = false;
    f.Feld = {"n=" + std::to_string(s.n) + " m=" + std::to_string(m)};
    for (const auto& z : s.a) {
      std::string t;
      for (int c = 0; c < s.n; ++c) t += Text(z[static_cast<size_t>(c)]) + " ";
      f.Feld.push_back(t + "| " + Text(z[static_cast<size_t>(s.n)]));
    }
    const std::string eingabe = f.Text();
    SCOPED_TRACE(eingabe);
    f.Aufgabencode = 21;
    RechnenKlick(f);
    std::vector<std::vector<Ganz>> links;
    for (const auto& z : s.a) links.emplace_back(z.begin(), z.end() - 1);
    const int rangA = Rang(links, s.n), rangAb = Rang(s.a, s.n + 1);

    const bool keine = f.Feld.back() == "Keine Lösung"_cp;
    ASSERT_EQ(keine, rangA != rangAb) << f.Text();
    if (keine) {
      ++ohneLoesung;
      continue;
    }
    const int freie = FamiliePruefen(f, s.n, s.a);
    ASSERT_EQ(freie, s.n - rangA) << f.Text();
    if (freie > 0) ++mitFreien;
    // The solver's own check agrees.
    for (const std::string& z : f.Feld) EXPECT_NE(z.rfind("!!!", 0), 0u) << f.Text();
  }
  // The seeded mix covers every kind of system.
  EXPECT_GT(ohneLoesung, 20);
  EXPECT_GT(mitFreien, 20);
  OberflaecheSetzen(nullptr);
}

// Underdetermined dense systems with coefficients up to 30 in both menu items: the printed
// family (the fraction parts, as exact as the input) solves every equation exactly for the
// free unknowns 0 and each one set to 1; no decimal noise stands in a solution line.
TEST(LgsOrakel, UnterbestimmteSystemeSindInBeidenVariantenExakt) {
  ProtokollOberflaeche o;
  OberflaecheSetzen(&o);
  TermZustandZuruecksetzen();
  DezimalzeichenSetzen(',');
  std::mt19937 zufall(34);
  auto wuerfel = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
  int geprueft = 0;
  for (int lauf = 0; lauf < 240; ++lauf) {
    const int n = wuerfel(3, 8), m = wuerfel(1, n - 1);
    const bool ganzzahlig = lauf % 2 == 1;
    std::vector<std::vector<Ganz>> a(static_cast<size_t>(m), std::vector<Ganz>(static_cast<size_t>(n) + 1));
    for (auto& z : a)
      for (Ganz& v : z) v = wuerfel(-30, 30);
    Aufgabenfenster f;
    f.GrossesLgsHinweisOffen = false;
    f.Feld = {"n=" + std::to_string(n) + " m=" + std::to_string(m)};
    for (const auto& z : a) {
      std::string t;
      for (int c = 0; c < n; ++c) t += Text(z[static_cast<size_t>(c)]) + " ";
      f.Feld.push_back(t + "| " + Text(z[static_cast<size_t>(n)]));
    }
    SCOPED_TRACE(f.Text() + (ganzzahlig ? "\n(ganzzahlig)" : ""));
    f.Aufgabencode = 21;
    if (ganzzahlig)
      MenuepunktKlick(f, "RechneLinGlSystemallgemeinmglichstganzzahlig1");
    else
      MenuepunktKlick(f, "RechneLSG1");
    std::vector<std::vector<Ganz>> links;
    for (const auto& z : a) links.emplace_back(z.begin(), z.end() - 1);
    if (Rang(links, n) != Rang(a, n + 1)) {
      EXPECT_EQ(f.Feld.back(), "Keine Lösung"_cp);
      continue;
    }
    EXPECT_EQ(FamiliePruefen(f, n, a), n - Rang(links, n));
    for (const std::string& z : f.Feld) EXPECT_NE(z.rfind("!!!", 0), 0u) << f.Text();
    ++geprueft;
  }
  EXPECT_GE(geprueft, 200);
  OberflaecheSetzen(nullptr);
}

}  // namespace
