// Maple export, export preview and the window's line rules of the real sheet.
#include <algorithm>

#include "blatttest.h"
#include "engine/kodierung.h"
#include "worksheet/blattbearbeitung.h"
#include "worksheet/maple.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/vorschau.h"

namespace {

using Zeilen = std::vector<std::string>;

// Rows without an assignment are not wrapped in simplify even when long: "sin(x)+1234567890;" has
// 18 characters. The row with cis is wrapped, as its expanded form "w:=exp(I*30*Pi/180);" has 20
// characters, although the input's own form would have 12.
TEST(Maple, Zeilen) {
  const struct {
    const char* ein;
    const char* aus;
  } faelle[] = {
      {"x=sqrt(2)+sqrt(3)", "x:=simplify(sqrt(2)+sqrt(3));"},
      {"a=5  Seite", "a:=5; # Seite"},
      {"sqrt(8)", "sqrt(8);"},
      {"int(x)", "Int(x);"},
      // The length counts ":=" and ";": 16 characters stay, 17 are simplified.
      {"abc=1234567890", "abc:=1234567890;"},
      {"abcd=1234567890", "abcd:=simplify(1234567890);"},
      {"a=5", "a:=5;"},
      {"  nur Text", "#    nur Text;"},
      {"sin(PI/4)+pi", "sin(Pi/4)+pI;"},
      {"w=cis(30°)", "w:=simplify(exp(I*30*Pi/180));"},
      {"  y=sin(30°)+1234567", "#    y=simplify(sin(30°)+1234567);"},
      {" b=2 ", "b:=2;"},
      // The comment after the first blank is kept as written.
      {"sin(x)+1234567890 Seite mit sin i", "sin(x)+1234567890; #Seite mit sin i"},
      {"y=pi+1234567890 Seite", "y:=simplify(pI+1234567890); #Seite"},
      {"2 x=1234567890123456", "2; #x=1234567890123456"},
  };
  // The table is written in UTF-8, while the sheet works in CP1252. The conversion matters for the
  // length rule, because the degree sign must count as one character.
  for (const auto& f : faelle) EXPECT_EQ(MapleZeile(Utf8ZuCp1252(f.ein)), Utf8ZuCp1252(f.aus)) << f.ein;
  // "restart:" comes first and empty or blank rows are dropped, so output and sheet rows do not
  // correspond by index.
  EXPECT_EQ(MapleExport({"a=5", "", "   ", "b=a"}), (Zeilen{"restart:", "a:=5;", "b:=a;"}));
}

TEST(Vorschau, FelderUndSchalter) {
  const Zeilen ein{"sqrt(8)", "a=5  Seite", "", "1/3", "  Text"};
  const Zeilen werte{"2,828427125", "a=5", "", "0,333333333"};
  const Zeilen terme{"2*sqrt(2)", "", "", "1/3"};
  VorschauOptionen o;
  // Closed form before value is the default order. Row 4 leaves out the closed form 1/3, since it
  // would just repeat the input, and row 2 does the same with the value 5.
  EXPECT_EQ(VorschauText(ein, werte, terme, o),
            (Zeilen{"sqrt(8)=2*sqrt(2)=2,828427125  ", "a=5   Seite", "  ", "1/3=0,333333333  ", "   Text"}));
  o.umgekehrt = false;
  EXPECT_EQ(VorschauText(ein, werte, terme, o)[0], "sqrt(8)=2,828427125=2*sqrt(2)  ");
  // Without "Feld 2" the value stands where no closed form was found.
  o = {};
  o.feld2 = false;
  const Zeilen ohneFeld2 = VorschauText({"sqrt(8)", "sqrt(2)+1"}, {"2,828427125", "2,414213562"}, {"2*sqrt(2)", ""}, o);
  EXPECT_EQ(ohneFeld2, (Zeilen{"sqrt(8)=2*sqrt(2)  ", "sqrt(2)+1=2,414213562  "}));
  o = {};
  o.feld3 = false;
  EXPECT_EQ(VorschauText(ein, werte, terme, o)[0], "sqrt(8)=2,828427125  ");
  o = {};
  o.nurFeld3 = true;
  // Rows 2, 3 and 5 have no closed form and go. Here 1/3 is repeated as its own closed form, and
  // the two blanks at the end are missing.
  EXPECT_EQ(VorschauText(ein, werte, terme, o), (Zeilen{"sqrt(8)=2*sqrt(2)", "1/3=1/3"}));
  // The complex sheet ignores "Nur, falls Feld 3 Wert zeigt".
  o.reellesBlatt = false;
  EXPECT_EQ(VorschauText(ein, werte, terme, o).size(), 5u);
  EXPECT_EQ(VorschauFeld("x=1,5  Kommentar"), "=1,5");
  EXPECT_EQ(VorschauFeld(""), "");
}

class Vorschaurechnung : public BlattTest {};

TEST_F(Vorschaurechnung, BerechnetesBlatt) {
  Rechenblatt blatt;
  blatt.eingabe = {"sqrt(8)"};
  BlattBerechnen(blatt);
  EXPECT_EQ(VorschauText(blatt.eingabe, blatt.werte, blatt.terme, {}), (Zeilen{"sqrt(8)=2*sqrt(2)=2,828427125  "}));
}

TEST(Leerzeilen, VorUndNachDerRechnung) {
  const struct {
    Zeilen ein, vor, nach;
  } faelle[] = {
      {{"a", "", "", ""}, {"a", "", "", ""}, {"a", ""}},
      {{"a", "b", "", " ", ""}, {"a", "b", "", " "}, {"a", "b", "", " ", ""}},
      {{"a", "b", "c", "d", "", ""}, {"a", "b", "c", "d"}, {"a", "b", "c", "d", ""}},
      {{"", "", ""}, {"", "", ""}, {""}},
      {{}, {}, {}},
  };
  for (const auto& f : faelle) {
    // Both functions change the list in place, so each starts from its own copy. Before the
    // computation trailing empty rows are cut until four rows are left, 6 to 4 in the third case;
    // afterwards at most one stays at the end. A row holding a blank is not empty and stops the
    // cutting.
    Zeilen z = f.ein;
    LeerzeilenVorRechnung(z);
    EXPECT_EQ(z, f.vor);
    z = f.ein;
    LeerzeilenNachRechnung(z);
    EXPECT_EQ(z, f.nach);
  }
}

TEST(Einfuegen, ZweitesGleichUndLeerzeilen) {
  Zeilen z{"x=1"};
  // True reports that a second "=" was cut off: "a=5=5" becomes "a=5". Both kinds of line end are
  // accepted, and blank lines are not inserted.
  EXPECT_TRUE(AufgabenEinfuegen(z, "a=5=5\r\n\r\n  \nb=2\n"));
  EXPECT_EQ(z, (Zeilen{"x=1", "a=5", "b=2"}));
  EXPECT_FALSE(AufgabenEinfuegen(z, "c=3"));
  EXPECT_EQ(z.back(), "c=3");
  // Only the second "=" counts; a third goes with it.
  EXPECT_TRUE(AufgabenEinfuegen(z, "x=1=2=3"));
  EXPECT_EQ(z.back(), "x=1");
}

TEST(CentSuche, FindetNullpunktUndSymmetrischeTreffer) {
  DezimalzeichenSetzen(',');
  Zeilen treffer;
  int schritte = 0;
  CentSuche([&](const std::string& z) { treffer.push_back(z); }, [&] { ++schritte; });
  EXPECT_EQ(schritte, 4001);
  ASSERT_FALSE(treffer.empty());
  EXPECT_NE(std::find(treffer.begin(), treffer.end(), "0 0 0 0 cent "), treffer.end());
  // Every hit has its mirror image (-m, -n, -k).
  for (const std::string& z : treffer) {
    int m, n, k;
    ASSERT_EQ(std::sscanf(z.c_str(), "%d %d %d", &m, &n, &k), 3) << z;
    // The blank at the end keeps "1 2 3 " from also matching a row that begins with "1 2 30".
    const std::string anfang = std::to_string(-m) + " " + std::to_string(-n) + " " + std::to_string(-k) + " ";
    EXPECT_TRUE(std::any_of(treffer.begin(), treffer.end(), [&](const std::string& t) { return t.starts_with(anfang); }))
        << z;
  }
}

}  // namespace
