/*
 * Puts polynomial products and divisions through the task window and compares the field afterwards
 * with fixed text. RechneText fills the field with a keyword line and a task line and calculates
 * under code 111 for products or 112 for divisions; menu entries supply an example line or start a
 * search for products. Messages and log entries are read from the surface object, which is cleared
 * or replaced before they are counted. PolynomAusText is tested as a reader and also reads the
 * found products back for checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "linalg/aufgabenfenster.h"
#include "linalg/polynom.h"
#include "aufgabentest.h"

namespace {

class PolynomeTest : public AufgabenTest {};

// Results checked with exact fractions.
TEST_F(PolynomeTest, ProdukteUndDivisionen) {
  struct Fall {
    int code;
    const char* zeile2;
    const char* koeffizienten;
    const char* term;
  };
  const Fall faelle[] = {
      {111, "(1/2x^2+5/3x+7)*(1/2x+2/3)", "(1/2 5/3 7)*(1/2 2/3) = (1/4 7/6 83/18 14/3)",
       "(1/2x^2+5/3x+7)*(1/2x+2/3) = 1/4x^3+7/6x^2+83/18x+14/3"},
      {111, "(1/2 5/3 7)*(1/2 2/3)", "(1/2 5/3 7)*(1/2 2/3) = (1/4 7/6 83/18 14/3)",
       "(1/2x^2+5/3x+7)*(1/2x+2/3) = 1/4x^3+7/6x^2+83/18x+14/3"},
      {111, "(-x^2-x)*(x-1)", "(-1 -1 0)*(1 -1) = (-1 0 1 0)", "(-x^2-x)*(x-1) = -x^3+x"},
      {111, "(1000000000 1)*(1 0)", "(1000000000 1)*(1 0) = (1000000000 1 0)",
       "(1000000000x+1)*(x) = 1000000000x^2+x"},
      {112, "(x^4+7x^3+8x^2+x+9):(2x^2+4x+6)", "(1 7 8 1 9):(2 4 6) = (1/2 5/2 -5/2) Rest (-4 24)",
       " (x^4+7x^3+8x^2+x+9):(2x^2+4x+6) = 1/2x^2+5/2x-5/2 Rest -4x+24"},
      {112, "(3 0 -2 5):(1 -1)", "(3 0 -2 5):(1 -1) = (3 3 1) Rest (6)", " (3x^3-2x+5):(x-1) = 3x^2+3x+1 Rest 6"},
      {112, "(x+1):(x^2)", "(1 1):(1 0 0) = (0) Rest (1 1)", " (x+1):(x^2) = 0 Rest x+1"},
      // Summands in any order, read by their powers.
      {111, "(1+x)*(1-x)", "(1 1)*(-1 1) = (-1 0 1)", "(x+1)*(-x+1) = -x^2+1"},
      {111, "(4-3x)*(-x^2+2x-1)", "(-3 4)*(-1 2 -1) = (3 -10 11 -4)", "(-3x+4)*(-x^2+2x-1) = 3x^3-10x^2+11x-4"},
      {111, "(7+1/2*x^2-x)*(x^3)", "(1/2 -1 7)*(1 0 0 0) = (1/2 -1 7 0 0 0)",
       "(1/2x^2-x+7)*(x^3) = 1/2x^5-x^4+7x^3"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.zeile2);
    // Keyword and code both come from c.code, so a row cannot pair a product with the division
    // code.
    RechneText(std::string(c.code == 111 ? "Polynommult" : "Polynomdiv") + "\r\n" + c.zeile2, c.code);
    // Zeile counts from 1, so Zeile(4) is Feld[3]; a shorter field ends the test here instead of
    // being read past its end.
    ASSERT_GE(f.Feld.size(), 4u);
    EXPECT_EQ(f.Zeile(2), c.zeile2);
    EXPECT_EQ(f.Zeile(3), c.koeffizienten);
    EXPECT_EQ(f.Zeile(4), c.term);
  }
  RechneText("Polynomdiv\r\n(x^4+7x^3+8x^2+x+9):(2x^2+4x+6)", 112);
  // The written division starts in the fifth line, below the results. First round: x^4 / 2x^2 =
  // 1/2x^2, times the divisor gives x^4+2x^3+3x^2, and subtracting that leaves 5x^3+5x^2+x+9. The
  // last line, -4x+24, has a lower degree than the divisor and is the remainder.
  const std::vector<std::string> schritte(f.Feld.begin() + 4, f.Feld.end());
  const std::vector<std::string> erwartet = {
      "-(x^4+2x^3+3x^2)", "----------------------", "5x^3+5x^2+x+9", "-(5x^3+10x^2+15x)", "----------------------",
      "-5x^2-14x+9",      "-(-5x^2-10x-15)",        "----------------------", "-4x+24"};
  // Only the expected lines are compared; further lines below them would not fail the test.
  for (size_t i = 0; i < erwartet.size(); ++i) {
    ASSERT_LT(i, schritte.size());
    EXPECT_EQ(schritte[i], erwartet[i]) << i;
  }
}

TEST_F(PolynomeTest, UngueltigeEingabenLassenFeldStehen) {
  // Covers a huge power, a zero divisor written with one or two coefficients, and a line without
  // operator.
  for (const char* zeile2 : {"(x^99999999999+1)*(x)", "(x+1):(0)", "(x+1):(0 0)", "(1 2 3)"}) {
    SCOPED_TRACE(zeile2);
    o.Protokoll.clear();
    const std::string text = std::string("Polynomdiv\r\n") + zeile2;
    RechneText(text, 112);
    EXPECT_EQ(f.Text(), text);
    EXPECT_EQ(o.Protokoll.size(), 1u);
  }
  // What is no summand of a polynomial is named in the message.
  const std::pair<const char*, const char*> unlesbar[] = {
      {"(2y+1)*(x)", "2y+1"}, {"(x^+1)*(x)", "x^+1"}, {"(x2+1)*(x)", "x2"}, {"(x^2*x+1)*(x)", "x^2*x"}};
  for (const auto& [zeile2, glied] : unlesbar) {
    SCOPED_TRACE(zeile2);
    o.meldungen.clear();
    const std::string text = std::string("Polynommult\r\n") + zeile2;
    RechneText(text, 111);
    EXPECT_EQ(f.Text(), text);
    ASSERT_EQ(o.meldungen.size(), 1u);
    // The quotes are part of the search: the message has to name "x2" alone, not the whole factor
    // "x2+1".
    EXPECT_NE(o.meldungen[0].find("\"" + std::string(glied) + "\""), std::string::npos) << o.meldungen[0];
  }
  Polynom p;
  std::string fehler;
  std::string liste;
  // 10002 ones would be a polynomial of degree 10001; the reader has to refuse it and give a
  // reason in fehler.
  for (int i = 0; i < 10002; ++i) liste += "1 ";
  EXPECT_FALSE(PolynomAusText(liste, p, fehler));
  EXPECT_FALSE(fehler.empty());
}

TEST_F(PolynomeTest, BeispielzeilenBeiLeeremFeld) {
  Abgesichert([&] { MenuepunktKlick(f, "Polynomdivision1"); });
  ASSERT_EQ(f.Feld.size(), 4u);
  EXPECT_EQ(f.Zeile(2), "(x^4+7x^3+8x^2+x+9):(2x^2+4x+6)");
  // The test sets no task code itself, so the calculation has to work from what the menu entry
  // left in the window.
  Abgesichert([&] { RechnenKlick(f); });
  EXPECT_EQ(f.Zeile(4), " (x^4+7x^3+8x^2+x+9):(2x^2+4x+6) = 1/2x^2+5/2x-5/2 Rest -4x+24");
}

Real Horner(const std::string& text, Real x) {
  Polynom p;
  std::string fehler;
  EXPECT_TRUE(PolynomAusText(text, p, fehler)) << text;
  Real v = 0;
  // p[k] is the coefficient of x^k, so the loop runs from the highest power down. "1 0 -1" at x =
  // 2 gives 1, 2, 3. The test k-- > 0 compares before decrementing, which lets the unsigned index
  // reach 0 and then stop.
  for (size_t k = p.size(); k-- > 0;) v = v * x + p[k];
  return v;
}

// Each line "(F)*(G) = P" checked by evaluating both sides as terms at a few points.
TEST_F(PolynomeTest, ProduktsucheWiederholbarUndRichtig) {
  std::vector<std::string> laeufe[2];
  // Both runs start from a new window with the same seed and round limit, so their fields must
  // match line by line.
  for (std::vector<std::string>& lauf : laeufe) {
    f = Aufgabenfenster();
    f.Zufallssaat = 7;
    f.Rundengrenze = 30000;
    bool gezeigt = false, versteckt = false;
    // Records the two calls separately: the stop window must be shown and also hidden again.
    f.StopfensterZeigen = [&](bool z) { (z ? gezeigt : versteckt) = true; };
    Abgesichert([&] { MenuepunktKlick(f, "BeispielezuPolynommultiplikation1"); });
    EXPECT_TRUE(gezeigt && versteckt);
    lauf = f.Feld;
  }
  EXPECT_EQ(laeufe[0], laeufe[1]);
  ASSERT_GE(laeufe[0].size(), 2u);
  for (const std::string& z : laeufe[0]) {
    SCOPED_TRACE(z);
    // For "(x+1)*(x-1) = x^2-1", mal is 4 and gleich is 10: F is the 3 characters from 1, G the 3
    // from 7, and P starts at 14.
    const size_t mal = z.find(")*("), gleich = z.find(") = ");
    ASSERT_TRUE(mal != std::string::npos && gleich != std::string::npos);
    const std::string F = z.substr(1, mal - 1), G = z.substr(mal + 3, gleich - mal - 3), P = z.substr(gleich + 4);
    for (Real x : {Real(2), Real(-3), Real(0.5)})
      EXPECT_NEAR(static_cast<double>(Horner(F, x) * Horner(G, x)), static_cast<double>(Horner(P, x)), 1e-9);
  }
  // A stop request ends the search at once.
  f = Aufgabenfenster();
  f.Rundengrenze = 1000000;  // a bound so that a broken stop fails instead of hanging
  // The request is raised while the stop window is being opened, so the search must end without
  // writing a product.
  f.StopfensterZeigen = [](bool z) {
    if (z) termZustand().StoppAngefordert = true;
  };
  Abgesichert([&] { MenuepunktKlick(f, "BeispielezuPolynommultiplikation1"); });
  EXPECT_TRUE(f.Feld.empty());
}

// The first factor's degree lies in 0..30 and the second factor must be readable; a bad
// answer gets a message before any search starts, as does a cancelled dialog nothing.
TEST_F(PolynomeTest, ProduktsuchePrueftDieAntworten) {
  // Answers the two-field input dialog with preset texts; ok = false plays the cancelled dialog.
  struct Dialog : Aufnahme {
    std::string grad, zweites;
    bool ok = true;
    bool Eingabe2(const std::string&, const std::string&, const std::string&, const std::string&, std::string& w1,
                  std::string& w2) override {
      w1 = grad;
      w2 = zweites;
      return ok;
    }
  };
  struct Fall {
    const char* grad;
    const char* zweites;
    bool ok;
    bool sucht;
  };
  // 31 and -1 lie just outside the permitted degrees, 0 and 30 are the limits themselves. The row
  // with ok = false has valid answers, so only the cancelling can prevent its search.
  const Fall faelle[] = {
      {"31", "1 1", true, false}, {"-1", "1 1", true, false}, {"2", "x^99999+1", true, false},
      {"4", "1 1", false, false}, {"0", "1 1", true, true},   {"30", "1 -1", true, true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(std::string(c.grad) + " / " + c.zweites);
    Dialog d;
    d.grad = c.grad;
    d.zweites = c.zweites;
    d.ok = c.ok;
    OberflaecheSetzen(&d);
    f = Aufgabenfenster();
    f.Zufallssaat = 3;
    f.Rundengrenze = 5000;
    bool gezeigt = false;
    // Keeps an earlier true, since the later call that hides the window would otherwise reset it.
    f.StopfensterZeigen = [&](bool z) { gezeigt = gezeigt || z; };
    Menue("BeispielezuPolynommultiplikation1");
    EXPECT_EQ(gezeigt, c.sucht);
    EXPECT_EQ(!f.Feld.empty(), c.sucht);
    // One message for a bad answer, none after cancelling or after a search that ran.
    EXPECT_EQ(d.meldungen.size(), c.ok && !c.sucht ? 1u : 0u);
    if (std::string(c.grad) == "31") {
      EXPECT_EQ(d.meldungen, std::vector<std::string>{"Der Grad des ersten Polynoms muss zwischen 0 und 30 liegen."});
    }
    for (const std::string& z : f.Feld) {
      const size_t mal = z.find(")*("), gleich = z.find(") = ");
      ASSERT_TRUE(mal != std::string::npos && gleich != std::string::npos) << z;
      Polynom a, b, p;
      std::string fehler;
      ASSERT_TRUE(PolynomAusText(z.substr(1, mal - 1), a, fehler));
      ASSERT_TRUE(PolynomAusText(z.substr(gleich + 4), p, fehler));
      // A polynomial of degree n has n + 1 coefficients. Degree 30 gives 31, and the second factor
      // of degree 1 raises the product to 32.
      EXPECT_EQ(a.size(), std::stoul(c.grad) + 1) << z;
      EXPECT_EQ(p.size(), a.size() + 1) << z;
    }
  }
  // The dialogs above were local to the loop, so the fixture's own surface is put back.
  OberflaecheSetzen(&o);
}

}  // namespace
