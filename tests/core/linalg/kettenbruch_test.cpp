/*
 * Checks the text that two computations write into the field: the continued fraction of a value
 * typed as "q = ..." (code 62) and the Pell equation a^2 - d*b^2 = 1 for "d=..." (code 64). Each
 * test runs an input through Rechne and then reads the result back out of the lines of f.Feld,
 * with Naeherungen for the convergents and Liste for the terms. Messages land in o.Protokoll,
 * which is cleared before a run whose messages are checked. Expected values come from fixed
 * tables, exact integers or a recurrence computed in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "precision/bint.h"
#include "aufgabentest.h"

namespace {

class KettenbruchTest : public AufgabenTest {
protected:
  // "Rechnen" with the code the menu item of the task has left.
  void Rechne(const std::string& text, int code = 62) { RechneText(text, code); }
  // "p/q" of every convergent line, blanks of the digit groups removed.
  std::vector<std::string> Naeherungen(const std::string& marke) const {
    std::vector<std::string> r;
    for (const std::string& z : f.Feld)
      if (const size_t p = z.find(marke); p != std::string::npos) {
        std::string t = z.substr(p + marke.size());
        // Two blanks end the fraction, while single blanks only separate digit groups: "103 993/33
        // 102  ..." becomes "103993/33102". Without a double blank the whole rest of the line is
        // kept.
        t = t.substr(0, t.find("  "));
        std::string ohne;
        for (char c : t)
          if (c != ' ') ohne += c;
        r.push_back(ohne);
      }
    return r;
  }
  std::string Liste() const {
    for (const std::string& z : f.Feld)
      if (z.rfind("q=[", 0) == 0) return z;
    // An empty result means that the field has no list line.
    return "";
  }
};

const std::string Naeherung = " Näherung="_cp;
// Naeherung is no substitute here: it also matches these lines but would leave "a/b=" in front of
// the fraction.
const std::string NaeherungAB = " Näherung=a/b="_cp;

// Terms and convergents checked with exact fractions (pi and lb(3/2) to 60 digits).
TEST_F(KettenbruchTest, TermeUndNaeherungsbrueche) {
  struct Fall {
    const char* term;
    std::vector<std::string> naeherungen;  // leading convergents
    const char* listeAnfang;
    bool endlich;
  };
  // Each convergent is term * previous + the one before, above and below the line. For lb(3/2) the
  // terms 0,1,1,2,2,3 give 24/41 from 7/12 and 3/5: (3*7+3)/(3*12+5).
  const Fall faelle[] = {
      {"22/7", {"3/1", "22/7"}, "q=[3,7]", true},
      {"Pi", {"3/1", "22/7", "333/106", "355/113", "103993/33102"}, "q=[3,7,15,1,292,", false},
      {"sqrt(2)", {"1/1", "3/2", "7/5", "17/12", "41/29"}, "q=[1,2,2,2,2,", false},
      {"lb(3/2)", {"0/1", "1/1", "1/2", "3/5", "7/12", "24/41"}, "q=[0,1,1,2,2,3,1,5,2,23,", false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.term);
    o.Protokoll.clear();
    Rechne(std::string("q = ") + c.term);
    ASSERT_EQ(f.Zeile(1), std::string("Kettenbruch für q = "_cp) + c.term);
    const std::vector<std::string> n = Naeherungen(Naeherung);
    ASSERT_GE(n.size(), c.naeherungen.size());
    for (size_t i = 0; i < c.naeherungen.size(); ++i) EXPECT_EQ(n[i], c.naeherungen[i]) << i;
    EXPECT_EQ(Liste().rfind(c.listeAnfang, 0), 0u) << Liste();
    // A finite expansion must close with "]" and have no "..."; the irrational values must fail at
    // least one of the two.
    EXPECT_EQ(Liste().back() == ']' && Liste().find("...") == std::string::npos, c.endlich) << Liste();
    EXPECT_TRUE(Meldungen().empty());
  }
  Rechne("q = 22/7");
  EXPECT_NE(f.Text().find("Fehler f=0 "), std::string::npos);
  // 22*1-7*3=1 proves that 22 and 7 have no common factor, so their integer combinations reach
  // every integer.
  EXPECT_NE(f.Text().find("22*Z+7*Z=Z.\r\nBeweis:22*1-7*3=1 (Falls gekürzt:multipliziere mit ggT)"_cp),
            std::string::npos)
      << f.Text();
  Rechne("q = Pi");
  EXPECT_NE(f.Text().find("Genauer: q = [3; 7, 15, 1, 292, 1, 1, 1, 2, 1, 3, 1, 14, 2, 1, 1, 2, 2, 2, 2, 1, 84,"),
            std::string::npos);
  Rechne("q = 22/7");
  EXPECT_EQ(f.Text().find("Genauer"), std::string::npos);
}

TEST_F(KettenbruchTest, UngueltigeWerteLassenFeldStehen) {
  for (const char* term : {"0", "-1", "abc"}) {
    SCOPED_TRACE(term);
    o.Protokoll.clear();
    const std::string text = std::string("q = ") + term;
    Rechne(text);
    EXPECT_EQ(f.Text(), text);
    const std::vector<std::string> m = Meldungen();
    // back() needs at least one message, so an empty list has to end the test here.
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.back().rfind("Wert für q ungültig q= "_cp, 0), 0u) << m.back();
  }
  o.Protokoll.clear();
  Rechne("x = 3");
  EXPECT_EQ(f.Text(), "x = 3");
}

TEST_F(KettenbruchTest, GrosseUndWinzigeWerteEndenSofort) {
  // The check after the loop reads the field left by the last term, so 10^(-15) must stay last.
  for (const char* term : {"10^17+0,5", "10^(-15)"}) {
    SCOPED_TRACE(term);
    const double start = ThreadSekunden();
    Rechne(std::string("q = ") + term);
    EXPECT_LT(ThreadSekunden() - start, 0.01);
    EXPECT_FALSE(Liste().empty()) << f.Text();
  }
  // 1e-15 lies within 1e-12 of the integer 0, where the expansion stops.
  EXPECT_EQ(Liste(), "q=[0]");
}

// Digits in groups of three from the right, as the convergent lines write integers.
std::string Gruppen(const std::string& ziffern) {
  std::string r;
  for (size_t i = 0; i < ziffern.size(); ++i) {
    // A blank goes in wherever the number of digits still to come is a multiple of three:
    // 1766319049 gets blanks before indices 1, 4 and 7. The test i > 0 avoids a leading blank when
    // the length itself is such a multiple.
    if (i > 0 && (ziffern.size() - i) % 3 == 0) r += ' ';
    r += ziffern[i];
  }
  return r;
}

bint Ganz(const std::string& ziffern) { return ZiffernZuBint(ziffern); }

// Fundamental solutions from the periodic expansion, checked by a^2 - d*b^2 = 1 exactly.
TEST_F(KettenbruchTest, PellBisZurGrundloesung) {
  struct Fall {
    const char* d;
    const char* a;
    const char* b;
  };
  // For d = k^2+1 the solution is (2k^2+1, 2k); the last row has k = 10^6.
  const Fall faelle[] = {
      {"7", "8", "3"},
      {"2", "3", "2"},
      {"61", "1766319049", "226153980"},
      {"991", "379516400906811930638014896080", "12055735790331359447442538767"},
      {"10^12+1", "2000000000001", "2000000"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.d);
    Rechne(std::string("  d=") + c.d, 64);
    std::string erste;
    for (size_t i = 0; i < f.Feld.size(); ++i)
      if (f.Feld[i].size() > 2 && f.Feld[i].compare(f.Feld[i].size() - 2, 2, "=1") == 0 &&
          f.Feld[i].find(NaeherungAB) != std::string::npos) {
        ASSERT_LT(i + 1, f.Feld.size());
        EXPECT_EQ(f.Feld[i + 1], "");
        // The lines may go on after the first solution until the accuracy is reached, so only the
        // first one is the fundamental solution.
        if (erste.empty()) erste = f.Feld[i];
      }
    ASSERT_FALSE(erste.empty()) << f.Text();
    // The closing blank keeps "8/3" from matching a longer denominator such as "8/31".
    EXPECT_NE(erste.find(NaeherungAB + Gruppen(c.a) + "/" + Gruppen(c.b) + " "), std::string::npos) << erste;
    const Real d = Wert(c.d);
    // a has 30 digits for d = 991, so its square would not fit even into 128 bits.
    const bint rest = BintSubtrahieren(GanzMultiplizieren(Ganz(c.a), Ganz(c.a)),
                                       GanzMultiplizieren(GanzzahlZuBint(static_cast<long long>(d)),
                                                          GanzMultiplizieren(Ganz(c.b), Ganz(c.b))));
    EXPECT_TRUE(Gleich(rest, GanzzahlZuBint(1)));
  }
  Rechne("  d=7", 64);
  EXPECT_NE(f.Text().find("64-7*9=1\r\n\r\n"), std::string::npos);
  Rechne("  d=4", 64);
  EXPECT_EQ(Liste(), "q=[2]");
  EXPECT_EQ(Naeherungen(NaeherungAB).size(), 1u);
  for (const char* d : {"0", "-3"}) {
    o.Protokoll.clear();
    Rechne(std::string("  d=") + d, 64);
    ASSERT_FALSE(Meldungen().empty());
    EXPECT_EQ(Meldungen().back().rfind("Wert für d ungültig d= "_cp, 0), 0u);
  }
}

// The expansion stops at the first convergent that both solves a^2 - d*b^2 = 1 (this one or
// an earlier one) and lies within 1e-12 of sqrt(d): counted here with an own recurrence.
TEST_F(KettenbruchTest, PellHaeltNachGrundloesungUndGenauigkeit) {
  // No perfect squares here: for d = 4 the recurrence below reaches n = 0 and would divide by it.
  for (const long long d : {2LL, 3LL, 7LL, 13LL, 19LL, 61LL, 94LL}) {
    SCOPED_TRACE(d);
    __int128 p2 = 0, p1 = 1, q2 = 1, q1 = 0;
    long long m = 0, n = 1, a0 = 0;
    while ((a0 + 1) * (a0 + 1) <= d) ++a0;
    long long a = a0;
    // Lines are counted from 1, so 0 can stand for "not reached yet".
    size_t geloestBei = 0, genauBei = 0, zeilen = 0;
    while (geloestBei == 0 || genauBei == 0) {
      const __int128 p = a * p1 + p2, q = a * q1 + q2;
      p2 = p1, p1 = p, q2 = q1, q1 = q;
      ++zeilen;
      if (geloestBei == 0 && p * p - d * q * q == 1) geloestBei = zeilen;
      const long double w = std::sqrt(static_cast<long double>(d));
      if (genauBei == 0 && std::fabs(w - static_cast<long double>(p) / static_cast<long double>(q)) < 1e-12L)
        genauBei = zeilen;
      // The order matters: m needs the old n and a, n needs the new m, and a needs both new
      // values. For d = 7 the terms are 2,1,1,1,4 and the fourth convergent, 8/3, solves the
      // equation.
      m = n * a - m;
      n = (d - m * m) / n;
      a = (a0 + m) / n;
    }
    Rechne("  d=" + std::to_string(d), 64);
    const std::vector<std::string> gedruckt = Naeherungen(NaeherungAB);
    EXPECT_EQ(gedruckt.size(), std::max(geloestBei, genauBei)) << f.Text();
    // The list of terms has one term per line.
    const std::string liste = Liste();
    // As many commas as lines, not one fewer, because the list stays open after the last counted
    // term.
    EXPECT_EQ(static_cast<size_t>(std::count(liste.begin(), liste.end(), ',')), gedruckt.size()) << liste;
  }
}

// d as large as 64-bit integers hold is computed exactly; beyond it a clear refusal.
TEST_F(KettenbruchTest, PellGrenzen) {
  // 2^62 + 1 = n^2 + 1 has the fundamental solution (2n^2 + 1, 2n) right after a0.
  Rechne("  d=4611686018427387905", 64);
  const std::vector<std::string> n = Naeherungen(NaeherungAB);
  ASSERT_GE(n.size(), 2u) << f.Text();
  // With n = 2^31 this is (2^63+1)/2^32, so the numerator already exceeds a signed 64-bit integer,
  // and the square of the denominator in the next check is 2^64.
  EXPECT_EQ(n[1], "9223372036854775809/4294967296");
  EXPECT_NE(f.Text().find("*18 446 744 073 709 551 616=1\r\n"), std::string::npos) << f.Text();
  // 2^63 - 1 ends, and no line shows the overflowed 64-bit minimum.
  Rechne("  d=9223372036854775807", 64);
  EXPECT_GT(Naeherungen(NaeherungAB).size(), 10u);
  EXPECT_EQ(f.Text().find("9 223 372 036 854 775 808"), std::string::npos);
  EXPECT_NE(f.Text().find("Keine Lösung von a^2-d*b^2=1"_cp), std::string::npos);
  // 9223372036854775808 is 2^63, just one above the largest d accepted before.
  for (const char* d : {"10^30", "9223372036854775808"}) {
    SCOPED_TRACE(d);
    o.Protokoll.clear();
    f.Feld = {std::string("  d=") + d};
    Rechne(f.Text(), 64);
    EXPECT_EQ(f.Feld, std::vector<std::string>{std::string("  d=") + d});
    ASSERT_FALSE(Meldungen().empty());
    EXPECT_EQ(Meldungen().back().rfind("Wert für d zu groß"_cp, 0), 0u) << Meldungen().back();
  }
}

TEST_F(KettenbruchTest, EingabeGehtAnDenRechner) {
  std::string eingabe, zusatz;
  // The hook writes to locals of this test, so it must not be called after the test body ends.
  f.RechnerUebergeben = [&](const std::string& e, const std::string& z) {
    eingabe = e;
    zusatz = z;
  };
  Abgesichert([&] { MenuepunktKlick(f, "EingabeKettenbruch1"); });
  EXPECT_NEAR(static_cast<double>(Wert(eingabe)), 1.4142135623730950488, 1e-15);
  // The terms of sqrt(2) = 1.414... are 1 followed by 2 without end, here separated by blanks
  // instead of commas.
  EXPECT_EQ(zusatz.rfind(" = Kettenbruch [ 1 2 2 ", 0), 0u) << zusatz;
}

}  // namespace
