// The 3D picture on paper: the same primitives as on the screen, black and white exchanged.
#include "draw3d/papierleinwand.h"

#include <gtest/gtest.h>

#include "draw3d/projektion.h"
#include "draw3d/zeichne3d.h"
#include "engine/oberflaeche.h"
#include "engine/termzustand.h"
#include "plot/aufzeichnung.h"

namespace {

TEST(Papierleinwand, GleicheGrundelementeMitPapierfarben) {
  TermZustandZuruecksetzen();
  DezimalzeichenSetzen(',');
  ProtokollOberflaeche ui;
  OberflaecheSetzen(&ui);
  const std::vector<std::string> skript{"DREIECK A(1|0|1) B(11|7|5) C(2|3|2)", "KUGEL M(2|9|2) r=2",
                                        "KREIS M(6|5.5|6) r=2 in Ebene mit Normalenvektor n=(0 1 1)"};
  Zeichnung3D bildschirm{skript, std::nullopt, 0, 0}, papier = bildschirm;
  Aufzeichnung schirm(1600, 1200), blatt(1600, 1200);
  SkriptZeichnen(bildschirm, schirm);
  Papierleinwand p(blatt);
  SkriptZeichnen(papier, p);
  ASSERT_EQ(schirm.elemente.size(), blatt.elemente.size());
  ASSERT_FALSE(blatt.elemente.empty());
  EXPECT_EQ(blatt.elemente.front().art, Grundelement::Art::Fuellen);
  EXPECT_EQ(blatt.elemente.front().fuellfarbe, farben::Weiss);
  int weisseLinien = 0;
  for (size_t i = 0; i < schirm.elemente.size(); ++i) {
    const Grundelement &s = schirm.elemente[i], &b = blatt.elemente[i];
    EXPECT_EQ(s.art, b.art);
    EXPECT_EQ(std::tie(s.x1, s.y1, s.x2, s.y2), std::tie(b.x1, b.y1, b.x2, b.y2)) << i;
    EXPECT_EQ(b.stift.farbe, Papierfarbe(s.stift.farbe)) << i;
    EXPECT_EQ(b.schrift.farbe, Papierfarbe(s.schrift.farbe)) << i;
    if (s.art == Grundelement::Art::LineTo && s.stift.farbe == farben::Weiss) ++weisseLinien;
  }
  // The triangle's white sides are among them, black on paper.
  EXPECT_GE(weisseLinien, 3);
  // The light colours that vanish on white become darker; the others stay.
  EXPECT_EQ(Papierfarbe(farben3d::Gelb), farben3d::Oliv);
  EXPECT_NE(Papierfarbe(farben3d::Aqua), farben3d::Aqua);
  EXPECT_EQ(Papierfarbe(farben3d::Fuchsie), farben3d::Fuchsie);
  OberflaecheSetzen(nullptr);
}

}  // namespace
