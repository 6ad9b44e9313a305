/*
 * Draws on the SVG canvas and searches the finished document text for the elements that must
 * appear. Pen, brush and font are plain fields that apply to the drawing calls after them, so each
 * test sets them first. The document is fetched once, when all drawing is done.
 */
#include <gtest/gtest.h>

#include "plot/svgleinwand.h"

namespace {

int Anzahl(const std::string& s, const std::string& teil) {
  int n = 0;
  for (size_t p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
  return n;
}

TEST(SvgLeinwandTest, EinPfadJeZusammenhaengendemStueck) {
  SvgLeinwand lw(300, 200);
  lw.Fuellen(farben::Schwarz);
  lw.stift = {farben::Weiss, 2, Stiftart::Durchgezogen};
  lw.MoveTo(0, 0);
  lw.LineTo(10, 10);
  lw.LineTo(20, 5);
  lw.MoveTo(30, 30);  // a lone move draws nothing
  lw.MoveTo(40, 40);
  lw.LineTo(50, 50);
  lw.stift.farbe = farben::Rot;  // a new pen starts a new path at the pen position
  lw.LineTo(60, 40);
  lw.stift = {farben::Silber, 1, Stiftart::Gepunktet};
  lw.Linie(0, 100, 300, 100);
  const std::string d = lw.Dokument();
  // Two white paths, one red and one dotted; the lone move to (30,30) adds none.
  EXPECT_EQ(Anzahl(d, "<path "), 4);
  EXPECT_NE(d.find("<path d=\"M0 0 L10 10 L20 5\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"2\""),
            std::string::npos);
  EXPECT_NE(d.find("d=\"M50 50 L60 40\" fill=\"none\" stroke=\"#ff0000\""), std::string::npos);
  EXPECT_NE(d.find("stroke=\"#c0c0c0\" stroke-width=\"1\" stroke-dasharray"), std::string::npos);
  EXPECT_NE(d.find("<rect x=\"0\" y=\"0\" width=\"300\" height=\"200\" fill=\"#000000\"/>"), std::string::npos);
  EXPECT_EQ(d.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
  EXPECT_EQ(d.substr(d.size() - 7), "</svg>\n");
}

TEST(SvgLeinwandTest, FormenUndTexte) {
  SvgLeinwand lw(100, 100);
  lw.pinsel = {farben::Rot, Pinselart::Voll};
  // The corners may come in either order: x from 10 to 5 still gives centre 7,5 and radius 2,5.
  lw.Ellipse(10, 20, 5, 25);
  lw.pinsel.art = Pinselart::Leer;
  lw.Rechteck(30, 40, 20, 10);
  lw.schrift = {12, farben::Hellrot, true};
  // The text comes in as Windows-1252: E4 and B0 must leave as two UTF-8 bytes each, and the
  // control character 01 must vanish, since XML 1.0 forbids it.
  lw.Text(5, 6, "a<b & \"c\" 'd' \xE4\xB0\x01");
  const std::string d = lw.Dokument();
  EXPECT_NE(d.find("<ellipse cx=\"7.5\" cy=\"22.5\" rx=\"2.5\" ry=\"2.5\" fill=\"#ff0000\""), std::string::npos);
  EXPECT_NE(d.find("<rect x=\"20\" y=\"10\" width=\"10\" height=\"30\" fill=\"none\""), std::string::npos);
  EXPECT_NE(d.find("font-size=\"16\" font-weight=\"bold\" fill=\"#ff8888\""), std::string::npos);
  EXPECT_NE(d.find(">a&lt;b &amp; &quot;c&quot; &apos;d&apos; \xC3\xA4\xC2\xB0</text>"), std::string::npos);
  // The length 3 keeps the zero byte in the string; a plain literal would end at x.
  EXPECT_EQ(XmlText(std::string("x\0y", 3)), "xy");
}

}  // namespace
