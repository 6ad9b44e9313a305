/*
 * Describes the subcommands of quorbel-cli as data: usage forms, help texts, options and the
 * function that runs each one. A caller looks a name up with CliBefehlSuchen, gets a pointer into
 * the table behind CliBefehle and can run the handler stored there; options that belong to no
 * single command are in a list of their own. The table only describes: the handlers parse their
 * arguments themselves, so an option, range or default changed here has to be changed in the
 * handler too. Both lists are built on first use and then stay unchanged.
 */
#include "befehlstabelle.h"

#include "befehle.h"
#include "linalg/aufgabenmenue.h"

namespace {
// Shared by wert, text and rechne. diskussion and wertetafel carry their own -p entry with the
// shorter placeholder LISTE and have to be edited separately. The empty list at the end means that
// there is no fixed set of values, unlike --modus, which names its letters there.
const CliOption kParameter{"-p", "PARAMETERLISTE",
                           "Parameterzeilen wie im Fenster, z. B. \"x=1 a=2\" oder mehrere Zeilen.", {}};
// Shared by termsuche and blatt. The user gives the exponent, not the denominator: 4 stands for
// 10^4 = 10000, the default, and the limits 2 and 9 stand for 100 and 1000000000. The range is
// only wording at this place and nothing in the table checks it, so it must agree with what the
// handlers accept.
const CliOption kNenner{"--nenner", "E", "Größter Nenner der Suche 10^E (2 bis 9; Voreinstellung 10000).", {}};
// Shared by the same two commands, and again an exponent, but a negative one: -15 stands for the
// default 1E-15, and the limits run from the strictest, 10^-18, to the loosest, 10^-3. The value
// therefore starts with a minus sign, which OptionNehmen does not mind: it takes the argument
// after the name without asking whether it looks like an option.
const CliOption kFehler{"--fehler", "E", "Toleranz der Suche 10^E (-18 bis -3; Voreinstellung 1E-15).", {}};

// Collects the values offered for --menue of aufgabe from the menu definitions themselves, so a
// new item with a short name appears without an edit here. The names come menu by menu in the
// order of the definitions, and duplicates are not filtered. The vector holds pointers, not copies
// of the texts, so the short names must stay in memory as long as the table that takes them over.
std::vector<const char*> MenueKurznamen() {
  std::vector<const char*> namen;
  // An item whose short name is the empty string is left out. The test reads the first character,
  // so kurz must point to a text and may not be null. Short names "a", "" and "b" give a, b.
  for (const Aufgabenmenue& m : Aufgabenmenues())
    for (const Menuepunkt& p : m.punkte)
      if (*p.kurz) namen.push_back(p.kurz);
  return namen;
}
}  // namespace

// A row is filled by position: name, usage forms, one-line summary, long description, options,
// fixed words for the arguments, handler. Only text fills the list of fixed words, with its
// function names; one ending in a colon, such as ZahlTextStellen:, expects a number after it. An
// option is name, placeholder, description and permitted values. An empty placeholder marks a
// switch, and one with two names, such as X0 Y0 for --mitte, an option that takes two arguments.
// Two swapped texts would still compile, so check the positions when adding a row.
const std::vector<CliBefehl>& CliBefehle() {
  // Handlers share one signature: the arguments and the surface. termsuche, gleichung and liste
  // need no surface, so a small lambda takes it and drops it; the other functions are entered
  // directly. blatt enters BlattBefehlWaehlen, which looks for --komplex, --genau, --mod and
  // --real; without one of these, --maple, --vorschau and the rest go to BlattBefehl. Some facts
  // stand twice and must move together: the letters l, q, g, k, a and the defaults 100000 for
  // --runden and 0 for --weiter are also in AufgabeBefehl.
  static const std::vector<CliBefehl> befehle = {
      {"wert",
       {"[-x X] [-p PARAMETERLISTE] TERM"},
       "Wert eines Terms mit 20 gültigen Stellen",
       "Rechnet TERM und gibt den Wert mit 20 gültigen Stellen aus. Ohne -p gibt es keine "
       "Parameter, x ist dann 0.",
       {{"-x", "X", "Wert von x (Zahl oder Term).", {}}, kParameter},
       {},
       WertBefehl},
      {"vorbereitung",
       {"TERM"},
       "Term in der Form, die der Rechenkern auswertet",
       "Gibt TERM so aus, wie ihn die Termvorbereitung umschreibt (z. B. \"sqrt(\" zu \"wur(\", "
       "\"°\" zu \"*Pi/180\").",
       {},
       {},
       VorbereitungBefehl},
      {"text",
       {"[-p PARAMETERLISTE] FUNKTION TERM"},
       "Wert eines Terms als Text einer Textfunktion",
       "Rechnet TERM und gibt den Wert als Text der Textfunktion FUNKTION aus: ZahlText, "
       "ZahlTextKurz, ZahlTextStellen:N, ZahlTextOhneGruppen:N, GlattZahlText, BruchText, "
       "GemischtText, BruchZusatz, WurzelText, WurzelZusatz, PiText, SummenWurzelText, "
       "ExaktText, ExaktText3, KompaktZahlText oder PFZText.",
       {kParameter},
       {"ZahlText", "ZahlTextKurz", "ZahlTextStellen:", "ZahlTextOhneGruppen:", "GlattZahlText", "BruchText",
        "GemischtText", "BruchZusatz", "WurzelText", "WurzelZusatz", "PiText", "SummenWurzelText", "ExaktText",
        "ExaktText3", "KompaktZahlText", "PFZText"},
       TextBefehl},
      {"rechne",
       {"[-p PARAMETERLISTE] [--pfz | --wurzel] TERM"},
       "Die beiden Ergebniszeilen des Taschenrechners",
       "Tut, was im Rechnerfenster „Rechnen“ (oder „PFZ“, „Als Wurzel“) geschieht, und gibt "
       "die beiden Ergebniszeilen aus. Ohne -p gelten die voreingestellten Parameterzeilen "
       "des Fensters; \"#\" steht für den Apostroph gemischter Zahlen.",
       {kParameter,
        {"--pfz", "", "Primfaktorzerlegung statt Rechnen.", {}},
        {"--wurzel", "", "Ergebnis als Wurzelterm.", {}}},
       {},
       Rechne},
      {"termsuche",
       {"[--form NAME] [--nenner E] [--fehler E] WERT-TERM"},
       "Geschlossene Form eines Werts",
       "Rechnet WERT-TERM wie eine Zeile des Rechenblatts und gibt die geschlossene Form aus, "
       "die das Rechenblatt in Spalte 3 zeigt (leer, wenn keine gefunden wird). Mit --form "
       "läuft nur eine Suche; findet sie nichts, erscheint die Meldung des Dialogs „Term suchen“.",
       {{"--form", "NAME", "Nur diese Suche.",
         {"Bruch", "Quadratwurzel", "Kubikwurzel", "Wurzelsumme:", "Trig", "Log:lb", "Log:lg", "Log:ln", "Pi",
          "Wurzeltabelle", "Wurzelkombination", "Primfaktoren"}},
        kNenner,
        kFehler},
       {},
       [](std::vector<std::string>& args, ProtokollOberflaeche&) { return TermsucheBefehl(args); }},
      {"blatt",
       {"[--vorgabe DATEI] [--ohne-gemischt] [--nenner E] [--fehler E] [--stellen N] DATEI|-",
        "--komplex DATEI|-", "--genau STELLEN | --mod N | --real DATEI", "--maple DATEI|-", "--latex DATEI|-",
        "--vorschau [--ohne-feld2] [--ohne-feld3] [--nicht-umgekehrt] [--nur-feld3] DATEI|-",
        "--beispiel N [--vorschau | --latex] [--ohne-gemischt] [--nenner E] [--fehler E] [--stellen N]"},
       "Ein Rechenblatt rechnen, exportieren oder in der Vorschau zeigen",
       "Rechnet ein Rechenblatt (eine Zeile je Zeile der Datei, \"-\" liest die Standardeingabe) "
       "und gibt je Zeile Spalte 1, Tabulator, Spalte 2, Tabulator, Spalte 3 aus, danach den "
       "Genauigkeitsbericht.\n\n"
       "--komplex rechnet es als komplexes Rechenblatt („stop“-Zeilen werden mit Ja "
       "beantwortet, mit --antwort nein verneint), --genau mit beliebig vielen Stellen, --mod "
       "modulo n, --real im Real-Lauf ohne Modul. --maple gibt die Maple-Befehle aus, ohne zu "
       "rechnen; --vorschau rechnet und gibt den Text der „Exportvorschau“ aus, --latex rechnet "
       "und gibt den LaTeX-Text von „Export nach LaTeX“ aus (eine align*-Umgebung, amsmath).\n\n"
       "--beispiel N rechnet statt einer Datei das Beispiel N (1 bis 16) aus „Hilfe|Beispiele "
       "zeigen“. Was das Fenster zusätzlich tut (Meldungen, das Aufgabenblatt, die Exportvorschau, "
       "die Vorgabe für den Gleichungslöser), steht als Hinweis-Zeilen auf stderr. Beispiel 6 wird "
       "wie vom Benutzer zweimal gerechnet, beim zweiten Mal mit der betragskleinsten Lösung der "
       "kubischen Gleichung statt der Zeile „u=...“.",
       {{"--vorgabe", "DATEI", "Vorgabezeilen, die vor dem Blatt gerechnet werden.", {}},
        {"--ohne-gemischt", "", "Brüche nicht als gemischte Zahlen zeigen.", {}},
        kNenner,
        kFehler,
        {"--stellen", "N", "Nachkommastellen in Spalte 2 (0 bis 20).", {}},
        {"--komplex", "", "Komplexes Rechenblatt.", {}},
        {"--genau", "STELLEN", "Rechenblatt mit beliebig vielen Nachkommastellen.", {}},
        {"--mod", "N", "Rechenblatt modulo N.", {}},
        {"--real", "", "Genaues Rechenblatt im Real-Lauf ohne Modul.", {}},
        {"--maple", "", "Als Maple-Befehle ausgeben, ohne zu rechnen.", {}},
        {"--vorschau", "", "Text der Exportvorschau ausgeben.", {}},
        {"--latex", "", "Rechnen und als LaTeX (align*) ausgeben.", {}},
        {"--beispiel", "N", "Beispiel N (1 bis 16) der Beispiele des Rechenblatts statt DATEI.", {}},
        {"--ohne-feld2", "", "Vorschau ohne Feld 2.", {}},
        {"--ohne-feld3", "", "Vorschau ohne Feld 3.", {}},
        {"--nicht-umgekehrt", "", "Vorschau nicht in umgekehrter Reihenfolge.", {}},
        {"--nur-feld3", "", "Vorschau nur der Zeilen, deren Feld 3 einen Wert zeigt.", {}}},
       {},
       BlattBefehlWaehlen},
      {"gleichung",
       {"[--von Z] [--bis Z] [--schritt Z] [--blatt DATEI] GLEICHUNG"},
       "Eine Gleichung in x numerisch lösen",
       "Sucht wie „Eine Gleichung zwischendurch lösen“ die Lösungen von GLEICHUNG (ohne „=“ gilt "
       "„= 0“) zwischen --von und --bis: Vorzeichenwechsel im Abstand --schritt werden halbiert, "
       "bis die Lösung steht, und Maxima und Minima der Differenz beider Seiten werden auf "
       "Berührpunkte geprüft. Ausgegeben werden die Zeilen, die ins Rechenblatt kämen "
       "(„x1=...“ mit geschlossener Form), danach „--- Bemerkungen ---“ und die Bemerkungen.\n\n"
       "Mit --blatt wird das Rechenblatt DATEI zuerst gerechnet (die Gleichung darf seine "
       "Variablen benutzen), die Lösungszeilen werden angehängt, und das Blatt wird noch einmal "
       "gerechnet und wie bei „blatt“ ausgegeben. Zahlen werden mit dem eingestellten "
       "Dezimalzeichen gelesen; eine unlesbare wird durch ihre Voreinstellung ersetzt.",
       {{"--von", "Z", "Minimum für x (Voreinstellung -20).", {}},
        {"--bis", "Z", "Maximum für x (Voreinstellung 20).", {}},
        {"--schritt", "Z", "Schrittweite der Suche nach Vorzeichenwechseln (Voreinstellung 0,1).", {}},
        {"--blatt", "DATEI", "Rechenblatt, in das die Lösungen geschrieben werden.", {}}},
       {},
       [](std::vector<std::string>& args, ProtokollOberflaeche&) { return GleichungBefehl(args); }},
      {"aufgabe",
       {"[--modus l|q|g|k|a] [--menue PUNKT] [--code N] [--weiter N] [--eingabe TEXT] [--runden N] [--saat S] "
        "[--zeichne | --latex] DATEI|-"},
       "Das Aufgabenfenster ohne Fenster",
       "Der Inhalt der Datei kommt ins Aufgabenfeld, der Aufgabencode wird wie beim Öffnen aus den "
       "ersten beiden Zeilen bestimmt, dann wird „Rechnen“ geklickt – oder mit --menue der "
       "Menüpunkt. Ausgegeben wird das Aufgabenfeld nach dem Lauf.\n\n"
       "Die Frage „Weitermachen?“ wird --weiter N-mal mit Ja und dann mit Nein beantwortet, "
       "sodass jeder Lauf endet. Eingabedialoge erhalten der Reihe nach die Texte der "
       "--eingabe-Optionen, sonst ihre Vorgabe.",
       {{"--modus", "l|q|g|k|a", "Knopf des Startfensters (Voreinstellung l).", {"l", "q", "g", "k", "a"}},
        {"--menue", "PUNKT", "Diesen Menüpunkt statt „Rechnen“ klicken.", MenueKurznamen()},
        {"--code", "N", "Aufgabencode nach dem Öffnen setzen.", {}},
        {"--weiter", "N", "So oft „Weitermachen?“ mit Ja beantworten (Voreinstellung 0).", {}},
        {"--eingabe", "TEXT", "Text für den nächsten Eingabedialog (mehrfach möglich).", {}},
        {"--runden", "N", "Grenze offener Suchen (Voreinstellung 100000 Runden).", {}},
        {"--saat", "S", "Startwert des Zufallsgenerators.", {}},
        {"--zeichne", "", "Danach „Zeichne“ klicken und die Zeilen für das 3D-Zeichnen ausgeben.", {}},
        {"--latex", "", "Das Aufgabenfeld nach dem Lauf als LaTeX ausgeben (wie „Als LaTeX kopieren“).", {}}},
       {},
       AufgabeBefehl},
      {"schaubild",
       {"[--liste DATEI] [--alle] [--ableitung] [--lex T] [--ley T] [--mitte X0 Y0] [--werte-pro-cm N] "
        "[--duenn] [--millimeter] [--bild] [--halb] [--farbig] [--legende] [--groesse BxH] [-o DATEI.svg] [TERM]"},
       "Ein Schaubild zeichnen (Zeilenbericht, SVG-Datei)",
       "Zeichnet wie „Zeichne Schaubild“: TERM ist das Eingabefeld, die Optionen sind die Felder, "
       "Kästchen und Menüeinstellungen des Eingabefensters. Für jede gezeichnete Zeile erscheint "
       "Art, Tabulator, Zeile, Tabulator, berechnete Werte, Tabulator, zusammenhängende Stücke, "
       "Tabulator, Meldungen des Rechenkerns (Art: Funktion, Ableitung, Text, Kreis, Rechteck, "
       "Strecke, Kästchen).\n\n"
       "--liste liest eine gespeicherte Liste (Term, LEx, LEy, x0, y0, dann die Listenzeilen; "
       "\"-\" liest die Standardeingabe); Optionen und TERM gehen ihren Feldern vor.",
       {{"--liste", "DATEI", "Gespeicherte Liste (Term, LEx, LEy, x0, y0, Listenzeilen).", {}},
        {"--alle", "", "„Zeichne alle Kurven“ der Liste.", {}},
        {"--ableitung", "", "„Auch Ableitung zeichnen“.", {}},
        {"--lex", "T", "Längeneinheit der x-Achse in cm (Term).", {}},
        {"--ley", "T", "Längeneinheit der y-Achse in cm (Term).", {}},
        {"--mitte", "X0 Y0", "Punkt M(X0|Y0) in der Bildmitte (zwei Terme).", {}},
        {"--werte-pro-cm", "N", "Funktionswerte pro cm (1 bis 10000; Voreinstellung 100).", {}},
        {"--duenn", "", "Achsen und Schaubild dünn zeichnen.", {}},
        {"--millimeter", "", "Millimeterlinien zeichnen.", {}},
        {"--bild", "", "Weißes Bild zum Speichern (schwarze Kurven, 50 Werte pro cm).", {}},
        {"--halb", "", "Auf 50 % verkleinert zeichnen.", {}},
        {"--farbig", "", "„Kurven farbig“: jede Kurve der Liste in ihrer eigenen Farbe.", {}},
        {"--legende", "", "„Legende“: die Terme in ihren Farben in einem Kasten rechts oben.", {}},
        {"--groesse", "BxH", "Bildschirmgröße in Pixeln (Voreinstellung 1600x1200).", {}},
        {"-o", "DATEI.svg", "Das Bild als SVG-Datei schreiben.", {}}},
       {},
       SchaubildBefehl},
      {"diskussion",
       {"[--von T] [--bis T] [--abstand T] [--integral X1 X2 [--simpson N]] [-p LISTE] TERM"},
       "Kurvendiskussion: Nullstellen, Extrem- und Wendepunkte, Symmetrie, Integral",
       "Untersucht TERM wie das Fenster „Berechnung von Nullstellen“ auf dem Intervall [von; bis] "
       "mit dem kleinsten Abstand zweier Nullstellen als Schrittweite und gibt die Zeilen seines "
       "Textfelds aus: Nullstellen mit Tangenten, Punkte mit waagrechter Tangente, Wendepunkte mit "
       "Tangenten und eine lokale Symmetrie. Ein Teil „[a;b]“ des Terms wird nicht ausgewertet.\n\n"
       "--integral hängt die drei Integralzeilen an und berechnet das Integral nach Simpson mit "
       "Fehlerschätzung. Ein Abstand ≤ 0 oder mehr als 1000000 Schritte werden abgelehnt (Ende mit 1).",
       {{"--von", "T", "Anfang des Intervalls (Term, Voreinstellung -10).", {}},
        {"--bis", "T", "Ende des Intervalls (Term, Voreinstellung 10).", {}},
        {"--abstand", "T", "Kleinster Abstand zweier Nullstellen, die Schrittweite (Voreinstellung 1/10).", {}},
        {"--integral", "X1 X2", "Integral von X1 bis X2 (zwei Terme) anhängen.", {}},
        {"--simpson", "N", "Simpsonschritte pro Einheit (Voreinstellung 100).", {}},
        {"-p", "LISTE", "Parameterliste, z. B. \"a=2 b=3\".", {}}},
       {},
       DiskussionBefehl},
      {"wertetafel",
       {"[--von T] [--bis T] [--schritt T] [--stellen N] [--ableitung] [--brueche] [-p LISTE] TERM"},
       "Wertetafel von f (und f')",
       "Gibt die Wertetafel wie das Fenster „Wertetafel“ aus: zwei Kopfzeilen, dann je x von --von "
       "bis --bis eine Zeile mit x, f(x) und mit --ableitung f'(x). Nicht definierte Werte erscheinen "
       "als „-“. Eine Schrittweite ≤ 0 oder mehr als 100000 Zeilen werden abgelehnt (Ende mit 1).",
       {{"--von", "T", "Erster x-Wert (Term, Voreinstellung -8).", {}},
        {"--bis", "T", "Letzter x-Wert (Term, Voreinstellung 8).", {}},
        {"--schritt", "T", "Schrittweite (Term, Voreinstellung 1/2).", {}},
        {"--stellen", "N", "Nachkommastellen der Werte (0 bis 18, Voreinstellung 3).", {}},
        {"--ableitung", "", "„Mit Ableitung“.", {}},
        {"--brueche", "", "„Mit Brüchen“: Brüche hinter den Werten.", {}},
        {"-p", "LISTE", "Parameterliste, z. B. \"a=2 b=3\".", {}}},
       {},
       WertetafelBefehl},
      {"liste",
       {"DATEI|-"},
       "Zusammenfassung und Zeilenarten einer Kurvenliste",
       "Liest eine gespeicherte Liste (Term, LEx, LEy, x0, y0, dann die Listenzeilen) und gibt die "
       "Zusammenfassung des Eingabefensters (Zusammenfassung: …) und jede Listenzeile mit ihrer Art "
       "aus; bei Kurven folgen Term, Intervall, Parameter und „hellrot“.",
       {},
       {},
       [](std::vector<std::string>& args, ProtokollOberflaeche&) { return ListeBefehl(args); }},
      {"zeichne3d",
       {"[--bildschirm BREITExHÖHE] [--ansicht \"AL;K;LEY;LEZ;SENKRECHT;WAAGRECHT\"] [--menue EINTRAG]... "
        "[--liste] [--svg DATEI] DATEI|-"},
       "Ein 3D-Skript zeichnen",
       "Zeichnet das Skript (eine Zeile je Objekt, \"-\" liest die Standardeingabe) einmal wie "
       "„Zeichne“ im Fenster „Skript fürs Zeichnen“ und danach für jedes --menue noch einmal mit "
       "der Ansicht, die dieser Punkt des Kontextmenüs einstellt. Ausgegeben wird das Skript nach "
       "dem letzten Zeichnen, mit den berechneten Punkten; --liste gibt stattdessen die "
       "gezeichneten Grundelemente aus (Linie, Text, Fuellen mit Farbe und Pixeln).",
       {{"--bildschirm", "BREITExHÖHE", "Größe des Bildschirms in Pixeln (Voreinstellung 1600x1200).", {}},
        {"--ansicht", "AL;K;LEY;LEZ;SENKRECHT;WAAGRECHT",
         "Ansicht statt der Standardansicht \"135;0,7071;1;1;0;0\".", {}},
        {"--menue", "EINTRAG", "Diesen Punkt des Kontextmenüs wählen, genau wie im Menü geschrieben, z. B. "
         "\"Alpha vergrößern\" oder \"Nach rechts\" (mehrfach möglich).",
         {}},
        {"--liste", "", "Die gezeichneten Grundelemente statt des Skripts ausgeben.", {}},
        {"--svg", "DATEI", "Das Bild als SVG-Datei schreiben.", {}}},
       {},
       Zeichne3DBefehl},
  };
  // The table has to stay static and be returned by reference, because CliBefehlSuchen hands out
  // addresses of its rows; a table built per call would leave them dangling. The first call copies
  // kParameter, kNenner and kFehler, so it belongs after static initialisation, for instance in
  // main.
  return befehle;
}

// Kept out of the rows because the option is tied to no single command; blatt mentions --antwort
// in its description but does not list it. The question "Weitermachen?" in aufgabe is an exception
// to the "every question" of the text: there AufgabeOberflaeche puts its own answer, counted by
// --weiter, in front of the queued ones.
const std::vector<CliOption>& CliAllgemeineOptionen() {
  static const std::vector<CliOption> optionen = {
      {"--antwort", "ja|nein", "Antwort auf jede Frage des Rechenkerns (Voreinstellung ja).", {"ja", "nein"}},
  };
  return optionen;
}

// Compares the whole name, with upper and lower case distinct: "blatt" finds its row, "Blatt" and
// "bla" do not. Rows are tried in table order and the first match is returned, so a second row
// with the same name would never be reached. The pointer leads into the table, so the caller must
// not delete it.
const CliBefehl* CliBefehlSuchen(const std::string& name) {
  // The loop variable has to be a reference: with a copy, &b would be the address of an object
  // that is gone after the return.
  for (const CliBefehl& b : CliBefehle())
    if (name == b.name) return &b;
  // Null is the only sign of an unknown name. Nothing is printed here, so the caller has to test
  // for it before reading the row. The empty name ends here too, since no row has one.
  return nullptr;
}
