/*
 * Checks the arithmetic and text handling behind a screenshot tool: the area spanned by two marker
 * windows, the placing of those markers, the countdown, the picture size for a percentage, and the
 * storing of file names and files. The countdown test carries the state in the label alone,
 * handing the text returned by one TimerTick to the next. The file tests work in a temporary
 * folder and point an environment variable into it, which is restored afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/dateiname.h"
#include "engine/termzustand.h"
#include "engine/textdatei.h"
#include "screenshot/aufnahmebereich.h"
#include "screenshot/bildgroesse.h"
#include "screenshot/rueckwaertszaehler.h"

namespace {

// One row holds two marker windows as left, top, width and height, then the expected area and the
// expected place of the second marker. The area runs from the top left of the first to the bottom
// right of the second, cut to the screen: 100, 80 and 500+120, 400+40 give 100, 80, 620, 440.
struct BereichFall {
  const char* name;
  Fensterrechteck linksOben, rechtsUnten;
  // Positions may lie near the limits of int: 2147483600+136 exceeds 2147483647, so the sum must
  // not be formed in a 32-bit int before it is cut to 1366.
  int links, oben, rechts, unten;
  // If the second window passes the right or lower edge, it is expected 100 pixels back on that
  // axis: 1300+120 = 1420 exceeds 1366, so 1300 becomes 1200. Ending exactly at 1366 does not move
  // it.
  int markeLinks, markeOben;
  // Valid means a width and a height above zero; equal edges such as 620 and 620 are already
  // invalid.
  bool gueltig;
};

// Screen 1366 x 768.
const BereichFall BereichFaelle[] = {
    {"innen", {100, 80, 120, 40}, {500, 400, 120, 40}, 100, 80, 620, 440, 500, 400, true},
    {"links oben ausserhalb", {-30, -5, 120, 40}, {500, 400, 120, 40}, 0, 0, 620, 440, 500, 400, true},
    {"rechts abgeschnitten", {100, 80, 120, 40}, {1300, 400, 120, 40}, 100, 80, 1366, 440, 1200, 400, true},
    {"unten abgeschnitten", {100, 80, 120, 40}, {500, 750, 120, 40}, 100, 80, 620, 768, 500, 650, true},
    {"beide abgeschnitten", {100, 80, 120, 40}, {1340, 760, 120, 40}, 100, 80, 1366, 768, 1240, 660, true},
    {"genau am Rand", {0, 0, 120, 40}, {1246, 728, 120, 40}, 0, 0, 1366, 768, 1246, 728, true},
    {"vertauscht", {500, 400, 120, 40}, {100, 80, 120, 40}, 500, 400, 220, 120, 100, 80, false},
    {"leer in der Breite", {620, 80, 120, 40}, {500, 400, 120, 40}, 620, 80, 620, 440, 500, 400, false},
    {"leer in der Hoehe", {100, 440, 120, 40}, {500, 400, 120, 40}, 100, 440, 620, 440, 500, 400, false},
    {"links oben hinter dem rechten Rand", {1400, 80, 120, 40}, {1500, 400, 120, 40}, 1400, 80, 1366, 440, 1400,
     400, false},
    {"riesige Koordinaten", {0, 0, 120, 40}, {2147483600, 100, 136, 40}, 0, 0, 1366, 140, 2147483500, 100, true},
    {"weit auseinander verkehrt", {1500000000, 0, 120, 40}, {-2147483600, 100, 120, 40}, 1500000000, 0, 0, 140,
     -2147483600, 100, false},
    {"weit links oben", {0, 0, 120, 40}, {-2147483600, -2147483600, 120, 40}, 0, 0, 0, 0, -2147483600,
     -2147483600, false},
    {"weit draussen mit riesiger Breite", {-2147483600, 5, 120, 40}, {-2147483600, -2147483600, 2147483647, 2147483647},
     0, 5, 47, 47, -2147483600, -2147483600, true},
};

// GoogleTest finds this by overload and prints the row's name instead of its raw bytes.
void PrintTo(const BereichFall& f, std::ostream* os) { *os << f.name; }

class Bereich : public ::testing::TestWithParam<BereichFall> {};

TEST_P(Bereich, VonLinksObenBisRechtsUntenAufDemBildschirm) {
  const BereichFall& f = GetParam();
  const Aufnahmebereich b = AufnahmebereichBestimmen(f.linksOben, f.rechtsUnten, 1366, 768);
  EXPECT_EQ(b.links, f.links);
  EXPECT_EQ(b.oben, f.oben);
  EXPECT_EQ(b.rechts, f.rechts);
  EXPECT_EQ(b.unten, f.unten);
  EXPECT_EQ(b.markeLinks, f.markeLinks);
  EXPECT_EQ(b.markeOben, f.markeOben);
  EXPECT_EQ(b.markeVerschoben, f.markeLinks != f.rechtsUnten.links || f.markeOben != f.rechtsUnten.oben);
  EXPECT_EQ(b.Gueltig(), f.gueltig);
  if (b.Gueltig()) {
    EXPECT_EQ(b.Breite(), f.rechts - f.links);
    EXPECT_EQ(b.Hoehe(), f.unten - f.oben);
  }
}

INSTANTIATE_TEST_SUITE_P(Bildschirmfoto, Bereich, ::testing::ValuesIn(BereichFaelle),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest allows only ASCII letters, digits and underscores in a
                           // test name, so the blanks must go and the row names may hold no
                           // umlauts or punctuation.
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST(Bildschirmfoto, MarkierungenUmDasZentrierteSteuerfenster) {
  // Centring gives (1366-300)/2 = 533 and (768-41)/2 = 363 after integer division. The first
  // marker stands 100 left of and 100 above this point, the second 200 right of and 100 below it.
  const Markenplatz p = MarkierungenPlatzieren(1366, 768, 300, 41);
  EXPECT_EQ(p.steuerLinks, 533);
  EXPECT_EQ(p.steuerOben, 363);
  EXPECT_EQ(p.linksObenX, 433);
  EXPECT_EQ(p.linksObenY, 263);
  EXPECT_EQ(p.rechtsUntenX, 733);
  EXPECT_EQ(p.rechtsUntenY, 463);
}

TEST(Bildschirmfoto, TimerKlickRundetAufZehnerUndLegtZehnDrauf) {
  // The label is rounded up to a multiple of ten before ten is added: 13 goes over 20 to 30, and
  // 20 goes straight to 30. The word counts as 0.
  const std::pair<const char*, const char*> faelle[] = {
      {"Timer", "10"}, {"10", "20"}, {"20", "30"}, {"13", "30"}, {"9", "20"}, {"1", "20"}, {"0", "10"}, {"55", "70"},
  };
  for (const auto& [vorher, nachher] : faelle) EXPECT_EQ(TimerKlick(vorher), nachher) << vorher;
}

TEST(Bildschirmfoto, TimerNimmtBeimElftenTickNachZehnAuf) {
  std::string beschriftung = TimerKlick(TimerRuhetext);
  ASSERT_EQ(beschriftung, "10");
  int erstesVerstecken = 0;
  int tick = 0;
  for (;;) {
    ++tick;
    ASSERT_LE(tick, 20) << "keine Aufnahme";
    const TimerSchritt s = TimerTick(beschriftung);
    if (s.verstecken && erstesVerstecken == 0) erstesVerstecken = tick;
    if (s.aufnehmen) {
      EXPECT_TRUE(s.anhalten);
      EXPECT_EQ(s.beschriftung, TimerRuhetext);
      break;
    }
    EXPECT_FALSE(s.anhalten);
    // Tick 1 turns 10 into 9 and tick 10 turns 1 into 0; the picture comes at tick 11, which finds
    // the 0.
    EXPECT_EQ(s.beschriftung, std::to_string(10 - tick));
    beschriftung = s.beschriftung;
  }
  EXPECT_EQ(tick, 11);
  // The tick that finds "8" shown hides the tool windows; "9" still leaves them.
  EXPECT_EQ(erstesVerstecken, 3);
}

TEST(Bildschirmfoto, VerirrterTickNimmtNichtsAuf) {
  for (const char* b : {"Timer", "", "-3", "x7"}) {
    const TimerSchritt s = TimerTick(b);
    EXPECT_FALSE(s.aufnehmen) << b;
    EXPECT_TRUE(s.anhalten) << b;
    EXPECT_EQ(s.beschriftung, TimerRuhetext) << b;
  }
}

struct GroessenFall {
  const char* prozent;
  int breite, hoehe;  // of a 640 x 480 picture
  // Refused percentages hand back the old size: 2561 % of 640 would be about 16390, above the
  // limit of 16384.
  bool ok;
};

class Groesse : public ::testing::TestWithParam<char> {};

TEST_P(Groesse, ProzentsatzGibtNeueGroesse) {
  DezimalzeichenSetzen(GetParam());
  const GroessenFall faelle[] = {
      {"50", 320, 240, true},
      {"200", 1280, 960, true},
      {"100", 640, 480, true},
      {"abc", 640, 480, true},  // not a number: 100 %
      {"", 640, 480, true},
      {"33,3", 213, 160, true},  // 213.12 and 159.84
      {"33.3", 213, 160, true},
      {" 25 % ", 160, 120, true},
      {"2560", 16384, 12288, true},  // the largest side allowed exactly
      {"2561", 640, 480, false},
      {"0", 640, 480, false},
      {"-5", 640, 480, false},
      {"100000", 640, 480, false},
      {"0,1", 640, 480, false},  // the height 0.48 rounds to 0
      {"1e4000", 640, 480, false},
  };
  for (const GroessenFall& f : faelle) {
    const Bildgroesse g = NeueBildgroesse(640, 480, f.prozent);
    EXPECT_EQ(g.ok, f.ok) << f.prozent;
    EXPECT_EQ(g.breite, f.breite) << f.prozent;
    EXPECT_EQ(g.hoehe, f.hoehe) << f.prozent;
    if (f.ok) {
      EXPECT_TRUE(g.meldung.empty()) << f.prozent;
    } else {
      EXPECT_NE(g.meldung.find("16384"), std::string::npos) << g.meldung;
      EXPECT_NE(g.meldung.find("unver\xE4ndert"), std::string::npos) << g.meldung;
    }
  }
  // The decimal sign is global and outlives this test, and the class has no TearDown to put the
  // comma back.
  DezimalzeichenSetzen(',');
}

INSTANTIATE_TEST_SUITE_P(Bildschirmfoto, Groesse, ::testing::Values(',', '.'),
                         [](const auto& info) { return std::string(info.param == ',' ? "Komma" : "Punkt"); });

TEST(Bildschirmfoto, GroesseRundetWieDasSystemHalbeZurGeradenZahl) {
  // 101 * 50 % = 50.5 -> 50, 3 * 50 % = 1.5 -> 2, 5 * 50 % = 2.5 -> 2
  Bildgroesse g = NeueBildgroesse(101, 3, "50");
  EXPECT_TRUE(g.ok);
  EXPECT_EQ(g.breite, 50);
  EXPECT_EQ(g.hoehe, 2);
  g = NeueBildgroesse(5, 7, "50");
  EXPECT_EQ(g.breite, 2);
  // 7 * 50 % = 3.5 goes up to the even 4.
  EXPECT_EQ(g.hoehe, 4);
  // 3000 % of a full screen would need gigabytes.
  g = NeueBildgroesse(1366, 768, "3000");
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.breite, 1366);
}

class Dateinamen : public ::testing::Test {
protected:
  void SetUp() override {
    std::string vorlage = ::testing::TempDir() + "quorbel-foto-XXXXXX";
    // mkdtemp writes the real name over the X characters in place, so it needs the writable buffer
    // of the string.
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    ordner = vorlage;
    const char* alt = std::getenv("QUORBEL_ZUSTAND");
    altZustand = alt ? alt : "";
    ::setenv("QUORBEL_ZUSTAND", (ordner + "/zustand").c_str(), 1);
  }
  void TearDown() override {
    // An empty stored value stands for a variable that was unset; one that was set but empty is
    // removed as well.
    if (altZustand.empty())
      ::unsetenv("QUORBEL_ZUSTAND");
    else
      ::setenv("QUORBEL_ZUSTAND", altZustand.c_str(), 1);
    std::error_code f;
    std::filesystem::remove_all(ordner, f);
  }
  static std::string roh(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  std::string ordner, altZustand;
};

TEST_F(Dateinamen, JederSchluesselMerktSeinenNamen) {
  EXPECT_EQ(LetzterDateiname('0'), "");
  DateinameMerken('0', "/home/lehrer/Bilder/parabel.bmp");
  DateinameMerken('i', "/home/lehrer/lgs.txt");
  EXPECT_EQ(LetzterDateiname('0'), "/home/lehrer/Bilder/parabel.bmp");
  EXPECT_EQ(LetzterDateiname('i'), "/home/lehrer/lgs.txt");
  DateinameMerken('0', "/tmp/zwei.bmp");
  EXPECT_EQ(LetzterDateiname('0'), "/tmp/zwei.bmp");
  EXPECT_EQ(roh(ordner + "/zustand/quorbel.in0"), "/tmp/zwei.bmp\r\n");
  // An unusable state folder is silent: nothing kept, nothing thrown.
  ::setenv("QUORBEL_ZUSTAND", (ordner + "/zustand/quorbel.in0/unter").c_str(), 1);
  // The folder path now runs through a regular file, so it can neither be created nor read.
  DateinameMerken('0', "/tmp/drei.bmp");
  EXPECT_EQ(LetzterDateiname('0'), "");
}

TEST_F(Dateinamen, BytesUnveraendertUndAtomar) {
  const std::string datei = ordner + "/bild.bmp";
  // The explicit length carries the data past the zero byte, at which a plain C string would end.
  const std::string bytes("BM\0\r\n\n\r\xFF\x80 Ende", 13);
  std::string grund;
  ASSERT_TRUE(DateiSchreiben(datei, bytes, &grund)) << grund;
  EXPECT_EQ(roh(datei), bytes);
  EXPECT_FALSE(DateiSchreiben(ordner + "/fehlt/bild.bmp", bytes, &grund));
  EXPECT_EQ(grund, "Ordner nicht gefunden");
  EXPECT_FALSE(DateiSchreiben(ordner, bytes, &grund));
  EXPECT_EQ(grund, "Der Pfad ist ein Ordner");
  EXPECT_EQ(roh(datei), bytes);
}

}  // namespace
