// The example sheets computed with the real evaluator and closed-form search. Every
// expected value was checked independently with exact rational or 40-digit decimal
// arithmetic, not taken from the program's output.
#include <cmath>

#include "blatttest.h"
#include "engine/cp1252.h"
#include "worksheet/blattbeispiele.h"
#include "worksheet/bruchaufgaben.h"

namespace {

using Zeilen = std::vector<std::string>;

// Tests fill the sheet through Berechnen and look rows up by their input text, so they depend on
// an example's wording and not on row numbers.
class Beispiele : public BlattTest {
protected:
  Rechenblatt blatt;
  // The fresh sheet matters twice: no row of a former example remains, and BlattBeispielLaden
  // finds no work it would have to ask about. The ASSERT leaves just this helper, so after a
  // failed load the test goes on with an uncomputed sheet.
  void Berechnen(int n) {
    blatt = Rechenblatt{};
    ASSERT_TRUE(BlattBeispielLaden(blatt, n));
    BlattBerechnen(blatt);
  }
  // Column 2 of the last row whose input is exactly `eingabe`.
  std::string Wert(const std::string& eingabe) const {
    std::string w = "(fehlt)";
    // There is no break, so a later match replaces an earlier one; this is how the last pair of
    // example 13 is found. A row also matches when two blanks and a remark follow the input.
    // Column 2 can be shorter than column 1, since an abort ends it.
    for (size_t i = 0; i < blatt.eingabe.size(); ++i)
      if (blatt.eingabe[i] == eingabe || blatt.eingabe[i].starts_with(eingabe + "  "))
        w = i < blatt.werte.size() ? blatt.werte[i] : "";
    return w;
  }
  bool Abgebrochen() const { return EnthaeltAbbruch(blatt.werte); }
};

// wert holds the whole text of column 2, name and "=" included, with the decimal comma and at most
// nine places.
struct Erwartet {
  int beispiel;
  const char* zeile;
  const char* wert;
};

TEST_F(Beispiele, BekannteWerte) {
  const Erwartet faelle[] = {
      {4, "x1=(-b+q)/(2*a)", "x1=1,236067977"},  // sqrt(5)-1
      {4, "x2=(-b-q)/(2*a)", "x2=-3,236067977"},  // -sqrt(5)-1
      {7, "A=sqrt(s*(s-a)*(s-b)*(s-c))", "A=5,332682252"},
      {7, "alpha=arcco_(q)", "alpha=36,336057515"},
      {7, "beta=arcco_(q)", "beta=26,384329749"},
      {7, "gamma=arcco_(q)", "gamma=117,279612736"},
      {7, "winkelsumme=alpha+beta+gamma", "winkelsumme=180"},
      {8, "I1=sqrt(s*(s-a)*(s-b)*(s-e))", "I1=600"},
      {8, "I=I1+I2", "I=2000"},
      // 143/36 and 1163/252: only right if "x1y2" is read as x1*y2.
      {9, "a=a/2", "a=42"},
      {9, "x=x/(6*a)", "x=3,972222222"},
      {9, "y=y/(6*a)", "y=4,615079365"},
      {10, "n=n+1", "n=3"},
      {10, "k=k+zins", "k=127,7289125"},
      {11, "k=k*1,04-10000", "k=195920"},
      {13, "dist=6378.388*arccos(h)", "dist=6210,233535087"},  // Frankfurt - New York, the last pair
      {14, "a=fak(49)/(fak(6)*fak(49-6))", "a=13983816"},
      {14, "b=nue(6)", "b=13983816"},
      {14, "b=Bin(k)", "b=0,064705146"},
      {14, "a=nue(k)*p^k*(1-p)^(n-k)", "a=0,064705146"},
      {14, "c=Bin(0)+Bin(1)+Bin(2)+Bin(3)", "c=0,566545638"},
      {14, "d=BiS(3)", "d=0,566545638"},
      {14, "Ergebnis=1-BiS(47)", "Ergebnis=0,540533123"},
      {14, "InProzent=100*Ergebnis", "InProzent=54,053312272"},
      {16, "xs=a1*x+c1*y+e1", "xs=0,5"},
      {16, "ys=b1*x+d1*y+f1", "ys=1"},
      {16, "det=a*d-b*c", "det=25"},
  };
  for (const Erwartet& f : faelle) {
    Berechnen(f.beispiel);
    EXPECT_EQ(Wert(f.zeile), f.wert) << "Beispiel " << f.beispiel << ": " << f.zeile;
  }
}

TEST_F(Beispiele, ErsteWerteVorDemUeberschreiben) {
  // Examples 13 and 16 reuse their names; the first pair and the image come first.
  Berechnen(13);
  // The counterpart of Wert: it stops at the first row that begins with the text. at() throws if
  // column 2 ended before that row, and the explicit std::string below gives both returns the same
  // type, which the lambda needs.
  auto erste = [&](const std::string& anfang) {
    for (size_t i = 0; i < blatt.eingabe.size(); ++i)
      if (blatt.eingabe[i].starts_with(anfang)) return blatt.werte.at(i);
    return std::string("(fehlt)");
  };
  EXPECT_EQ(erste("dist="), "dist=2315,322171442");  // Berlin - Lissabon
  Berechnen(16);
  EXPECT_EQ(erste("xs="), "xs=7");
  EXPECT_EQ(erste("ys="), "ys=4,5");
}

TEST_F(Beispiele, KeinAbbruchAusserBeiDerNegativenWurzel) {
  for (int n = 1; n <= BeispielAnzahl; ++n) {
    if (n == 12) continue;  // slow search in column 3; computed in its own test
    Berechnen(n);
    // Both abort as expected, 5 at the root of -12 and 6 at its placeholder row. The skip comes
    // after Berechnen so that their loading is still checked.
    if (n == 5 || n == 6) continue;
    EXPECT_FALSE(Abgebrochen()) << "Beispiel " << n;
  }
}

TEST_F(Beispiele, Sinus3GradMitWurzeltermen) {
  Berechnen(12);
  EXPECT_FALSE(Abgebrochen());
  ASSERT_EQ(blatt.eingabe.size(), 37u);
  EXPECT_EQ(Wert("sin(3\xB0)"), "0,052335956");
  EXPECT_EQ(Wert("cos(87\xB0)"), "0,052335956");
  EXPECT_EQ(Wert("tan(82,5\xB0)"), "7,595754113");
}

TEST_F(Beispiele, NegativeDiskriminanteBrichtBeiDerWurzelAb) {
  Berechnen(5);
  EXPECT_EQ(Wert("d=b^2-4*a*c"), "d=-12");
  const auto q = std::find(blatt.eingabe.begin(), blatt.eingabe.end(), "q=sqrt(d)") - blatt.eingabe.begin();
  ASSERT_LT(static_cast<size_t>(q), blatt.werte.size());
  // The last row loses its trailing blank with the end of the column.
  EXPECT_EQ(blatt.werte[static_cast<size_t>(q)], " Abbruch! neg. Wurzel: Rechnen Sie \"Rechenblatt|komplexe Zahlen\"");
  // Nothing is computed after the abort.
  EXPECT_EQ(blatt.werte.size(), static_cast<size_t>(q) + 1);
}

// The example needs two runs with a step between them: the first computes the coefficients of a
// cubic and stops, BeispielPlatzhalterErsetzen puts a solution of it into the placeholder row, and
// BlattBerechnen then computes the sheet again.
TEST_F(Beispiele, Grad4InZweiRechnungen) {
  Berechnen(6);
  // The first run stops at the placeholder, with the resolvent's coefficients computed.
  EXPECT_EQ(Wert("b1=2*b-3*a^2/4"), "b1=-31");
  // With a=2, b=-14, c=2 and d=1 the row above gives -28 - 3 = -31 and this one 196 + 56 + 3 + 4 -
  // 4 = 255.
  EXPECT_EQ(Wert("b2=b^2-a^2*b+3*a^4/16+a*c-4*d"), "b2=255");
  EXPECT_EQ(Wert("b3=-h^2"), "b3=-289");
  EXPECT_NE(Wert(BeispielPlatzhalter).find(Abbruch), std::string::npos);
  // An empty string and not "(fehlt)": the row exists but lies behind the abort.
  EXPECT_EQ(Wert("x1=-p/2+sqrt(p^2/4-q)"), "");

  // x^3-31x^2+255x-289 = (x-17)(x^2-14x+17): the smallest solution is 7-4*sqrt(2).
  const std::string u = BeispielPlatzhalterErsetzen(blatt);
  // 7-4*sqrt(2) is 1,343145750507619..., of which 15 digits are compared. u is the whole new row,
  // so it can serve below as the search text for Wert.
  ASSERT_TRUE(u.starts_with("u=1,34314575050761")) << u;
  BlattBerechnen(blatt);
  EXPECT_FALSE(Abgebrochen());
  EXPECT_EQ(Wert(u), "u=1,343145751");
  // The check lines give back the coefficients; the roots are those of x^4+2x^3-14x^2+2x+1.
  const Erwartet faelle[] = {
      {6, "a=s+p", "a=2"},
      {6, "b=t+p*s+q", "b=-14"},
      {6, "c=p*t+q*s", "c=2"},
      {6, "d=q*t", "d=1"},
  };
  // The quartic is split into (x^2+p*x+q)*(x^2+s*x+t). Multiplying out gives the coefficients s+p,
  // t+p*s+q, p*t+q*s and q*t, so the four rows confirm the split whichever factor gets which
  // names.
  for (const Erwartet& f : faelle) EXPECT_EQ(Wert(f.zeile), f.wert) << f.zeile;
  Zeilen wurzeln;
  for (const char* x : {"x1=-p/2+sqrt(p^2/4-q)", "x2=-p/2-sqrt(p^2/4-q)", "x3=-s/2+sqrt(s^2/4-t)",
                        "x4=-s/2-sqrt(s^2/4-t)"})
    wurzeln.push_back(Wert(x).substr(3));
  // Sorted as text, so it does not matter which name carries which root. "-0,2..." comes before
  // "-4,9..." because characters are compared, not numbers. The four roots add up to -2, the
  // negative of a.
  std::sort(wurzeln.begin(), wurzeln.end());
  EXPECT_EQ(wurzeln, (Zeilen{"-0,203258342", "-4,919847284", "0,362199993", "2,760905633"}));

  // Without a placeholder (the second run has replaced it) nothing changes.
  const Zeilen vorher = blatt.eingabe;
  EXPECT_EQ(BeispielPlatzhalterErsetzen(blatt), "");
  EXPECT_EQ(blatt.eingabe, vorher);
}

TEST_F(Beispiele, PlatzhalterOhneKoeffizientenBleibt) {
  blatt.eingabe = {"a=1", BeispielPlatzhalter};
  BlattBerechnen(blatt);
  EXPECT_EQ(BeispielPlatzhalterErsetzen(blatt), "");
  EXPECT_EQ(blatt.eingabe[1], BeispielPlatzhalter);
}

TEST_F(Beispiele, BruchaufgabenMitIhrenErgebnissen) {
  Berechnen(2);
  EXPECT_FALSE(Abgebrochen());
  Zeilen formen;
  for (size_t i = 0; i < blatt.eingabe.size(); ++i)
    if (blatt.eingabe[i].find("Aufgabe") != std::string::npos && !blatt.eingabe[i].starts_with("  "))
      formen.push_back(blatt.terme.at(i));
  // Exercise 10 is 2/8*7 + (9/8):18 = 29/16; read as 9/(8:18) it would give 20,25.
  EXPECT_EQ(formen, (Zeilen{"22/63", "9/14", "18/77", "33/35", "13'1/3", "1'1/3", "1'3/7", "5/14", "5/6",
                            "1'13/16", "2'12/17", "2/3"}));
}

TEST(Bruchaufgaben, Satz) {
  EXPECT_EQ(BruchtermHtml("5'5/12*2'6/13"),
            "5<sup>5</sup>&frasl;<sub>12</sub> &middot; 2<sup>6</sup>&frasl;<sub>13</sub>");
  // Brackets around a single fraction go, since the fraction bar already groups it; those around a
  // sum have to stay, as the next case shows.
  EXPECT_EQ(BruchtermHtml("(2/7):(11/9)"), "<sup>2</sup>&frasl;<sub>7</sub> : <sup>11</sup>&frasl;<sub>9</sub>");
  EXPECT_EQ(BruchtermHtml("(2'1/2+1'1/3):(3'1/4-1'5/6)"),
            "(2<sup>1</sup>&frasl;<sub>2</sub> + 1<sup>1</sup>&frasl;<sub>3</sub>) : "
            "(3<sup>1</sup>&frasl;<sub>4</sub> &minus; 1<sup>5</sup>&frasl;<sub>6</sub>)");
  EXPECT_EQ(BruchtermHtml("96:72"), "96 : 72");

  // The typeset sheet numbers the same twelve exercises as the input column.
  const Zeilen zeilen = RtfTextZeilen(BruchaufgabenBlatt());
  Zeilen aufgaben;
  for (const std::string& z : zeilen)
    if (z.find(". Aufgabe:") != std::string::npos) aufgaben.push_back(z);
  ASSERT_EQ(aufgaben.size(), 12u);
  EXPECT_EQ(aufgaben.front(), "1. Aufgabe: 2/7 \xB7 11/9 =");
  EXPECT_EQ(aufgaben[9], "10. Aufgabe: 2/8 \xB7 7 + 9/8 : 18 =");
  // The plain text loses the raised digits, so 1'1/2 reads as 11/2 here. The exercise is
  // (1'1/2*2'2/3):(4'1/5*1'3/7) = 4:6 = 2/3, the last result of the input column.
  EXPECT_EQ(aufgaben.back(), "12. Aufgabe: (11/2 \xB7 22/3) : (41/5 \xB7 13/7) =");
}

TEST_F(Beispiele, UeberschreibenNurNachFrage) {
  struct Fall {
    Zeilen eingabe;
    bool frage;
    bool antwort;
    bool geladen;
  };
  // Rows of blanks count as no work, while a single filled row behind five empty ones is enough
  // for the question.
  const Fall faelle[] = {
      {{}, false, true, true},
      {{"", "   ", ""}, false, true, true},
      {{"a=1"}, true, false, false},  // a single line of work is kept on "Nein"
      {{"a=1"}, true, true, true},
      {{"", "", "", "", "", "b=2"}, true, false, false},
  };
  for (const Fall& f : faelle) {
    ui.Protokoll.clear();
    ui.Antworten = {f.antwort};
    blatt = Rechenblatt{};
    blatt.eingabe = f.eingabe;
    blatt.werte = {"a=1"};
    blatt.terme = {"a=1"};
    EXPECT_EQ(BlattBeispielLaden(blatt, 7), f.geladen);
    EXPECT_EQ(ui.Protokoll.size(), f.frage ? 1u : 0u);
    if (f.frage) {
      // The literal is split after \xFC because the b and e that follow are hex digits and would
      // be taken into the escape.
      EXPECT_EQ(ui.Protokoll[0], std::string("Frage: Bisherige Rechnung \xFC") + "berschreiben? -> " +
                                     (f.antwort ? "Ja" : "Nein"));
    }
    if (f.geladen) {
      EXPECT_EQ(blatt.eingabe, BlattBeispiel(7).text);
      EXPECT_TRUE(blatt.werte.empty());
      EXPECT_TRUE(blatt.terme.empty());
    } else {
      EXPECT_EQ(blatt.eingabe, f.eingabe);
      EXPECT_EQ(blatt.werte, Zeilen{"a=1"});
    }
  }
  EXPECT_FALSE(BlattBeispielLaden(blatt, 0));
  EXPECT_FALSE(BlattBeispielLaden(blatt, 17));
}

TEST(Blattbeispiel, Gleichungsloeservorgaben) {
  const Blattbeispiel b6 = BlattBeispiel(6);
  EXPECT_TRUE(b6.mitGleichungsloeser);
  // The equation names the coefficients that the sheet computes itself, -31, 255 and -289 in its
  // first run.
  EXPECT_EQ(b6.gleichungsloeser.gleichung, "x^3+b1*x^2+b2*x+b3=0");
  EXPECT_FALSE(b6.gleichungsloeser.oeffnen);
  EXPECT_EQ(b6.gleichungsloeser.minimum, "");
  EXPECT_NE(b6.meldung.find("Eine Gleichung zwischendurch l\xF6sen"), std::string::npos);

  const Blattbeispiel b15 = BlattBeispiel(15);
  EXPECT_TRUE(b15.mitGleichungsloeser);
  EXPECT_TRUE(b15.text.empty());
  EXPECT_EQ(b15.gleichungsloeser.gleichung, "x^4+5x^3-2x^2-20x+16=0");
  EXPECT_EQ(b15.gleichungsloeser.minimum, "-10");
  EXPECT_EQ(b15.gleichungsloeser.maximum, "+10");
  EXPECT_TRUE(b15.gleichungsloeser.oeffnen);
  EXPECT_NE(b15.gleichungsloeser.bemerkung.find("Rechenblatt"), std::string::npos);
  // The 58 characters reach just to the comma after "+10". The count takes the o umlaut as one
  // byte, as in CP1252; in UTF-8 it would be two.
  EXPECT_EQ(GleichungsvorgabeText(b15.gleichungsloeser).substr(0, 58),
            "Gleichungsl\xF6ser: \"x^4+5x^3-2x^2-20x+16=0\" von -10 bis +10,");

  for (int n = 1; n <= BeispielAnzahl; ++n)
    EXPECT_EQ(BlattBeispiel(n).mitGleichungsloeser, n == 6 || n == 15) << n;
}

TEST(KubischeLoesungen, AlleFaelle) {
  // The equation is x^3+b1*x^2+b2*x+b3=0. Solutions come in ascending order and a repeated one is
  // listed once: 0, -3, 2 means (x-1)^2*(x+2) and gives -2 and 1.
  struct Fall {
    Real b1, b2, b3;
    std::vector<Real> loesungen;
  };
  const Fall faelle[] = {
      {-31, 255, -289, {1.343145750507619804793L, 12.65685424949238019521L, 17}},  // three real
      {0, 1, 1, {-0.6823278038280193273695L}},                                    // one real
      {0, -3, 2, {-2, 1}},                                                        // double root 1
      {-6, 12, -8, {2}},                                                          // triple root
      {0, 0, -2, {1.259921049894873164767L}},                                      // cbrt(2)
      {0, 0, 0, {0}},
  };
  for (const Fall& f : faelle) {
    const std::vector<Real> l = KubischeLoesungen(f.b1, f.b2, f.b3);
    ASSERT_EQ(l.size(), f.loesungen.size()) << f.b1 << " " << f.b2 << " " << f.b3;
    for (size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(static_cast<double>(l[i]), static_cast<double>(f.loesungen[i]), 1e-12);
  }
  EXPECT_TRUE(KubischeLoesungen(NAN, 0, 0).empty());
}

}  // namespace
