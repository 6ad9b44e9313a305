#include "plot/zeichnezeile.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/gleitkommaformat.h"
#include "engine/oberflaeche.h"
#include "engine/termwert.h"
#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "plot/achsenzahlen.h"
#include "plot/kurvenfarben.h"
#include "plot/kurvenuebergang.h"
#include "plot/massstab.h"
#include "plot/textplatzierung.h"

// The bytes are CP1252: \xE4 is one character, and the escape ends before the n because n is no
// hex digit.
const char* const AbbruchTipp =
    "Abbruch! Tipp: Wenn Sie hinter die Funktion nach zwei Leerstellen \rzum Beispiel  \"[0;12]\" schreiben, "
    "wird der Definitionsbereich auf [0;12} beschr\xE4nkt";

Zeichenziel ZielBildschirm(int W, int H, const SchaubildEinstellungen& s) {
  Zeichenziel z;
  z.W = W;
  z.H = H;
  z.werteProCm = s.WerteProCm;
  return z;
}

Zeichenziel ZielBild(int W, int H) {
  Zeichenziel z;
  z.W = W;
  z.H = H;
  z.werteProCm = 50;
  z.kurvenfarbe = farben::Schwarz;
  z.hintergrund = farben::Weiss;
  return z;
}

// The frame is 79 % of the page width and starts at 10 %: 2000 pixels give W = 1580 and xVersatz =
// 200. The derivative is black like the curve.
Zeichenziel ZielDrucker(int seitenbreite, int seitenhoehe) {
  Zeichenziel z;
  z.W = PixelRunden(seitenbreite * 0.79L);
  z.H = PixelRunden(seitenhoehe * 0.4389L);
  z.xVersatz = PixelRunden(seitenbreite * 0.1L);
  z.werteProCm = 100;
  z.kurvenfarbe = farben::Schwarz;
  z.ableitungsfarbe = farben::Schwarz;
  z.hintergrund = farben::Weiss;
  z.hintergrundFuellen = false;
  return z;
}

Farbwahl FarbwahlFuer(const Zeichenziel& ziel, const SchaubildEinstellungen& s) {
  Farbwahl w;
  w.farbig = s.KurvenFarbig;
  w.dunkel = ziel.hintergrund == farben::Schwarz;
  w.kurve = ziel.kurvenfarbe;
  w.ableitung = ziel.ableitungsfarbe;
  return w;
}

namespace {

// Centimetres to canvas pixels of one target.
struct Abbildung {
  Bildrahmen rahmen;
  int xVersatz, verkleinerung;
  int X(Real xcm) const { return PixelX(rahmen, xcm, verkleinerung) + xVersatz; }
  int Y(Real ycm) const { return PixelY(rahmen, ycm, verkleinerung); }
};

// Whole centimetres from the centre that the canvas shows: left and right of it (the canvas
// is 3W/2 wide, so the right side reaches twice as far), above and below it.
// The samples cover the canvas, from the whole cm at or beyond each side.
struct Sichtbereich {
  int links, rechts, oben;
  int probenLinks, probenRechts;
  explicit Sichtbereich(const Bildrahmen& r)
      : links(Ganz(std::floor(r.HalbeBreiteCm()))),
        rechts(Ganz(std::floor(2 * r.HalbeBreiteCm()))),
        oben(Ganz(std::floor(r.HalbeHoeheCm()))),
        probenLinks(Ganz(std::ceil(r.HalbeBreiteCm()))),
        probenRechts(Ganz(std::ceil(2 * r.HalbeBreiteCm()))) {}
  static int Ganz(Real cm) { return cm < 1e6L ? static_cast<int>(cm) : 1000000; }
};

// floor(v) as a pixel: grid lines keep the truncating divisions i*W div 16 of a 4:3 frame.
int Abgerundet(Real v) { return PixelRunden(std::floor(v)); }

// Counts words from 1 with the keyword first, so the operands start at 2; a word that cannot be
// evaluated counts as 0.
Real Feld(const std::string& zeile, int n) {
  const Real v = WertOderNull(Wort(zeile, n));
  return v;
}

bool Endlich(Real a) { return std::isfinite(a); }

int Schriftgroesse(Real v) {
  if (!(v >= 2)) return 10;  // below 2, failing (0) or NaN
  if (v > 500) return 500;
  return static_cast<int>(std::nearbyint(v));
}

// Operands that are not finite have no pixel, so the object is left out. Rectangles, boxes and
// segments use the pen the canvas already has, and only a segment counts in stuecke.
Zeilenergebnis ObjektZeichnen(Zeilenart art, const std::string& zeile, Leinwand& lw, const Massstab& m,
                              const Abbildung& a) {
  Zeilenergebnis r;
  r.art = art;
  switch (art) {
    case Zeilenart::Text: {
      const Real x = Feld(zeile, 2), y = Feld(zeile, 3), groesse = Feld(zeile, 4);
      const size_t strich = zeile.find('|');
      const std::string text = strich == std::string::npos ? zeile : zeile.substr(strich + 1);
      lw.schrift.groesse = Schriftgroesse(groesse);
      if (Endlich(x) && Endlich(y)) lw.Text(a.X(m.XCm(x)), a.Y(m.YCm(y)), text);
      break;
    }
    case Zeilenart::Kreis: {
      const Real x = Feld(zeile, 2), y = Feld(zeile, 3), rad = Feld(zeile, 4);
      Farbe f = farben::Weiss;
      // The colour word is looked for anywhere in the line, red before black; without one the disc
      // is white.
      if (zeile.find("ro") != std::string::npos)
        f = farben::Rot;
      else if (zeile.find("schw") != std::string::npos)
        f = farben::Schwarz;
      lw.pinsel = {f, Pinselart::Voll};
      // The radius is in world units in both directions, so different LEx and LEy give an ellipse.
      if (Endlich(x) && Endlich(y) && Endlich(rad))
        lw.Ellipse(a.X(m.XCm(x - rad)), a.Y(m.YCm(y - rad)), a.X(m.XCm(x + rad)), a.Y(m.YCm(y + rad)));
      break;
    }
    case Zeilenart::Rechteck: {
      const Real x1 = Feld(zeile, 2), y1 = Feld(zeile, 3), x2 = Feld(zeile, 4), y2 = Feld(zeile, 5);
      if (Endlich(x1) && Endlich(y1) && Endlich(x2) && Endlich(y2))
        lw.Rechteck(a.X(m.XCm(x1)), a.Y(m.YCm(y1)), a.X(m.XCm(x2)), a.Y(m.YCm(y2)));
      break;
    }
    case Zeilenart::Kaestchen: {
      const Real x = Feld(zeile, 2), y = Feld(zeile, 3), rad = Feld(zeile, 4);
      if (Endlich(x) && Endlich(y) && Endlich(rad))
        lw.Rechteck(a.X(m.XCm(x - rad)), a.Y(m.YCm(y - rad)), a.X(m.XCm(x + rad)), a.Y(m.YCm(y + rad)));
      break;
    }
    case Zeilenart::Strecke: {
      const Real x1 = Feld(zeile, 2), y1 = Feld(zeile, 3), x2 = Feld(zeile, 4), y2 = Feld(zeile, 5);
      if (Endlich(x1) && Endlich(y1) && Endlich(x2) && Endlich(y2)) {
        lw.MoveTo(a.X(m.XCm(x1)), a.Y(m.YCm(y1)));
        lw.LineTo(a.X(m.XCm(x2)), a.Y(m.YCm(y2)));
        r.stuecke = 1;
      }
      break;
    }
    default:
      break;
  }
  return r;
}

void GitterUndAchsen(Leinwand& lw, const Massstab& m, const Abbildung& a, const Zeichenziel& ziel,
                     const SchaubildEinstellungen& s) {
  const Bildrahmen& r = a.rahmen;
  const int W = r.W, H = r.H, xv = ziel.xVersatz;
  const int rechts = 3 * W / 2 + xv;
  const Real mitteX = static_cast<Real>(W) / 2, mitteY = static_cast<Real>(H) / 2;
  const Sichtbereich sicht(r);
  const bool dunkel = ziel.hintergrund == farben::Schwarz;
  lw.stift = {dunkel ? farben::Gitterdunkel : farben::Silber, 1, Stiftart::Durchgezogen};
  if (s.Millimeterlinien) {
    // Millimetres from the left edge and from the top; every tenth line (a whole cm) is wider.
    for (int mm = -10 * sicht.links; mm <= 10 * sicht.rechts; ++mm) {
      lw.stift.breite = mm % 10 == 0 ? 2 : 1;
      const int x = Abgerundet(mitteX + r.XPixel(mm) / 10) + xv;
      lw.Linie(x, 0, x, H);
    }
    for (int mm = 10 * sicht.oben; mm >= -10 * sicht.oben; --mm) {
      lw.stift.breite = mm % 10 == 0 ? 2 : 1;
      const int y = Abgerundet(mitteY - r.YPixel(mm) / 10);
      lw.Linie(xv, y, rechts, y);
    }
  } else {
    lw.stift.art = Stiftart::Gepunktet;
    const int halbX = Abgerundet(r.XPixel(1) / 2), halbY = Abgerundet(r.YPixel(1) / 2);
    for (int i = -sicht.links; i <= sicht.rechts; ++i) {
      const int x = Abgerundet(mitteX + r.XPixel(i)) + xv;
      lw.Linie(x, 0, x, H);
      if (s.Verkleinerung == 2) lw.Linie(x - halbX, 0, x - halbX, H);
    }
    for (int j = sicht.oben; j >= -sicht.oben; --j) {
      const int y = Abgerundet(mitteY - r.YPixel(j));
      lw.Linie(xv, y, rechts, y);
      if (s.Verkleinerung == 2) lw.Linie(xv, y - halbY, rechts, y - halbY);
    }
  }

  const Farbe achsenfarbe = dunkel ? farben::Weiss : farben::Schwarz;
  lw.stift = {achsenfarbe, s.Dicke, Stiftart::Durchgezogen};
  lw.schrift.farbe = achsenfarbe;
  if (s.Dicke < 2) {
    lw.schrift.groesse = 12;
    lw.schrift.fett = false;
  } else {
    lw.schrift.groesse = 14;
    lw.schrift.fett = true;
  }
  const int yAchse = a.Y(m.oy), xAchse = a.X(m.ox);
  // The axis lines run through the true origin wherever it lies in the picture, so a zoomed
  // or panned view keeps them (with the origin on a whole cm they fall on its tick).
  const bool yAchseSichtbar = m.ox >= -r.HalbeBreiteCm() && m.ox <= 2 * r.HalbeBreiteCm();
  const bool xAchseSichtbar = std::fabs(m.oy) <= r.HalbeHoeheCm();
  std::vector<int> xLagen, yLagen;
  for (int i = -sicht.links; i <= sicht.rechts; ++i) xLagen.push_back(a.X(i));
  for (int j = 1 - sicht.oben; j <= sicht.oben; ++j) yLagen.push_back(a.Y(j));
  const Achsenzahlen zahlen = AchsenzahlenLegen(lw, m, -sicht.links, xLagen, yAchse, 1 - sicht.oben, yLagen, xAchse);

  bool yLinie = false;
  for (int i = -sicht.links; i <= sicht.rechts; ++i) {
    const Achsenzahl& z = zahlen.x[static_cast<size_t>(i + sicht.links)];
    if (z.gezeigt) lw.Text(z.x, z.y, z.text);
    lw.Linie(z.x, yAchse - 5, z.x, yAchse + 5);
    if (yAchseSichtbar && !yLinie && i >= m.ox) {
      lw.Linie(xAchse, 0, xAchse, H);
      yLinie = true;
    }
  }
  if (yAchseSichtbar && !yLinie) lw.Linie(xAchse, 0, xAchse, H);
  bool xLinie = false;
  for (int j = 1 - sicht.oben; j <= sicht.oben; ++j) {
    const Achsenzahl& z = zahlen.y[static_cast<size_t>(j - 1 + sicht.oben)];
    const int y = a.Y(j);
    if (z.gezeigt) lw.Text(z.x, z.y, z.text);
    lw.Linie(xAchse - 5, y, xAchse + 5, y);
    if (xAchseSichtbar && !xLinie && j >= m.oy) {
      lw.Linie(0, yAchse, 3 * W / 2, yAchse);
      xLinie = true;
    }
  }
  if (xAchseSichtbar && !xLinie) lw.Linie(0, yAchse, 3 * W / 2, yAchse);
}

// Pen of the sampling loop: a segment only joins two points that are both drawn; the first
// point after the start waits ("pending") so the curve never starts with a line from the left.
class Kurvenstift {
public:
  Kurvenstift(Leinwand& lw, const Abbildung& a) : lw_(lw), a_(a) {}
  bool unten = false;
  bool wartend = false;
  int stuecke = 0;

  // A run counts only once a line follows the move, so move, move, line, line makes one piece.
  void Bewegen(Real xcm, Real ycm) {
    lw_.MoveTo(a_.X(xcm), a_.Y(ycm));
    neuerLauf_ = true;
  }
  void Ziehen(Real xcm, Real ycm) {
    lw_.LineTo(a_.X(xcm), a_.Y(ycm));
    if (neuerLauf_) ++stuecke;
    neuerLauf_ = false;
  }

private:
  Leinwand& lw_;
  const Abbildung& a_;
  bool neuerLauf_ = false;
};

// The pen's way from one sample to the next: joined, to or from the frame edge, or broken at
// a pole or jump, as the bisection between the two finds it.
class Kurvenlauf {
public:
  // The strip is the frame's half height; a quarter pixel counts as joined.
  Kurvenlauf(Kurvenstift& stift, const Kurvenpunkt& punkt, const Bildrahmen& rahmen)
      : stift(stift), punkt(punkt), grenzen{rahmen.HalbeHoeheCm(), 0.25L / rahmen.YPixel(1)},
        steil(3 / rahmen.YPixel(1)) {}

  // Sample (xcm, ycm); imIntervall false for one outside the line's interval (already moved to).
  void Probe(Real xcm, Real ycm, bool imIntervall) {
    const bool nachbar = vorher && imIntervall && !stift.wartend;
    const bool jetztInnen = innen(ycm);
    bool verbunden = false;  // this pair joined, its change counts for the next one
    if (nachbar && vorherInnen && jetztInnen && stift.unten) {
      // The common case first: a smooth run inside the strip.
      const Real dy = ycm - yVorher;
      const Uebergang u = auffaellig(dy) ? BruchSuchen(punkt, xVorher, yVorher, xcm, ycm, grenzen) : Uebergang{};
      if (u.art == Uebergang::Art::Bruch)
        Brechen(u, xcm, ycm);
      else
        stift.Ziehen(xcm, ycm);
      verbunden = true;
    } else if (nachbar && vorherInnen && !jetztInnen && stift.unten) {
      // Leaving the strip: to the edge unless a pole or jump lies on the way.
      Verlassen(RandSuchen(punkt, xVorher, yVorher, xcm, ycm, grenzen));
      stift.unten = false;
    } else if (nachbar && !vorherInnen && jetztInnen) {
      // Entering it: from the edge, likewise.
      Betreten(RandSuchen(punkt, xcm, ycm, xVorher, yVorher, grenzen), xcm, ycm);
      stift.unten = true;
    } else if (!jetztInnen) {
      // Off the strip the pen is up, so nothing is left for the pending mark to guard.
      stift.unten = false;
      stift.wartend = false;
    } else if (stift.unten) {
      if (stift.wartend) {
        stift.Bewegen(xcm, ycm);
        stift.wartend = false;
      } else {
        stift.Ziehen(xcm, ycm);
      }
    } else {
      stift.Bewegen(xcm, ycm);
      stift.unten = true;
    }
    // After a move the next pair starts afresh.
    dyVorher = verbunden ? ycm - yVorher : 0;
    vorher = imIntervall;
    vorherInnen = jetztInnen;
    xVorher = xcm;
    yVorher = ycm;
  }

private:
  Kurvenstift& stift;
  const Kurvenpunkt& punkt;
  const Uebergangsgrenzen grenzen;
  // Value changes above this many centimetres between two drawn samples may hide a jump or a
  // pole: a few pixels, below which a jump shows as no line anyway.
  const Real steil;
  // The previous sample inside the interval and the change of the last joined pair.
  bool vorher = false, vorherInnen = false;
  Real xVorher = 0, yVorher = 0, dyVorher = 0;

  bool innen(Real y) const { return std::fabs(y) <= grenzen.streifen; }
  // Only a change that turns back or at least doubles against the previous one is looked into:
  // a smooth steep run changes evenly, a jump stands out from a flat run, and at a pole the
  // values turn back.
  bool auffaellig(Real dy) const {
    return std::fabs(dy) > steil && (std::fabs(dy) > 2 * std::fabs(dyVorher) || (dy > 0) != (dyVorher > 0));
  }

  // Each side of a break runs to its one-sided end, or to the edge when it goes off there.
  void Brechen(const Uebergang& u, Real xcm, Real ycm) {
    if (innen(u.yEnde)) {
      if (u.xEnde != xVorher) stift.Ziehen(u.xEnde, u.yEnde);
    } else {
      Verlassen(RandSuchen(punkt, xVorher, yVorher, u.xEnde, u.yEnde, grenzen));
    }
    if (innen(u.yAnfang)) {
      stift.Bewegen(u.xAnfang, u.yAnfang);
      if (u.xAnfang != xcm) stift.Ziehen(xcm, ycm);
    } else {
      Betreten(RandSuchen(punkt, xcm, ycm, u.xAnfang, u.yAnfang, grenzen), xcm, ycm);
    }
  }
  // Up to the edge point, or through a jump up to the curve's one-sided end before it.
  void Verlassen(const Uebergang& u) {
    if (u.art == Uebergang::Art::Rand)
      stift.Ziehen(u.x, u.y);
    else if (u.art == Uebergang::Art::Bruch && u.xEnde != xVorher)
      stift.Ziehen(u.xEnde, u.yEnde);
  }
  // From the edge point, or from the one-sided end behind a jump, else from the sample itself.
  void Betreten(const Uebergang& u, Real xcm, Real ycm) {
    if (u.art == Uebergang::Art::Rand) {
      stift.Bewegen(u.x, u.y);
      stift.Ziehen(xcm, ycm);
    } else if (u.art == Uebergang::Art::Bruch && u.xAnfang != xcm) {
      stift.Bewegen(u.xAnfang, u.yAnfang);
      stift.Ziehen(xcm, ycm);
    } else {
      stift.Bewegen(xcm, ycm);
    }
  }
};

// The samples of a curve: the machine code computes runs of them ahead of the drawing loop;
// a sample it cannot compute (one that may report) is evaluated alone when the loop reaches it,
// so reports, the stop flag and the syntax check keep their order.
class Kurvenproben {
public:
  Kurvenproben(const std::string& term, bool ableitung, const Massstab& m, long n, long letzte, Real von, Real bis)
      : term_(term), ableitung_(ableitung), m_(m), n_(n), letzte_(letzte), von_(von), bis_(bis) {}

  static Real Xcm(long i, long n) { return static_cast<Real>(i) / n; }
  Real Ycm(Real xcm) const {
    const Real x = X(xcm);
    const Real y = ableitung_ ? Ableitungswert(term_, x) : TermWert(term_, x);
    return Skaliert(y);
  }
  // Sample i (its xcm inside the interval), i ascending; `allein` tells it was evaluated alone.
  Real Ycm(long i, bool& allein) {
    // Outside the stored run a new one is started at i. If it comes back empty, this sample is
    // evaluated alone and the next one tries again: a run from 0 that yields 40 values serves 0 to
    // 39, and 40 starts the next attempt.
    allein = false;
    if (i < anfang_ || i >= anfang_ + anzahl_) Vorausrechnen(i);
    if (i < anfang_ + anzahl_) return Skaliert(ys_[i - anfang_]);
    allein = true;
    return Ycm(Xcm(i, n_));
  }
  // Window events may have changed what the term means: compute afresh from here on.
  void Verwerfen() { anzahl_ = 0; }

private:
  static constexpr long kLauf = 256;
  const std::string& term_;
  bool ableitung_;
  const Massstab& m_;
  long n_;
  long letzte_;  // index of the last sample
  Real von_, bis_;
  Real xs_[kLauf], ys_[kLauf];
  long anfang_ = 0, anzahl_ = 0;

  Real X(Real xcm) const { return (xcm - m_.ox) / m_.LEx; }
  Real Skaliert(Real y) const { return y * m_.LEy + m_.oy; }

  void Vorausrechnen(long i) {
    long k = 0;
    for (; k < kLauf && i + k <= letzte_; ++k) {
      const Real xcm = Xcm(i + k, n_);
      if (!(xcm >= von_ && xcm <= bis_)) break;
      xs_[k] = X(xcm);
    }
    const size_t n = static_cast<size_t>(k);
    anfang_ = i;
    anzahl_ = static_cast<long>(ableitung_ ? AbleitungswerteVorab(term_, xs_, ys_, n) : TermWerteVorab(term_, xs_, ys_, n));
  }
};

}  // namespace

Zeilenergebnis ZeichneZeile(bool ableitung, const std::string& zeile, Leinwand& lw, bool mitUeberschrift,
                            const Zeichenziel& ziel, const SchaubildEingabe& e, const SchaubildEinstellungen& s) {
  TermZustand& tz = termZustand();
  tz.StoppAngefordert = false;
  tz.Fehleranzahl = 0;
  tz.ErsteMeldung.clear();
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  const Abbildung a{Bildrahmen(ziel.W, ziel.H), ziel.xVersatz, s.Verkleinerung < 1 ? 1 : s.Verkleinerung};

  const Zeilenart art = ZeilenartBestimmen(zeile);
  if (art != Zeilenart::Kurve && art != Zeilenart::Kommentar) {
    Zeilenergebnis r = ObjektZeichnen(art, zeile, lw, m, a);
    r.meldungen = tz.Fehleranzahl;
    r.ersteMeldung = tz.ErsteMeldung;
    return r;
  }

  Zeilenergebnis r;
  r.art = Zeilenart::Kurve;
  r.ableitung = ableitung;
  const Kurvenzeile k = KurvenzeileLesen(zeile);
  if (k.setztParameter) tz.ParameterlisteSetzen(k.parameterliste);
  const long vorGrenzen = tz.Fehleranzahl;
  const Intervall iv = IntervallBerechnen(k);
  r.grenzeUnlesbar = tz.Fehleranzahl > vorGrenzen;
  const Farbe kurvenfarbe = Kurvenfarbe(zeile, Kurvennummer(e.Liste, zeile), ableitung, FarbwahlFuer(ziel, s));

  // The light red of "..." is the pen's alone; the font takes it only with the pen below.
  lw.schrift.farbe = kurvenfarbe == farben::Hellrot ? (ableitung ? ziel.ableitungsfarbe : ziel.kurvenfarbe) : kurvenfarbe;
  lw.pinsel.art = Pinselart::Leer;
  if (!ableitung) GitterUndAchsen(lw, m, a, ziel, s);

  lw.stift = {kurvenfarbe, s.Dicke, Stiftart::Durchgezogen};
  lw.schrift.farbe = lw.stift.farbe;

  // An empty line (the input field left blank) gives the coordinate system alone.
  if (k.term.empty()) {
    r.ersteMeldung = tz.ErsteMeldung;
    return r;
  }

  const Real von = (iv.a - m.Ex0) * m.LEx, bis = (iv.b - m.Ex0) * m.LEx;
  const long n = ziel.werteProCm;
  const Sichtbereich sicht(a.rahmen);
  Kurvenproben proben(k.term, ableitung, m, n, sicht.probenRechts * n, von, bis);

  Kurvenstift stift(lw, a);
  const Real streifen = a.rahmen.HalbeHoeheCm();
  const Kurvenpunkt punkt = [&](Real xcm, Real& y) {
    if (!StillerWert(k.term, ableitung, m.XWelt(xcm), y)) return false;
    y = m.YCm(y);
    return true;
  };
  Kurvenlauf lauf(stift, punkt, a.rahmen);

  Real ycm = proben.Ycm(-sicht.probenLinks);
  if (std::fabs(ycm) <= streifen + 2) {
    stift.Bewegen(-sicht.probenLinks, ycm);
    stift.unten = true;
  }
  stift.wartend = true;
  // Reports of this line's samples; the start value does not count (its window text is cleared).
  const long meldungenVorher = tz.Fehleranzahl;

  auto letzteNachricht = std::chrono::steady_clock::now();
  bool allein = true;
  for (long i = -sicht.probenLinks * n; n > 0 && i <= sicht.probenRechts * n; ++i) {
    // The clock is read behind every sample evaluated alone: one sample of a slow term (a large
    // BiS) can take milliseconds, and the error window's "Abbrechen" must answer within a tenth
    // of a second. Runs of machine-code samples take microseconds.
    if (allein || i % 64 == 0) {
      const auto jetzt = std::chrono::steady_clock::now();
      if (jetzt - letzteNachricht >= std::chrono::milliseconds(20)) {
        oberflaeche().Nachrichten();
        proben.Verwerfen();
        letzteNachricht = jetzt;
      }
    }
    if (tz.StoppAngefordert && ziel.abbrechbar) {
      r.abgebrochen = true;
      oberflaeche().Meldung(AbbruchTipp);
      break;
    }
    if (tz.Fehleranzahl > meldungenVorher && tz.LetzterFehler.find("Syntaxfehler") != std::string::npos) {
      r.syntaxfehler = true;
      break;
    }
    const Real xcm = Kurvenproben::Xcm(i, n);
    const bool imIntervall = xcm >= von && xcm <= bis;
    if (!imIntervall) {
      stift.Bewegen(xcm, ycm);
      stift.unten = false;
      allein = false;
    } else {
      ycm = proben.Ycm(i, allein);
      ++r.werte;
    }
    lauf.Probe(xcm, ycm, imIntervall);
  }

  lw.schrift.groesse = 12;
  if (mitUeberschrift)
    lw.Text(PixelRunden(ziel.W * 0.25L) + ziel.xVersatz, PixelRunden(ziel.H * 0.05L), "f(x)=" + e.ETerm);
  oberflaeche().Nachrichten();
  r.stuecke = stift.stuecke;
  r.meldungen = tz.Fehleranzahl;
  r.ersteMeldung = tz.ErsteMeldung;
  return r;
}

std::string TextzeileAusPixel(int links, int oben, int breite, int hoehe, const std::string& text,
                              const SchaubildEingabe& e) {
  return TextzeileAusPixel(links, oben, breite, hoehe, MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0), text);
}
