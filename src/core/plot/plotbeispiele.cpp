/*
 * Holds the ready-made plot examples as a constant table and copies a chosen one into the input
 * fields. An entry travels from Plotbeispiele through BeispielAnwenden into the same
 * SchaubildEingabe that typed input uses, so its list lines must obey the grammar of the curve
 * list. Window placement, list editor, discussion and message are not acted on here; they stay in
 * the entry for the caller.
 */
#include "plot/plotbeispiele.h"

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference or pointers to entries. It is const, and applying an example copies from it.
const std::vector<Plotbeispiel>& Plotbeispiele() {
  // Designated initializers must follow the member order of Plotbeispiel, otherwise the table does
  // not compile. Texts are CP1252 with hex escapes; a literal is split after an escape when the
  // next letter is itself a hex digit, as in "\xFC" "ber", because the escape would otherwise
  // swallow it. List lines keep their exact blanks: two in front mark a comment, and two between
  // term and parameters separate them, so tidying the spacing would change the meaning.
  static const std::vector<Plotbeispiel> beispiele = {
      {.name = "Beispiel", .obenLinks = true, .ETerm = "1/3*x^3 - 3*x"},
      {.name = "Beispiel mit Diskussion",
       .obenLinks = true,
       .ETerm = "sin(Pi*x) + 1/2*sin(5*Pi*x)",
       .diskussion = true},
      {.name = "Beispiel mit Variable t", .obenLinks = true, .ETerm = "4 - 1/4*(t-2)^2"},
      {.name = "Beispiel Liste",
       .CBAlle = true,
       .liste = {"x^2", "(x-1)^2", "(x-2)^2", "(x-3)^2", "(x-4)^2",
                 "Text -7 5   12 |Die Funktionen  x - > x^2, (x-1)^2, (x-2)^2, ...",
                 "  Die Koordinaten von \"Text\" sind hier x=-7 und y=5\". Die Schriftgr\xF6\xDF" "e 12"},
       .meldung = "Das K\xE4stchen \"Zeichne alle Kurven\" ist nun aktiviert.\rNun werden alle Funktionen der "
                  "Liste gezeichnet.\rWenn Sie die Liste \xFC" "ber Men\xFC \"Datei|Liste...\" aufklappen, "
                  "k\xF6nnen sie Funktionsterme hinzuf\xFCgen, l\xF6schen oder ver\xE4ndern.\rDie Liste "
                  "k\xF6nnen Sie speichern und sp\xE4ter wieder einlesen."},
      {.name = "Beispiel mit Ableitung",
       .obenLinks = true,
       .CBAbleitung = true,
       .CBAlle = true,
       .liste = {"x/(x+1)/(x-1)", "Text 1,5 4 14 |f(x)=x/(x+1)/(x-1)", "Text 2,5 3,4 10 |Mit Ableitung",
                 "Text 1,5 2,4 20 |f", "Text 1,7 -1,4 20 |f'"},
       .listeZeigen = true,
       .meldung = "Das K\xE4stchen \"auch Ableitung\" ist aktiviert.\rSie sehen das Schaubild der Ableitung in "
                  "roter Farbe.\rDas Skipt wird unter \"Datei|Liste\" bearbeitet.\rDurch Mausklick auf das "
                  "Schaubild entfernen Sie st\xF6rende eingeblendete Fenster\roder holen das Men\xFC wieder "
                  "zur\xFC" "ck!"},
      {.name = "Beispiel  ver\xE4nderte L\xE4ngeneinheiten",
       .ETerm = "1/50*exp(abs(x))*sin(Pi/2*x)",
       .ELEx = "1/2",
       .ELEy = "2",
       .CBAbleitung = true,
       .meldung = "Die L\xE4ngeneinheit auf der x-Achse ist nun 0,5 cm, auf der y-Achse 2cm.\rZuerst LEx "
                  "\xE4ndern, dann erst -falls n\xF6tig- LEy!\r(Bei Abschlu\xDF mit der Eingabetaste bei LEx "
                  "wird LEy angepa\xDFt)."},
      {.name = "Beispiel Tangens", .ETerm = "tan(Pi*x)", .ELEx = "2", .ELEy = "1/2", .CBAbleitung = true},
      {.name = "Beispiel Gau\xDF'sche Klammerfunktion",
       .ETerm = "3*(x/2+1/3-int(x/2+1/3))",
       .werteProCm = 400,
       .meldung = "int(x) ist die gr\xF6\xDFte ganze Zahl, die nicht gr\xF6\xDF" "er als x ist (Gau\xDF'sche "
                  "Klammerfunktion).\rBeispiele: int(4,9) = 4 und int(-4,1) = -5.\rDamit die Spr\xFCnge "
                  "sauber gezeichnet werden, ist die Schrittweite nun auf 400 Funktionswerte pro cm gesetzt."},
      {.name = "Beispiel abschnittweise definiert",
       .CBAlle = true,
       .liste = {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"},
       .meldung = "Hinter dem Funktionsterm kann das Intervall [a;b], auf dem \rdie Funktion definiert ist, "
                  "angegeben werden.\rIn der Liste sind die Abschnitte der Funktion angegeben."},
      {.name = "Beispiel unstetig",
       .CBAlle = true,
       .liste = {"-1/x [-6,5;-1]", "K\xE4stchen -1 1 1/20",
                 "Kreis -1 -1 1/20 ohne Angabe wei\xDF mglich noch rot und schwarz", "x [-1;1]",
                 "K\xE4stchen 1 1 1/20 rot", "Kreis 1 -1 1/20", "-1/x [1;5,5]"}},
      {.name = "Beispiel M( 7|6)",
       .ETerm = "x/(x-6)/(x-8) + 5",
       .ELEx = "1",
       .ELEy = "1/2",
       .Ex0 = "7",
       .Ey0 = "6",
       .meldung = "In der Mitte des Bildschirms ist M(7|6)\r\nd.h. der Ursprung des Koordinatensystems ist "
                  "links unten."},
      {.name = "Beispiel Strecken einzeichnen",
       .CBAlle = true,
       .liste = {"x^2 [0;2]", "Strecke 1,5 0 1,5 1,5^2", "Strecke 0 1,5^2 1,5 1,5^2", "Kreis 0 0 1/20 schwarz",
                 "Kreis 2 4 1/20 schwarz", "Kreis 1,5 1,5^2 1/20 rot"}},
      {.name = "Beispiel mit Parameter",
       .CBAlle = true,
       .liste = {"a*x^3+b*x  a=1/3 b=-3", "a*x^3+b*x  a=2/3 b=-3", "a*x^3+b*x  a=1   b=-3",
                 "a*x^3+b*x  a=4/3 b=-3"},
       .meldung = "Zwischen Term und Parameter m\xFCssen mindestens zwei Leerzeichen sein!"},
  };
  return beispiele;
}

void BeispielAnwenden(const Plotbeispiel& b, SchaubildEingabe& e, SchaubildEinstellungen& s) {
  // 0 leaves the setting alone. Since the reset below does not touch s, the 400 set by the step
  // function example stays in force for examples chosen afterwards.
  if (b.werteProCm > 0) s.WerteProCm = b.werteProCm;
  // The reset and the assignments cover the same fields, so nothing of the previous input
  // survives: an example with a single term also empties the list, and a list example empties
  // ETerm.
  EingabeZuruecksetzen(e);
  e.ETerm = b.ETerm;
  e.ELEx = b.ELEx;
  e.ELEy = b.ELEy;
  e.Ex0 = b.Ex0;
  e.Ey0 = b.Ey0;
  e.CBAbleitung = b.CBAbleitung;
  e.CBAlle = b.CBAlle;
  e.Liste = b.liste;
}
