// The discussion against exact rational arithmetic: random polynomials of degree 2 to 5 with
// rational roots on and off the grid, parabolas with their vertex anywhere (ties between grid
// points included), double zeros and values up to 10 000. Every zero, extremum and inflection
// point in the interval must be listed once with the correctly rounded digits, nothing else.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/termwert.h"
#include "plot/diskussion.h"
#include "support/motor.h"

namespace {

using Polynom = std::vector<mpq_class>;  // ascending powers

mpq_class Wert(const Polynom& p, const mpq_class& x) {
  mpq_class y = 0;
  for (size_t i = p.size(); i-- > 0;) y = y * x + p[i];
  return y;
}

Polynom Ableitung(const Polynom& p) {
  Polynom d;
  for (size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<long>(i));
  return d;
}

Polynom MalLinear(const Polynom& p, const mpq_class& r) {  // p * (x - r)
  Polynom q(p.size() + 1, 0);
  for (size_t i = 0; i < p.size(); ++i) {
    q[i + 1] += p[i];
    q[i] -= r * p[i];
  }
  return q;
}

int Zeichen(const mpq_class& v) { return sgn(v); }

// Real roots of p in [a, b] with odd multiplicity (the sign changes), each narrowed to
// 2^-80 by exact bisection. Roots closer than the sampling width count as a failure of the
// case, which the generator then discards.
struct Wurzeln {
  std::vector<mpq_class> x;
  bool getrennt = true;
};
Wurzeln Vorzeichenwechsel(const Polynom& p, const mpq_class& a, const mpq_class& b, const mpq_class& abstand) {
  Wurzeln w;
  const int n = 2000;
  const mpq_class h = (b - a) / n;
  mpq_class l = a;
  int zl = Zeichen(Wert(p, l));
  for (int i = 1; i <= n; ++i) {
    const mpq_class r = a + h * i;
    const int zr = Zeichen(Wert(p, r));
    if (zr == 0) {
      // Exact root on the sampling point: a sign change if the next sample differs in sign.
      const int weiter = Zeichen(Wert(p, r + h / 2));
      if (weiter != 0 && zl != 0 && weiter != zl) w.x.push_back(r);
      l = r + h / 2;
      zl = weiter;
      continue;
    }
    if (zl != 0 && zr != zl) {
      mpq_class u = l, o = r;
      for (int k = 0; k < 80; ++k) {
        const mpq_class m = (u + o) / 2;
        if (Zeichen(Wert(p, m)) == zl) u = m; else o = m;
      }
      w.x.push_back((u + o) / 2);
    }
    l = r;
    zl = zr;
  }
  for (size_t i = 1; i < w.x.size(); ++i)
    if (w.x[i] - w.x[i - 1] < abstand) w.getrennt = false;
  return w;
}

// The text FormatFloat would give for the exactly rounded value, and for its neighbour when
// the exact value lies within eps of the rounding boundary (either is right then).
std::vector<std::string> Erwartet(const std::string& muster, const mpq_class& x, int stellen) {
  mpz_class zehn;
  mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(stellen));
  const mpq_class skaliert = x * zehn;
  mpz_class unten;
  mpz_fdiv_q(unten.get_mpz_t(), skaliert.get_num_mpz_t(), skaliert.get_den_mpz_t());
  const mpq_class rest = skaliert - unten;  // in [0, 1)
  auto text = [&](const mpz_class& k) {
    const std::string s = k.get_str() + "e-" + std::to_string(stellen);
    return FormatFloat(muster, std::strtold(s.c_str(), nullptr));
  };
  std::vector<std::string> r;
  const mpq_class eps(1, 100000);  // of one unit of the last digit
  if (rest < mpq_class(1, 2) + eps) r.push_back(text(unten));
  if (rest > mpq_class(1, 2) - eps) r.push_back(text(unten + 1));
  return r;
}

bool Passt(const std::string& ist, const std::vector<std::string>& soll) {
  for (const std::string& s : soll)
    if (s == ist) return true;
  return false;
}

std::string Liste(const std::vector<std::string>& v) {
  std::string t;
  for (const std::string& s : v) t += "[" + s + "]";
  return t;
}

Real AlsReal(const mpq_class& q) {
  mpf_class f(q, 256);
  mp_exp_t e;
  const std::string ziffern = f.get_str(e, 10, 30);
  if (ziffern.empty()) return 0;
  const bool negativ = ziffern[0] == '-';
  const std::string d = negativ ? ziffern.substr(1) : ziffern;
  const std::string s = (negativ ? "-0." : "0.") + d + "e" + std::to_string(e);
  return std::strtold(s.c_str(), nullptr);
}

// Coefficients as exact fractions in a term the engine reads: "(n/d)*x^k".
std::string Termtext(const Polynom& p) {
  std::string t;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == 0) continue;
    if (!t.empty()) t += "+";
    t += "(" + p[i].get_num().get_str() + "/" + p[i].get_den().get_str() + ")";
    if (i > 0) t += "*x^" + std::to_string(i);
  }
  return t.empty() ? "0" : t;
}

struct Fall {
  Polynom p;
  std::string abstand;
  mpq_class schritt;
  std::vector<mpq_class> doppelt;  // double zeros (no sign change)
};

class DiskussionsOrakelTest : public MotorTest {};

TEST_F(DiskussionsOrakelTest, ZufallspolynomeGegenExakteArithmetik) {
  std::mt19937 zufall(20261231);
  const char* abstaende[] = {"1/10", "1/5", "1/4", "1/2"};
  const mpq_class schritte[] = {mpq_class(1, 10), mpq_class(1, 5), mpq_class(1, 4), mpq_class(1, 2)};
  const mpq_class a = -5, b = 5;
  std::vector<Fall> faelle;
  // Parabolas with the vertex at 1 + k/80: on the grid, between, and at the midpoint ties.
  for (int k = 0; k <= 80; ++k) {
    const mpq_class v = 1 + mpq_class(k, 80);
    Polynom p{v * v * 3 - 2, -6 * v, 3};  // 3(x - v)^2 - 2
    faelle.push_back({p, abstaende[k % 4], schritte[k % 4], {}});
  }
  // Products of rational linear factors, one of them squared now and then, scaled so that
  // |f| on the interval reaches up to 10 000.
  const int nenner[] = {1, 2, 3, 4, 5, 7, 8, 10};
  while (faelle.size() < 81 + 300) {
    const int grad = 2 + static_cast<int>(zufall() % 4);
    Fall f;
    f.p = {1};
    const bool mitDoppel = grad >= 3 && zufall() % 4 == 0;
    for (int i = 0; i < grad - (mitDoppel ? 1 : 0); ++i) {
      mpq_class r(static_cast<long>(zufall() % 81) - 40, nenner[zufall() % 8]);
      r = r / 8 + mpq_class(static_cast<long>(zufall() % 5) - 2, 3);
      r.canonicalize();
      f.p = MalLinear(f.p, r);
      if (mitDoppel && i == 0) {
        f.p = MalLinear(f.p, r);
        f.doppelt.push_back(r);
      }
    }
    const int j = static_cast<int>(zufall() % 4);
    f.abstand = abstaende[j];
    f.schritt = schritte[j];
    // Largest |f| on a coarse grid, then a scale that brings it to 1..10 000.
    mpq_class groesste = 0;
    for (int i = 0; i <= 100; ++i) groesste = std::max(groesste, mpq_class(abs(Wert(f.p, a + (b - a) * i / 100))));
    if (groesste == 0) continue;
    const mpq_class ziel(static_cast<long>(1 + zufall() % 10000));
    for (mpq_class& c : f.p) c *= ziel / groesste;
    faelle.push_back(f);
  }

  int geprueft = 0;
  for (const Fall& f : faelle) {
    const Polynom d1 = Ableitung(f.p), d2 = Ableitung(d1);
    // The step is the smallest distance the scan separates; points nearer to each other or
    // to the interval's ends than two steps are outside its promise.
    const mpq_class abstand = f.schritt * 2;
    const Wurzeln nullen = Vorzeichenwechsel(f.p, a, b, abstand), extrema = Vorzeichenwechsel(d1, a, b, abstand),
                  wende = Vorzeichenwechsel(d2, a, b, abstand);
    if (!nullen.getrennt || !extrema.getrennt || !wende.getrennt) continue;
    bool randnah = false;
    std::vector<mpq_class> alle;
    for (const auto* w : {&nullen, &extrema, &wende})
      for (const mpq_class& x : w->x) {
        alle.push_back(x);
        if (x - a < abstand || b - x < abstand) randnah = true;
      }
    for (size_t i = 0; i < alle.size() && !randnah; ++i)
      for (size_t k = i + 1; k < alle.size(); ++k)
        if (abs(alle[i] - alle[k]) < f.schritt && alle[i] != alle[k]) randnah = true;
    // Values beyond 10 000 at an extremum are poles to the discussion.
    for (const mpq_class& x : extrema.x)
      if (abs(Wert(f.p, x)) > 9999) randnah = true;
    if (randnah) continue;
    ++geprueft;

    const std::string term = Termtext(f.p);
    const DiskussionsErgebnis e = Diskutieren(term, "-5", "5", f.abstand);
    ASSERT_TRUE(e.fehler.empty()) << term;
    SCOPED_TRACE(term + "  Abstand " + f.abstand);
    std::vector<bool> benutzt(e.punkte.size(), false);
    auto finde = [&](const mpq_class& x, const std::string& arten) -> const DiskussionsPunkt* {
      const Real xr = AlsReal(x), tol = AlsReal(f.schritt) / 4;
      const DiskussionsPunkt* gefunden = nullptr;
      int anzahl = 0;
      for (size_t i = 0; i < e.punkte.size(); ++i) {
        const DiskussionsPunkt& p = e.punkte[i];
        if (arten.find(p.art) == std::string::npos || std::fabs(p.x - xr) > tol) continue;
        ++anzahl;
        benutzt[i] = true;
        gefunden = &p;
      }
      EXPECT_EQ(anzahl, 1) << arten << " bei " << static_cast<double>(xr);
      return gefunden;
    };
    // Zeros with a sign change: 14 decimals and the slope to twelve digits.
    for (const mpq_class& x : nullen.x) {
      const DiskussionsPunkt* p = finde(x, "N");
      if (!p) continue;
      const std::string t = p->text;
      const size_t auf = t.find('('), strich = t.find_first_of("=|", auf);
      EXPECT_TRUE(Passt(t.substr(auf + 1, strich - auf - 1), Erwartet("0.##############", x, 14)))
          << t << " erwartet " << Liste(Erwartet("0.##############", x, 14));
      const size_t semi = t.find(';'), zu = t.find(')', semi);
      const Real steigung = WertOderNull(t.substr(semi + 1, zu - semi - 1)), exakt = AlsReal(Wert(d1, x));
      EXPECT_NEAR(static_cast<double>(steigung), static_cast<double>(exakt),
                  1e-10 * std::max(1.0, std::fabs(static_cast<double>(exakt))))
          << t;
    }
    // Extrema: position to 6, value to 5 decimals, the type from the sign of f''.
    for (const mpq_class& x : extrema.x) {
      const bool hoch = Zeichen(Wert(d2, x)) < 0;
      const DiskussionsPunkt* p = finde(x, "HT");
      if (!p) continue;
      const std::string t = p->text;
      EXPECT_EQ(p->art, hoch ? 'H' : 'T') << t;
      const size_t strich = t.find('|');
      EXPECT_TRUE(Passt(t.substr(2, strich - 2), Erwartet("0.######", x, 6)))
          << t << " erwartet " << Liste(Erwartet("0.######", x, 6));
      EXPECT_TRUE(Passt(t.substr(strich + 1, t.size() - strich - 2), Erwartet("0.#####", Wert(f.p, x), 5)))
          << t << " erwartet " << Liste(Erwartet("0.#####", Wert(f.p, x), 5));
    }
    // Inflection points: position, value and slope to 4 decimals.
    for (const mpq_class& x : wende.x) {
      const DiskussionsPunkt* p = finde(x, "W");
      if (!p) continue;
      const std::string t = p->text;
      const size_t strich = t.find('|'), semi = t.find(';'), zu = t.find(')');
      EXPECT_TRUE(Passt(t.substr(2, strich - 2), Erwartet("0.####", x, 4))) << t;
      EXPECT_TRUE(Passt(t.substr(strich + 1, semi - strich - 1), Erwartet("0.####", Wert(f.p, x), 4))) << t;
      EXPECT_TRUE(Passt(t.substr(semi + 1, zu - semi - 1), Erwartet("0.####", Wert(d1, x), 4))) << t;
    }
    // Double zeros: once, as "N(x|0)", and nothing else at that place but the extremum.
    for (const mpq_class& x : f.doppelt) {
      if (x - a < abstand || b - x < abstand) continue;
      const DiskussionsPunkt* p = finde(x, "B");
      if (p) {
        EXPECT_TRUE(Passt(p->text, {"N(" + Erwartet("0.######", x, 6)[0] + "|0)"})) << p->text;
      }
    }
    for (size_t i = 0; i < e.punkte.size(); ++i)
      EXPECT_TRUE(benutzt[i]) << "erfunden: " << e.punkte[i].text;
  }
  // The filters must leave the bulk of the cases.
  EXPECT_GE(geprueft, 150);
}

}  // namespace
