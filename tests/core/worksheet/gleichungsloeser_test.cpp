// The equation solver: solutions as sheet lines (closed forms, touching points, poles),
// its notes, refused input, stopping, and its lines computed by the sheet again.
#include "worksheet/gleichungsloeser.h"

#include <cmath>
#include <ctime>

#include "blatttest.h"
#include "engine/cp1252.h"
#include "engine/kodierung.h"
#include "worksheet/rechenblatt.h"

namespace {

using Zeilen = std::vector<std::string>;

const std::string kWarnung = "  Bitte überprüfen, das Nachbarwerte übermäßig groß!"_cp;
const std::string kZwei = "2 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!"_cp;
const std::string kDrei = "3 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!"_cp;
const std::string kVier = "4 Lösungen x1, x2, ... gefunden. Siehe Rechenblatt!"_cp;
const std::string kEine = "Eine Lösung x gefunden. Siehe Rechenblatt!"_cp;
const std::string kKeine = "Keine Lösung gefunden."_cp;
const std::string kLoesungen = " hat die Lösungen:"_cp;

class Loeser : public BlattTest {
protected:
  Gleichungsloeser g;
  Zeilen ziel;
  Loeserlauf Loesen(const std::string& gleichung, const std::string& von = "-20", const std::string& bis = "+20",
                    const std::string& schritt = "0,1") {
    g.gleichung = gleichung;
    g.minimum = von;
    g.maximum = bis;
    g.schritt = schritt;
    return GleichungLoesen(g, ziel);
  }
  Loeserlauf Beispiel(int n) {
    const GleichungsBeispiel b = GleichungsBeispielNr(n);
    if (!b.schritt.empty()) g.schritt = b.schritt;
    if (!b.minimum.empty()) g.minimum = b.minimum;
    if (!b.maximum.empty()) g.maximum = b.maximum;
    g.gleichung = b.gleichung;
    return GleichungLoesen(g, ziel);
  }
};

struct Fall {
  const char* gleichung;
  const char* von;
  const char* bis;
  const char* schritt;
  Zeilen loesungen;  // lines after the heading
  Zeilen bemerkungen;
};

// Expected values come from exact roots and extrema of the polynomials: every scan must
// find simple roots by bisection, double roots as touching points and name them in closed form.
TEST_F(Loeser, LoesungenAlsZeilenMitGeschlossenerForm) {
  const Fall faelle[] = {
      {"x^2-5*x+6=0", "-20", "+20", "0,1", {"x1=2", "x2=3"}, {"  Min. -0,25 bei 2,5", kZwei}},
      {"(x^2-5)^2-24=0", "-20", "+20", "0,1",
       {"x1=-sqrt(2)-sqrt(3)", "x2=-sqrt(3)+sqrt(2)", "x3=sqrt(3)-sqrt(2)", "x4=sqrt(2)+sqrt(3)"},
       {"  Min. -24 bei -2,236068", "  Max. 1 bei 0", "  Min. -24 bei 2,236068", kVier}},
      {"x^4-3x^3-x^2+8x-4 = 0", "-2", "4", "0,01",
       {"x1=-1/2-1/2*sqrt(5)", "x2=1/2*sqrt(5)-1/2", "x3=2   (Minimum)"},
       {"  Min. -9,17038 bei -0,882782", "  Max. 1,06491 bei 1,132782", kDrei}},
      // Double zero 2 next to the zero 2,01: only the fine step keeps them apart.
      {"(x^2-4x+4)*(x-2,01) = 0", "-1", "3", "0,001", {"x1=2   (Maximum)", "x2=201/100"},
       {"  Min. 0 bei 2,006667", kZwei}},
      {"(x^2-4x+4)*(x-2,01) = 0", "-1", "3", "0,1", {"x=2"}, {kEine}},
      // Zeros exactly on the grid: a crossing stays plain, a touching point is labelled.
      {"x^2-5*x+6", "-20", "20", "1", {"x1=2", "x2=3"}, {kZwei}},
      {"(x-2)^2=0", "-20", "20", "1", {"x=2   (Minimum)"}, {kEine}},
      {"-(x-2)^2=0", "-20", "20", "0,1", {"x=2   (Maximum)"}, {kEine}},
      {"x^2+1=0", "-20", "20", "0,1", {}, {"  Min. 1 bei 0", kKeine}},
      {"exp(x)=3", "-20", "20", "0,1", {"x=ln(3)"}, {kEine}},
      // Both neighbours of the minimum are exact zeros on the grid.
      {"x*(x-1)*(x+2)", "-20", "+20", "0,5", {"x1=-2", "x2=0", "x3=1"},
       {"  Max. 2,11261 bei -1,21525", "  Min. -0,63113 bei 0,548584", kDrei}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gleichung);
    ziel.clear();
    EXPECT_EQ(Loesen(f.gleichung, f.von, f.bis, f.schritt), Loeserlauf::Fertig);
    Zeilen erwartet{"  " + g.gleichung + kLoesungen};
    erwartet.insert(erwartet.end(), f.loesungen.begin(), f.loesungen.end());
    EXPECT_EQ(ziel, erwartet);
    EXPECT_EQ(g.bemerkungen, f.bemerkungen);
  }
}

TEST_F(Loeser, OhneGleichheitszeichenWirdGleichNullErgaenzt) {
  Loesen("  x^2-5*x+6 ");
  EXPECT_EQ(g.gleichung, "x^2-5*x+6 = 0");
  ASSERT_FALSE(ziel.empty());
  EXPECT_EQ(ziel.front(), "  x^2-5*x+6 = 0" + kLoesungen);
}

// Poles change sign too; they are listed, with the warning as a comment, so the sheet
// still computes every line afterwards.
TEST_F(Loeser, PoleMitWarnungUndBlattRechnetWeiter) {
  EXPECT_EQ(Beispiel(1), Loeserlauf::Fertig);
  ASSERT_EQ(ziel.size(), 5u);
  EXPECT_EQ(ziel[1], "x1=-1/2-1/2*sqrt(5)");
  EXPECT_EQ(ziel[2], "x2=0" + kWarnung);
  EXPECT_EQ(ziel[3], "x3=1/2*sqrt(5)-1/2");
  EXPECT_EQ(ziel[4], "x4=1" + kWarnung);
  // No turn of the difference is an extremum across a pole.
  EXPECT_EQ(g.bemerkungen, Zeilen{kVier});
  EXPECT_TRUE(werte.empty()) << "reports during the run belong to the solver";

  Rechenblatt blatt;
  blatt.eingabe = ziel;
  BlattBerechnen(blatt);
  EXPECT_FALSE(EnthaeltAbbruch(blatt.werte));
  ASSERT_EQ(blatt.werte.size(), 5u);
  EXPECT_EQ(blatt.werte[2], "x2=0");
  EXPECT_EQ(blatt.werte[4], "x4=1");
}

TEST_F(Loeser, GleichungMitBlattvariablen) {
  const GleichungsBeispiel b = GleichungsBeispielNr(3);
  Rechenblatt blatt;
  blatt.eingabe = b.blatt;
  BlattBerechnen(blatt);
  Beispiel(3);
  EXPECT_EQ(ziel, (Zeilen{"  a*x^3+b*x^2+c*x+d=0" + kLoesungen, "x1=-sqrt(3)", "x2=1/2", "x3=sqrt(3)"}));

  blatt.eingabe.insert(blatt.eingabe.end(), ziel.begin(), ziel.end());
  BlattBerechnen(blatt);
  ASSERT_EQ(blatt.werte.size(), 8u);
  EXPECT_EQ(blatt.werte[6], "x2=0,5");
  Real x2 = 0;
  ASSERT_TRUE(BlattVariableSuchen("x2", x2));
  EXPECT_EQ(x2, 0.5L);
}

TEST_F(Loeser, BeispieleSchreibenSchritteMitDemDezimalzeichen) {
  EXPECT_EQ(GleichungsStandardSchritt(), "0,1");
  EXPECT_EQ(GleichungsBeispielNr(5).schritt, "0,001");
  EXPECT_EQ(GleichungsBeispielNr(5).gleichung, "(x^2-4x+4)*(x-2,01) = 0");
  DezimalzeichenSetzen('.');
  EXPECT_EQ(GleichungsStandardSchritt(), "0.1");
  EXPECT_EQ(GleichungsBeispielNr(4).schritt, "0.01");
  // The example must give the same solutions with either separator.
  EXPECT_EQ(Beispiel(5), Loeserlauf::Fertig);
  EXPECT_EQ(ziel, (Zeilen{"  (x^2-4x+4)*(x-2.01) = 0" + kLoesungen, "x1=2   (Maximum)", "x2=201/100"}));
}

TEST_F(Loeser, UnzulaessigeEingabenWerdenAbgelehnt) {
  struct Abgelehnt {
    const char *gleichung, *von, *bis, *schritt, *meldung;
  };
  const Abgelehnt faelle[] = {
      {"x^2-2", "-20", "20", "0", "Hinweis: Die Schrittweite muss größer als 0 sein."},
      {"x^2-2", "-20", "20", "-1", "Hinweis: Die Schrittweite muss größer als 0 sein."},
      {"x^2-2", "3", "2", "0,1", "Hinweis: Das Minimum für x muss kleiner als das Maximum sein."},
      {"x^2-2", "2", "2", "0,1", "Hinweis: Das Minimum für x muss kleiner als das Maximum sein."},
      {"x^2-2", "-20", "20", "0,00001",
       "Hinweis: Zu viele Schritte (höchstens 1000000): Bitte die Schrittweite vergrößern!"},
      // Far from 0 the step is below the spacing of the numbers: x + s would not move.
      {"x-1", "100000000000000000", "100000000000000001", "0,001",
       "Hinweis: Die Schrittweite ist für dieses Intervall zu klein: Bitte die Schrittweite vergrößern!"},
      {"x-1", "-100000000000000000016", "-100000000000000000000", "1",
       "Hinweis: Die Schrittweite ist für dieses Intervall zu klein: Bitte die Schrittweite vergrößern!"},
      {"y^2=2", "-20", "20", "0,1", "Hinweis: In der Gleichung muss x vorkommen"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gleichung + std::string(" ") + f.schritt);
    ui.Protokoll.clear();
    EXPECT_EQ(Loesen(f.gleichung, f.von, f.bis, f.schritt), Loeserlauf::Abgelehnt);
    EXPECT_TRUE(ziel.empty());
    ASSERT_EQ(ui.Protokoll.size(), 1u);
    EXPECT_EQ(ui.Protokoll[0], Utf8ZuCp1252(f.meldung));
  }
  EXPECT_EQ(g.gleichung, "x^2-5*x+6=0");
}

// Unreadable numbers fall back to the default value, whatever the separator.
TEST_F(Loeser, UnlesbareZahlenNehmenDieVorgabe) {
  for (char sep : {',', '.'}) {
    SCOPED_TRACE(sep);
    DezimalzeichenSetzen(sep);
    ziel.clear();
    EXPECT_EQ(Loesen("x^2-2=0", "abc", "", "abc"), Loeserlauf::Fertig);
    EXPECT_EQ(g.minimum, "-20");
    EXPECT_EQ(g.maximum, "20");
    EXPECT_EQ(g.schritt, std::string("0") + sep + "1");
    EXPECT_EQ(ziel, (Zeilen{"  x^2-2=0" + kLoesungen, "x1=-sqrt(2)", "x2=sqrt(2)"}));
  }
}

TEST_F(Loeser, GrenzfaelleEndenMitEinerAntwort) {
  EXPECT_EQ(Loesen("x=x"), Loeserlauf::Fertig);
  EXPECT_TRUE(ziel.empty());
  EXPECT_EQ(g.bemerkungen, Zeilen{"Die Gleichung ist für alle x erfüllt."_cp});

  // Undefined for every x > 0: the skip over undefined points stops at the right end.
  Loesen("sqrt(-x)=1");
  EXPECT_EQ(ziel, (Zeilen{"  sqrt(-x)=1" + kLoesungen, "x=-1"}));
  ziel.clear();
  Loesen("sqrt(x-30)=1");
  EXPECT_EQ(ziel, Zeilen{"  sqrt(x-30)=1" + kLoesungen});
  EXPECT_EQ(g.bemerkungen, Zeilen{kKeine});

  ziel.clear();
  // Zero on a whole half-line: at most 100 solutions, and a note.
  Loesen("abs(x)-x=0");
  ASSERT_EQ(ziel.size(), 101u);
  EXPECT_EQ(ziel[1], "x1=0");
  EXPECT_EQ(ziel[100], "x100=99/10");
  EXPECT_EQ(g.bemerkungen.front(), "Mehr als 100 Lösungen: Die Suche endet hier."_cp);

  // Far from 0 a step of one spacing of the numbers still moves on.
  ziel.clear();
  EXPECT_EQ(Loesen("x-100000000000000003=0", "100000000000000000", "100000000000000005", "0,5"),
            Loeserlauf::Fertig);
  EXPECT_EQ(ziel, (Zeilen{"  x-100000000000000003=0" + kLoesungen, "x=100000000000000003"}));
}

TEST_F(Loeser, StopEndetOhneAusgabe) {
  g.gleichung = "x^2-5*x+6";
  int schritte = 0;
  EXPECT_EQ(GleichungLoesen(g, ziel, [&] { return ++schritte < 200; }), Loeserlauf::Abgebrochen);
  EXPECT_EQ(schritte, 200);
  EXPECT_TRUE(ziel.empty());
  // One call per step: a window that processes its events there stops within one step.
  schritte = 0;
  EXPECT_EQ(GleichungLoesen(g, ziel, [&] { return ++schritte > 0; }), Loeserlauf::Fertig);
  EXPECT_NEAR(schritte, 400, 1);
  // A run of undefined points at the start can be stopped too.
  schritte = 0;
  ziel.clear();
  g.gleichung = "sqrt(-1-x^2)=x";
  EXPECT_EQ(GleichungLoesen(g, ziel, [&] { return ++schritte < 50; }), Loeserlauf::Abgebrochen);
  EXPECT_EQ(schritte, 50);
  EXPECT_TRUE(ziel.empty());
}

TEST_F(Loeser, SchaubildPunkteUeberspringenUndefinierteStellen) {
  const auto punkte = SeitenPunkte("1/x", -1, 1, 0.5L);
  ASSERT_EQ(punkte.size(), 4u);
  EXPECT_EQ(punkte[1], (std::pair<Real, Real>{-0.5L, -2}));
  EXPECT_EQ(punkte[2], (std::pair<Real, Real>{0.5L, 2}));
  EXPECT_TRUE(werte.empty());
  EXPECT_FALSE(BlattzielLaeuft()) << "the solver's target is released";
}

TEST_F(Loeser, KomplexblattBehaeltNurX) {
  BlattVariableSetzen("a", 2);
  BlattVariableSetzen("x", 1.5L);
  GleichungsloeserNurX();
  Real w = 0;
  EXPECT_FALSE(BlattVariableSuchen("a", w));
  ASSERT_TRUE(BlattVariableSuchen("x", w));
  EXPECT_EQ(w, 1.5L);
}

// A difference that is numerically flat costs no more per step than a steep one.
TEST_F(Loeser, FlacheDifferenzIstSchnell) {
  for (const char* gleichung : {"x-ber(200)", "x*0+ber(50)"}) {
    ziel.clear();
    const std::clock_t start = std::clock();
    EXPECT_EQ(Loesen(gleichung), Loeserlauf::Fertig) << gleichung;
    const double sekunden = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(g.bemerkungen, Zeilen{kKeine}) << gleichung;
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(sekunden, 2) << gleichung;
#else
    EXPECT_LT(sekunden, 60) << gleichung;
#endif
  }
}

}  // namespace
