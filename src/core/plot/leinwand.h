#pragma once
// The drawing canvas of the plot, 3D and solver windows. Renderers set the public state
// (pen, brush, font) and call the primitives; the state stays as it is between drawn lines,
// because later lines (objects after a curve) draw with what the previous one left.
// Coordinates are integer pixels, y downwards; texts are CP1252.
#include <cstdint>
#include <string>

// A colour as the Windows value 0x00BBGGRR (red in the low byte).
using Farbe = std::uint32_t;

namespace farben {
inline constexpr Farbe Schwarz = 0x000000;
inline constexpr Farbe Weiss = 0xFFFFFF;
inline constexpr Farbe Rot = 0x0000FF;
inline constexpr Farbe Silber = 0xC0C0C0;
// Grid on the black screen: red, green and blue 133 each.
inline constexpr Farbe Gitterdunkel = 8750469;
// Light red of curve lines marked with "...".
inline constexpr Farbe Hellrot = 8947967;
}  // namespace farben

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The only conversion from Windows colour values to red/green/blue.
constexpr Rgb FarbeZuRgb(Farbe f) {
  return Rgb{static_cast<std::uint8_t>(f & 0xFF), static_cast<std::uint8_t>((f >> 8) & 0xFF),
             static_cast<std::uint8_t>((f >> 16) & 0xFF)};
}

enum class Stiftart { Durchgezogen, Gepunktet };
enum class Pinselart { Voll, Leer };

struct Stift {
  Farbe farbe = farben::Schwarz;
  int breite = 1;
  Stiftart art = Stiftart::Durchgezogen;
  bool operator==(const Stift&) const = default;
};

struct Pinsel {
  Farbe farbe = farben::Weiss;
  Pinselart art = Pinselart::Voll;
  bool operator==(const Pinsel&) const = default;
};

struct Schrift {
  int groesse = 10;  // points
  Farbe farbe = farben::Schwarz;
  bool fett = false;
  int pixelhoehe = 0;  // > 0: the letters are this many pixels high, and groesse is not used
  bool operator==(const Schrift&) const = default;
};

class Leinwand {
public:
  virtual ~Leinwand() = default;

  Stift stift;
  Pinsel pinsel;
  Schrift schrift;

  // Size of the drawable area in pixels.
  virtual int Breite() const = 0;
  virtual int Hoehe() const = 0;

  // Pen position; LineTo draws from it with the pen and moves it.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // A segment that leaves the pen at (x2, y2), as MoveTo + LineTo.
  virtual void Linie(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  // Inscribed in the box (x1, y1)-(x2, y2): outline with the pen, inside with the brush.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Rechteck(int x1, int y1, int x2, int y2) = 0;
  // Top-left corner of the text at (x, y), in the font's size, colour and weight; no background.
  virtual void Text(int x, int y, const std::string& text) = 0;
  // The whole area in one colour (background of a new picture).
  virtual void Fuellen(Farbe farbe) = 0;

  // Pixels that Text would cover with the current font, across and down. A canvas that
  // cannot measure keeps these estimates: generous, so laid-out labels never meet.
  virtual int TextBreite(const std::string& text) { return GeschaetzteTextbreite(schrift, text); }
  virtual int TextHoehe() { return GeschaetzteTexthoehe(schrift); }

  // Wide sans-serif letters: digits 0,64 of the size (0,7 in bold), blanks and punctuation
  // 0,4, a minus 0,45, anything else 0,9; the line 7/6 of the size. Points count at 96 per
  // inch, as the SVG canvas writes them.
  static int SchriftPixel(const Schrift& s) { return s.pixelhoehe > 0 ? s.pixelhoehe : s.groesse * 4 / 3; }
  static int GeschaetzteTextbreite(const Schrift& s, const std::string& text) {
    int hundertstel = 0;
    for (const char c : text) {
      if (c >= '0' && c <= '9')
        hundertstel += s.fett ? 70 : 64;
      else if (c == ' ' || c == ',' || c == '.' || c == ':' || c == ';' || c == '\'' || c == '|')
        hundertstel += 40;
      else if (c == '-')
        hundertstel += 45;
      else
        hundertstel += 90;
    }
    return (hundertstel * SchriftPixel(s) + 99) / 100;
  }
  static int GeschaetzteTexthoehe(const Schrift& s) { return (SchriftPixel(s) * 7 + 5) / 6; }
};
