// Help texts, manual page and bash completion, all made from the subcommand table.
#include <algorithm>
#include <string>
#include <vector>

#include "befehlstabelle.h"
#include "quorbelversion.h"

namespace {
// Kept apart from CliAllgemeineOptionen, so the option list of the overview does not show it;
// AlleOptionen adds it for a single command. It has static lifetime because its address is handed
// on.
const CliOption kHilfe{"--help", "", "Diese Hilfe.", {}};

std::string OptionKopf(const CliOption& o) { return *o.wert ? std::string(o.name) + " " + o.wert : o.name; }

// Characters on screen, not bytes: UTF-8 continuation bytes do not count.
size_t Breite(const std::string& s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx. "Größter" has 9 bytes, of which 7 are counted.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Auffuellen(const std::string& s, size_t breite) {
  // A text that already fills the width still gets one blank, so it never runs into the next
  // column.
  return s + std::string(Breite(s) < breite ? breite - Breite(s) : 1, ' ');
}

// Breaks text at blanks to lines of at most `breite` characters, each indented by `einzug`.
std::string Umbrechen(const std::string& text, size_t einzug, size_t breite) {
  // Only a blank separates words, so a "\n" would stay inside a word; descriptions therefore go
  // through Absaetze first. An empty text gives an empty result.
  std::string aus, zeile;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t ende = text.find(' ', pos);
    if (ende == std::string::npos) ende = text.size();
    const std::string wort = text.substr(pos, ende - pos);
    // The indent counts towards the width. With einzug 4 and breite 10, "ab cd" takes 9 and fits,
    // while adding "efg" would need 13 and starts a new line. A word too long for a line is not
    // split; the test for an empty zeile keeps a blank line from being written before it.
    if (!zeile.empty() && einzug + Breite(zeile) + 1 + Breite(wort) > breite) {
      aus += std::string(einzug, ' ') + zeile + "\n";
      zeile.clear();
    }
    zeile += (zeile.empty() ? "" : " ") + wort;
    pos = ende + 1;
  }
  if (!zeile.empty()) aus += std::string(einzug, ' ') + zeile + "\n";
  return aus;
}

std::vector<std::string> Absaetze(const std::string& text) {
  std::vector<std::string> absaetze;
  size_t pos = 0;
  // The <= lets an empty text yield one empty paragraph. For "a\n\nb", pos runs through 0, 3 and 6
  // and gives "a" and "b".
  while (pos <= text.size()) {
    size_t ende = text.find("\n\n", pos);
    if (ende == std::string::npos) ende = text.size();
    absaetze.push_back(text.substr(pos, ende - pos));
    pos = ende + 2;
  }
  return absaetze;
}

std::string OptionenListe(const std::vector<const CliOption*>& optionen) {
  size_t breite = 0;
  for (const CliOption* o : optionen) breite = std::max(breite, Breite(OptionKopf(*o)));
  std::string aus;
  for (const CliOption* o : optionen) {
    const std::string text = Umbrechen(o->text, breite + 4, 79);
    // The indent of breite + 4 is made up of two leading blanks, the widest head and a gap of two.
    // On the first line the head replaces that indent, which is why it is cut off. With a widest
    // head of 10 characters the texts start after 14 columns.
    aus += "  " + Auffuellen(OptionKopf(*o), breite + 2) + (text.empty() ? "\n" : text.substr(breite + 4));
  }
  return aus;
}

// The pointers lead into b, so b must outlive the result; the entries of the static table do.
std::vector<const CliOption*> AlleOptionen(const CliBefehl& b) {
  std::vector<const CliOption*> alle;
  for (const CliOption& o : b.optionen) alle.push_back(&o);
  for (const CliOption& o : CliAllgemeineOptionen()) alle.push_back(&o);
  alle.push_back(&kHilfe);
  return alle;
}

// troff: a leading "-" of an option is the ASCII hyphen-minus, not a typographic hyphen;
// a leading dot or apostrophe would be read as a request.
std::string Troff(const std::string& text) {
  std::string aus;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // This is the preceding character of the input, not of the output. In "--ohne-feld2" both
    // leading hyphens therefore become "\-", while the one before "feld2" follows an "e" and stays
    // as it is.
    const char vor = i ? text[i - 1] : ' ';
    if (c == '\\') aus += "\\e";
    else if (text.compare(i, 5, "z. B.") == 0) aus += "z.\\~B.", i += 4;
    else if (c == '-' && (vor == ' ' || vor == '-' || vor == '[' || vor == '(' || vor == '|' || vor == '"'))
      aus += "\\-";
    else aus += c;
    // "\&" prints nothing but keeps the next character from standing first on its line.
    if (c == '\n' && i + 1 < text.size() && (text[i + 1] == '.' || text[i + 1] == '\'')) aus += "\\&";
  }
  if (!aus.empty() && (aus[0] == '.' || aus[0] == '\'')) aus = "\\&" + aus;
  return aus;
}

// compgen -W splits the joined list at blanks, so a name that contained one would turn into two
// suggestions.
std::string Woerter(const std::vector<const char*>& liste) {
  std::string aus;
  for (const char* w : liste) aus += (aus.empty() ? "" : " ") + std::string(w);
  return aus;
}
}  // namespace

std::string CliAufrufe(const CliBefehl& b) {
  std::string aus = "Aufruf:\n";
  for (const char* a : b.aufrufe) aus += std::string("  quorbel-cli ") + b.name + " " + a + "\n";
  return aus;
}

std::string CliUebersicht() {
  std::string aus = "Aufruf:\n";
  for (const CliBefehl& b : CliBefehle())
    for (const char* a : b.aufrufe) aus += std::string("  quorbel-cli ") + b.name + " " + a + "\n";
  aus += "  quorbel-cli BEFEHL --help\n  quorbel-cli --help | --version\n\nBefehle:\n";
  // The longest name, vorbereitung, has 12 letters, so the summaries start after 16 columns.
  size_t breite = 0;
  for (const CliBefehl& b : CliBefehle()) breite = std::max(breite, Breite(b.name));
  for (const CliBefehl& b : CliBefehle()) aus += "  " + Auffuellen(b.name, breite + 2) + b.kurz + "\n";
  aus += "\nAllgemeine Optionen:\n";
  std::vector<const CliOption*> allgemein;
  for (const CliOption& o : CliAllgemeineOptionen()) allgemein.push_back(&o);
  aus += OptionenListe(allgemein);
  return aus;
}

std::string CliBefehlHilfe(const CliBefehl& b) {
  std::string aus = CliAufrufe(b);
  for (const std::string& absatz : Absaetze(b.text)) aus += "\n" + Umbrechen(absatz, 0, 79);
  aus += "\nOptionen:\n" + OptionenListe(AlleOptionen(b));
  return aus;
}

std::string CliHandbuchseite() {
  std::string s = "'\\\" -*- coding: UTF-8 -*-\n";
  // QUORBEL_VERSION has to be a string literal, because it is joined with its neighbours at
  // compile time.
  s += ".TH QUORBEL\\-CLI 1 \"\" \"Quorbel " QUORBEL_VERSION "\" \"Benutzerbefehle\"\n";
  s += ".nh\n.SH NAME\nquorbel\\-cli \\- der Rechenkern von Quorbel auf der Kommandozeile\n";
  s += ".SH ÜBERSICHT\n.B quorbel\\-cli\n.I BEFEHL\n.RI [ OPTIONEN ]\n.RI [ ARGUMENTE ]\n.br\n";
  s += ".B quorbel\\-cli\n.I BEFEHL\n.B \\-\\-help\n.br\n.B quorbel\\-cli\n.BR \\-\\-help \" | \" \\-\\-version\n";
  s += ".SH BESCHREIBUNG\n"
       "quorbel\\-cli rechnet ohne Fenster, was die Mathematik\\-Werkbank\n.BR quorbel (1)\n"
       "rechnet: Termwerte, exakte Formen, Rechenblätter.\n"
       "Ergebnisse erscheinen auf der Standardausgabe (UTF\\-8).\n"
       "Meldungen des Rechenkerns erscheinen auf der Standardfehlerausgabe als\n"
       ".RI \"Meldung: \" Text ,\nHinweise als\n.RI \"Hinweis: \" Text\nund Fragen als\n"
       ".RI \"Frage: \" Text \" \\-> Ja.\"\n";
  s += ".SH BEFEHLE\n";
  for (const CliBefehl& b : CliBefehle()) {
    // .nf, undone by .fi below, keeps the usage lines from being filled into one paragraph.
    s += ".SS " + std::string(b.name) + "\n.nf\n";
    for (const char* a : b.aufrufe) s += "\\fBquorbel\\-cli " + std::string(b.name) + "\\fR " + Troff(a) + "\n";
    s += ".fi\n";
    for (const std::string& absatz : Absaetze(b.text)) s += ".PP\n" + Troff(absatz) + "\n";
    for (const CliOption& o : b.optionen) {
      // .BI sets its arguments in bold and italic by turns without a gap, so the blank inside the
      // quotes is what separates the option from its value.
      s += *o.wert ? ".TP\n.BI \"" + Troff(o.name) + " \" " + Troff(o.wert) + "\n" : ".TP\n.B " + Troff(o.name) + "\n";
      s += Troff(o.text) + "\n";
    }
  }
  s += ".SH ALLGEMEINE OPTIONEN\n";
  for (const CliOption& o : CliAllgemeineOptionen())
    s += ".TP\n.BI \"" + Troff(o.name) + " \" " + Troff(o.wert) + "\n" + Troff(o.text) + "\n";
  s += ".TP\n.B \\-\\-help\nHilfe zu quorbel\\-cli oder, nach einem Befehl, zu diesem Befehl.\n"
       ".TP\n.B \\-\\-version\nDie Version von Quorbel.\n";
  s += ".SH UMGEBUNG\n"
       ".TP\n.B QUORBEL_ZUSTAND\nOrdner der Zustandsdateien (sonst\n.I $XDG_DATA_HOME/quorbel\nbzw.\n.IR ~/.local/share/quorbel ).\n"
       ".TP\n.B QUORBEL_DEZIMALZEICHEN\n\",\" oder \".\": das Dezimalzeichen (sonst das der Spracheinstellung).\n";
  s += ".SH RÜCKGABEWERT\n"
       ".TP\n.B 0\nErfolg (auch wenn ein Term eine Meldung des Rechenkerns ergab).\n"
       ".TP\n.B 1\nEine Datei ließ sich nicht lesen.\n"
       ".TP\n.B 2\nFalscher Aufruf; die Aufrufzeilen erscheinen auf der Standardfehlerausgabe.\n";
  s += ".SH SIEHE AUCH\n.BR quorbel (1)\n";
  return s;
}

std::string CliVervollstaendigung() {
  std::string befehle;
  for (const CliBefehl& b : CliBefehle()) befehle += std::string(befehle.empty() ? "" : " ") + b.name;
  std::string s =
      "# bash completion for quorbel-cli, made by \"quorbel-cli --vervollstaendigung\".\n"
      "_quorbel_cli() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  COMPREPLY=()\n"
      "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
      "    COMPREPLY=($(compgen -W \"" + befehle + " --help --version\" -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  local optionen= woerter=\n"
      "  case ${COMP_WORDS[1]} in\n";
  for (const CliBefehl& b : CliBefehle()) {
    std::vector<const char*> namen;
    for (const CliOption* o : AlleOptionen(b)) namen.push_back(o->name);
    s += "    " + std::string(b.name) + ") optionen=\"" + Woerter(namen) + "\" woerter=\"" + Woerter(b.woerter) +
         "\" ;;\n";
  }
  s += "    *) return ;;\n  esac\n  case $prev in\n";
  // Values of an option: its fixed set, or nothing but the default (file names).
  for (const CliOption& o : CliAllgemeineOptionen())
    s += "    " + std::string(o.name) + ") COMPREPLY=($(compgen -W \"" + Woerter(o.auswahl) + "\" -- \"$cur\")); return ;;\n";
  // Command and option are matched together, since one name can differ between commands: --menue
  // has a fixed word list in aufgabe but none in zeichne3d.
  s += "  esac\n  case \"${COMP_WORDS[1]} $prev\" in\n";
  for (const CliBefehl& b : CliBefehle())
    for (const CliOption& o : b.optionen) {
      // A switch takes no value, so the word after it is completed as usual. --liste is a switch
      // in zeichne3d, while in schaubild it takes a file and gets a branch.
      if (!*o.wert) continue;
      s += "    \"" + std::string(b.name) + " " + o.name + "\") ";
      s += o.auswahl.empty() ? "return ;;\n"
                             : "COMPREPLY=($(compgen -W \"" + Woerter(o.auswahl) + "\" -- \"$cur\")); return ;;\n";
    }
  // Reached when no option value is being completed: a dash gets the option names, anything else
  // the fixed words, if there are some. Otherwise COMPREPLY stays empty, and "complete -o default"
  // lets bash offer file names.
  s += "  esac\n"
       "  if [[ $cur == -* ]]; then\n"
       "    COMPREPLY=($(compgen -W \"$optionen\" -- \"$cur\"))\n"
       "  elif [[ -n $woerter ]]; then\n"
       "    COMPREPLY=($(compgen -W \"$woerter\" -- \"$cur\"))\n"
       "  fi\n"
       "}\n"
       "complete -o default -F _quorbel_cli quorbel-cli\n";
  return s;
}
