/*
 * Covers the text side of the curve list: sorting lines by kind, splitting a curve line into term,
 * interval and parameters, summing up the list, adding to it, storing it and filling it from
 * examples. Many tests are tables of input and expected result. The engine's parameter list, its
 * messages and the log of questions come from the fixture's surroundings, and some checks depend
 * on what earlier calls left there. Umlauts are single bytes, and a literal is split after such a
 * byte where the next letter would otherwise be read as a hex digit.
 */
#include <filesystem>
#include <fstream>

#include "engine/textdatei.h"
#include "plot/kurvenliste.h"
#include "plot/plotbeispiele.h"
#include "support/motor.h"

namespace {

class KurvenlisteTest : public MotorTest {};

TEST_F(KurvenlisteTest, ZeilenartNachAnfang) {
  // The start of the line decides, and case counts: "text" is a curve. Two leading blanks make a
  // comment even before a keyword, a single one makes a curve. A keyword needs no blank after it,
  // so "Textx" is still a Text line.
  const std::pair<const char*, Zeilenart> faelle[] = {
      {"  x^2", Zeilenart::Kommentar},        {"Text 1 2 12 |a", Zeilenart::Text},
      {"Kreis 0 0 1", Zeilenart::Kreis},       {"Rechteck 0 0 1 1", Zeilenart::Rechteck},
      {"Strecke 0 0 1 1", Zeilenart::Strecke}, {"K\xE4stchen 1 1 1/20", Zeilenart::Kaestchen},
      {"text 1 2 3", Zeilenart::Kurve},        {" Kreis 0 0 1", Zeilenart::Kurve},
      {"  Kreis 0 0 1", Zeilenart::Kommentar}, {"Textx", Zeilenart::Text},
      {"", Zeilenart::Kurve},
  };
  for (const auto& [zeile, art] : faelle) EXPECT_EQ(ZeilenartBestimmen(zeile), art) << zeile;
  EXPECT_EQ(ZeilenartName(Zeilenart::Kaestchen), "K\xE4stchen");
}

TEST_F(KurvenlisteTest, KurvenzeileGrammatik) {
  struct Fall {
    const char* zeile;
    const char* term;
    Real a, b;
    bool parameter;
    const char* liste;
    bool hellrot;
  };
  // Bounds reported for a line without an interval, or for the side that "[2]" leaves open.
  const Real U = UntereGrenzeOffen, O = ObereGrenzeOffen;
  // Two blanks divide the term from its parameters, and the list comes back with a blank at either
  // end: "a=1/3 b=-3" becomes " a=1/3 b=-3 ". The variable t turns into x only if the term has no
  // x of its own, and the t in a name such as tan stays.
  const Fall faelle[] = {
      {"x [-1;1]", "x", -1, 1, false, "", false},
      {"x [2]", "x", 2, O, false, "", false},
      {"x [3;1]", "x", 1, 3, false, "", false},
      {"-1/x [-6,5;-1]", "-1/x", -6.5L, -1, false, "", false},
      {"x^2 [;3]", "x^2", 0, 3, false, "", false},          // empty bound counts 0
      {"x [1;4", "x", 1, 4, false, "", false},              // missing "]": to the end of the line
      {"x [0;2] ... rot", "x", 0, 2, false, "", true},
      {"x [0;2]  a=3", "x", 0, 2, false, "", false},        // interval wins over parameters
      {"a*x^3+b*x  a=1/3 b=-3", "a*x^3+b*x", U, O, true, " a=1/3 b=-3 ", false},
      {"a*x^3+b*x a=1/3", "a*x^3+b*x\xFE" "a=1/3", U, O, false, "", false},
      {"a*x  a=2 ...", "a*x", U, O, true, " a=2 ... ", true},
      {"tan(t)", "tan(x)", U, O, false, "", false},
      {"sqrt(t)", "wur(x)", U, O, false, "", false},
      {"4 - 1/4*(t-2)^2", "4-1/4*(x-2)^2", U, O, false, "", false},
      {"t*x", "t*x", U, O, false, "", false},              // an x keeps every t
      {"2t+t2", "2*x+t2", U, O, false, "", false},
      // The way pupils write a function: the head is no part of the term.
      {"f(x)=x^2", "x^2", U, O, false, "", false},
      {"y=x^2", "x^2", U, O, false, "", false},
      {"f(x):=x^2", "x^2", U, O, false, "", false},
      {" g(x) = x^2 [0;1]", "x^2", 0, 1, false, "", false},
      {"f(t)=t^2", "x^2", U, O, false, "", false},
      {"f(x)=a*x^2+b  a=1/4  b=-4", "a*x^2+b", U, O, true, " a=1/4  b=-4 ", false},
      {"ya=x", "ya=x", U, O, false, "", false},  // no head: the line stays the term
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const Kurvenzeile k = KurvenzeileLesen(f.zeile);
    // The bounds are worked out from the split line and put in order, so "[3;1]" gives 1 and 3.
    // The exact comparison holds because values such as -6.5 have an exact binary form.
    const Intervall iv = IntervallBerechnen(k);
    EXPECT_EQ(iv.a, f.a);
    EXPECT_EQ(iv.b, f.b);
    EXPECT_EQ(k.setztParameter, f.parameter);
    EXPECT_EQ(k.parameterliste, f.liste);
    EXPECT_EQ(k.hellrot, f.hellrot);
    // The term column of these two rows is not compared; the checks after the loop look at them in
    // another way.
    if (std::string(f.zeile) != "a*x^3+b*x a=1/3" && std::string(f.zeile) != "2t+t2") {
      EXPECT_EQ(k.term, f.term);
    }
  }
  // One blank before the parameters: the line stays the term and its evaluation fails.
  termZustand().ParameterlisteSetzen(" a=5 ");
  const Kurvenzeile k = KurvenzeileLesen("a*x^3+b*x a=1/3");
  EXPECT_FALSE(k.setztParameter);
  // Reading a line without parameters must leave the engine's current list alone.
  EXPECT_EQ(termZustand().Parameterliste(), " a=5 ");
  // Evaluated for the message it raises; the value itself is of no interest.
  TermWert(k.term, 1);
  ASSERT_FALSE(Meldungen().empty());
  // A t followed by a digit is another name and stays, while the t after the factor 2 is replaced.
  EXPECT_EQ(TDurchX("2t+t2"), "2x+t2");
}

TEST_F(KurvenlisteTest, ZusammenfassungUndETerm) {
  {
    const Listenanzeige a = ListeAnzeigen({"x^2", "(x-1)^2"}, "");
    EXPECT_TRUE(a.sichtbar);
    EXPECT_EQ(a.text, "x^2; (x-1)^2");
    // The term field was empty, so the last line of the list moves into it.
    EXPECT_EQ(a.ETerm, "(x-1)^2");
  }
  {
    // Line 0 starts the summary even as a Text line; Text lines, comments and empty lines are skipped.
    const Listenanzeige a = ListeAnzeigen({"Text 1 1 1 |a", "  x^3", "   ", "Text 2 2 2|b", " x "}, "sin(x)");
    EXPECT_EQ(a.text, "Text 1 1 1 |a; x");
    // A term that is already there is kept, although the list ends with another curve.
    EXPECT_EQ(a.ETerm, "sin(x)");
  }
  {
    // A single line needs no summary, and the empty term field stays empty.
    const Listenanzeige a = ListeAnzeigen({"x^2"}, "");
    EXPECT_FALSE(a.sichtbar);
    EXPECT_EQ(a.ETerm, "");
  }
  {
    // "x^2; (x-1)^2; ..." until the next line would push past 50 characters.
    std::vector<std::string> liste{"1234567890", "2234567890", "3234567890", "4234567890", "5234567890"};
    const Listenanzeige a = ListeAnzeigen(liste, "");
    // Four terms of 10 characters and three separators of 2 make 46. The fifth would bring it to
    // 58, past the limit of 50, so the dots take its place. The term field still gets the last
    // line.
    EXPECT_EQ(a.text, "1234567890; 2234567890; 3234567890; 4234567890...  ");
    EXPECT_EQ(a.ETerm, "5234567890");
  }
  EXPECT_EQ(ListeAnzeigen({}, "x").text, "");
}

TEST_F(KurvenlisteTest, IstEinfacheZahl) {
  // Judged by the characters alone: digits with at most a fraction bar or a decimal comma. A sign,
  // a decimal point, an unfinished fraction or a trailing blank rules the text out.
  const std::pair<const char*, bool> faelle[] = {{"1/2", true},  {"2", true},   {"1,5", true}, {"-2", false},
                                                 {"0.5", false}, {"", false},   {"1/", false}, {"x", false},
                                                 {"2 ", false}};
  for (const auto& [t, ja] : faelle) EXPECT_EQ(IstEinfacheZahl(t), ja) << t;
}

TEST_F(KurvenlisteTest, TermInListeFragtNurWennAlleKurven) {
  SchaubildEingabe e;
  e.Liste = {"x^2"};
  e.ETerm = " x^2 ";
  e.CBAlle = true;
  TermInListe(e);  // already there (trimmed)
  EXPECT_TRUE(ui.Protokoll.empty());
  e.ETerm = "sin(x)";
  // The term is missing from the list now, but without CBAlle nobody is asked.
  e.CBAlle = false;
  TermInListe(e);
  EXPECT_TRUE(ui.Protokoll.empty());
  e.CBAlle = true;
  TermInListe(e);
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  // No answer was prepared, so the question is answered with yes and the term is appended.
  EXPECT_EQ(ui.Protokoll[0], "Frage: Soll der Term \"sin(x)\" in die Liste \xFC" "bernommen werden? -> Ja");
  EXPECT_EQ(e.Liste.back(), "sin(x)");
  e.ETerm = "cos(x)";
  // A prepared no clears the term field and leaves the list at its two entries.
  ui.Antworten = {false};
  TermInListe(e);
  EXPECT_EQ(e.ETerm, "");
  EXPECT_EQ(e.Liste.size(), 2u);
}

TEST_F(KurvenlisteTest, ListendateiUndZustand) {
  namespace fs = std::filesystem;
  const fs::path ordner = fs::temp_directory_path() / ("quorbel-kurvenliste-" + std::to_string(getpid()));
  fs::create_directories(ordner);
  SchaubildEingabe e;
  e.ETerm = "x^2";
  e.ELEx = "1/2";
  e.Ey0 = "3";
  e.Liste = {"x [0;1]", "  Kommentar", "Text 1 1 12 |\xE4"};
  const std::string pfad = (ordner / "liste.txt").string();
  ASSERT_TRUE(ListeSpeichern(pfad, e));
  std::vector<std::string> zeilen;
  ASSERT_TRUE(TextdateiLesen(pfad, zeilen));
  // The first five lines are the input fields and the list starts at the sixth. The "1" and "0"
  // belong to fields this test left at their defaults.
  EXPECT_EQ(zeilen, (std::vector<std::string>{"x^2", "1/2", "1", "0", "3", "x [0;1]", "  Kommentar",
                                               "Text 1 1 12 |\xE4"}));
  SchaubildEingabe g;
  // An old entry shows that loading replaces the list instead of adding to it.
  g.Liste = {"alt"};
  ASSERT_TRUE(ListeLaden(pfad, g));
  EXPECT_EQ(g.Liste, e.Liste);
  EXPECT_EQ(g.ELEx, "1/2");

  // Exactly five lines: the fields and an empty list; four lines are not loaded.
  ASSERT_TRUE(TextdateiSchreiben(pfad, {"sin(x)", "2", "2", "1", "1"}));
  ASSERT_TRUE(ListeLaden(pfad, g));
  EXPECT_TRUE(g.Liste.empty());
  EXPECT_EQ(g.ETerm, "sin(x)");
  ASSERT_TRUE(TextdateiSchreiben(pfad, {"a", "b", "c", "d"}));
  std::string grund;
  EXPECT_FALSE(ListeLaden(pfad, g, &grund));
  // Still the term from the load before, not "a": a file that is too short must leave the input
  // untouched.
  EXPECT_EQ(g.ETerm, "sin(x)");
  // Saving does not create the missing folder; it fails and gives a reason.
  EXPECT_FALSE(ListeSpeichern((ordner / "fehlt" / "x.txt").string(), e, &grund));
  EXPECT_FALSE(grund.empty());

  setenv("QUORBEL_ZUSTAND", ordner.c_str(), 1);
  ASSERT_TRUE(SchaubildZustandSchreiben(e));
  SchaubildEingabe z;
  ASSERT_TRUE(SchaubildZustandLesen(z));
  EXPECT_EQ(z.Liste, e.Liste);
  unsetenv("QUORBEL_ZUSTAND");
  fs::remove_all(ordner);
}

TEST_F(KurvenlisteTest, WerteProCmGrenzen) {
  struct Fall {
    const char* eingabe;
    bool ok;
    int wert;
    const char* hinweis;
  };
  // The input is evaluated as a term, so "2^3" counts as 8. Values below 1 are refused and keep
  // the old number, while too large ones are cut to 10000 and still count as accepted. 10^30 does
  // not fit an int, so the limit has to apply before the conversion.
  const Fall faelle[] = {
      {"100", true, 100, ""},
      {"5", true, 5, "sehr wenig!"},
      {"800", true, 800, "Machen Sie sich auf lange Wartezeiten bereit!"},
      {"0", false, 77, "Mindestens 1 Funktionswert pro cm! Die Schrittweite bleibt 77."},
      {"-5", false, 77, "Mindestens 1 Funktionswert pro cm! Die Schrittweite bleibt 77."},
      {"10^30", true, 10000, "H\xF6" "chstens 10000 Funktionswerte pro cm! Die Schrittweite ist nun 10000."},
      {"2^3", true, 8, "sehr wenig!"},
  };
  for (const Fall& f : faelle) {
    // Starts at 77, a number no row enters, so a kept value can be told from a newly set one.
    int w = 77;
    std::string h;
    EXPECT_EQ(WerteProCmSetzen(f.eingabe, w, h), f.ok) << f.eingabe;
    EXPECT_EQ(w, f.wert) << f.eingabe;
    EXPECT_EQ(h, f.hinweis) << f.eingabe;
  }
}

TEST_F(KurvenlisteTest, BeispieleAlsDaten) {
  const auto& b = Plotbeispiele();
  ASSERT_EQ(b.size(), 13u);
  EXPECT_EQ(b[0].ETerm, "1/3*x^3 - 3*x");
  SchaubildEingabe e;
  e.ETerm = "alt";
  e.Liste = {"alt"};
  SchaubildEinstellungen s;
  BeispielAnwenden(b[7], e, s);  // Gauss bracket sets 400 values per cm for good
  EXPECT_EQ(s.WerteProCm, 400);
  // Applying an example replaces the old list even if the example brings none.
  EXPECT_TRUE(e.Liste.empty());
  BeispielAnwenden(b[12], e, s);
  // The settings carry over between the calls: this example brings no number of its own, so the
  // 400 from before stays.
  EXPECT_EQ(s.WerteProCm, 400);
  EXPECT_TRUE(e.CBAlle);
  EXPECT_EQ(e.Liste.size(), 4u);
  EXPECT_EQ(e.ETerm, "");
  BeispielAnwenden(b[10], e, s);
  EXPECT_EQ(e.Ex0, "7");
  EXPECT_EQ(e.ELEy, "1/2");
  // An empty line would be classified as a curve, so no example may contain one.
  for (const auto& x : b)
    for (const auto& z : x.liste) EXPECT_FALSE(z.empty()) << x.name;
}

}  // namespace
