#include <gtest/gtest.h>

#include "draw3d/projektion.h"
#include "draw3d/skript3d.h"
#include "engine/zahltext.h"
#include "zeichne3d_fixture.h"

namespace {

using Art = Grundelement::Art;

// What one script line added to the fixed part of the picture.
struct Objekt {
  int weiss = 0, gelbPunktiert = 0, gelb = 0, oliv = 0, rot = 0, fuchsie = 0, aqua = 0;
  std::string texte;
};

class Skript3DTest : public Zeichne3DTest {
protected:
  Objekt Zeichne1(const std::string& zeile) {
    Zeichne({});
    const size_t fest = lw.elemente.size();
    Zeichne({zeile});
    Objekt o;
    for (size_t i = fest; i < lw.elemente.size(); ++i) {
      const Grundelement& g = lw.elemente[i];
      if (g.art == Art::Text) o.texte += g.text;
      if (g.art != Art::LineTo) continue;
      const bool punktiert = g.stift.art == Stiftart::Gepunktet;
      switch (g.stift.farbe) {
        case farben::Weiss: ++o.weiss; break;
        case farben3d::Gelb: ++(punktiert ? o.gelbPunktiert : o.gelb); break;
        case farben3d::Oliv: ++o.oliv; break;
        case farben::Rot: ++o.rot; break;
        case farben3d::Fuchsie: ++o.fuchsie; break;
        case farben3d::Aqua: ++o.aqua; break;
        default: ADD_FAILURE() << "colour " << g.stift.farbe;
      }
    }
    return o;
  }
};

TEST_F(Skript3DTest, RueckschreibenIstGenauUndStabil) {
  struct Fall {
    const char* eingabe;
    const char* erwartet;
  } faelle[] = {
      {"Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)", "Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5) D(4|5|5)"},
      {"parallelogramm A(0|0|0) B(1|0|0) C(1|1/3|0)", "parallelogramm A(0|0|0) B(1|0|0) C(1|1/3|0) D(0|1/3|0)"},
      {"SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)",
       "SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4) C(4|-3|1) H(3|-3|4) F(5|-1|4) G(5|-3|4)"},
      {"GERADE A(2|3|6) u(-2|3|-1,5)", "GERADE A(2|3|6) u(-2|3|-1,5) S1(0|6|4'1/2) S2(4|0|7'1/2) S3(-6|15|0)"},
      // u1 = 0: no S1, and the cut must still find the old S2.
      {"GERADE A(2|3|6) u(0|3|-1,5)", "GERADE A(2|3|6) u(0|3|-1,5) S2(2|0|7'1/2) S3(2|15|0)"},
      // The pupil's own S1 before the direction is a point of the line, not a trace point.
      {"GERADE S1(2|3|6) u(-2|3|-1,5)", "GERADE S1(2|3|6) u(-2|3|-1,5) S1(0|6|4'1/2) S2(4|0|7'1/2) S3(-6|15|0)"},
      {"GERADE A(2|3|6) u(-2|3|-1,5)   ", "GERADE A(2|3|6) u(-2|3|-1,5) S1(0|6|4'1/2) S2(4|0|7'1/2) S3(-6|15|0)"},
      // Edited inputs: the stale written-back part is replaced, not kept beside the new one.
      {"Parallelogramm A(5|7|7) B(5|10|7) C(4|8|6) D(4|5|5)", "Parallelogramm A(5|7|7) B(5|10|7) C(4|8|6) D(4|5|6)"},
      {"SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|5) C(4|-3|1) H(3|-3|4) F(5|-1|4) G(5|-3|4)",
       "SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|5) C(4|-3|1) H(3|-3|5) F(5|-1|5) G(5|-3|5)"},
      {"GERADE A(2|3|6) u(-2|3|-1,5) S1(9|9|9) S2(1|1|1)",
       "GERADE A(2|3|6) u(-2|3|-1,5) S1(0|6|4'1/2) S2(4|0|7'1/2) S3(-6|15|0)"},
      // Lines whose written-back part matches stay byte for byte, also with blanks behind.
      {"Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)   D(4|5|5)  ", "Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)   D(4|5|5)  "},
      // A given corner missing: drawn, but nothing written back that would count as that corner
      // at the next "Zeichne" (once a second set of corners and another figure).
      {"Parallelogramm A(5|7|7) B(5|10|7)", "Parallelogramm A(5|7|7) B(5|10|7)"},
      {"SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1)", "SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1)"},
      // No keyword, or a keyword only the drawing knows: unchanged.
      {"Hallo A(1|2|3)  ", "Hallo A(1|2|3)  "},
      {"Gerade A(2|3|6) u(-2|3|-1,5)  ", "Gerade A(2|3|6) u(-2|3|-1,5)  "},
      {"GERADE A(2|3|6) u(0|0|0)", "GERADE A(2|3|6) u(0|0|0)"},
  };
  for (const Fall& f : faelle) {
    const auto einmal = Zeichne({f.eingabe});
    ASSERT_EQ(einmal.size(), 1u);
    EXPECT_EQ(einmal[0], f.erwartet) << f.eingabe;
    EXPECT_EQ(Zeichne(einmal)[0], f.erwartet) << "second drawing of " << f.eingabe;
  }
}

// A trace point far away is written in E notation; its label stands where that text reads
// back to, not at the origin.
TEST_F(Skript3DTest, FerneSpurpunkteLesenSichZurueck) {
  const std::string zeile = "GERADE A(1|1|1) u(1|1/100000000000000000000|1)";
  const auto einmal = Zeichne({zeile});
  ASSERT_EQ(einmal.size(), 1u);
  EXPECT_EQ(einmal[0], zeile + " S1(0|1|0) S2(-1E20|0|-1E20) S3(0|1|0)");
  EXPECT_EQ(ZahlAusText(einmal[0], 10), -1e20L);
  const Projektion pr(Ansicht{}, lw.Breite(), lw.Hoehe());
  int x = 0, y = 0;
  ASSERT_TRUE(pr.Pixel({-1e20L, 0, -1e20L}, x, y));
  bool gefunden = false;
  for (const auto& t : Texte()) {
    if (t.text != "2") continue;
    gefunden = true;
    EXPECT_EQ(t.x1, x);
    EXPECT_EQ(t.y1, y);
  }
  EXPECT_TRUE(gefunden);
  EXPECT_EQ(Zeichne(einmal)[0], einmal[0]) << "second drawing";
}

TEST_F(Skript3DTest, SchluesselwoerterWieDieTabelle) {
  struct Fall {
    const char* zeile;
    Objekt erwartet;
  } faelle[] = {
      {"punkt A(2|3|6)", {2, 0, 0, 0, 0, 0, 0, "A"}},
      // Capitals add the foot: the dotted line down and a tick at every whole height.
      {"PUNKT A(2|3|6)", {2, 1, 6, 0, 0, 0, 0, "A"}},
      {"Strecke A(2|3|6) B(0|6|5,5)", {1, 0, 0, 0, 0, 0, 0, "AB"}},
      {"Gerade A(2|3|6) u(-2|3|-1,5)", {1, 0, 0, 1, 0, 0, 0, ""}},
      {"dreieck A(1|0|1) B(11|7|5) C(2|3|2)", {3, 0, 0, 0, 0, 0, 0, "ABC"}},
      {"DREIECK A(1|0|1) B(11|7|5) C(2|3|2)", {3, 3, 1 + 5 + 2, 0, 0, 0, 0, "ABC"}},
      // The triangle keywords need their blank.
      {"dreieck(1|0|1) (11|7|5) (2|3|2)", {}},
      {"DreieckA(1|0|1) B(11|7|5) C(2|3|2)", {}},
      {"tetraeder A(-1 1 0) B(8 0 0) C(0 6 0) D(0 0 6)", {12, 0, 0, 0, 0, 0, 0, "ABCD"}},
      // The arrow and the box of its components; corners on the ground plane have no foot line.
      {"vektor v(1|2|3)", {16, 8, 4 * 3 + 2 * 3 + 2 * 3, 0, 1, 0, 0, ""}},
      {"Kugel durch A(4|4|6) B(0|3|6) C(5|4|5) D(-1|3|1)", {}},
      {"Hallo A(1|2|3)", {}},
  };
  for (const Fall& f : faelle) {
    const Objekt o = Zeichne1(f.zeile);
    const Objekt& e = f.erwartet;
    EXPECT_EQ(o.weiss, e.weiss) << f.zeile;
    EXPECT_EQ(o.gelbPunktiert, e.gelbPunktiert) << f.zeile;
    EXPECT_EQ(o.gelb, e.gelb) << f.zeile;
    EXPECT_EQ(o.oliv, e.oliv) << f.zeile;
    EXPECT_EQ(o.rot, e.rot) << f.zeile;
    EXPECT_EQ(o.fuchsie, e.fuchsie) << f.zeile;
    EXPECT_EQ(o.aqua, e.aqua) << f.zeile;
    EXPECT_EQ(o.texte, e.texte) << f.zeile;
  }
}

TEST_F(Skript3DTest, KreisUndKugel) {
  const Objekt klein = Zeichne1("Kreis M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)");
  const Objekt gross = Zeichne1("KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)");
  // Arc length 0.05 around a circle of radius 2: 252 steps, the back half every second one.
  EXPECT_GT(klein.fuchsie, 150);
  EXPECT_LT(klein.fuchsie, 252);
  EXPECT_EQ(klein.weiss, 2);  // the cross at M
  EXPECT_EQ(klein.gelbPunktiert, 1);
  EXPECT_EQ(klein.texte, "M");
  EXPECT_EQ(gross.fuchsie, klein.fuchsie + 2);  // the two diameters
  EXPECT_EQ(gross.gelbPunktiert, 1 + 4);         // and the feet of their ends

  EXPECT_EQ(Zeichne1("KREIS M(6|5.5|6) r=0 n=(0 1 1)").fuchsie, 0);
  EXPECT_EQ(Zeichne1("KREIS M(6|5.5|6) r=-1 n=(0 1 1)").fuchsie, 0);

  const Objekt kugel = Zeichne1("KUGEL M(2|9|2) r=2");
  const Objekt negativ = Zeichne1("KUGEL M(2|9|2) r=-2");
  EXPECT_EQ(kugel.weiss, 6);  // three crosses
  EXPECT_EQ(negativ.weiss, 6);
  EXPECT_EQ(kugel.gelbPunktiert, 1);
  // Without the two great circles a negative radius keeps only the five horizontal ones.
  EXPECT_GT(negativ.aqua, 0);
  EXPECT_LT(negativ.aqua, kugel.aqua);
  const Objekt kleinKugel = Zeichne1("kugel M(2|9|2) r=2");
  EXPECT_EQ(kleinKugel.aqua, kugel.aqua);
  EXPECT_EQ(kleinKugel.gelbPunktiert, 0);
}

TEST_F(Skript3DTest, DieHintereHaelfteDesKreisesIstGestrichelt) {
  // A circle in the ground plane around the origin: the segments starting behind it (x1 < 0)
  // alternate, those in front are all drawn.
  Zeichne({});
  const size_t fest = lw.elemente.size();
  Zeichne({"kreis M(0|0|0) r=1 n=(0 0 1)"});
  int vorne = 0, hinten = 0;
  const Projektion pr(Ansicht{}, lw.Breite(), lw.Hoehe());
  int ox, oy;
  pr.Pixel({}, ox, oy);
  for (size_t i = fest; i < lw.elemente.size(); ++i) {
    const auto& g = lw.elemente[i];
    if (g.art != Art::LineTo || g.stift.farbe != farben3d::Fuchsie) continue;
    // x1 > 0 lies to the lower left of the centre in the default view.
    (g.y1 > oy ? vorne : hinten)++;
  }
  // 126 steps of 0.05; about half of them start behind.
  EXPECT_GE(vorne, 60);
  EXPECT_LE(hinten, vorne / 2 + 3);
  EXPECT_GE(hinten, vorne / 2 - 3);
}

TEST_F(Skript3DTest, BeschriftungAusDenZeichenVorDerKlammer) {
  Zeichne({"Punkt(7 2 3)", "PUNKT S1(1|1|1)", "punkt (1|1|1)", "punkt A(1|1|1) (2|2|2)"});
  std::vector<std::string> t;
  for (const auto& g : Texte()) t.push_back(g.text);
  // After the two status lines: "Punkt(" gives t then k, "S1(" gives 1 then S, a blank nothing.
  ASSERT_EQ(t.size(), 2u + 2 + 2 + 1);
  EXPECT_EQ((std::vector<std::string>{t[2], t[3], t[4], t[5], t[6]}),
            (std::vector<std::string>{"t", "k", "1", "S", "A"}));
  const auto texte = Texte();
  // The second character 0.2 cm further left, both 18 pixels high.
  const Pix p = Oracle(7, 2, 3), links = Oracle(7, 1.8, 3);
  EXPECT_EQ(texte[2].x1, p.x);
  EXPECT_EQ(texte[2].y1, p.y);
  EXPECT_EQ(texte[3].x1, links.x);
  EXPECT_EQ(texte[3].schrift.pixelhoehe, 18);
  EXPECT_EQ(texte[3].schrift.farbe, farben::Weiss);
}

TEST_F(Skript3DTest, BeispielmenueUndHinweise) {
  Zeichnung3D z;
  EXPECT_TRUE(BeispielHinzufuegen(z, Utf8ZuCp1252Test("Paralleogramm hinzufügen")));
  EXPECT_FALSE(BeispielHinzufuegen(z, "Parallelogramm"));
  ASSERT_EQ(z.skript, std::vector<std::string>{"Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)"});
  ASSERT_EQ(ui.Protokoll.size(), 1u);
  EXPECT_EQ(ui.Protokoll[0], Utf8ZuCp1252Test("Hinweis: Drei Punkte genügen. Der vierter Punkt wird nach "
                                              "\"Zeichne\" berechnet und hier eingetragen."));
  ui.Protokoll.clear();
  BeispielMitErklaerung(z);
  EXPECT_EQ(ui.Protokoll, std::vector<std::string>{Utf8ZuCp1252Test("Hinweis: Zuerst \"Alles löschen\" klicken!")});
  EXPECT_EQ(z.skript.size(), 1u);

  z.skript.clear();
  BeispielMitErklaerung(z);
  const std::vector<std::string> neun{"PUNKT(7 4 3)",
                                      "Strecke A(2|3|6) B(0|6|5,5)",
                                      "Gerade A(2|3|6) u(-2|3|-1,5)",
                                      "DREIECK A(1|0|1) B(11|7|5) C(2|3|2)",
                                      "Parallelogramm A(5|7|7) B(5|10|7) C(4|8|5)",
                                      "KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)",
                                      "KUGEL M(2|9|2) r=2",
                                      "TETRAEDER A(-1 1 0) B(8 0 0) C(0 6 0) D(0 0 6)",
                                      "SPAT A(2|-1|1) B(4|-1|1) D(2|-3|1) E(3|-1|4)"};
  EXPECT_EQ(z.skript, neun);

  // An empty script is drawn with the KREIS example.
  Zeichnung3D leer;
  SkriptZeichnen(leer, lw);
  EXPECT_EQ(leer.skript, std::vector<std::string>{"KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)"});
}

}  // namespace

namespace {

// The script reads all numbers of a line from one split; it must read what ZahlAusText reads.
TEST_F(Skript3DTest, ZahlenWieZahlAusText) {
  const char* zeilen[] = {
      "KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)",
      "GERADE A(2|3|6) u(-2|3|-1,5) S1(0|6|4'1/2) S2(4|0|7'1/2) S3(-6|15|0)",
      "(7 2 3)",
      "Punkt(1/3|sqrt(2)|-0) x",
      "TETRAEDER A(-1 1 0) B(8 0 0)  C(0 6 0)|D(0 0 6) Ende.",
      "",
      "ohne Zahl",
  };
  for (const char* z : zeilen) {
    const std::vector<std::string> teile = ZahlAusTextTeile(z);
    for (int n = 1; n <= static_cast<int>(teile.size()) + 2; ++n) {
      const Real erwartet = ZahlAusText(z, n);
      const Real gelesen = n <= static_cast<int>(teile.size()) ? WertOderNull(teile[static_cast<size_t>(n) - 1]) : 0;
      EXPECT_EQ(gelesen, erwartet) << z << " #" << n;
    }
  }
  EXPECT_EQ(ZahlAusTextTeile("KREIS M(6|5.5|6) r=2 n=(0 1 1)"),
            (std::vector<std::string>{"6", "5.5", "6", "2", "0", "1", "1"}));
}

}  // namespace
