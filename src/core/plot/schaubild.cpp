/*
 * Turns the input fields into a list of drawing steps, draws them in turn on one canvas and
 * collects a result for each. SchaubildZeichnen runs the whole path: it prepares the canvas, works
 * through the steps of Zeichenfolge, then adds the message, the discussion marks and the legend,
 * in that order, over the curves.
 */
#include "plot/schaubild.h"

#include "engine/termzustand.h"
#include "engine/texthilfen.h"
#include "plot/legende.h"
#include "plot/diskussionsmarken.h"

std::vector<Zeichenschritt> Zeichenfolge(const SchaubildEingabe& e, bool mitText) {
  std::vector<Zeichenschritt> folge;
  auto kurve = [&](const std::string& zeile, bool ueberschrift) {
    // The derivative goes first, so the curve is painted over it and alone can carry the heading
    // flag.
    if (e.CBAbleitung) folge.push_back({zeile, true, false});
    folge.push_back({zeile, false, ueberschrift});
  };
  if (e.CBAlle) {
    bool erste = true;
    for (const std::string& z : e.Liste) {
      // An empty line is no curve: drawn it would be y = 0, a second x-axis.
      if (IstKommentar(z) || Getrimmt(z).empty()) continue;
      kurve(z, mitText && erste);
      erste = false;
    }
  } else {
    kurve(e.ETerm, mitText);
  }
  // This pass runs without CBAlle too, so the list's texts also label the single input term.
  for (const std::string& z : e.Liste)
    if (ZeilenartBestimmen(z) == Zeilenart::Text) folge.push_back({z, false, false});
  return folge;
}

std::string Zeichenmeldung(const std::vector<GezeichneteZeile>& zeilen) {
  for (const GezeichneteZeile& g : zeilen) {
    const Zeilenergebnis& r = g.ergebnis;
    // A stopped curve is passed over: having few or no pieces is no failure there.
    if (r.art != Zeilenart::Kurve || r.abgebrochen || r.ersteMeldung.empty()) continue;
    if (r.stuecke == 0 || r.grenzeUnlesbar) return r.ersteMeldung;
  }
  return {};
}

void SchaubildVorbereiten(Leinwand& lw, const Zeichenziel& ziel) {
  termZustand().LetzterFehler.clear();
  if (ziel.hintergrundFuellen) lw.Fuellen(ziel.hintergrund);
}

std::vector<GezeichneteZeile> SchaubildZeichnen(Leinwand& lw, const Zeichenziel& ziel, const SchaubildEingabe& e,
                                                const SchaubildEinstellungen& s, bool mitText) {
  SchaubildVorbereiten(lw, ziel);
  std::vector<GezeichneteZeile> r;
  for (const Zeichenschritt& z : Zeichenfolge(e, mitText)) {
    // The stop flag ends one line; the next line clears it and draws.
    r.push_back({z.zeile, ZeichneZeile(z.ableitung, z.zeile, lw, z.ueberschrift, ziel, e, s)});
  }
  if (const std::string meldung = Zeichenmeldung(r); !meldung.empty()) {
    // The canvas keeps its font between calls, so the caller's font has to come back afterwards.
    const Schrift vorher = lw.schrift;
    lw.schrift.farbe = ziel.ableitungsfarbe;
    lw.schrift.groesse = 12;
    lw.schrift.fett = true;
    // For W = 1600 and H = 1200 this is 32 pixels right of xVersatz and 12 down.
    lw.Text(ziel.xVersatz + ziel.W / 50, ziel.H / 100, meldung);
    lw.schrift = vorher;
  }
  DiskussionsmarkenZeichnen(lw, ziel, e, s);
  if (s.Legende) LegendeZeichnen(lw, ziel, s, Legendeneintraege(e, ziel, s));
  return r;
}
