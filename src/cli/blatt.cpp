// "quorbel-cli blatt": computes a real worksheet and prints its three columns.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "befehle.h"
#include "engine/oberflaeche.h"
#include "worksheet/blattbeispiele.h"
#include "worksheet/blattzustand.h"
#include "worksheet/blattlatex.h"
#include "worksheet/maple.h"
#include "worksheet/rechenblatt.h"
#include "worksheet/vorschau.h"

namespace {

// A whole number within [von, bis]; false for anything else.
bool GanzzahlLesen(const std::string& text, int von, int bis, int& wert) {
  // strtol on an empty string converts nothing and leaves ende at the terminator, so without this
  // test "" would pass as 0 wherever 0 is in the range, as it is for --stellen.
  if (text.empty()) return false;
  char* ende = nullptr;
  long v = std::strtol(text.c_str(), &ende, 10);
  // Trailing characters leave ende short of the terminator, so "5x" fails. A number too large for
  // long is clamped by strtol to the type's limit and then fails the range test. wert is written
  // on success alone, so a caller's value survives a refusal.
  if (*ende != '\0' || v < von || v > bis) return false;
  wert = static_cast<int>(v);
  return true;
}

}  // namespace

namespace {
// A column shorter than the others yields an empty cell here instead of an access past its end.
std::string Zeile(const std::vector<std::string>& spalte, size_t i) { return i < spalte.size() ? spalte[i] : ""; }
}  // namespace

// Rows run to the longest of the three columns. With 3 input lines, 2 values and no terms, three
// rows appear, the last one being the input followed by two tabs, so the column positions hold.
void SpaltenAusgeben(const std::vector<std::string>& eingabe, const std::vector<std::string>& werte,
                     const std::vector<std::string>& terme) {
  size_t n = std::max({eingabe.size(), werte.size(), terme.size()});
  for (size_t i = 0; i < n; ++i) Ausgeben(Zeile(eingabe, i) + "\t" + Zeile(werte, i) + "\t" + Zeile(terme, i));
}

namespace {

// The example's extra actions as the windows would take them, told on stderr.
void BeispielMeldungen(const Blattbeispiel& b) {
  if (b.mitGleichungsloeser) oberflaeche().Hinweis(GleichungsvorgabeText(b.gleichungsloeser));
  if (!b.meldung.empty()) oberflaeche().Meldung(b.meldung);
  if (!b.rtfText.empty()) {
    oberflaeche().Hinweis("Fenster \"Hinweis\" (90 %):");
    for (const auto& zeile : RtfTextZeilen(b.rtfText)) oberflaeche().Hinweis(zeile);
  }
}

}  // namespace

// Options are taken out of args first; what is left must be the path of the sheet, or nothing with
// --beispiel. Returns -1 for wrong usage, 1 when an input cannot be read, 0 otherwise.
int BlattBefehl(std::vector<std::string>& args) {
  auto& z = blattZustand();
  std::string vorgabe, nenner, fehlerText, stellen;
  bool fehler = false;
  bool mitVorgabe = OptionNehmen(args, "--vorgabe", vorgabe, fehler);
  bool mitNenner = OptionNehmen(args, "--nenner", nenner, fehler);
  bool mitFehler = OptionNehmen(args, "--fehler", fehlerText, fehler);
  bool mitStellen = OptionNehmen(args, "--stellen", stellen, fehler);
  std::string beispielText;
  bool mitBeispiel = OptionNehmen(args, "--beispiel", beispielText, fehler);
  bool ohneGemischt = false, maple = false, vorschau = false, latex = false;
  VorschauOptionen optionen;
  const std::pair<const char*, bool*> schalter[] = {
      {"--ohne-gemischt", &ohneGemischt}, {"--maple", &maple},           {"--vorschau", &vorschau},
      {"--nur-feld3", &optionen.nurFeld3}, {"--latex", &latex}};
  // These switches clear their target. The test for vorschauOption reads a false field as "option
  // was given", so the three fields have to start out true.
  const std::pair<const char*, bool*> ausschalter[] = {
      {"--ohne-feld2", &optionen.feld2}, {"--ohne-feld3", &optionen.feld3}, {"--nicht-umgekehrt", &optionen.umgekehrt}};
  // The predicate does two jobs: it sets the flag and reports whether to drop the argument. An
  // assignment yields the assigned value, so both "*ziel = true" and "!(*ziel = false)" return
  // true and remove the word.
  std::erase_if(args, [&](const std::string& a) {
    for (auto [name, ziel] : schalter)
      if (a == name) return *ziel = true;
    for (auto [name, ziel] : ausschalter)
      if (a == name) return !(*ziel = false);
    return false;
  });
  if (ohneGemischt) z.gemischt = false;
  const bool vorschauOption = !optionen.feld2 || !optionen.feld3 || !optionen.umgekehrt || optionen.nurFeld3;
  // At most one of --maple, --vorschau and --latex may be chosen, and the preview's own switches
  // need --vorschau.
  if ((maple && vorschau) || (latex && (maple || vorschau)) || (vorschauOption && !vorschau)) return -1;
  int beispiel = 0;
  if (mitBeispiel && (!args.empty() || !GanzzahlLesen(beispielText, 1, BeispielAnzahl, beispiel))) return -1;
  // Unknown switches are still in args at this point, so "--foo blatt.txt" counts as two arguments
  // and is refused.
  if (fehler || args.size() != (mitBeispiel ? 0u : 1u)) return -1;
  // The settings window's spin ranges.
  int e;
  if (mitNenner) {
    if (!GanzzahlLesen(nenner, 2, 9, e)) return -1;
    // The option gives the exponent: --nenner 6 becomes "1e6", a limit of 1000000. The text has no
    // decimal sign, so the locale set in main does not affect the parsing.
    z.maxNenner = std::strtold(("1e" + std::to_string(e)).c_str(), nullptr);
  }
  if (mitFehler) {
    if (!GanzzahlLesen(fehlerText, -18, -3, e)) return -1;
    // Here the exponent is negative: --fehler -9 becomes "1e-9".
    z.maxFehler = std::strtold(("1e" + std::to_string(e)).c_str(), nullptr);
  }
  if (mitStellen) {
    if (!GanzzahlLesen(stellen, 0, 20, e)) return -1;
    // One "#" per decimal place: --stellen 3 gives "0.###", and 0 leaves "0." alone.
    z.Ergebnisformat = "0." + std::string(static_cast<size_t>(e), '#');
  }

  Rechenblatt blatt;
  if (mitBeispiel) {
    const Blattbeispiel b = BlattBeispiel(beispiel);
    blatt.eingabe = b.text;
    if (!maple) BeispielMeldungen(b);
  } else if (!ZeilenLesen(args.front(), blatt.eingabe)) {
    // A positive code, because the call itself was correct; a negative one would make main print
    // the usage lines.
    return 1;
  }
  if (maple) {
    // The clipboard text of "Export nach Maple"; nothing is computed.
    for (const auto& zeile : MapleExport(blatt.eingabe)) Ausgeben(zeile);
    return 0;
  }
  // This has to come before BlattBerechnen, which takes both sheets from blatt. With --maple the
  // function has already returned, so this input is not even opened.
  if (mitVorgabe && !ZeilenLesen(vorgabe, blatt.vorgabe)) return 1;
  BlattBerechnen(blatt);
  // The second run the example asks for: its placeholder replaced by the solution the
  // user would take from the equation solver.
  if (mitBeispiel) {
    // An empty result means there was nothing to replace and the first run stands. Otherwise the
    // same blatt is computed again, and all output below reads it after that second run.
    const std::string ersetzt = BeispielPlatzhalterErsetzen(blatt);
    if (!ersetzt.empty()) {
      oberflaeche().Hinweis("Zweite Rechnung mit " + ersetzt);
      BlattBerechnen(blatt);
    }
  }
  // This preview goes through Hinweis, like the example's other messages, and so stays apart from
  // the result lines written with Ausgeben. It does not replace --vorschau, which still prints its
  // own copy below.
  if (mitBeispiel && BlattBeispiel(beispiel).rechnenUndVorschau) {
    oberflaeche().Hinweis("Exportvorschau:");
    for (const auto& zeile : VorschauText(blatt.eingabe, blatt.werte, blatt.terme, optionen))
      oberflaeche().Hinweis(zeile);
  }
  if (vorschau) {
    for (const auto& zeile : VorschauText(blatt.eingabe, blatt.werte, blatt.terme, optionen)) Ausgeben(zeile);
    return 0;
  }
  if (latex) {
    // The clipboard text of "Export nach LaTeX".
    for (const auto& zeile : BlattLatex(blatt.eingabe, blatt.werte, blatt.terme)) Ausgeben(zeile);
    return 0;
  }

  // Headings are needed only when two blocks follow one another; a single sheet starts directly
  // with its rows.
  if (mitVorgabe) {
    Ausgeben("--- Vorgabe ---");
    SpaltenAusgeben(blatt.vorgabe, blatt.vorgabeWerte, blatt.vorgabeTerme);
    Ausgeben("--- Eingabe ---");
  }
  SpaltenAusgeben(blatt.eingabe, blatt.werte, blatt.terme);
  Ausgeben("--- Genauigkeitsbericht ---");
  // The report is kept in the shared sheet state, not in blatt, so it has to be read after the
  // last computation.
  for (const auto& zeile : z.Genauigkeitsbericht) Ausgeben(zeile);
  return 0;
}
