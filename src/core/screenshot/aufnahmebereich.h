#pragma once
// Where the screenshot tool's markers sit and which screen rectangle they span.

// A window's outer rectangle in screen pixels.
struct Fensterrechteck {
  int links = 0, oben = 0, breite = 0, hoehe = 0;
};

struct Aufnahmebereich {
  int links = 0, oben = 0, rechts = 0, unten = 0;
  // Where "rechts unten" goes after clipping (it moves back onto the screen when cut).
  int markeLinks = 0, markeOben = 0;
  bool markeVerschoben = false;
  int Breite() const { return rechts - links; }
  int Hoehe() const { return unten - oben; }
  // An empty or inverted rectangle must not reach the grabber: X11 would silently grab
  // up to the screen edge for a negative size.
  bool Gueltig() const { return Breite() > 0 && Hoehe() > 0; }
};

// From the top-left corner of "Links oben" to the bottom-right corner of "rechts unten",
// clipped to the screen (all four sides end up at 0 or beyond); a marker cut by the right or bottom edge moves 100 pixels back.
Aufnahmebereich AufnahmebereichBestimmen(const Fensterrechteck& linksOben, const Fensterrechteck& rechtsUnten,
                                         int bildschirmBreite, int bildschirmHoehe);

struct Markenplatz {
  int steuerLinks = 0, steuerOben = 0;
  int linksObenX = 0, linksObenY = 0;
  int rechtsUntenX = 0, rechtsUntenY = 0;
};

// "Markierungen": the control window centred, "Links oben" 100 pixels left of and above its
// top-left corner, "rechts unten" 200 pixels right of and 100 pixels below it.
Markenplatz MarkierungenPlatzieren(int bildschirmBreite, int bildschirmHoehe, int steuerBreite, int steuerHoehe);
