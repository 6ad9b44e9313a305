/*
 * Runs the task window, whose lines in Feld are both input and output of a task, while
 * Aufgabencode selects the task. Opening loads the state file of the mode and derives the code
 * from the first two lines. RechnenKlick and MenuepunktKlick look up a handler and let it work on
 * the window, then split line breaks left inside elements. A sub-task runs through the same path,
 * with Feld and Zeilenwerte exchanged for its duration. Closing writes the field back under the
 * window's own mode.
 */
#include "aufgabenfenster.h"

#include <algorithm>
#include <exception>

#include "aufgabenmenue.h"
#include "aufgabenregister.h"
#include "engine/cp1252.h"
#include "engine/oberflaeche.h"
#include "engine/textdatei.h"
#include "engine/zahltext.h"
#include "engine/zustandsdatei.h"
#include "precision/bint.h"
#include "shell/modulkennung.h"

std::string Aufgabenfenster::Text() const {
  std::string t;
  for (size_t i = 0; i < Feld.size(); ++i) {
    if (i) t += "\r\n";
    t += Feld[i];
  }
  return t;
}

void Aufgabenfenster::TextSetzen(const std::string& text) { Feld = ZeilenTeilen(text); }

void Aufgabenfenster::Anhaengen(const std::string& text) {
  std::vector<std::string> neu = ZeilenTeilen(text);
  // An empty text still adds one (empty) line, as a memo's Lines.Add does.
  if (neu.empty()) neu.emplace_back();
  Feld.insert(Feld.end(), neu.begin(), neu.end());
}

std::string Aufgabenfenster::Zeile(int n) const {
  return n >= 1 && static_cast<size_t>(n) <= Feld.size() ? Feld[static_cast<size_t>(n) - 1] : std::string();
}

// Values stored for the line take precedence over its text. An index beyond them falls back to
// parsing: with two stored values, k = 3 is read from the line itself.
Real Aufgabenfenster::Zahl(int zeile, int k) const {
  const auto w = Zeilenwerte.find(zeile);
  if (w != Zeilenwerte.end() && k >= 1 && static_cast<size_t>(k) <= w->second.size())
    return w->second[static_cast<size_t>(k) - 1];
  return ZahlAusText(Zeile(zeile), k);
}

// Differs from Zahl only in the fallback, which leaves labels and brackets in place: the first
// item of "P(4|6|2)" is "(4" here and "4" there. The :: reaches the free function that this member
// hides.
Real Aufgabenfenster::ZahlNr(int zeile, int k) const {
  const auto w = Zeilenwerte.find(zeile);
  if (w != Zeilenwerte.end() && k >= 1 && static_cast<size_t>(k) <= w->second.size())
    return w->second[static_cast<size_t>(k) - 1];
  return ::ZahlNr(Zeile(zeile), k);
}

// Works on CP1252 bytes without the locale. Capitals from 0xC0 to 0xDE lie 0x20 below their small
// forms, so 0xC4 becomes 0xE4; 0xD7 is the multiplication sign and stays.
std::string KleinText(const std::string& text) {
  std::string t = text;
  for (char& c : t) {
    // As a signed char, bytes from 0x80 on would be negative and miss the range tests.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
      c = static_cast<char>(b + 0x20);
    else if (b == 0x8A || b == 0x8C || b == 0x8E)  // Š Œ Ž
      c = static_cast<char>(b + 0x10);
    else if (b == 0x9F)  // Ÿ
      c = static_cast<char>(0xFF);
  }
  return t;
}

namespace {
bool hat(const std::string& text, const char* teil) { return text.find(teil) != std::string::npos; }

// A task may have put a text with line breaks into one element: one line per row, as the
// memo shows it.
void ZeilenumbruecheAufteilen(std::vector<std::string>& feld) {
  if (std::none_of(feld.begin(), feld.end(),
                   [](const std::string& z) { return z.find_first_of("\r\n") != std::string::npos; }))
    return;
  std::vector<std::string> neu;
  for (const std::string& z : feld) {
    size_t anfang = 0;
    for (size_t i = 0; i < z.size(); ++i) {
      if (z[i] != '\r' && z[i] != '\n') continue;
      neu.push_back(z.substr(anfang, i - anfang));
      if (z[i] == '\r' && i + 1 < z.size() && z[i + 1] == '\n') ++i;
      anfang = i + 1;
    }
    // The rest is kept even if empty, so "a" with a trailing break becomes two lines, whereas
    // ZeilenTeilen would give one.
    neu.push_back(z.substr(anfang));
  }
  feld = std::move(neu);
}

void Ausfuehren(Aufgabenfenster& f, Aufgabenhandler h, const std::string& sender) {
  try {
    h(f, sender);
  } catch (...) {
    // Lines written before the failure stay in the field, so they are split as well before the
    // exception goes on.
    ZeilenumbruecheAufteilen(f.Feld);
    throw;
  }
  ZeilenumbruecheAufteilen(f.Feld);
}
}  // namespace

// The first match wins, so the order of the tests is part of the result: "a=" counts only if none
// of the words above it occurs. An unrecognised or empty first line gives 13, which RechnenKlick
// answers with a hint. The passed code survives only for "abstand" without "ebene" or "gerade",
// and for "gerade" when nothing further is recognised.
int AufgabencodeBeimOeffnen(const std::vector<std::string>& feld, int code) {
  const std::string l1 = feld.empty() ? "" : KleinText(feld[0]);
  const std::string l2 = feld.size() > 1 ? KleinText(feld[1]) : "";
  if (hat(l1, "rechenblatt")) return 11;
  if (hat(l1, "polynommult")) return 111;
  if (hat(l1, "polynomdiv")) return 112;
  if (hat(l1, "n=")) return 21;
  if (hat(l1, "quadr")) return 31;
  if (hat(l1, "red")) return 32;
  if (hat(l1, "vierten")) return 34;
  if (hat(l1, "a=")) return 33;
  if (hat(l1, "abstand")) {
    if (hat(l1, "ebene")) code = 47;
    // Tested second, so a distance line naming both plane and line gets 48.
    if (hat(l1, "gerade")) code = 48;
    return code;
  }
  if (hat(l1, "ebene")) {
    if (hat(l1, "para") || hat(l1, "dreieck")) return 41;
    return hat(l2, "ebene") ? 44 : 43;
  }
  if (hat(l1, "vektor")) return 45;
  if (!hat(l1, "gerade")) {
    if (hat(l1, "dreieck")) return 412;
    if (hat(l1, "kugel durch")) return 413;
    if (hat(l1, "q=") || hat(l1, "q =")) return 62;
    if (hat(l1, "ponent")) return 115;
    return 13;
  }
  if (hat(l1, "usgleich") || hat(l1, "egression")) return 114;
  if (hat(l1, "ponent")) return 115;
  if (hat(l2, "ebene")) return 49;
  if (hat(l2, "gerade")) return 410;
  if (hat(l2, "kugel")) return 411;
  return code;
}

void AufgabenfensterOeffnen(Aufgabenfenster& f, char modus) {
  Modulkennung() = modus;
  f.Modus = modus;
  if (modus == 'k') f.Aufgabencode = 62;
  f.Feld.clear();
  (void)ZustandLesen(modus, f.Feld);
  // Loaded lines count as the user's work, so AllesLoeschen asks before dropping them.
  f.EigeneArbeit = !f.Feld.empty();
  f.Aufgabencode = AufgabencodeBeimOeffnen(f.Feld, f.Aufgabencode);
}

std::string AufgabenfensterTitel(char modus) {
  switch (modus) {
    case 'l': return "Linare Gleichungssysteme";
    case 'q': return "quadratische Gleichung und Gleichungen 3. und 4. Grades";
    case 'g': return "Geometrie im Raum";
    case 'k': return "Kettenbrüche"_cp;
    case 'a': return "Polynome und Pythagoreische Zahlen";
    default: return "";
  }
}

Menuesichtbarkeit MenuesFuerKennung(char kennung) {
  Menuesichtbarkeit m;
  switch (kennung) {
    case 'a': m.Algebra = true; m.Zeichne = false; break;
    case '3': break;
    case 'g': m.Geometrie = true; break;
    case 'k': m.Kettenbrueche = true; m.Zeichne = false; break;
    case 'l': m.LSG = true; m.Zeichne = false; break;
    case 'q': m.Gleichungen = true; m.Zeichne = false; break;
    default: break;
  }
  return m;
}

void AufgabenfensterAktivieren(Aufgabenfenster& f) { f.Tastenzaehler = 0; }

void AufgabenfensterSchliessen(const Aufgabenfenster& f) {
  // Only the window's own mode: another module's key ("3" after the 3D window was opened
  // in front) must never have its state file replaced by the task field.
  switch (f.Modus) {
    case 'a': case 'l': case 'g': case 'q': case 'k': (void)ZustandSchreiben(f.Modus, f.Feld); break;
    default: break;
  }
}

int RechnenCode(const Aufgabenfenster& f) {
  const std::string l1 = f.Zeile(1);
  int code = f.Aufgabencode;
  if (hat(l1, "Eigenwert")) code = 415;
  if (hat(l1, "n=") && hat(l1, "m=")) code = 21;
  return code;
}

void RechnenKlick(Aufgabenfenster& f) {
  f.Aufgabencode = RechnenCode(f);
  // Code 42 uses the handler of 41, but the window keeps 42, so the handler can still tell the two
  // apart.
  const int code = f.Aufgabencode == 42 ? 41 : f.Aufgabencode;
  if (code == 13) {
    oberflaeche().Hinweis("Wähle passendes Menü (evtl. vorher \"alles löschen\"!"_cp);
    return;
  }
  if (Aufgabenhandler h = HandlerFuerCode(code)) {
    // The empty sender marks a run by "Rechnen"; MenueSperre never blocks such a run.
    Ausfuehren(f, h, "");
    return;
  }
  oberflaeche().Hinweis(ErlaeuterungText());
}

void MenuepunktKlick(Aufgabenfenster& f, const std::string& name) {
  // This item leads to another window rather than a task: it has no handler lookup, and the field
  // stays as it is.
  if (name == KomplexMenuepunkt) {
    Modulkennung() = 'y';
    if (f.KomplexblattOeffnen) f.KomplexblattOeffnen();
    return;
  }
  if (Aufgabenhandler h = HandlerFuerMenuepunkt(name)) {
    Ausfuehren(f, h, name);
    return;
  }
  oberflaeche().Hinweis(ErlaeuterungText());
}

namespace {

// Puts text (and its handed-over numbers) into the field for one run of "Rechnen" and
// takes both out again, also when the task fails.
struct TeilaufgabeLauf {
  Aufgabenfenster& f;
  // Both copies are taken in the initialiser list, before the constructor body overwrites the
  // originals.
  std::vector<std::string> alt;
  std::map<int, std::vector<Real>> altWerte;

  TeilaufgabeLauf(Aufgabenfenster& fenster, const std::string& text, std::map<int, std::vector<Real>> werte)
      : f(fenster), alt(fenster.Feld), altWerte(fenster.Zeilenwerte) {
    f.TextSetzen(text);
    f.Zeilenwerte = std::move(werte);
  }
  // A failure restores field and values. Success restores only the values, because the field then
  // holds the result, which the caller must fetch before putting alt back.
  void Rechnen() {
    try {
      RechnenKlick(f);
    } catch (...) {
      f.Feld = alt;
      f.Zeilenwerte = altWerte;
      throw;
    }
    f.Zeilenwerte = altWerte;
  }
};

}  // namespace

// Discards the lines of the sub-task and keeps whatever else it changed in the window.
// Aufgabencode is not put back, unlike in TeilaufgabeAnhaengen.
void TeilaufgabeRechnen(Aufgabenfenster& f, const std::string& text, int code, std::map<int, std::vector<Real>> werte) {
  f.Aufgabencode = code;
  TeilaufgabeLauf lauf(f, text, std::move(werte));
  lauf.Rechnen();
  f.Feld = lauf.alt;
}

// Sets the result behind the former lines: a field "A" and a result "B", "C" give "A", "B", "C".
// The former code returns on success and on failure.
void TeilaufgabeAnhaengen(Aufgabenfenster& f, const std::string& text, int code,
                          std::map<int, std::vector<Real>> werte) {
  const int altCode = f.Aufgabencode;
  f.Aufgabencode = code;
  TeilaufgabeLauf lauf(f, text, std::move(werte));
  try {
    lauf.Rechnen();
  } catch (...) {
    f.Aufgabencode = altCode;
    throw;
  }
  std::vector<std::string> ergebnis = lauf.alt;
  ergebnis.insert(ergebnis.end(), f.Feld.begin(), f.Feld.end());
  f.Feld = std::move(ergebnis);
  f.Aufgabencode = altCode;
}

// A single empty line counts as empty too, since Text() puts breaks only between lines; two empty
// lines do not.
bool FeldLeer(const Aufgabenfenster& f) { return f.Text().empty(); }

std::string NochEinmal(const std::string& grund) {
  return grund + "\rKlicken Sie \"Alles löschen\" und dann noch einmal diesen Programmpunkt!"_cp;
}

std::string ErsteZeileMuss(const std::string& was) {
  return NochEinmal("In der ersten Zeile muss \"" + was + "\" stehen!");
}

// True means the caller may calculate. An empty field receives the example and an unrecognised one
// a hint, both with false. The code is stored before either exit, so a later "Rechnen" can come
// back to this task with the example or the corrected text.
bool Aufgabenanfang(Aufgabenfenster& f, int code, bool leer, const std::vector<std::string>& beispiel, bool erkannt,
                    const std::string& hinweis) {
  f.Aufgabencode = code;
  if (leer) {
    f.Feld = beispiel;
    return false;
  }
  if (!erkannt) {
    oberflaeche().Hinweis(hinweis);
    return false;
  }
  return true;
}

// True tells the caller to stop. A menu choice on a filled field is refused, as the old text would
// otherwise be taken as its input.
bool MenueSperre(const Aufgabenfenster& f, const std::string& sender) {
  if (sender.empty() || FeldLeer(f)) return false;
  oberflaeche().Meldung(
      "Klicken Sie auf \"Rechnen\"\roder\rauf \"Alles löschen\" und dann noch einmal diesen Programmpunkt!"_cp);
  return true;
}

void AllesLoeschen(Aufgabenfenster& f) {
  // Once a count of 20 key releases since the last activation decided; a message in between
  // reset it, and a whole task went without a question.
  const bool leer = std::all_of(f.Feld.begin(), f.Feld.end(), [](const std::string& z) {
    return z.find_first_not_of(" \t") == std::string::npos;
  });
  // Evaluation stops at the first true part, so the question appears only for visible text that
  // counts as the user's own work.
  if (leer || !f.EigeneArbeit || oberflaeche().HinweisFrage("Wirklich alles löschen?"_cp)) {
    f.Feld.clear();
    f.EigeneArbeit = false;
  }
  f.Aufgabencode = 0;
}

void TasteLosgelassen(Aufgabenfenster& f) {
  genauZustand().AbbruchGewuenscht = false;
  ++f.Tastenzaehler;
  // From now on AllesLoeschen asks, even if the field held only an example before.
  f.EigeneArbeit = true;
}

// Matches parts of words in any case, so "Geradenschar" counts as "gerade". Lines keep their
// spelling and order.
std::vector<std::string> Zeichenzeilen(const std::vector<std::string>& feld) {
  static const char* const woerter[] = {"punkt", "strecke", "gerade", "dreieck", "tetraeder",
                                        "parallelogramm", "spat", "vektor", "kreis", "kugel"};
  std::vector<std::string> zeilen;
  for (const std::string& z : feld) {
    const std::string k = KleinText(z);
    for (const char* w : woerter)
      if (hat(k, w)) {
        zeilen.push_back(z);
        // Without this, a line naming both a point and a plane figure such as "dreieck" would be
        // added twice.
        break;
      }
  }
  return zeilen;
}

void ZeichneKlick(Aufgabenfenster& f) {
  const std::vector<std::string> zeilen = Zeichenzeilen(f.Feld);
  if (zeilen.empty()) {
    oberflaeche().Hinweis("Es kann nichts gezeichnet werden.");
    return;
  }
  // Without a receiver set, the click has no effect.
  if (f.ZeichnenUebergeben) f.ZeichnenUebergeben(zeilen);
}
