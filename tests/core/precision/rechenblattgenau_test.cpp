/*
 * Feeds small worksheets to the exact run, which shows a chosen number of decimals, and to the
 * floating-point run with its optional modulus, and compares the rewritten lines with the expected
 * text. Both runs change the lines they are given in place, so the fixture hands them copies and
 * one sheet can go through both. Messages land in the protocol surface, while the stop flag and
 * the modulus sit in the shared state behind genauZustand.
 */
#include "precision/rechenblattgenau.h"

#include <gtest/gtest.h>

#include <cmath>

#include "genautest.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "precision/bint.h"
#include "precision/rechenblattbeispiele.h"
#include "support/ziffernrechnung.h"

namespace {

class GenauBlattTest : public GenauTest {
protected:
  // Results start after 32 characters: the formula is padded to 30 and two blanks follow, so c*3
  // gets 29 blanks in all. A formula longer than 30 would wrap the unsigned difference and make
  // the string constructor throw.
  static std::string Z(const std::string& formel, const std::string& ergebnis) {
    return formel + std::string(30 - formel.size(), ' ') + "  " + ergebnis;
  }
  // Takes the sheet and the digit count by value because the run writes to both; a changed digit
  // count is dropped here.
  std::vector<std::string> Genau(std::vector<std::string> zeilen, int stellen = 36) {
    GenauLauf(zeilen, stellen);
    return zeilen;
  }
  std::vector<std::string> Real_(std::vector<std::string> zeilen, long modul = 0) {
    RealLauf(zeilen, modul);
    return zeilen;
  }
};

TEST_F(GenauBlattTest, FractionsInBothRuns) {
  // The indented fourth line is no formula and must come back untouched. In the fifth, two blanks
  // end the term, and the comment after them moves behind the result.
  std::vector<std::string> blatt = {"a=5/3", "b=2/3", "c=a+b", "  a=a+1 bleibt", "c*3  alter Kommentar"};
  auto g = Genau(blatt);
  EXPECT_EQ(g, (std::vector<std::string>{Z("a=5/3", "1,666666666666666666666666666666666667"),
                                         Z("b=2/3", "0,666666666666666666666666666666666667"),
                                         Z("c=a+b", "2,333333333333333333333333333333333333"), "  a=a+1 bleibt",
                                         Z("c*3", "7") + "  \xBB alter Kommentar"}));
  EXPECT_EQ(ui.Titel, "Rechenblatt rechnet mit 36 Dezimalstellen");
  // Computing again removes the old results first.
  EXPECT_EQ(Genau(g), g);
  auto r = Real_(blatt);
  EXPECT_EQ(r[2].substr(0, 37), Z("c=a+b", "2,333"));
  EXPECT_EQ(r[2].substr(r[2].size() - 6), " = 7/3");
  EXPECT_EQ(r[0].substr(r[0].size() - 6), " = 5/3");
  EXPECT_EQ(r[3], "  a=a+1 bleibt");
  EXPECT_TRUE(r[4].ends_with(" = 7  \xBB alter Kommentar")) << r[4];
  EXPECT_EQ(ui.Titel, "Berechnungen mit den üblichen 18 signifikante Stellen in Gleitkommarechnung durchgeführt"_cp);
  EXPECT_EQ(Real_(r), r);
  EXPECT_TRUE(ui.Protokoll.empty());
}

TEST_F(GenauBlattTest, HeronConvergesToTheRootInBothRuns) {
  auto g = Genau(GenauBeispiele()[kBeispielHeron].zeilen);
  EXPECT_EQ(g[9], Z("x=1/2(x+a/x)", "1,414213562373095048801688724209698079"));
  EXPECT_EQ(g[11], Z("Probe=x^2", "2"));
  auto r = Real_(GenauBeispiele()[kBeispielHeron].zeilen);
  EXPECT_EQ(r[9].substr(r[9].size() - 10), " = sqrt(2)");
  EXPECT_EQ(r[10], "");
}

TEST_F(GenauBlattTest, ErrorsStayOnTheirLine) {
  // The failed a counts as 0 afterwards, so d=a+1 gives 1. The failing 1/0 without a name keeps
  // its text and gets no result.
  auto g = Genau({"a=1/0", "b=2^(1/2)", "c=4 a", "1/0", "d=a+1", "y=sqrt(-4)"});
  EXPECT_EQ(g, (std::vector<std::string>{Z("a=1/0", "Fehler!"), Z("b=2^(1/2)", "Fehler!"), Z("c=4 a", "0"), "1/0",
                                         Z("d=a+1", "1"), Z("y=sqrt(-4)", "1")}));
  EXPECT_EQ(ui.Protokoll, (std::vector<std::string>{"Hinweis: Syntaxf. in 4 a", "Hinweis: Fehler Sqrt von -4"}));
  // Modulo 7 a fraction is refused, and as an assignment it stores 0, so b=a*2 is 0. The integer
  // -3 becomes its residue 4.
  auto r = Real_({"2,5", "a=2,5", "-3", "b=a*2", "1/0"}, 7);
  EXPECT_EQ(r[0], Z("2,5", " Fehler mod: nur ganze Zahlen erlaubt "));
  EXPECT_EQ(r[1], Z("a=2,5", " Fehler mod: nur ganze Zahlen erlaubt 0"));
  EXPECT_EQ(r[2], Z("-3", "4"));
  EXPECT_EQ(r[3], Z("b=a*2", "0"));
  EXPECT_EQ(r[4].substr(0, 32), Z("1/0", ""));
  EXPECT_NE(r[4].find("Div. durch Null"), std::string::npos);
}

TEST_F(GenauBlattTest, HighPowers) {
  const auto& beispiel = GenauBeispiele()[kBeispielPotenzen];
  EXPECT_EQ(beispiel.modul, 1000000);
  // Every power fits the sheet at 36 places: 9002^887 has 3508 digits, all of them shown.
  auto g = Genau(beispiel.zeilen);
  std::string potenz = "1";
  for (int i = 0; i < 887; ++i) potenz = ZiffernProdukt(potenz, "9002");
  ASSERT_EQ(g[g.size() - 3].rfind("y=y*x512", 0), 0u);
  EXPECT_EQ(g[g.size() - 3], Z("y=y*x512", potenz));
  EXPECT_FALSE(genauZustand().AbbruchGewuenscht);
  // Only an integer part beyond the sheet's digits ends the run, with its size.
  auto gross = Genau({"a=3", "b=10^5000000", "c=a+1"});
  EXPECT_EQ(gross[1], Z("b=10^5000000", "Fehler: Wert zu groß: etwa 5000001 Stellen vor dem Komma, höchstens 4000000"_cp));
  // The oversized power sets the stop flag, so c keeps its text, unlike a line after an ordinary
  // error such as 1/0.
  EXPECT_EQ(gross[2], "c=a+1");
  EXPECT_TRUE(genauZustand().AbbruchGewuenscht);

  // 9002^887 mod 10^6 by exact integer arithmetic.
  unsigned long long p = 1, b = 9002 % 1000000;
  // Square and multiply: b is squared for each binary digit of 887 and enters p where that digit
  // is 1. Both stay below 10^6, so no product reaches 10^12.
  for (int e = 887; e > 0; e >>= 1, b = b * b % 1000000)
    if (e & 1) p = p * b % 1000000;
  auto r = Real_(beispiel.zeilen, 1000000);
  std::size_t iy = r.size() - 3;
  ASSERT_EQ(r[iy].rfind("y=y*x512", 0), 0u);
  std::string erwartet = std::to_string(p);
  // The expected text groups digits only from five on: 12345 becomes 12 345, while 1234 first
  // turns into 1 234 and then loses the blank again.
  if (erwartet.size() > 3) erwartet.insert(erwartet.size() - 3, " ");
  if (erwartet.size() == 5) erwartet.erase(1, 1);
  EXPECT_EQ(r[iy], Z("y=y*x512", erwartet));
  EXPECT_EQ(r.back(), beispiel.zeilen.back());
}

TEST_F(GenauBlattTest, EmptySheetLoadsAnExample) {
  std::vector<std::string> leer;
  int stellen = 37;
  // On an empty sheet the run only loads: the lines still equal the stored example, and it takes
  // the next call to compute them. The adjusted digit count is written back, here 40 for 37.
  EXPECT_EQ(GenauLauf(leer, stellen).beispiel, kBeispielQuadratisch);
  EXPECT_EQ(stellen, 40);
  EXPECT_EQ(leer, GenauBeispiele()[kBeispielQuadratisch].zeilen);
  auto g = Genau(leer, 8);
  EXPECT_EQ(g[9], Z("x1+x2", "1,42857143"));
  std::vector<std::string> leer2 = {""};
  EXPECT_EQ(RealLauf(leer2, 5).beispiel, kBeispielPotenzen);
}

TEST_F(GenauBlattTest, VariableTextsAndModulus) {
  // The blanks left behind are part of the expectation: removing a leaves two before b, removing b
  // leaves one on each side of a. A name that is not in the list changes nothing.
  struct Fall {
    const char* liste;
    const char* name;
    const char* danach;
  } faelle[] = {
      {"  a=1    b=2  ", "a", "  b=2"},
      {"  a=1    b=2  ", "b", " a=1 "},
      {"  a=1  ", "c", "  a=1  "},
      {"  \xFE" "1=3    \xFE" "2=4  ", "\xFE" "2", " \xFE" "1=3 "},
  };
  for (const auto& f : faelle) {
    std::string l = f.liste;
    EintragEntfernen(f.name, l);
    EXPECT_EQ(l, f.danach) << f.liste << " " << f.name;
  }
  // Every x is replaced, even the one inside max. The literal is split after \xFE because the hex
  // escape would swallow the digit 2 as well.
  EXPECT_EQ(XErsetzen("x2=x*max"), "\xFE" "2=\xFE*ma\xFE");

  genauZustand().ModulN = 7;
  struct ModFall {
    Real v, r;
  } mods[] = {{-3, 4}, {14, 0}, {20, 6}, {-14, 0}, {2.5L, 2.5L}};
  // Residues lie from 0 to 6, so -3 gives 4; 2.5 is no integer and stays as it is, without a
  // message.
  for (auto m : mods) {
    Real v = m.v;
    ModReduzieren(v);
    EXPECT_EQ(v, m.r) << static_cast<double>(m.v);
  }
  EXPECT_TRUE(termZustand().LetzterFehler.empty());
  // Neighbouring Real values near 1e300 are far more than 7 apart, so only the range of the
  // residue and the message are checked.
  Real gross = 1e300L;
  ModReduzieren(gross);
  EXPECT_TRUE(gross >= 0 && gross < 7);
  EXPECT_EQ(termZustand().LetzterFehler, "Fehler mod 7: Sie müssen die Rechnung aufspalten!"_cp);
  // A modulus of 1 switches the reduction off; otherwise every integer would become 0.
  genauZustand().ModulN = 1;
  Real v = -3;
  ModReduzieren(v);
  EXPECT_EQ(v, -3);
}

// Plays a user pressing stop: call number nach of Nachrichten sets the stop flag. Later calls only
// go on counting, so runden shows how often the run still polls, and it must be set back to 0
// before another run.
class StopNach : public ProtokollOberflaeche {
public:
  int nach = 0, runden = 0;
  void Nachrichten() override {
    if (++runden == nach) genauZustand().AbbruchGewuenscht = true;
  }
};

TEST_F(GenauBlattTest, StopEndsTheRunWithinALine) {
  StopNach stop;
  OberflaecheSetzen(&stop);
  stop.nach = 4;
  std::vector<std::string> blatt = {"a=2", "w=sqrt(a)", "b=fak(100000)", "c=1"};
  // With this many places the fourth poll falls inside the root. The line under way then shows
  // Abbruch! and the later ones keep their text.
  int stellen = 200000;
  auto ergebnis = GenauLauf(blatt, stellen);
  EXPECT_TRUE(ergebnis.abgebrochen);
  EXPECT_EQ(blatt[0], Z("a=2", "2"));
  EXPECT_EQ(blatt[1], Z("w=sqrt(a)", "Abbruch!"));
  EXPECT_EQ(blatt[2], "b=fak(100000)");
  EXPECT_LE(stop.runden, 12);

  // fak polls as well.
  stop.runden = 0;
  stop.nach = 20;
  blatt = {"b=fak(100000)", "c=1"};
  stellen = 36;
  EXPECT_TRUE(GenauLauf(blatt, stellen).abgebrochen);
  EXPECT_EQ(blatt[0], Z("b=fak(100000)", "Abbruch!"));
  EXPECT_EQ(blatt[1], "c=1");
}

}  // namespace

namespace {
TEST_F(GenauBlattTest, ExamplesOnlyIntoAnEmptySheet) {
  std::vector<std::string> blatt = {"a=1"};
  EXPECT_FALSE(BeispielLaden(blatt, kBeispielHeron));
  EXPECT_EQ(blatt, (std::vector<std::string>{"a=1"}));
  blatt = {"", ""};
  EXPECT_TRUE(BeispielLaden(blatt, kBeispielPotenzen));
  EXPECT_EQ(blatt.size(), 22u);
  EXPECT_EQ(blatt[3], "x=9002");
  EXPECT_EQ(blatt[12], "x512=x256*x256");
  EXPECT_EQ(ui.Protokoll, (std::vector<std::string>{"Hinweis: Zuerst \"Alles löschen\" klicken!"_cp,
                                                    "Hinweis: Rechne mod zum Beispiel 1000000!"}));
  // Every example computes without a failing line in its own mode.
  for (int nr : {kBeispielQuadratisch, kBeispielHeron, kBeispielWahrscheinlichkeit}) {
    auto g = Genau(GenauBeispiele()[static_cast<size_t>(nr)].zeilen);
    for (const auto& z : g) EXPECT_EQ(z.find("Fehler"), std::string::npos) << z;
  }
}
}  // namespace

namespace {
TEST_F(GenauBlattTest, UnknownFunctionsDeepTermsAndConstants) {
  const std::string tief = std::string(2000, '(') + "1" + std::string(2000, ')');
  auto g = Genau({"a=foo(2)", "foo(2)", "b=" + tief, tief, "c=sin(30\xB0)+a", "p=Pi"});
  EXPECT_EQ(g[0], Z("a=foo(2)", "Fehler!"));
  EXPECT_EQ(g[1], Z("foo(2)", "Fehler!"));
  EXPECT_EQ(g[2], ("b=" + tief).substr(0) + "  Term zu lang/zu tief verschachtelt");
  EXPECT_EQ(g[3], tief + "  Term zu lang/zu tief verschachtelt");
  EXPECT_EQ(g[4], Z("c=sin(30\xB0)+a", "0,5"));
  EXPECT_EQ(g[5], Z("p=Pi", "3,141592653589793238462643383279502884"));
  // Shown at the places asked for; a variable from a function value stands for the exact
  // value, so a later line shows every digit it asks for, not those of the stored text.
  g = Genau({"p=Pi", "q=p*1000000"}, 8);
  EXPECT_EQ(g[0], Z("p=Pi", "3,14159265"));
  // The stored text 3,14159265 times 1000000 would end at 3141592,65.
  EXPECT_EQ(g[1], Z("q=p*1000000", "3141592,65358979"));
}
}  // namespace

namespace {
// Modulo n, integer terms are exact: powers by modular exponentiation, products of any size.
TEST_F(GenauBlattTest, ModuloTermsAreExact) {
  unsigned long long p = 1;
  for (int i = 0; i < 887; ++i) p = p * 9002 % 1000000;
  // 10^6 divides 10^30, so v must be 7. The sum needs 100 bits, more than a 64-bit mantissa holds,
  // and rounding would lose the 7.
  auto r = Real_({"y=9002^887", "x=3", "2x^2+1", "v=10^30+7", "w=-(x+4)(x-5)*x^3", "u=y*y^(2^5)", "t=7/2"}, 1000000);
  const auto gruppiert = [](unsigned long long v) {
    std::string t = std::to_string(v);
    if (t.size() > 3) t.insert(t.size() - 3, " ");
    return t;
  };
  EXPECT_EQ(r[0], Z("y=9002^887", gruppiert(p)));
  EXPECT_EQ(r[2], Z("2x^2+1", "19"));
  EXPECT_EQ(r[3], Z("v=10^30+7", "7"));
  EXPECT_EQ(r[4], Z("w=-(x+4)(x-5)*x^3", "378"));  // 7 * 2 * 27
  unsigned long long u = p;
  // u starts as p and takes 32 more factors, giving p^33 for y times y^32.
  for (int i = 0; i < 32; ++i) u = u * p % 1000000;
  EXPECT_EQ(r[5], Z("u=y*y^(2^5)", gruppiert(u)));
  EXPECT_EQ(r[6], Z("t=7/2", " Fehler mod: nur ganze Zahlen erlaubt 0"));
  EXPECT_TRUE(termZustand().LetzterFehler.find("aufspalten") == std::string::npos);
}
}  // namespace
