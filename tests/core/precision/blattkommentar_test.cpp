// Comments behind a formula survive every run of the precision sheet and "Rechnungen löschen".
#include "precision/blattkommentar.h"

#include <gtest/gtest.h>

#include "genautest.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "precision/bint.h"
#include "precision/rechenblattgenau.h"

namespace {

using Zeilen = std::vector<std::string>;

// A line as a run writes it, with the result from index 32 on. formel may have at most 30
// characters, since the unsigned pad length would wrap.
std::string Z(const std::string& formel, const std::string& ergebnis) {
  return formel + std::string(30 - formel.size(), ' ') + "  " + ergebnis;
}

// Two blanks behind a short formula start a comment; a line that begins with blanks stays whole.
TEST(BlattKommentar, ZeileTeilen) {
  struct Fall {
    std::string zeile, rechnung, kommentar;
  };
  const std::string lang(31, 'a');
  const Fall faelle[] = {
      {"h=F/2  die H\xE4lfte", "h=F/2", "die H\xE4lfte"},
      {"h=F/2     viele Blanks", "h=F/2", "viele Blanks"},
      {Z("h=F/2", "5"), Z("h=F/2", "5"), ""},
      {Z("h=F/2", "5") + KommentarMarke + "die H\xE4lfte", Z("h=F/2", "5"), "die H\xE4lfte"},
      // A formula longer than the column: the run wrote two blanks right behind it.
      {lang + "  5", lang + "  5", ""},
      {"h=F/2", "h=F/2", ""},
      {"h=F/2   ", "h=F/2", ""},
      {"  nur Kommentar  mit Blanks", "  nur Kommentar  mit Blanks", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const Zeilenteile t = ZeileTeilen(f.zeile, 30);
    EXPECT_EQ(t.rechnung, f.rechnung);
    EXPECT_EQ(t.kommentar, f.kommentar);
  }
}

class BlattKommentarLauf : public GenauTest {};

TEST_F(BlattKommentarLauf, JederLaufBehaeltDenKommentar) {
  // The literal is split after \xE4 because the c of "che" is a hexadecimal digit and would join
  // the escape.
  const Zeilen blatt = {"Fl\xE4" "che=10", "h\xE4lfte=Fl\xE4" "che/2  die H\xE4lfte", "  Kommentarzeile", "3*h\xE4lfte"};
  const std::string mitKommentar = Z("h\xE4lfte=Fl\xE4" "che/2", "5") + KommentarMarke + "die H\xE4lfte";
  for (const bool genau : {false, true}) {
    SCOPED_TRACE(genau ? "genau" : "real");
    Zeilen z = blatt;
    int stellen = 8;
    // z is captured by reference, so the second call works on the lines the first one wrote.
    auto lauf = [&] { genau ? (void)GenauLauf(z, stellen) : (void)RealLauf(z, 0); };
    lauf();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[1], mitKommentar);
    EXPECT_EQ(z[2], "  Kommentarzeile");
    EXPECT_EQ(z[3], Z("3*h\xE4lfte", "15"));
    // If a run took its own earlier result for a comment, the line would change here.
    const Zeilen einmal = z;
    lauf();
    EXPECT_EQ(z, einmal);
    RechnungenLoeschen(z);
    EXPECT_EQ(z, (Zeilen{"Fl\xE4" "che=10", "h\xE4lfte=Fl\xE4" "che/2  die H\xE4lfte", "  Kommentarzeile", "3*h\xE4lfte"}));
  }
}

// Lines after a stop are not computed; their comments stay all the same.
TEST_F(BlattKommentarLauf, GestoppterLaufBehaeltDieKommentare) {
  Zeilen z = {"a=1  eins", "b=2  zwei"};
  int n = 0;
  // A local struct cannot use the test's variable n directly, so it counts through a pointer set
  // before the run.
  struct StopNachEins : ProtokollOberflaeche {
    int* n;
    void Nachrichten() override {
      // By the second call a=1 is computed and b=2 is not, so that line keeps its typed form
      // without the marker.
      if (++*n == 2) genauZustand().AbbruchGewuenscht = true;
    }
  } stop;
  stop.n = &n;
  OberflaecheSetzen(&stop);
  RealLauf(z, 0);
  EXPECT_EQ(z, (Zeilen{Z("a=1", "1") + KommentarMarke + "eins", "b=2  zwei"}));
}

}  // namespace
