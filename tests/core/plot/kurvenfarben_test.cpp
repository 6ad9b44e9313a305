/*
 * Follows a curve's colour from the word in its list line to the pens, labels and legend of the
 * finished drawing. The plain tests call the splitting, choosing and numbering functions directly.
 * The fixture tests draw a short list into a recording canvas and an SVG canvas, then search the
 * result for pens, texts and boxes. Expected colours mostly come from the same word table the
 * drawing uses, so the contrast limits and the hex strings in the SVG check are what tie the table
 * to fixed values.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "plot/aufzeichnung.h"
#include "plot/kurvenfarben.h"
#include "plot/legende.h"
#include "plot/schaubild.h"
#include "plot/schaubildoptionen.h"
#include "plot/svgleinwand.h"
#include "support/motor.h"

namespace {

using Art = Grundelement::Art;

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Leuchtdichte(Farbe f) {
  // White gives 0.2126 + 0.7152 + 0.0722 = 1 and black gives 0, the two ends of the scale.
  const Rgb c = FarbeZuRgb(f);
  auto lin = [](double v) {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Kontrast(Farbe a, Farbe b) {
  // Lighter over darker, so the order of the arguments does not matter. The ratio runs from 1 for
  // equal luminance to 1.05 / 0.05 = 21 for black and white.
  const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Throws on an unknown word, so a misspelt name ends the test instead of comparing against some
// other colour.
const Farbwort& Wort(const char* w) {
  for (const Farbwort& f : Farbwoerter())
    if (std::string(f.wort) == w) return f;
  throw std::runtime_error(w);
}

TEST(KurvenfarbenTest, FarbwortAusDerZeileTrennen) {
  struct Fall {
    const char *zeile, *rest, *wort;
  };
  // Cutting the word out of the middle must leave two blanks before "a=1", because a single blank
  // would make the parameters part of the term. The last two rows expect the line back unchanged.
  const Fall faelle[] = {
      {"x^2  farbe=blau", "x^2", "blau"},
      {"a*x  a=2 farbe=rot", "a*x  a=2", "rot"},
      {"x^2  farbe=gr\xFCn  a=1", "x^2  a=1", "gr\xFCn"},
      {"x [0;2]  farbe=Orange", "x [0;2]", "Orange"},
      {"farbe=lila", "", "lila"},
      {"xfarbe=blau", "xfarbe=blau", ""},  // part of a longer word: no colour
      {"x^2", "x^2", ""},
  };
  for (const Fall& f : faelle) {
    // Preset to a value no row expects, so a line without a colour must actively clear it.
    std::string wort = "alt";
    EXPECT_EQ(FarbangabeAbtrennen(f.zeile, wort), f.rest) << f.zeile;
    EXPECT_EQ(wort, f.wort) << f.zeile;
  }
  // The term and its parameters never see the word.
  const Kurvenzeile k = KurvenzeileLesen("a*x^2  a=2 farbe=rot");
  EXPECT_EQ(k.term, "a*x^2");
  EXPECT_EQ(k.parameterliste, " a=2 ");
  EXPECT_EQ(k.farbwort, "rot");
}

TEST(KurvenfarbenTest, PaletteLesbarAufSchwarzUndWeiss) {
  ASSERT_GE(Farbwoerter().size(), static_cast<size_t>(Palettengroesse));
  // The first Palettengroesse entries are the ones handed out by curve number; the table may hold
  // more words. A ratio of 4.5 on black needs a luminance of at least 4.5 * 0.05 - 0.05 = 0.175,
  // and 3.0 on white allows at most 1.05 / 3 - 0.05 = 0.3.
  for (int i = 0; i < Palettengroesse; ++i) {
    const Farbwort& f = Farbwoerter()[static_cast<size_t>(i)];
    EXPECT_GE(Kontrast(f.dunkel, farben::Schwarz), 4.5) << f.wort;
    EXPECT_GE(Kontrast(f.hell, farben::Weiss), 3.0) << f.wort;
    for (int j = 0; j < i; ++j) {
      const Farbwort& g = Farbwoerter()[static_cast<size_t>(j)];
      EXPECT_NE(f.dunkel, g.dunkel);
      EXPECT_NE(f.hell, g.hell);
    }
  }
  // Every word is found in any case.
  for (const Farbwort& f : Farbwoerter()) {
    std::string gross = f.wort;
    // Works on the ASCII code, 'b' 98 to 'B' 66, so a word in the table has to start with a letter
    // from a to z.
    gross[0] = static_cast<char>(gross[0] - 32);
    EXPECT_EQ(Kurvenfarbe("x  farbe=" + gross, 0, false, Farbwahl{}), f.dunkel) << f.wort;
  }
}

TEST(KurvenfarbenTest, WahlJeZeileNummerUndZiel) {
  Farbwahl bildschirm;  // white curves, red derivatives on black
  Farbwahl papier{false, false, farben::Schwarz, farben::Rot};
  EXPECT_EQ(Kurvenfarbe("x^2", 3, false, bildschirm), farben::Weiss);
  EXPECT_EQ(Kurvenfarbe("x^2", 3, true, bildschirm), farben::Rot);
  EXPECT_EQ(Kurvenfarbe("x^2", 3, false, papier), farben::Schwarz);
  // A trailing "..." turns the curve light red even with colouring off and without being a
  // derivative.
  EXPECT_EQ(Kurvenfarbe("x^2  ...", 0, false, papier), farben::Hellrot);
  // A named colour counts without "Kurven farbig", in the shade of the background.
  EXPECT_EQ(Kurvenfarbe("x^2  farbe=blau", 3, false, bildschirm), Wort("blau").dunkel);
  EXPECT_EQ(Kurvenfarbe("x^2  farbe=blau", 3, false, papier), Wort("blau").hell);
  // An unknown word falls back to the plain curve colour instead of failing.
  EXPECT_EQ(Kurvenfarbe("x^2  farbe=unbekannt", 3, false, papier), farben::Schwarz);
  bildschirm.farbig = papier.farbig = true;
  // Two rounds through the palette show that the numbers wrap: curve Palettengroesse gets the
  // colour of curve 0 again.
  for (int n = 0; n < 2 * Palettengroesse; ++n) {
    const Farbwort& f = Farbwoerter()[static_cast<size_t>(n % Palettengroesse)];
    EXPECT_EQ(Kurvenfarbe("x", n, false, bildschirm), f.dunkel);
    EXPECT_EQ(Kurvenfarbe("x", n, false, papier), f.hell);
    // The derivative: the same hue, lighter in every channel.
    for (const Farbwahl& w : {bildschirm, papier}) {
      const Rgb k = FarbeZuRgb(Kurvenfarbe("x", n, false, w)), a = FarbeZuRgb(Kurvenfarbe("x", n, true, w));
      EXPECT_GE(a.r, k.r);
      EXPECT_GE(a.g, k.g);
      EXPECT_GE(a.b, k.b);
      // The three checks above would also pass for an unchanged colour, so the channel sum has to
      // rise by more than 60.
      EXPECT_GT(a.r + a.g + a.b, k.r + k.g + k.b + 60);
    }
  }
  EXPECT_EQ(Kurvenfarbe("x  farbe=braun", 0, false, papier), Wort("braun").hell);  // the word wins

  // Comments, shapes and empty lines take no number, so "x^2" is curve 1 although it stands at
  // index 4. A line that is not in the list gets 0, the same as the first curve.
  const std::vector<std::string> liste{"x", "  Kommentar", "Kreis 0 0 1", "", "x^2", "sin(x)  farbe=rot"};
  EXPECT_EQ(Kurvennummer(liste, "x"), 0);
  EXPECT_EQ(Kurvennummer(liste, "x^2"), 1);
  EXPECT_EQ(Kurvennummer(liste, "sin(x)  farbe=rot"), 2);
  EXPECT_EQ(Kurvennummer(liste, "cos(x)"), 0);
}

class FarbigZeichnenTest : public MotorTest {
protected:
  SchaubildEingabe e;
  SchaubildEinstellungen s;
  void SetUp() override {
    MotorTest::SetUp();
    // With CBAlle the curves of the list are drawn. The comment line is not counted, so x/2 is
    // curve 0 (blue) and x^2-3 is curve 1 (orange), while sin(x) brings its own word.
    e.CBAlle = true;
    e.Liste = {"x/2", "  Kommentar", "x^2-3", "sin(x)  farbe=rot"};
  }
};

TEST_F(FarbigZeichnenTest, JedeKurveInIhrerFarbeAufJedemZiel) {
  s.KurvenFarbig = true;
  e.CBAbleitung = true;
  Aufzeichnung lw(2400, 1200);
  SchaubildZeichnen(lw, ZielBildschirm(1600, 1200, s), e, s);
  // Holds the canvas by reference and so sees whatever was drawn last. Asking for width 2 as well
  // keeps lines of another width from passing as curves.
  auto hatStift = [&](Farbe f) {
    for (const auto& g : lw.Alle(Art::LineTo))
      if (g.stift.farbe == f && g.stift.breite == 2) return true;
    return false;
  };
  // Repeats the choice made for the screen, so that the derivative's lighter shade can be computed
  // rather than written down.
  const Farbwahl w{true, true, farben::Weiss, farben::Rot};
  EXPECT_TRUE(hatStift(Wort("blau").dunkel));
  EXPECT_TRUE(hatStift(Wort("orange").dunkel));
  EXPECT_TRUE(hatStift(Wort("rot").dunkel));
  EXPECT_TRUE(hatStift(Kurvenfarbe("x/2", 0, true, w)));
  EXPECT_FALSE(hatStift(farben::Rot));  // no plain red derivative any more
  // Axes and their labels stay white.
  for (const auto& t : lw.Alle(Art::Text)) EXPECT_EQ(t.schrift.farbe, farben::Weiss) << t.text;

  // The picture for saving, as SVG: the dark shades on white.
  SvgLeinwand svg(2400, 1200);
  SchaubildZeichnen(svg, ZielBild(1600, 1200), e, s);
  const std::string d = svg.Dokument();
  // Fixed text on purpose: a changed shade in the table has to be changed here too.
  EXPECT_NE(d.find("stroke=\"#0072b2\""), std::string::npos);
  EXPECT_NE(d.find("stroke=\"#d55e00\""), std::string::npos);
  EXPECT_NE(d.find("stroke=\"#cc0000\""), std::string::npos);

  // Without the option only the named colour remains.
  s.KurvenFarbig = false;
  // Without emptying the recording, the blue lines of the first drawing would still be found.
  lw.Leeren();
  SchaubildZeichnen(lw, ZielBildschirm(1600, 1200, s), e, s);
  EXPECT_FALSE(hatStift(Wort("blau").dunkel));
  EXPECT_TRUE(hatStift(Wort("rot").dunkel));
}

TEST_F(FarbigZeichnenTest, LegendeMitDenTermenInIhrenFarben) {
  s.KurvenFarbig = true;
  s.Legende = true;
  e.CBAbleitung = true;
  const Zeichenziel ziel = ZielBild(1600, 1200);
  const auto eintraege = Legendeneintraege(e, ziel, s);
  // Three curves with a derivative each make six entries. The derivative comes before its curve,
  // so the odd indices are the curves themselves.
  ASSERT_EQ(eintraege.size(), 6u);
  EXPECT_EQ(eintraege[0].text, "(x/2)'");
  EXPECT_EQ(eintraege[1].text, "x/2");
  EXPECT_EQ(eintraege[1].farbe, Wort("blau").hell);
  EXPECT_EQ(eintraege[3].text, "x^2-3");
  // The colour word is not part of the legend's text.
  EXPECT_EQ(eintraege[5].text, "sin(x)");
  EXPECT_EQ(eintraege[5].farbe, Wort("rot").hell);

  Aufzeichnung lw(2400, 1200);
  SchaubildZeichnen(lw, ziel, e, s);
  const auto kaesten = lw.Alle(Art::Rechteck);
  ASSERT_EQ(kaesten.size(), 1u);
  const Grundelement& k = kaesten[0];
  EXPECT_LT(k.x2, 1600);  // inside the visible frame, in its top right corner
  EXPECT_GT(k.x1, 800);
  EXPECT_LT(k.y1, 50);
  EXPECT_EQ(k.pinsel.farbe, farben::Weiss);
  EXPECT_EQ(k.pinsel.art, Pinselart::Voll);
  const auto texte = lw.Alle(Art::Text);
  ASSERT_GE(texte.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    // The legend is drawn last, so its labels are the final six texts of the recording, in the
    // order of the entries. Axis labels come before them.
    const Grundelement& t = texte[texte.size() - 6 + i];
    EXPECT_EQ(t.text, eintraege[i].text);
    EXPECT_EQ(t.schrift.farbe, eintraege[i].farbe);
    EXPECT_GT(t.x1, k.x1);
    EXPECT_GT(t.y1, k.y1);
    EXPECT_LT(t.y1, k.y2);
  }
  // The canvas state after the legend is what the last line left.
  EXPECT_NE(lw.schrift.pixelhoehe, texte.back().schrift.pixelhoehe);

  // Also in the SVG and on the printer page.
  SvgLeinwand svg(2400, 1200);
  SchaubildZeichnen(svg, ziel, e, s);
  EXPECT_NE(svg.Dokument().find(">x^2-3</text>"), std::string::npos);
  Aufzeichnung seite(1000, 1400);
  SchaubildZeichnen(seite, ZielDrucker(1000, 1400), e, s);
  ASSERT_EQ(seite.Alle(Art::Rechteck).size(), 1u);
  EXPECT_GE(seite.Alle(Art::Rechteck)[0].x1, 100);  // within the page margin's frame
  s.Legende = false;
  lw.Leeren();
  SchaubildZeichnen(lw, ziel, e, s);
  // No rectangle without the legend, which shows that the single one counted above is the legend's
  // box.
  EXPECT_TRUE(lw.Alle(Art::Rechteck).empty());
}

TEST_F(FarbigZeichnenTest, OptionenBleibenImZustand) {
  // The process number in the name keeps test runs at the same time out of each other's files.
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("quorbel-optionen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  ::setenv("QUORBEL_ZUSTAND", (ordner.string() + "/").c_str(), 1);
  SchaubildEinstellungen gelesen;
  SchaubildOptionenLesen(gelesen);  // no file yet: defaults
  EXPECT_FALSE(gelesen.KurvenFarbig);
  EXPECT_FALSE(gelesen.Legende);
  s.KurvenFarbig = true;
  EXPECT_TRUE(SchaubildOptionenSchreiben(s));
  SchaubildOptionenLesen(gelesen);
  EXPECT_TRUE(gelesen.KurvenFarbig);
  EXPECT_FALSE(gelesen.Legende);
  // Both options flip, and the same object is read again, so a stored false must overwrite the
  // true left by the previous read.
  s.KurvenFarbig = false;
  s.Legende = true;
  EXPECT_TRUE(SchaubildOptionenSchreiben(s));
  SchaubildOptionenLesen(gelesen);
  EXPECT_FALSE(gelesen.KurvenFarbig);
  EXPECT_TRUE(gelesen.Legende);
  ::unsetenv("QUORBEL_ZUSTAND");
  std::filesystem::remove_all(ordner);
}

}  // namespace
