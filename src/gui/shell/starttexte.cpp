// Texts of the start window.
#include "shell/starttexte.h"

namespace Starttexte {

// Supplies the German texts of the start window as freshly returned strings. TFormStart shows the
// tip and the module descriptions as plain text in Memo1, where line breaks and runs of spaces
// form the layout and a monospace font keeps the columns aligned. Uebersicht, Info and Hilfe
// return HTML for RichEdit1, so there the tags make the layout and line breaks in the source mean
// nothing. Info alone inserts values, the product name and the version; the others are fixed.
QString Tipp() {
  return QStringLiteral(
      "Tipp: * Klicken Sie zuerst die \"Beispiele\" an!\n"
      "      * Oder klicken Sie gleich ein Modul an: es zeigt dann ein Beispiel,\n"
      "        das Sie abändern und neu berechnen können.\n"
      "      * Im Schaubild bringt ein Mausklick das Menü zurück.\n"
      "\n"
      "Fahren Sie mit der Maus über die Knöpfe oben, dann erscheint hier,\n"
      "was das Modul kann.");
}

// The examples can be checked by hand: 27-3/2 is 25,5, times 4 is 102, plus 16 gives 118. Decimals
// ending in dots are cut off, not rounded: sin(45°) is 0,70710678 and appears as 0,707 106. The
// apostrophe in 2'1/2 separates the whole part from the fraction.
QString Rechnen() {
  return QStringLiteral(
      "Rechenausdruck auswerten\n"
      "\n"
      "Geben Sie einen Term in Schulschreibweise ein und drücken Sie die Eingabetaste.\n"
      "Das Ergebnis erscheint als Dezimalzahl, ein Bruch auch als Bruch und als\n"
      "gemischte Zahl. \"Als Wurzel\" zeigt Wurzelterme und Vielfache von Pi,\n"
      "\"PFZ\" zerlegt eine ganze Zahl in Primfaktoren.\n"
      "\n"
      "Beispiele:\n"
      "  2*8+4*(27-3/2)  = 118\n"
      "  5/2             = 2,5          = 5/2 = 2'1/2\n"
      "  1/3+1/4         = 0,583 333... = 7/12\n"
      "  sqrt(12)        = 3,464 101... Als Wurzel: 2*sqrt(3)\n"
      "  sin(45°)        = 0,707 106... Als Wurzel: 1/2*sqrt(2)\n"
      "  360             PFZ: 2*2*2*3*3*5\n"
      "\n"
      "Parameter wie a=2 stehen im Parameterfeld, ein Parameter je Zeile.\n"
      "Der Verlauf behält die letzten 30 Rechnungen, auch beim nächsten Start.");
}

// With a=1/4 and b=-4 the sample function has its zeros at x = 4 and x = -4, since 16/4-4 is 0.
// Anyone changing the parameters should keep such easily checked values.
QString Schaubild() {
  return QStringLiteral(
      "Schaubilder von Funktionen zeichnen\n"
      "\n"
      "  * beliebig viele Schaubilder in einem Koordinatensystem\n"
      "  * Kurvendiskussion: Nullstellen, Extrempunkte, Wendepunkte,\n"
      "    Symmetrie, Polstellen und Integral\n"
      "  * Schaubild der Ableitung\n"
      "  * Parameter im Term, zum Beispiel\n"
      "        f(x)=a*x^2+b  a=1/4  b=-4\n"
      "  * Definitionsbereiche und abschnittsweise definierte Funktionen\n"
      "  * Texte, Strecken, Kreise und Rechtecke im Schaubild\n"
      "  * Wertetabelle und Lösen von Gleichungen\n"
      "  * Drucken, Speichern als Bild (BMP, JPEG) und Kopieren");
}

// The solution satisfies both lines: 2*1+3*2 = 8 and 1-2 = -1. The determinant 2*(-1)-3*1 = -5 is
// not zero, so it is the only one; new coefficients need the same check.
QString Lgs() {
  return QStringLiteral(
      "Lineare Gleichungssysteme\n"
      "\n"
      "  * Systeme mit beliebig vielen Gleichungen und Unbekannten\n"
      "    werden mit dem Gaußschen Eliminationsverfahren gelöst.\n"
      "  * Jeder Umformungsschritt wird angezeigt.\n"
      "  * Die Lösungen erscheinen als Brüche und Wurzelterme, mit Probe.\n"
      "  * Unlösbare und mehrdeutig lösbare Systeme werden erkannt.\n"
      "\n"
      "Beispiel:\n"
      "  2x + 3y = 8\n"
      "   x -  y = -1      Lösung: x = 1, y = 2");
}

// The discriminant is 25-24 = 1, so the formula gives (5+1)/2 = 3 and (5-1)/2 = 2. x1 belongs to
// the plus sign, which is why the larger solution is named first.
QString Gleichungen() {
  return QStringLiteral(
      "Quadratische Gleichungen und Gleichungen 3. und 4. Grades\n"
      "\n"
      "  * quadratische Gleichung a*x^2+b*x+c=0 mit der Lösungsformel\n"
      "        x = (-b ± sqrt(b^2-4*a*c)) / (2*a)\n"
      "  * Gleichungen 3. Grades mit der Formel von Cardano\n"
      "  * Gleichungen 4. Grades\n"
      "  * alle Rechenschritte werden angezeigt\n"
      "\n"
      "Beispiel:\n"
      "  x^2-5x+6=0   hat die Lösungen x1 = 3 und x2 = 2");
}

// Uebersicht repeats this list in short form in its Geometrie row, so a topic added or dropped
// here may have to change there as well.
QString Geometrie() {
  return QStringLiteral(
      "Geometrie im Raum\n"
      "\n"
      "  * Ebenen in Parameterform, Normalenform und Koordinatenform\n"
      "  * Schnitt von Geraden und Ebenen, Schnittgerade zweier Ebenen\n"
      "  * Schnittwinkel\n"
      "  * Abstände von Punkten, Geraden und Ebenen\n"
      "  * Dreieck mit Umkreis, Kugel durch vier Punkte\n"
      "  * Vektoren: Skalarprodukt, Vektorprodukt, Spatprodukt\n"
      "  * Ergebnisse lassen sich als 3D-Zeichnung darstellen");
}

// An approximation follows from the two before it: after 3 and 22/7 the term 15 gives
// (15*22+3)/(15*7+1) = 333/106, and the next term 1 gives 355/113. The lists leave out the first,
// coarse values, such as 1/1 and 1/2 for lb(3/2). The last line holds because 3^2-2*2^2 = 9-8 = 1.
QString Kettenbrueche() {
  return QStringLiteral(
      "Kettenbrüche\n"
      "\n"
      "Jede Zahl lässt sich als Kettenbruch schreiben; seine Näherungsbrüche\n"
      "sind die besten Brüche mit kleinem Nenner.\n"
      "\n"
      "  Pi       = [3; 7, 15, 1, 292, 1, ...]    Näherungen 22/7, 333/106, 355/113\n"
      "  sqrt(2)  = [1; 2, 2, 2, 2, ...]          Näherungen 3/2, 7/5, 17/12, 41/29\n"
      "  lb(3/2)  = [0; 1, 1, 2, 2, 3, 1, 5, ...] Näherungen 3/5, 7/12, 24/41, 31/53\n"
      "             (darum hat die Tonleiter 12 Halbtöne: die Quinte ist 7/12 Oktave)\n"
      "\n"
      "Außerdem: Pellsche Gleichung, z. B. x^2-2y^2=1 mit x = 3, y = 2.");
}

// In the division a multiple of x-1 is subtracted at each stage: x^2 times it leaves -x^2-5x, -x
// times it leaves -6x+6, and -6 times it leaves 0. The leading spaces put equal powers roughly
// below each other, so they must move along when a term changes. The triples fit too, for example
// 400+441 = 841 = 29^2.
QString Algebra() {
  return QStringLiteral(
      "Polynome und Pythagoreische Zahlen\n"
      "\n"
      "Polynomdivision:\n"
      "  (x^3-2x^2-5x+6) : (x-1) = x^2-x-6\n"
      " -(x^3-  x^2)\n"
      "  -----------\n"
      "       -x^2-5x\n"
      "     -(-x^2+ x)\n"
      "       --------\n"
      "           -6x+6\n"
      "         -(-6x+6)\n"
      "           -----\n"
      "               0\n"
      "\n"
      "Pythagoreische Zahlentripel a^2+b^2=c^2:\n"
      "  3, 4, 5    5, 12, 13    8, 15, 17    7, 24, 25    20, 21, 29");
}

// Upper and lower case matter in the two sample lines, so they must not be unified. The foot of
// P(2|3|4) in the x1,x2 plane is (2|3|0), as only the third coordinate becomes 0.
QString Zeichnen3D() {
  return QStringLiteral(
      "Zeichnen im Raum\n"
      "\n"
      "Ein kleines Skript, ein Körper je Zeile: Punkte, Strecken, Geraden mit\n"
      "Spurpunkten, Dreiecke, Parallelogramme, Spate, Tetraeder, Vektoren,\n"
      "Kreise im Raum und Kugeln, gezeichnet im Schrägbild mit einstellbarem\n"
      "Winkel und einstellbaren Einheiten.\n"
      "\n"
      "Ein Name ganz in Großbuchstaben zeichnet zusätzlich die Projektion\n"
      "in die x1,x2-Ebene (mit Fußpunkten):\n"
      "  punkt P(2|3|4)    zeichnet nur den Punkt,\n"
      "  PUNKT P(2|3|4)    auch seinen Fußpunkt in der x1,x2-Ebene.");
}

// The order of the lines is part of the example: q needs d, and x1 and x2 need q. The values are d
// = 4+16 = 20, q = sqrt(20) = 2*sqrt(5) and x1 = (-2+2*sqrt(5))/2 = -1+sqrt(5). Here too the
// decimals are cut: 1,2360679 appears as 1,23606.
QString Rechenblatt() {
  return QStringLiteral(
      "Rechenblatt: Rechnen Zeile für Zeile\n"
      "\n"
      "Jede Zeile darf die Werte der Zeilen darüber benutzen. Zu jedem Wert\n"
      "sucht das Programm eine exakte Form.\n"
      "\n"
      "Beispiel: die quadratische Gleichung x^2+2x-4=0\n"
      "  a=1\n"
      "  b=2\n"
      "  c=-4\n"
      "  d=b^2-4*a*c           20\n"
      "  q=sqrt(d)             4,47213...   = 2*sqrt(5)\n"
      "  x1=(-b+q)/(2*a)       1,23606...   = -1+sqrt(5)\n"
      "  x2=(-b-q)/(2*a)      -3,23606...   = -1-sqrt(5)\n"
      "\n"
      "Es gibt Rechenblätter für reelle Zahlen, für komplexe Zahlen und für\n"
      "beliebig viele Stellen oder modulo n.");
}

// The table has one row for each of the nine module buttons, named by its caption, so a new or
// renamed module needs a change here too. Neighbouring literals are joined without a gap; where a
// sentence runs on into the next one, the space at the end of the first keeps the words apart.
QString Uebersicht() {
  return QStringLiteral(
      "<h3>Übersicht über die Module</h3>"
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
      "<tr><th align=\"left\">Modul</th><th align=\"left\">Was es kann</th></tr>"
      "<tr><td>Rechnen</td><td>Terme auswerten; Ergebnis als Dezimalzahl, Bruch, gemischte Zahl, "
      "Wurzelterm, Vielfaches von Pi; Primfaktoren; Verlauf und Parameter</td></tr>"
      "<tr><td>Schaubild</td><td>beliebig viele Schaubilder, Parameter, Ableitung, Kurvendiskussion, "
      "Wertetabelle, Gleichungen lösen, Drucken und Speichern</td></tr>"
      "<tr><td>LGS</td><td>lineare Gleichungssysteme mit dem Gauß-Verfahren, mit allen Schritten und "
      "Probe</td></tr>"
      "<tr><td>Gleichungen</td><td>quadratische Gleichungen, Gleichungen 3. Grades (Cardano) und "
      "4. Grades</td></tr>"
      "<tr><td>Geometrie</td><td>Ebenen, Geraden, Schnitte, Winkel, Abstände, Dreieck, Kugel, "
      "Vektoren</td></tr>"
      "<tr><td>Kettenbrüche</td><td>Kettenbrüche und Näherungsbrüche, Pellsche Gleichung</td></tr>"
      "<tr><td>Algebra</td><td>Polynomdivision und Rechnen mit Polynomen, Pythagoreische "
      "Zahlentripel</td></tr>"
      "<tr><td>3D-Zeichnen</td><td>Punkte, Strecken, Geraden, Dreiecke, Spate, Tetraeder, Kreise "
      "und Kugeln im Schrägbild</td></tr>"
      "<tr><td>Rechenblatt</td><td>Rechnungen Zeile für Zeile mit reellen und komplexen Zahlen, "
      "mit beliebig vielen Stellen oder modulo n; exakte Formen; Export nach Maple</td></tr>"
      "</table>");
}

// Both values go in through a single arg call, so a marker such as %2 inside the product name
// would not be replaced in turn. They are read as Latin-1, so characters stored in another
// encoding would come out wrong.
QString Info() {
  return QStringLiteral(
             "<h2>%1</h2>"
             "<p>Version %2</p>"
             "<p>Eine Mathematik-Werkbank für die Oberstufe und die ersten Semester: "
             "Terme auswerten, Rechenblätter, Schaubilder mit Kurvendiskussion, "
             "lineare Gleichungssysteme, Gleichungen bis zum 4. Grad, Geometrie im Raum, "
             "Kettenbrüche, Polynome und Zeichnungen im Raum.</p>"
             "<p>Terme werden in Schulschreibweise eingegeben, z. B. <tt>2*8+4*(27-3/2)</tt> "
             "oder <tt>sin(45°)</tt>. Ergebnisse erscheinen als Dezimalzahl und, wo möglich, "
             "als Bruch, Wurzelterm oder Vielfaches von Pi.</p>")
      .arg(QLatin1String(Produkt), QLatin1String(Version));
}

// The last sentence describes what Zurueckkehren does when no other module window is open;
// otherwise that window comes forward first.
QString Hilfe() {
  return QStringLiteral(
      "<h3>Kurzanleitung</h3>"
      "<ol>"
      "<li>Klicken Sie oben ein Modul an, zum Beispiel <b>Rechnen</b> oder <b>Schaubild</b>.</li>"
      "<li>Es erscheint ein Beispiel.</li>"
      "<li>Ändern Sie die Werte des Beispiels.</li>"
      "<li>Klicken Sie auf <b>Rechnen</b>.</li>"
      "</ol>"
      "<p>Wenn Sie ein Modul schließen, kommen Sie hierher zurück.</p>");
}

}  // namespace Starttexte
