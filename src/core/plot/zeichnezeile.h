#pragma once
// The renderer: one list line onto a canvas (a curve with grid and axes, its derivative, or
// an object). Screen, picture, printer and SVG differ only in the target values.
#include <string>

#include "plot/kurvenfarben.h"
#include "plot/kurvenliste.h"
#include "plot/leinwand.h"

// What a target supplies: the frame of 16 x 12 cm is W x H pixels, all x positions are
// shifted by xVersatz; the canvas itself is 3W/2 wide (the picture reaches from -8 to 16 cm).
struct Zeichenziel {
  int W = 1600, H = 1200;
  int xVersatz = 0;
  int werteProCm = 100;
  Farbe kurvenfarbe = farben::Weiss;
  Farbe ableitungsfarbe = farben::Rot;
  Farbe hintergrund = farben::Schwarz;
  bool hintergrundFuellen = true;
  // The graph window is visible: the stop flag ends a line (with the tip message).
  bool abbrechbar = false;
};

// Screen: W x H of the screen, WerteProCm, white on black. Picture: white background,
// black curves, 50 values per cm. Printer: a page of breite x hoehe pixels.
Zeichenziel ZielBildschirm(int W, int H, const SchaubildEinstellungen& s);
Zeichenziel ZielBild(int W, int H);
Zeichenziel ZielDrucker(int seitenbreite, int seitenhoehe);

// The colour choice of a target with the settings ("Kurven farbig"): pass it with a list line
// and its curve number to Kurvenfarbe for the colour that line is drawn in.
Farbwahl FarbwahlFuer(const Zeichenziel& ziel, const SchaubildEinstellungen& s);

struct Zeilenergebnis {
  Zeilenart art = Zeilenart::Kurve;
  bool ableitung = false;
  long werte = 0;      // samples computed inside the interval
  int stuecke = 0;     // connected runs with at least one drawn segment
  long meldungen = 0;  // engine reports while drawing this line
  bool abgebrochen = false;   // stop flag
  bool syntaxfehler = false;  // ended early by a syntax error
  bool grenzeUnlesbar = false;  // an interval bound reported
  std::string ersteMeldung;     // the first engine report of this line
};

// ZeichneZeile: draws the line; ableitung draws f' (no grid, no axes); mitUeberschrift writes
// "f(x)=" + ETerm after the curve. Sets Parameterliste when the line carries parameters.
Zeilenergebnis ZeichneZeile(bool ableitung, const std::string& zeile, Leinwand& lw, bool mitUeberschrift,
                            const Zeichenziel& ziel, const SchaubildEingabe& e, const SchaubildEinstellungen& s);

// "Text einfügen": the list line for a text whose top-left corner the user put at the screen
// pixel (links, oben) of a screen of breite x hoehe pixels: "Text  x  y  12 |" + text, with
// x and y the world point formatted "0.##".
std::string TextzeileAusPixel(int links, int oben, int breite, int hoehe, const std::string& text,
                              const SchaubildEingabe& e);

// The tip shown when the stop flag ends a line.
extern const char* const AbbruchTipp;
