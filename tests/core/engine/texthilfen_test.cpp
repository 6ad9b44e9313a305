/*
 * Checks the text helpers of the engine: access by position, shortening and padding, splitting
 * into words, finding the memo line under a caret, and asking or reporting through the user
 * interface. Most tests are tables of inputs and expected results, heavy on positions and counts
 * outside the text, because the helpers answer those with a blank, 0 or an empty string. The last
 * two tests install a logging interface object through a global setter, call the free functions
 * that reach it there, then inspect its log and uninstall it.
 */
#include "engine/termwert.h"
#include "engine/texthilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cp1252.h"
#include "engine/oberflaeche.h"

namespace {

TEST(Texthilfen, PositionenAusserhalbDesTextes) {
  // Positions count from 1, so 0 and 4 are the nearest ones outside this text.
  const std::string t = "abc";
  EXPECT_EQ(ZeichenAn(t, 1), 'a');
  EXPECT_EQ(ZeichenAn(t, 3), 'c');
  EXPECT_EQ(ZeichenAn(t, 0), ' ');
  EXPECT_EQ(ZeichenAn(t, 4), ' ');
  // In code page 1252 the ß is a single byte and sits at position 3; in UTF-8 it would take two.
  EXPECT_EQ(ZeichenCode("Maß"_cp, 3), 0xDF);  // bytes count unsigned
  EXPECT_EQ(ZeichenCode(t, 0), 0);
  EXPECT_EQ(ZeichenCode(t, 4), 0);
  EXPECT_EQ(LetztesZeichen(t), 'c');
  EXPECT_EQ(LetztesZeichen(""), ' ');

  // A start below 1 yields the whole text, a start past the end an empty one.
  const std::tuple<long, const char*> ab[] = {{1, "abc"}, {2, "bc"}, {3, "c"}, {4, ""}, {0, "abc"}, {-5, "abc"}};
  for (auto [i, erwartet] : ab) EXPECT_EQ(AbPosition(t, i), erwartet) << i;
  // Both bounds are inclusive and clipped to the text: 2..9 gives "bc", 0..2 gives "ab". A range
  // that runs backwards, 3..2, is empty.
  const std::tuple<long, long, const char*> vonBis[] = {
      {1, 3, "abc"}, {2, 2, "b"}, {2, 9, "bc"}, {0, 2, "ab"}, {3, 2, ""}, {4, 5, ""}};
  for (auto [i, j, erwartet] : vonBis) EXPECT_EQ(VonBis(t, i, j), erwartet) << i << ".." << j;
}

TEST(Texthilfen, KuerzenAuffuellenLeer) {
  std::string s = "abcd";
  LetztesWeg(s);
  EXPECT_EQ(s, "abc");
  LetzteWeg(s, 2);
  EXPECT_EQ(s, "a");
  s = "abc";
  LetzteWeg(s, 0);  // at least one
  EXPECT_EQ(s, "ab");
  LetzteWeg(s, 10);
  EXPECT_EQ(s, "");
  LetztesWeg(s);
  EXPECT_EQ(s, "");

  EXPECT_EQ(Leerzeichen(3), "   ");
  EXPECT_EQ(Leerzeichen(0), "");
  EXPECT_EQ(Leerzeichen(-2), "");
  EXPECT_EQ(Auffuellen("ab", 5), "ab   ");
  EXPECT_EQ(Auffuellen("abcdef", 3), "abcdef");
  EXPECT_TRUE(IstLeer(""));
  EXPECT_TRUE(IstLeer("   "));
  EXPECT_FALSE(IstLeer(" x "));
  EXPECT_FALSE(IstLeer("\t"));  // only blanks count as empty

  // Removal works in place and keeps the order; " c" stays with its leading blank.
  std::vector<std::string> zeilen = {"a", "", "  ", "b", " c", "   "};
  LeereZeilenLoeschen(zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"a", "b", " c"}));

  Real x = 1, y = 2;
  Tauschen(x, y);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(y, 1);
  // Trimming also takes tabs and line ends, which IstLeer does not count as blank.
  EXPECT_EQ(Getrimmt(" \t a b \r\n"), "a b");
}

TEST(Texthilfen, Woerter) {
  struct Fall {
    const char* text;
    int n;
    const char* wort;
    const char* wortZeile;
  };
  // A run of blanks is one separator. In "  a b  c " Wort therefore counts "", "a", "b", so its
  // third word is "b", while WortZeile counts "a", "b", "c".
  const Fall faelle[] = {
      {"a b  c", 1, "a", "a"},
      {"a b  c", 2, "b", "b"},
      {"a b  c", 3, "c", "c"},
      {"a b  c", 4, "", ""},
      // A leading blank ends an empty first word; WortZeile trims first.
      {"  a b  c ", 1, "", "a"},
      {"  a b  c ", 3, "b", "c"},
      {"abc", 1, "abc", "abc"},
      {"abc", 2, "", ""},
      {"", 1, "", ""},
      // Without a blank, a line break separates the words of WortZeile.
      {"1,5\r\n2,5", 1, "1,5\r\n2,5", "1,5"},
      {"1,5\r\n2,5", 2, "", "2,5"},
      {"x=1 y=2\r\nx=3", 2, "y=2\r\nx=3", "y=2"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Wort(f.text, f.n), f.wort) << '"' << f.text << "\" " << f.n;
    EXPECT_EQ(WortZeile(f.text, f.n), f.wortZeile) << '"' << f.text << "\" " << f.n;
  }
}

TEST(Texthilfen, MemoZeileUnterDerSchreibmarke) {
  const std::string memo = "2+3 = 5\r\n\r\n1/3 = 0,333\r\n";
  struct Fall {
    long caret;
    int nummer;
    const char* zeile;
  };
  const Fall faelle[] = {
      {0, 1, "2+3 = 5"},      {7, 1, "2+3 = 5"}, {9, 2, ""}, {11, 3, "1/3 = 0,333"},
      {22, 3, "1/3 = 0,333"}, {24, 4, ""},  // past the last line
      {-1, 1, "2+3 = 5"}, {999, 4, ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(MemoZeilennummer(memo, f.caret), f.nummer) << f.caret;
    EXPECT_EQ(MemoZeile(memo, f.caret), f.zeile) << f.caret;
  }
  // A plain-text widget delivers LF only; its lines count the same.
  EXPECT_EQ(MemoZeilennummer("a\nb\nc", 4), 3);
  EXPECT_EQ(MemoZeile("a\nb\nc", 4), "c");
  EXPECT_EQ(MemoZeile("", 0), "");
}

TEST(Texthilfen, JaNeinFrageFragtDieOberflaeche) {
  ProtokollOberflaeche o;
  OberflaecheSetzen(&o);
  // Answers are used up in order; with two for three questions, the last one finds none left.
  o.Antworten = {false, true};
  EXPECT_FALSE(JaNeinFrage("Wirklich alles löschen?"_cp));
  EXPECT_TRUE(JaNeinFrage("Alles berechnen?"));
  EXPECT_TRUE(JaNeinFrage("Bisherige Rechnung überschreiben?"_cp));  // default answer: Yes
  ASSERT_EQ(o.Protokoll.size(), 3u);
  EXPECT_EQ(o.Protokoll[0], "Frage: Wirklich alles löschen? -> Nein"_cp);
  OberflaecheSetzen(nullptr);
}

// A batch run keeps the first reports only; every line still reaches the output hook.
TEST(Texthilfen, ProtokollBehaeltNurDieErstenZeilen) {
  // Static, so the lambda can count without a capture; the reset below keeps a repeated run in the
  // same process from starting at 1000.
  static long ausgegeben = 0;
  ausgegeben = 0;
  ProtokollOberflaeche o;
  o.HoechstZeilen = 3;
  o.Ausgabe = [](const std::string&) { ++ausgegeben; };
  OberflaecheSetzen(&o);
  for (int i = 0; i < 1000; ++i) FehlerMelden("Div. durch Null " + std::to_string(i));
  // The installed pointer refers to a local object, so it is cleared before that object dies; the
  // log and counters stay readable.
  OberflaecheSetzen(nullptr);
  EXPECT_EQ(o.Protokoll, (std::vector<std::string>{"Meldung: Div. durch Null 0", "Meldung: Div. durch Null 1",
                                                   "Meldung: Div. durch Null 2"}));
  // 1000 reports minus the 3 kept.
  EXPECT_EQ(o.Ungespeichert, 997);
  EXPECT_EQ(ausgegeben, 1000);
}

}  // namespace
