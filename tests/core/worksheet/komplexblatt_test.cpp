/*
 * Computes whole complex sheets and checks what they leave behind: the value and closed-form
 * columns, the variables and the edited input lines. A test fills the input, computes, and reads
 * the columns or looks a variable up by name. The recording dialog collects questions and
 * messages, and a test can queue its answers beforehand. The built-in examples are also solved,
 * with their roots compared to known ones.
 */
#include <cmath>
#include <complex>

#include "komplextest.h"
#include "worksheet/komplexblatt.h"
#include "worksheet/komplextermwert.h"
#include "worksheet/rechenblatt.h"

namespace {

class KomplexblattTest : public KomplexTest {
protected:
  // Rechnen replaces the input of this sheet, but the variables live outside it and carry over to
  // the next computation.
  Komplexblatt blatt;
  void SetUp() override {
    KomplexTest::SetUp();
    // The sheet writes its own reports; the real sheet's columns stay out of it.
    BlattzielAbmelden(&ziel);
  }
  // Returns what the sheet returns: false when a stop question is answered with no.
  bool Rechnen(std::vector<std::string> zeilen) {
    blatt.eingabe.clear();
    for (const auto& z : zeilen) blatt.eingabe.push_back(Cp(z.c_str()));
    return KomplexblattBerechnen(blatt);
  }
  // A missing name fails the test without ending it. The conversion to std::complex allows
  // std::abs and std::polar in the comparisons.
  std::complex<long double> Variable(const std::string& name) {
    Komplex z;
    EXPECT_TRUE(KomplexVariableSuchen(name, z)) << name;
    return {z.re, z.im};
  }
  // Loads an example, drops its "1/0" line as the user does after the check, computes.
  void BeispielRechnen(KomplexBeispiel b) {
    // A failing ASSERT leaves this helper, not the calling test, which then goes on with whatever
    // variables are set.
    ASSERT_TRUE(KomplexBeispielLaden(blatt, b));
    // Left in, the line would end the computation with a division by 0, and the lines after it
    // would not be computed.
    std::erase_if(blatt.eingabe, [](const std::string& z) { return z.starts_with("1/0"); });
    KomplexblattBerechnen(blatt);
    ASSERT_FALSE(EnthaeltAbbruch(blatt.werte));
  }
  // Every expected root is one of the named values (in any order), and vice versa.
  void WurzelnPruefen(const std::vector<std::string>& namen, std::vector<std::complex<long double>> wurzeln) {
    ASSERT_EQ(namen.size(), wurzeln.size());
    for (const auto& n : namen) {
      auto x = Variable(n);
      auto naechste = std::min_element(wurzeln.begin(), wurzeln.end(), [&](auto a, auto b) {
        return std::abs(a - x) < std::abs(b - x);
      });
      ASSERT_NE(naechste, wurzeln.end());
      EXPECT_LT(static_cast<double>(std::abs(*naechste - x)), 1e-9) << n << " = " << static_cast<double>(x.real())
                                                                    << " + " << static_cast<double>(x.imag()) << "i";
      // Taking out each matched root makes the pairing one to one: if x1 and x2 held the same
      // root, the second would be measured against a different one and fail.
      wurzeln.erase(naechste);
    }
  }
  // The examples set probe1, probe2 and so on themselves; each must be 0 up to rounding.
  void ProbenPruefen(int anzahl) {
    for (int k = 1; k <= anzahl; ++k)
      EXPECT_LT(static_cast<double>(std::abs(Variable("probe" + std::to_string(k)))), 1e-9) << k;
  }
};

// Blank and comment lines yield empty rows, which keeps the columns aligned with the input. For
// z*w the moduli multiply to 5*1 and the angles add up to 53,13° + 30° = 83,13°; the real part is
// 3/2*sqrt(3)-2 = 0,598076211.
TEST_F(KomplexblattTest, SpaltenEinesBlatts) {
  Rechnen({"z=3+4i", "w=cis(30°)  Zeiger", "", "  nur Kommentar", "z*w", "sqrt(-4)", "i*i", "abs(z)   "});
  std::vector<std::string> werte = {"z=3+4i=5*cis(53,13°)", "w=0,866025404+0,5i=cis(30°)", "", "",
                                    "0,598076211+4,964101615i=5*cis(83,13°)", "2i=2*cis(90°)", "-1", "5"};
  for (auto& w : werte) w = Cp(w.c_str());
  EXPECT_EQ(blatt.werte, werte);
  std::vector<std::string> terme = {"z=3+4i", Cp("w=1/2*sqrt(3)+1/2i"), "", "",
                                    "(3/2*sqrt(3)-2)+(3/2+2*sqrt(3))*i", "2*i", "-1", "5"};
  EXPECT_EQ(blatt.terme, terme);
  // The trailing blanks are removed from the input line itself, not just for the computation.
  EXPECT_EQ(blatt.eingabe.back(), "abs(z)");
}

TEST_F(KomplexblattTest, KommentarAendertDieRechnungNicht) {
  Rechnen({"w=cis(30°)  Zeiger", "v=cis(30°)"});
  // substr(2) cuts off "w=" and "v=", so that the results alone are compared.
  EXPECT_EQ(blatt.werte[0].substr(2), blatt.werte[1].substr(2));
  EXPECT_EQ(blatt.terme[0].substr(2), blatt.terme[1].substr(2));
}

// The failing line gets a row in the value column but none in the closed-form column, and the
// lines below are not computed, so b must stay unknown.
TEST_F(KomplexblattTest, FehlerBeendetDieRechnungNachDerZeile) {
  Rechnen({"a=1", "1/0,0000005", "b=2", "3"});
  ASSERT_EQ(blatt.werte.size(), 2u);
  // The value follows the report that its own computation wrote into the row.
  EXPECT_EQ(blatt.werte[1], " Abbruch! Division durch 0 0");
  EXPECT_EQ(blatt.terme, std::vector<std::string>{"a=1"});
  Komplex b;
  EXPECT_FALSE(KomplexVariableSuchen("b", b));
}

// A thrown arithmetic error leaves no value behind the report, unlike the division by 0 above, but
// it ends the computation in the same way.
TEST_F(KomplexblattTest, ArithmetischerFehlerDerZeileIstUnklar) {
  Rechnen({"ln(0)", "2"});
  EXPECT_EQ(blatt.werte, std::vector<std::string>{" Abbruch! unklar "});
}

TEST_F(KomplexblattTest, VariablenBleibenUeberRechnungenHinweg) {
  Rechnen({"a=2+i"});
  Rechnen({"a*2"});
  EXPECT_EQ(blatt.werte[0].substr(0, 5), "4+2i=");
  // The real table starts afresh with x = 0 every time.
  Real x = 5;
  // x starts at 5, so the 0 below shows that the lookup really wrote the value.
  EXPECT_TRUE(BlattVariableSuchen("x", x));
  EXPECT_EQ(x, 0);
}

// With no answer queued the question counts as yes. The word stop gives way to blanks, which turn
// the line into a comment, so the next computation does not ask again.
TEST_F(KomplexblattTest, StopZeileFragtUndWirdZumKommentar) {
  EXPECT_TRUE(Rechnen({"a=1", "stop  Prüfen", "b=2"}));
  ASSERT_EQ(fragen.Fragen.size(), 1u);
  EXPECT_EQ(fragen.Fragen[0], Cp("Haben Sie die Rechnung an dieser Stelle überprüft?\r  Prüfen"));
  EXPECT_EQ(blatt.eingabe[1], Cp("    Prüfen"));
  EXPECT_EQ(blatt.werte, (std::vector<std::string>{"a=1", "", "b=2"}));
}

// After a no the line keeps its stop and will ask again next time; the value column ends before
// it.
TEST_F(KomplexblattTest, StopZeileMitNeinBeendetDieRechnung) {
  fragen.Antworten.push_back(false);
  EXPECT_FALSE(Rechnen({"a=1", "stop", "b=2"}));
  EXPECT_EQ(blatt.eingabe[1], "stop");
  EXPECT_EQ(blatt.werte, std::vector<std::string>{"a=1"});
  EXPECT_EQ(fragen.Fragen[0], Cp("Haben Sie die Rechnung an dieser Stelle überprüft?\r"));
}

// A stop flag left over from earlier must not cut the new computation short: it is cleared, and
// the row gets its closed form.
TEST_F(KomplexblattTest, StoppFlagNurBisZurNaechstenRechnung) {
  blattZustand().stopp = true;
  Rechnen({"0,5"});
  EXPECT_FALSE(blattZustand().stopp);
  EXPECT_EQ(blatt.terme, std::vector<std::string>{"1/2"});
}

// The list should reach row + 5 lines: row 5 is content with 10, row 6 needs an eleventh. A call
// adds at most one line, so the empty list grows to 1 and not to 5.
TEST_F(KomplexblattTest, PfeilRunterHaeltFuenfZeilenFrei) {
  std::vector<std::string> z(10, "a");
  KomplexPfeilRunter(z, 5);
  EXPECT_EQ(z.size(), 10u);
  KomplexPfeilRunter(z, 6);
  EXPECT_EQ(z.size(), 11u);
  EXPECT_EQ(z.back(), "");
  std::vector<std::string> leer;
  KomplexPfeilRunter(leer, 0);
  EXPECT_EQ(leer.size(), 1u);
}

TEST_F(KomplexblattTest, LangsameSucheFuelltSpalteDrei) {
  // The quick search tries root sums up to 30 only.
  Rechnen({"a=1", "z=sqrt(101)+sqrt(103)+sqrt(3)*i"});
  ASSERT_EQ(blatt.terme.size(), 2u);
  EXPECT_EQ(blatt.terme[1].substr(0, 5), "z=20,");
  // The row is counted from 0. The search overwrites the decimal number in the closed-form column
  // with the form it finds, here for 10,05 + 10,15 = 20,2.
  EXPECT_TRUE(KomplexZeilenwertSuchen(blatt, 1));
  EXPECT_EQ(blatt.terme[1], "z=(sqrt(101)+sqrt(103))+sqrt(3)i");
}

// Two refusals with different messages: a row that holds just a comment, and a row beyond the end
// of the sheet.
TEST_F(KomplexblattTest, LangsameSucheOhneRechenausdruck) {
  Rechnen({"a=1", "  Kommentar", "exp(1)*(1+i)"});
  EXPECT_FALSE(KomplexZeilenwertSuchen(blatt, 1));
  EXPECT_EQ(fragen.Meldungen.back(),
            "In der angeklickten Zeile ist kein Rechenausdruck.\rKlicken Sie eine passende Zeile im linken Feld "
            "an!\r(Die Schreibmarke muss blinken!)");
  EXPECT_FALSE(KomplexZeilenwertSuchen(blatt, 99));
  EXPECT_EQ(fragen.Meldungen.back(), "Keinen passenden Term gefunden!\"");
}

// The example halts at its "1/0" line on purpose, so that u and v can be checked first. The value
// column ends with that line.
TEST_F(KomplexblattTest, CardanoEndetBeiEinsDurchNull) {
  ASSERT_TRUE(KomplexBeispielLaden(blatt, KomplexBeispiel::Cardano));
  EXPECT_EQ(fragen.Meldungen.back(), Cp("Siehe auch Menü \"Gleichungen\""));
  KomplexblattBerechnen(blatt);
  size_t zeile = 0;
  while (zeile < blatt.eingabe.size() && !blatt.eingabe[zeile].starts_with("1/0")) ++zeile;
  ASSERT_LT(zeile, blatt.eingabe.size());
  ASSERT_EQ(blatt.werte.size(), zeile + 1);
  EXPECT_EQ(blatt.werte[zeile], " Abbruch! Division durch 0 0");
  EXPECT_EQ(fragen.Fragen.size(), 1u);
  // The chosen u and v pass the check the sheet asks for.
  EXPECT_LT(static_cast<double>(std::abs(Variable("test1") - Variable("test2"))), 1e-12);
}

TEST_F(KomplexblattTest, BeispieleLoesenIhreGleichungen) {
  using C = std::complex<long double>;
  // Each later example is loaded over a filled sheet; a question about overwriting then counts as
  // yes, since no answer is queued.
  BeispielRechnen(KomplexBeispiel::Quadratisch);
  WurzelnPruefen({"x1", "x2"}, {C(0.5L, std::sqrt(20.0L) / 4), C(0.5L, -std::sqrt(20.0L) / 4)});
  ProbenPruefen(2);

  // The expected roots are those of (x+2)*(x^2-2x+2) = x^3-2x+4.
  BeispielRechnen(KomplexBeispiel::Cardano);
  WurzelnPruefen({"x1", "x2", "x3"}, {C(-2, 0), C(1, 1), C(1, -1)});
  ProbenPruefen(3);

  BeispielRechnen(KomplexBeispiel::Kubisch);
  WurzelnPruefen({"x1", "x2", "x3"}, {C(7.0L / 9, 0), C(2, 3), C(2, -3)});
  ProbenPruefen(3);

  // 16x^4+8x^3+4x^2+2x+1 = ((2x)^5-1)/(2x-1): the fifth roots of unity but 1, halved.
  BeispielRechnen(KomplexBeispiel::Grad4);
  std::vector<C> wurzeln;
  // k = 0 is left out because it would give 1/2, the zero of the divisor 2x-1.
  for (int k = 1; k <= 4; ++k) wurzeln.push_back(std::polar(0.5L, 2 * k * 3.14159265358979323846L / 5));
  WurzelnPruefen({"x1", "x2", "x3", "x4"}, wurzeln);
  ProbenPruefen(4);
}

// Dividing subtracts the angles: 30° - 60° = -30°, with the modulus 2/3. The last two lines of the
// example must show the same text.
TEST_F(KomplexblattTest, BeispielRechnetOhneFehler) {
  BeispielRechnen(KomplexBeispiel::Beispiel);
  auto f = Variable("f");
  // a/b with a = 2*cis(30°), b = 3*cis(60°)
  EXPECT_LT(static_cast<double>(std::abs(f - std::polar(2.0L / 3, -3.14159265358979323846L / 6))), 1e-12);
  EXPECT_EQ(blatt.werte.back(), blatt.werte[blatt.werte.size() - 2]);
}

// Five short lines are replaced without a question, the loaded example is not. After a no the
// input must be unchanged.
TEST_F(KomplexblattTest, BeispielFragtVorDemUeberschreiben) {
  blatt.eingabe = {"1", "2", "3", "4", "5"};
  ASSERT_TRUE(KomplexBeispielLaden(blatt, KomplexBeispiel::Quadratisch));
  EXPECT_TRUE(fragen.Fragen.empty());
  fragen.Antworten.push_back(false);
  EXPECT_FALSE(KomplexBeispielLaden(blatt, KomplexBeispiel::Beispiel));
  EXPECT_EQ(fragen.Fragen.back(), Cp("Bisherige Rechnung überschreiben?"));
  EXPECT_EQ(blatt.eingabe, KomplexBeispieltext(KomplexBeispiel::Quadratisch));
}

}  // namespace

namespace {
// Works on a plain list of lines, hence no fixture. The part from the second "=" on is cut off, so
// "b=2+i=2+i" arrives as "b=2+i", and blank lines are skipped.
TEST(KomplexAufgaben, ZweitesGleichUndLeereZeilen) {
  std::vector<std::string> eingabe = {"a=1"};
  EXPECT_TRUE(KomplexAufgabenEinfuegen(eingabe, {"b=2+i=2+i", "", "   ", "c=b*2"}));
  EXPECT_EQ(eingabe, (std::vector<std::string>{"a=1", "b=2+i", "c=b*2"}));
  EXPECT_FALSE(KomplexAufgabenEinfuegen(eingabe, {"d=1"}));
}
}  // namespace
