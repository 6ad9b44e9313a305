/*
 * Collects drawing calls as SVG elements in inhalt_ and wraps them into a document on request.
 * Line segments wait in pfad_ while they continue with the same pen. Each call that draws or moves
 * elsewhere closes that path first, so the elements keep the order of the calls and later ones
 * cover earlier ones.
 */
#include "plot/svgleinwand.h"

#include <algorithm>
#include <cstdio>

#include "engine/kodierung.h"

namespace {

std::string Hex(Farbe f) {
  const Rgb c = FarbeZuRgb(f);
  // Seven characters such as "#ff0000" and the terminating zero fill this exactly, so a component
  // must not exceed 255.
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", c.r, c.g, c.b);
  return b;
}

std::string Zahl(int v) { return std::to_string(v); }

// v / 2 exactly: a whole number or one ending in ".5".
std::string Halb(long v) {
  // The sign is written apart because -1 / 2 truncates to 0 and would lose it: -1 gives "-0.5".
  const long b = v < 0 ? -v : v;
  return (v < 0 ? "-" : "") + std::to_string(b / 2) + (b % 2 ? ".5" : "");
}

std::string Strich(const Stift& s) {
  // SVG draws no stroke at width 0, hence at least 1.
  std::string r = " stroke=\"" + Hex(s.farbe) + "\" stroke-width=\"" + Zahl(std::max(1, s.breite)) + "\"";
  if (s.art == Stiftart::Gepunktet) r += " stroke-dasharray=\"1 3\"";
  return r;
}

}  // namespace

std::string XmlText(const std::string& cp1252) {
  std::string t;
  for (char c : cp1252) {
    // Where char is signed, an umlaut's byte is negative and would be dropped as a control
    // character.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) continue;  // not allowed in XML 1.0 (tab included for simplicity)
    t += c;
  }
  const std::string utf8 = Cp1252ZuUtf8(t);
  std::string r;
  // Going byte by byte is enough, since UTF-8 uses no ASCII bytes inside a multi-byte character.
  for (char c : utf8) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&apos;"; break;
      default: r += c;
    }
  }
  return r;
}

// Writes the run with the pen it began with, not the current one; without an open run it adds
// nothing.
void SvgLeinwand::PfadSchliessen() {
  if (pfad_.find('L') != std::string::npos)
    inhalt_ += "<path d=\"" + pfad_ + "\" fill=\"none\"" + Strich(pfadStift_) +
               " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  pfad_.clear();
}

void SvgLeinwand::MoveTo(int x, int y) {
  PfadSchliessen();
  px_ = x;
  py_ = y;
}

void SvgLeinwand::LineTo(int x, int y) {
  // A path has a single stroke, so a changed pen starts a new one at the last end point and the
  // line stays connected.
  if (!pfad_.empty() && !(pfadStift_ == stift)) PfadSchliessen();
  if (pfad_.empty()) {
    pfadStift_ = stift;
    pfad_ = "M" + Zahl(px_) + " " + Zahl(py_);
  }
  pfad_ += " L" + Zahl(x) + " " + Zahl(y);
  px_ = x;
  py_ = y;
}

void SvgLeinwand::Ellipse(int x1, int y1, int x2, int y2) {
  PfadSchliessen();
  // Centre and radii in half pixels keep them integral.
  const long sx = static_cast<long>(x1) + x2, sy = static_cast<long>(y1) + y2;
  // Corners 10 and 15 give the sum 25 and the difference 5, so centre 12.5 and radius 2.5.
  const long dx = std::labs(static_cast<long>(x2) - x1), dy = std::labs(static_cast<long>(y2) - y1);
  inhalt_ += "<ellipse cx=\"" + Halb(sx) + "\" cy=\"" + Halb(sy) + "\" rx=\"" + Halb(dx) +
             "\" ry=\"" + Halb(dy) + "\" fill=\"" +
             (pinsel.art == Pinselart::Voll ? Hex(pinsel.farbe) : std::string("none")) + "\"" + Strich(stift) +
             "/>\n";
}

void SvgLeinwand::Rechteck(int x1, int y1, int x2, int y2) {
  PfadSchliessen();
  // The corners may come in either order, but SVG wants the top left one and sizes that are not
  // negative.
  const long x = std::min(x1, x2), y = std::min(y1, y2);
  const long b = std::labs(static_cast<long>(x2) - x1), h = std::labs(static_cast<long>(y2) - y1);
  inhalt_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(b) +
             "\" height=\"" + std::to_string(h) + "\" fill=\"" +
             (pinsel.art == Pinselart::Voll ? Hex(pinsel.farbe) : std::string("none")) + "\"" + Strich(stift) +
             "/>\n";
}

void SvgLeinwand::Text(int x, int y, const std::string& text) {
  PfadSchliessen();
  // The baseline sits about 0.8 of the size below the top.
  const int px = SchriftPixel(schrift);
  // SVG places text by its baseline while y is the top: y = 100 at 20 pixels gives 116. The
  // preserve attribute keeps repeated blanks.
  inhalt_ += "<text x=\"" + Zahl(x) + "\" y=\"" + Zahl(y + px * 4 / 5) + "\" font-family=\"sans-serif\" font-size=\"" +
             Zahl(px) + "\"" + (schrift.fett ? " font-weight=\"bold\"" : "") + " fill=\"" + Hex(schrift.farbe) +
             "\" xml:space=\"preserve\">" + XmlText(text) + "</text>\n";
}

void SvgLeinwand::Fuellen(Farbe farbe) {
  PfadSchliessen();
  inhalt_ += "<rect x=\"0\" y=\"0\" width=\"" + Zahl(breite_) + "\" height=\"" + Zahl(hoehe_) + "\" fill=\"" +
             Hex(farbe) + "\"/>\n";
}

std::string SvgLeinwand::Dokument() {
  // Without this the last run would be missing. The content stays, so drawing can go on and a
  // later call returns it all.
  PfadSchliessen();
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         Zahl(breite_) + "\" height=\"" + Zahl(hoehe_) + "\" viewBox=\"0 0 " + Zahl(breite_) + " " + Zahl(hoehe_) +
         "\">\n" + inhalt_ + "</svg>\n";
}
