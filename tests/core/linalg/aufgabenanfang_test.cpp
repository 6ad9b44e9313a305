// The common start of the tasks: a menu item writes its example into an empty field, "Rechnen"
// on a field of another task shows the task's hint and leaves the field as it is.
#include <string>
#include <vector>

#include "aufgabentest.h"
#include "engine/cp1252.h"

namespace {

// Adds nothing to the fixture, so cases share its window f and its recorder o, which one test does
// not reset between its table rows.
class AufgabenanfangTest : public AufgabenTest {};

// Starts with a lone \r, the line break these hints use. Rows 413 and 49 spell out their ending
// because its wording or line break differs.
const std::string kNochEinmal = "\rKlicken Sie \"Alles löschen\" und dann noch einmal diesen Programmpunkt!";

TEST_F(AufgabenanfangTest, FremdesFeldBekommtDenHinweisDerAufgabe) {
  const struct {
    int code;
    std::string hinweis;  // UTF-8
  } faelle[] = {
      {412, "Die erste Zeile muß das Wort \"Dreieck\" als Erkennungsmerkmal enthalten" + kNochEinmal},
      {413, "In der ersten Zeile muss \"Kugel durch ...\" stehen!\r\nKlicken Sie \"Alles löschen\" und dann noch "
            "einmal diesen Programmpunkt!"},
      {45, "Die erste Zeile muß das Wort \"Vektor\" als Erkennungsmerkmal enthalten" + kNochEinmal},
      {48, "Die erste Zeile muß die Überschrift \"Abstand Punkt Gerade\"\rals Erkennungsmerkmal enthalten!" + kNochEinmal},
      {49, "In der 1. Zeile muss \"Gerade\" und in der zweiten \"Ebene\" stehen\rKlicken Sie \"alles Löschen\" und "
           "diesen Punkt noch zwei mal an!"},
      {411, "In die erste Zeile \"Gerade\" in die zweite \"Kugel\"" + kNochEinmal},
      {43, "Die erste Zeile muß das Erkennungsmerkmal \"(Ebene\" enthalten!" + kNochEinmal},
      {44, "Die ersten zwei Zeilen müssen das Erkennungsmerkmal \"Ebene\" enthalten!" + kNochEinmal},
      {47, "Die erste Zeile muß die Überschrift \"Abstand Punkt Ebene\"\rals Erkennungsmerkmal enthalten!" + kNochEinmal},
      {111, "In der ersten Zeile muss \"Polynommult...\" stehen!" + kNochEinmal},
      {112, "In der ersten Zeile muss \"Polynomdiv...\" stehen!" + kNochEinmal},
      {114, "In der ersten Zeile muss \"Ausgleichsgerade ...\" stehen!" + kNochEinmal},
  };
  // Neither line holds a keyword a task looks for, so each code has to refuse this field.
  const std::vector<std::string> fremd = {"x=1", "y=2"};
  for (const auto& fall : faelle) {
    // Hints pile up in o over the whole loop; without this the comparison below would also see the
    // previous row's hint.
    o.hinweise.clear();
    f = Aufgabenfenster{};
    f.Feld = fremd;
    // Set by hand: the fixture's Rechne would derive the code from the lines and could not reach
    // these tasks with a foreign text.
    f.Aufgabencode = fall.code;
    Abgesichert([&] { RechnenKlick(f); });
    // Comparing the whole vector also proves that exactly one hint came up.
    EXPECT_EQ(o.hinweise, std::vector<std::string>{Utf8ZuCp1252(fall.hinweis)}) << fall.code;
    EXPECT_EQ(f.Feld, fremd) << fall.code;
  }
}

TEST_F(AufgabenanfangTest, MenuepunktSchreibtDasBeispielUndDessenCode) {
  const struct {
    const char* punkt;
    int code;
    const char* ersteZeile;
  } faelle[] = {
      {"Rechne1", 412, "Dreieck A(6|4|4) B(2|6|5) C(3|4|1)"},
      {"ZweiVektoren1", 45, "Zwei Vektoren  u=(1 -2 2) v=(1 -1 1/2)"},
      {"GeradeEbene1", 49, "p(2 2 1)  u(1 -1 1)  Gerade g: x=p+s*u"},
      {"GeradeKugel1", 411, "Gerade p(-8 8 14) u(4 0 -3)"},
      {"ZweiEbenen1", 44, "2 2 -1 7   (Ebene E1: 2x1+2x2-x3=7)"},
  };
  for (const auto& fall : faelle) {
    // The field has to be empty, because a menu item on a filled field is stopped by MenueSperre.
    f = Aufgabenfenster{};
    Menue(fall.punkt);
    // Must abort the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(f.Feld.empty()) << fall.punkt;
    EXPECT_EQ(f.Feld.front(), fall.ersteZeile) << fall.punkt;
    EXPECT_EQ(f.Aufgabencode, fall.code) << fall.punkt;
  }
  // The recorder is not cleared in the loop, so this covers all five menu items at once.
  EXPECT_TRUE(o.hinweise.empty());
  EXPECT_TRUE(o.meldungen.empty());
}

// The example computes: what the menu item wrote is the task's own field.
TEST_F(AufgabenanfangTest, BeispielDerGeradeMitKugelWirdGerechnet) {
  Menue("GeradeKugel1");
  // Runs on the window as the menu item left it, so the code 411 set there picks the task.
  Abgesichert([&] { RechnenKlick(f); });
  EXPECT_TRUE(Zeigt("Gerade in Kugel führt auf Gleichung")) << f.Text();
  EXPECT_TRUE(o.hinweise.empty());
}

}  // namespace
