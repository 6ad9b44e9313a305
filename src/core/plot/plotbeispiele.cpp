#include "plot/plotbeispiele.h"

namespace {

std::vector<Plotbeispiel> Erzeugen() {
  std::vector<Plotbeispiel> v;
  Plotbeispiel b;

  b = {};
  b.name = "Beispiel";
  b.obenLinks = true;
  b.ETerm = "1/3*x^3 - 3*x";
  v.push_back(b);

  b = {};
  b.name = "Beispiel mit Diskussion";
  b.obenLinks = true;
  b.ETerm = "sin(Pi*x) + 1/2*sin(5*Pi*x)";
  b.diskussion = true;
  v.push_back(b);

  b = {};
  b.name = "Beispiel mit Variable t";
  b.obenLinks = true;
  b.ETerm = "4 - 1/4*(t-2)^2";
  v.push_back(b);

  b = {};
  b.name = "Beispiel Liste";
  b.CBAlle = true;
  b.liste = {"x^2", "(x-1)^2", "(x-2)^2", "(x-3)^2", "(x-4)^2",
             "Text -7 5   12 |Die Funktionen  x - > x^2, (x-1)^2, (x-2)^2, ...",
             "  Die Koordinaten von \"Text\" sind hier x=-7 und y=5\". Die Schriftgr\xF6\xDF" "e 12"};
  b.meldung =
      "Das K\xE4stchen \"Zeichne alle Kurven\" ist nun aktiviert.\rNun werden alle Funktionen der Liste "
      "gezeichnet.\rWenn Sie die Liste \xFC" "ber Men\xFC \"Datei|Liste...\" aufklappen, k\xF6nnen sie "
      "Funktionsterme hinzuf\xFCgen, l\xF6schen oder ver\xE4ndern.\rDie Liste k\xF6nnen Sie speichern und "
      "sp\xE4ter wieder einlesen.";
  v.push_back(b);

  b = {};
  b.name = "Beispiel mit Ableitung";
  b.obenLinks = true;
  b.CBAbleitung = b.CBAlle = true;
  b.liste = {"x/(x+1)/(x-1)", "Text 1,5 4 14 |f(x)=x/(x+1)/(x-1)", "Text 2,5 3,4 10 |Mit Ableitung",
             "Text 1,5 2,4 20 |f", "Text 1,7 -1,4 20 |f'"};
  b.listeZeigen = true;
  b.meldung =
      "Das K\xE4stchen \"auch Ableitung\" ist aktiviert.\rSie sehen das Schaubild der Ableitung in roter "
      "Farbe.\rDas Skipt wird unter \"Datei|Liste\" bearbeitet.\rDurch Mausklick auf das Schaubild "
      "entfernen Sie st\xF6rende eingeblendete Fenster\roder holen das Men\xFC wieder zur\xFC" "ck!";
  v.push_back(b);

  b = {};
  b.name = "Beispiel  ver\xE4nderte L\xE4ngeneinheiten";
  b.CBAbleitung = true;
  b.ETerm = "1/50*exp(abs(x))*sin(Pi/2*x)";
  b.ELEx = "1/2";
  b.ELEy = "2";
  b.meldung =
      "Die L\xE4ngeneinheit auf der x-Achse ist nun 0,5 cm, auf der y-Achse 2cm.\rZuerst LEx \xE4ndern, "
      "dann erst -falls n\xF6tig- LEy!\r(Bei Abschlu\xDF mit der Eingabetaste bei LEx wird LEy angepa\xDFt).";
  v.push_back(b);

  b = {};
  b.name = "Beispiel Tangens";
  b.CBAbleitung = true;
  b.ETerm = "tan(Pi*x)";
  b.ELEx = "2";
  b.ELEy = "1/2";
  v.push_back(b);

  b = {};
  b.name = "Beispiel Gau\xDF'sche Klammerfunktion";
  b.werteProCm = 400;
  b.ETerm = "3*(x/2+1/3-int(x/2+1/3))";
  b.meldung =
      "int(x) ist die gr\xF6\xDFte ganze Zahl, die nicht gr\xF6\xDF" "er als x ist (Gau\xDF'sche "
      "Klammerfunktion).\rBeispiele: int(4,9) = 4 und int(-4,1) = -5.\rDamit die Spr\xFCnge sauber "
      "gezeichnet werden, ist die Schrittweite nun auf 400 Funktionswerte pro cm gesetzt.";
  v.push_back(b);

  b = {};
  b.name = "Beispiel abschnittweise definiert";
  b.CBAlle = true;
  b.liste = {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"};
  b.meldung =
      "Hinter dem Funktionsterm kann das Intervall [a;b], auf dem \rdie Funktion definiert ist, angegeben "
      "werden.\rIn der Liste sind die Abschnitte der Funktion angegeben.";
  v.push_back(b);

  b = {};
  b.name = "Beispiel unstetig";
  b.CBAlle = true;
  b.liste = {"-1/x [-6,5;-1]", "K\xE4stchen -1 1 1/20",
             "Kreis -1 -1 1/20 ohne Angabe wei\xDF mglich noch rot und schwarz", "x [-1;1]",
             "K\xE4stchen 1 1 1/20 rot", "Kreis 1 -1 1/20", "-1/x [1;5,5]"};
  v.push_back(b);

  b = {};
  b.name = "Beispiel M( 7|6)";
  b.ETerm = "x/(x-6)/(x-8) + 5";
  b.ELEx = "1";
  b.ELEy = "1/2";
  b.Ex0 = "7";
  b.Ey0 = "6";
  b.meldung =
      "In der Mitte des Bildschirms ist M(7|6)\r\nd.h. der Ursprung des Koordinatensystems ist links unten.";
  v.push_back(b);

  b = {};
  b.name = "Beispiel Strecken einzeichnen";
  b.CBAlle = true;
  b.liste = {"x^2 [0;2]", "Strecke 1,5 0 1,5 1,5^2", "Strecke 0 1,5^2 1,5 1,5^2", "Kreis 0 0 1/20 schwarz",
             "Kreis 2 4 1/20 schwarz", "Kreis 1,5 1,5^2 1/20 rot"};
  v.push_back(b);

  b = {};
  b.name = "Beispiel mit Parameter";
  b.CBAlle = true;
  b.liste = {"a*x^3+b*x  a=1/3 b=-3", "a*x^3+b*x  a=2/3 b=-3", "a*x^3+b*x  a=1   b=-3",
             "a*x^3+b*x  a=4/3 b=-3"};
  b.meldung = "Zwischen Term und Parameter m\xFCssen mindestens zwei Leerzeichen sein!";
  v.push_back(b);
  return v;
}

}  // namespace

const std::vector<Plotbeispiel>& Plotbeispiele() {
  static const std::vector<Plotbeispiel> beispiele = Erzeugen();
  return beispiele;
}

void BeispielAnwenden(const Plotbeispiel& b, SchaubildEingabe& e, SchaubildEinstellungen& s) {
  if (b.werteProCm > 0) s.WerteProCm = b.werteProCm;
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
