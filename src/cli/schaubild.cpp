// quorbel-cli schaubild / liste: the plot renderer and the curve list without windows.
#include <cstdio>
#include <cstdlib>

#include "befehle.h"
#include "engine/kodierung.h"
#include "engine/termwert.h"
#include "engine/textdatei.h"
#include "engine/zahltext.h"
#include "plot/kurvenliste.h"
#include "plot/schaubild.h"
#include "plot/svgleinwand.h"

namespace {

// A list file (ETerm, ELEx, ELEy, Ex0, Ey0, then the list) from a path or "-" (stdin).
bool ListendateiLesen(const std::string& pfad, SchaubildEingabe& e) {
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(pfad, zeilen)) return false;
  // ZeilenLesen and this check fail for different reasons: here the input was readable but too
  // short to hold the five leading fields.
  if (!ListeAusZeilen(zeilen, e)) {
    std::fprintf(stderr, "quorbel-cli: %s: Die Datei hat weniger als 5 Zeilen (Term, LEx, LEy, x0, y0, Liste).\n",
                 pfad.c_str());
    return false;
  }
  return true;
}

// "BxH" with both sides from 16 to 20000 pixels.
bool GroesseLesen(const std::string& text, int& b, int& h) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  char* ende = nullptr;
  const long bb = std::strtol(text.c_str(), &ende, 10);
  // The first number must end exactly at the "x": in "1600x1200" strtol stops at index 4. For
  // "x1200" nothing is converted and this test passes, but the width is then 0 and the range test
  // refuses it.
  if (ende != text.c_str() + x) return false;
  const long hh = std::strtol(text.c_str() + x + 1, &ende, 10);
  // "1600x" converts nothing after the "x" and would leave ende at the terminator, hence the extra
  // length test.
  if (*ende != '\0' || x + 1 == text.size()) return false;
  // Checked while still long, so values clamped by strtol are refused before the cast. b and h
  // keep their defaults on failure.
  if (bb < 16 || bb > 20000 || hh < 16 || hh > 20000) return false;
  b = static_cast<int>(bb);
  h = static_cast<int>(hh);
  return true;
}

// A plain number ("1e30" too) or else a term.
Real ZahlOderTerm(const std::string& text) {
  char* ende = nullptr;
  const long double v = std::strtold(text.c_str(), &ende);
  // Taken as a number only if strtold used the whole text. "1/2" stops at the slash and is
  // evaluated as a term instead.
  if (!text.empty() && *ende == '\0') return v;
  return WertOderNull(text);
}

std::string ArtText(const Zeilenergebnis& r) {
  // Curves and comment lines are both named by whether they were drawn as a derivative; other
  // kinds use their general name.
  if (r.art == Zeilenart::Kurve || r.art == Zeilenart::Kommentar) return r.ableitung ? "Ableitung" : "Funktion";
  return ZeilenartName(r.art);
}

}  // namespace

// Settings are layered: the list file fills e first, then the term and the axis options from the
// command line replace single fields, and only then is the term put into the list and drawn.
// Reordering this would let the file override the options.
int SchaubildBefehl(std::vector<std::string>& args, ProtokollOberflaeche& o) {
  SchaubildEingabe e;
  SchaubildEinstellungen s;
  std::string listenpfad, lex, ley, werte, groesse, ausgabe;
  bool fehler = false;
  const bool mitListe = OptionNehmen(args, "--liste", listenpfad, fehler);
  const bool mitLex = OptionNehmen(args, "--lex", lex, fehler);
  const bool mitLey = OptionNehmen(args, "--ley", ley, fehler);
  const bool mitWerte = OptionNehmen(args, "--werte-pro-cm", werte, fehler);
  const bool mitGroesse = OptionNehmen(args, "--groesse", groesse, fehler);
  const bool mitAusgabe = OptionNehmen(args, "-o", ausgabe, fehler);
  std::string x0, y0;
  const bool mitMitte = OptionNehmen(args, "--mitte", {&x0, &y0}, fehler);
  const bool alle = FlagNehmen(args, "--alle");
  const bool ableitung = FlagNehmen(args, "--ableitung");
  const bool duenn = FlagNehmen(args, "--duenn");
  const bool millimeter = FlagNehmen(args, "--millimeter");
  const bool bild = FlagNehmen(args, "--bild");
  const bool halb = FlagNehmen(args, "--halb");
  const bool farbig = FlagNehmen(args, "--farbig");
  const bool legende = FlagNehmen(args, "--legende");
  if (fehler) return -1;
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  // No argument at all is accepted, since the term may come from the list file.
  if (args.size() > 1) return -1;
  int W = 1600, H = 1200;
  if (mitGroesse && !GroesseLesen(groesse, W, H)) {
    std::fprintf(stderr, "quorbel-cli: --groesse erwartet BxH mit 16 bis 20000 Pixeln je Seite, z. B. 1600x1200\n");
    return 2;
  }

  if (mitListe && !ListendateiLesen(listenpfad, e)) return 1;
  // Replaces the file's term only when one was given, so a list can be drawn as stored.
  if (!args.empty()) e.ETerm = args.front();
  if (mitLex) e.ELEx = lex;
  if (mitLey) e.ELEy = ley;
  if (mitMitte) {
    e.Ex0 = x0;
    e.Ey0 = y0;
  }
  e.CBAlle = alle;
  e.CBAbleitung = ableitung;
  // Like --halb below, this changes its setting only when given, leaving the default otherwise;
  // the neighbouring switches are assigned directly, on or off.
  if (duenn) s.Dicke = 1;
  s.Millimeterlinien = millimeter;
  if (halb) s.Verkleinerung = 2;
  s.KurvenFarbig = farbig;
  s.Legende = legende;
  if (mitWerte) {
    std::string hinweis;
    // A hint may come with success as well as with failure, so it is shown before ok is examined;
    // only a refused value ends the command.
    const bool ok = WerteProCmSetzen(ZahlOderTerm(werte), s.WerteProCm, hinweis);
    if (!hinweis.empty()) o.Hinweis(hinweis);
    if (!ok) return 2;
  }

  // Has to follow the overrides above and precede the drawing, which takes its curves from e.
  TermInListe(e);
  const Zeichenziel ziel = bild ? ZielBild(W, H) : ZielBildschirm(W, H, s);
  // The canvas is half as wide again as the requested size: 1600x1200 gives 2400 by 1200. With the
  // limit of 20000, 3 * W is at most 60000, well within int.
  SvgLeinwand lw(3 * W / 2, H);
  // The whole drawing is done by this one call, before the first row is printed. It fills lw as a
  // side effect and returns one entry per reported line.
  for (const GezeichneteZeile& g : SchaubildZeichnen(lw, ziel, e, s)) {
    const Zeilenergebnis& r = g.ergebnis;
    Ausgeben(ArtText(r) + "\t" + g.zeile + "\t" + std::to_string(r.werte) + "\t" + std::to_string(r.stuecke) + "\t" +
             std::to_string(r.meldungen));
  }
  if (mitAusgabe) {
    std::string grund;
    // lw holds the finished picture only after the loop's drawing call. The table is already
    // printed by then, so it remains even if writing fails and the exit code is 1.
    if (!DateiSchreiben(ausgabe, lw.Dokument(), &grund)) {
      std::fprintf(stderr, "quorbel-cli: Das Bild konnte nicht nach %s geschrieben werden: %s\n", ausgabe.c_str(),
                   Cp1252ZuUtf8(grund).c_str());
      return 1;
    }
  }
  return 0;
}

// Prints the summary, then one tab-separated row per list line. Kind and line are given for every
// row; curves add term, interval and parameters, so a reader must expect rows of different
// lengths.
int ListeBefehl(std::vector<std::string>& args) {
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (args.size() != 1) return -1;
  SchaubildEingabe e;
  if (!ListendateiLesen(args.front(), e)) return 1;
  Ausgeben("Zusammenfassung: " + ListeAnzeigen(e.Liste, e.ETerm).text);
  for (const std::string& z : e.Liste) {
    const Zeilenart art = ZeilenartBestimmen(z);
    std::string zeile = ZeilenartName(art) + "\t" + z;
    if (art == Zeilenart::Kurve) {
      const Kurvenzeile k = KurvenzeileLesen(z);
      zeile += "\t" + k.term;
      if (k.hatIntervall) {
        const Intervall iv = IntervallBerechnen(k);
        // A bound equal to its "open" constant is printed as nothing: no lower limit and an upper
        // limit of 5 gives "[;5]".
        auto grenze = [](Real v, Real offen) { return v == offen ? std::string() : ZahlTextKurz(v); };
        zeile += "\t[" + grenze(iv.a, UntereGrenzeOffen) + ";" + grenze(iv.b, ObereGrenzeOffen) + "]";
      } else {
        // The empty column keeps the parameters in fifth place for curves without an interval.
        zeile += "\t";
      }
      // Drops the first and last character of the stored list, its enclosing pair. The guard
      // matters, since substr(1, ...) throws on an empty string.
      zeile += "\t" + (k.setztParameter ? k.parameterliste.substr(1, k.parameterliste.size() - 2) : std::string());
      // An optional sixth column, present only when set.
      if (k.hellrot) zeile += "\thellrot";
    }
    Ausgeben(zeile);
  }
  return 0;
}
