#include "engine/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/gleitkommaformat.h"
#include "engine/termzustand.h"

namespace {

// Expectations are written with the decimal comma; for "." both characters swap.
std::string mitTrenner(std::string s, char trenner) {
  if (trenner == '.')
    for (char& c : s) c = c == ',' ? '.' : (c == '.' ? ',' : c);
  return s;
}

void mitBeidenTrennern(const std::function<void(char)>& pruefen) {
  for (char t : {',', '.'}) {
    SCOPED_TRACE(std::string("Dezimalzeichen ") + t);
    DezimalzeichenSetzen(t);
    pruefen(t);
  }
  DezimalzeichenSetzen(',');
}

struct ZahlFall {
  Real x;
  const char* text;
};

TEST(ZahlText, GruppiertUndMitErsterLueckeGeschlossen) {
  const ZahlFall faelle[] = {
      {1234567, "1234 567"},
      {12345, "12 345"},
      {-1234567, "-1 234 567"},
      {-1234, "-1 234"},
      {1234, "1234"},
      {123, "123"},
      {0, "0"},
      {-0.0L, "0"},
      {-1e-30L, "0"},  // an integer within 1e-18 whose sign would make "-0"
      {0.5L, "0,5"},
      {1.0L / 3, "0,333 333 333 333 333 333"},
      {2.0L / 3, "0,666 666 666 666 666 667"},
      {-0.125L, "-0,125"},
      {0.1L, "0,1"},
      {1234567.25L, "1234 567,25"},
      {1000000.5L, "1000 000,5"},
      {5 + 1e-17L, "5,000 000 000 000 000 01"},
      {5 + 1e-19L, "5"},
      // A fraction that rounds up at 14 digits gives the next integer, written without groups.
      {12345 - 1e-15L, "12345"},
      {1000 - 1e-16L, "1000"},
      {0.1 /* double */, "0,100 000 000 000 000 006"},
      {9223372036854775807.0L, "9223 372 036 854 775 807"},
  };
  mitBeidenTrennern([&](char t) {
    for (const ZahlFall& f : faelle) EXPECT_EQ(ZahlText(f.x), mitTrenner(f.text, t)) << static_cast<double>(f.x);
  });
}

TEST(ZahlText, JenseitsDes64BitBereichsAllgemeinesFormat) {
  const Real grenze = std::ldexp(1.0L, 63);
  DezimalzeichenSetzen(',');
  for (Real x : {grenze, -grenze, 1e25L, -3e300L}) {
    EXPECT_EQ(ZahlText(x), PlattformText(x));
    EXPECT_NE(ZahlText(x).find('E'), std::string::npos) << ZahlText(x);
  }
  EXPECT_EQ(ZahlText(static_cast<Real>(INFINITY)), PlattformText(static_cast<Real>(INFINITY)));
  EXPECT_EQ(ZahlText(1e25L), "1E25");
  EXPECT_EQ(ZahlText(-grenze), "-9,22337203685477581E18");
}

struct StellenFall {
  int stellen;
  Real x;
  const char* gruppiert;
  const char* ohneGruppen;
};

TEST(ZahlText, StellenUndOhneGruppen) {
  const StellenFall faelle[] = {
      {18, 1234567.25L, "1234 567,25", "1234567,25"},
      {18, 1.0L / 3, "0,333 333 333 333 333 333", "0,333333333333333333"},
      {4, 1.0L / 3, "0,333 3", "0,3333"},
      {2, 1234.5678L, "1234,57", "1234,57"},
      {3, -7654321, "-7 654 321", "-7654321"},
      // With 4 places the round-up test looks at 3 digits only (pattern "## #"),
      // the ungrouped variant at all 4.
      {4, 2.9996L, "3", "2,9996"},
      {4, 2.99996L, "3", "3"},
      {0, 2.5L, "3", "3"},
      {0, -2.4L, "-2", "-2"},
      // Nothing left after rounding: no separator; only the grouped form drops "-0".
      {4, 0.00001L, "0", "0"},
      {4, -0.00001L, "0", "-0"},
      {18, -1e-30L, "0", "-0"},
      // More than 20 places still ends at 18 significant digits of the fraction.
      {30, 0.001L / 3, "0,000 333 333 333 333 333 33", "0,00033333333333333333"},
  };
  mitBeidenTrennern([&](char t) {
    for (const StellenFall& f : faelle) {
      EXPECT_EQ(ZahlTextStellen(f.stellen, f.x), mitTrenner(f.gruppiert, t)) << f.stellen << " " << (double)f.x;
      EXPECT_EQ(ZahlTextOhneGruppen(f.stellen, f.x), mitTrenner(f.ohneGruppen, t)) << f.stellen << " " << (double)f.x;
    }
  });
}

TEST(ZahlText, KurzUnterdruecktRundungsrauschen) {
  const ZahlFall faelle[] = {
      {0.1 /* double */, "0,1"},
      {0.3 /* double */, "0,3"},
      {0.1 + 0.2 /* double */, "0,3"},
      {2.55L, "2,55"},
      {-0.5L, "-0,5"},
      {-3, "-3"},
      {1234567, "1234 567"},
      {1000000000.5L, "1000 000 000,5"},
      {-0.0L, "0"},
      // Tiny values neither keep a minus sign nor their noise digits.
      {-1e-13L, "0"},
      {1.0L / 3, "0,333 333 333 333 333 333"},
      {1.0L / 7, "0,142 857 142 857 142 857"},
      // The fraction rounds up to a whole unit: it carries into the integer part.
      {3 - std::ldexp(1.0L, -62), "3"},
      {-(2 - std::ldexp(1.0L, -62)), "-2"},
  };
  mitBeidenTrennern([&](char t) {
    for (const ZahlFall& f : faelle) EXPECT_EQ(ZahlTextKurz(f.x), mitTrenner(f.text, t)) << (double)f.x;
  });
  // Unlike ZahlText, the short form keeps a minus sign on a value rounded to zero.
  DezimalzeichenSetzen(',');
  EXPECT_EQ(ZahlTextKurz(-1e-10L), "-0");
}

TEST(ZahlText, GlattZahlTextRundetFastGanzeTausendstel) {
  const ZahlFall faelle[] = {
      {0.1 + 0.2 /* double */, "0,3"},
      {-(0.1 + 0.2) /* double */, "-0,3"},
      {2.5L, "2,5"},
      {1.0L / 3, "0,333333333333333333"},
      {-1.23456L, "-1,23456"},
      {-0.0001L, "-0,0001"},
      {1234567, "1234567"},
      {0, "0"},
  };
  mitBeidenTrennern([&](char t) {
    for (const ZahlFall& f : faelle) EXPECT_EQ(GlattZahlText(f.x), mitTrenner(f.text, t)) << (double)f.x;
  });
}

TEST(ZahlText, GruppenLueckenVorzeichen) {
  const std::pair<const char*, const char*> gruppen[] = {
      {"1234567", "1 234 567"}, {"123", "123"}, {"1234", "1 234"}, {"12", "12"}, {"", ""}};
  for (auto [ein, aus] : gruppen) EXPECT_EQ(Dreiergruppen(ein), aus);
  const std::pair<const char*, const char*> luecken[] = {
      {"1 234", "1234"}, {"-1 234", "-1 234"}, {"1   2 3", "12 3"}, {" ", " "}, {"", ""}};
  for (auto [ein, aus] : luecken) EXPECT_EQ(ErsteLueckeSchliessen(ein), aus);
  EXPECT_EQ(VorzeichenZeichen(0), "+");
  EXPECT_EQ(VorzeichenZeichen(2), "+");
  EXPECT_EQ(VorzeichenZeichen(-1e-30L), "-");
  EXPECT_EQ(VorzeichenText(0), "");
  EXPECT_EQ(VorzeichenText(-0.5L), "-");
}

struct LeseFall {
  const char* text;  // written with the decimal comma; swapped for "."
  Real wert;
};

TEST(TextZahl, LiestZahlAusUmgebendemText) {
  const LeseFall faelle[] = {
      {"Ergebnis: - 12,5 Meter", -12.5L},
      {"12,5", 12.5L},
      {"x = +  3", 3},
      {"3  4", 3},      // a double blank ends the number
      {"3 4", 34},      // single blanks are removed
      {"12 345,75", 12345.75L},
      {"1234 567,25", 1234567.25L},
      {"5-3", 5},       // a sign after the first character ends the number
      {"1,5E3", 1500},
      {"2,5E+2", 250},
      {"2E-3", 0.002L},  // a sign right after "E" belongs to the exponent
      {"10E2", 1000},
      {"12E", 12},
      {"-", 0},
      {"--5", 0},
      {"keine Zahl", 0},
      {"", 0},
      {"-,5", -0.5L},
  };
  mitBeidenTrennern([&](char t) {
    for (const LeseFall& f : faelle) EXPECT_EQ(TextZahl(mitTrenner(f.text, t)), f.wert) << f.text;
  });
}

TEST(TextZahl, FremdesTrennzeichenUndZweitesTrennzeichen) {
  DezimalzeichenSetzen('.');
  EXPECT_EQ(TextZahl("12,5"), 12.5L);
  EXPECT_EQ(TextZahl("1,234.5"), 1.234L);  // the comma becomes the separator, the point is a second one
  DezimalzeichenSetzen(',');
  EXPECT_EQ(TextZahl("12.5"), 12.5L);
  EXPECT_EQ(TextZahl("1.234,5"), 1.234L);
  EXPECT_EQ(TextZahl("3,5,7"), 3.5L);
}

TEST(TextZahl, FehlerhafteZahlWirftGanzzahlWirdNull) {
  mitBeidenTrennern([&](char t) {
    for (const char* text : {"-E5", "Wert: +,", "1E99999"}) {
      EXPECT_THROW(TextZahl(mitTrenner(text, t)), KonvertierFehler) << text;
      EXPECT_EQ(TextGanzzahl(mitTrenner(text, t)), 0) << text;
    }
    const std::pair<const char*, long long> ganz[] = {
        {"2,5", 3}, {"-2,5", -3}, {"7,49", 7}, {"abc", 0}, {"1E20", 0}, {"Anzahl: 12", 12}};
    for (auto [text, wert] : ganz) EXPECT_EQ(TextGanzzahl(mitTrenner(text, t)), wert) << text;
  });
}

TEST(ZahlNr, ElementeDurchStrichOderLeerzeichen) {
  struct Fall {
    const char* text;
    int n;
    Real wert;
  };
  const Fall faelle[] = {
      {"1 2,5 3/4", 1, 1},
      {"1 2,5 3/4", 2, 2.5L},
      {"1 2,5 3/4", 3, 0.75L},
      {"1 2", 3, 0},
      {"1|2|3", 2, 2},
      {"1 2 | 7", 3, 7},  // "|" before the right side may stand or not
      {"x=5", 1, 5},
      // Elements are terms; letters are skipped only before an element starts.
      {"(1+2)*3 2*sqrt(4)", 1, 9},
      {"(1+2)*3 2*sqrt(4)", 2, 4},
      {"a=-sqrt(4)", 1, -2},
      {"a=1 b=-2", 2, -2},
      {"", 1, 0},
      {"nur Text", 1, 0},
  };
  mitBeidenTrennern([&](char t) {
    for (const Fall& f : faelle) EXPECT_EQ(ZahlNr(mitTrenner(f.text, t), f.n), f.wert) << f.text << " " << f.n;
  });
}

TEST(ZahlNr, KoordinatenUndGanzzahlen) {
  struct Fall {
    const char* text;
    int n;
    Real wert;
  };
  const Fall punkte[] = {
      {"P(1|2|3)", 1, 1},
      {"P(1|2|3)", 2, 2},
      {"P(1|2|3)", 3, 3},
      {"P(1|2|3)", 4, 0},
      {"A(2 -1)", 1, 2},
      {"A(2 -1)", 2, -1},
      {"n=3 (Zahl der Unbekannten) m=4 (Zahl der Gleichungen)", 1, 3},
      {"n=3 (Zahl der Unbekannten) m=4 (Zahl der Gleichungen)", 2, 4},
      // What the solver and the tables write in E notation reads back.
      {"P(1E20|-2,5E-3|3)", 1, 1e20L},
      {"P(1E20|-2,5E-3|3)", 2, -2.5e-3L},
      {"x=1,5E+4", 1, 15000},
  };
  DezimalzeichenSetzen(',');
  for (const Fall& f : punkte) EXPECT_EQ(ZahlAusText(f.text, f.n), f.wert) << f.text << " " << f.n;

  const std::tuple<const char*, int, long long> ganz[] = {
      {"3 4 5", 2, 4}, {"a: 2,6 b: -7", 1, 3}, {"a: 2,6 b: -7", 2, -7}, {"3 4", 3, 0}, {"", 1, 0}};
  for (auto [text, n, wert] : ganz) EXPECT_EQ(GanzzahlNr(text, n), wert) << text << " " << n;
}

// Numbers beyond 18 digits are written in E notation ("1,5E20"); they read back as the
// number the text says, correctly rounded. Other items stay terms.
TEST(ZahlNr, ZahlenInENotation) {
  struct Fall {
    const char* text;
    int n;
    Real wert;
  };
  const Fall faelle[] = {
      {"S2(1,5E20|-7,25E19|1E300)", 1, 1.5e20L},
      {"S2(1,5E20|-7,25E19|1E300)", 2, -7.25e19L},
      {"S2(1,5E20|-7,25E19|1E300)", 3, 1e300L},
      {"P(1,23456789012345679E20|0|0)", 1, 1.23456789012345679e20L},
      {"P(-1E4000 2,5E+3 1E-5)", 1, -1e4000L},
      {"P(-1E4000 2,5E+3 1E-5)", 2, 2500},
      {"P(-1E4000 2,5E+3 1E-5)", 3, 1e-5L},
      {"a=+4E2 b=2*3", 1, 400},
      {"a=+4E2 b=2*3", 2, 6},
  };
  mitBeidenTrennern([&](char t) {
    for (const Fall& f : faelle) EXPECT_EQ(ZahlAusText(mitTrenner(f.text, t), f.n), f.wert) << f.text << " " << f.n;
  });
  // Written with the other separator (a file from another system) it reads the same.
  EXPECT_EQ(ZahlNr("1.5E20 2,5E3", 1), 1.5e20L);
  EXPECT_EQ(ZahlNr("1.5E20 2,5E3", 2), 2500);
  // Beyond the range of Real it is no number: 0, as for any item that does not evaluate.
  EXPECT_EQ(ZahlNr("1E5000", 1), 0);
}

}  // namespace
